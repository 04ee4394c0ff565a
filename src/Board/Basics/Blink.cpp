/*
 * Fades a node's alpha endlessly, and ends that by dropping its tweens and setting the alpha
 * outright, since a fade can be cut off at any value.
 */
#include "Board/Basics/Blink.h"

namespace dudedi {

void startBlink(Node& node, float toAlpha, double seconds) {
    node.removeTweens();
    node.tween({.seconds = seconds, .alpha = toAlpha, .isEndless = true});
}

void stopBlink(Node& node, float restingAlpha) {
    node.removeTweens();
    node.setAlpha(restingAlpha);
}

} // namespace dudedi
