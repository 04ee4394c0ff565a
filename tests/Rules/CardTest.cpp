/*
 * These tests draw from the deck and the two piles and look up card facts and rents, comparing the
 * results with fixed numbers. Exact tests count what comes out of a full or hand-made pile. The
 * draw-rate test instead repeats a seeded draw many times and allows a margin. Chance is shared by
 * every draw, so a test that depends on particular draws seeds it first.
 */
#include "CardText.h"
#include "Rules/CardElement/CardPiles.h"
#include "Rules/CardElement/GroupRules.h"
#include "Rules/Settings/Chance.h"

#include <gmock/gmock.h>

#include <map>

namespace dudedi {
namespace {

using namespace Cards;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Replaces the full deck that a new CardSet holds. The strong cards lie together at the front,
// unshuffled, so any mixing has to come from the draw itself.
CardSet toPile(int strongCards, int otherCards) {
    CardSet pile;
    pile.arrFullSet.assign(strongCards, ACTION_NO);
    pile.arrFullSet.insert(pile.arrFullSet.end(), otherCards, CASH_1M);
    return pile;
}

double getStrongCardRate(const CardSet& start) {
    constexpr int DRAWS = 10000;
    int strong = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        // Each draw works on a fresh copy, so the pile keeps its size and its share of strong
        // cards. Drawing from one pile would change both after the first card.
        strong += CardSet(start).distributeManyCardsWithPartialChance(1).at(0) == ACTION_NO;
    }
    return static_cast<double>(strong) / DRAWS;
}

TEST(Card, ReadsItsFactsFromItsName) {
    EXPECT_EQ(CASH_10M->cardValue, 10);
    EXPECT_THAT(PROPERTY_BROWN_LIGHTBLUE->arrColorCodes, ElementsAre(CardColor::BROWN, CardColor::LIGHTBLUE));
    EXPECT_THAT(PROPERTY_WILD_ALL->arrColorCodes, SizeIs(10));
    EXPECT_TRUE(PROPERTY_WILD_ALL->isWildProperty());
    EXPECT_FALSE(ACTION_RENT_RED_YELLOW->isWildProperty());
    EXPECT_TRUE(ACTION_RENT_RED_YELLOW->isAttackMany());
    EXPECT_EQ(ACTION_RENT_WILD_ALL->cardAttackTarget, AttackTarget::ONE);
    EXPECT_FALSE(ACTION_NO->isAttack);
}

TEST(Card, RefusesNamesThatTheDeckLacks) {
    for (const char* name :
         {"", "CASH", "CASH_7M", "cash_1m", "CASH_1M ", "PROPERTY_GREEN_BLUE", "ACTION_RENT"}) {
        EXPECT_EQ(Card::parse(name), std::nullopt) << name;
    }
}

TEST(CardSet, HoldsTheWholeDeck) {
    std::map<CardType, std::vector<Card>> kinds;
    // Asking for more cards than there are ends at the empty pile: 20 + 38 + 46 makes the 104
    // checked below.
    for (const Card card : CardSet().distributeManyCards(200)) {
        kinds[card->cardType].push_back(card);
    }
    EXPECT_EQ(CardSet().getCardsLeft(), 104);
    EXPECT_THAT(kinds[CardType::CASH], SizeIs(20));
    EXPECT_THAT(kinds[CardType::PROPERTY], SizeIs(38));
    EXPECT_THAT(kinds[CardType::ACTION], SizeIs(46));
    EXPECT_EQ(sumOfValues(kinds[CardType::CASH]), 57);
    EXPECT_EQ(sumOfValues(kinds[CardType::PROPERTY]), 86);
    EXPECT_EQ(sumOfValues(kinds[CardType::ACTION]), 103);
}

TEST(CardSet, ASeedRepeatsTheDraws) {
    Chance::seed(7);
    const std::vector<Card> first = CardSet().distributeManyCards(20);
    EXPECT_NE(CardSet().distributeManyCards(20), first);
    Chance::seed(7);
    EXPECT_EQ(CardSet().distributeManyCards(20), first);
}

TEST(CardSet, AnEasyOpponentRarelyDrawsAStrongCardUntilThePileIsSmall) {
    Chance::seed(1);
    // With 17 cards a strong one comes at a fifth of its plain share, 0.2 * 5 / 17 or about 0.059.
    // With 16 cards the plain share 5 / 16, about 0.31, applies. Both margins are about four
    // standard deviations of 10000 draws.
    EXPECT_NEAR(getStrongCardRate(toPile(5, 12)), 0.2 * 5 / 17, 0.01);
    EXPECT_NEAR(getStrongCardRate(toPile(5, 11)), 5.0 / 16, 0.02);
}

TEST(CardSet, APartialChanceDrawEndsWhenOnlyStrongCardsAreLeft) {
    CardSet pile = toPile(30, 0);
    pile.addOnCardPile({ACTION_REQUEST_DEAL});
    EXPECT_THAT(pile.distributeManyCardsWithPartialChance(40), SizeIs(31));
    EXPECT_EQ(pile.distributeOneCardWithPartialChance(), std::nullopt);
}

TEST(CardPiles, RefillOnlyBelowTenCardsAndNeverInADraw) {
    // Ten cards are still enough. After one draw, nine remain and the three used cards join them,
    // which gives 12.
    CardPiles piles{.cardSet = toPile(0, 10), .arrConsumedCardPile = toCards("PASS NO SLY")};
    EXPECT_FALSE(piles.doUpdateCenterCardsLeft());
    piles.cardSet.distributeOneCard();
    EXPECT_TRUE(piles.doUpdateCenterCardsLeft());
    EXPECT_EQ(piles.cardSet.getCardsLeft(), 12);
    EXPECT_THAT(piles.arrConsumedCardPile, IsEmpty());

    // The used PASS stays out of the draw: three cards come, not four.
    piles = {.cardSet = toPile(0, 3), .arrConsumedCardPile = {ACTION_PASS}};
    EXPECT_THAT(piles.doGet5Cards(), SizeIs(3));
    EXPECT_TRUE(piles.isCenterCardRunOut());
}

TEST(GroupRules, RentStopsRisingAtTheEndOfItsRow) {
    EXPECT_EQ(GameLogicZK::getRentAmtByRules(PROPERTY_BLUE, 1), 3);
    EXPECT_EQ(GameLogicZK::getRentAmtByRules(PROPERTY_BLUE, 3), 8);
    EXPECT_EQ(GameLogicZK::getRentAmtByRules(PROPERTY_BLACK, 3), 3);
    EXPECT_EQ(GameLogicZK::getRentAmtByRules(PROPERTY_BLACK, 5), 4);
}

} // namespace
} // namespace dudedi
