/*
 * Plays a tween on an untouchable node, then disposes the node before it runs the caller's own
 * completion handler.
 */
#include "Board/Basics/ShowBriefly.h"

namespace dudedi {

void showBriefly(Node& node, Tween tween) {
    // The capture moves the caller's handler out before the assignment replaces it.
    tween.onComplete = [&node, then = std::move(tween.onComplete)] {
        node.dispose();
        if (then) {
            then();
        }
    };
    node.setTouchable(false);
    node.tween(std::move(tween));
}

} // namespace dudedi
