/*
 * Checks the card table in the assets against the rules. The first cell of a row names the card,
 * and the other cells must equal what the rules give for it. The row count must match the default
 * card set.
 */
#include "Board/Basics/CardUI.h"
#include "Rules/CardElement/GroupRules.h"
#include "Rules/CardElement/SplitText.h"
#include "Rules/Settings/Limits.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dudedi {
namespace {

/// The rents from one card up to the full set, as a property prints them.
std::string rentLadderOf(Card card) {
    std::string ladder;
    for (int count = 1; count <= GameLogicZK::getSetSize(card); ++count) {
        // A set of three with rents 1, 2 and 4 would give "1 2 4", with no space at either end.
        ladder += (count > 1 ? " " : "") + std::to_string(GameLogicZK::getRentAmtByRules(card, count));
    }
    return ladder;
}

/// The figure in an action's caption.
std::string amountOf(Card card) {
    const int amount =
        card->isPass ? GameLogicZK::NUM_CARDS_GIVEN : card->cardAttackValue + GameLogicZK::getAddOnRent(card);
    // A sum of zero means that the card prints no figure, so its cell must be empty.
    return amount > 0 ? std::to_string(amount) : "";
}

TEST(CardFaces, PrintWhatTheRulesSay) {
    const Driver driver({.startAt = StartAt::EmptyStage});
    std::ifstream table(DUDEDI_SOURCE_DIR "/assets/cards/cards.csv");
    std::string row;
    // Cells are read by position, so other columns stop the test here. This also takes the heading
    // out of the row count.
    ASSERT_TRUE(std::getline(table, row) && row.starts_with("card,value,rents,amount,"));

    std::size_t rows = 0;
    for (; std::getline(table, row); ++rows) {
        SCOPED_TRACE(row);
        const auto cells = splitText(row, ',');
        const Card card = Card::parse(cells.at(0)).value();
        EXPECT_EQ(cells.at(1), std::to_string(card->cardValue));
        EXPECT_EQ(cells.at(2), card->isProperty() && !card->isWildProperty() ? rentLadderOf(card) : "");
        EXPECT_EQ(cells.at(3), amountOf(card));
        EXPECT_EQ(CardUI::pictureOf(card).size, (Size{100, 100}));
    }
    EXPECT_EQ(rows, DataCenter::DEFAULT_CARD_SET.size());
}

} // namespace
} // namespace dudedi
