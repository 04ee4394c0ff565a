#pragma once

#include "Engine/Controls/SpeedGauge.h"
#include "Engine/Display/Node.h"

#include <optional>

namespace dudedi {

/// A window on content that may be larger. Along an axis on which the content overflows, it scrolls by
/// dragging, with momentum, and by the wheel. A drag cancels the touch for everyone else, so it is never
/// a tap. Of nested containers, the innermost that can follow the finger does.
class ScrollContainer : public Node {
public:
    explicit ScrollContainer(Size size);

    /// The node to add to. The container follows as its children come and go.
    Node& content() { return contentNode; }
    const Node& content() const { return contentNode; }

    /// The point of the content that lies in the top-left corner.
    Point scrollOffset() const;
    /// Zero on an axis along which the content fits.
    Point maxScrollOffset() const;
    /// Goes as near to `offset` as the content allows.
    void scrollTo(Point offset);

protected:
    /// The finger that is down drags the content, or has caught it gliding.
    bool isScrolling() const { return drag && drag->isClaimed; }

private:
    struct Drag {
        Point finger; ///< in the container's own points
        bool isClaimed = false;
        SpeedGauge gauge;
    };

    void follow(const Touch& touch);
    void beginDrag(Point finger);
    void moveDrag(Point finger);
    void claimDrag();
    void endDrag(Point finger);
    void startGliding(Point firstVelocity);
    bool glide(double seconds);
    void turnWheel(const Wheel& wheel);
    void clampSoon();

    Point clamped(Point offset) const;
    bool wantsDrag(Point travel) const;
    bool canScroll(Point direction) const;
    bool canOuterScroll(Point direction) const;

    Node& contentNode;
    std::optional<Drag> drag;
    Point velocity; ///< of the offset while gliding, in points per second
    bool isGliding = false;
    bool isClampDue = false;
};

} // namespace dudedi
