/*
 * Checks how a table groups, moves, arranges and parses its cards. A test writes the table as
 * text, with groups parted by "|" and the money pile, if there is one, in a part without a colon;
 * it then runs an operation and compares the outcome through expectTable. The string tests at the
 * end use the program's own format, in which "$" parts groups, "#" follows a group's name and "@"
 * parts cards.
 */
#include "CardText.h"
#include "Rules/CardElement/CardListText.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using namespace Cards;

void expectTable(const TableCards& table, std::string_view expected) {
    EXPECT_EQ(describe(table), describe(toTable(expected)));
}

TEST(TableCards, AHouseGoesOnTheFirstCompleteSetOrIsMoney) {
    TableCards table = toTable("RED: RED | BROWN: BROWN | BLUE: BLUE");
    // Without a complete set the HOUSE goes to the money pile, and false says so. The second HOUSE
    // lands there despite two complete sets, because of the flag. The HOTEL takes BROWN, the first
    // complete set in table order, and needs no house there.
    EXPECT_FALSE(table.doAddCardToTable(ACTION_HOUSE));
    table.doAddCardsToTable(toCards("BLUE BROWN"));
    EXPECT_FALSE(table.doAddCardToTable(ACTION_HOUSE, true));
    EXPECT_TRUE(table.doAddCardToTable(ACTION_HOTEL));
    expectTable(table, "HOUSE HOUSE | RED: RED | BROWN: BROWN BROWN HOTEL | BLUE: BLUE BLUE");
}

TEST(TableCards, TheSmartAddDissolvesVaguerGroups) {
    // GREEN pulls the vaguer BLUE_GREEN group into its own. Two two-color cards meet in the color
    // they share, here LIGHTBLUE. A RED_YELLOW card prefers a RED_YELLOW group to RED, and a
    // WILD_ALL joins the complete BLUE before the unfinished RED.
    const struct {
        const char *before, *card, *after;
    } cases[] = {
        {"BLUE_GREEN: BLUE_GREEN | GREEN: GREEN WILD_ALL", "GREEN", "GREEN: GREEN GREEN WILD_ALL BLUE_GREEN"},
        {"WILD_ALL: WILD_ALL | RED: RED RED_YELLOW", "RED", "RED: RED RED_YELLOW RED WILD_ALL"},
        {"RED: RED RED_YELLOW", "RED", "RED: RED RED RED_YELLOW"},
        {"BLACK_LIGHTBLUE: BLACK_LIGHTBLUE", "BROWN_LIGHTBLUE", "LIGHTBLUE: BROWN_LIGHTBLUE BLACK_LIGHTBLUE"},
        {"RED_YELLOW: RED_YELLOW | RED: RED", "RED_YELLOW", "RED_YELLOW: RED_YELLOW RED_YELLOW | RED: RED"},
        {"BLUE: BLUE BLUE | RED: RED", "WILD_ALL", "BLUE: BLUE BLUE WILD_ALL | RED: RED"},
    };
    for (const auto& [before, card, after] : cases) {
        TableCards table = toTable(before);
        table.doSmartAddCardToTable(toCard(card));
        expectTable(table, after);
    }
}

TEST(TableCards, NamingWhatIsNotThereChangesNothing) {
    const char* start = "1M | RED: RED WILD_ALL | BLUE: BLUE BLUE HOUSE";
    TableCards table = toTable(start);
    EXPECT_FALSE(table.doMoveLastCard(PROPERTY_GREEN, PROPERTY_RED));
    EXPECT_FALSE(table.doMoveLastCard(PROPERTY_RED, PROPERTY_GREEN));
    EXPECT_FALSE(table.doMoveLastCard(PROPERTY_BLUE, PROPERTY_GREEN));
    EXPECT_FALSE(table.doMoveWildProperty(PROPERTY_BLUE, std::nullopt));
    EXPECT_EQ(table.removeOneKnownCardFromTable2(PROPERTY_RED, PROPERTY_BLUE), std::nullopt);
    EXPECT_EQ(table.removeOneKnownCardFromTable2(PROPERTY_GREEN, PROPERTY_GREEN), std::nullopt);
    // Taking out a missing group and putting the result back must not leave an empty GREEN group
    // behind.
    table.addGroupToTable(PROPERTY_GREEN, table.removeGroupFromTable(PROPERTY_GREEN));
    table.removeKnownCashFromTable(CASH_2M);
    expectTable(table, start);
}

