#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// One opponent's row in the target picker: a bar and a label in that seat's colours.
class TargetPlayerRegion : public Node {
public:
    explicit TargetPlayerRegion(int intPlayerIndex);
};

} // namespace dudedi
