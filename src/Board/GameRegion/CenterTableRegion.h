#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// The band across the middle of a table, on which an action is played without naming a target.
class CenterTableRegion : public Node {
public:
    CenterTableRegion();

    void showBlinking();
    void stopBlinking();
};

} // namespace dudedi
