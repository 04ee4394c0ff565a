// The envelope alone, and on into its payload.
#include "Payloads.h"

#include <array>

using namespace dudedi;

// Splits the text by hand at its first three splitters and holds getMsg to the same result. Text
// with fewer than three is parsed only, without a property to keep.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = bytesOf(data, size);
    const SocketMsg message = MsgHandler::getMsg(text);

    std::array<std::string_view, 3> heads; // origin, address and kind
    std::string_view rest = text;
    // From "a-b-c-d-e" the heads become a, b and c, and the rest stays "d-e": later splitters
    // belong to the payload.
    for (std::string_view& head : heads) {
        const std::size_t end = rest.find(MsgHandler::CHAR_ENVELOPE_SPLITTER);
        if (end == rest.npos) {
            return 0;
        }
        head = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    requireProperty(message.strMsg == rest, "the payload is all that follows the third \"-\"");
    requireProperty(message.isFromServer == (heads[0] == MsgHandler::FROM_SERVER) &&
                        message.isFromClient == (heads[0] == MsgHandler::FROM_CLIENT),
                    "the origin is the first field");
    // The input carries no terminator but getFormMsg adds one, so the comparison appends it.
    const SocketMsgRaw again{heads[0], heads[1], heads[2], message.strMsg};
    requireProperty(again.getFormMsg() == std::string(text) + MsgHandler::CHAR_MSG_TERMINATOR,
                    "an envelope writes what it was read from");
    readEveryPayload(message);
    return 0;
}
