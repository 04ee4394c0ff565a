/*
 * Measures and draws characters through a typeface, and remembers the advance of each pair, since
 * breaking text into lines asks for the same pairs repeatedly.
 */
#include "Engine/Display/TrueTypeFont.h"

#include "Engine/Display/Utf8.h"

namespace dudedi {
namespace {

constexpr std::size_t MAX_KNOWN_ADVANCES = 4096;

} // namespace

float TrueTypeFont::advance(char32_t previous, char32_t character) {
    // Emptying the map before inserting keeps it within the limit.
    if (knownAdvances.size() >= MAX_KNOWN_ADVANCES) {
        knownAdvances.clear();
    }
    const auto [known, isNew] = knownAdvances.try_emplace({previous, character});
    if (isNew) {
        known->second = measureAdvance(previous, character);
    }
    return known->second;
}

// Measuring the pair takes in the kerning that drawing will apply.
float TrueTypeFont::measureAdvance(char32_t previous, char32_t character) const {
    // If "A" is 0.6 wide and "AV" 1.1, V advances by 0.5 after A.
    const std::u32string before = previous == LINE_START ? U"" : std::u32string{previous};
    return typeface.width(Utf8::encode(before + character)) - typeface.width(Utf8::encode(before));
}

Bitmap TrueTypeFont::rasterise(std::u32string_view line, Size em, Color color) {
    return typeface.rasterise(Utf8::encode(line), em, color);
}

} // namespace dudedi
