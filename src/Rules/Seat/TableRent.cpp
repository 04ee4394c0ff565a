#include "Rules/CardElement/GroupRules.h"
#include "Rules/Seat/TableCards.h"

namespace dudedi {
namespace {

/// The rows of the rent table that a rent card may read for a group: the group's own for the all-colour
/// rent, otherwise that of each colour which the two share.
std::vector<GroupName> getRentRows(Card rentCard, GroupName group) {
    if (rentCard == Cards::ACTION_RENT_WILD_ALL) {
        return {group};
    }
    std::vector<GroupName> rows;
    for (const CardColor color : group->arrColorCodes) {
        if (rentCard->hasColor(color)) {
            rows.push_back(GameLogicZK::getGroupOfColors({color}));
        }
    }
    return rows;
}

} // namespace

ObjectPropertyRent TableCards::checkIfTheRentHasCorrespondingGroup(Card rentCard) const {
    ObjectPropertyRent best{.strRentCard = rentCard};
    for (const auto& [group, cards] : objCardsProperty) {
        for (const GroupName row : getRentRows(rentCard, group)) {
            if (const int rent = getRentOfGroup(group, row); rent > best.intRentValue) {
                best = {rent, group, rentCard};
            }
        }
    }
    return best;
}

int TableCards::getRentOfGroup(GroupName group, GroupName row) const {
    const std::vector<Card> cards = getCardsFromGroup(group);
    if (cards.empty()) {
        return 0;
    }
    int rent = GameLogicZK::getRentAmtByRules(row, static_cast<int>(cards.size()));
    for (const Card card : cards) {
        rent += GameLogicZK::getAddOnRent(card);
    }
    return rent;
}

} // namespace dudedi
