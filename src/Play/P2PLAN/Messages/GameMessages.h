#pragma once

#include "Play/P2PLAN/Messages/TableInfo.h"

#include <optional>
#include <string>
#include <string_view>

// The payloads of the lobby and of a running game. A game's move field holds a move's JSON, or one of
// `MsgHandler`'s two markers. The readers throw MalformedMessage.
namespace dudedi {

/// From the host, in the lobby: "seats|receiver's seq". The receiver's seq, or nothing when the payload
/// has not two fields.
std::optional<int> readSeatMsg(std::string_view payload);

/// The shared state of a game, as one seat sees it.
struct GameState {
    TableInfo tableInfo;
    int mySeq = HOST_SEQ;
    /// The seat whose move or answer the host awaits.
    int ballOfTurns = HOST_SEQ;
    /// The complete sets that win.
    int goal = 0;

    std::string myLabel() const;
    bool isBallAtASeat() const;
    bool holdsBall() const { return mySeq == ballOfTurns; }
};

/// From the host: "seats|receiver's seq|ball|goal|table info|move".
struct HostGameMsg {
    static HostGameMsg read(std::string_view payload);
    std::string write() const;

    GameState state;
    std::string moveField;
};

/// From a guest: "seats|sender's seq|ball|move".
struct GuestGameMsg {
    static GuestGameMsg read(std::string_view payload);
    static std::string write(const GameState& lastHeard, std::string_view moveField);

    int senderSeq;
    std::string moveField;
};

} // namespace dudedi
