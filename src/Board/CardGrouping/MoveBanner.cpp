/*
 * Builds a banner from a plain rectangle with text over it, then blinks the whole node. The
 * rectangle is added first so that it lies behind the text.
 */
#include "Board/CardGrouping/MoveBanner.h"

#include "Board/Basics/Blink.h"
#include "Board/Basics/TextStyles.h"
#include "Engine/Display/Quad.h"
#include "Engine/Display/TextField.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr float FULL_WIDTH = 600;
constexpr float TEXT_HEIGHT = 90;
constexpr Color BANNER_COLOR = 0xF0F0F0;
constexpr float BLINK_ALPHA = 0.1F;
constexpr double BLINK_SECONDS = 2;

} // namespace

MoveBanner::MoveBanner(std::string text, float tableWidth) {
    // A table 320 wide gets a banner of 320, and one of 640 a banner of 600.
    const float width = std::min(FULL_WIDTH, tableWidth);
    add<Quad>(Size{width, HEIGHT}, BANNER_COLOR);
    // Shrinking lets the same sentence fit the narrow banner as well.
    add<TextField>(Size{width, TEXT_HEIGHT}, std::move(text), GameLogicZK::GAME_TISA30BLACK, TextFit::Shrink);
    setTouchable(false);
    startBlink(*this, BLINK_ALPHA, BLINK_SECONDS);
}

} // namespace dudedi
