#pragma once

#include "Play/GameTablesPlay/GameTable.h"

namespace dudedi {

/// A table played on one device: it deals from its own pile, and its opponents pay and give way at once.
/// A win disposes the table, so every step that follows a win test first asks `isDisposed`.
class LocalGameTable : public GameTable {
public:
    /// The target chooses its cards by itself and pays; then the requestor's win is tested.
    void performAIPayValue(PlayerZKNew& requestor, PlayerZKNew& target, int amount);

    /// Ends the game if `player` has reached the goal.
    virtual void checkWinner(PlayerZKNew& /*player*/) {}
    /// Shows or hides the Win Now flag.
    virtual void doExtraCheckWinner() {}

    /// Three moves, and two cards or five into an empty hand. `partial` is the easy opponent's draw.
    void beginTurnOf(PlayerZKNew& player, bool partial);

protected:
    /// `isHard` decides how cleverly the opponents pay.
    LocalGameTable(const FlowStyle& style, bool isHard);

    void beginHumanTurn();

    void onCardsLaid(const std::vector<Card>& cards) override;
    void doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doPass(const ObjectActionSpecificResult& play) override;
    void doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play) override;

    /// Carries the human's steal out, consumes its card and tests the win.
    void doHandlePlayerRequest(PlayerZKNew& target, const ObjectActionSpecificResult& play);

private:
    bool isHard;
};

} // namespace dudedi
