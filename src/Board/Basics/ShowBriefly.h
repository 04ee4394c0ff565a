#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// Tweens a node that is only there to be seen, and so takes no touches; then takes it away.
void showBriefly(Node& node, Tween tween);

} // namespace dudedi
