#pragma once

#include "Engine/Display/Node.h"
#include "Shell/GamePages/TutorialHost.h"

#include <functional>
#include <string_view>

namespace dudedi {

/// The main menu. Play gives way to a single-player game; everything else is laid over the page.
class WelcomeNew : public Node {
public:
    WelcomeNew();

private:
    void addModeSwitch(Node& btnMMOLAN);
    void addVersionLabel();

    void play();
    void showTutorial();
    void showWhatsNew();

    TutorialHost tutorials{*this};
};

} // namespace dudedi
