#pragma once

#include "Engine/Platform/Geometry.h"

#include <functional>
#include <optional>

namespace dudedi {

enum class Transition { Linear, EaseIn, EaseInOut };

/// Takes a node from how it stands now to the values given; the others stay as they are.
struct Tween {
    double seconds = 0;
    Transition transition = Transition::Linear;
    std::optional<Point> position;
    std::optional<float> alpha;
    std::optional<float> scale;
    bool isEndless = false; ///< starts again from its first values whenever it reaches the end
    std::function<void()> onComplete;
};

} // namespace dudedi
