#pragma once

#include "Play/P2PLAN/Table/ActionAnswers.h"
#include "Play/P2PLAN/Table/GameTableNewLAN.h"
#include "Play/P2PLAN/Table/WaitingAlert.h"

#include <functional>

namespace dudedi {

/// What a device, host or guest, does with each move that the host has applied: it updates the table at
/// once, shows another player's cards, and only then puts a question to the local player or waits.
class MoveFollower {
public:
    explicit MoveFollower(GameTableNewLAN& table) : table(table), answers(table), waiting(table) {}

    void follow(const GameState& state, const ZKLANMove& move);
    /// A guest has seen its payment relayed, which is what a striker with further targets waits for.
    void onPaymentAcknowledged();
    /// A player has left, so an answer may never come.
    void stopWaiting() { waiting.retire(); }

private:
    void followAsk(const ZKLANMove& ask, const GameState& state);
    void followRefusal(const ZKLANMove& refusal);
    void followPayment(const ZKLANMove& payment);
    void showPlainMove(const ZKLANMove& move);

    /// Runs `step` when the sender's cards have been seen, unless a later move has overtaken it.
    void showFirst(const ZKLANMove& move, std::function<void()> step);
    void doAnimateCards(const std::vector<Card>& cards, int amount, std::function<void()> onShown);
    bool isMe(const std::string& label) const { return label == table.localPlayer().label(); }

    GameTableNewLAN& table;
    ActionAnswers answers;
    WaitingAlert waiting;
    unsigned movesFollowed = 0;
    bool isAwaitingAcknowledgement = false;
};

} // namespace dudedi
