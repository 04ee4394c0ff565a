/*
 * Deals cards from the draw pile and collects the used ones until they are needed again. The three
 * draws differ only in their count, and `partial` chooses the way of picking. Since no draw
 * refills the pile, the caller has to run `doUpdateCenterCardsLeft` afterwards.
 */
#include "Rules/CardElement/CardPiles.h"

#include "Rules/Settings/Limits.h"

namespace dudedi {
namespace {

std::vector<Card> draw(CardSet& cardSet, int count, bool partial) {
    return partial ? cardSet.distributeManyCardsWithPartialChance(count) : cardSet.distributeManyCards(count);
}

} // namespace

std::vector<Card> CardPiles::doGetInitCards(bool partial) {
    return draw(cardSet, GameLogicZK::INIT_CARDS, partial);
}

std::vector<Card> CardPiles::doGet5Cards(bool partial) {
    return draw(cardSet, GameLogicZK::NUM_CARDS_GIVEN_SPECIAL, partial);
}

std::vector<Card> CardPiles::doGet2Cards(bool partial) {
    return draw(cardSet, GameLogicZK::NUM_CARDS_GIVEN, partial);
}

bool CardPiles::doUpdateCenterCardsLeft() {
    // Kept from before the refill, so the result tells that the pile was low and not that it still
    // is.
    const bool isLow = cardSet.getCardsLeft() < GameLogicZK::MINIMUM_CARDS_IN_THE_CENTER;
    if (isLow) {
        refill();
    }
    return isLow;
}

void CardPiles::refill() {
    cardSet.addOnCardPile(arrConsumedCardPile);
    // Without this the same cards would be in both piles and come back twice.
    arrConsumedCardPile.clear();
}

void CardPiles::doAddCardIntoConsumedCardPile(Card card) {
    arrConsumedCardPile.push_back(card);
}

void CardPiles::doAddCardsIntoConsumedCardPile(const std::vector<Card>& cards) {
    appendCards(arrConsumedCardPile, cards);
}

bool CardPiles::isCenterCardRunOut() const {
    return cardSet.arrFullSet.empty();
}

} // namespace dudedi
