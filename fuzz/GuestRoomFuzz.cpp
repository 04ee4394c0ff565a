// A guest's room in the middle of a game of three, fed what the host sends and what its player touches.
// The guest is P2, and its turn has begun.
#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/Table/GameTableNewLAN.h"
#include "RoomScript.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/Settings/Chance.h"
#include "support/NetworkTouches.h"

using namespace dudedi;

namespace {

constexpr const char* HOST = "127.0.0.120";
constexpr const char* GUEST = "127.0.0.121";
constexpr std::uint64_t SEED = 1;
constexpr int MY_SEQ = 1;
constexpr const char* HAND = "CASH_1M@PROPERTY_BLUE@ACTION_REQUEST_SLY@ACTION_RENT_BLUE_GREEN@ACTION_NO";
constexpr const char* DRAWN = "CASH_5M@ACTION_REQUEST_DEBT";
constexpr const char* TABLE_INFO = "P1:Sun:0:5:CASH_2M:PROPERTY_GREEN#PROPERTY_GREEN:&P2:Crow:1:5:::&"
                                   "P3:Dove:2:7:CASH_3M:PROPERTY_BLUE#PROPERTY_BLUE:";
constexpr int DECK_SIZE = 80;

RoomScript* room;
RawSocket* listener;

void send(std::string_view kind, std::string_view payload) {
    room->peers.back().send(std::string(kind), std::string(payload));
    room->settle();
}

std::string relayed(ZKLANMove move, int ball) {
    move.intTotalCenterCardLeft = DECK_SIZE;
    const GameState state{TableInfo::read(TABLE_INFO), MY_SEQ, ball, 3};
    return HostGameMsg{state, getLANMove(move)}.write();
}

/// Joins, takes the start hand, and draws at the start of its turn.
void reachOwnTurn() {
    Chance::seed(SEED);
    joinRoom(room->driver, HOST);
    room->driver.wait(0.1);
    room->peers.emplace_back(listener->accept().value(), "ss");
    room->settle();
    send("s11", "3|1");
    send("s4", "");
    send("s5", HAND);
    const GameState state{TableInfo::read(TABLE_INFO), MY_SEQ, MY_SEQ, 3};
    send("s3", HostGameMsg{state, std::string(MsgHandler::MSG_ASSIGN_MOVE)}.write());
    ZKLANMove draw = ZKLANMove::make(ZKLANMove::MOVE_ACTION_FIRST_TAP_CENTER_CARD, "P2");
    draw.strPassCards = *readCardList(DRAWN);
    send("s3", relayed(draw, MY_SEQ));
    requireProperty(!room->driver.findAll<GameTableNewLAN>().empty(), "the game has begun");
}

} // namespace

/// Made at the first input, not before: when libFuzzer merges, a process that runs no input precedes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RoomScript& script = *new RoomScript(GUEST); // lives as long as the process
    static RawSocket& hostListener = *new RawSocket(RawSocket::listen(HOST));
    room = &script;
    listener = &hostListener;
    reachOwnTurn();
    room->play(bytesOf(data, size));
    room->end();
    return 0;
}
