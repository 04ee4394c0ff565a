#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>

namespace dudedi {

/// One move that a computer opponent has planned and the table has yet to show and carry out.
struct ObjectInterm {
    Card strMainActionCard;
    /// False for an action card that is only laid, banked or thrown away.
    bool isServedAsAction = true;
    bool isAttackMany = strMainActionCard->isAttackMany();

    /// Ver Aziz: the target's card to take, and its group.
    std::optional<Card> strSlyTargetCard;
    std::optional<GroupName> strSlyTargetGroup;
    /// Zado Zezedar: the target's set to take.
    std::optional<GroupName> strDealTargetGroup;
    /// Forced Deal: the target's card to take and the seat's own to give, and their groups.
    std::optional<Card> strForcedTargetCard;
    std::optional<GroupName> strForcedTargetGroup;
    std::optional<Card> strForcedAttackerCard;
    std::optional<GroupName> strForcedAttackerGroup;

    /// The millions asked of each target; 0 for none.
    int intMoneyRequest = strMainActionCard->cardAttackValue;
    /// A Double Rent that rides along.
    std::optional<Card> strSubActionCard;
};

} // namespace dudedi
