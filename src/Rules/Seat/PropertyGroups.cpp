/*
 * Measures property groups against the set size that belongs to their name, and fills and sorts
 * them. The set tests build on `getCardsShort`.
 */
#include "Rules/Seat/PropertyGroups.h"

#include "Rules/CardElement/GroupRules.h"

#include <algorithm>

namespace dudedi {

int getCardsShort(const PropertyGroup& group) {
    const auto& [name, cards] = group;
    // Houses and hotels count too: a set of 3 with one house gives 3 - 4 = -1.
    return GameLogicZK::getSetSize(name) - static_cast<int>(cards.size());
}

bool isCompleteSet(const PropertyGroup& group) {
    return getCardsShort(group) <= 0;
}

bool isAlmostCompleteSet(const PropertyGroup& group) {
    return getCardsShort(group) == 1;
}

bool isNotImportantSet(const PropertyGroup& group) {
    return getCardsShort(group) > 1;
}

int countAddOns(const PropertyGroup& group) {
    return static_cast<int>(
        std::ranges::count_if(group.second, [](Card card) { return card->isPropertyAddOn; }));
}

int getTotalSetsOnCustomObj(const PropertyGroups& groups) {
    return static_cast<int>(std::count_if(groups.begin(), groups.end(), isCompleteSet));
}

void appendToGroup(PropertyGroups& groups, GroupName name, const std::vector<Card>& cards) {
    // For an empty list, `groups[name]` would open an empty group, which the groups must not
    // contain.
    if (!cards.empty()) {
        appendCards(groups[name], cards);
    }
}

void sortIntoTidyOrder(std::vector<Card>& cards) {
    // False sorts before true, so houses and hotels come last whatever their colours.
    std::ranges::stable_sort(
        cards, {}, [](Card card) { return std::pair(card->isPropertyAddOn, card->arrColorCodes.size()); });
}

} // namespace dudedi
