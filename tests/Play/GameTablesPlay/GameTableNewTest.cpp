/*
 * Plays whole scenes on a single-player table: a test deals chosen cards, acts through taps as a
 * player would, and then checks hands, tables, sounds and shown texts. Seat 0 is the human, P1,
 * and the other seats are computers that act as the driver's time passes. The draw pile is stacked
 * with one kind of card so that draws change nothing unexpected. Wins are collected from an event
 * on the stage, which outlives the tables dealt in a test.
 */
#include "Play/GameTablesPlay/GameTableNew.h"

#include "Board/GamePopUp/SayNo2.h"
#include "Board/GameRegion/TargetPlayerRegion.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/CardElement/Cards.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/TableTouches.h"

namespace dudedi {
namespace {

using namespace Cards;
using testing::ElementsAre;
using testing::IsEmpty;

struct SeatScene {
    std::vector<Card> hand;
    std::vector<Card> table;
};

std::vector<std::string> namesOf(const std::vector<Card>& cards) {
    std::vector<std::string> names;
    for (const Card card : cards) {
        names.emplace_back(card->cardName);
    }
    return names;
}

const std::vector<Card> TWO_SETS{PROPERTY_BLUE, PROPERTY_BLUE, PROPERTY_BROWN, PROPERTY_BROWN};

/// A single-player table with chosen cards, on which every draw is a Double Rent: a computer holds it idly.
class SinglePlayer : public TableTouches {
protected:
    // The listener sits on the stage because deal() disposes the stage's children, and with them a
    // table that had listeners of its own.
    SinglePlayer() : TableTouches({.startAt = StartAt::EmptyStage}) {
        driver.stage().on<HasWinner>([this](const HasWinner& end) { endings.push_back(end); });
    }

    // Replaces any table on the stage, so a test can deal several times. The number of seats sets
    // the number of players.
    void deal(const std::vector<SeatScene>& seats, int firstMover = 0) {
        driver.stage().disposeChildren();
        GameSettingNew setting;
        setting.totalPlayer = std::ssize(seats);
        // The setting holds the seat before the one that moves first: -1 lets the human begin, and
        // 0 lets P2 begin.
        setting.intTurn = firstMover - 1;
        for (int i = 0; i < setting.totalPlayer; ++i) {
            setting.objCustomCardsOnHand[i] = namesOf(seats[i].hand);
            setting.objCustomCardsOnTable[i] = namesOf(seats[i].table);
        }
        DataCenter::setCurrentGameSetting(setting);
        driver.stage().add<GameTableNew>(setting);
        // The pile belongs to the table, so it can be stacked only after the table exists.
        piles().cardSet.arrFullSet.assign(50, ACTION_DOUBLE_RENT);
    }

    /// Deals and begins the first turn.
    void begin(const std::vector<SeatScene>& seats, int firstMover = 0) {
        deal(seats, firstMover);
        // For the human this tap also draws, two cards as a rule and five for an empty hand, so
        // hands are larger than dealt. Its sounds are forgotten so that tests see only what
        // follows.
        tapPile();
        driver.forgetSounds();
    }

    void waitForPopUp() {
        // A failed ASSERT leaves only this helper, so the test carries on after a timeout and may
        // report further failures.
        ASSERT_TRUE(driver.waitUntil([this] { return table().isPopUpShown(); }));
    }

    void waitForMyTurn() {
        ASSERT_TRUE(driver.waitUntil([this] { return driver.find<GameTableNew>().isPileTouchable(); }));
    }

    void addOwnGroup(Card card) {
        // Goes straight to the table's data and spends no move. The display does not follow by
        // itself, hence the refresh.
        seat(0).table.doAddCardToTable(card);
        me().doRefreshCardsOnTable();
    }

    // Looked up on each call, since a new deal brings a new table with new piles.
    CardPiles& piles() const { return table().centerPile().piles; }
    int cashOf(std::size_t slot) const { return seat(slot).table.getTotalCashValueOnTable(); }
    std::string groupsOf(std::size_t slot) const { return seat(slot).table.getPropertyCardsInString(); }

