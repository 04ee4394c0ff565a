#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// A bar that fills from the left. It is light throughout, so that black text can lie over it.
class ProgressBar : public Node {
public:
    explicit ProgressBar(Size size);

    /// From 0 (empty) to 1 (full).
    void setValue(float value);

    void draw(Painter& painter) override;

private:
    float ratio = 0;
};

} // namespace dudedi
