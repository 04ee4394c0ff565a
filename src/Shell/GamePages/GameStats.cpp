/*
 * Shows the statistics in tabs, two by difficulty and one by action, and offers a reset that first
 * asks for confirmation. The reset deletes the stored data and then rebuilds the page, since the
 * page on show was built from the old numbers.
 */
#include "Shell/GamePages/GameStats.h"

#include "Board/Basics/Alerts.h"
#include "Board/GamePopUp/StatsByAction.h"
#include "Board/GamePopUp/StatsByDifficulty.h"
#include "Engine/Controls/Button.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"

namespace dudedi {
namespace {

using namespace GameLogicZK;

constexpr std::string_view ACTIONS_PLAY = "ACTIONS";

constexpr float TAB_BAR_SCALE = 1.5F;
constexpr Point RESET_POSITION{500, 12};
constexpr ButtonOptions RESET_BUTTON{
    .size = Size{130, 58}, .labelStyle = {GAME_FONT_ROBOTO, 30, 0x000000}, .style = ButtonStyle::Danger};

} // namespace

GameStats::GameStats() : TabbedPanel("Stats") {
    addOkButton();
    // Each tab comes with a function that makes its page, so a page can be made anew from the
    // stored data.
    addTabs(TAB_BAR_SCALE, {
                               {MODE_EASY, [] { return std::make_unique<StatsByDifficulty>(MODE_EASY); }},
                               {MODE_HARD, [] { return std::make_unique<StatsByDifficulty>(MODE_HARD); }},
                               {ACTIONS_PLAY, [] { return std::make_unique<StatsByAction>(); }},
                           });
    body().content().addAt<Button>(
        RESET_POSITION, "RESET", [this] { confirmReset(); }, RESET_BUTTON);
}

void GameStats::confirmReset() {
    showConfirmation(*this,
                     {"Reset All Data.", "Are you sure to reset? This cannot be undone.", {"OK", "NO"}},
                     [this] { reset(); });
}

// A setting made without arguments selects which game mode is cleared. The other mode's results
// stay, but the action records go as well, and both difficulties are cleared whichever tab is
// open.
void GameStats::reset() {
    DataCenter::doRemoveStatsByDifficulty(GameSettingNew{});
    DataCenter::doRemoveStatsByAction();
    rebuildPage();
}

} // namespace dudedi
