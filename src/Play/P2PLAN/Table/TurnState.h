#pragma once

#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/Messages/ZKLANMove.h"

#include <deque>

namespace dudedi {

/// What the local player of a network game may do. The host's word always comes late, so this also
/// reckons with the moves that are still on their way: it allows only what the host is sure to take.
class TurnState {
public:
    void onStart(const GameState& state);
    void onSent(const ZKLANMove& move);
    void onRelayed(const GameState& state, const ZKLANMove& move);
    /// The local player's action has reached its last target, and nothing more is to be asked.
    void onActionSettled() { isInAction = false; }

    /// The ball is here, and no move that gives it away has been sent. Enough to answer or claim a win.
    bool maySend() const;
    /// It is the local player's own turn, and no action is open.
    bool mayPlay() const { return maySend() && !isInAction; }
    /// Cards that are still to come may put the hand over its limit, so the pile waits for them.
    bool mayTapPile() const;
    /// The turn's first pile tap has brought its cards.
    bool hasDrawn() const { return isTurnBegun; }
    /// The local table has changed since the state that the host last sent.
    bool isTableAhead() const;

private:
    void forgetUpTo(const ZKLANMove& relayed);

    bool holdsBall = false;
    bool isTurnBegun = false;
    /// The local player is the striker of an action that is not settled, or must answer one.
    bool isInAction = false;
    /// Sent but not yet relayed, oldest first.
    std::deque<ZKLANMove> movesUnderWay;
};

} // namespace dudedi
