"""Makes a bitmap font of printable ASCII: white glyphs, to be tinted, and their layout."""

import argparse
from itertools import product
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageFont

from packing import pack

SIZE = 100  # the largest text is 50 points, at two pixels per point
CHARACTERS = [chr(code) for code in range(ord(" "), ord("~") + 1)]
PADDING = 4  # part of each glyph's box: keeps its edge soft down to a quarter of the size


def glyph(font, character):
    """The character's picture, and its offset from the pen at the top of the line."""
    left, top, right, bottom = font.getbbox(character)
    left, top, right, bottom = left - PADDING, top - PADDING, right + PADDING, bottom + PADDING
    coverage = Image.new("L", (right - left, bottom - top))
    ImageDraw.Draw(coverage).text((-left, -top), character, fill=255, font=font)
    picture = Image.new("RGBA", coverage.size, "white")
    picture.putalpha(coverage)
    return picture, (left, top)


def kerning(font, first, second):
    together = font.getlength(first + second, features=["-liga"])
    return round(together - font.getlength(first) - font.getlength(second))


def add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def layout(face, font, glyphs, corners):
    root = ElementTree.Element("font")
    ascent, descent = font.getmetrics()
    add(root, "info", face=face, size=SIZE)
    add(root, "common", lineHeight=ascent + descent, base=ascent)
    chars = add(root, "chars")
    for character, (picture, (left, top)) in glyphs.items():
        x, y = corners[character]
        add(chars, "char", id=ord(character), x=x, y=y, width=picture.width, height=picture.height,
            xoffset=left, yoffset=top, xadvance=round(font.getlength(character)))
    kernings = add(root, "kernings")
    for first, second in product(CHARACTERS, repeat=2):
        if amount := kerning(font, first, second):
            add(kernings, "kerning", first=ord(first), second=ord(second), amount=amount)
    ElementTree.indent(root)
    return ElementTree.ElementTree(root)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for argument in "font", "png", "xml":
        parser.add_argument(argument, type=Path)
    args = parser.parse_args()

    font = ImageFont.truetype(str(args.font), SIZE)
    glyphs = {character: glyph(font, character) for character in CHARACTERS}
    sheet, corners = pack({character: picture for character, (picture, _) in glyphs.items()}, margin=1)
    sheet.save(args.png)
    layout(args.png.stem, font, glyphs, corners).write(args.xml, encoding="utf-8")


if __name__ == "__main__":
    main()
