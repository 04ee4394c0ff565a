/*
 * Checks how many card pictures the draw pile shows as it shrinks, and how it looks when empty and
 * when refilled.
 */
#include "Board/CenterCardPile.h"

#include "Engine/Display/Image.h"
#include "Rules/CardElement/Cards.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace dudedi {
namespace {

TEST(CenterCardPile, ThinsOutWithTheDrawPileAndSlidesInWhenRefilled) {
    Driver driver({.startAt = StartAt::EmptyStage});
    auto& pile = driver.stage().add<CenterCardPile>();
    // The counts lie on both sides of each step: 70 shows three cards but 69 two, and 35 two but
    // 34 one.
    for (const auto& [cardsLeft, covers] :
         {std::pair{-1, 3U}, {70, 3U}, {69, 2U}, {35, 2U}, {34, 1U}, {1, 1U}}) {
        pile.doLANUpdateCenterCardsLeft(cardsLeft);
        EXPECT_EQ(driver.findAll<Image>().size(), covers) << cardsLeft;
    }

    pile.piles.cardSet.arrFullSet.clear();
    pile.doUpdateCenterCardsLeft();
    EXPECT_TRUE(driver.showsPicture("card-endnow"));

    pile.piles.arrConsumedCardPile.assign(39, Cards::ACTION_PASS);
    pile.doUpdateCenterCardsLeft();
    // The refill starts 40 to the right of its resting place and has arrived within two seconds.
    EXPECT_EQ(driver.find<Image>().position().x, 46);
    driver.wait(2);
    EXPECT_EQ(driver.find<Image>().position().x, 6);
}

} // namespace
} // namespace dudedi
