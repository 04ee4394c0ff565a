/*
 * Plays the tutorial lessons as a learner would, with taps on pictures, texts and cards, and
 * checks the hints and the ending of each. The fixture opens the tutorial list and counts
 * DoneEachTutorial events. A scripted test then opens one lesson, answers its hints in their order
 * and finishes with expectDone, which restarts the driver before it looks at what was stored. The
 * last test drops the script and lets a seeded player loose on the lessons, round after round.
 */
#include "Engine/Controls/Modal.h"
#include "Play/GameTablesPlay/TutorialTable.h"
#include "Rules/CardElement/Cards.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/SeededPlayer.h"
#include "support/TableTouches.h"

#include <fstream>

namespace dudedi {
namespace {

using namespace Cards;

constexpr std::array<std::string_view, 4> LESSONS{"1. Basic Info", "2. Move Cards", "3. Do Actions",
                                                  "4. How to win?"};

class Lessons : public TableTouches {
protected:
    Lessons() {
        driver.tapPicture("small-btn-tutorial");
        // A count rather than a flag, so that a lesson which reports its end twice fails in
        // expectDone.
        driver.stage().on<DoneEachTutorial>([this](const DoneEachTutorial&) { ++endings; });
    }

    void open(std::size_t lesson) { driver.tapText(LESSONS.at(lesson)); }

    /// Checks that the topmost hint says `words` and lies wholly on the stage.
    void expectHint(std::string_view title, std::string_view words) {
        // The first text of the pop-up is taken as its title and the second as its message; at()
        // throws if either is missing.
        const std::vector<TextField*> texts = driver.findAll<TextField>(driver.find<Modal>());
        EXPECT_EQ(texts.at(0)->text(), title);
        EXPECT_THAT(texts.at(1)->text(), testing::HasSubstr(words));
        for (const TextField* text : texts) {
            EXPECT_TRUE(driver.stage().bounds().contains(text->stageBounds())) << text->text();
        }
    }

    void acceptHint(std::string_view title, std::string_view words) {
        expectHint(title, words);
        driver.tapText("OK");
    }

    void dismissHint(std::string_view title, std::string_view words) {
        expectHint(title, words);
        driver.tap(Point{5, 950});
    }

    /// The list is back with one tick, which survives a restart; nothing else is stored.
    void expectDone(int lesson) {
        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(driver.findAll<Modal>().empty());
        EXPECT_TRUE(driver.findAll<GameTable>().empty());
        EXPECT_TRUE(driver.showsPicture("ok2"));

        driver.restart();
        // Six numbers are checked for four lessons, so a tick stored under a wrong number shows up
        // too.
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(DataCenter::getTutorialStatus(index), index == lesson);
        }
        std::ifstream file(driver.store().file());
        const std::string stored(std::istreambuf_iterator<char>(file), {});
        EXPECT_THAT(stored, testing::Not(testing::ContainsRegex("_stats|_record")));
    }

    void leaveResults() {
        EXPECT_TRUE(driver.shows("\n Cash on the table: $21M!"));
        driver.tapPicture("home");
    }

    int endings = 0;
};

TEST_F(Lessons, BasicInfoIsATourOfFiveHints) {
    open(0);
    acceptHint("Game Hints ", "Welcome to the Dudedi Card Game. Here guides you through the game rules.");
    acceptHint("Game Hint 1", "your (P1) regions");
    acceptHint("Game Hint 2", "cards on your hand");
    acceptHint("Game Hint 3", "This is your table");
    EXPECT_FALSE(table().centerPile().isShowing());
    acceptHint("Game Hint 4", "action table");
    // ElementsAre is exact: no second sound may have been recorded during the tour.
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("correct"));
    expectDone(0);
}

TEST_F(Lessons, MoveCardsEndsWithACompleteSet) {
    open(1);
    dismissHint("Game Hint 1", "Touch the center pile");
    tapPile();
    EXPECT_EQ(seat(0).hand.getTotalCards(), 7);
    acceptHint("Game Hint 2", "2 cards and 3 moves");
    // Two pop-ups in a row bear the title Game Hint 3: this one asks for a card on the table, the
    // next praises it.
    dismissHint("Game Hint 3", "tap your table region");
    lay({CASH_5M});
    acceptHint("Game Hint 3", "Great!");
    acceptHint("Game Hint 4", "tap the wild card");
    // The 5M laid for hint 3 adds nothing to the table's total at this point.
    EXPECT_EQ(seat(0).table.getTotalCashValueOnTable(), 0);
    // The taps form two pairs, a wild card and then a red property each time, so their order
    // matters.
    for (const Card card : {PROPERTY_RED_YELLOW, PROPERTY_RED, PROPERTY_WILD_ALL, PROPERTY_RED}) {
        tapOnTable(card);
    }
    acceptHint("Game Hint 5", "ready to the 'Action' tutorial");
    expectDone(1);
}

