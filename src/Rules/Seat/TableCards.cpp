/*
 * Holds a seat's laid cards in two ordered maps, a cash pile by kind and property groups by name,
 * and adds, removes, lists and totals them. A removal that takes the last card of a property group
 * drops the group as well, so that no empty one is left in key order. Property lists carry the
 * group name with each card, which is what `removeOneKnownCardFromTable2` needs to find it again.
 */
#include "Rules/Seat/TableCards.h"

#include <algorithm>

namespace dudedi {

bool TableCards::doAddCardToTable(Card card, bool isAddOnAsCash) {
    if (card->isProperty()) {
        // The card itself is the group name, so a wild laid this way opens or joins the group of
        // its own wild name.
        objCardsProperty[card].push_back(card);
        return false;
    }
    if (card->isPropertyAddOn && !isAddOnAsCash) {
        // Without a complete set the card falls through to the cash pile.
        if (const auto set = findFirstGroup(objCardsProperty, isCompleteSet)) {
            objCardsProperty[*set].push_back(card);
            return true;
        }
    }
    addToCashPile(card);
    return false;
}

void TableCards::doAddCardsToTable(const std::vector<Card>& cards) {
    for (const Card card : cards) {
        doAddCardToTable(card);
    }
}

void TableCards::addToCashPile(Card card) {
    objCardsCashAction[card->cardType].push_back(card);
}

void TableCards::addGroupToTable(GroupName group, const std::vector<Card>& cards) {
    appendToGroup(objCardsProperty, group, cards);
}

void TableCards::removeKnownCashFromTable(Card card) {
    for (auto kind = objCardsCashAction.begin(); kind != objCardsCashAction.end(); ++kind) {
        // `value()` is needed because the map's iterators give the mapped list as const through
        // `->second`. One copy goes at most, even when the pile holds more.
        if (removeFirstCopy(kind.value(), card)) {
            return;
        }
    }
}

std::optional<Card> TableCards::removeOneKnownCardFromTable2(GroupName group, Card card) {
    // The group is checked first, since `at` throws for a missing key.
    if (!objCardsProperty.contains(group) || !removeFirstCopy(objCardsProperty.at(group), card)) {
        return std::nullopt;
    }
    removeGroupIfEmpty(group);
    return card;
}

std::vector<Card> TableCards::removeGroupFromTable(GroupName group) {
    // Copied out before the erase destroys the group's list.
    std::vector<Card> cards = getCardsFromGroup(group);
    objCardsProperty.erase(group);
    return cards;
}

void TableCards::removeGroupIfEmpty(GroupName group) {
    if (!getLastCard(group)) {
        objCardsProperty.erase(group);
    }
}

void TableCards::doResetCardsOnTable() {
    objCardsCashAction.clear();
    objCardsProperty.clear();
}

std::vector<Card> TableCards::getCardsFromGroup(GroupName group) const {
    return objCardsProperty.contains(group) ? objCardsProperty.at(group) : std::vector<Card>();
}

std::optional<Card> TableCards::getLastCard(GroupName group) const {
    const auto found = objCardsProperty.find(group);
    // A group can be empty for a moment after `takeLastCard`, and `back()` needs a card.
    if (found == objCardsProperty.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.back();
}

std::vector<Card> TableCards::getCashPileCards() const {
    std::vector<Card> cards;
    // Follows the fixed order, as the map itself lists the kinds in the order in which they first
    // arrived.
    for (const CardType kind : GameLogicZK::ARR_ORDERS) {
        if (objCardsCashAction.contains(kind)) {
            appendCards(cards, objCardsCashAction.at(kind));
        }
    }
    return cards;
}

std::vector<Card> TableCards::getAllCashCardsOnTable() const {
    std::vector<Card> cards = getCashPileCards();
    // Stable, so cards of equal value stay in the order of the pile.
    std::ranges::stable_sort(cards, {}, [](Card card) { return card->cardValue; });
    return cards;
}

std::vector<CardPayment> TableCards::getPropertyCardsInKeyOrder() const {
    std::vector<CardPayment> entries;
    for (const auto& [group, cards] : objCardsProperty) {
        for (const Card card : cards) {
            entries.push_back({card, group});
        }
    }
    return entries;
}

std::vector<CardPayment> TableCards::getAllPropertyCardsOnTable() const {
    std::vector<CardPayment> entries = getPropertyCardsInKeyOrder();
    std::ranges::stable_sort(entries, {}, &CardPayment::intValue);
    return entries;
}

int TableCards::getTotalCashValueOnTable() const {
    int total = 0;
    for (const auto& [kind, cards] : objCardsCashAction) {
        total += sumOfValues(cards);
    }
    return total;
}

int TableCards::getTotalPropertyValueOnTable() const {
    int total = 0;
    for (const auto& [group, cards] : objCardsProperty) {
        total += sumOfValues(cards);
    }
    return total;
}

int TableCards::getTotalValueOnTable() const {
    return getTotalCashValueOnTable() + getTotalPropertyValueOnTable();
}

int TableCards::getTotalPropertyOnTable() const {
    int total = 0;
    for (const auto& [group, cards] : objCardsProperty) {
        // Houses and hotels count as well.
        total += static_cast<int>(cards.size());
    }
    return total;
}

int TableCards::getTotalPropertySetOnTable() const {
    return getTotalSetsOnCustomObj(objCardsProperty);
}

bool TableCards::hasInCompletePropertySets() const {
    // `all_of` is true when there are no groups, so an empty table has no incomplete set.
    return !std::all_of(objCardsProperty.begin(), objCardsProperty.end(), isCompleteSet);
}

} // namespace dudedi
