#include "Engine/Display/Quad.h"

#include "Engine/Display/Painter.h"

namespace dudedi {

Quad::Quad(Size size, Color color, float cornerRadius) : Node(size), fill(color), cornerRadius(cornerRadius) {
    setOpaque(cornerRadius == 0);
}

void Quad::draw(Painter& painter) {
    painter.fillRoundedRect(Rect::at({}, size()), cornerRadius, fill);
}

} // namespace dudedi
