#pragma once

#include "Engine/Platform/Geometry.h"

#include <algorithm>

namespace dudedi {

/// Takes points to another system of coordinates: stretches them, then shifts them.
struct Transform {
    Size scale{1, 1};
    Point offset;

    /// Lays `content` over the whole of `room`.
    static constexpr Transform stretching(Size content, Size room) {
        return {{room.width / content.width, room.height / content.height}};
    }

    /// `content` keeps its shape, as large as fits, in the centre of `room`.
    static constexpr Transform showingAll(Size content, Size room) {
        const float factor = std::min(room.width / content.width, room.height / content.height);
        return {{factor, factor},
                {(room.width - content.width * factor) / 2, (room.height - content.height * factor) / 2}};
    }

    constexpr Point apply(Point point) const {
        return offset + Point{point.x * scale.width, point.y * scale.height};
    }

    constexpr Rect apply(Rect rect) const {
        return Rect::at(apply(rect.origin()), {rect.width * scale.width, rect.height * scale.height});
    }

    constexpr Point undo(Point point) const {
        return {(point.x - offset.x) / scale.width, (point.y - offset.y) / scale.height};
    }

    /// The transform for something placed at `position` and scaled by `factor`.
    constexpr Transform nested(Point position, float factor) const {
        return {scale * factor, apply(position)};
    }
};

} // namespace dudedi
