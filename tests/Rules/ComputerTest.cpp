/*
 * Given tables and hands in the short notation, these tests check what the computer plays, steals,
 * pays, discards and whom it targets. Most run a list of small cases through one decision and name
 * the failing case by its hand or table. Whole turns go through playTurn, which calls decideAIMove
 * until the moves are spent or nothing more is planned, and leaves the seat changed for further
 * checks.
 */
#include "CardText.h"
#include "Rules/Computer/Discard.h"
#include "Rules/Computer/MoveDecision.h"
#include "Rules/Computer/Payment.h"
#include "Rules/Computer/TargetChoice.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using namespace Cards;

/// Decides until the moves run out or a decision plans nothing, and gives the main cards.
std::vector<Card> playTurn(Seat& seat, std::string_view target) {
    std::vector<Card> played;
    // Each decision gets the target table parsed anew, so no move of this turn alters what the
    // next one sees. The planned moves stay in the seat, and their growing number shows whether a
    // decision added one.
    while (seat.hand.hasEnoughMovesForAI()) {
        decideAIMove(seat, toTable(target));
        // A decision that plans nothing may leave moves over, and the loop would then never end.
        // The last case of WholeTurns stops here, with one card played and 2 moves left.
        if (seat.arrIntermediateCards.size() == played.size()) {
            break;
        }
        played.push_back(seat.arrIntermediateCards.back().strMainActionCard);
    }
    return played;
}

TEST(MoveDecision, WholeTurns) {
    // The played column lists main cards only, so a card that rides along with a rent does not
    // appear there. The moves left tell a spent turn from one that stopped early.
    const struct {
        const char *hand, *table, *target, *played;
        int movesLeft;
    } cases[] = {
        {"2M 1M RED BLUE PASS", "", "", "2M RED PASS", 0},
        {"BIRTHDAY DEBT RENT_WILD_ALL HOTEL", "RED: RED", "WILD_ALL: WILD_ALL", "HOTEL", 0},
        {"SLY FORCED", "RED: RED | BLUE: BLUE BLUE", "BLUE: BLUE", "", 0},
        {"RENT_BLUE_GREEN RENT_RED_YELLOW DOUBLE_RENT DEBT", "RED: RED", "1M", "DEBT RENT_RED_YELLOW", 0},
        {"HOUSE RENT_BLUE_GREEN PASS", "BLUE: BLUE BLUE", "", "HOUSE RENT_BLUE_GREEN PASS", 0},
        // Overfull hands against an empty table.
        {"NO NO NO FORCED FORCED DEAL RENT_WILD_ALL SLY DEBT BIRTHDAY", "RED: RED", "", "BIRTHDAY DEBT SLY",
         0},
        {"NO NO NO FORCED FORCED DEAL DEAL DOUBLE_RENT RENT_WILD_ALL", "RED: RED", "", "RENT_WILD_ALL", 2},
    };
    for (const auto& [hand, table, target, played, movesLeft] : cases) {
        Seat seat = toSeat(hand, table);
        EXPECT_EQ(playTurn(seat, target), toCards(played)) << hand;
        EXPECT_EQ(seat.hand.intMoveLeft, movesLeft) << hand;
    }
}

TEST(MoveDecision, ANewBuildingIsChargedForOnlyOnTheSetThatItLandsOn) {
    // The building goes to the set that the table text names first, and the rent card charges for
    // BLUE. Two BLUE cards bring 8: with the house that is 11, doubled to 22, and with a hotel 12.
    // When BROWN stands first it gets the house, so BLUE brings only 8, doubled to 16.
    const struct {
        const char *hand, *table;
        int amount;
    } cases[] = {
        {"HOUSE RENT_BLUE_GREEN DOUBLE_RENT", "BLUE: BLUE BLUE | BROWN: BROWN BROWN", 22},
        {"HOTEL RENT_BLUE_GREEN", "BLUE: BLUE BLUE | BROWN: BROWN BROWN", 12},
        {"HOUSE RENT_BLUE_GREEN DOUBLE_RENT", "BROWN: BROWN BROWN | BLUE: BLUE BLUE", 16},
    };
    for (const auto& [hand, table, amount] : cases) {
        Seat seat = toSeat(hand, table);
        ASSERT_EQ(playTurn(seat, "1M").size(), 2U);
        EXPECT_EQ(seat.arrIntermediateCards.back().intMoneyRequest, amount) << table;
        // Three cards went in two moves, or two cards in two, so an empty hand shows that
        // DOUBLE_RENT was used up as a rider.
        EXPECT_EQ(seat.hand.getTotalCards(), 0);
    }
}

