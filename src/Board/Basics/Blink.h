#pragma once

#include "Board/Basics/Timings.h"
#include "Engine/Display/Node.h"

namespace dudedi {

/// Fades `node` to `toAlpha` over and over. A blink that is running gives way to the new one.
void startBlink(Node& node, float toAlpha = GameLogicZK::TUTORIAL_FADEIN,
                double seconds = GameLogicZK::TUTORIAL_FADEIN_TIME);

void stopBlink(Node& node, float restingAlpha = 1);

} // namespace dudedi
