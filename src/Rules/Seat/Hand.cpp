/*
 * Keeps a seat's cards in one list per kind and, beside them, a selection that maps each card to a
 * count. Adding, removing and looking up a card go through `cardsOfKind`, so a card is searched
 * for only under its own `cardType`. The two parts are independent: selecting leaves the lists as
 * they are, and removing cards leaves the selection, which `resetTotalDecidedCard` clears.
 */
#include "Rules/Seat/Hand.h"

#include "Rules/Settings/ErrorTexts.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

/// Passes come before every kind.
std::pair<int, int> getWantedRank(Card card) {
    // The -1 puts a Pass ahead of all kinds, whose numbers start at 0 because they also index
    // `objCards`.
    return {card->isPass ? -1 : static_cast<int>(card->cardType), card->cardValue};
}

} // namespace

int GameLogicZK::getObjectSize(const HandSelection& selection) {
    int size = 0;
    for (const auto& [card, copies] : selection) {
        // Two copies of one card and one of another make 3, while the map itself has only 2
        // entries.
        size += copies;
    }
    return size;
}

void Hand::doAddCardToHand(Card card) {
    cardsOfKind(card->cardType).push_back(card);
}

void Hand::doAddCardsToHand(const std::vector<Card>& cards) {
    for (const Card card : cards) {
        doAddCardToHand(card);
    }
}

void Hand::doRemoveCardFromHand(Card card) {
    removeFirstCopy(cardsOfKind(card->cardType), card);
}

void Hand::doRemoveCardsFromHand(const std::vector<Card>& cards) {
    for (const Card card : cards) {
        doRemoveCardFromHand(card);
    }
}

void Hand::removeSayNoOnHand() {
    doRemoveCardFromHand(Cards::ACTION_NO);
}

void Hand::doResetCardsOnHand() {
    objCards = {};
}

const std::vector<Card>& Hand::getCashCards() const {
    return cardsOfKind(CardType::CASH);
}

const std::vector<Card>& Hand::getPropertyCards() const {
    return cardsOfKind(CardType::PROPERTY);
}

const std::vector<Card>& Hand::getActionCards() const {
    return cardsOfKind(CardType::ACTION);
}

std::vector<Card> Hand::getHandCardsName() const {
    std::vector<Card> cards;
    for (const CardType kind : GameLogicZK::ARR_ORDERS) {
        appendCards(cards, cardsOfKind(kind));
    }
    return cards;
}

int Hand::getTotalCards() const {
    return static_cast<int>(getCashCards().size() + getPropertyCards().size() + getActionCards().size());
}

int Hand::getSurplus() const {
    return std::max(0, getTotalCards() - GameLogicZK::MAX_CARD_ON_HAND);
}

bool Hand::hasTypeOnHand(CardType kind) const {
    return !cardsOfKind(kind).empty();
}

bool Hand::hasCardOnHand(Card card) const {
    return std::ranges::count(cardsOfKind(card->cardType), card) > 0;
}

bool Hand::hasActionNoCard() const {
    return hasCardOnHand(Cards::ACTION_NO);
}

bool Hand::hasPropertyAddOnOnHand() const {
    return hasCardOnHand(Cards::ACTION_HOUSE) || hasCardOnHand(Cards::ACTION_HOTEL);
}

std::vector<Card> Hand::getArrUnwantedCardsSortByPriority() const {
    std::vector<Card> cards = getHandCardsName();
    // Stable, so cards of equal rank stay in hand order.
    std::ranges::stable_sort(cards, {}, getWantedRank);
    return cards;
}

std::optional<std::string_view> Hand::getSelectionRefusal() const {
    const int selected = getTotalDecidedCard();
    // With 1 move left and a surplus of 3, a third card may still be selected, and a fourth is
    // refused as too many. A refusal with nothing selected means that moves and surplus are both
    // 0, hence the other text.
    if (selected < intMoveLeft || selected < getSurplus()) {
        return std::nullopt;
    }
    return selected == 0 ? GameLogicZK::ERR_NOT_ENOUGH_MOVES : GameLogicZK::ERR_TOO_MANY_CARDS_SELECTED;
}

void Hand::selectCard(Card card) {
    ++objHandCardDecided[card];
}

void Hand::deselectCard(Card card) {
    // For a card that is not selected, `[]` first makes an entry of 0, which drops to -1 and is
    // erased, so nothing changes.
    if (--objHandCardDecided[card] <= 0) {
        objHandCardDecided.erase(card);
    }
}

void Hand::resetTotalDecidedCard() {
    objHandCardDecided.clear();
}

std::vector<Card> Hand::getDecidedCards() const {
    std::vector<Card> cards;
    for (const auto& [card, copies] : objHandCardDecided) {
        cards.insert(cards.end(), copies, card);
    }
    return cards;
}

int Hand::getTotalDecidedCard() const {
    return GameLogicZK::getObjectSize(objHandCardDecided);
}

void Hand::reduceMove(int moves) {
    intMoveLeft = std::max(0, intMoveLeft - moves);
}

std::vector<Card>& Hand::cardsOfKind(CardType kind) {
    // The kind serves as the index without a range check.
    return objCards[static_cast<std::size_t>(kind)];
}

const std::vector<Card>& Hand::cardsOfKind(CardType kind) const {
    return objCards[static_cast<std::size_t>(kind)];
}

} // namespace dudedi
