#pragma once

#include "Rules/GameObjectHandle/ObjectInterm.h"
#include "Rules/Seat/TableCards.h"

#include <optional>

/// What a computer's steal aims at. Each choice only reads the tables; nothing when it finds no aim.
namespace dudedi::StealChoice {

/// Ver Aziz: a card of the target's first incomplete group that the computer also collects, failing that
/// of its last; never of a group that the computer has already completed.
std::optional<ObjectInterm> chooseSly(const TableCards& own, const TableCards& target);

/// Forced Deal: a card of the target's first almost complete group, for one of a group far from complete.
std::optional<ObjectInterm> chooseForcedDeal(const TableCards& own, const TableCards& target);

/// Zado Zezedar: the target's first complete set.
std::optional<ObjectInterm> chooseDeal(const TableCards& target);

} // namespace dudedi::StealChoice
