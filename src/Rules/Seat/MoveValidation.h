#pragma once

#include "Rules/GameObjectHandle/ObjectActionGeneralResult.h"
#include "Rules/GameObjectHandle/ObjectActionSpecificResult.h"
#include "Rules/Seat/Seat.h"

/// The two questions that a table asks before it plays a person's selection as an action.
namespace dudedi::GameLogicZK {

/// Is it an action at all? Lenient about what follows a rent card: the second step has the last word.
ObjectActionGeneralResult getIsDecidedCardsValidGeneral(const HandSelection& selection);

/// What does the selection in the hand of `actor` do against `opponent`?
ObjectActionSpecificResult getIsDecidedCardsValidSpecific2(const Seat& actor, const Seat& opponent);

} // namespace dudedi::GameLogicZK
