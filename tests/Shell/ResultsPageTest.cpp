/*
 * Ends games with chosen outcomes and checks what the results page shows, plays and files. A row
 * of RESULT_CASES sets the winner, the local seat, the mode and the earlier best; the
 * parameterised test starts a game, sends the HasWinner event and compares picture, sound, text
 * and stored statistics. The last test covers what is added to the records and the way back to the
 * welcome page.
 */
#include "Board/GameContainer.h"
#include "Engine/Display/TextField.h"
#include "Rules/Settings/Tokens.h"
#include "Shell/GamePages/Home.h"
#include "Shell/GamePages/WelcomeNew.h"
#include "Shell/GamePages/Winner2.h"
#include "Shell/ShellDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using namespace GameLogicZK;
using testing::ElementsAre;

struct Filed {
    int wins = 0;
    int losses = 0;
    int best = 0;

    bool operator==(const Filed&) const = default;
};

Filed filedUnder(const GameSettingNew& setting) {
    return {DataCenter::getNewWinStatsByDetail(setting), DataCenter::getNewLossStatsByDetail(setting),
            DataCenter::getNewBestStatsByDetail(setting)};
}

// The defaults describe a win of the local player P1, so a row names just what differs. An empty
// text and a Filed of zeros are expectations too.
struct ResultCase {
    std::string name;
    std::string winner = "P1";
    std::string localSeat = "P1";
    std::string_view mode = MODE_PROPERTY;
    int earlierBest = 0;
    bool isP2P = false;
    bool isDraw = false;
    std::string banner = "banner-you-win";
    std::string sound = "tada";
    std::string text;
    Filed filed;
};

// richSeat holds $7M and one set, which property mode and money mode respectively report.
// Equalling the best, 7 against 7, is not a new best, and 1 against 4 leaves the 4. A draw and
// both network games file nothing.
const ResultCase RESULT_CASES[] = {
    {.name = "NewBestCash", .text = "\n Cash on table: $7M!\n New Best: $7M", .filed = {1, 0, 7}},
    {.name = "EqualCash",
     .earlierBest = 7,
     .text = "\n Cash on table: $7M!\n Previous Best: $7M",
     .filed = {1, 0, 7}},
    {.name = "NewBestSets",
     .mode = MODE_MONEY,
     .text = "\n Property Sets on table: 1\n New Best: 1",
     .filed = {1, 0, 1}},
    {.name = "FewerSets",
     .mode = MODE_MONEY,
     .earlierBest = 4,
     .text = "\nProperty Sets on table: 1\n Previous Best: 4",
     .filed = {1, 0, 4}},
    {.name = "Loss",
     .winner = "P3",
     .banner = "banner-you-lose",
     .sound = "fail",
     .text = " P3 WINS!",
     .filed = {0, 1, 0}},
    {.name = "Draw",
     .isDraw = true,
     .banner = "banner-draw",
     .text = "\n All Players have some number of property sets."},
    {.name = "NetworkWin", .winner = "P2", .localSeat = "P2", .isP2P = true},
    {.name = "NetworkLoss",
     .localSeat = "P2",
     .isP2P = true,
     .banner = "banner-you-lose",
     .sound = "fail",
     .text = " P1 WINS!"},
};

std::string textOnPage(const Driver& driver) {
    // Looks inside the results page alone; a page without a text field counts as empty text, which
    // is what the network win expects.
    const auto fields = driver.findAll<TextField>(driver.find<Winner2>());
    return fields.empty() ? "" : fields.front()->text();
}

using ResultsPage = testing::TestWithParam<ResultCase>;

TEST_P(ResultsPage, ShowsAndFilesTheResult) {
    const ResultCase& result = GetParam();
    ShellDriver driver;
    DataCenter::setGameMode(result.mode);
    const GameSettingNew setting;
    // Stored before the game ends, because the page compares against it.
    DataCenter::setNewBestStatsByDetail(setting, result.earlierBest);
    driver.play();
    // Starting a game makes sounds too; without this the list would hold more than the result's.
    driver.forgetSounds();

    driver.endGame(HasWinner{.the_player = richSeat(result.winner),
                             .me_player = result.localSeat,
                             .is_draw = result.isDraw,
                             .is_p2p = result.isP2P});
    EXPECT_TRUE(driver.showsPicture(result.banner));
    EXPECT_THAT(driver.sounds(), ElementsAre(result.sound));
    EXPECT_EQ(textOnPage(driver), result.text);
    EXPECT_EQ(filedUnder(setting), result.filed);
}

// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, ResultsPage, testing::ValuesIn(RESULT_CASES),
                         [](const auto& each) { return each.param.name; });

TEST(EndOfGame, AddsTheRecordsAndLeadsHome) {
    ShellDriver driver;
    driver.play();
    const GameRecords records{
        .timesPlayed = {{Cards::ACTION_NO, 2}, {Cards::ACTION_REQUEST_FORCED, 1}, {Cards::ACTION_HOTEL, 1}},
        .RENT = 12};
    // P1 loses here, and the records grow all the same.
    driver.endGame(HasWinner{.the_player = richSeat("P2"), .me_player = "P1", .obj_actions = records});

    using namespace DataCenter;
    EXPECT_THAT((std::vector{getRentRecord(), getNoRecord(), getHotelRecord()}), ElementsAre(12, 2, 1));
    // One sum stands for five records that must stay at zero.
    EXPECT_EQ(getHouseRecord() + getSlyRecord() + getDealRecord() + getDebtRecord() + getBirthdayRecord(), 0);
    EXPECT_FALSE(Home::isAtWelcomePage);

    driver.tapPicture("home");
    EXPECT_EQ(driver.count<Winner2>() + driver.count<GameContainer>(), 0);
    EXPECT_EQ(driver.count<WelcomeNew>(), 1);
    EXPECT_TRUE(Home::isAtWelcomePage);
}

} // namespace
} // namespace dudedi
