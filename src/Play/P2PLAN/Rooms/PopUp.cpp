/*
 * Lays a message over a dark band and starts its own fade on construction, so the caller has no
 * timer to run.
 */
#include "Play/P2PLAN/Rooms/PopUp.h"

#include "Board/Basics/ShowBriefly.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Engine/Display/TextField.h"

namespace dudedi {
namespace {

constexpr Rect BAND{0, 350, StageWidth, 150};
constexpr Color BAND_COLOR = 0x000044;
constexpr double FADE_SECONDS = 3;

} // namespace

PopUp::PopUp(std::string strMsg) : Quad(BAND.size(), BAND_COLOR) {
    setPosition(BAND.origin());
    // The text box is as large as the band, and a long message shrinks to fit it.
    add<TextField>(BAND.size(), std::move(strMsg), GameLogicZK::GAME_TEXTROBOTO45WHITE, TextFit::Shrink);
    showBriefly(*this, {.seconds = FADE_SECONDS, .alpha = 0});
}

} // namespace dudedi
