/*
 * Turns UTF-8 text into lines of known width, either at a given font size or at a size reduced
 * until the text fits a box. The text is first decoded and its control characters normalised; a
 * single-use breaker then splits it into paragraphs and these into lines, adding up the font's
 * advances. Even an empty text yields one line, and the size calculation relies on that.
 */
#include "Engine/Display/TextLayout.h"

#include "Engine/Display/Utf8.h"

#include <algorithm>
#include <utility>

namespace dudedi {
namespace {

constexpr char32_t BLANK = U' ';
constexpr char32_t LINE_END = U'\n';
constexpr float SMALLEST_FONT_SIZE = 6;
/// Lets a text fit a box of exactly its measured size, whatever rounding did to that.
constexpr float TOLERANCE = 0.01F;

/// Every kind of line end becomes `LINE_END`, and any other control character a blank.
std::u32string printable(std::string_view text) {
    std::u32string characters;
    char32_t previous = 0;
    for (const char32_t character : Utf8::decode(text)) {
        if (character == U'\r' || (character == U'\n' && previous != U'\r')) {
            // A carriage return emits the line end and a newline right after it is skipped, so
            // "\r\n" gives one line end but "\n\r" gives two.
            characters += LINE_END;
        } else if (character != U'\n') {
            characters += std::max(character, BLANK);
        }
        previous = character;
    }
    return characters;
}

class LineBreaker {
public:
    LineBreaker(Font& font, float fontSize, float maxWidth)
        : font(font), maxWidth(maxWidth + TOLERANCE), layout{.fontSize = fontSize,
                                                             .lineHeight = font.lineHeight() * fontSize} {}

    TextLayout breakText(std::u32string_view text) && {
        // The `<=` gives the empty text its one line, and "a\n" a second, empty one: `start` is
        // then 2, which equals the size.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(LINE_END, start), text.size());
            breakParagraph(text.substr(start, end - start));
            start = end + 1;
        }
        return std::move(layout);
    }

private:
    void breakParagraph(std::u32string_view rest) {
        // The body runs before the test, so that an empty paragraph still adds a line.
        do {
            const std::size_t length = lineLength(rest);
            addLine(rest.substr(0, length));
            rest.remove_prefix(std::min(rest.find_first_not_of(BLANK, length), rest.size()));
        } while (!rest.empty());
    }

    std::size_t lineLength(std::u32string_view text) {
        const std::size_t fitting = fittingLength(text);
        if (fitting == text.size()) {
            return fitting;
        }
        // The search begins at the first character that does not fit, so a word that ends exactly
        // at the limit stays whole: with "one two" and `fitting` 3, the blank at 3 is found and
        // the line is "one".
        const std::size_t blank = text.rfind(BLANK, fitting);
        const std::size_t wordEnd = blank == text.npos ? blank : text.find_last_not_of(BLANK, blank);
        // There is either no blank within reach or nothing but blanks before it, so the word
        // itself must be cut.
        if (wordEnd == text.npos) {
            layout.cutsWords = true;
            return fitting;
        }
        return wordEnd + 1;
    }

    /// One character always fits, so that every line takes some of the text.
    std::size_t fittingLength(std::u32string_view text) const {
        float width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            width += advance(text, i);
            if (width > maxWidth && i > 0) {
                return i;
            }
        }
        return text.size();
    }

    void addLine(std::u32string_view characters) {
        TextLayout::Line& line = layout.lines.emplace_back(TextLayout::Line{std::u32string(characters)});
        for (std::size_t i = 0; i < characters.size(); ++i) {
            line.width += advance(characters, i);
        }
    }

    // An advance depends on the character before it, so `line` must begin where the drawn line
    // begins.
    float advance(std::u32string_view line, std::size_t i) const {
        return font.advance(i == 0 ? Font::LINE_START : line[i - 1], line[i]) * layout.fontSize;
    }

    Font& font;
    float maxWidth;
    TextLayout layout;
};

} // namespace

TextLayout TextLayout::wrapped(std::string_view text, Font& font, float fontSize, float maxWidth) {
    return LineBreaker(font, fontSize, maxWidth).breakText(printable(text));
}

TextLayout TextLayout::shrunk(std::string_view text, Font& font, float fontSize, Size box) {
    for (;; --fontSize) {
        TextLayout layout = wrapped(text, font, fontSize, box.width);
        const bool fits = !layout.cutsWords && layout.size().height <= box.height + TOLERANCE;
        // The smallest size is accepted even if the text does not fit. Steps are one point, so a
        // start at 7.5 may end at 5.5.
        if (fits || fontSize <= SMALLEST_FONT_SIZE) {
            return layout;
        }
    }
}

Size TextLayout::size() const {
    return {std::ranges::max_element(lines, {}, &Line::width)->width,
            lineHeight * static_cast<float>(lines.size())};
}

} // namespace dudedi
