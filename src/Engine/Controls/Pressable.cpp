/*
 * Turns touches into a pressed state and a trigger. Reach is tested afresh on each touch event, so
 * a finger that strays releases the control and one that returns presses it again.
 */
#include "Engine/Controls/Pressable.h"

#include "Engine/Controls/Shapes.h"

namespace dudedi {
namespace {

/// How far, in stage points, a finger may stray from the control and still press it.
constexpr float REACH = 16;

} // namespace

Pressable::Pressable(Size size, std::function<void()> onTriggered)
    : Node(size), onTriggered(std::move(onTriggered)) {
    on<Touch>([this](const Touch& touch) { follow(touch); });
}

void Pressable::follow(const Touch& touch) {
    // Without a handler the control is never held, so it neither looks pressed nor triggers.
    const bool isHeld = onTriggered && isWithinReach(touch.position);
    const bool isFingerDown = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    // Comes before the trigger, so the handler runs with the control already released.
    setPressed(isHeld && isFingerDown);
    if (isHeld && touch.phase == TouchPhase::Ended && isShowing()) {
        onTriggered();
    }
}

bool Pressable::isWithinReach(Point stagePoint) const {
    return Shapes::inset(stageBounds(), -REACH).contains(stagePoint);
}

void Pressable::setPressed(bool isPressed) {
    if (isPressed != pressed) {
        pressed = isPressed;
        onPressChanged();
        invalidate();
    }
}

} // namespace dudedi