TEST_F(Lessons, AnEndingTakesTheHintBeneathItAlong) {
    open(1);
    dismissHint("Game Hint 1", "Touch the center pile");
    seat(0).hand.doAddCardsToHand({PROPERTY_BLUE, PROPERTY_BLUE});
    me().doRefreshCardsOnHand();
    lay({PROPERTY_BLUE, PROPERTY_BLUE});
    // The praise is still open when the ending's hint comes up over it. Only the upper one is
    // accepted, yet expectDone demands that no pop-up is left.
    EXPECT_TRUE(driver.shows("Great!"));
    acceptHint("Game Hint 5", "ready");
    expectDone(1);
}

TEST_F(Lessons, DoActionsGoesFromRentToMoneyToASteal) {
    open(2);
    dismissHint("Game Hint 1", "tap the rent card");
    play({ACTION_RENT_RED_YELLOW, ACTION_DOUBLE_RENT});
    // Two cards go down together and one move remains, which fits three moves a turn with one
    // spent on each card.
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"$12M", "Move: 1"}));
    acceptHint("Game Hint 2", "Now you own more cards");
    dismissHint("Game Hint 3", "'Birthday' OR 'Debt Collector'");
    play({ACTION_REQUEST_BIRTHDAY});
    acceptHint("Game Hint 4", "steal your opponent's card");

    // Confirming with no card chosen must not use up the steal: the same card is played again
    // right after.
    play({ACTION_REQUEST_SLY});
    driver.tapText("OK");
    EXPECT_TRUE(driver.findAll<Modal>().empty()) << "nothing was chosen";
    play({ACTION_REQUEST_SLY});
    tapInPopUp(PROPERTY_GREEN);
    driver.tapText("OK");
    acceptHint("Game Hint 5", "Well done!");
    expectDone(2);
}

TEST_F(Lessons, HowToWinByLayingTheLastCard) {
    open(3);
    acceptHint("Game Hint 1", "3 Full Property Sets");
    lay({PROPERTY_GREEN});
    leaveResults();
    expectDone(3);
}

TEST_F(Lessons, HowToWinByWinNowWhateverTheStoredGoal) {
    DataCenter::setNewGoalProperty(GameLogicZK::MODE_5_SETS);
    open(3);
    acceptHint("Game Hint 1", "3 Full Property Sets");
    // A lesson that took over the stored goal of five sets would show 2/5 here.
    EXPECT_TRUE(driver.shows("2/3"));
    lay({PROPERTY_WILD_ALL});
    driver.tapPicture("iconflag");
    driver.tapText("Win Now");
    leaveResults();
    expectDone(3);
}

TEST_F(Lessons, SurviveALearnerWhoIgnoresTheHints) {
    SeededPlayer learner(driver, 1);
    for (std::size_t round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        endings = 0;
        open(round % LESSONS.size());
        // The Ref turns false once the table is gone, which is how the loop below notices the end
        // of the lesson.
        const Ref<GameTable> lesson = table();
        // After 150 steps the loop still goes on while the table is busy or a pop-up is open,
        // since the side menu has to be in reach afterwards.
        for (int step = 0; lesson && (step < 150 || lesson->isBusy() || !driver.findAll<Modal>().empty());
             ++step) {
            if (step % 3 == 0) {
                learner.step(*lesson);
            } else {
                learner.tapAtRandom();
            }
            driver.wait(0.4, 0.4);
        }
        // A lesson that is still open must not have reported an end, and a finished one must have
        // done so exactly once.
        EXPECT_EQ(endings, lesson ? 0 : 1);
        if (lesson) {
            driver.tapPicture("sidemenu");
            driver.wait(0.3);
            driver.tapText("Home");
            driver.tapText("OK");
        } else if (driver.showsPicture("home")) {
            driver.tapPicture("home");
        }
        ASSERT_TRUE(driver.findAll<Modal>().empty());
    }
}

} // namespace
} // namespace dudedi
