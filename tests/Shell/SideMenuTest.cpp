/*
 * Checks the side menu of a running game: when taps on its rows act, how Home leaves the game and
 * what the card catalogue lists. The fixture starts a game and opens the menu, so a test begins
 * with its first tap. A tap on the row already selected acts after a delay, one on another row at
 * once.
 */
#include "Board/GameContainer.h"
#include "Board/GamePopUp/CardInfo.h"
#include "Shell/GamePages/Home.h"
#include "Shell/GamePages/WelcomeNew.h"
#include "Shell/ShellDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// A delayed tap has not acted after 0.25 seconds but has after 0.35.
constexpr double PAST_THE_DELAY = 0.35;

/// The sum of the "Total: " lines that are showing.
int cardsListed(const Driver& driver) {
    constexpr std::string_view TOTAL = "\nTotal: ";
    int cards = 0;
    for (const std::string& text : driver.texts()) {
        // A text without the line adds nothing. In the others stoi stops at the first character
        // that is no digit.
        if (const std::size_t place = text.find(TOTAL); place != std::string::npos) {
            cards += std::stoi(text.substr(place + TOTAL.size()));
        }
    }
    return cards;
}

class SideMenuTest : public testing::Test {
protected:
    SideMenuTest() {
        driver.play();
        driver.openSideMenu();
    }

    ShellDriver driver;
};

TEST_F(SideMenuTest, EachTapActsOnceAndOnTheSelectedRowOnlyAfterADelay) {
    driver.tapText("Sound");
    driver.wait(0.25);
    EXPECT_FALSE(DataCenter::getIsMute());

    // Another tap within the delay neither swallows the first nor repeats.
    driver.tapText("Info");
    EXPECT_EQ(driver.count<CardInfo>(), 1);
    driver.wait(PAST_THE_DELAY);
    EXPECT_TRUE(DataCenter::getIsMute());
    EXPECT_TRUE(driver.showsPicture("iconsoundoff"));
    EXPECT_EQ(driver.count<CardInfo>(), 1);

    driver.tapText("OK");
    // Info is the selected row by now, so Sound acts without a wait.
    driver.tapText("Sound");
    EXPECT_FALSE(DataCenter::getIsMute());
    EXPECT_TRUE(driver.showsPicture("iconsoundon"));
}

TEST_F(SideMenuTest, HomeLeavesOnlyWhenConfirmedAndSilencesTheGameUntilTheNext) {
    driver.tapText("Home");
    driver.tapText("CANCEL");
    EXPECT_TRUE(driver.find<GameContainer>().isOpen());
    EXPECT_FALSE(Home::isAtWelcomePage);

    driver.tapText("Home");
    // The first tap selected Home, so the second one acts after the delay.
    driver.wait(PAST_THE_DELAY);
    driver.tapText("OK");
    EXPECT_EQ(driver.count<GameContainer>(), 0);
    EXPECT_EQ(driver.count<WelcomeNew>(), 1);
    EXPECT_TRUE(Home::isAtWelcomePage);
    EXPECT_TRUE(DataCenter::IsGameQuitted);
    // Nothing of the abandoned game is left waiting on the clock.
    EXPECT_EQ(driver.stage().clock().secondsUntilDue(), std::nullopt);

    driver.forgetSounds();
    driver.play();
    EXPECT_THAT(driver.sounds(), Contains("move"));
}

TEST_F(SideMenuTest, CatalogueListsTheWholeDeckAtItsRealValues) {
    driver.tapText("Info");
    EXPECT_EQ(cardsListed(driver), 20);
    EXPECT_TRUE(driver.shows("Name: Cash 10M\nTotal: 1"));

    driver.tapText("PROPERTY");
    EXPECT_EQ(cardsListed(driver), 38);
    EXPECT_THAT(driver.texts(), IsSupersetOf({"Name: Property LightGreen\nValue: 1M\nTotal: 2",
                                              "Name: Property Brown & LightBlue\nValue: 1M\nTotal: 1"}));

    driver.tapText("ACTION");
    // 20 + 38 + 46 make the 104 cards of the deck.
    EXPECT_EQ(cardsListed(driver), 46);
    EXPECT_TRUE(driver.shows(
        "Name: Action Zado Zezedar\nValue: 5M\nTarget: One.\nServe: Request a full property set.\nTotal: 2"));
}

} // namespace
} // namespace dudedi
