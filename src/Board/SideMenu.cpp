/*
 * Offers sound, info and home as list rows and sends a chosen row to one switch: sound is handled
 * here, the other two by the caller's actions.
 */
#include "Board/SideMenu.h"

#include "Board/Basics/SoundPicture.h"

namespace dudedi {
namespace {

// The values are row indexes, so their order must match `menuRows`.
enum Row { SOUND_ROW, INFO_ROW, HOME_ROW };

constexpr double SELECTED_ROW_DELAY = 0.3;

std::vector<ListItem> menuRows() {
    return {
        {"Sound", &soundPicture()},
        {"Info", &AssetBoss::picture("iconinfo")},
        {"Home", &AssetBoss::picture("home")},
    };
}

} // namespace

SideMenu::SideMenu(Size size, Actions actions)
    : List(size, menuRows(),
           {.onTriggered = [this](int row) { onListTriggered(row); },
            .onSelectionChanged = [this](int row) { onSideBarTriggered(row); }}),
      actions(std::move(actions)) {}

// Choosing the row that is already selected changes no selection, so a second tap on "Sound" is
// acted on here, 0.3 seconds later.
void SideMenu::onListTriggered(int row) {
    if (row == selectedIndex()) {
        delayCall(SELECTED_ROW_DELAY, [this, row] { onSideBarTriggered(row); });
    }
}

void SideMenu::onSideBarTriggered(int row) {
    switch (row) {
    case SOUND_ROW: toggleSound(); break;
    case INFO_ROW: actions.onInfo(); break;
    case HOME_ROW: actions.onHome(); break;
    }
}

void SideMenu::toggleSound() {
    // The setting changes first, so that the picture is fetched for the new state.
    DataCenter::setIsMute(!DataCenter::getIsMute());
    setIcon(SOUND_ROW, &soundPicture());
}

} // namespace dudedi
