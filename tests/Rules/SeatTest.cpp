/*
 * Pins down the rules of hands, seats, rent and move validation through small tables of cases.
 * toSeat and toCards turn short text such as "1M RED PASS" into seats and cards, so a row can
 * state its whole situation. Selected cards are kept in the hand, and validation takes them from
 * there: the general check sees the selection alone, the specific one also the actor's table and
 * the target seat. Rent is looked up from both sides, from card to group and from group to card.
 */
#include "CardText.h"
#include "Rules/Seat/MoveValidation.h"
#include "Rules/Settings/SeatLabels.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using namespace Cards;

TEST(Hand, SelectsUpToTheMovesLeftAndThenOnlyTheSurplus) {
    // The limit is the larger of the moves left and the cards above seven: 11 cards with 2 moves
    // allow 11 - 7 = 4. A limit of zero has a refusal of its own.
    const struct {
        int cards, moves, selectable;
        const char* refusal;
    } cases[] = {
        {5, 3, 3, "Too many cards selected."},
        {9, 0, 2, "Too many cards selected."},
        {11, 2, 4, "Too many cards selected."},
        {7, 0, 0, "Not enough moves."},
    };
    for (const auto& [cards, moves, selectable, refusal] : cases) {
        Hand hand;
        hand.doAddCardsToHand(std::vector(cards, CASH_1M));
        hand.intMoveLeft = moves;
        while (!hand.getSelectionRefusal()) {
            hand.selectCard(CASH_1M);
        }
        EXPECT_EQ(hand.getTotalDecidedCard(), selectable);
        EXPECT_EQ(hand.getSelectionRefusal(), refusal);
    }
}

TEST(Hand, ACardThatLeftTheSelectionComesBackAtItsEnd) {
    Hand hand = toSeat("1M 1M RED PASS").hand;
    for (const Card card : toCards("PASS 1M RED 1M")) {
        hand.selectCard(card);
    }
    // The second 1M joins the first instead of following RED. Deselecting one 1M leaves the other
    // in place, but PASS loses its place with its last card and returns behind RED.
    EXPECT_EQ(hand.getDecidedCards(), toCards("PASS 1M 1M RED"));
    hand.deselectCard(CASH_1M);
    hand.deselectCard(ACTION_PASS);
    hand.selectCard(ACTION_PASS);
    EXPECT_EQ(hand.getDecidedCards(), toCards("1M RED PASS"));
}

TEST(Seat, LayingACardThatIsNotInTheHandThrowsAndChangesNothing) {
    Seat seat = toSeat("1M");
    EXPECT_THAT([&] { seat.moveCardFromHandToTable(CASH_5M); },
                testing::ThrowsMessage<std::invalid_argument>("No card CASH_5M on Hand"));
    EXPECT_EQ(seat.hand.getTotalCards(), 1);
    EXPECT_EQ(seat.table.getTotalValueOnTable(), 0);
}

TEST(Seat, ATurnStartsWithThreeMovesAndAComputerWithoutPlans) {
    for (const int seqNo : {0, 1}) {
        Seat seat{GameLogicZK::getPlayerLabelFromSeqNo(seqNo)};
        seat.addInterm({ACTION_PASS});
        seat.hand.reduceMove(5);
        EXPECT_EQ(seat.hand.intMoveLeft, 0);
        seat.resetMoves();
        EXPECT_EQ(seat.hand.intMoveLeft, 3);
        // resetMoves drops the intermediate cards of seat 1 but leaves those of seat 0.
        EXPECT_EQ(seat.hasNoIntermediateCards(), seqNo != 0);
    }
}

TEST(Seat, LabelsGiveTheirSeatNumber) {
    EXPECT_EQ(GameLogicZK::getSeqNoFromPlayerLabel("P3"), 2);
    for (const char* label : {"", "P", "Px"}) {
        EXPECT_EQ(GameLogicZK::getSeqNoFromPlayerLabel(label), -1);
    }
}

