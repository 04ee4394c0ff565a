#pragma once

#include "Rules/CardElement/CardFacts.h"
#include "Rules/CardElement/DefaultCardSet.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace dudedi {

/// One of the deck's cards, as a one-byte value; `card->cardValue` reads its facts.
/// It has no identity: two cards of one name are equal. Cards.h names them all.
class Card {
public:
    /// A name that the deck lacks does not compile.
    consteval explicit Card(std::string_view name) : Card(parse(name).value()) {}

    /// The checked form, for text from outside: nothing for a name that the deck lacks.
    static constexpr std::optional<Card> parse(std::string_view name) {
        const auto& deck = DataCenter::DEFAULT_CARD_SET;
        const auto entry = std::ranges::find(deck, name, &DataCenter::DeckEntry::cardName);
        if (entry == deck.end()) {
            return std::nullopt;
        }
        return Card(static_cast<std::uint8_t>(entry - deck.begin()));
    }

    const CardFacts* operator->() const;

    bool operator==(const Card&) const = default;

private:
    friend struct std::hash<Card>;

    constexpr explicit Card(std::uint8_t index) : deckIndex(index) {}

    std::uint8_t deckIndex;
};

/// A property group goes by the name of a property card, which gives it its colours, size and rents.
using GroupName = Card;

int sumOfValues(const std::vector<Card>& cards);

/// Takes the first copy of `card` out of `cards`; false when there is none.
bool removeFirstCopy(std::vector<Card>& cards, Card card);

void appendCards(std::vector<Card>& cards, const std::vector<Card>& more);

} // namespace dudedi

template <>
struct std::hash<dudedi::Card> {
    std::size_t operator()(dudedi::Card card) const noexcept { return card.deckIndex; }
};
