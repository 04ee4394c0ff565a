#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// A filled rectangle.
class Quad : public Node {
public:
    Quad(Size size, Color color, float cornerRadius = 0);

    Color color() const { return fill; }
    void setColor(Color color) { change(fill, color); }

    void draw(Painter& painter) override;

private:
    Color fill;
    float cornerRadius;
};

} // namespace dudedi
