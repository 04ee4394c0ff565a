/*
 * Holds the undrawn cards and takes them out at random, either evenly or with a bias against two
 * strong cards. Both ways of drawing many share one loop and take each card out of the pile, so a
 * copy can't be dealt twice. Cards come back only through `addOnCardPile`.
 */
#include "Rules/CardElement/CardSet.h"

#include "Rules/CardElement/Cards.h"
#include "Rules/Settings/Chance.h"
#include "Rules/Settings/Limits.h"

namespace dudedi {
namespace {

/// How often an easy opponent keeps its first pick, whatever it is.
constexpr double FIRST_PICK_CHANCE = 0.2;

bool isStrongCard(Card card) {
    return card == Cards::ACTION_REQUEST_DEAL || card == Cards::ACTION_NO;
}

Card takeAt(std::vector<Card>& cards, std::size_t index) {
    const Card card = cards[index];
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
    return card;
}

template <class Draw>
std::vector<Card> drawUpTo(int count, Draw draw) {
    std::vector<Card> cards;
    for (int drawn = 0; drawn < count; ++drawn) {
        // An empty pile gives nothing and the loop merely runs on, so the result is shorter than
        // `count`.
        if (const std::optional<Card> card = draw()) {
            cards.push_back(*card);
        }
    }
    return cards;
}

} // namespace

CardSet::CardSet() {
    for (const auto& [cardName, copies] : DataCenter::DEFAULT_CARD_SET) {
        // One element for each copy, so a card with 8 copies is 8 times as likely as a single one.
        arrFullSet.insert(arrFullSet.end(), copies, Card::parse(cardName).value());
    }
}

int CardSet::getCardsLeft() const {
    return static_cast<int>(arrFullSet.size());
}

std::optional<Card> CardSet::distributeOneCard() {
    if (arrFullSet.empty()) {
        return std::nullopt;
    }
    return takeAt(arrFullSet, Chance::index(arrFullSet.size()));
}

std::vector<Card> CardSet::distributeManyCards(int count) {
    return drawUpTo(count, [this] { return distributeOneCard(); });
}

std::optional<Card> CardSet::distributeOneCardWithPartialChance() {
    // Keeps the loop below from running for ever when only strong cards are left. It also holds
    // for an empty pile, where the plain draw returns nothing.
    if (std::ranges::all_of(arrFullSet, isStrongCard)) {
        return distributeOneCard();
    }
    std::size_t index = Chance::index(arrFullSet.size());
    if (Chance::uniform() >= FIRST_PICK_CHANCE) {
        // Picks again until the card isn't strong. A full deck has 5 strong cards among its 104,
        // so this seldom takes many rounds.
        while (isStrongCard(arrFullSet[index])) {
            index = Chance::index(arrFullSet.size());
        }
    }
    return takeAt(arrFullSet, index);
}

std::vector<Card> CardSet::distributeManyCardsWithPartialChance(int count) {
    // Looked at once, before the first card; a draw that starts above the limit stays biased even
    // if it ends below it.
    if (getCardsLeft() <= GameLogicZK::MAXIMUM_CARDS_AI_GET_NORMAL) {
        return distributeManyCards(count);
    }
    return drawUpTo(count, [this] { return distributeOneCardWithPartialChance(); });
}

void CardSet::addOnCardPile(const std::vector<Card>& cards) {
    appendCards(arrFullSet, cards);
}

} // namespace dudedi
