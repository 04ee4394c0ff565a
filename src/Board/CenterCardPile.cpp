/*
 * Draws the pile as up to three overlapping covers, or as an end picture when the count is zero.
 * Local play asks `piles` for the count and whether it has just been refilled, while a network
 * count comes in as a bare number. Both end in one redraw from scratch.
 */
#include "Board/CenterCardPile.h"

#include "Board/Basics/Blink.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/Image.h"

namespace dudedi {
namespace {

constexpr Size CARD_SIZE{100, 100};
constexpr int MAX_CARD = 3;
constexpr float CARD_INTERVAL_X = 6;
constexpr float CARD_INTERVAL_OFFSET_X = 40;
constexpr double REFILL_SECONDS = 2;
constexpr Rect ARROW_BOX{45, -20, 20, 34};

/// One cover for each third of the deck, or part of one.
int countCovers(int cardsLeft) {
    constexpr int DECK = CardSet::initTotalSize;
    // Rounds up, so a single card still shows one cover; an exact third of the deck gives 1 and a
    // full deck gives 3.
    return cardsLeft < 0 ? MAX_CARD : (MAX_CARD * cardsLeft + DECK - 1) / DECK;
}

} // namespace

CenterCardPile::CenterCardPile() {
    drawStack(CardSet::initTotalSize, false);
}

void CenterCardPile::doUpdateCenterCardsLeft() {
    // This must come first, so that the count read below already takes in a refill.
    const bool isRefilled = piles.doUpdateCenterCardsLeft();
    drawStack(piles.cardSet.getCardsLeft(), isRefilled);
}

void CenterCardPile::doLANUpdateCenterCardsLeft(int cardsLeft) {
    drawStack(cardsLeft, false);
}

void CenterCardPile::drawStack(int cardsLeft, bool isRefilled) {
    disposeChildren();
    if (cardsLeft == 0) {
        add<Image>(AssetBoss::picture("card-endnow"), CARD_SIZE);
    }
    for (int i = 0; i < countCovers(cardsLeft); ++i) {
        const Point place{i * CARD_INTERVAL_X, 0};
        Image& cover = addAt<Image>(place, AssetBoss::picture("card-cover"), CARD_SIZE);
        // After a refill the covers above the first slide in from the right: the second starts at
        // x = 46 and settles at 6.
        if (isRefilled && i > 0) {
            cover.setPosition(place + Point{CARD_INTERVAL_OFFSET_X, 0});
            cover.tween({.seconds = REFILL_SECONDS, .transition = Transition::EaseInOut, .position = place});
        }
    }
}

void CenterCardPile::showBlinking() {
    stopBlinking();
    arrowIndicator = addAt<Image>(ARROW_BOX.origin(), AssetBoss::picture("turn-big"), ARROW_BOX.size());
    startBlink(*arrowIndicator);
}

void CenterCardPile::stopBlinking() {
    arrowIndicator.dispose();
}

} // namespace dudedi
