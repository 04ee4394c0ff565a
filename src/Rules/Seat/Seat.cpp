#include "Rules/Seat/Seat.h"

#include "Rules/CardElement/GroupRules.h"
#include "Rules/Settings/SeatLabels.h"

#include <algorithm>
#include <stdexcept>

namespace dudedi {
namespace {

/// The rent cards of the hand that fit a group, in the order in which they are tried: by the group's
/// colours, but simply as they arrived for the all-colour group.
std::vector<Card> getFittingRentCards(const Hand& hand, GroupName group) {
    std::vector<Card> rentCards = hand.getActionCards();
    std::erase_if(rentCards, [group](Card card) { return !GameLogicZK::isTwoGroupsOverlapped(group, card); });
    if (group != Cards::PROPERTY_WILD_ALL) {
        std::stable_partition(rentCards.begin(), rentCards.end(),
                              [group](Card card) { return card->hasColor(group->arrColorCodes.front()); });
    }
    return rentCards;
}

/// The all-colour group charges as a group of the rent card's colours would.
GroupName getRentRow(Card rentCard, GroupName group) {
    return group == Cards::PROPERTY_WILD_ALL ? GameLogicZK::getGroupOfColors(rentCard->arrColorCodes) : group;
}

} // namespace

void Seat::resetMoves() {
    hand.intMoveLeft = GameLogicZK::MAX_MOVES;
    if (strPlayer != GameLogicZK::PLAYER_1) {
        arrIntermediateCards.clear();
    }
}

bool Seat::moveCardFromHandToTable(Card card) {
    if (!hand.hasCardOnHand(card)) {
        throw std::invalid_argument("No card " + std::string(card->cardName) + " on Hand");
    }
    hand.doRemoveCardFromHand(card);
    return table.doAddCardToTable(card);
}

ObjectPropertyRent Seat::checkIfTheGroupHasCorrespondingRent(GroupName group) const {
    ObjectPropertyRent best;
    for (const Card rentCard : getFittingRentCards(hand, group)) {
        if (const int rent = table.getRentOfGroup(group, getRentRow(rentCard, group));
            rent > best.intRentValue) {
            best = {rent, group, rentCard};
        }
    }
    return best;
}

ObjectPropertySetDetail Seat::getPropertySetDetail() const {
    ObjectPropertySetDetail detail;
    for (const PropertyGroup& group : table.getPropertyCards()) {
        if (isCompleteSet(group)) {
            ++detail.totalSet;
            detail.arrGroup.push_back(checkIfTheGroupHasCorrespondingRent(group.first));
        }
    }
    return detail;
}

void Seat::addInterm(const ObjectInterm& move) {
    arrIntermediateCards.push_back(move);
}

bool Seat::hasNoIntermediateCards() const {
    return arrIntermediateCards.empty();
}

} // namespace dudedi
