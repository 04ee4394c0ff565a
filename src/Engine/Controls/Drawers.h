#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// Content with a drawer that slides in over it from the right. While the drawer is open, a touch on the
/// content closes it and does nothing else.
class Drawers : public Node {
public:
    static constexpr float DRAWER_WIDTH = 300;
    static constexpr double SLIDE_SECONDS = 0.25;

    explicit Drawers(Size size);

    Node& content() { return contentNode; }
    /// The node to add the drawer's controls to: `DRAWER_WIDTH` wide and as high as the container.
    Node& rightDrawer() { return drawer; }

    bool isOpen() const { return opened; }
    void open();
    void close();
    void toggle();

    /// Toggles the drawer whenever `source`, a part of the content, emits an `Event`.
    template <class Event>
    void toggleOn(Node& source) {
        source.on<Event>([this](const Event&) { toggle(); });
    }

private:
    void slide(float drawerX, float dimming, std::function<void()> onComplete);
    void setDrawerVisible(bool isVisible);

    Node& contentNode;
    Node& veil;
    Node& drawer;
    bool opened = false;
};

} // namespace dudedi
