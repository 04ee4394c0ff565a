#pragma once

#include "Play/GameTablesPlay/GameTable.h"

namespace dudedi {

/// A table played on one device: it deals from its own pile, and its opponents pay and give way at once.
/// A win disposes the table, so a chain of steps that holds a win test asks `isDisposed` to go on.
class LocalGameTable : public GameTable {
protected:
    /// `isHard` decides how cleverly the opponents pay.
    LocalGameTable(const FlowStyle& style, bool isHard);

    /// The target chooses its cards by itself and pays; then the requestor's win is tested.
    void performAIPayValue(PlayerZKNew& requestor, PlayerZKNew& target, int amount);

    /// Ends the game if `player` has reached the goal.
    virtual void checkWinner(PlayerZKNew& /*player*/) {}
    /// Shows or hides the Win Now flag.
    virtual void doExtraCheckWinner() {}

    /// Three moves, and two cards or five into an empty hand. `partial` is the easy opponent's draw.
    void beginTurnOf(PlayerZKNew& player, bool partial);
    void beginHumanTurn();

    void onCardsLaid(const std::vector<Card>& cards) override;
    void doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doPass(const ObjectActionSpecificResult& play) override;
    void doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play) override;

    /// Carries the human's steal out, consumes its card and tests the win.
    void doHandlePlayerRequest(PlayerZKNew& target, const ObjectActionSpecificResult& play);

private:
    /// The human has rearranged the table.
    void onTableCardMoved();

    bool isHard;
};

} // namespace dudedi
