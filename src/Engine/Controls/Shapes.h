#pragma once

#include "Engine/Display/Painter.h"

/// Figures that several controls draw.
namespace dudedi::Shapes {

/// `area` less `margin` on every side; a negative margin enlarges it.
constexpr Rect inset(Rect area, float margin) {
    return {area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin};
}

constexpr Rect centredOn(Point centre, Size size) {
    return Rect::at(centre - Point{size.width, size.height} * 0.5F, size);
}

struct Outline {
    Color color;
    float width;
};

/// A rounded rectangle whose outline lies inside `area`.
inline void fillOutlined(Painter& painter, Rect area, float radius, Color fill, Outline outline) {
    painter.fillRoundedRect(area, radius, outline.color);
    painter.fillRoundedRect(inset(area, outline.width), radius - outline.width, fill);
}

} // namespace dudedi::Shapes
