#pragma once

#include <string>
#include <string_view>
#include <vector>

// The envelope around every message: origin, sender's address, kind and payload, as in
// "cc-192.168.1.7-c1-Crow;".
namespace dudedi {

/// An envelope to be sent.
struct SocketMsgRaw {
    std::string_view strOrigin;
    std::string_view strIP;
    std::string_view strType;
    std::string_view strMsg;

    std::string getFormMsg() const;
};

/// An envelope as read. An unknown origin or kind sets no flag, so everyone ignores it.
struct SocketMsg {
    bool isFromServer = false;
    bool isFromClient = false;

    bool isHandShake = false;
    bool isMsgUpdateSeq = false;
    bool isMsgStart = false;
    bool isMsgStartOK = false;
    bool isMsgCards = false;
    bool isMsgCardsOK = false;
    bool isMsgWhoFirstOK = false;
    bool isGamePlayMsg = false;

    /// The payload. The sender's address is not kept: a peer is known by its connection.
    std::string strMsg;
};

namespace MsgHandler {

inline constexpr char CHAR_ENVELOPE_SPLITTER = '-';
inline constexpr char CHAR_MSG_TERMINATOR = ';';

inline constexpr std::string_view FROM_SERVER = "ss";
inline constexpr std::string_view FROM_CLIENT = "cc";

// The kinds, in the order in which a game uses them. "s1", "s2", "s6" to "s10" and "c2" are reserved.
inline constexpr std::string_view CLIENT_TYPE_HANDSHAKE = "c1";
inline constexpr std::string_view SERVER_TYPE_UPDATE_SEQ = "s11";
inline constexpr std::string_view SERVER_TYPE_START_GAME = "s4";
inline constexpr std::string_view CLIENT_TYPE_START_GAME_ACK = "c4";
inline constexpr std::string_view SERVER_TYPE_START_CARD = "s5";
inline constexpr std::string_view CLIENT_TYPE_START_CARD_ACK = "c5";
inline constexpr std::string_view SERVER_TYPE_GAME_MSG = "s3";
inline constexpr std::string_view CLIENT_TYPE_WHO_START_ACK = "c6";
inline constexpr std::string_view CLIENT_TYPE_GAME_MSG = "c3";

/// In place of a move: the host tells who starts.
inline constexpr std::string_view MSG_ASSIGN_MOVE = "ASSIGN_MOVE";
/// In place of a move: a guest has seen its own payment relayed, so the next target may be asked.
inline constexpr std::string_view MSG_ACK_PAY_MONEY = "ACK_PAY_MONEY";

/// Reads one envelope, given without its terminator.
SocketMsg getMsg(std::string_view text);

/// Reads the envelopes of one block's text: the pieces between terminators, the empty ones skipped.
std::vector<SocketMsg> getMsgs(std::string_view text);

} // namespace MsgHandler
} // namespace dudedi
