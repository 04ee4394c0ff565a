#pragma once

#include "Engine/Platform/Bitmap.h"
#include "Engine/Platform/Geometry.h"

#include <string_view>

namespace dudedi {

/// A family of letters. Its lengths are in ems: times a text's size, they give points.
class Font {
public:
    /// What stands before the first character of a line.
    static constexpr char32_t LINE_START = 0;

    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    /// How much longer a line that ends in `previous` gets by `character`.
    virtual float advance(char32_t previous, char32_t character) = 0;
    /// One line of some width, with an em of `em` pixels.
    virtual Bitmap rasterise(std::u32string_view line, Size em, Color color) = 0;
};

} // namespace dudedi
