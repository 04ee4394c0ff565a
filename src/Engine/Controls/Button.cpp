/*
 * Paints a button as a rounded edge with a face over it, and keeps the icon and the label in a
 * child node, the caption. A press moves only the caption; drawing reads the caption's position to
 * place the face, so the two sink together. Without a given size, the button measures its label
 * and icon but never goes below a minimum.
 */
#include "Engine/Controls/Button.h"

#include "Engine/Controls/Label.h"
#include "Engine/Display/Image.h"
#include "Engine/Display/Painter.h"

#include <algorithm>

namespace dudedi {
namespace {

constexpr Size MIN_SIZE{88, 64};
constexpr float PADDING = 14;
/// What is left of the padding before a label shrinks into a given size.
constexpr float MIN_PADDING = 6;
constexpr float ICON_GAP = 6;
/// The edge that shows beneath the raised face, and how far into it the face sinks.
constexpr float EDGE_HEIGHT = 5;
constexpr float SINK = 3;

struct Colors {
    Color face;
    Color pressedFace;
    Color edge;
};

Colors colorsOf(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return {Theme::GOLD, 0xDDA034, 0xA9761C};
    case ButtonStyle::Danger: return {0xFF9482, 0xE97A67, 0xB04A3B};
    case ButtonStyle::Plain: break;
    }
    // Plain leaves the switch to end up here, so the cream colours are also the fallback.
    return {Theme::CREAM, 0xE6D6AF, 0xB9A574};
}

Size iconSizeOf(const ButtonOptions& options) {
    return options.icon ? options.iconSize.value_or(options.icon->size) : Size{};
}

/// The width that the icon takes from the label.
float iconRoom(const ButtonOptions& options) {
    return options.icon ? iconSizeOf(options).width + ICON_GAP : 0;
}

// A label 40 wide without an icon needs 40 + 28 = 68 and so gets the minimum of 88. The height
// counts the edge too, since the caption is centred on the face alone.
Size naturalSize(const std::string& label, const ButtonOptions& options) {
    const Size text = Label::sizeFor(label, options.labelStyle);
    const float captionHeight = std::max(text.height, iconSizeOf(options).height);
    return {std::max(MIN_SIZE.width, iconRoom(options) + text.width + 2 * PADDING),
            std::max(MIN_SIZE.height, captionHeight + MIN_PADDING + EDGE_HEIGHT)};
}

/// Centres the icon and the label, side by side, on `face`.
void fillCaption(Node& caption, Size face, std::string label, const ButtonOptions& options) {
    Size text = Label::sizeFor(label, options.labelStyle);
    // Caps the label at what the icon and the minimum padding leave. On a face 100 wide with an
    // icon of 32, that is 100 - 38 - 12 = 50, and the content then starts at (100 - 38 - 50) / 2 =
    // 6.
    text.width = std::min(text.width, face.width - iconRoom(options) - 2 * MIN_PADDING);
    const float left = (face.width - iconRoom(options) - text.width) / 2;
    if (options.icon) {
        const Size icon = iconSizeOf(options);
        caption.addAt<Image>({left, (face.height - icon.height) / 2}, *options.icon, icon);
    }
    caption.addAt<TextField>({left + iconRoom(options), (face.height - text.height) / 2}, text,
                             std::move(label), options.labelStyle, TextFit::Shrink);
}

} // namespace

// The label is measured for the base class first and moved away only in the body.
Button::Button(std::string label, std::function<void()> onTriggered, const ButtonOptions& options)
    : Pressable(options.size.value_or(naturalSize(label, options)), std::move(onTriggered)),
      style(options.style), caption(add<Node>()) {
    fillCaption(caption, {size().width, size().height - EDGE_HEIGHT}, std::move(label), options);
}

void Button::onPressChanged() {
    caption.setPosition({0, isPressed() ? SINK : 0});
}

// The edge goes first, so that the face covers all but its lowest strip. At height 64 the face
// spans 0 to 59 and shows 5 points of edge; pressed, it spans 3 to 62 and shows 2.
void Button::draw(Painter& painter) {
    const Colors colors = colorsOf(style);
    const auto [width, height] = size();
    const float top = caption.position().y;
    painter.fillRoundedRect({0, EDGE_HEIGHT, width, height - EDGE_HEIGHT}, Theme::CORNER_RADIUS, colors.edge);
    painter.fillRoundedRect({0, top, width, height - EDGE_HEIGHT}, Theme::CORNER_RADIUS,
                            isPressed() ? colors.pressedFace : colors.face);
}

} // namespace dudedi
