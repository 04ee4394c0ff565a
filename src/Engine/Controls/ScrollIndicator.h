#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

class ScrollContainer;

/// The slim bars along a scroll container's right and bottom edges that tell which part of overflowing
/// content is in view.
class ScrollIndicator : public Node {
public:
    explicit ScrollIndicator(const ScrollContainer& container);

    void draw(Painter& painter) override;

private:
    const ScrollContainer& container;
};

} // namespace dudedi
