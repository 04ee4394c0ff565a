/*
 * Places an alert box and a small triangle beside a given rectangle, on a lightly dimmed stage. It
 * first picks the side, then moves box and pointer as one frame into the stage, and last slides
 * the pointer along the box towards its target. A button or a touch outside closes it through the
 * modal.
 */
#include "Engine/Controls/Callout.h"

#include "Engine/Controls/AlertBox.h"
#include "Engine/Controls/Shapes.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Stage.h"

#include <algorithm>

namespace dudedi {
namespace {

/// Light, because what the callout points at must stay plain to see.
constexpr float DIMMING = 0.2F;
constexpr float STAGE_MARGIN = 8;
/// Before the callout's scale.
constexpr Size POINTER_SIZE{20, 11};

class Pointer : public Node {
public:
    Pointer(Size size, bool pointsDown) : Node(size), pointsDown(pointsDown) {}

    void draw(Painter& painter) override {
        const auto [width, height] = size();
        // The base reaches a little into the box's rim, so that no seam shows.
        painter.fillTriangle({0, pointsDown ? -1.0F : 0.0F, width, height + 1}, pointsDown, Theme::GOLD);
    }

private:
    bool pointsDown;
};

// Without a fixed side, above wins only if the callout does not fit below and there is more room
// above. If it needs 200 with 150 below and 120 above, it stays below.
bool liesAbove(const CalloutOptions& options, float height, Rect room) {
    if (options.side != CalloutSide::Any) {
        return options.side == CalloutSide::Above;
    }
    const float roomBelow = room.bottom() - options.origin.bottom();
    return roomBelow < height && options.origin.y - room.y > roomBelow;
}

/// Moves `area` into `room` by the shortest way.
Rect movedInto(Rect room, Rect area) {
    // The outer maximum has the last word, so an area larger than the room keeps its left and top
    // edges inside.
    area.x = std::max(room.x, std::min(area.x, room.right() - area.width));
    area.y = std::max(room.y, std::min(area.y, room.bottom() - area.height));
    return area;
}

/// Puts the box and its pointer beside the origin.
void place(Node& callout, AlertBox& box, const CalloutOptions& options) {
    const Rect room = Shapes::inset(callout.bounds(), STAGE_MARGIN);
    const Size pointer = POINTER_SIZE * options.scale;
    // The pointer's height counts as part of the frame, so that moving the frame leaves room for
    // both.
    const Size whole{box.shownSize().width, box.shownSize().height + pointer.height};
    const bool isAbove = liesAbove(options, whole.height, room);
    const float aim = options.origin.centre().x;
    const float top = isAbove ? options.origin.y - whole.height : options.origin.bottom();
    const Rect frame = movedInto(room, Rect::at({aim - whole.width / 2, top}, whole));
    box.setPosition({frame.x, isAbove ? frame.y : frame.y + pointer.height});

    const float corner = AlertBox::CORNER_RADIUS * box.scale();
    // Keeps the pointer off the rounded corners, where its base would not meet the rim.
    const Rect straightEdge{frame.x + corner, frame.y, frame.width - 2 * corner, frame.height};
    // Above the origin, the pointer starts just past the frame's bottom, and the move into the
    // frame pulls it up by its own height, right under the box.
    const Point aimed{aim - pointer.width / 2, isAbove ? frame.bottom() : frame.y};
    callout.addAt<Pointer>(movedInto(straightEdge, Rect::at(aimed, pointer)).origin(), pointer, isAbove);
}

} // namespace

Node& Callout::show(Node& owner, AlertContent content, CalloutOptions options) {
    Node& callout = Stage::current().add<Callout>(content, options);
    callout.disposeWith(owner);
    return callout;
}

Callout::Callout(const AlertContent& content, const CalloutOptions& options)
    : Modal(DIMMING, options.onClose) {
    AlertBox& box = add<AlertBox>(content, options.scale, [this](const std::string& label) { close(label); });
    place(*this, box, options);
    if (options.closesOnTouchOutside) {
        onTouch(TouchPhase::Began, [this, &box](const Touch& touch) {
            // Touches on the box must not close the callout, as its buttons need them.
            if (!box.stageBounds().contains(touch.position)) {
                close({});
            }
        });
    }
}

} // namespace dudedi
