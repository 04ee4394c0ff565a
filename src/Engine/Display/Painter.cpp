#include "Engine/Display/Painter.h"

#include "Engine/Display/Canvas.h"
#include "Engine/Display/Node.h"

#include <algorithm>
#include <cmath>

namespace dudedi {
namespace {

/// Bold letters are struck twice, this many ems apart, and take no more room than regular ones.
constexpr float BOLD_SHIFT = 0.035F;

} // namespace

Painter::Painter(Canvas& canvas, Transform toPixels, Size stageSize)
    : canvas(canvas), toPixels(toPixels), clip(pixelsOf(Rect::at({}, stageSize))) {}

Painter Painter::forChild(const Node& child) const {
    Painter painter = *this;
    painter.toPixels = toPixels.nested(child.position(), child.scale());
    painter.alpha *= child.isVisible() ? child.alpha() : 0;
    if (child.isClipping()) {
        painter.clip = clip.intersected(painter.pixelsOf(Rect::at({}, child.size())));
    }
    return painter;
}

bool Painter::wouldHide(Rect area, const Painter& other) const {
    return alpha >= 1 && pixelsOf(area).intersected(clip).contains(other.clip);
}

// Each edge goes to the nearest pixel, so that neighbours neither overlap nor leave a gap.
Rect Painter::pixelsOf(Rect area) const {
    const Rect exact = toPixels.apply(area);
    const float left = std::floor(exact.x + 0.5F);
    const float top = std::floor(exact.y + 0.5F);
    return {left, top, std::floor(exact.right() + 0.5F) - left, std::floor(exact.bottom() + 0.5F) - top};
}

bool Painter::prepare(Rect pixels) {
    if (pixels.intersected(clip).isEmpty()) {
        return false;
    }
    canvas.setClip(clip);
    return true;
}

void Painter::fillRect(Rect area, Color color) {
    if (const Rect pixels = pixelsOf(area); prepare(pixels)) {
        canvas.fillRect(pixels, {color, alpha});
    }
}

void Painter::fillRoundedRect(Rect area, float radius, Color color) {
    if (const Rect pixels = pixelsOf(area); prepare(pixels)) {
        canvas.fillRoundedRect(pixels, radius * toPixels.scale.height, {color, alpha});
    }
}

void Painter::fillTriangle(Rect area, bool pointsDown, Color color) {
    if (const Rect pixels = pixelsOf(area); prepare(pixels)) {
        canvas.fillTriangle(pixels, pointsDown, {color, alpha});
    }
}

void Painter::drawPicture(const Picture& picture, Rect area, Color tint) {
    if (const Rect pixels = pixelsOf(area); prepare(pixels)) {
        canvas.drawPart(*picture.sheet, picture.pixels, pixels, {tint, alpha});
    }
}

void Painter::drawLine(const std::u32string& line, Rect area, const Pen& pen) {
    if (const Rect pixels = pixelsOf(area); prepare(pixels)) {
        const Size em = toPixels.scale * pen.size;
        canvas.drawLine(line, pen.font, em, pixels.origin(), {pen.color, alpha});
        if (pen.isBold) {
            const Point shift{std::max(1.0F, std::round(em.width * BOLD_SHIFT)), 0};
            canvas.drawLine(line, pen.font, em, pixels.origin() + shift, {pen.color, alpha});
        }
    }
}

} // namespace dudedi
