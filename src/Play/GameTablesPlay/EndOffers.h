#pragma once

#include "Play/GameTablesPlay/TableBoard.h"

#include <functional>

// The two ways in which the local player may end a game by choice.
namespace dudedi {

/// `onWinNow` is called only if rearranging still reaches the goal, since cards may move under the offer.
void offerWinNow(TableBoard& table, int goalSets, std::function<void()> onWinNow);

/// For a tap on a pile that has run out. `onConfirmEndNow` is given the winner, or null for a draw.
void onTouchEndNow(TableBoard& table, std::function<void(PlayerZKNew* winner)> onConfirmEndNow);

} // namespace dudedi