    std::vector<HasWinner> endings;
};

TEST_F(SinglePlayer, NothingIsPlayedBeforeTheFirstPileTapWhichDrawsTwoCards) {
    deal({{{CASH_5M}}, {}});
    lay({CASH_5M});
    tapStrip();
    // The card is selected but not laid, as the turn has not begun.
    EXPECT_EQ(seat(0).hand.getTotalDecidedCard(), 1);
    EXPECT_THAT(driver.sounds(), IsEmpty());

    tapPile();
    EXPECT_EQ(seat(0).hand.getTotalCards(), 3);
    lay({CASH_5M});
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"Move: 2", "5M", "0/3"}));
    EXPECT_THAT(driver.sounds(), ElementsAre("next", "move"));
}

TEST_F(SinglePlayer, AComputersTurnIsPacedAndThenWaitsForThePileTap) {
    begin({{}, {{CASH_1M, PROPERTY_RED}}}, 1);
    driver.wait(0.9);
    EXPECT_THAT(driver.sounds(), IsEmpty());
    tapPile();
    EXPECT_TRUE(driver.shows("Error: Not your turn"));

    // The computer draws after 1 second and takes 1.3 seconds for each of its two plays, so its
    // turn ends at 3.6. This wait stops at 3.5, just before that, and the next one at 3.65, just
    // after.
    driver.wait(0.1 + 2 * 1.3 - 0.1);
    EXPECT_THAT(driver.sounds(), ElementsAre("hit", "move", "move"));
    EXPECT_FALSE(driver.find<GameTableNew>().isPileTouchable());
    driver.wait(0.15);
    // The turn has passed to the human, but the hand stays locked until the pile is tapped.
    EXPECT_FALSE(me().isTouchable());
    tapPile();
    EXPECT_EQ(seat(0).hand.getTotalCards(), 5) << "an empty hand draws five";
}

TEST_F(SinglePlayer, ThePileTakesNoTapWhileAPlayIsShown) {
    begin({{{ACTION_PASS, CASH_1M, CASH_1M, CASH_1M, CASH_1M, CASH_1M}}, {}});
    select({ACTION_PASS});
    tapStrip();
    // Six cards and two drawn make eight, one over the limit of seven. A tap that got through now
    // would discard the selected Pass instead of playing it.
    tapPile();
    EXPECT_THAT(piles().arrConsumedCardPile, IsEmpty()) << "the Pass is not discarded as the surplus card";

    driver.wait(1.3);
    EXPECT_THAT(piles().arrConsumedCardPile, ElementsAre(ACTION_PASS));
    // Eight cards, less the Pass, plus the two it draws.
    EXPECT_EQ(seat(0).hand.getTotalCards(), 9);
    EXPECT_TRUE(driver.shows("Move: 2"));
}

TEST_F(SinglePlayer, ATurnEndsOnlyAfterTheSurplusIsDiscarded) {
    // Seven cards and two drawn make nine, so exactly two have to go before the turn can end.
    begin({{{CASH_1M, CASH_2M, CASH_3M, CASH_4M, CASH_5M, CASH_10M, PROPERTY_RED}}, {}});
    tapPile();
    EXPECT_TRUE(driver.shows("Too many cards on hand."));
    tapStrip();

    select({CASH_1M, CASH_2M, CASH_3M});
    tapPile();
    EXPECT_TRUE(driver.shows("With the current hand cards, you can only discard 2 card."));
    tapStrip();

    // Takes the second card, the 2M, out of the selection, which leaves the 1M and 3M to discard.
    driver.tap(*driver.findAll<CardUI>(me().objPlayerHandCardGroupNew).at(1));
    tapPile();
    EXPECT_THAT(piles().arrConsumedCardPile, ElementsAre(CASH_1M, CASH_3M));
    // Discarding does not end the turn; that takes the next tap on the pile.
    EXPECT_TRUE(driver.find<GameTableNew>().isHumansTurn());
    tapPile();
    EXPECT_THAT(driver.sounds(), ElementsAre("hit", "hit", "recycle", "next"));
}

