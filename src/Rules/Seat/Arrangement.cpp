#include "Rules/Seat/Arrangement.h"

#include "Rules/CardElement/GroupRules.h"

#include <utility>

namespace dudedi {
namespace {

bool isSetAside(const PropertyGroup& group) {
    return countAddOns(group) > 0;
}

/// The cards that are free to move, in the order in which they are placed.
std::vector<Card> collectPool(const PropertyGroups& groups) {
    std::vector<Card> pool;
    for (const PropertyGroup& group : groups) {
        if (!isSetAside(group)) {
            appendCards(pool, group.second);
        }
    }
    sortIntoTidyOrder(pool);
    return pool;
}

/// The first group that the wild completes, else the first that has room for it, else its own.
GroupName chooseGroupForWild(const PropertyGroups& groups, Card wild) {
    const auto hasRoom = [wild](const PropertyGroup& group) {
        return !isCompleteSet(group) && GameLogicZK::isTwoGroupsOverlapped(group.first, wild);
    };
    const auto completes = [&](const PropertyGroup& group) {
        return hasRoom(group) && isAlmostCompleteSet(group);
    };
    if (const auto group = findFirstGroup(groups, completes)) {
        return *group;
    }
    return findFirstGroup(groups, hasRoom).value_or(wild);
}

PropertyGroups regroup(const PropertyGroups& groups) {
    PropertyGroups result;
    for (const Card card : collectPool(groups)) {
        const GroupName name = card->isWildProperty() ? chooseGroupForWild(result, card) : card;
        result[name].push_back(card);
    }
    for (const PropertyGroup& group : groups) {
        if (isSetAside(group)) {
            appendToGroup(result, group.first, group.second);
        }
    }
    return result;
}

} // namespace

Arrangement arrangeGroups(const PropertyGroups& groups) {
    PropertyGroups regrouped = regroup(groups);
    const int setsNow = getTotalSetsOnCustomObj(groups);
    const int setsRegrouped = getTotalSetsOnCustomObj(regrouped);
    if (setsRegrouped < setsNow) {
        return {groups, setsNow};
    }
    return {std::move(regrouped), setsRegrouped};
}

} // namespace dudedi
