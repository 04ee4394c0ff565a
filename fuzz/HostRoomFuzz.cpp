// A host's room in the middle of a game with two guests, fed what the guests send. The guest P2 is to
// begin its turn.
#include "Play/P2PLAN/Host/GameHost.h"
#include "Play/P2PLAN/Table/GameTableNewLAN.h"
#include "RoomScript.h"
#include "Rules/Settings/Chance.h"
#include "Rules/Settings/SeatLabels.h"
#include "support/NetworkTouches.h"

using namespace dudedi;

namespace {

constexpr const char* HOST = "127.0.0.110";
constexpr int GUESTS = 2;
constexpr std::uint64_t SEED = 1;

RoomScript* room;

void sendFromAll(std::string_view kind, std::string_view payload) {
    for (ScriptedPeer& guest : room->peers) {
        guest.send(std::string(kind), std::string(payload));
        room->settle();
    }
    requireProperty(!room->driver.findAll<GameTableNewLAN>().empty(), "the game has begun");
}

/// Through the lobby and the start, and on to the turn of P2.
void reachTurnOfFirstGuest() {
    Chance::seed(SEED);
    createRoom(room->driver);
    for (int guest = 1; guest <= GUESTS; ++guest) {
        room->peers.emplace_back(RawSocket::connect("127.0.0." + std::to_string(110 + guest), HOST), "cc");
        room->settle();
        room->peers.back().send("c1", "Guest " + std::to_string(guest));
        room->settle();
    }
    room->driver.tapPicture("btn-play");
    room->settle();
    sendFromAll("c4", "start");
    sendFromAll("c5", "card");
    room->driver.wait(1);
    room->settle();
    sendFromAll("c6", "who");
    GameHost& host = room->driver.find<GameHost>();
    for (int ball = host.authority().ball(); ball != 1; ball = host.authority().ball()) {
        const ZKLANMove pass = ZKLANMove::make(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD,
                                               GameLogicZK::getPlayerLabelFromSeqNo(ball));
        if (ball == HOST_SEQ) {
            host.playOwnMove(pass);
        } else {
            room->peers.at(ball - 1).send("c3", GuestGameMsg::write(host.stateFor(ball), getLANMove(pass)));
        }
        room->settle();
    }
}

} // namespace

/// Made at the first input, not before: when libFuzzer merges, a process that runs no input precedes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RoomScript& script = *new RoomScript(HOST); // lives as long as the process
    room = &script;
    reachTurnOfFirstGuest();
    room->play(bytesOf(data, size));
    room->end();
    return 0;
}
