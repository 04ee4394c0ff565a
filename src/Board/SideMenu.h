#pragma once

#include "Engine/Controls/List.h"

#include <functional>

namespace dudedi {

/// The menu beside a running game: "Sound", which mutes and unmutes, "Info" and "Home".
/// A tap on another row acts at once, and a tap on the selected row a moment later.
class SideMenu : public List {
public:
    struct Actions {
        std::function<void()> onInfo;
        std::function<void()> onHome;
    };

    SideMenu(Size size, Actions actions);

private:
    void onListTriggered(int row);
    void onSideBarTriggered(int row);
    void toggleSound();

    Actions actions;
};

} // namespace dudedi
