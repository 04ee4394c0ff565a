#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// A computer's Zovi Ved Or: the card swells around this node's position, fades and is gone.
class NoBurst : public Node {
public:
    NoBurst();
};

} // namespace dudedi
