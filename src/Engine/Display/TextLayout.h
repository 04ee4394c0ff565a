#pragma once

#include "Engine/Display/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// A text broken into lines. Lengths are in points.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    /// Breaks at line ends and, where a line would pass `maxWidth`, after its last whole word; a word
    /// that is too long by itself is cut. Blanks are dropped only at such a break.
    static TextLayout wrapped(std::string_view text, Font& font, float fontSize, float maxWidth);
    /// Wrapped at the largest size, up to `fontSize`, at which the text fits `box` with its words whole.
    static TextLayout shrunk(std::string_view text, Font& font, float fontSize, Size box);

    Size size() const;

    std::vector<Line> lines;
    float fontSize = 0;
    float lineHeight = 0;
    bool cutsWords = false;
};

} // namespace dudedi