TEST(MoveDecision, VerAzizPrefersAGroupThatTheComputerCollects) {
    const struct {
        const char* table;
        Card taken;
    } cases[] = {
        {"RED: RED", PROPERTY_RED_YELLOW},
        {"", PROPERTY_GREEN},
        {"RED: RED RED WILD_ALL", PROPERTY_GREEN},
    };
    // With one RED card of its own, the computer takes RED_YELLOW from the RED group. With no
    // table, or with three cards in RED already, it takes GREEN. The BLUE pair is left alone in
    // all three cases.
    for (const auto& [table, taken] : cases) {
        Seat seat = toSeat("SLY", table);
        decideAIMove(seat, toTable("RED: RED RED_YELLOW | GREEN: GREEN | BLUE: BLUE BLUE"));
        EXPECT_EQ(seat.arrIntermediateCards.at(0).strSlyTargetCard, taken) << table;
    }
}

TEST(Payment, ChoosesTheseCardsInThisOrder) {
    // The order of the cards is compared too. For 4 out of 2M 2M 3M, the easy opponent gives 2M
    // 3M, which is 5, and the hard one 2M 2M, exactly 4.
    const struct {
        const char* table;
        int amount;
        const char *easy, *hard;
    } cases[] = {
        {"", 2, "", ""},
        {"1M 2M", 0, "", ""},
        {"1M 2M 5M", 4, "5M", "5M"},
        {"2M 2M 3M", 4, "2M 3M", "2M 2M"},
        {"3M 3M 5M", 4, "5M", "3M 3M"},
        {"2M 1M | RED: RED", 3, "1M 2M", "1M 2M"},
        {"1M | BLUE: BLUE", 3, "1M BLUE", "BLUE"},
        {"1M 2M | BLUE: BLUE", 5, "1M 2M BLUE", "BLUE 1M"},
        {"1M | PINK: PINK WILD_ALL | BROWN: BROWN", 5, "1M PINK BROWN", "1M PINK BROWN"},
    };
    for (const auto& [table, amount, easy, hard] : cases) {
        for (const bool isHard : {false, true}) {
            std::vector<Card> paid;
            for (const CardPayment& payment : doAIPayCashFirstSmart(toTable(table), amount, isHard)) {
                paid.push_back(payment.strCardName);
            }
            EXPECT_EQ(paid, toCards(isHard ? hard : easy)) << table;
        }
    }
}

TEST(Discard, DropsTheLeastWantedCardsFirst) {
    Hand hand = toSeat("HOTEL 3M BLUE PASS 1M WILD_ALL DOUBLE_RENT").hand;
    EXPECT_EQ(doAIDiscardCards(hand, 2), toCards("PASS 1M"));
    // The first call took its two cards out of the hand, so asking for nine now gives the five
    // that remain.
    EXPECT_EQ(doAIDiscardCards(hand, 9), toCards("3M WILD_ALL BLUE DOUBLE_RENT HOTEL"));
}

TEST(TargetChoice, OnlyAHardOpponentSeesTheSetsThatASeatCouldForm) {
    const Seat oneSet = toSeat("", "BROWN: BROWN BROWN");
    const Seat sameAgain = oneSet;
    // No group here is a full set, yet BLUE_GREEN can join BLUE and WILD_ALL can join BROWN, which
    // makes two.
    const Seat twoHidden =
        toSeat("", "BLUE: BLUE | BLUE_GREEN: BLUE_GREEN | BROWN: BROWN | WILD_ALL: WILD_ALL");
    // The seats are compared by address, so this also shows that the earlier of two equal seats
    // wins the tie.
    EXPECT_EQ(GameLogicZK::decideTargetPlayer2({&twoHidden, &oneSet, &sameAgain}, false), &oneSet);
    EXPECT_EQ(GameLogicZK::decideTargetPlayer2({&oneSet, &twoHidden}, true), &twoHidden);
    EXPECT_EQ(GameLogicZK::decideTargetPlayer2({}, true), nullptr);
}

} // namespace
} // namespace dudedi
