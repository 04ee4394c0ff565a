/*
 * Writes envelopes as text and splits received text into envelopes again. getMsgs cuts at the
 * terminators and hands each piece to getMsg, which takes three fields off the front and keeps the
 * whole remainder as the payload.
 */
#include "Play/P2PLAN/Messages/MsgHandler.h"

#include "Play/P2PLAN/Messages/Fields.h"
#include "Rules/CardElement/SplitText.h"

#include <algorithm>

namespace dudedi {
namespace {

/// Takes the first field, and the splitter after it, off `text`.
std::string_view takeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(MsgHandler::CHAR_ENVELOPE_SPLITTER));
    // Without a splitter the field is the whole text, and the minimum keeps the cut within it: for
    // "Crow" it is 4, not 5.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

} // namespace

std::string SocketMsgRaw::getFormMsg() const {
    // Nothing is escaped: the first three fields must be free of "-", and all four of ";".
    return joinFields({strOrigin, strIP, strType, strMsg}, MsgHandler::CHAR_ENVELOPE_SPLITTER) +
           MsgHandler::CHAR_MSG_TERMINATOR;
}

SocketMsg MsgHandler::getMsg(std::string_view text) {
    const std::string_view origin = takeField(text);
    takeField(text); // the sender's address
    const std::string_view kind = takeField(text);
    return {
        .isFromServer = origin == FROM_SERVER,
        .isFromClient = origin == FROM_CLIENT,
        .isHandShake = kind == CLIENT_TYPE_HANDSHAKE,
        .isMsgUpdateSeq = kind == SERVER_TYPE_UPDATE_SEQ,
        .isMsgStart = kind == SERVER_TYPE_START_GAME,
        .isMsgStartOK = kind == CLIENT_TYPE_START_GAME_ACK,
        .isMsgCards = kind == SERVER_TYPE_START_CARD,
        .isMsgCardsOK = kind == CLIENT_TYPE_START_CARD_ACK,
        .isMsgWhoFirstOK = kind == CLIENT_TYPE_WHO_START_ACK,
        .isGamePlayMsg = kind == SERVER_TYPE_GAME_MSG || kind == CLIENT_TYPE_GAME_MSG,
        .strMsg = std::string(text),
    };
}

std::vector<SocketMsg> MsgHandler::getMsgs(std::string_view text) {
    std::vector<SocketMsg> messages;
    for (const std::string_view envelope : splitText(text, CHAR_MSG_TERMINATOR)) {
        if (!envelope.empty()) {
            messages.push_back(getMsg(envelope));
        }
    }
    return messages;
}

} // namespace dudedi
