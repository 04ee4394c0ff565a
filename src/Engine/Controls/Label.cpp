/*
 * Measures a text and makes the field that large.
 */
#include "Engine/Controls/Label.h"

#include <cmath>

namespace dudedi {

Label::Label(const std::string& text, const TextStyle& style)
    : TextField(sizeFor(text, style), text, style, TextFit::Shrink) {}

Size Label::sizeFor(std::string_view text, const TextStyle& style) {
    const Size needed = measure(text, style);
    // Rounding up keeps a fraction from making the text shrink.
    return {std::ceil(needed.width), std::ceil(needed.height)};
}

} // namespace dudedi
