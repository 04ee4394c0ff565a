/*
 * Builds the menu panel whose rows open the lessons and help pages. Ticks are read while the list
 * is being built, so it is replaced as a whole when a status may have changed. A tapped row is
 * reported by its index alone, and the owner decides what it opens.
 */
#include "Shell/GamePages/Tutorial.h"

#include "Board/Basics/NavigationEvent.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Board/GameAssets/Sounds.h"
#include "Engine/Controls/GroupedList.h"
#include "Rules/Settings/StoredSettings.h"
#include "Shell/GamePages/HelpPage.h"

namespace dudedi {
namespace {

constexpr Color BAND_COLOR = 0x000066;
constexpr float LIST_SCALE = 2;

struct Entry {
    std::string_view text;
    int statusIndex;
};

// The position here is what onEntryTapped receives, so the order must agree with
// NETWORK_HELP_ENTRY (4) and MORE_RULES_ENTRY (5). statusIndex serves only to look up the tick.
constexpr Entry ENTRIES[] = {
    {"1. Basic Info", 0},
    {"2. Move Cards", 1},
    {"3. Do Actions", 2},
    {"4. How to win?", 3},
    {"5. MMO LAN", MMOLAN::STATUS_INDEX},
    {"6. More Info", MoreRules::STATUS_INDEX},
};

ListGroup tickedEntries() {
    ListGroup group;
    for (const auto& [text, statusIndex] : ENTRIES) {
        const bool isDone = DataCenter::getTutorialStatus(statusIndex);
        group.items.push_back({std::string(text), isDone ? &AssetBoss::picture("ok2") : nullptr});
    }
    return group;
}

} // namespace

Tutorial::Tutorial(std::function<void(int)> onEntryTapped)
    : MenuPanel("Tutorial", BAND_COLOR), onEntryTapped(std::move(onEntryTapped)) {
    addOkButton([this] {
        bubble(ChangeScreen{ChangeScreen::Id::Home});
        Sounds::playMoveSound();
    });
    doRefreshList();
}

void Tutorial::doRefreshList() {
    // Without this a second call would lay another list over the first.
    objGroupList.dispose();
    objGroupList = body().content().add<GroupedList>(
        body().size(), std::vector{tickedEntries()},
        GroupedListOptions{.scale = LIST_SCALE,
                           .rowLook = {.iconSide = IconSide::Right},
                           .onTriggered = [this](int, int row) { onEntryTapped(row); }});
}

} // namespace dudedi
