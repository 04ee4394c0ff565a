#pragma once

#include "Engine/Display/Picture.h"
#include "Engine/Display/Transform.h"
#include "Engine/Platform/Geometry.h"

#include <string>

namespace dudedi {

class Canvas;
class Font;
class Node;

/// How a line of text is written.
struct Pen {
    Font& font;
    float size;
    Color color;
    bool isBold;
};

/// What a node draws with: in its own points, under the opacity and clipping of its ancestors.
class Painter {
public:
    static constexpr Color NO_TINT = 0xFFFFFF;

    /// For the stage, which `toPixels` lays on the canvas.
    Painter(Canvas& canvas, Transform toPixels, Size stageSize);

    /// The painter for a child of this painter's node.
    Painter forChild(const Node& child) const;
    /// Nothing that it paints can be seen.
    bool isIdle() const { return alpha <= 0 || clip.isEmpty(); }
    /// Filling `area` would hide all that `other` can paint.
    bool wouldHide(Rect area, const Painter& other) const;

    void fillRect(Rect area, Color color);
    /// With smooth corners; a radius of half the side makes a disc.
    void fillRoundedRect(Rect area, float radius, Color color);
    /// Its tip lies in the middle of the top or the bottom of `area`.
    void fillTriangle(Rect area, bool pointsDown, Color color);
    void drawPicture(const Picture& picture, Rect area, Color tint = NO_TINT);
    /// One line of text, which was measured to take `area`.
    void drawLine(const std::u32string& line, Rect area, const Pen& pen);

private:
    Rect pixelsOf(Rect area) const;
    /// Readies the canvas; false if nothing of `pixels` would be seen.
    bool prepare(Rect pixels);

    Canvas& canvas;
    Transform toPixels;
    Rect clip; ///< in pixels
    float alpha = 1;
};

} // namespace dudedi
