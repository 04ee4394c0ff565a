#pragma once

#include "Engine/Display/Font.h"
#include "Engine/Platform/Typeface.h"

#include <map>
#include <utility>

namespace dudedi {

/// A font that is drawn from outlines, and so is sharp at every size.
class TrueTypeFont : public Font {
public:
    /// `file` must outlive the font.
    explicit TrueTypeFont(std::string_view file) : typeface(file) {}

    float lineHeight() const override { return typeface.lineHeight(); }
    float advance(char32_t previous, char32_t character) override;
    Bitmap rasterise(std::u32string_view line, Size em, Color color) override;

private:
    float measureAdvance(char32_t previous, char32_t character) const;

    Typeface typeface;
    std::map<std::pair<char32_t, char32_t>, float> knownAdvances;
};

} // namespace dudedi
