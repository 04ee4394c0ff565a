#pragma once

#include "Board/CardGrouping/PlayerHandCardGroupNew.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {

/// Clears what the last game left set for the whole application; done on every way into a new one.
inline void forgetEarlierGame() {
    GameLogicZK::resetPlayerHandIsTapCenterRegional();
    GameLogicZK::resetIsGameQuitted();
}

} // namespace dudedi
