/*
 * Follows each relayed move: the table takes over the new state first, and then the move is shown
 * and the local player's part in it begins. Asks and refusals go to answers once their cards have
 * been shown, while payments let the striker go on to the next target. The count in movesFollowed
 * ties each delayed step to its move, and isAwaitingAcknowledgement holds the striker back until a
 * payment is confirmed.
 */
#include "Play/P2PLAN/Table/MoveFollower.h"

#include "Board/GameAssets/Sounds.h"
#include "Board/GameRegion/FloatingAmount.h"
#include "Rules/Settings/SeatLabels.h"

#include <utility>

namespace dudedi {
namespace {

/// Another player's cards and amount are shown this far to the left of the local player's.
constexpr float OTHERS_OFFSET_X = -100;

} // namespace

void MoveFollower::follow(const GameState& state, const ZKLANMove& move) {
    ++movesFollowed;
    // Whatever was being waited for, a new relay ends it.
    isAwaitingAcknowledgement = false;
    waiting.doHideBufferWaitingTarget();
    // The table comes first, as the branches below ask it for the turn, the players and the
    // targets left.
    table.doUpdateGameTable(state, move);

    if (move.isAsk()) {
        followAsk(move, state);
    } else if (move.isRefusal()) {
        followRefusal(move);
    } else if (move.isPayment()) {
        followPayment(move);
    } else if (move.is(ZKLANMove::MOVE_HAS_WINNER)) {
        table.doShowWinner(move.FromPlayer);
    } else if (move.is(ZKLANMove::MOVE_CARD_FINISH_END)) {
        table.doEndGameAfterCardFinish(move.strWinnerPlayer);
    } else if (!isMe(move.FromPlayer)) {
        showPlainMove(move);
    }
}

void MoveFollower::onPaymentAcknowledged() {
    // The flag is cleared as it is read, so a second acknowledgement, or one that nobody waits
    // for, does nothing.
    if (std::exchange(isAwaitingAcknowledgement, false)) {
        table.doReadyNextTarget();
    }
}

// A player who has just claimed the win is asked nothing more, which is why these two look at the turn.

void MoveFollower::followAsk(const ZKLANMove& ask, const GameState& state) {
    // A host that pays at once may relay its payment first, and then the ask.
    if (state.ballOfTurns == GameLogicZK::getSeqNoFromPlayerLabel(ask.FromPlayer)) {
        // The ball is back with the striker, so the ask is already settled. doReadyNextTarget
        // checks for itself whether this device may send.
        table.doReadyNextTarget();
        return;
    }
    showFirst(ask, [this, ask] {
        if (!isMe(ask.ToTargetPlayer)) {
            waiting.doShowBufferWaitingTarget(ask.ToTargetPlayer);
        } else if (table.turn().maySend()) {
            answers.answer(ask);
        }
    });
}

void MoveFollower::followRefusal(const ZKLANMove& refusal) {
    showFirst(refusal, [this, refusal] {
        if (isMe(refusal.FromPlayer) && table.turn().maySend()) {
            answers.considerCounter(refusal);
        }
    });
}

void MoveFollower::followPayment(const ZKLANMove& payment) {
    if (!isMe(payment.FromPlayer)) {
        return;
    }
    // The striker waits only if there is another target to ask and the payer is not PLAYER_1. With
    // one target left and another player paying, the next ask goes out on the acknowledgement;
    // otherwise the turn goes on at once.
    isAwaitingAcknowledgement = table.hasTargetsLeft() && payment.ToTargetPlayer != GameLogicZK::PLAYER_1;
    if (!isAwaitingAcknowledgement) {
        table.doReadyNextTarget();
    }
}

void MoveFollower::showPlainMove(const ZKLANMove& move) {
    if (move.is(ZKLANMove::MOVE_CARD_TO_TABLE)) {
        Sounds::playMoveSound();
    } else if (move.is(ZKLANMove::MOVE_ACTION_PASS)) {
        showFirst(move, [] {});
    } else if (move.is(ZKLANMove::MOVE_DISCARD_CARD)) {
        Sounds::playActionSound();
        table.showDiscardFlight(table.player(move.FromPlayer), {});
    } else if (move.is(ZKLANMove::MOVE_ACTION_FIRST_TAP_CENTER_CARD) ||
               move.is(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD)) {
        Sounds::playNext();
    }
}

void MoveFollower::showFirst(const ZKLANMove& move, std::function<void()> step) {
    // The sender has already seen the cards leave, so the step follows without sound or animation.
    if (isMe(move.sender())) {
        step();
        return;
    }
    if (move.isRefusal() || move.isRepeat()) {
        Sounds::playSayNo();
    } else {
        Sounds::playActionSound();
    }
    doAnimateCards(move.getSpentCards(), move.intRentAmt, [this, number = movesFollowed, step] {
        // A step whose move has been overtaken is dropped: if move 7 is still being shown when
        // move 8 arrives, 7 no longer equals the count and its step never runs.
        if (number == movesFollowed) {
            step();
        }
    });
}

void MoveFollower::doAnimateCards(const std::vector<Card>& cards, int amount, std::function<void()> onShown) {
    // Later asks for the same rent bring no cards. The step still has to run, or the target would
    // never be asked.
    if (cards.empty()) {
        onShown();
        return;
    }
    if (amount > 0) {
        table.add<ShowAIRentValue>(amount, OTHERS_OFFSET_X);
    }
    table.showPlayedCards(cards.front(), {cards.begin() + 1, cards.end()},
                          TableBoard::PILE_POSITION + Point{OTHERS_OFFSET_X, 0},
                          {.seconds = table.secondsToShowOthers()}, std::move(onShown));
}

} // namespace dudedi
