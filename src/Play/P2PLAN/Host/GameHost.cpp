/*
 * Runs a network game on the host's device: guests' messages arrive through the server node, pass
 * the phase checks or the authority, and leave again as messages to the guests and calls to the
 * listener. The start is a chain of steps, each of which waits for the guests' acknowledgements
 * before the next. Moves of the host and of the guests share one queue, so they are applied and
 * relayed one at a time. `open` must come before `start`, because it puts the host's own seat
 * first in the table, where `guests` expects it.
 */
#include "Play/P2PLAN/Host/GameHost.h"

#include "Engine/Display/Failures.h"
#include "Play/P2PLAN/Messages/Fields.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Messages/MoveText.h"
#include "Play/P2PLAN/Messages/PlayerNames.h"
#include "Play/P2PLAN/Transport/DeviceAddress.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/Settings/SeatLabels.h"

namespace dudedi {
namespace {

/// Between the deal and the word of who starts.
constexpr double STARTER_DELAY_SECONDS = 1;

} // namespace

// The listener is held by reference and must outlive this node. The handlers use `seats`, which is
// declared after `myServer` and so built later; they may only be called once construction is done.
GameHost::GameHost(Listener& listener, int goal)
    : listener(listener), goal(goal),
      myServer(add<MyServer>(MyServer::Handlers{
          .onMessage = [this](const auto& message,
                              const auto& address) { doOnClientSendMsg(message, address); },
          .onSendFailed = [&listener](const auto& reason) { listener.onSendFailed(reason); },
          .onConnectionEnded = [this](const auto& address) { doConnectedClientClose(address); },
          .hasSeat = [this](const auto& address) { return seats.getSeqOf(address).has_value(); },
      })) {}

P2PRoom::Status GameHost::open(std::string_view hostName) {
    // Seated before the room opens, so that no guest can become the first entry.
    seats.add(GameLogicZK::myIP, hostName);
    announceSeats();
    return myServer.doCreateRoom();
}

GameState GameHost::stateFor(int seq) const {
    return {seats.doGetGameTableInfo(), seq, gameAuthority.ball(), goal};
}

std::span<const SeatTable::Entry> GameHost::guests() const {
    // Skips the host's entry. The table must not be empty, as `subspan(1)` of an empty span is
    // undefined.
    return std::span(seats.entries()).subspan(1);
}

void GameHost::doOnClientSendMsg(const SocketMsg& message, const std::string& address) {
    const std::optional<int> seq = seats.getSeqOf(address);
    if (!seq) {
        // A device without a seat can do nothing but ask for one; its other messages are ignored.
        if (message.isHandShake) {
            seatGuest(address, message.strMsg);
        }
    } else if (message.isGamePlayMsg) {
        doWhenGetGamePlayMsg(*seq, message.strMsg);
    } else if (isAwaitedAcknowledgement(message) && awaitedSeqs.erase(*seq) && awaitedSeqs.empty()) {
        // `erase` gives 0 for a seat no longer awaited, so repeats do not count. With seats 1 and
        // 2 awaited, two messages from 1 still leave 2, and only the word from 2 leads here.
        finishPhase();
    }
}

void GameHost::doConnectedClientClose(const std::string& address) {
    if (!seats.getSeqOf(address)) {
        // A device that was refused a seat has nothing to give up.
        return;
    }
    seats.remove(address);
    if (phase == Phase::Lobby) {
        // Seats are renumbered only in the lobby. Later the others keep their numbers, because
        // moves and labels already refer to them.
        seats.closeGaps();
        announceSeats();
    } else {
        listener.onGuestLeft();
    }
}

// The lobby

void GameHost::seatGuest(const std::string& address, std::string_view name) {
    if (seats.add(address, name)) {
        announceSeats();
    } else {
        myServer.disconnect(address);
    }
}

void GameHost::announceSeats() {
    listener.onSeatsChanged(seats.doGetGameTableInfo());
    for (const auto& [address, seat] : guests()) {
        // Each guest is told the number of seats and its own, since one arrival or departure can
        // change both: at three seats, seat 1 gets 3 and 1.
        myServer.send(address, MsgHandler::SERVER_TYPE_UPDATE_SEQ,
                      joinFields({std::to_string(seats.size()), std::to_string(seat.seq)}));
    }
}

// The start

void GameHost::start(std::string_view hostName) {
    if (phase != Phase::Lobby) {
        return;
    }
    seats.at(GameLogicZK::PLAYER_1).name = cleanName(hostName);
    // Admission stops before the guests are listed, so that no latecomer is left out of the
    // awaited set.
    myServer.stopAdmitting();
    // The phase and the awaited set are in place before anything is sent, so an answer always
    // finds them ready.
    awaitGuests(Phase::StartSent);
    for (const auto& guest : guests()) {
        myServer.send(guest.address, MsgHandler::SERVER_TYPE_START_GAME, "");
    }
}

void GameHost::awaitGuests(Phase next) {
    phase = next;
    for (const auto& guest : guests()) {
        awaitedSeqs.insert(guest.seat.seq);
    }
}

bool GameHost::isAwaitedAcknowledgement(const SocketMsg& message) const {
    // Each phase takes only its own kind of acknowledgement; in the lobby, in StarterPending and
    // during play none is awaited.
    return (phase == Phase::StartSent && message.isMsgStartOK) ||
           (phase == Phase::Dealt && message.isMsgCardsOK) ||
           (phase == Phase::StarterSent && message.isMsgWhoFirstOK);
}

void GameHost::finishPhase() {
    if (phase == Phase::StartSent) {
        deal();
    } else if (phase == Phase::Dealt) {
        // A phase of its own for the delay, so that late or repeated messages cannot finish
        // anything while the call is pending.
        phase = Phase::StarterPending;
        delayCall(STARTER_DELAY_SECONDS, [this] { tellWhoStarts(); });
    } else {
        // Only StarterSent is left here, as the other phases await no acknowledgement.
        phase = Phase::Playing;
        listener.onPlayBegins(stateFor(HOST_SEQ), gameAuthority.deckSize());
    }
}

void GameHost::deal() {
    awaitGuests(Phase::Dealt);
    listener.onDealt(gameAuthority.dealTo(std::string(GameLogicZK::PLAYER_1)));
    for (const auto& [address, seat] : guests()) {
        myServer.send(address, MsgHandler::SERVER_TYPE_START_CARD,
                      writeCardList(gameAuthority.dealTo(seat.label())));
    }
}

void GameHost::tellWhoStarts() {
    awaitGuests(Phase::StarterSent);
    // Chosen before the broadcast, because the state in each message carries the ball.
    gameAuthority.chooseWhoStarts();
    doBroadcastGameInfo(MsgHandler::MSG_ASSIGN_MOVE);
    listener.onStarterChosen(gameAuthority.ball());
}

// The game

void GameHost::playOwnMove(const ZKLANMove& move) {
    applyInOrder(HOST_SEQ, move);
}

void GameHost::doWhenGetGamePlayMsg(int seq, std::string_view payload) {
    try {
        const GuestGameMsg message = GuestGameMsg::read(payload);
        if (message.moveField == MsgHandler::MSG_ACK_PAY_MONEY) {
            // The acknowledging seat is known from the connection's address, so the sender number
            // in the message is not consulted.
            passOnAcknowledgement(seq);
        } else if (message.senderSeq == seq) {
            // Reached only when the sender number in the message agrees with the seat of the
            // connection; otherwise the move is dropped.
            applyInOrder(seq, readLANMove(message.moveField));
        }
    } catch (const MalformedMessage&) {
        // Dropped without a reply, like a move out of turn.
    }
}

void GameHost::passOnAcknowledgement(int seq) {
    const std::optional<std::string> striker = gameAuthority.takeAcknowledgement(seq);
    // An empty optional equals no label, so an acknowledgement that is not awaited falls through
    // both branches.
    if (striker == GameLogicZK::PLAYER_1) {
        listener.onPaymentAcknowledged();
    } else if (striker) {
        doBroadcastGameInfo(MsgHandler::MSG_ACK_PAY_MONEY);
    }
}

void GameHost::applyInOrder(int seq, ZKLANMove move) {
    movesToApply.emplace_back(seq, std::move(move));
    // More than one entry means that a call further up the stack is inside the loop below, for
    // instance when the listener answers a move with `playOwnMove`. That loop will reach the new
    // move, so this call leaves.
    if (movesToApply.size() > 1) {
        return;
    }
    // An entry is popped only after it has been applied, which is what makes the size test above
    // work. Adding to the end of a deque keeps references to its elements valid, so the move being
    // applied stays intact.
    for (; !movesToApply.empty(); movesToApply.pop_front()) {
        Failures::guard([this] { applyAndRelay(movesToApply.front().first, movesToApply.front().second); });
    }
}

void GameHost::applyAndRelay(int seq, const ZKLANMove& move) {
    if (const std::optional<ZKLANMove> applied = gameAuthority.apply(seq, move)) {
        // The starter may move before every guest has acknowledged who starts. Entering Playing
        // here makes the remaining acknowledgements go unheeded, so `onPlayBegins` cannot come
        // after a move.
        phase = Phase::Playing;
        doBroadcastGameInfo(getLANMove(*applied));
        listener.onMoveApplied(stateFor(HOST_SEQ), *applied);
    }
}

void GameHost::doBroadcastGameInfo(std::string_view moveField) {
    for (const auto& [address, seat] : guests()) {
        // Written anew for each guest, because the state names the seat it is meant for.
        myServer.send(address, MsgHandler::SERVER_TYPE_GAME_MSG,
                      HostGameMsg{stateFor(seat.seq), std::string(moveField)}.write());
    }
}

} // namespace dudedi