TEST(TableCards, RegroupingAfterALoss) {
    // Buildings go to the money pile when their set is incomplete, and a group left without
    // properties disappears. A BLUE group with nothing but BLUE_GREEN takes that card's name, and
    // merges if such a group exists, as RED_YELLOW shows.
    const struct {
        const char *before, *after;
    } cases[] = {
        {"GREEN: GREEN GREEN HOUSE HOTEL", "HOTEL HOUSE | GREEN: GREEN GREEN"},
        {"BROWN: HOUSE", "HOUSE"},
        {"BLUE: BLUE_GREEN | RED: RED", "RED: RED | BLUE_GREEN: BLUE_GREEN"},
        {"RED_YELLOW: RED_YELLOW | RED: RED_YELLOW", "RED_YELLOW: RED_YELLOW RED_YELLOW"},
        // Out of tidy order, as a Forced Deal leaves them.
        {"RED: WILD_ALL RED", "RED: RED WILD_ALL"},
        {"GREEN: GREEN HOUSE GREEN", "HOUSE | GREEN: GREEN GREEN"},
    };
    for (const auto& [before, after] : cases) {
        TableCards table = toTable(before);
        table.doHandleTableCardGroup();
        expectTable(table, after);
    }
}

TEST(Arrangement, LosesNeitherAHouseNorASet) {
    // The WILD_ALL goes to BLUE, which one card completes, not to BLACK, which needs two. A BLACK
    // set with a house keeps its wild cards. A pair of WILD_ALL counts as a set already and is not
    // broken up for BLACK.
    const struct {
        const char *before, *after;
        int sets;
    } cases[] = {
        {"", "", 0},
        {"BLACK: BLACK | BLUE: BLUE | WILD_ALL: WILD_ALL", "BLACK: BLACK | BLUE: BLUE WILD_ALL", 1},
        {"BLACK: BLACK WILD_ALL WILD_ALL HOUSE | RED: RED", "RED: RED | BLACK: BLACK WILD_ALL WILD_ALL HOUSE",
         1},
        {"WILD_ALL: WILD_ALL WILD_ALL | BLACK: BLACK", "WILD_ALL: WILD_ALL WILD_ALL | BLACK: BLACK", 1},
    };
    for (const auto& [before, after, sets] : cases) {
        TableCards table = toTable(before);
        EXPECT_EQ(table.getAutoArrangedTablePropertyCards().potential_set, sets) << before;
        table.doAITidyTablePropertyCard();
        expectTable(table, after);
    }
}

TEST(TableStrings, TheCashStringFollowsTheKindsAsTheyArrived) {
    TableCards table = toTable("PASS 5M NO | BLUE: BLUE BLUE HOUSE");
    table.doMoveLastCard(PROPERTY_BLUE, std::nullopt);
    // PASS came first, so the actions lead, and NO joins them ahead of the earlier 5M.
    // getCashPileCards uses another order: money, buildings, actions.
    EXPECT_EQ(table.getCashActionCardsInString(), "ACTION_PASS@ACTION_NO@CASH_5M@ACTION_HOUSE");
    EXPECT_EQ(table.getCashPileCards(), toCards("5M HOUSE PASS NO"));
    expectTable(TableCards::parse(table.getCashActionCardsInString(), "").value(), "PASS NO HOUSE 5M");
}

TEST(TableStrings, ColorsAndSetSizesAreNotChecked) {
    const auto table =
        TableCards::parse("", "PROPERTY_RED#ACTION_HOTEL@PROPERTY_BLUE$PROPERTY_PINK#ACTION_HOUSE");
    expectTable(table.value(), "RED: HOTEL BLUE | PINK: HOUSE");
}

TEST(TableStrings, RefuseWhatCannotBeATable) {
    for (const char* cash : {"CASH_7M", "@", "CASH_1M@", "CASH_1M@@CASH_2M", "PROPERTY_RED"}) {
        EXPECT_FALSE(TableCards::parse(cash, "")) << cash;
    }
    for (const char* properties :
         {"$", "#", "PROPERTY_RED", "PROPERTY_RED#", "PROPERTY_RED#PROPERTY_RED$",
          "PROPERTY_GOLD#PROPERTY_RED", "CASH_1M#PROPERTY_RED", "PROPERTY_RED#CASH_1M",
          "PROPERTY_RED#ACTION_PASS", "PROPERTY_RED#PROPERTY_RED#PROPERTY_RED",
          "PROPERTY_RED#PROPERTY_RED$PROPERTY_RED#PROPERTY_RED"}) {
        EXPECT_FALSE(TableCards::parse("", properties)) << properties;
    }
    // 104 cards are the limit for pile and groups together, so one property more is refused. How
    // often a single card occurs is not checked: 104 times CASH_1M passes.
    const std::string wholeDeck = writeCardList(std::vector(104, CASH_1M));
    EXPECT_TRUE(TableCards::parse(wholeDeck, ""));
    EXPECT_FALSE(TableCards::parse(wholeDeck, "PROPERTY_RED#PROPERTY_RED"));
    EXPECT_FALSE(readCardList(wholeDeck + "@CASH_1M"));
}

} // namespace
} // namespace dudedi
