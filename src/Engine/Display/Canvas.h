#pragma once

#include "Engine/Display/Font.h"
#include "Engine/Display/FrameCache.h"
#include "Engine/Display/Sheet.h"
#include "Engine/Platform/Renderer.h"

#include <string>
#include <tuple>

namespace dudedi {

/// The output's pixels, and the textures made to measure for them.
class Canvas {
public:
    explicit Canvas(Renderer& renderer) : renderer(renderer) {}

    void beginFrame();
    void endFrame();

    /// Holds for the calls that follow.
    void setClip(Rect area);
    void fillRect(Rect area, Ink ink);
    void fillRoundedRect(Rect area, float radius, Ink ink);
    void fillTriangle(Rect area, bool pointsDown, Ink ink);
    void drawPart(const Sheet& sheet, Rect part, Rect area, Ink ink);
    /// One line of text, with an em of `em` pixels.
    void drawLine(const std::u32string& line, Font& font, Size em, Point topLeft, Ink ink);

private:
    using TriangleKey = std::tuple<float, float, bool>;
    using ResizedKey = std::tuple<const Sheet*, float, float, float, float>;
    using LineKey = std::tuple<const Font*, float, float, Color, std::u32string>;

    void fillCorners(Rect area, float radius, Ink ink);

    Renderer& renderer;
    Rect clip;
    FrameCache<float> discs; ///< by radius
    FrameCache<TriangleKey> triangles;
    FrameCache<ResizedKey> resizedParts;
    FrameCache<LineKey> lines;
};

} // namespace dudedi
