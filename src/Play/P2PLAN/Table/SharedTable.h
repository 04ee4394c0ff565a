#pragma once

#include "Play/GameTablesPlay/GameTable.h"
#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/Messages/ZKLANMove.h"

#include <string>
#include <vector>

namespace dudedi {

/// A table whose seats show the host's shared state. Each state replaces every seat; only the local hand
/// and its moves are the table's own, and are carried over. It has no seats until the first state.
class SharedTable : public GameTable {
public:
    /// The start hand; it waits for the first state.
    void doAddCardsOnHand(std::vector<Card> cards) { arrCardsOnHand = std::move(cards); }

    /// Leaves for the results page, as a relayed end of the game says.
    void doShowWinner(const std::string& label);
    /// `label` is empty for a draw.
    void doEndGameAfterCardFinish(const std::string& label);

protected:
    explicit SharedTable(const FlowStyle& style);

    /// The local player's hand after `move`: with what the host drew for it, and the moves that are left.
    Hand getHandAfter(const ZKLANMove& move, const std::string& myLabel) const;
    Hand getCarriedHand() const;
    bool hasSeatsOf(const TableInfo& info) const;
    /// Seats the local player at the bottom and the others in their order of play. `localTable`, if given,
    /// is shown in place of what the state says of the local table.
    void rebuildSeats(const GameState& state, const Hand& localHand, std::optional<TableCards> localTable);
    void showDeckSize(int cards);
    bool isDeckEmpty() const { return intTotalCenterCardLeft == 0; }

private:
    void announceResult(const PlayerZKNew& shown, bool isDraw);

    std::vector<Card> arrCardsOnHand;
    int intTotalCenterCardLeft = CardSet::initTotalSize;
};

} // namespace dudedi