TEST_F(SinglePlayer, PlaysThatDoNotApplySpendNothing) {
    // The plays are refused in different ways, by a sound, a message or silence, but in each case
    // the cards stay selected and the three moves remain.
    const struct {
        std::vector<Card> cards;
        std::vector<std::string> sounds;
        bool isRefusedAloud;
    } cases[] = {
        {{CASH_1M}, {"hit"}, true},
        {{ACTION_RENT_BLUE_GREEN}, {"action"}, false},
        {{ACTION_RENT_BLUE_GREEN, ACTION_DOUBLE_RENT}, {"hit"}, true},
        {{ACTION_REQUEST_DEAL}, {}, false},
    };
    for (const auto& [cards, sounds, isRefusedAloud] : cases) {
        SCOPED_TRACE(writeCardList(cards));
        begin({{cards}, {{}, {CASH_5M}}});
        play(cards);
        EXPECT_EQ(driver.sounds(), sounds);
        EXPECT_EQ(driver.shows("Error: Invalid Action Card(s)."), isRefusedAloud);
        EXPECT_EQ(seat(0).hand.getDecidedCards(), cards);
        EXPECT_EQ(seat(0).hand.intMoveLeft, 3);
    }
}

TEST_F(SinglePlayer, ADoubledRentIsCollectedFromEveryoneAndRecordedOnce) {
    // Set before the deal, so that the game is decided by money and the rent collected here ends
    // it.
    DataCenter::setGameMode(GameLogicZK::MODE_MONEY);
    begin({{{ACTION_RENT_BLUE_GREEN}, {PROPERTY_BLUE, CASH_10M}},
           {{}, {CASH_10M, CASH_2M}},
           {{}, {PROPERTY_WILD_ALL}},
           {{}, {CASH_10M, CASH_2M}}});
    // Both Double Rents come from the stacked pile. They take a rent of 3 to 6 and then to 12.
    play({ACTION_RENT_BLUE_GREEN, ACTION_DOUBLE_RENT, ACTION_DOUBLE_RENT});

    ASSERT_EQ(endings.size(), 1U);
    // Two players pay 12 each on top of the 10 already there, which makes 34; the one with only a
    // wild has no cash to give. The record holds the 12 once, not once for each payer.
    EXPECT_EQ(endings[0].the_player.seat.table.getTotalCashValueOnTable(), 34);
    EXPECT_EQ(endings[0].obj_actions.RENT, 12);
    EXPECT_EQ(endings[0].obj_actions.timesPlayed.at(ACTION_DOUBLE_RENT), 2);
}

TEST_F(SinglePlayer, AComputerRefusesMoneyWhenEasyOrWhenItsCashFallsShort) {
    const struct {
        std::string_view difficulty;
        Card cash;
        // The debt is 5M. An easy computer spends its No on it, a hard one pays if its cash covers
        // the sum, and with 4M it refuses too. The No is therefore still in its hand exactly when
        // something was collected.
        int collected;
    } cases[] = {{"EASY", CASH_5M, 0}, {"HARD", CASH_5M, 5}, {"HARD", CASH_4M, 0}};
    for (const auto& [difficulty, cash, collected] : cases) {
        DataCenter::setNewDifficulty(difficulty);
        begin({{{ACTION_REQUEST_DEBT}}, {{ACTION_NO}, {cash}}});
        play({ACTION_REQUEST_DEBT});
        EXPECT_EQ(cashOf(0), collected) << difficulty;
        EXPECT_EQ(seat(1).hand.hasActionNoCard(), collected > 0) << difficulty;
    }
}

TEST_F(SinglePlayer, AStealGoesThroughBothPickersAndMayBeDroppedInEither) {
    begin({{{ACTION_REQUEST_FORCED}, {PROPERTY_RED}}, {}, {{}, {PROPERTY_GREEN, PROPERTY_PINK}}});
    play({ACTION_REQUEST_FORCED});
    // Leaving the first picker keeps the card selected, so play({}) below can start again without
    // selecting it anew.
    driver.tapText("BACK");
    EXPECT_EQ(seat(0).hand.getTotalDecidedCard(), 1);

    play({});
    driver.tap(driver.find<TargetPlayerRegion>());
    EXPECT_TRUE(table().isPopUpShown()) << "the first picker's leaving does not hide the second";
    tapInPopUp(PROPERTY_GREEN);
    // Only the card to take has been chosen and none to give, so the exchange is dropped: the card
    // is no longer selected, but no move is spent.
    driver.tapText("OK");
    EXPECT_EQ(seat(0).hand.getTotalDecidedCard(), 0);
    EXPECT_EQ(seat(0).hand.intMoveLeft, 3);

    select({ACTION_REQUEST_FORCED});
    // Tapping a seat names the target directly, so the first picker is not needed.
    tapSeat(2);
    driver.wait(1.3);
    // The first choice stands: the green tapped after the pink changes nothing. The pink comes
    // over, and the red goes to P3 in return.
    for (const Card card : {PROPERTY_PINK, PROPERTY_GREEN, PROPERTY_RED}) {
        tapInPopUp(card);
    }
    driver.tapText("OK");
    EXPECT_EQ(groupsOf(0), "PROPERTY_PINK#PROPERTY_PINK");
    EXPECT_EQ(groupsOf(2), "PROPERTY_GREEN#PROPERTY_GREEN$PROPERTY_RED#PROPERTY_RED");
    EXPECT_EQ(seat(0).hand.intMoveLeft, 2);
}

