#pragma once

#include "Board/GameScreen.h"

namespace dudedi {

/// The screen of one lesson of the tutorial, by its index from 0 to 3.
class PanelScreenForTutorial : public GameScreen {
public:
    explicit PanelScreenForTutorial(int intTutorial);
};

} // namespace dudedi
