#pragma once

#include "Rules/CardElement/Cards.h"
#include "Rules/Seat/OrderedMap.h"
#include "Rules/Settings/Limits.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace dudedi {

/// Each selected card with the number of its copies, in the order in which they were first selected.
using HandSelection = OrderedMap<Card, int>;

namespace GameLogicZK {

/// The number of selected cards, copies included.
int getObjectSize(const HandSelection& selection);

} // namespace GameLogicZK

/// A seat's hand: its cards by kind, those that its player has selected, and the moves left this turn.
class Hand {
public:
    void doAddCardToHand(Card card);
    void doAddCardsToHand(const std::vector<Card>& cards);
    /// Removes the first copy, if there is one. The selection stays as it is.
    void doRemoveCardFromHand(Card card);
    void doRemoveCardsFromHand(const std::vector<Card>& cards);
    void removeSayNoOnHand();
    void doResetCardsOnHand();

    /// Each kind is in arrival order.
    const std::vector<Card>& getCashCards() const;
    const std::vector<Card>& getPropertyCards() const;
    const std::vector<Card>& getActionCards() const;
    /// Every card: cash, then properties, then actions.
    std::vector<Card> getHandCardsName() const;
    int getTotalCards() const;
    /// How many cards must be discarded before the turn can end.
    int getSurplus() const;
    bool hasTypeOnHand(CardType kind) const;
    bool hasCardOnHand(Card card) const;
    bool hasActionNoCard() const;
    bool hasPropertyAddOnOnHand() const;

    /// Least wanted first: Passes, then cash, properties and the other actions, each by rising value.
    std::vector<Card> getArrUnwantedCardsSortByPriority() const;

    /// Why no further card may be selected, as the error text to show; nothing when one may. A player
    /// selects up to the moves left, and beyond that only the surplus cards that must be discarded.
    std::optional<std::string_view> getSelectionRefusal() const;
    /// Adds one copy to the selection. Ask `getSelectionRefusal` first.
    void selectCard(Card card);
    /// Takes one copy out of the selection.
    void deselectCard(Card card);
    void resetTotalDecidedCard();
    const HandSelection& getObjHandCardDecided() const { return objHandCardDecided; }
    /// The selection as a list, one entry per copy.
    std::vector<Card> getDecidedCards() const;
    int getTotalDecidedCard() const;

    /// Never goes below 0.
    void reduceMove(int moves);
    bool hasEnoughMovesForAI() const { return intMoveLeft > 0; }

    int intMoveLeft = GameLogicZK::MAX_MOVES;

private:
    std::vector<Card>& cardsOfKind(CardType kind);
    const std::vector<Card>& cardsOfKind(CardType kind) const;

    std::array<std::vector<Card>, GameLogicZK::ARR_ORDERS.size()> objCards;
    HandSelection objHandCardDecided;
};

} // namespace dudedi
