/*
 * Provides the plain values for positions, sizes and rectangles, with y growing downwards. A
 * rectangle without a positive width and height counts as empty, and the set operations build on
 * this: an intersection may return negative lengths to say that nothing is shared, and a union
 * ignores such a result.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace dudedi {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Point origin, Size size) {
        return {origin.x, origin.y, size.width, size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two neighbours lies in just one of them.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    // Edges may coincide here, so a rectangle contains itself.
    constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        // Without this, an empty rectangle at the origin would stretch the result to (0, 0). If
        // both are empty, `other` is returned.
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        const float left = std::min(x, other.x);
        const float top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    /// What both cover; empty when they do not meet.
    constexpr Rect intersected(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        // Spans from 0 to 10 and from 15 to 20 give left 15 and width 10 - 15 = -5, which
        // `isEmpty` recognises.
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
};

} // namespace dudedi
