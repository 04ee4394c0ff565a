// Random changes of a table, sensible or not, must keep every card and leave a table that can be sent.

#include "CardText.h"
#include "Rules/CardElement/CardSet.h"
#include "Rules/Settings/Chance.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace dudedi {
namespace {

constexpr int TABLES = 200;
constexpr int CHANGES_PER_CARD = 3;

using CardBag = std::unordered_multiset<Card>;

// The bag counts equal cards separately. It includes the cash pile, so a card that leaves its
// group for that pile is not taken for lost.
CardBag getAllCards(const TableCards& table) {
    const std::vector<Card> cash = table.getCashPileCards();
    CardBag cards(cash.begin(), cash.end());
    for (const CardPayment& entry : table.getPropertyCardsInKeyOrder()) {
        cards.insert(entry.strCardName);
    }
    return cards;
}

// Needs at least one card in a group, which the loop in the test checks before each change.
CardPayment pickGroupCard(const TableCards& table) {
    const std::vector<CardPayment> entries = table.getPropertyCardsInKeyOrder();
    return entries[Chance::index(entries.size())];
}

void changeAtRandom(TableCards& table, CardBag& expected) {
    // COUNT must stay last: it is the number of changes to draw from.
    enum Change { MOVE, MOVE_OUT, ARRANGE, REGROUP, LOSE, COUNT };
    const CardPayment picked = pickGroupCard(table);
    const int sets = table.getTotalPropertySetOnTable();
    switch (Chance::index(COUNT)) {
    case MOVE: table.doMoveLastCard(*picked.strGroup, pickGroupCard(table).strGroup); break;
    case MOVE_OUT: table.doMoveLastCard(*picked.strGroup, std::nullopt); break;
    case ARRANGE:
        table.doAITidyTablePropertyCard();
        // Tidying may regroup cards freely but must not break up a full set without forming
        // another.
        EXPECT_GE(table.getTotalPropertySetOnTable(), sets);
        break;
    case REGROUP: table.doHandleTableCardGroup(); break;
    case LOSE:
        table.removeOneKnownCardFromTable2(*picked.strGroup, picked.strCardName);
        // Takes out a single copy, where erasing by value would remove every equal card.
        expected.extract(picked.strCardName);
        break;
    }
}

TEST(RandomTable, NeverLosesACard) {
    for (int seed = 0; seed < TABLES; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Chance::seed(seed);
        TableCards table;
        CardBag expected;
        for (const Card card : CardSet().distributeManyCards(CardSet::initTotalSize)) {
            if (!card->isProperty() && !card->isPropertyAddOn) {
                continue;
            }
            expected.insert(card);
            table.doSmartAddCardToTable(card);
            // The check is repeated for each change, because LOSE may have taken the last card.
            for (int change = 0; change < CHANGES_PER_CARD && table.getTotalPropertyOnTable() > 0; ++change) {
                changeAtRandom(table, expected);
            }
            ASSERT_EQ(getAllCards(table), expected);
            // A table can be sent if its two strings parse back into one.
            ASSERT_TRUE(
                TableCards::parse(table.getCashActionCardsInString(), table.getPropertyCardsInString()))
                << describe(table);
        }
    }
}

} // namespace
} // namespace dudedi
