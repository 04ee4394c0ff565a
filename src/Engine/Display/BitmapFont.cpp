/*
 * Measures and draws text with letters cut from one picture. The constructor reads boxes, offsets,
 * advances and kernings in that picture's pixels; dividing by `emPixels` turns them into the ems
 * that callers expect. `advance` and `compose` add up the same kernings and advances, so measuring
 * and drawing move the pen alike.
 */
#include "Engine/Display/BitmapFont.h"

#include "Engine/Display/Xml.h"

#include <cmath>
#include <vector>

namespace dudedi {

BitmapFont::BitmapFont(std::string_view picture, std::string_view layout)
    : letters(Bitmap::fromPng(picture)) {
    const pugi::xml_document document = Xml::parse(layout, "font");
    const pugi::xml_node font = document.document_element();
    // The lower bound of 1 matters, as later lengths are divided by this.
    emPixels = Xml::number(font.child("info"), "size", 1, Xml::LONGEST_LENGTH);
    linePixels = Xml::number(font.child("common"), "lineHeight", 1, Xml::LONGEST_LENGTH);
    for (const pugi::xml_node each : font.child("chars").children("char")) {
        glyphs[each.attribute("id").as_uint()] = {
            Xml::rect(each),
            {Xml::number(each, "xoffset"), Xml::number(each, "yoffset")},
            Xml::number(each, "xadvance")};
    }
    for (const pugi::xml_node each : font.child("kernings").children("kerning")) {
        kernings[{each.attribute("first").as_uint(), each.attribute("second").as_uint()}] =
            Xml::number(each, "amount");
    }
}

// An unknown character gets an empty glyph, which has no pixels and no advance.
BitmapFont::Glyph BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? Glyph{} : found->second;
}

float BitmapFont::kerning(char32_t previous, char32_t character) const {
    const auto found = kernings.find({previous, character});
    return found == kernings.end() ? 0 : found->second;
}

float BitmapFont::advance(char32_t previous, char32_t character) {
    return (kerning(previous, character) + glyph(character).advance) / emPixels;
}

// The line is scaled as a whole: letters scaled one by one would each be rounded to pixels, and dance.
Bitmap BitmapFont::rasterise(std::u32string_view line, Size em, Color color) {
    const Bitmap composed = compose(line, color);
    // A line composed 100 pixels wide with an em of 16 becomes 200 wide for an em of 32. Fractions
    // are rounded up, so that the last column and row keep their room.
    const Size size{std::ceil(composed.whole().width * em.width / emPixels),
                    std::ceil(composed.whole().height * em.height / emPixels)};
    return composed.resized(size);
}

Bitmap BitmapFont::compose(std::u32string_view line, Color color) const {
    std::vector<std::pair<Rect, Rect>> partsAndPlaces;
    // Starts one pixel wide and a full line high, so an empty line still gives a bitmap with an
    // area, and low letters do not make a line less high.
    Rect covered{0, 0, 1, linePixels};
    Point pen;
    char32_t previous = LINE_START;
    for (const char32_t character : line) {
        const Glyph letter = glyph(character);
        // The exchange hands over the old `previous` while storing the new one. Kerning shifts the
        // letter itself, so it comes before the placing, and the advance after it.
        pen.x += kerning(std::exchange(previous, character), character);
        const Rect place = Rect::at(pen + letter.offset, letter.part.size());
        partsAndPlaces.emplace_back(letter.part, place);
        covered = covered.united(place);
        pen.x += letter.advance;
    }
    // The size is known only once all letters are placed, hence the second pass.
    Bitmap composed = Bitmap::clear({covered.right(), covered.bottom()}, color);
    for (const auto& [part, place] : partsAndPlaces) {
        composed.stamp(letters, part, place.origin(), color);
    }
    return composed;
}

} // namespace dudedi
