/*
 * Lets a seeded player play whole games through the driver and checks that no card is lost,
 * doubled or changed on the way. startGame stores the settings, taps the play button and notes the
 * full deck; play then compares the cards found on the table with that deck after each touch and
 * each wait. One test runs games to their end and compares the stored statistics with those that
 * the HasWinner event implies. The other leaves games after a growing number of steps and checks
 * that nothing stays scheduled.
 */
#include "Engine/Controls/Modal.h"
#include "Play/GameTablesPlay/GameTableNew.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/Driver.h"
#include "support/Environment.h"
#include "support/SeededPlayer.h"

#include <gmock/gmock.h>

#include <iostream>
#include <map>

namespace dudedi {
namespace {

using namespace GameLogicZK;

constexpr double STEP_SECONDS = 0.35;
constexpr int MAX_STEPS = 50'000;

/// Every card of the game, wherever it is, in the order of the deck.
std::vector<Card> collectCards(const GameTableNew& table) {
    std::vector<Card> cards = table.cardsOutOfGame();
    appendCards(cards, table.centerPile().piles.cardSet.arrFullSet);
    appendCards(cards, table.centerPile().piles.arrConsumedCardPile);
    for (const PlayerZKNew* player : table.players()) {
        const Seat& seat = player->seat;
        appendCards(cards, seat.hand.getHandCardsName());
        appendCards(cards, seat.table.getCashPileCards());
        for (const PropertyGroup& group : seat.table.getPropertyCards()) {
            appendCards(cards, group.second);
        }
        // Cards held for a special rent are counted on their own; without them the deck would seem
        // short while such a charge is pending.
        for (const ObjectInterm& held : seat.arrCardsForSpecialRent) {
            cards.push_back(held.strMainActionCard);
            if (held.strSubActionCard) {
                cards.push_back(*held.strSubActionCard);
            }
        }
    }
    // The result is compared with the deck exactly as CardSet lists it, so sorting by the card's
    // hash has to give that same order.
    std::ranges::sort(cards, {}, std::hash<Card>());
    return cards;
}

/// Runs through every combination of the settings as `game` counts up.
void storeSettingsOf(int game) {
    // Treats the game number as digits of mixed base: each call takes the remainder as its choice
    // and leaves the quotient for the next. Game 7 gives 7 % 3 = 1, so MODE_3P, and leaves 2; then
    // 2 % 2 = 0, so MODE_EASY, and leaves 1; then MODE_MONEY, and 0 picks the first token from
    // there on. The cycle is 3 * 2 * 2 * 2 * 3 = 72 games long.
    const auto next = [&game](std::initializer_list<std::string_view> tokens) {
        const int count = std::ssize(tokens);
        return tokens.begin()[std::exchange(game, game / count) % count];
    };
    DataCenter::setNewNumPlayerMode(next({MODE_2P, MODE_3P, MODE_4P}));
    DataCenter::setNewDifficulty(next({MODE_EASY, MODE_HARD}));
    DataCenter::setGameMode(next({MODE_PROPERTY, MODE_MONEY}));
    // One digit sets both goals, so the game is long or short whichever game mode was chosen
    // above.
    const bool isLong = next({MODE_3_SETS, MODE_5_SETS}) == MODE_5_SETS;
    DataCenter::setNewGoalProperty(isLong ? MODE_5_SETS : MODE_3_SETS);
    DataCenter::setNewGoalMoney(isLong ? MODE_GOAL_50M : MODE_GOAL_30M);
    DataCenter::setCardFadeMode(next({MODE_CARD_FADE_FASTER, MODE_CARD_FADE_FAST, MODE_CARD_FADE_SLOW}));
}

// A snapshot of the stored numbers for one setting. `of` reads it from DataCenter, and `after`
// works out what it should become, so the two can be compared once a game is over.
struct Statistics {
    int wins;
    int losses;
    int best;
    int rent;

    static Statistics of(const GameSettingNew& setting) {
        return {DataCenter::getNewWinStatsByDetail(setting), DataCenter::getNewLossStatsByDetail(setting),
                DataCenter::getNewBestStatsByDetail(setting), DataCenter::getRentRecord()};
    }

    Statistics after(const HasWinner& end) const {
        Statistics next = *this;
        // The rent is added before the outcome is looked at, so it counts in a draw as well, while
        // wins, losses and best stay as they were.
        next.rent += end.obj_actions.RENT;
        const Seat& winner = end.the_player.seat;
        if (!end.is_draw && winner.strPlayer == "P1") {
            ++next.wins;
            // The best result is measured in what the mode does not play for: cash in a property
            // game, full sets in a money game. It only rises on a win of P1, so a best of 20 stays
            // 20 after a win with 15.
            next.best = std::max(best, end.game_setting.isGameModeProperty()
                                           ? winner.table.getTotalCashValueOnTable()
                                           : winner.table.getTotalPropertySetOnTable());
        } else if (!end.is_draw) {
            ++next.losses;
        }
        return next;
    }

    bool operator==(const Statistics&) const = default;
};

class WholeGames : public testing::Test {
protected:
    WholeGames() {
        // Each end is kept, so that a game which ends twice is noticed by the size of the list.
        driver.stage().on<HasWinner>([this](const HasWinner& end) { endings.push_back(end); });
    }

