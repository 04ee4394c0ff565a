#pragma once

#include "Rules/Seat/TableCards.h"
#include "Rules/Settings/GameSettingNew.h"

#include <optional>
#include <vector>

namespace dudedi {

/// The goal of the game's mode: complete sets, or cash on the table.
bool hasReachedGoal(const TableCards& table, const GameSettingNew& setting);

/// The table falls short of `goalSets` as it lies, but its best arrangement reaches them.
bool canWinByRearranging(const TableCards& table, int goalSets);

/// When the cards run out, the table that could form the most sets wins, and cash breaks a tie.
/// Gives its index, or nothing for a draw.
std::optional<std::size_t> findEndOfDeckWinner(const std::vector<const TableCards*>& tables);

} // namespace dudedi
