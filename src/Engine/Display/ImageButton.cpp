#include "Engine/Display/ImageButton.h"

#include "Engine/Display/Painter.h"

namespace dudedi {
namespace {

constexpr float PRESSED_SCALE = 0.92F;
constexpr Color DISABLED_TINT = 0x707070;

} // namespace

ImageButton::ImageButton(const Picture& picture, std::function<void()> onTriggered)
    : ImageButton(picture, picture.size, std::move(onTriggered)) {}

ImageButton::ImageButton(const Picture& picture, Size size, std::function<void()> onTriggered)
    : Image(picture, size), onTriggered(std::move(onTriggered)) {
    on<Touch>([this](const Touch& touch) { follow(touch); });
}

void ImageButton::setEnabled(bool isEnabled) {
    change(enabled, isEnabled);
    change(isPressed, isPressed && isEnabled);
}

void ImageButton::follow(const Touch& touch) {
    const bool isHit = enabled && isShowing() && bounds().contains(toLocal(touch.position));
    change(isPressed, isHit && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved));
    if (isHit && touch.phase == TouchPhase::Ended && onTriggered) {
        onTriggered();
    }
}

void ImageButton::draw(Painter& painter) {
    const Size shownSize = size() * (isPressed ? PRESSED_SCALE : 1);
    const Point margin{(size().width - shownSize.width) / 2, (size().height - shownSize.height) / 2};
    painter.drawPicture(picture(), Rect::at(margin, shownSize), enabled ? Painter::NO_TINT : DISABLED_TINT);
}

} // namespace dudedi