TEST_F(SinglePlayer, AFingerThatIsDownWhenThePickerOpensMovesNoCardBehindIt) {
    begin({{{ACTION_REQUEST_FORCED}, {PROPERTY_RED}}, {{}, {PROPERTY_GREEN}}});
    addOwnGroup(PROPERTY_WILD_ALL);
    // Lifts the wild, so that a touch ending on the table could put it down somewhere else.
    tapOnTable(PROPERTY_WILD_ALL);
    select({ACTION_REQUEST_FORCED});
    tapStrip();
    // The finger goes down before the picker opens and comes up after. That release must not reach
    // the table behind the picker, and the exchange below must still find the wild.
    driver.press({30, 690});
    waitForPopUp();
    driver.release();

    tapInPopUp(PROPERTY_GREEN);
    tapInPopUp(PROPERTY_WILD_ALL);
    driver.tapText("OK");
    EXPECT_EQ(groupsOf(1), "PROPERTY_WILD_ALL#PROPERTY_WILD_ALL");
}

TEST_F(SinglePlayer, ACounteredNoLetsTheStealThroughAndIsRecordedEvenWhenItWins) {
    // P2 answers the steal with its No, and the human is asked whether to counter with another.
    // The human already has two sets, so a steal that succeeds brings the third and ends the game.
    const auto stealAndAnswer = [this](std::string_view answer) {
        begin({{{ACTION_REQUEST_DEAL, ACTION_NO}, TWO_SETS},
               {{ACTION_NO}, {PROPERTY_LIGHTGREEN, PROPERTY_LIGHTGREEN}}});
        play({ACTION_REQUEST_DEAL});
        tapInPopUp(PROPERTY_LIGHTGREEN);
        driver.tapText("OK");
        EXPECT_TRUE(driver.shows("Use \"Zovi Ved Or!\" Card\n To Nullify P2's No Card?"));
        driver.tapText(answer);
    };
    stealAndAnswer("NO");
    // The steal is lost, but both cards are used up, while the human's own No stays in hand.
    EXPECT_THAT(piles().arrConsumedCardPile, ElementsAre(ACTION_NO, ACTION_REQUEST_DEAL));
    EXPECT_TRUE(seat(0).hand.hasActionNoCard());

    stealAndAnswer("YES");
    ASSERT_EQ(endings.size(), 1U);
    // The win comes in the middle of the play, yet the countering No has to be in the record
    // handed out with it.
    EXPECT_EQ(endings[0].obj_actions.timesPlayed.at(ACTION_NO), 1);
}

TEST_F(SinglePlayer, TheHumanChoosesWhatToPay) {
    begin({{{CASH_1M}, {CASH_1M, CASH_2M, CASH_3M, PROPERTY_BLUE}}, {{ACTION_REQUEST_DEBT}}}, 1);
    waitForPopUp();
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"P1 Pays", "To Pay: 5M", "Selected: 0M"}));
    // The blue counts 4M, short of the 5M, so there is no OK yet. With the 2M the selection is 6M,
    // and the excess is not given back: 1M and 3M remain.
    tapInPopUp(PROPERTY_BLUE);
    EXPECT_FALSE(driver.shows("OK"));
    tapInPopUp(CASH_2M);
    EXPECT_TRUE(driver.shows("Selected: 6M"));
    driver.tapText("OK");
    EXPECT_EQ(cashOf(0), 4);
    EXPECT_EQ(cashOf(1), 2);
    EXPECT_EQ(groupsOf(1), "PROPERTY_BLUE#PROPERTY_BLUE");
}

