#pragma once

#include "Rules/GameObjectHandle/ObjectInterm.h"
#include "Rules/GameObjectHandle/ObjectPropertyRent.h"
#include "Rules/Seat/Hand.h"
#include "Rules/Seat/TableCards.h"

#include <deque>
#include <string>

namespace dudedi {

/// One player's cards, human or computer, with the operations that need both the hand and the table.
struct Seat {
    /// The start of the seat's turn: all its moves, and for a computer no plans left over.
    void resetMoves();

    /// Lays a hand card by the plain add, and gives its result.
    /// Throws std::invalid_argument, changing nothing, when the hand does not hold the card.
    bool moveCardFromHandToTable(Card card);

    /// The best rent that a rent card of the hand asks on `group`; of equal cards, the first.
    ObjectPropertyRent checkIfTheGroupHasCorrespondingRent(GroupName group) const;
    ObjectPropertySetDetail getPropertySetDetail() const;

    void addInterm(const ObjectInterm& move);
    bool hasNoIntermediateCards() const;

    /// "P1" to "P4".
    std::string strPlayer;
    Hand hand;
    TableCards table;
    /// A computer's planned moves; the game table takes them from the front.
    std::deque<ObjectInterm> arrIntermediateCards;
    /// The moves of a house-and-rent combination that wait for a later decision.
    std::deque<ObjectInterm> arrCardsForSpecialRent;
};

} // namespace dudedi
