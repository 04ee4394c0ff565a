/*
 * Turns the state of the tables into a planned steal, taking groups in their stored order. Each
 * move fills only the target fields of its own kind, and `getSteal` later tells the kinds apart by
 * those fields. Whether the hand holds the action card is not checked here; `Decision::play` does
 * that before it queues the move.
 */
#include "Rules/Computer/StealChoice.h"

namespace dudedi::StealChoice {
namespace {

std::optional<GroupName> chooseSlyGroup(const PropertyGroups& own, const PropertyGroups& target) {
    std::optional<GroupName> lastCandidate;
    for (const PropertyGroup& group : target) {
        if (isCompleteSet(group)) {
            continue;
        }
        const auto ownGroup = own.find(group.first);
        if (ownGroup == own.end()) {
            // Keeps looking, because a later group may be one that the computer already collects.
            // Each new candidate replaces the former, so the last one is the fallback.
            lastCandidate = group.first;
        } else if (!isCompleteSet(*ownGroup)) {
            // Sharing an incomplete group ends the search at once, whatever candidate was noted
            // before.
            return group.first;
        }
    }
    return lastCandidate;
}

} // namespace

std::optional<ObjectInterm> chooseSly(const TableCards& own, const TableCards& target) {
    const auto group = chooseSlyGroup(own.getPropertyCards(), target.getPropertyCards());
    if (!group) {
        return std::nullopt;
    }
    return ObjectInterm{.strMainActionCard = Cards::ACTION_REQUEST_SLY,
                        .strSlyTargetCard = target.getLastCard(*group),
                        .strSlyTargetGroup = group};
}

std::optional<ObjectInterm> chooseForcedDeal(const TableCards& own, const TableCards& target) {
    const auto taken = findFirstGroup(target.getPropertyCards(), isAlmostCompleteSet);
    const auto given = findFirstGroup(own.getPropertyCards(), isNotImportantSet);
    // The exchange needs both sides, so a target worth taking is dropped when the computer has no
    // group to give from.
    if (!taken || !given) {
        return std::nullopt;
    }
    return ObjectInterm{.strMainActionCard = Cards::ACTION_REQUEST_FORCED,
                        .strForcedTargetCard = target.getLastCard(*taken),
                        .strForcedTargetGroup = taken,
                        .strForcedAttackerCard = own.getLastCard(*given),
                        .strForcedAttackerGroup = given};
}

std::optional<ObjectInterm> chooseDeal(const TableCards& target) {
    const auto set = findFirstGroup(target.getPropertyCards(), isCompleteSet);
    if (!set) {
        return std::nullopt;
    }
    // No card is named, since this steal takes the whole group.
    return ObjectInterm{.strMainActionCard = Cards::ACTION_REQUEST_DEAL, .strDealTargetGroup = set};
}

} // namespace dudedi::StealChoice
