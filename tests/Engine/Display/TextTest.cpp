/*
 * Checks text from its layout to its pixels. Wrapping and shrinking are computed with a font of
 * square characters, so that widths can be worked out by counting, while the drawing tests use the
 * real fonts. Broken UTF-8 has to become replacement characters and must never stop the drawing.
 */
#include "Engine/Display/TextField.h"
#include "Engine/Display/Utf8.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

namespace dudedi {
namespace {

using Lines = std::vector<std::string>;

/// Every character is a square of one em.
class SquareFont : public Font {
public:
    float lineHeight() const override { return 1; }
    float advance(char32_t, char32_t) override { return 1; }
    // Layout needs only measurements, so a call to this means that it has begun to draw.
    Bitmap rasterise(std::u32string_view, Size, Color) override { throw std::logic_error("not drawn"); }
};

Lines linesOf(const TextLayout& layout) {
    Lines lines;
    for (const TextLayout::Line& line : layout.lines) {
        lines.push_back(Utf8::encode(line.characters));
    }
    return lines;
}

TEST(Text, WrapsAtWordsAndLineEnds) {
    const std::vector<std::pair<std::string, Lines>> cases{
        {"", {""}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"abc    de", {"abc", "de"}},
        {"abcde  ", {"abcde"}},
        {"  a\r\n\r\n b\nc\n", {"  a", "", " b", "c", ""}},
        {"a bcdefghi", {"a", "bcdef", "ghi"}},
        {"äöü€𝄞é", {"äöü€𝄞", "é"}},
        {"a\xFF\xE2\x82", {"a\uFFFD\uFFFD\uFFFD"}},
        {"\xC0\x80\xED\xA0\x80", {"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}},
    };
    SquareFont font;
    for (const auto& [text, lines] : cases) {
        // At size 10 a character is 10 wide, so five fit into 50. "a bcdefghi" therefore breaks at
        // the space and again inside the long word, giving a, bcdef and ghi.
        EXPECT_EQ(linesOf(TextLayout::wrapped(text, font, 10, 50)), lines) << text;
    }
    // Even with no width a line takes one character; otherwise wrapping would make no progress.
    EXPECT_EQ(linesOf(TextLayout::wrapped("ab", font, 10, 0)), (Lines{"a", "b"}));
}

TEST(Text, ShrinksUntilItFitsWithItsWordsWhole) {
    SquareFont font;
    EXPECT_EQ(TextLayout::shrunk("ab", font, 30, {100, 40}).fontSize, 30);
    // At 30 the two words need two lines, 60 high in a box of 40. At 20 those lines are exactly 40
    // high.
    EXPECT_EQ(TextLayout::shrunk("abc def", font, 30, {100, 40}).fontSize, 20);
    // The height would allow a broken word at a larger size, but the ten characters have to stay
    // together: 100 / 10 = 10.
    EXPECT_EQ(TextLayout::shrunk("abcdefghij", font, 30, {100, 400}).fontSize, 10);
    EXPECT_GT(TextLayout::shrunk("never fits", font, 30, {1, 1}).fontSize, 0);
}

TEST(Text, IsDrawnAsWideAsItMeasuresInEveryFontAndWindow) {
    const std::string text = "AVATAR: To pay 5M, tap the fifth card_";
    for (const std::string_view font : {"Roboto", "RobotoSlab", "fonttisa", "Source Sans Pro"}) {
        StageDriver driver;
        const TextStyle style{.font = font, .size = 27, .align = Align::Left};
        const Size size = TextField::measure(text, style);
        driver.stage().add<TextField>(size, text, style);
        for (const float zoom : {0.5F, 1.0F, 1.3F}) {
            driver.resize(static_cast<int>(640 * zoom), static_cast<int>(960 * zoom));
            // The windows keep the proportions of the stage, so there are no bars and the right
            // edge of the paint is the measured width times the zoom.
            EXPECT_NEAR(driver.paintedArea().right(), size.width * zoom, 3) << font << " at " << zoom;
        }
    }
}

TEST(Text, AnyBytesCanBeDrawn) {
    StageDriver driver;
    // Starts with characters that may have no visible shape, no base letter or no glyph in the
    // font; the loop then adds each byte value, zero included.
    std::string text = "\u200B\n\u0301\n \n漢字\n";
    for (int byte = 0; byte < 256; ++byte) {
        text += static_cast<char>(byte);
    }
    for (const std::string_view font : {"Roboto", "fonttisa"}) {
        driver.stage().add<TextField>(Size{300, 900}, text, TextStyle{.font = font, .size = 20});
    }
    driver.draw();
    // At this size a glyph shrinks to a fraction of a pixel, which must not break the drawing.
    driver.resize(3, 2);
    driver.draw();
}

} // namespace
} // namespace dudedi
