#pragma once

#include "Board/Basics/MenuPanel.h"

namespace dudedi {

/// The settings of the next single-player game, and the sound switch. A choice is stored as it is made.
class SettingMode : public MenuPanel {
public:
    SettingMode();
};

} // namespace dudedi