    /// Plays until the table is gone or `steps` have been made, checking the cards after every one.
    void play(const Ref<GameTableNew>& table, int steps) {
        for (int step = 0; table && step < steps; ++step) {
            // Steps 6, 13, 20 and so on are random taps, the others are moves that the player
            // picks for this table.
            if (step % 7 == 6) {
                player.tapAtRandom();
            } else {
                player.step(*table);
            }
            // A failed ASSERT only leaves this method, which is why callers wrap it in
            // ASSERT_NO_FATAL_FAILURE. Checking before and after the wait tells whether a touch or
            // the passing of time upset the cards.
            ASSERT_TRUE(!table || collectCards(*table) == deck) << "after the touches of step " << step;
            driver.wait(STEP_SECONDS, STEP_SECONDS);
            ASSERT_TRUE(!table || collectCards(*table) == deck) << "after the time of step " << step;
        }
    }

    Ref<GameTableNew> startGame(int game) {
        storeSettingsOf(game);
        endings.clear();
        driver.forgetSounds();
        driver.tapPicture("btn-play");
        deck = CardSet().arrFullSet;
        return driver.find<GameTableNew>();
    }

    /// A whole deck seldom runs out, so some games are played with most of the draw pile taken away.
    void shortenDeck(GameTableNew& table) {
        table.centerPile().piles.cardSet.distributeManyCards(65);
        // The 65 cards just taken are in no place that collectCards looks at, so the expected deck
        // has to be taken anew or the next check in play would fail.
        deck = collectCards(table);
    }

    // One seed feeds both the driver and the player. It has to be declared before them, and the
    // driver before the player, because members are initialised in the order of their declaration.
    const std::uint64_t seed = sizeFromEnvironment("SEED", 1);
    Driver driver{{.seed = seed}};
    SeededPlayer player{driver, seed};
    std::vector<Card> deck;
    std::vector<HasWinner> endings;
};

TEST_F(WholeGames, KeepEveryCardAndEndOnceWithTheRightStatistics) {
    std::map<std::string, int> outcomes;
    // By default 144 games, which is two rounds through the 72 combinations of settings.
    for (int game = 0, games = sizeFromEnvironment("GAMES", 144); game < games; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const Ref<GameTableNew> table = startGame(game);
        // Games 10, 21, 32 and so on. As 11 and 72 share no factor, the short decks meet different
        // settings each time.
        if (game % 11 == 10) {
            shortenDeck(*table);
        }
        const GameSettingNew setting = table->setting();
        // Taken before play starts, because the prediction below builds on the numbers as they
        // were before this game.
        const Statistics before = Statistics::of(setting);

        ASSERT_NO_FATAL_FAILURE(play(table, MAX_STEPS));
        ASSERT_FALSE(table) << "the game does not end";
        // Time passes before the endings are counted, so a late second one would be caught as
        // well.
        driver.wait(5, 1);
        ASSERT_EQ(endings.size(), 1U);
        ASSERT_EQ(Statistics::of(setting), before.after(endings[0]));
        ASSERT_THAT(driver.sounds().back(), testing::AnyOf("tada", "fail"));

        ++outcomes[endings[0].is_draw ? "draw" : endings[0].the_player.seat.strPlayer];
        driver.tapPicture("home");
    }
    std::cout << "Winners: " << testing::PrintToString(outcomes) << '\n';
    // The list covers all games together: a change that puts one of these deeds out of the
    // player's reach fails here even if every single game ends well. A run with a small GAMES may
    // miss some too.
    EXPECT_THAT(player.deeds(), testing::IsSupersetOf({"bank",
                                                       "lay",
                                                       "rearrange",
                                                       "discard",
                                                       "pick target",
                                                       "pick target: BACK",
                                                       "pick cards: OK",
                                                       "pay: OK",
                                                       "pay: No",
                                                       "say no: OK",
                                                       "say no: NO",
                                                       "counter: YES",
                                                       "counter: NO",
                                                       "Win Now",
                                                       "End Now",
                                                       "ACTION_PASS",
                                                       "ACTION_DOUBLE_RENT",
                                                       "ACTION_RENT_WILD_ALL",
                                                       "ACTION_RENT_RED_YELLOW",
                                                       "ACTION_REQUEST_BIRTHDAY",
                                                       "ACTION_REQUEST_DEBT",
                                                       "ACTION_REQUEST_SLY",
                                                       "ACTION_REQUEST_FORCED",
                                                       "ACTION_REQUEST_DEAL"}));
}

TEST_F(WholeGames, LeavingAtAnyMomentLeavesNothingRunning) {
    for (int game = 0; game < 60; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const Ref<GameTableNew> table = startGame(game);
        // The game number is also the number of steps, so game 0 is left at once and game 59 after
        // up to 59 steps.
        ASSERT_NO_FATAL_FAILURE(play(table, game));
        // Every third game is left under a pop-up; an alert must be answered before the menu is in reach.
        while (table && ((game % 3 == 0 && !table->isPopUpShown()) || !driver.findAll<Modal>().empty())) {
            ASSERT_NO_FATAL_FAILURE(play(table, 1));
        }
        if (table) {
            driver.tapPicture("sidemenu");
            driver.wait(0.3);
        }
        // The table is asked for again, since the game may have ended during the wait for the
        // menu.
        if (table) {
            driver.tapText("Home");
            driver.tapText("OK");
            // Going home is not an ending and must not be announced as one.
            EXPECT_TRUE(endings.empty());
        } else {
            driver.tapPicture("home");
        }
        driver.wait(0.5);
        ASSERT_TRUE(driver.showsPicture("btn-play"));
        // With no time due on the clock, no timer or animation of the abandoned game is still
        // waiting to run.
        EXPECT_EQ(driver.stage().clock().secondsUntilDue(), std::nullopt);
    }
}

} // namespace
} // namespace dudedi
