#include "Engine/Controls/ReadOnlyTextInput.h"

#include "Engine/Controls/Theme.h"
#include "Engine/Display/Painter.h"

namespace dudedi {
namespace {

constexpr float PADDING = 9;
/// In font sizes: room for one line and never for two, so that a long text shrinks instead of wrapping.
constexpr float LINE_ROOM = 1.35F;

} // namespace

ReadOnlyTextInput::ReadOnlyTextInput(Size size, std::string text, const TextStyle& style)
    : Node(size), field(add<TextField>(Size{size.width - 2 * PADDING, style.size * LINE_ROOM},
                                       std::move(text), style, TextFit::Shrink)) {
    field.setPosition({PADDING, (size.height - field.size().height) / 2});
}

void ReadOnlyTextInput::draw(Painter& painter) {
    painter.fillRoundedRect(bounds(), Theme::CORNER_RADIUS, Theme::BACKGROUND);
}

} // namespace dudedi
