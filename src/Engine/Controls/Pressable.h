#pragma once

#include "Engine/Display/Node.h"

#include <functional>

namespace dudedi {

/// The base of every control that is tapped. It is pressed while the finger that came down on it stays
/// near it, and triggered when that finger lifts there.
class Pressable : public Node {
protected:
    Pressable(Size size, std::function<void()> onTriggered);

    bool isPressed() const { return pressed; }
    virtual void onPressChanged() {}

private:
    void follow(const Touch& touch);
    bool isWithinReach(Point stagePoint) const;
    void setPressed(bool isPressed);

    std::function<void()> onTriggered;
    bool pressed = false;
};

} // namespace dudedi
