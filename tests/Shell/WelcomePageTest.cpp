/*
 * Checks the welcome page and the panels opened from it: mode switch, version notes, settings and
 * statistics. Tests tap labels and pictures, then compare what shows with what DataCenter holds.
 * The game mode links them, since it decides which goal the settings offer and which results the
 * statistics list. Restarts within a test keep the data folder, which tells stored choices from
 * those merely on screen.
 */
#include "Engine/Controls/Radio.h"
#include "Engine/Display/TextField.h"
#include "Rules/Settings/Tokens.h"
#include "Shell/GamePages/SettingMode.h"
#include "Shell/GamePages/WhatsNew.h"
#include "Shell/ShellDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using namespace GameLogicZK;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The labels come in the order in which the radios are found, and the callers' ElementsAre depends
// on it: difficulty, players, goal, speed.
std::vector<std::string> selectedRadios(const Driver& driver) {
    std::vector<std::string> labels;
    for (Radio* radio : driver.findAll<Radio>()) {
        if (radio->isSelected()) {
            labels.push_back(driver.findAll<TextField>(*radio).at(0)->text());
        }
    }
    return labels;
}

/// The three rows under a header of the statistics.
std::vector<std::string> rowsUnder(const Driver& driver, std::string_view header) {
    const std::vector<std::string> texts = driver.texts();
    // A header at index 4 gives the texts 5, 6 and 7. If the header is missing, `place` equals the
    // size and `at` throws, so a wrong header fails the test instead of reading past the end.
    const std::size_t place = std::ranges::find(texts, header) - texts.begin();
    return {texts.at(place + 1), texts.at(place + 2), texts.at(place + 3)};
}

// `goal` and `best` have opposite units. In property mode the goal is in sets and the best in
// money, so 3 and 7 show as "3 Sets" and "Best: $7M"; in money mode 40 and 2 show as "40M" and
// "Best: 2 Set(s)".
void fileWin(std::string_view mode, bool isHard, int players, int goal, int best) {
    GameSettingNew setting;
    setting.setContent(mode, isHard, players, goal);
    DataCenter::incrementNewWinStatsByDetail(setting);
    DataCenter::setNewBestStatsByDetail(setting, best);
}

TEST(WelcomePage, ModeSwitchIsStoredAndOffersTheNetworkOnlyForProperties) {
    ShellDriver driver;
    EXPECT_TRUE(driver.showsPicture("small-btn-mmo-lan"));
    // The icon shows the mode in force, and a tap on it changes to the other one: this tap leaves
    // property mode for money mode.
    driver.tapPicture("icon-mode-property");
    EXPECT_FALSE(driver.showsPicture("small-btn-mmo-lan"));

    driver.restart();
    EXPECT_FALSE(driver.showsPicture("small-btn-mmo-lan"));
    driver.tapPicture("text-mode-money");
    EXPECT_TRUE(driver.shows("Money Mode"));
    driver.tap({320, 900});
    driver.tapPicture("icon-mode-money");
    EXPECT_TRUE(driver.showsPicture("small-btn-mmo-lan"));
    EXPECT_EQ(DataCenter::getGameMode(), MODE_PROPERTY);
}

TEST(WelcomePage, VersionLabelTellsWhatIsNew) {
    ShellDriver driver;
    driver.tapText(DataCenter::getVersionInfo().versionLabel);
    EXPECT_TRUE(driver.shows("Bug Fixes:\r\n- Fixed properties value issue \r\n- Fixed rent amount issue "));
    driver.tapText("Ok");

    // A section without entries is left out together with its heading, so no "Bug Fixes:" appears
    // here.
    EXPECT_EQ(getNewUpdatesMessage({.NEW = {"a"}, .ENHANCE = {"b"}}),
              "\r\nNew Features:\r\n- a \r\n\r\nEnhancement:\r\n- b \r\n");
}

TEST(Settings, OpeningShowsTheDefaultsAndStoresNothing) {
    ShellDriver driver;
    driver.tapPicture("small-btn-setting");
    EXPECT_THAT(selectedRadios(driver), ElementsAre("Easy", "2P", "3 Sets", "Fast"));
    driver.tapText("OK");
    EXPECT_EQ(driver.count<SettingMode>(), 0);
    // The store's file must not even exist: showing the defaults and closing with OK is no choice
    // to be saved.
    EXPECT_FALSE(std::filesystem::exists(driver.store().file()));
}

