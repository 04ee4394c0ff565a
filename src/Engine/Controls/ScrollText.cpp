/*
 * Measures the text at the width between the margins, then adds one field of that height to the
 * scrolling content.
 */
#include "Engine/Controls/ScrollText.h"

#include "Engine/Display/TextField.h"

#include <cmath>

namespace dudedi {
namespace {

constexpr float SIDE_MARGIN = 28;
constexpr float BOTTOM_MARGIN = 40;

} // namespace

ScrollText::ScrollText(Size size, std::string text, const TextStyle& style) : ScrollContainer(size) {
    const float width = size.width - 2 * SIDE_MARGIN;
    const float height = std::ceil(TextField::measure(text, style, width).height) + BOTTOM_MARGIN;
    // Top alignment leaves the extra height below the text, as its bottom margin.
    content().addAt<TextField>({SIDE_MARGIN, 0}, Size{width, height}, std::move(text),
                               style.aligned(VerticalAlign::Top));
}

} // namespace dudedi
