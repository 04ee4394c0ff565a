/*
 * Tracks the turn from two sides: what the host last relayed, and a queue of sent moves that it
 * has not relayed yet. onSent fills the queue, onRelayed shortens it, and the queries combine
 * both.
 */
#include "Play/P2PLAN/Table/TurnState.h"

#include <algorithm>

namespace dudedi {
namespace {

bool endsTurn(const ZKLANMove& move) {
    return move.is(ZKLANMove::MOVE_ACTION_SECOND_TAP_CENTER_CARD);
}

bool givesBallAway(const ZKLANMove& move) {
    return move.exchange() || endsTurn(move) || move.isEndOfGame();
}

} // namespace

void TurnState::onStart(const GameState& state) {
    *this = {};
    holdsBall = state.holdsBall();
}

void TurnState::onSent(const ZKLANMove& move) {
    movesUnderWay.push_back(move);
}

void TurnState::onRelayed(const GameState& state, const ZKLANMove& move) {
    const bool isMine = move.sender() == state.myLabel();
    // The end of the game counts as losing the ball, which blocks further sending.
    holdsBall = state.holdsBall() && !move.isEndOfGame();
    if (!holdsBall) {
        movesUnderWay.clear();
    } else if (isMine) {
        forgetUpTo(move);
    }

    if (move.exchange()) {
        // An exchange that leaves the ball here opens an action; one that takes it away closes it.
        isInAction = holdsBall;
    } else if (endsTurn(move)) {
        isTurnBegun = isInAction = false;
    } else if (isMine && move.is(ZKLANMove::MOVE_ACTION_FIRST_TAP_CENTER_CARD)) {
        isTurnBegun = true;
    }
}

/// The host keeps the order, so whatever was sent before a relayed move is no longer on its way.
void TurnState::forgetUpTo(const ZKLANMove& relayed) {
    const auto sent = std::ranges::find(movesUnderWay, relayed.GameMoveType, &ZKLANMove::GameMoveType);
    if (sent != movesUnderWay.end()) {
        movesUnderWay.erase(movesUnderWay.begin(), sent + 1);
    }
}

bool TurnState::maySend() const {
    return holdsBall && std::ranges::none_of(movesUnderWay, givesBallAway);
}

bool TurnState::mayTapPile() const {
    return mayPlay() && std::ranges::none_of(movesUnderWay, &ZKLANMove::isDraw);
}

bool TurnState::isTableAhead() const {
    return std::ranges::any_of(movesUnderWay,
                               [](const ZKLANMove& move) { return move.is(ZKLANMove::MOVE_CARD_TO_TABLE); });
}

} // namespace dudedi
