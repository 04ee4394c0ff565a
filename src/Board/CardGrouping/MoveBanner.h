#pragma once

#include "Engine/Display/Node.h"

#include <string>

namespace dudedi {

/// The blinking banner over a cash row that says where a lifted card may go besides another group.
/// It takes no touches: the table group beneath judges them by their place.
class MoveBanner : public Node {
public:
    static constexpr float HEIGHT = 80;

protected:
    /// It narrows to `tableWidth` on a table of half the stage.
    MoveBanner(std::string text, float tableWidth);
};

class MoveWildToOtherRegion : public MoveBanner {
public:
    explicit MoveWildToOtherRegion(float tableWidth)
        : MoveBanner("Tap here to move to the new location.", tableWidth) {}
};

class MoveAddOnToCashRegion : public MoveBanner {
public:
    explicit MoveAddOnToCashRegion(float tableWidth)
        : MoveBanner("Tap here to move to the cash piles.", tableWidth) {}
};

} // namespace dudedi
