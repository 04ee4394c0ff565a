/*
 * Draws a hand in a scrolling row and, for the local player, turns taps into selections. The hand
 * holds the selection, and each card view mirrors its part of it by being dimmed, so the two must
 * change together. A tap either changes both or bubbles the reason why it cannot. A redraw
 * discards all the views and builds new ones from the hand as it then stands.
 */
#include "Board/CardGrouping/PlayerHandCardGroupNew.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/NavigationEvent.h"
#include "Board/GameAssets/AssetBoss.h"
#include "Engine/Display/Quad.h"

namespace dudedi {
namespace {

constexpr Size HAND_SIZE{520, 100};
constexpr Size BACKING_SIZE{620, 100};
constexpr Color BACKING_COLOR = 0xF0F0F0;
constexpr float BACKING_ALPHA = 0.5F;
constexpr float HAND_CARD_INTERVAL_X_P1 = 70;
constexpr float HAND_CARD_INTERVAL_X = 5;
constexpr Size COVER_SIZE{20, 20};

} // namespace

PlayerHandCardGroupNew::PlayerHandCardGroupNew(Hand& hand, bool isMainPlayer)
    : ScrollContainer(HAND_SIZE), hand(hand), isMainPlayer(isMainPlayer) {
    if (isMainPlayer) {
        // Only the hand as dealt lies on this backing.
        content().add<Quad>(BACKING_SIZE, BACKING_COLOR).setAlpha(BACKING_ALPHA);
    }
    addCards();
}

void PlayerHandCardGroupNew::doRefreshCards() {
    // The new views start undimmed, so the hand must forget its selection too, or it would count
    // cards that no longer look selected.
    hand.resetTotalDecidedCard();
    content().disposeChildren();
    addCards();
}

void PlayerHandCardGroupNew::addCards() {
    if (isMainPlayer) {
        addFaces();
    } else {
        addCovers();
    }
}

void PlayerHandCardGroupNew::addFaces() {
    float x = 0;
    for (const Card card : hand.getHandCardsName()) {
        CardUI& view = content().addAt<CardUI>({x, 0}, card);
        // Capturing the view by reference holds because the handler belongs to that same view.
        view.onTouch(TouchPhase::Ended, [this, &view](const Touch&) { onCardTapped(view); });
        x += HAND_CARD_INTERVAL_X_P1;
    }
}

void PlayerHandCardGroupNew::addCovers() {
    for (int i = 0; i < hand.getTotalCards(); ++i) {
        // The backs overlap, each 20 wide and 5 further on: three of them cover 2 * 5 + 20 = 30
        // points.
        Image& cover = content().addAt<Image>({i * HAND_CARD_INTERVAL_X, 0}, AssetBoss::picture("card-cover"),
                                              COVER_SIZE);
        cover.onTouch(TouchPhase::Began, [this, &cover](const Touch&) {
            // The total is read at the touch, not when the backs were drawn.
            showCallout(*this, {"Card Left: " + std::to_string(hand.getTotalCards())}, {cover.stageBounds()});
        });
    }
}

void PlayerHandCardGroupNew::onCardTapped(CardUI& view) {
    if (isTapCenterRequired) {
        // This comes first, so while the pile must be tapped a selected card cannot be deselected
        // either.
        bubble(SelectionRefused{"Please Tap the Center Card Pile."});
    } else if (view.isDim()) {
        // Deselecting is tried before the hand is asked for a refusal, so a hand that accepts no
        // further card can still give one back.
        hand.deselectCard(view.card);
        view.showOriginal();
    } else if (const auto refusal = hand.getSelectionRefusal()) {
        bubble(SelectionRefused{*refusal});
    } else {
        hand.selectCard(view.card);
        view.showDimmer();
    }
}

} // namespace dudedi
