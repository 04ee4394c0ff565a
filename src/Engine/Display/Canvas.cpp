/*
 * Draws shapes, pictures and lines of text through the renderer, making textures for what is not a
 * plain rectangle. These are made at the size in which they are shown, and cached under the values
 * that they are looked up by. Shapes are white and take their colour from the ink as they are
 * drawn, so one texture serves all colours. Drawing belongs between `beginFrame` and `endFrame`,
 * which presents the frame before the caches let go of what it did not use.
 */
#include "Engine/Display/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dudedi {
namespace {

constexpr Color LETTERBOX_COLOR = 0x000000;

// Coverage becomes the alpha in the top byte: 0.5 gives 0x7FFFFFFF. Callers pass plain distances,
// so values outside 0 to 1 are expected and clamped.
std::uint32_t whiteOf(double coverage) {
    return static_cast<std::uint32_t>(std::clamp(coverage, 0.0, 1.0) * 0xFF) << 24 | 0xFFFFFF;
}

/// A white disc with a smooth edge; its quarters are the corners of rounded rectangles.
Bitmap makeDisc(int radius) {
    std::vector<std::uint32_t> pixels;
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            // Measured from the pixel's centre: coverage is 1 half a pixel inside the rim, 0.5 on
            // it and 0 half a pixel outside.
            pixels.push_back(whiteOf(radius + 0.5 - std::hypot(x + 0.5, y + 0.5)));
        }
    }
    return Bitmap::fromPixels(pixels, 2 * radius);
}

/// A white triangle with smooth flanks.
Bitmap makeTriangle(Size size, bool pointsDown) {
    const double half = size.width / 2;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size.height; ++y) {
        // The distance from the tip sets the half width of a row. In a triangle 10 by 10 that
        // points up, row 4 is 4.5 from the tip and reaches 5 * 4.5 / 10 = 2.25 to each side.
        const double fromTip = pointsDown ? size.height - y - 0.5 : y + 0.5;
        for (int x = 0; x < size.width; ++x) {
            pixels.push_back(whiteOf(half * fromTip / size.height + 0.5 - std::abs(x + 0.5 - half)));
        }
    }
    return Bitmap::fromPixels(pixels, static_cast<int>(size.width));
}

} // namespace

void Canvas::beginFrame() {
    clip = {};
    renderer.clear({LETTERBOX_COLOR});
}

void Canvas::endFrame() {
    renderer.present();
    discs.endFrame();
    triangles.endFrame();
    resizedParts.endFrame();
    lines.endFrame();
}

void Canvas::setClip(Rect area) {
    // Stores the new area and compares the old one, so the renderer hears only of changes.
    if (std::exchange(clip, area) != area) {
        renderer.setClip(area);
    }
}

void Canvas::fillRect(Rect area, Ink ink) {
    if (!area.isEmpty()) {
        renderer.fillRect(area, ink);
    }
}

void Canvas::fillRoundedRect(Rect area, float radius, Ink ink) {
    // Rounded to whole pixels, as the disc is made of them, and at most half of each side. A
    // radius of 12.6 gives 13, but 10 in an area 20 high.
    const float corner = std::floor(std::min({radius + 0.5F, area.width / 2, area.height / 2}));
    const Size inner{area.width - 2 * corner, area.height - 2 * corner};
    // The three bands meet without overlapping, so a translucent ink is not laid on twice.
    fillRect({area.x + corner, area.y, inner.width, corner}, ink);
    fillRect({area.x, area.y + corner, area.width, inner.height}, ink);
    fillRect({area.x + corner, area.bottom() - corner, inner.width, corner}, ink);
    if (corner > 0) {
        fillCorners(area, corner, ink);
    }
}

void Canvas::fillCorners(Rect area, float radius, Ink ink) {
    const Texture& disc = discs.get(radius, [radius] { return makeDisc(static_cast<int>(radius)); });
    const Size quarter{radius, radius};
    // Each `side` picks a quarter of the disc, which is two radii wide, and the matching corner of
    // the area.
    for (const Point side : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point shift{side.x * (area.width - radius), side.y * (area.height - radius)};
        renderer.draw(disc, Rect::at(side * radius, quarter), Rect::at(area.origin() + shift, quarter), ink);
    }
}

void Canvas::fillTriangle(Rect area, bool pointsDown, Ink ink) {
    const Texture& triangle = triangles.get({area.width, area.height, pointsDown},
                                            [&] { return makeTriangle(area.size(), pointsDown); });
    renderer.draw(triangle, triangle.whole(), area, ink);
}

// A GPU scales for nothing. In software a picture is scaled once, well, and then only copied.
void Canvas::drawPart(const Sheet& sheet, Rect part, Rect area, Ink ink) {
    if (const Texture* texture = sheet.texture()) {
        renderer.draw(*texture, part, area, ink);
        return;
    }
    const Texture& resized = resizedParts.get({&sheet, part.x, part.y, area.width, area.height},
                                              [&] { return sheet.bitmapOf(part).resized(area.size()); });
    renderer.draw(resized, resized.whole(), area, ink);
}

void Canvas::drawLine(const std::u32string& line, Font& font, Size em, Point topLeft, Ink ink) {
    // The colour is part of the key because it is baked into the texture. The draw below therefore
    // passes only the alpha, and a fading line keeps its texture.
    const Texture& texture = lines.get({&font, em.width, em.height, ink.color, line},
                                       [&] { return font.rasterise(line, em, ink.color); });
    renderer.draw(texture, texture.whole(), Rect::at(topLeft, texture.whole().size()), {.alpha = ink.alpha});
}

} // namespace dudedi
