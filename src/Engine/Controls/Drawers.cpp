/*
 * Stacks content, a dimming veil and a drawer, in that order, so that the veil catches touches
 * meant for the content. Opening and closing both go through one slide, which reads `opened` and
 * therefore needs it set beforehand.
 */
#include "Engine/Controls/Drawers.h"

#include "Engine/Controls/Theme.h"
#include "Engine/Display/Quad.h"

namespace dudedi {
namespace {

constexpr float DIMMING = 0.5F;
constexpr float RULE_WIDTH = 2;

} // namespace

Drawers::Drawers(Size size)
    : Node(size), contentNode(add<Node>()), veil(add<Quad>(size, Theme::SHADOW)),
      drawer(addAt<Quad>({size.width, 0}, Size{DRAWER_WIDTH, size.height}, Theme::BACKGROUND)) {
    drawer.addAt<Quad>({-RULE_WIDTH, 0}, Size{RULE_WIDTH, size.height}, Theme::GOLD);
    veil.setAlpha(0);
    veil.onTouch(TouchPhase::Began, [this](const Touch&) { close(); });
    // A shut drawer must be hidden, not just moved out: its rule sticks out 2 points to the left,
    // back over the content.
    setDrawerVisible(false);
}

void Drawers::open() {
    opened = true;
    setDrawerVisible(true);
    slide(size().width - DRAWER_WIDTH, DIMMING, {});
}

void Drawers::close() {
    opened = false;
    // Hides the drawer only once it has slid out, though `isOpen` is false from the start.
    slide(size().width, 0, [this] { setDrawerVisible(false); });
}

void Drawers::toggle() {
    if (opened) {
        close();
    } else {
        open();
    }
}

void Drawers::slide(float drawerX, float dimming, std::function<void()> onComplete) {
    veil.setTouchable(opened);
    // Old tweens go first, or the end of an interrupted closing could hide a drawer that was
    // opened again.
    veil.removeTweens();
    veil.tween({.seconds = SLIDE_SECONDS, .alpha = dimming});
    drawer.removeTweens();
    drawer.tween({.seconds = SLIDE_SECONDS,
                  .transition = Transition::EaseInOut,
                  .position = Point{drawerX, 0},
                  .onComplete = std::move(onComplete)});
}

void Drawers::setDrawerVisible(bool isVisible) {
    veil.setVisible(isVisible);
    drawer.setVisible(isVisible);
}

} // namespace dudedi
