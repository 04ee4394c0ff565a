#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// A filled rectangle.
class Quad : public Node {
public:
    Quad(Size size, Color color, float cornerRadius = 0);

    void draw(Painter& painter) override;

private:
    Color fill;
    float cornerRadius;
};

} // namespace dudedi
