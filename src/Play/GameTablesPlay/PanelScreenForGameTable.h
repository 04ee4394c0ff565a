#pragma once

#include "Board/GameScreen.h"

namespace dudedi {

/// The screen of a fresh single-player game, set up from the stored choices.
class PanelScreenForGameTable : public GameScreen {
public:
    PanelScreenForGameTable();
};

} // namespace dudedi