TEST_F(SinglePlayer, ATableThatCannotCoverPaysEverythingUnlessTheHumanSaysNo) {
    // The wild has no value to pay with, so this table can give only 2M of the 5M.
    const std::vector<Card> poor{CASH_2M, PROPERTY_WILD_ALL};
    begin({{{}, poor}, {{ACTION_REQUEST_DEBT}}}, 1);
    // Without a No there is nothing to decide, so the payment is made without a pop-up and the
    // test waits straight for the human's turn.
    waitForMyTurn();
    EXPECT_EQ(cashOf(1), 2);
    EXPECT_EQ(groupsOf(0), "PROPERTY_WILD_ALL#PROPERTY_WILD_ALL");

    begin({{{ACTION_NO}, poor}, {{ACTION_REQUEST_DEBT}}}, 1);
    waitForPopUp();
    // Choosing single cards is refused here, because the sum cannot be reached; what remains is to
    // pay with everything or to say No.
    tapInPopUp(PROPERTY_WILD_ALL);
    EXPECT_THAT(driver.texts(),
                testing::IsSupersetOf({"Pay with ALL cards.", "Error: Need to pay with all cards."}));
    driver.tapText("No");
    waitForMyTurn();
    EXPECT_EQ(cashOf(0), 2);
    EXPECT_FALSE(seat(0).hand.hasActionNoCard());
}

TEST_F(SinglePlayer, TheHumanMayRefuseAComputersSteal) {
    for (const bool refuses : {true, false}) {
        begin({{{ACTION_NO}, {PROPERTY_BLUE, PROPERTY_BLUE}}, {{ACTION_REQUEST_DEAL}}}, 1);
        waitForPopUp();
        EXPECT_EQ(driver.findAll<CardUI>(driver.find<SayNo2>()).size(), 3U);
        // OK plays the No, so the set stays with the human and the card is gone. NO lets the set
        // go to P2 and keeps the card.
        driver.tapText(refuses ? "OK" : "NO");
        EXPECT_EQ(seat(refuses ? 0 : 1).table.getTotalPropertySetOnTable(), 1);
        EXPECT_EQ(seat(0).hand.hasActionNoCard(), !refuses);
    }
}

TEST_F(SinglePlayer, AComputerThatLaysItsLastSetWinsOnlyWhenItsTurnEnds) {
    std::vector<Card> almost = TWO_SETS;
    almost.push_back(PROPERTY_LIGHTGREEN);
    begin({{}, {{PROPERTY_LIGHTGREEN, ACTION_PASS}, almost}}, 1);
    // After the draw at 1 second and a play of 1.3, the second play is still running at 3.3. The
    // third set already lies on the table by then.
    driver.wait(1 + 1.3 + 1);
    EXPECT_EQ(seat(1).table.getTotalPropertySetOnTable(), 3);
    // Long enough for the rest of the turn, at whose end the win is announced.
    driver.wait(10);
    ASSERT_EQ(endings.size(), 1U);
    EXPECT_EQ(endings[0].the_player.seat.strPlayer, "P2");
}

TEST_F(SinglePlayer, TheWinNowFlagFollowsEveryRearrangement) {
    // Only while the house lies on the wild's group is that wild out of reach for the third set.
    begin({{{CASH_1M}, {PROPERTY_BLUE, PROPERTY_BLUE, PROPERTY_WILD_ALL, PROPERTY_LIGHTGREEN}}, {}});
    for (const Card card : {PROPERTY_BROWN, PROPERTY_BROWN}) {
        addOwnGroup(card);
    }
    // The house starts on the brown set, where it does not hold the wild in place.
    seat(0).table.addGroupToTable(PROPERTY_BROWN, {ACTION_HOUSE});
    lay({CASH_1M});
    // The flag counts sets that could be made by rearranging: blue, brown, and light green with
    // the wild.
    EXPECT_TRUE(driver.showsPicture("iconflag"));

    tapOnTable(ACTION_HOUSE);
    // Puts the lifted house on the blue group, which also holds the wild.
    tapOnTable(PROPERTY_BLUE);
    EXPECT_FALSE(driver.showsPicture("iconflag"));

    tapOnTable(PROPERTY_WILD_ALL);
    EXPECT_TRUE(driver.shows("Tap here to move to the cash piles.")) << "the house on top is what is lifted";
    tapCashBand();
    // The 1M laid before and the house, worth 3M as cash. With the house gone the wild is free
    // again, so the flag comes back.
    EXPECT_TRUE(driver.shows("4M"));
    driver.tapPicture("iconflag");
    driver.tapText("Win Now");
    ASSERT_EQ(endings.size(), 1U);
    EXPECT_EQ(endings[0].the_player.seat.table.getTotalPropertySetOnTable(), 3);
}

