/*
 * Draws a bar for each axis that overflows enough. Size, offset and limit are read from the
 * container at each draw, so there is no scroll state here to keep in step.
 */
#include "Engine/Controls/ScrollIndicator.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Painter.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr float THICKNESS = 5;
constexpr float MARGIN = 3;
constexpr float MIN_LENGTH = 24;
constexpr float ALPHA = 0.7F;
/// Content that only pokes out, with its last margin say, is not worth a bar.
constexpr float MIN_OVERFLOW = 48;

struct Span {
    float start;
    float length;
};

// Needs `maxOffset` above zero, which the callers' threshold ensures. A side of 206 with as much
// again hidden gives a track of 200 and a bar of 100; at offset 103 it starts at 53. The cap at 1
// keeps the bar on its track while shrunken content awaits its clamp.
Span barAlong(float side, float offset, float maxOffset) {
    const float track = side - 2 * MARGIN;
    const float length = std::max(MIN_LENGTH, track * side / (side + maxOffset));
    return {MARGIN + (track - length) * std::min(1.0F, offset / maxOffset), length};
}

} // namespace

ScrollIndicator::ScrollIndicator(const ScrollContainer& container) : container(container) {
    setAlpha(ALPHA);
}

void ScrollIndicator::draw(Painter& painter) {
    const auto [width, height] = container.size();
    const Point offset = container.scrollOffset();
    const Point maxOffset = container.maxScrollOffset();
    const auto fillBar = [&](Rect bar) { painter.fillRoundedRect(bar, THICKNESS / 2, Theme::MIST); };
    if (maxOffset.x >= MIN_OVERFLOW) {
        const Span bar = barAlong(width, offset.x, maxOffset.x);
        fillBar({bar.start, height - MARGIN - THICKNESS, bar.length, THICKNESS});
    }
    if (maxOffset.y >= MIN_OVERFLOW) {
        const Span bar = barAlong(height, offset.y, maxOffset.y);
        fillBar({width - MARGIN - THICKNESS, bar.start, THICKNESS, bar.length});
    }
}

} // namespace dudedi
