/*
 * Runs the host's lobby and passes on what the game host reports. The constructor opens the room,
 * and each change of seats redraws the rows. The start button only asks the host to begin; the
 * game is laid over the lobby when the host deals. From then on the host's callbacks go to the
 * table and the follower, while the local player's moves go back to the host through the function
 * given to openGame.
 */
#include "Play/P2PLAN/Rooms/PvPCreateRoom.h"

#include "Board/Basics/Alerts.h"
#include "Play/P2PLAN/Messages/PlayerNames.h"
#include "Play/P2PLAN/Rooms/PlayerInRoom.h"
#include "Play/P2PLAN/Transport/DeviceAddress.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {

PvPCreateRoom::PvPCreateRoom()
    : NetworkRoom("HOST ROOM", "You are hosting now. Ask other players to input your IP to join."),
      playersInRoom(add<Node>()),
      host(add<GameHost>(static_cast<GameHost::Listener&>(*this), DataCenter::getNewGoalPropertyByInt())) {
    addButtons(
        "btn-play", [this] { onStart(); }, [this] { onCancel(); });
    doOnRoomCreated(host.open(GameLogicZK::getRandomHostName() + std::string(ME)));
}

void PvPCreateRoom::doOnRoomCreated(const P2PRoom::Status& outcome) {
    if (outcome == P2PRoom::OK) {
        addAt<TextField>(ADDRESS_BAND.origin(), ADDRESS_BAND.size(), GameLogicZK::myIP, ADDRESS_STYLE);
    } else {
        showAlert(*this, {"Socket Error", std::string(outcome.msg), {"OK"}},
                  [this](const std::string&) { dispose(); });
    }
}

void PvPCreateRoom::onStart() {
    if (host.countSeats() < MIN_SEATS) {
        showAlert(*this, {"Error", "Minimum players required: " + std::to_string(MIN_SEATS), {"OK"}});
    } else {
        host.start(DataCenter::doGetName());
    }
}

void PvPCreateRoom::onCancel() {
    MyServer::doCloseSocket();
    dispose();
}

void PvPCreateRoom::onSeatsChanged(const TableInfo& lobby) {
    // The rows are rebuilt from nothing, with the band first so that it lies behind them.
    playersInRoom.disposeChildren();
    addSeatBand(playersInRoom, MAX_SEATS);
    for (const SeatInfo& seat : lobby.seats) {
        playersInRoom.addAt<PlayerInRoom>(PlayerInRoom::placeOfRow(seat.seq), seat.name, seat.seq);
    }
    // Free rows follow the taken ones, which relies on seat numbers running from 0 without gaps:
    // with two seats taken, the first free row is row 2.
    for (int row = std::ssize(lobby.seats); row < MAX_SEATS; ++row) {
        playersInRoom.addAt<PlayerInRoom>(PlayerInRoom::placeOfRow(row));
    }
}

void PvPCreateRoom::onDealt(const std::vector<Card>& hand) {
    // This has to come before table(), which reaches into the panel that openGame creates.
    openGame([this](const ZKLANMove& move) { host.playOwnMove(move); });
    table().doAddCardsOnHand(hand);
}

void PvPCreateRoom::onStarterChosen(int seq) {
    showWhoStarts(seq);
}

void PvPCreateRoom::onPlayBegins(const GameState& state, int deckSize) {
    table().doStartGame(state, deckSize);
}

void PvPCreateRoom::onMoveApplied(const GameState& state, const ZKLANMove& move) {
    showMove(state, move);
}

void PvPCreateRoom::onPaymentAcknowledged() {
    follower().onPaymentAcknowledged();
}

void PvPCreateRoom::onGuestLeft() {
    showGameOver("The other player has left.");
}

void PvPCreateRoom::onSendFailed(const std::string& reason) {
    showTrouble("Oops. Error found.", reason);
}

} // namespace dudedi
