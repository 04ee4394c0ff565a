#pragma once

#include "Rules/CardElement/Card.h"
#include "Rules/GameObjectHandle/ObjectActionSpecificResult.h"
#include "Rules/GameObjectHandle/ObjectInterm.h"

#include <optional>

namespace dudedi {

/// What a Ver Aziz, a Forced Deal or a Zado Zezedar is after, whoever plays it.
struct Steal {
    Card action;
    GroupName targetGroup;
    /// The card taken from that group; none when a Zado Zezedar takes all of it.
    std::optional<Card> targetCard;
    /// Forced Deal: the attacker's card given in exchange, and its group.
    std::optional<Card> attackerCard;
    std::optional<GroupName> attackerGroup;

    bool operator==(const Steal&) const = default;
};

/// Nothing for a move that steals nothing.
std::optional<Steal> getSteal(const ObjectInterm& move);

/// Nothing for a play that steals nothing, or whose choice of cards is not complete.
std::optional<Steal> getSteal(const ObjectActionSpecificResult& play);

} // namespace dudedi