TEST(Settings, ChoicesAreStoredAtOnceAndEachModeHasItsOwnGoal) {
    ShellDriver driver;
    driver.tapPicture("small-btn-setting");
    for (const char* choice : {"Hard", "4P", "5 Sets", "Slow"}) {
        driver.tapText(choice);
    }
    driver.tapPicture("iconsoundon");

    driver.restart();
    driver.tapPicture("icon-mode-property");
    driver.tapPicture("small-btn-setting");
    // The tap on the mode icon has changed to money mode, whose goal is still its default of $30M;
    // the "5 Sets" chosen before belongs to property mode. The other choices are common to both
    // modes.
    EXPECT_THAT(selectedRadios(driver), ElementsAre("Hard", "4P", "$30M", "Slow"));
    EXPECT_TRUE(driver.showsPicture("iconsoundoff"));
    driver.tapText("$40M");

    const GameSettingNew setting;
    // The key takes the goal of the stored mode, money, hence 40M, while the property goal of 5 is
    // kept beside it.
    EXPECT_EQ(setting.getDataStatsKey(), "HARD-MODE_4P-MODE_GOAL_40M");
    EXPECT_EQ(setting.goalPropertySets, 5);
    EXPECT_EQ(setting.numCardFadeBySec, 2.3);
}

TEST(Settings, UnknownTokensStillSelectARadio) {
    ShellDriver driver;
    DataCenter::setNewDifficulty("?");
    DataCenter::setNewNumPlayerMode("?");
    DataCenter::setNewGoalProperty("?");
    DataCenter::setCardFadeMode("?");
    driver.tapPicture("small-btn-setting");
    // An unknown difficulty selects "Hard" although the default is "Easy"; the other three fall
    // back to the same radios as the defaults.
    EXPECT_THAT(selectedRadios(driver), ElementsAre("Hard", "2P", "3 Sets", "Fast"));
}

TEST(StatisticsPanel, ShowsEachResultUnderItsOwnGameAndTab) {
    ShellDriver driver;
    fileWin(MODE_MONEY, true, 3, 40, 2);
    driver.tapPicture("icon-mode-property");
    driver.tapPicture("small-btn-stats");
    // The win was filed as hard, so the tab that shows first has only zeros; the same header has
    // the win under HARD.
    EXPECT_THAT(rowsUnder(driver, "3P Mode - 40M"), ElementsAre("Win: 0", "Loss: 0", "Best: 0 Set(s)"));
    driver.tapText("HARD");
    EXPECT_THAT(rowsUnder(driver, "3P Mode - 40M"), ElementsAre("Win: 1", "Loss: 0", "Best: 2 Set(s)"));
    EXPECT_THAT(rowsUnder(driver, "3P Mode - 30M"), ElementsAre("Win: 0", "Loss: 0", "Best: 0 Set(s)"));
}

TEST(StatisticsPanel, TicksTheMilestonesReached) {
    ShellDriver driver;
    DataCenter::addRentRecord(1000);
    DataCenter::incrementSlyRecord();
    driver.tapPicture("small-btn-stats");
    driver.tapText("ACTIONS");
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Current: $1000M", "Current: 1"}));
    // One tick belongs to the rent of 1000 and one to the single sly record.
    EXPECT_EQ(driver.countPictures("ok"), 2);
    EXPECT_FALSE(driver.shows("Win: 0"));
}

TEST(StatisticsPanel, ResetClearsOnlyTheStoredModeAndOnlyWhenConfirmed) {
    ShellDriver driver;
    // One win is filed in each mode, so that the reset can be seen to clear the one and spare the
    // other.
    fileWin(MODE_PROPERTY, true, 2, 3, 7);
    fileWin(MODE_MONEY, true, 2, 30, 1);
    DataCenter::addRentRecord(5);
    driver.tapPicture("small-btn-stats");
    driver.tapText("HARD");

    driver.tapText("RESET");
    driver.tapText("NO");
    EXPECT_THAT(rowsUnder(driver, "2P Mode - 3 Sets"), ElementsAre("Win: 1", "Loss: 0", "Best: $7M"));
    driver.tapText("RESET");
    driver.tapText("OK");
    EXPECT_THAT(rowsUnder(driver, "2P Mode - 3 Sets"), ElementsAre("Win: 0", "Loss: 0", "Best: $0M"));
    // The reset takes the action records with it, not just the wins of the mode.
    EXPECT_EQ(DataCenter::getRentRecord(), 0);

    driver.tapText("OK");
    driver.tapPicture("icon-mode-property");
    driver.tapPicture("small-btn-stats");
    driver.tapText("HARD");
    // After the change to money mode its win is still there, untouched by the reset in property
    // mode.
    EXPECT_THAT(rowsUnder(driver, "2P Mode - 30M"), ElementsAre("Win: 1", "Loss: 0", "Best: 1 Set(s)"));
}

} // namespace
} // namespace dudedi
