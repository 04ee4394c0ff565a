/*
 * Builds a lobby row, either a faint grey bar for a free seat or a bar, label and name for a taken
 * one, and works out where each row stands.
 */
#include "Play/P2PLAN/Rooms/PlayerInRoom.h"

#include "Board/Basics/SeatPictures.h"
#include "Board/Basics/TextStyles.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/Quad.h"
#include "Engine/Display/TextField.h"

namespace dudedi {
namespace {

constexpr Rect FIRST_ROW{10, 220, 620, 80};
constexpr float ROW_INTERVAL_Y = 90;
constexpr Color FREE_SEAT_COLOR = 0x888888;
constexpr float FREE_SEAT_ALPHA = 0.3F;
constexpr float CORNER_RADIUS = 20;
constexpr Rect LABEL_BOX{10, 10, 60, 60};
constexpr Rect NAME_BOX{90, 0, 520, 80};

} // namespace

Point PlayerInRoom::placeOfRow(int row) {
    // Rows are 80 high and start 90 apart, which leaves 10 between them: row 0 stands at y 220,
    // row 2 at 400.
    return FIRST_ROW.origin() + Point{0, row * ROW_INTERVAL_Y};
}

PlayerInRoom::PlayerInRoom() {
    add<Quad>(FIRST_ROW.size(), FREE_SEAT_COLOR, CORNER_RADIUS).setAlpha(FREE_SEAT_ALPHA);
}

PlayerInRoom::PlayerInRoom(std::string playerName, int playerSeq) {
    add<Image>(seatPicture(playerSeq, "target-bar"), FIRST_ROW.size());
    addAt<TextField>(NAME_BOX.origin(), NAME_BOX.size(), std::move(playerName),
                     GameLogicZK::GAME_ROBOTO25WHITE_ALIGNT_LEFT, TextFit::Shrink);
    // Added last, so that the label lies over the bar.
    addAt<Image>(LABEL_BOX.origin(), seatPicture(playerSeq, "target-label"), LABEL_BOX.size());
}

} // namespace dudedi
