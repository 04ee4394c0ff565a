#pragma once

#include "Rules/CardElement/CardSet.h"

#include <vector>

namespace dudedi {

/// The draw pile and the discard pile in the middle of a table.
struct CardPiles {
    /// `partial` asks for the easy opponent's draw. A draw may come short: it never refills by itself.
    std::vector<Card> doGetInitCards(bool partial = false);
    std::vector<Card> doGet5Cards(bool partial = false);
    std::vector<Card> doGet2Cards(bool partial = false);

    /// The refill rule, applied after a draw: true when the pile was low, even with nothing to bring back.
    bool doUpdateCenterCardsLeft();
    /// Moves the whole discard pile into the draw pile.
    void refill();

    void doAddCardIntoConsumedCardPile(Card card);
    void doAddCardsIntoConsumedCardPile(const std::vector<Card>& cards);

    bool isCenterCardRunOut() const;

    CardSet cardSet;
    /// The discard pile, oldest first.
    std::vector<Card> arrConsumedCardPile;
};

} // namespace dudedi
