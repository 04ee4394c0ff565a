#pragma once

#include "Engine/Display/Font.h"

#include <map>
#include <utility>

namespace dudedi {

/// A font whose letters are cut from one picture, white on clear. Letters that it lacks are left out.
class BitmapFont : public Font {
public:
    /// From a PNG and its layout in the bitmap-font XML format.
    BitmapFont(std::string_view picture, std::string_view layout);

    float lineHeight() const override { return linePixels / emPixels; }
    float advance(char32_t previous, char32_t character) override;
    Bitmap rasterise(std::u32string_view line, Size em, Color color) override;

private:
    /// In the picture's pixels, like every length here.
    struct Glyph {
        Rect part;
        Point offset;
        float advance = 0;
    };

    Glyph glyph(char32_t character) const;
    float kerning(char32_t previous, char32_t character) const;
    Bitmap compose(std::u32string_view line, Color color) const;

    Bitmap letters;
    float emPixels = 0;
    float linePixels = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace dudedi