TEST_F(SinglePlayer, AWildIsLiftedAndDroppedAndARedrawEndsTheLift) {
    begin({{{CASH_1M}, {PROPERTY_RED, PROPERTY_RED_YELLOW, PROPERTY_BLUE}}, {}});
    const std::string before = groupsOf(0);
    tapOnTable(PROPERTY_RED_YELLOW);
    // The refused drop also ends the lift, which is why the wild is tapped again below.
    tapOnTable(PROPERTY_BLUE);
    EXPECT_EQ(groupsOf(0), before) << "blue is neither of its colours";

    tapOnTable(PROPERTY_RED_YELLOW);
    // Laying a card redraws the table and so ends the lift; the tap on the cash band that follows
    // has nothing to drop.
    lay({CASH_1M});
    tapCashBand();
    EXPECT_EQ(groupsOf(0), before);

    tapOnTable(PROPERTY_RED_YELLOW);
    EXPECT_TRUE(driver.shows("Tap here to move to the new location."));
    tapCashBand();
    EXPECT_THAT(groupsOf(0), testing::EndsWith("$PROPERTY_RED_YELLOW#PROPERTY_RED_YELLOW"));
    // Only the 1M has cost a move. Rearranging one's own table is free.
    EXPECT_EQ(seat(0).hand.intMoveLeft, 2);
}

TEST_F(SinglePlayer, AFingerThatCatchesTheGlidingTableDropsNoLiftedCard) {
    // Ten colours make ten groups, enough to let the table scroll.
    begin({{{},
            {PROPERTY_BLACK, PROPERTY_BLUE, PROPERTY_BROWN, PROPERTY_GREEN, PROPERTY_LIGHTBLUE,
             PROPERTY_LIGHTGREEN, PROPERTY_ORANGE, PROPERTY_PINK, PROPERTY_RED, PROPERTY_YELLOW,
             PROPERTY_ORANGE_PINK}},
           {}});
    const std::string before = groupsOf(0);
    tapOnTable(PROPERTY_ORANGE_PINK);
    // A quick drag, 40 units in 0.08 seconds, leaves the table gliding after the finger has
    // lifted.
    driver.drag({300, 700}, {260, 700}, 0.08);
    // This tap only stops the glide and keeps the wild lifted. The same tap on the resting table
    // then drops it.
    tapCashBand();
    EXPECT_EQ(groupsOf(0), before);
    tapCashBand();
    EXPECT_NE(groupsOf(0), before);
}

TEST_F(SinglePlayer, WhenTheCardsRunOutSetsAndThenCashDecide) {
    const struct {
        std::vector<Card> mine;
        std::vector<Card> theirs;
        std::string winner;
        bool isDraw;
    } cases[] = {
        {{}, {}, "P1", true},
        {{CASH_5M, PROPERTY_BLUE, PROPERTY_BLUE}, {CASH_5M, PROPERTY_BROWN, PROPERTY_BROWN}, "P1", true},
        {{CASH_4M}, {CASH_5M}, "P2", false},
        {{CASH_10M}, {PROPERTY_BROWN, PROPERTY_BROWN}, "P2", false},
    };
    for (const auto& [mine, theirs, winner, isDraw] : cases) {
        // The list lasts for the whole test, so the previous case's ending has to go before the
        // count is checked.
        endings.clear();
        begin({{{}, mine}, {{}, theirs}});
        // Emptied only after the first turn has begun, since that tap still draws from the pile.
        piles().cardSet.arrFullSet.clear();
        tapPile();
        // Putting the end off must not end the game; the next tap on the empty pile asks again.
        driver.tapText("Later");
        tapPile();
        driver.tapText("End Now");
        ASSERT_EQ(endings.size(), 1U);
        EXPECT_EQ(endings[0].the_player.seat.strPlayer, winner);
        EXPECT_EQ(endings[0].is_draw, isDraw);
    }
}

} // namespace
} // namespace dudedi
