#include "Play/P2PLAN/Rooms/PopUp.h"

#include "Board/Basics/TextStyles.h"
#include "Engine/Display/TextField.h"

namespace dudedi {
namespace {

constexpr Rect BAND{0, 350, 640, 150};
constexpr Color BAND_COLOR = 0x000044;
constexpr double FADE_SECONDS = 3;

} // namespace

PopUp::PopUp(std::string strMsg) : Quad(BAND.size(), BAND_COLOR) {
    setPosition(BAND.origin());
    setTouchable(false);
    add<TextField>(BAND.size(), std::move(strMsg), GameLogicZK::GAME_TEXTROBOTO45WHITE, TextFit::Shrink);
    tween({.seconds = FADE_SECONDS, .alpha = 0, .onComplete = [this] { dispose(); }});
}

} // namespace dudedi
