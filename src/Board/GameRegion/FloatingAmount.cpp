/*
 * Shows an amount as text on a rounded plate and hands the whole node to `showBriefly`, which
 * moves and fades text and plate together. The two subclasses only choose the colour, the duration
 * and the x position.
 */
#include "Board/GameRegion/FloatingAmount.h"

#include "Board/Basics/Millions.h"
#include "Board/Basics/ShowBriefly.h"
#include "Board/Basics/StageSize.h"
#include "Board/Basics/TextStyles.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Quad.h"
#include "Engine/Display/TextField.h"

#include <string>

namespace dudedi {
namespace {

constexpr Size TEXT_SIZE{StageWidth, 100};
constexpr float PLATE_HEIGHT = 60;
constexpr float START_Y = 280;
constexpr float END_Y = 260;
constexpr double OPPONENT_SECONDS = 1.5;
constexpr double PLAYER_SECONDS = 3;

} // namespace

FloatingAmount::FloatingAmount(int intValue, const TextStyle& style, double seconds, float x) {
    const std::string text = millions(intValue);
    // The plate follows the measured text, with 15 to spare at either side: a text 120 wide gets a
    // plate of 150 by 60. It is added before the text so that it lies beneath it.
    const Size plate{TextField::measure(text, style).width + PLATE_HEIGHT / 2, PLATE_HEIGHT};
    addAt<Quad>({(TEXT_SIZE.width - plate.width) / 2, (TEXT_SIZE.height - plate.height) / 2}, plate,
                Theme::CREAM, PLATE_HEIGHT / 2);
    add<TextField>(TEXT_SIZE, text, style, TextFit::Shrink);
    setPosition({x, START_Y});
    // The x stays the same, so the drift of 20 is purely upward.
    showBriefly(*this, {.seconds = seconds, .position = Point{x, END_Y}, .alpha = 0});
}

ShowAIRentValue::ShowAIRentValue(int intValue, float x)
    : FloatingAmount(intValue, GameLogicZK::GAME_TISA50LIGHTRED, OPPONENT_SECONDS, x) {}

ShowPlayerRentValue::ShowPlayerRentValue(int intValue)
    : FloatingAmount(intValue, GameLogicZK::GAME_TISA50LIGHTGREEN, PLAYER_SECONDS, 0) {}

} // namespace dudedi
