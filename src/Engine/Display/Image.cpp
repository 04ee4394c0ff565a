#include "Engine/Display/Image.h"

#include "Engine/Display/Painter.h"

namespace dudedi {

Image::Image(const Picture& picture) : Image(picture, picture.size) {}

Image::Image(const Picture& picture, Size size) : Node(size), shown(&picture) {}

void Image::draw(Painter& painter) {
    painter.drawPicture(*shown, Rect::at({}, size()));
}

} // namespace dudedi
