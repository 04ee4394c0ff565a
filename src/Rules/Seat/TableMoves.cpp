/*
 * Lays cards on a seat's table and moves the last card of one property group to another group, to
 * a group of its own or to the cash. A move names only its source group, so the order within a
 * group decides which card goes. doMoveLastCard picks the kind of move by that card. Each kind
 * makes its tests before takeLastCard, so a refused move returns false and leaves the table
 * unchanged. After a successful move the source is tidied, as it may be empty or need a new name.
 */
#include "Rules/CardElement/GroupRules.h"
#include "Rules/Seat/TableCards.h"

namespace dudedi {

void TableCards::doSmartAddCardToTable(Card card) {
    // A card that is no property matches no group and goes straight to doAddCardToTable. When
    // several groups share a colour with a property, the one that findFirstGroup gives takes it.
    const auto group = findFirstGroup(objCardsProperty, [card](const PropertyGroup& candidate) {
        return card->isProperty() && GameLogicZK::isTwoGroupsOverlapped(candidate.first, card);
    });
    if (group) {
        doJoinCardToGroup(card, *group);
    } else {
        doAddCardToTable(card);
    }
}

void TableCards::doSmartAddCardsToTable(const std::vector<Card>& cards) {
    // The order of the list matters: a later card can join a group that an earlier one opened.
    for (const Card card : cards) {
        doSmartAddCardToTable(card);
    }
}

void TableCards::doJoinCardToGroup(Card property, GroupName group) {
    const GroupName ownGroup = property;
    // The card is laid down in the group of its own name first, because moves work only between
    // groups on the table. The move then relies on it lying last there.
    doAddCardToTable(property);
    doMoveLastCard(ownGroup, group);
}

bool TableCards::doMoveLastCard(GroupName source, std::optional<GroupName> destination) {
    const auto card = getLastCard(source);
    if (!card) {
        return false;
    }
    if ((*card)->isPropertyAddOn) {
        return doMovePropertyAddOnCard(source, destination);
    }
    if ((*card)->isTwoColorWild() && destination && (*destination)->isTwoColorWild()) {
        return doMoveWildProperty2(source, *destination);
    }
    return doMoveWildProperty(source, destination);
}

bool TableCards::doMoveWildProperty(GroupName source, std::optional<GroupName> destination) {
    const auto card = getLastCard(source);
    if (!card || !(*card)->isProperty()) {
        return false;
    }
    const bool isMoved = destination ? moveWildOnto(source, *destination) : moveToOwnGroup(source);
    if (isMoved) {
        handleSourceCardGroup(source);
    }
    return isMoved;
}

bool TableCards::doMoveWildProperty2(GroupName source, GroupName destination) {
    const auto card = getLastCard(source);
    const auto color = card ? GameLogicZK::getSharedColor(*card, destination) : std::nullopt;
    if (!color || !objCardsProperty.contains(destination)) {
        return false;
    }
    if (*card == destination) {
        moveToEndOf(source, destination);
    } else {
        // Two different two-colour wilds can lie together only under a colour they share: when A/B
        // moves onto A/C, the moved wild and then the whole old group go to A.
        moveAndDissolve(source, destination, GameLogicZK::getGroupOfColors({*color}));
    }
    handleSourceCardGroup(source);
    return true;
}

bool TableCards::doMovePropertyAddOnCard(GroupName source, std::optional<GroupName> destination) {
    const auto card = getLastCard(source);
    if (!card || !(*card)->isPropertyAddOn) {
        return false;
    }
    if (!destination) {
        // Moved by hand it lies among the cash, not among the banked actions.
        objCardsCashAction[CardType::CASH].push_back(takeLastCard(source));
    } else if (isCompleteSet({*destination, getCardsFromGroup(*destination)})) {
        moveToEndOf(source, *destination);
    } else {
        return false;
    }
    removeGroupIfEmpty(source);
    return true;
}

bool TableCards::moveToOwnGroup(GroupName source) {
    const std::vector<Card>& cards = objCardsProperty.at(source);
    const GroupName ownGroup = cards.back();
    // A lone card has nothing to split from, and a group that already bears the card's name is not
    // joined here.
    if (cards.size() == 1 || objCardsProperty.contains(ownGroup)) {
        return false;
    }
    moveToEndOf(source, ownGroup);
    return true;
}

bool TableCards::moveWildOnto(GroupName source, GroupName destination) {
    const Card card = objCardsProperty.at(source).back();
    const bool isFromAllColors = source == Cards::PROPERTY_WILD_ALL;
    const bool fits = isFromAllColors || GameLogicZK::isTwoGroupsOverlapped(card, destination);
    if (!fits || !objCardsProperty.contains(destination)) {
        return false;
    }
    if (!isFromAllColors && destination == Cards::PROPERTY_WILD_ALL) {
        moveAndDissolve(source, destination, card);
    } else if (isFromAllColors || card->isWildProperty()) {
        moveToEndOf(source, destination);
    } else {
        moveOneColorCard(source, destination);
    }
    return true;
}

void TableCards::moveToEndOf(GroupName source, GroupName destination) {
    addGroupToTable(destination, {takeLastCard(source)});
}

/// The group `merged` takes the last card of `source`, then every card of the group `dissolved`.
void TableCards::moveAndDissolve(GroupName source, GroupName dissolved, GroupName merged) {
    std::vector<Card> cards{takeLastCard(source)};
    appendCards(cards, removeGroupFromTable(dissolved));
    addGroupToTable(merged, cards);
}

/// It leads its own group, which swallows a two-colour destination; in a one-colour one it lies second.
void TableCards::moveOneColorCard(GroupName source, GroupName destination) {
    const Card card = takeLastCard(source);
    if (destination->isTwoColorWild()) {
        std::vector<Card>& cards = objCardsProperty.at(source);
        cards.insert(cards.begin(), card);
        addGroupToTable(source, removeGroupFromTable(destination));
    } else {
        std::vector<Card>& cards = objCardsProperty.at(destination);
        // [A, B] becomes [A, card, B]. The list is empty when source and destination are the same
        // one-card group, since its card has just been taken.
        cards.insert(cards.empty() ? cards.begin() : cards.begin() + 1, card);
    }
}

Card TableCards::takeLastCard(GroupName group) {
    std::vector<Card>& cards = objCardsProperty.at(group);
    const Card card = cards.back();
    cards.pop_back();
    return card;
}

/// After a move: an empty group goes, and a wild left alone gives the group its own name.
void TableCards::handleSourceCardGroup(GroupName source) {
    removeGroupIfEmpty(source);
    // The group may be gone by now, and then there is nothing to rename. A one-colour group [W1,
    // W2] of two wilds that loses W2 becomes the group W1.
    const std::vector<Card> cards = getCardsFromGroup(source);
    if (cards.size() == 1 && cards.front()->isWildProperty() && cards.front() != source) {
        renameGroup(source, cards.front());
    }
}

} // namespace dudedi
