#pragma once

#include "FuzzCheck.h"
#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Messages/MoveText.h"
#include "Play/P2PLAN/Messages/MsgHandler.h"
#include "Play/P2PLAN/Messages/PlayerNames.h"
#include "Rules/CardElement/CardListText.h"

#include <functional>

// Every reader that a room applies to a payload, and what each promises.
namespace dudedi {

/// What was written from a message that was read must be read again.
template <class Read>
auto readAgain(Read read) {
    try {
        return read();
    } catch (const MalformedMessage& fault) {
        std::fprintf(stderr, "Read again: %s\n", fault.what());
        breakProperty("what was read and written can be read again");
    }
}

/// Reads, writes and reads a move again: the second text is the first.
inline ZKLANMove readMoveTwice(std::string_view text) {
    const ZKLANMove move = readLANMove(text);
    const std::string written = getLANMove(move);
    const ZKLANMove again = readAgain([&] { return readLANMove(written); });
    requireProperty(again == move, "a move read back from its own text is the same move");
    requireProperty(getLANMove(again) == written, "a move writes the same text twice");
    return move;
}

inline void readHostGameMsg(std::string_view payload) {
    const HostGameMsg message = HostGameMsg::read(payload);
    const std::string written = message.write();
    requireProperty(readAgain([&] { return HostGameMsg::read(written); }).write() == written,
                    "a game message reads back as written");
    message.state.isBallAtASeat();
    // A guest reads a move in the field unless it holds one of the two markers.
    if (message.moveField != MsgHandler::MSG_ASSIGN_MOVE &&
        message.moveField != MsgHandler::MSG_ACK_PAY_MONEY) {
        message.state.tableInfo.hasSeatsOf(readMoveTwice(message.moveField));
    }
}

inline void readGuestGameMsg(std::string_view payload) {
    const GuestGameMsg message = GuestGameMsg::read(payload);
    // The host reads a move in the field unless it holds the acknowledgement: the other marker is no move.
    if (message.moveField != MsgHandler::MSG_ACK_PAY_MONEY) {
        readMoveTwice(message.moveField);
    }
}

inline void readName(std::string_view payload) {
    const std::string name = cleanName(payload);
    requireProperty(name.find_first_of(":&|;") == name.npos, "a clean name holds no separator");
    requireProperty(cleanName(name) == name, "a clean name stays as it is");
}

/// What a reader throws but MalformedMessage goes on to libFuzzer, which reports it.
inline void readEveryPayload(const SocketMsg& message) {
    const auto tolerate = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const MalformedMessage&) {
        }
    };
    const std::string_view payload = message.strMsg;
    if (message.isHandShake) {
        readName(payload);
    }
    if (message.isMsgUpdateSeq) {
        tolerate([&] { readSeatMsg(payload); });
    }
    if (message.isMsgCards) {
        readCardList(payload);
    }
    if (message.isGamePlayMsg) {
        tolerate([&] { readHostGameMsg(payload); });
        tolerate([&] { readGuestGameMsg(payload); });
    }
}

} // namespace dudedi
