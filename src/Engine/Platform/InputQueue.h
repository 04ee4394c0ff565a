#pragma once

#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Input.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dudedi {

/// The first finger on the screen, or the left mouse button.
struct TouchInput {
    TouchPhase phase;
    Point position; ///< in the window
};

struct WheelInput {
    Point position; ///< in the window
    Point steps;
};

struct TypedInput {
    std::string text;
};

enum class WindowChange {
    Exposed,     ///< resized or uncovered: its picture must be drawn again
    Deactivated, ///< minimised or sent to the background; losing the focus is neither
    Activated,
    Closed, ///< also by SIGINT and SIGTERM
};

using InputEvent = std::variant<TouchInput, WheelInput, Key, TypedInput, WindowChange>;

/// What the player and the system do to the window.
namespace InputQueue {

/// Sleeps until something happens or `seconds`, if given, have passed; then takes all that is queued.
std::vector<InputEvent> wait(std::optional<double> seconds);

} // namespace InputQueue
} // namespace dudedi
