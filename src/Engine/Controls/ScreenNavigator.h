#pragma once

#include "Engine/Display/Node.h"

#include <memory>

namespace dudedi {

/// Shows one screen at a time.
class ScreenNavigator : public Node {
public:
    /// Disposes the screen that is shown and puts `screen` in its place.
    Node& showScreen(std::unique_ptr<Node> screen) {
        disposeChildren();
        return adopt(std::move(screen));
    }
};

} // namespace dudedi
