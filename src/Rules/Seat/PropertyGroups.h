#pragma once

#include "Rules/CardElement/Card.h"
#include "Rules/Seat/OrderedMap.h"

#include <optional>
#include <vector>

namespace dudedi {

/// The property groups of a table, none of them empty. Wherever a rule says "the first group" it means
/// key order; only the drawing sorts them by name.
using PropertyGroups = OrderedMap<GroupName, std::vector<Card>>;
/// One of them: its name and its cards, houses and hotels included.
using PropertyGroup = PropertyGroups::value_type;

/// How many cards the group lacks for a complete set; 0 or less when it is one.
int getCardsShort(const PropertyGroup& group);
bool isCompleteSet(const PropertyGroup& group);
/// One card short.
bool isAlmostCompleteSet(const PropertyGroup& group);
/// Two or more cards short.
bool isNotImportantSet(const PropertyGroup& group);

int countAddOns(const PropertyGroup& group);

/// The number of complete sets.
int getTotalSetsOnCustomObj(const PropertyGroups& groups);

/// The name of the first group that passes `test`.
template <class Test>
std::optional<GroupName> findFirstGroup(const PropertyGroups& groups, Test test) {
    for (const PropertyGroup& group : groups) {
        if (test(group)) {
            return group.first;
        }
    }
    return std::nullopt;
}

/// Puts `cards` at the end of a group, opening it when it is missing: a name in use never costs a card.
void appendToGroup(PropertyGroups& groups, GroupName name, const std::vector<Card>& cards);

/// One-colour cards, two-colour wilds, all-colour wilds, then houses and hotels; each run keeps its order.
void sortIntoTidyOrder(std::vector<Card>& cards);

} // namespace dudedi
