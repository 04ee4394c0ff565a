/*
 * Answers questions about property groups: how many cards complete one, what rent it brings and
 * which colours two of them share. A group is named by a property card, and the size and rent
 * tables are both keyed by it, so a new property card needs an entry in each. Looking up a card
 * that is no property throws.
 */
#include "Rules/CardElement/GroupRules.h"

#include "Rules/CardElement/Cards.h"

#include <stdexcept>
#include <unordered_map>

namespace dudedi::GameLogicZK {
namespace {

using namespace Cards;

// Kept apart from the cards' own values, though the figures are the same: this is added rent, not
// what the card pays.
constexpr int HOUSE_RENT = 3;
constexpr int HOTEL_RENT = 4;

/// A group named after a wild has the smallest set size of its colours.
const std::unordered_map<GroupName, int>& arrCardSetRule() {
    // Black needs 4 and light blue 3, so their shared wild gets 3.
    static const std::unordered_map<GroupName, int> sizes{
        {PROPERTY_BLACK, 4},
        {PROPERTY_BLUE, 2},
        {PROPERTY_BROWN, 2},
        {PROPERTY_GREEN, 3},
        {PROPERTY_LIGHTBLUE, 3},
        {PROPERTY_LIGHTGREEN, 2},
        {PROPERTY_ORANGE, 3},
        {PROPERTY_PINK, 3},
        {PROPERTY_RED, 3},
        {PROPERTY_YELLOW, 3},
        {PROPERTY_BLACK_LIGHTBLUE, 3},
        {PROPERTY_BLACK_LIGHTGREEN, 2},
        {PROPERTY_BLUE_GREEN, 2},
        {PROPERTY_BROWN_LIGHTBLUE, 2},
        {PROPERTY_ORANGE_PINK, 3},
        {PROPERTY_RED_YELLOW, 3},
        {PROPERTY_WILD_ALL, 2},
    };
    return sizes;
}

/// The rent of one card, of two and so on; the last entry holds for every larger count.
const std::vector<int>& getRents(GroupName group) {
    static const std::unordered_map<GroupName, std::vector<int>> OBJ_PROPERTY_RENT_VALUE{
        {PROPERTY_BLACK, {1, 2, 3, 4}},
        {PROPERTY_BLUE, {3, 8}},
        {PROPERTY_BROWN, {1, 2}},
        {PROPERTY_GREEN, {2, 4, 7}},
        {PROPERTY_LIGHTBLUE, {1, 2, 3}},
        {PROPERTY_LIGHTGREEN, {1, 2}},
        {PROPERTY_ORANGE, {1, 3, 5}},
        {PROPERTY_PINK, {1, 2, 4}},
        {PROPERTY_RED, {2, 3, 6}},
        {PROPERTY_YELLOW, {2, 4, 6}},
        {PROPERTY_BLACK_LIGHTBLUE, {1, 2, 3, 4}},
        {PROPERTY_BLACK_LIGHTGREEN, {1, 2, 3, 4}},
        {PROPERTY_BLUE_GREEN, {3, 8}},
        {PROPERTY_BROWN_LIGHTBLUE, {1, 2, 3}},
        {PROPERTY_ORANGE_PINK, {1, 3, 5}},
        {PROPERTY_RED_YELLOW, {2, 4, 6}},
        {PROPERTY_WILD_ALL, {3, 8}},
    };
    return OBJ_PROPERTY_RENT_VALUE.at(group);
}

} // namespace

int getSetSize(GroupName group) {
    return arrCardSetRule().at(group);
}

int getRentAmtByRules(GroupName group, int cardCount) {
    const std::vector<int>& rents = getRents(group);
    // Green has the rents 2, 4 and 7: two cards give `rents[1]`, which is 4, and five cards have
    // no entry of their own and give the last, 7.
    const bool hasOwnEntry = cardCount >= 1 && cardCount <= std::ssize(rents);
    return hasOwnEntry ? rents[cardCount - 1] : rents.back();
}

int getAddOnRent(Card card) {
    if (card->isHouse) {
        return HOUSE_RENT;
    }
    return card->isHotel ? HOTEL_RENT : 0;
}

GroupName getGroupOfColors(const std::vector<CardColor>& colors) {
    for (const auto& [group, size] : arrCardSetRule()) {
        // The lists must agree in order as well: red then yellow finds `PROPERTY_RED_YELLOW`,
        // yellow then red finds nothing. No two groups have the same list, so the map's
        // unspecified order doesn't affect the result.
        if (group->arrColorCodes == colors) {
            return group;
        }
    }
    throw std::invalid_argument("No property card has these colours");
}

std::optional<CardColor> getSharedColor(Card first, Card second) {
    // With several shared colours the first in `first`'s order wins: `PROPERTY_WILD_ALL` and
    // `PROPERTY_BLUE_GREEN` give blue. A card without colours shares none.
    for (const CardColor color : first->arrColorCodes) {
        if (second->hasColor(color)) {
            return color;
        }
    }
    return std::nullopt;
}

bool isTwoGroupsOverlapped(GroupName first, GroupName second) {
    // One common colour is enough, so the wild of all colours overlaps every group.
    return getSharedColor(first, second).has_value();
}

} // namespace dudedi::GameLogicZK
