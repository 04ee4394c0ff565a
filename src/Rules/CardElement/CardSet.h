#pragma once

#include "Rules/CardElement/Card.h"
#include "Rules/CardElement/DefaultCardSet.h"

#include <optional>
#include <vector>

namespace dudedi {

/// The draw pile. Its order means nothing, since every draw picks at random.
struct CardSet {
    /// The cards of a whole deck.
    static constexpr int initTotalSize = [] {
        int total = 0;
        for (const DataCenter::DeckEntry& entry : DataCenter::DEFAULT_CARD_SET) {
            total += entry.copies;
        }
        return total;
    }();

    /// A whole deck.
    CardSet();

    int getCardsLeft() const;

    /// Nothing when the pile is empty.
    std::optional<Card> distributeOneCard();
    /// Fewer than `count` when the pile runs out.
    std::vector<Card> distributeManyCards(int count);

    /// The easy opponent's draw: four times out of five it avoids Zado Zezedar and Zovi Ved Or.
    std::optional<Card> distributeOneCardWithPartialChance();
    /// Plain draws instead when the pile is small at the start.
    std::vector<Card> distributeManyCardsWithPartialChance(int count);

    void addOnCardPile(const std::vector<Card>& cards);

    std::vector<Card> arrFullSet;
};

} // namespace dudedi
