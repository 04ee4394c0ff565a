#pragma once

#include "Engine/Display/FrameClock.h"
#include "Engine/Display/Node.h"
#include "Engine/Platform/Single.h"

#include <memory>
#include <vector>

namespace dudedi {

/// The root of the display tree; one exists at a time. It holds the frame clock, brings input to the
/// right node and knows whether the picture is out of date.
class Stage : public Node, public Single<Stage> {
public:
    explicit Stage(Size size);
    ~Stage() override;

    FrameClock& clock() { return frameClock; }
    const FrameClock& clock() const { return frameClock; }

    /// One touch is followed at a time.
    void touch(TouchPhase phase, Point position);
    void cancelTouch() { touch(TouchPhase::Cancelled, touchPosition); }
    /// Gives the rest of the running touch to `node` alone; all others hear it cancelled.
    void claimTouch(Node& node);
    void wheel(Point position, Point steps);

    /// The node that receives keys and typed text. It loses the focus to a touch that begins elsewhere.
    Node* focus() const { return focused.get(); }
    void setFocus(Node* node);

    void requestFrame() { isOutOfDate = true; }
    bool needsFrame() const { return isOutOfDate; }
    void markDrawn() { isOutOfDate = false; }

    void keepUntilFrameEnds(std::unique_ptr<Node> node);
    /// Frees the nodes disposed during the frame. No handler may be running.
    void endFrame();

    void draw(Painter& painter) override;

private:
    void beginTouch(Point position);

    FrameClock frameClock;
    std::vector<Ref<Node>> touchPath; ///< the node on which the touch began, then its ancestors
    Point touchPosition;
    Ref<Node> focused;
    std::vector<std::unique_ptr<Node>> disposedNodes;
    bool isOutOfDate = true;
};

} // namespace dudedi
