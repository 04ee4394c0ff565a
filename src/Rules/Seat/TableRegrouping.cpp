/*
 * Tidies the property groups of a table. doHandleTableCardGroup sorts each group, banks the
 * add-ons of broken sets, then names groups after the wild that leads them. The last two functions
 * work from a computed arrangement instead, either to report it or to put it in place of the
 * groups.
 */
#include "Rules/Seat/TableCards.h"

#include <utility>

namespace dudedi {
namespace {

/// Its properties alone no longer make a set.
bool isBrokenSet(const PropertyGroup& group) {
    const int addOns = countAddOns(group);
    // With one add-on, a shortfall of -1 gives 0 and the set stands, while a shortfall of 0 gives
    // 1 and the set is broken.
    return addOns > 0 && getCardsShort(group) + addOns > 0;
}

} // namespace

void TableCards::getArrangedTablePropertyInfo() {
    for (auto group = objCardsProperty.begin(); group != objCardsProperty.end(); ++group) {
        sortIntoTidyOrder(group.value());
    }
}

void TableCards::doHandleTableCardGroup() {
    // Both steps read the ends of a group, and a swap may have just disturbed its order.
    getArrangedTablePropertyInfo();
    bankAddOnsOfBrokenSets();
    nameGroupsAfterLeadingWilds();
}

void TableCards::bankAddOnsOfBrokenSets() {
    // The search starts afresh each time, because banking can remove a group. Each pass takes one
    // card, so a group with two add-ons may need two passes.
    while (const auto broken = findFirstGroup(objCardsProperty, isBrokenSet)) {
        doConvertPropertyAddOnToCashOnTable(*broken);
    }
}

void TableCards::doConvertPropertyAddOnToCashOnTable(GroupName group) {
    addToCashPile(takeLastCard(group));
    removeGroupIfEmpty(group);
}

void TableCards::nameGroupsAfterLeadingWilds() {
    // Renaming adds and removes groups, so the names are gathered before the map changes.
    std::vector<std::pair<GroupName, GroupName>> renamings;
    for (const auto& [group, cards] : objCardsProperty) {
        if (cards.front()->isWildProperty() && cards.front() != group) {
            renamings.emplace_back(group, cards.front());
        }
    }
    for (const auto& [group, newName] : renamings) {
        renameGroup(group, newName);
    }
}

void TableCards::renameGroup(GroupName group, GroupName newName) {
    addGroupToTable(newName, removeGroupFromTable(group));
}

Arrangement TableCards::getAutoArrangedTablePropertyCards() const {
    return arrangeGroups(objCardsProperty);
}

void TableCards::doAITidyTablePropertyCard() {
    objCardsProperty = getAutoArrangedTablePropertyCards().table_property;
}

} // namespace dudedi
