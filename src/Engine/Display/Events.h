#pragma once

#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Input.h"

#include <string>
#include <string_view>

// An event is any struct with a `TYPE` name of its own; its fields are its params. These are the
// events that the display itself sends.
namespace dudedi {

/// Sent to a node, then to its children, when it becomes part of the stage's tree.
struct AddedToStage {
    static constexpr std::string_view TYPE = "addedToStage";
};

/// Sent to every node of a subtree as it is disposed: the last thing that they hear.
struct RemovedFromStage {
    static constexpr std::string_view TYPE = "removedFromStage";
};

/// Bubbles from the node on which the touch began, wherever the finger has gone since. Should that
/// node be disposed meanwhile, its ancestors still hear the rest of the touch.
struct Touch {
    static constexpr std::string_view TYPE = "touch";
    TouchPhase phase;
    Point position; ///< in stage points
};

/// Bubbles from the node under the mouse. Positive steps move towards the content's start.
struct Wheel {
    static constexpr std::string_view TYPE = "wheel";
    Point steps;
    mutable bool isUsed = false; ///< set by the node that scrolls, so that its ancestors do not
};

/// Sent to the node that has the keyboard focus.
struct KeyDown {
    static constexpr std::string_view TYPE = "keyDown";
    Key key;
};

/// Sent to the node that has the keyboard focus.
struct TextTyped {
    static constexpr std::string_view TYPE = "textTyped";
    std::string text;
};

struct FocusChanged {
    static constexpr std::string_view TYPE = "focusChanged";
    bool hasFocus;
};

} // namespace dudedi