TEST(Rent, ACardAndAGroupMayReadDifferentRows) {
    const struct {
        const char *rentCard, *table;
        int byCard, byGroup;
    } cases[] = {
        {"RENT_BLUE_GREEN", "BLUE: BLUE BLUE HOUSE HOTEL", 15, 15},
        {"RENT_BROWN_LIGHTBLUE", "BLACK_LIGHTBLUE: BLACK_LIGHTBLUE WILD_ALL WILD_ALL HOUSE", 6, 7},
        {"RENT_RED_YELLOW", "WILD_ALL: WILD_ALL WILD_ALL", 4, 4},
        {"RENT_WILD_ALL", "WILD_ALL: WILD_ALL WILD_ALL", 8, 8},
        {"RENT_ORANGE_PINK", "RED: RED", 0, 0},
    };
    for (const auto& [rentCard, table, byCard, byGroup] : cases) {
        const Seat seat = toSeat(rentCard, table);
        const GroupName group = seat.table.getPropertyCards().front().first;
        // The table holds a single group, so both lookups concern the same cards, yet the
        // BLACK_LIGHTBLUE row yields 6 by card and 7 by group.
        EXPECT_EQ(seat.table.checkIfTheRentHasCorrespondingGroup(toCard(rentCard)).intRentValue, byCard)
            << table;
        EXPECT_EQ(seat.checkIfTheGroupHasCorrespondingRent(group).intRentValue, byGroup) << table;
    }
}

TEST(Rent, ATwoColorGroupPrefersARentCardOfItsFirstColor) {
    const Seat seat =
        toSeat("RENT_BROWN_LIGHTBLUE RENT_BLACK_LIGHTGREEN", "BLACK_LIGHTBLUE: BLACK_LIGHTBLUE");
    // Both rent cards fit the group. The one for BLACK wins although it comes second in the hand.
    EXPECT_EQ(seat.checkIfTheGroupHasCorrespondingRent(PROPERTY_BLACK_LIGHTBLUE).strRentCard,
              ACTION_RENT_BLACK_LIGHTGREEN);
}

TEST(MoveValidation, TheSecondStepRejectsWhatTheFirstLetsThrough) {
    // A lone BLUE is worth 3, so one DOUBLE_RENT makes 6 and two make 12. RENT_RED_YELLOW finds no
    // group of its colors, which gives amount 0. The target's lone RED is enough for SLY and
    // FORCED but not for DEAL. The general check depends on order: RENT_BLUE_GREEN before 1M
    // passes it, 1M before RENT_BLUE_GREEN does not.
    const struct {
        const char* selection;
        bool isValidGeneral, isValid;
        int amount, cardsUsed;
    } cases[] = {
        {"", false, false, -1, 0},
        {"1M", false, false, -1, 0},
        {"NO", false, false, -1, 1},
        {"DEBT", true, true, 5, 1},
        {"SLY", true, true, -1, 1},
        {"FORCED", true, true, -1, 1},
        {"DEAL", true, false, -1, 1},
        {"RENT_RED_YELLOW", true, false, 0, 1},
        {"RENT_RED_YELLOW DOUBLE_RENT", true, false, -1, 0},
        {"DOUBLE_RENT RENT_BLUE_GREEN", true, true, 6, 2},
        {"DOUBLE_RENT RENT_BLUE_GREEN DOUBLE_RENT", true, true, 12, 3},
        {"DOUBLE_RENT DOUBLE_RENT", false, false, -1, 0},
        {"RENT_BLUE_GREEN RENT_BLUE_GREEN DOUBLE_RENT", true, false, -1, 0},
        {"RENT_BLUE_GREEN RENT_WILD_ALL", false, false, -1, 0},
        {"RENT_BLUE_GREEN HOUSE", true, false, -1, 0},
        {"RENT_BLUE_GREEN 1M", true, false, -1, 0},
        {"1M RENT_BLUE_GREEN", false, false, -1, 0},
    };
    for (const auto& [selection, isValidGeneral, isValid, amount, cardsUsed] : cases) {
        SCOPED_TRACE(selection);
        Seat actor = toSeat(selection, "BLUE: BLUE");
        for (const Card card : toCards(selection)) {
            actor.hand.selectCard(card);
        }
        const auto general = GameLogicZK::getIsDecidedCardsValidGeneral(actor.hand.getObjHandCardDecided());
        const auto specific = GameLogicZK::getIsDecidedCardsValidSpecific2(actor, toSeat("", "RED: RED"));
        EXPECT_EQ(general.isValid, isValidGeneral);
        EXPECT_EQ(specific.isValid, isValid);
        EXPECT_EQ(specific.intAmt, amount);
        EXPECT_EQ(specific.intTotalCards, cardsUsed);
        // DOUBLE_RENT has no underscore after RENT, so the search does not take it for a rent
        // card. An invalid move can still count as rent: RENT_RED_YELLOW alone uses one card and
        // is expected to.
        EXPECT_EQ(specific.isRent,
                  std::string_view(selection).find("RENT_") != std::string_view::npos && cardsUsed > 0);
    }
}

} // namespace
} // namespace dudedi
