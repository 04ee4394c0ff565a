#pragma once

#include "Rules/Seat/Seat.h"

#include <vector>

namespace dudedi::GameLogicZK {

/// The opponent that a computer aims at: the one with the most sets, then property cards, then cash;
/// of equals the first, and null for no seats. `isSmart` counts the sets that a seat could form.
const Seat* decideTargetPlayer2(const std::vector<const Seat*>& seats, bool isSmart);

} // namespace dudedi::GameLogicZK
