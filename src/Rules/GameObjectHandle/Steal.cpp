/*
 * Reduces a computer's planned move and a player's selection to one common form. The kind of steal
 * is read from which target group is set, tested in a fixed order, and not from the action card.
 */
#include "Rules/GameObjectHandle/Steal.h"

namespace dudedi {

std::optional<Steal> getSteal(const ObjectInterm& move) {
    if (move.strSlyTargetGroup) {
        return Steal{move.strMainActionCard, *move.strSlyTargetGroup, move.strSlyTargetCard};
    }
    if (move.strForcedTargetGroup) {
        return Steal{move.strMainActionCard, *move.strForcedTargetGroup, move.strForcedTargetCard,
                     move.strForcedAttackerCard, move.strForcedAttackerGroup};
    }
    if (move.strDealTargetGroup) {
        return Steal{move.strMainActionCard, *move.strDealTargetGroup};
    }
    return std::nullopt;
}

std::optional<Steal> getSteal(const ObjectActionSpecificResult& play) {
    if (play.strSlyTargetCardGroup) {
        return Steal{play.strActionName.value(), *play.strSlyTargetCardGroup, play.strSlyTargetCardName};
    }
    // Both groups must be chosen. With only the target's side set, this branch is skipped and the
    // play does not yet count as a Forced Deal.
    if (play.strForcedTargetCardGroup && play.strAttackerCardGroup) {
        return Steal{play.strActionName.value(), *play.strForcedTargetCardGroup, play.strForcedTargetCardName,
                     play.strAttackerCardName, play.strAttackerCardGroup};
    }
    if (play.strTargetGroupName) {
        // The card fields stay empty, which stands for the whole group.
        return Steal{play.strActionName.value(), *play.strTargetGroupName};
    }
    return std::nullopt;
}

} // namespace dudedi
