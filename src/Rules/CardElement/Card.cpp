/*
 * Links a card's one-byte index to its facts and offers small helpers for lists of cards. The
 * facts are parsed from the deck table in table order, so that one index fits both arrays.
 */
#include "Rules/CardElement/Card.h"

#include "Rules/CardElement/CardNameParser.h"

#include <array>

namespace dudedi {
namespace {

auto parseDeck() {
    std::array<CardFacts, DataCenter::DEFAULT_CARD_SET.size()> facts;
    std::ranges::transform(DataCenter::DEFAULT_CARD_SET, facts.begin(), processCard);
    return facts;
}

} // namespace

const CardFacts* Card::operator->() const {
    // Parsed once, on the first use of any card; the returned pointers stay good until the program
    // ends.
    static const auto facts = parseDeck();
    return &facts[deckIndex];
}

int sumOfValues(const std::vector<Card>& cards) {
    int sum = 0;
    for (const Card card : cards) {
        sum += card->cardValue;
    }
    return sum;
}

bool removeFirstCopy(std::vector<Card>& cards, Card card) {
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) {
        return false;
    }
    cards.erase(found);
    return true;
}

void appendCards(std::vector<Card>& cards, const std::vector<Card>& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

} // namespace dudedi
