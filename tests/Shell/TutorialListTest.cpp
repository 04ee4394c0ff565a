/*
 * Plays the tutorial list by touch and checks which entries carry a tick afterwards. The fixture
 * opens the list from the welcome page, so every test begins with it showing. The tests then leave
 * a help page or lesson in some way and compare the ticked rows, the sounds played, the screens
 * left standing and the records in DataCenter.
 */
#include "Board/GameContainer.h"
#include "Engine/Controls/ListRow.h"
#include "Engine/Display/TextField.h"
#include "Shell/GamePages/Tutorial.h"
#include "Shell/GamePages/Winner2.h"
#include "Shell/ShellDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class TutorialList : public testing::Test {
protected:
    TutorialList() { driver.tapPicture("small-btn-tutorial"); }

    // A row counts as ticked when an Image is found inside it, whichever picture that is; its
    // first text serves as the entry's name.
    std::vector<std::string> tickedEntries() const {
        std::vector<std::string> entries;
        for (ListRow* row : driver.findAll<ListRow>(driver.find<Tutorial>())) {
            if (!driver.findAll<Image>(*row).empty()) {
                entries.push_back(driver.findAll<TextField>(*row).at(0)->text());
            }
        }
        return entries;
    }

    ShellDriver driver;
};

TEST_F(TutorialList, HelpPagesTickTheirOwnEntries) {
    EXPECT_THAT(tickedEntries(), IsEmpty());
    driver.tapText("5. MMO LAN");
    EXPECT_TRUE(driver.shows("Local Area Network"));
    driver.tapText("Back");
    EXPECT_THAT(tickedEntries(), ElementsAre("5. MMO LAN"));
    // The status numbers do not simply follow the labels: 5 goes with "5. MMO LAN", while 3 is
    // what ticks "4. How to win?" further down.
    EXPECT_TRUE(DataCenter::getTutorialStatus(5));
    EXPECT_THAT(driver.sounds(), ElementsAre("correct"));

    driver.tapText("6. More Info");
    EXPECT_THAT(driver.texts(), Contains(StartsWith("1. ABOUT: This is the Dudedi Card Game.\n\n"
                                                    "2. The game is played with a deck of 104 cards.\n\n"
                                                    "3. Maximum cards on hand")));
    driver.tapText("Back");
    // The restart keeps the data folder, so ticks that are still there afterwards must have been
    // stored.
    driver.restart();
    driver.tapPicture("small-btn-tutorial");
    EXPECT_THAT(tickedEntries(), ElementsAre("5. MMO LAN", "6. More Info"));
}

TEST_F(TutorialList, ASecondListReplacesTheFirstAndOkClearsAllBeneathIt) {
    driver.tapText("6. More Info");
    driver.tapPicture("small-btn-tutorial");
    EXPECT_EQ(driver.count<Tutorial>(), 1);
    driver.tapText("OK");
    EXPECT_EQ(driver.count<MenuPanel>(), 0);
    EXPECT_THAT(driver.sounds(), ElementsAre("move"));
    EXPECT_FALSE(DataCenter::getTutorialStatus(4));
}

TEST_F(TutorialList, ALessonLeftThroughTheSideMenuGivesTheListBackWithoutATick) {
    driver.tapText("2. Move Cards");
    driver.tap({1, 1}); // closes the first hint
    driver.leaveThroughSideMenu();
    EXPECT_EQ(driver.count<GameContainer>(), 0);
    EXPECT_THAT(tickedEntries(), IsEmpty());
    // No due time on the clock means that the abandoned lesson has left no timer or animation
    // running.
    EXPECT_EQ(driver.stage().clock().secondsUntilDue(), std::nullopt);
}

TEST_F(TutorialList, AWonLessonLeadsThroughItsResultsBackToTheListAndFilesNothing) {
    driver.tapText("4. How to win?");
    DataCenter::setTutorialStatus(3);
    driver.endGame(DoneEachTutorial{richSeat("P1")});
    EXPECT_EQ(driver.count<GameContainer>(), 0);
    EXPECT_TRUE(driver.shows("\n Cash on the table: $7M!"));

    driver.tapPicture("home");
    EXPECT_THAT(tickedEntries(), ElementsAre("4. How to win?"));
    // A win in a lesson must not count in the statistics of real games.
    EXPECT_EQ(DataCenter::getNewWinStatsByDetail({}), 0);

    driver.tapText("4. How to win?");
    // Without a seat in the event there is no winner, so neither the table nor a results page may
    // remain.
    driver.endGame(DoneEachTutorial{});
    EXPECT_EQ(driver.count<GameContainer>() + driver.count<Winner2>(), 0);
}

} // namespace
} // namespace dudedi
