#pragma once

#include <string>
#include <string_view>

/// Seats are numbered from 0 and labelled "P1" to "P4".
namespace dudedi::GameLogicZK {

/// The human player of a single-player game, and the host of a network game.
inline constexpr std::string_view PLAYER_1 = "P1";

/// "P1" gives 0. Only the second character is read; -1 when there is no digit there.
int getSeqNoFromPlayerLabel(std::string_view label);

std::string getPlayerLabelFromSeqNo(int seqNo);

} // namespace dudedi::GameLogicZK
