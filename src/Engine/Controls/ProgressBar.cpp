#include "Engine/Controls/ProgressBar.h"

#include "Engine/Controls/Shapes.h"
#include "Engine/Controls/Theme.h"

#include <algorithm>
#include <cmath>

namespace dudedi {
namespace {

constexpr float FILL_MARGIN = 4;
constexpr Color RIM = 0xE6D6AF;
constexpr float RIM_WIDTH = 2;

} // namespace

ProgressBar::ProgressBar(Size size) : Node(size) {}

void ProgressBar::setValue(float value) {
    ratio = std::clamp(value, 0.0F, 1.0F);
    invalidate();
}

void ProgressBar::draw(Painter& painter) {
    Shapes::fillOutlined(painter, bounds(), size().height / 2, Theme::CREAM, {RIM, RIM_WIDTH});
    if (ratio > 0) {
        // The fill starts as a disc, the smallest shape that keeps its round ends.
        Rect fill = Shapes::inset(bounds(), FILL_MARGIN);
        fill.width = std::lerp(fill.height, fill.width, ratio);
        painter.fillRoundedRect(fill, fill.height / 2, Theme::GOLD);
    }
}

} // namespace dudedi
