/*
 * Stacks a text over a coloured band, then starts the fade and the knock from the constructor, so
 * a caller only has to add the node.
 */
#include "Board/GamePopUp/ErrorPop.h"

#include "Board/Basics/ShowBriefly.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Board/GameAssets/Sounds.h"
#include "Engine/Display/Quad.h"
#include "Engine/Display/TextField.h"

namespace dudedi {
namespace {

constexpr Rect BAND{0, 320, StageWidth, 150};
constexpr Color BAND_COLOR = 0x3E0505;
constexpr double FADE_SECONDS = 3;

} // namespace

ErrorPop::ErrorPop(std::string_view strErr) {
    add<Quad>(BAND.size(), BAND_COLOR);
    add<TextField>(BAND.size(), "Error: " + std::string(strErr), GameLogicZK::GAME_TEXTROBOTO45WHITE,
                   TextFit::Shrink);
    setPosition(BAND.origin());
    // Ease-in starts slowly, so the message stays readable for the first part of the three
    // seconds.
    showBriefly(*this, {.seconds = FADE_SECONDS, .transition = Transition::EaseIn, .alpha = 0});
    Sounds::playHitSound();
}

} // namespace dudedi
