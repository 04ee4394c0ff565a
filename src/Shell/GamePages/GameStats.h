#pragma once

#include "Board/Basics/TabbedPanel.h"

namespace dudedi {

/// The statistics of the stored game mode and the action records, with a button that clears both.
class GameStats : public TabbedPanel {
public:
    GameStats();

private:
    void confirmReset();
    void reset();
};

} // namespace dudedi
