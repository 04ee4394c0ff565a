#pragma once

#include "Engine/Display/Node.h"
#include "Engine/Display/Painter.h"

namespace dudedi {

/// Paints `root` and its descendants, bottom to top, except what lies under an opaque node that covers
/// all of it.
void paintTree(Node& root, const Painter& painter);

} // namespace dudedi
