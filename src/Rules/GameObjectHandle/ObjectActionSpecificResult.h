#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>
#include <vector>

namespace dudedi {

/// What a hand selection does against one opponent.
struct ObjectActionSpecificResult {
    static constexpr int NO_AMOUNT = -1;

    /// It asks for money.
    bool isCharge() const { return isRent || isRequest; }

    bool isRent = false;
    /// A Birthday or a Debt Collector.
    bool isRequest = false;
    /// A steal: `isSly`, `isDeal` or `isForced` says which.
    bool isSpecial = false;
    bool isPass = false;
    bool isValid = false;
    bool isSly = false;
    bool isDeal = false;
    bool isForced = false;
    /// The millions asked of the target.
    int intAmt = NO_AMOUNT;
    /// The hand cards that the play uses: 1 for any single action card, even one that does not apply,
    /// and 0 for every other invalid selection.
    int intTotalCards = 0;
    /// The main card; a valid result always has one.
    std::optional<Card> strActionName;
    /// The group on which a rent is charged.
    std::optional<GroupName> strColorRent;

    // What a steal takes and gives, filled in once the player has chosen.
    std::optional<GroupName> strTargetGroupName;
    std::optional<Card> strSlyTargetCardName;
    std::optional<GroupName> strSlyTargetCardGroup;
    std::optional<Card> strForcedTargetCardName;
    std::optional<GroupName> strForcedTargetCardGroup;
    std::optional<Card> strAttackerCardName;
    std::optional<GroupName> strAttackerCardGroup;

    /// The Double Rents used.
    std::vector<Card> arrSubActions;
};

} // namespace dudedi
