/*
 * Lays out the seat's pictures once and adds or removes only the turn marker afterwards.
 */
#include "Board/PlayerFrame.h"

#include "Board/Basics/Alerts.h"
#include "Board/Basics/Blink.h"
#include "Board/Basics/SeatPictures.h"
#include "Engine/Display/Image.h"

namespace dudedi {
namespace {

constexpr Rect LABEL_BOX{10, 10, 100, 100};
constexpr Point CASH_ICON{130, 10};
constexpr Point PROPERTY_ICON{130, 80};
// The marker is centred over the label: its middle is at x 50 + 10 = 60, as is the label's at 10 +
// 50.
constexpr Rect MARKER_BOX{50, 0, 20, 34};

} // namespace

PlayerFrame::PlayerFrame(Size size, int seatNumber) {
    add<Image>(seatPicture(seatNumber, "bg"), size);
    addAt<Image>(LABEL_BOX.origin(), seatPicture(seatNumber, "target-label"), LABEL_BOX.size());
    addAt<Image>(CASH_ICON, seatPicture(seatNumber, "cash"));
    addAt<Image>(PROPERTY_ICON, seatPicture(seatNumber, "prop"));
}

void PlayerFrame::showHighlight() {
    // Any earlier marker goes first, so repeated calls leave one marker and not a stack of them.
    showNormal();
    Image& marker = addAt<Image>(MARKER_BOX.origin(), AssetBoss::picture("turn-big"), MARKER_BOX.size());
    // The handler may hold the marker by reference because it is attached to that same marker.
    marker.onTouch(TouchPhase::Began, [this, &marker](const Touch&) {
        showCallout(*this, {"This Player's turn"}, {marker.stageBounds()});
    });
    startBlink(marker);
    imgHighlight = marker;
}

void PlayerFrame::showNormal() {
    imgHighlight.dispose();
}

} // namespace dudedi
