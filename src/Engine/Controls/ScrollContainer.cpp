#include "Engine/Controls/ScrollContainer.h"

#include "Engine/Controls/ScrollIndicator.h"
#include "Engine/Controls/WatchedGroup.h"
#include "Engine/Display/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dudedi {
namespace {

/// How far a finger may wander and still tap.
constexpr float SLOP = 12;
/// An overflow smaller than this is a rounding error.
constexpr float MIN_OVERFLOW = 0.5F;
constexpr float WHEEL_STEP = 60;

// Speeds are in points per second.
constexpr float MAX_SPEED = 4000;
constexpr float REST_SPEED = 30;
/// A touch on content that glides faster than this catches it, and is no tap.
constexpr float CATCH_SPEED = 150;
/// A glide covers as much ground as it would in this time at its first speed.
constexpr float GLIDE_SECONDS = 0.35F;

float length(Point vector) {
    return std::hypot(vector.x, vector.y);
}

/// The longer of a vector's two components.
Point mainDirection(Point vector) {
    return std::abs(vector.x) > std::abs(vector.y) ? Point{vector.x, 0} : Point{0, vector.y};
}

float overflow(float contentEnd, float side) {
    return contentEnd - side < MIN_OVERFLOW ? 0 : contentEnd - side;
}

double now() {
    return Stage::current().clock().now();
}

} // namespace

ScrollContainer::ScrollContainer(Size size)
    : Node(size), contentNode(add<WatchedGroup>([this] { clampSoon(); })) {
    setClipping(true);
    add<ScrollIndicator>(*this);
    on<Touch>([this](const Touch& touch) { follow(touch); });
    on<Wheel>([this](const Wheel& wheel) { turnWheel(wheel); });
}

Point ScrollContainer::scrollOffset() const {
    return Point{} - contentNode.position();
}

Point ScrollContainer::maxScrollOffset() const {
    const Rect covered = contentNode.bounds();
    return {overflow(covered.right() * contentNode.scale(), size().width),
            overflow(covered.bottom() * contentNode.scale(), size().height)};
}

void ScrollContainer::scrollTo(Point offset) {
    contentNode.setPosition(Point{} - clamped(offset));
}

Point ScrollContainer::clamped(Point offset) const {
    const Point limit = maxScrollOffset();
    return {std::clamp(offset.x, 0.0F, limit.x), std::clamp(offset.y, 0.0F, limit.y)};
}

// Not at once, so that content which is emptied and filled again keeps its place.
void ScrollContainer::clampSoon() {
    if (scrollOffset() != Point{} && !std::exchange(isClampDue, true)) {
        delayCall(0, [this] {
            isClampDue = false;
            scrollTo(scrollOffset());
        });
    }
}

bool ScrollContainer::canScroll(Point direction) const {
    return clamped(scrollOffset() + direction) != scrollOffset();
}

bool ScrollContainer::canOuterScroll(Point direction) const {
    return std::ranges::any_of(parent()->ancestry(), [direction](const Node* node) {
        const auto* outer = dynamic_cast<const ScrollContainer*>(node);
        return outer && outer->canScroll(direction);
    });
}

void ScrollContainer::follow(const Touch& touch) {
    const Point finger = toLocal(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began: beginDrag(finger); break;
    case TouchPhase::Moved: moveDrag(finger); break;
    case TouchPhase::Ended: endDrag(finger); break;
    case TouchPhase::Cancelled: drag.reset(); break;
    }
}

void ScrollContainer::beginDrag(Point finger) {
    drag = Drag{.finger = finger};
    drag->gauge.record(finger, now());
    if (length(std::exchange(velocity, {})) > CATCH_SPEED) {
        claimDrag();
    }
}

void ScrollContainer::moveDrag(Point finger) {
    if (!drag) {
        return;
    }
    drag->gauge.record(finger, now());
    const Point travel = drag->finger - finger;
    if (!drag->isClaimed && wantsDrag(travel)) {
        claimDrag();
    }
    if (drag->isClaimed) {
        drag->finger = finger;
        scrollTo(scrollOffset() + travel);
    }
}

// Content that overflows makes a drag of the touch even at its end, unless an outer container can use it.
bool ScrollContainer::wantsDrag(Point travel) const {
    if (length(travel) < SLOP || maxScrollOffset() == Point{}) {
        return false;
    }
    const Point direction = mainDirection(travel);
    return canScroll(direction) || !canOuterScroll(direction);
}

void ScrollContainer::claimDrag() {
    drag->isClaimed = true;
    Stage::current().claimTouch(*this);
}

void ScrollContainer::endDrag(Point finger) {
    if (isScrolling()) {
        drag->gauge.record(finger, now());
        startGliding(Point{} - drag->gauge.velocity());
    }
    drag.reset();
}

void ScrollContainer::startGliding(Point firstVelocity) {
    velocity = firstVelocity * (MAX_SPEED / std::max(MAX_SPEED, length(firstVelocity)));
    if (!std::exchange(isGliding, true)) {
        everyFrame([this](double seconds) { return isGliding = glide(seconds); });
    }
}

bool ScrollContainer::glide(double seconds) {
    if (length(velocity) < REST_SPEED || !canScroll(velocity)) {
        velocity = {};
        return false;
    }
    const float kept = std::exp(-static_cast<float>(seconds) / GLIDE_SECONDS);
    scrollTo(scrollOffset() + velocity * (GLIDE_SECONDS * (1 - kept)));
    velocity = velocity * kept;
    return true;
}

void ScrollContainer::turnWheel(const Wheel& wheel) {
    Point travel = wheel.steps * -WHEEL_STEP;
    // Most wheels only turn up and down, so that also moves content which only overflows sideways.
    if (maxScrollOffset().y == 0) {
        travel = {travel.x + travel.y, 0};
    }
    if (!wheel.isUsed && canScroll(travel)) {
        wheel.isUsed = true;
        velocity = {};
        scrollTo(scrollOffset() + travel);
    }
}

} // namespace dudedi
