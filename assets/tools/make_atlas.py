"""Renders every picture and packs them into the texture atlas."""

import argparse
import io
import os
import shutil
import struct
import subprocess
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageFilter

from drawings import drawings
from packing import pack

PIXELS_PER_POINT = 2


def font_environment(fonts, folder):
    """An environment in which only `fonts` exist, so that every machine draws the same letters."""
    for font in fonts:
        shutil.copy(font, folder)
    config = Path(folder, "fonts.conf")
    config.write_text(f"<fontconfig><dir>{folder}</dir><cachedir>{folder}</cachedir></fontconfig>")
    return os.environ | {"FONTCONFIG_FILE": str(config)}


def render(name, svg, environment):
    result = subprocess.run(["rsvg-convert", f"--zoom={PIXELS_PER_POINT}"],
                            input=svg.encode(), capture_output=True, env=environment)
    if result.returncode != 0:
        raise SystemExit(f"{name}: {result.stderr.decode()}")
    return without_dark_fringe(Image.open(io.BytesIO(result.stdout)).convert("RGBA"))


def without_dark_fringe(picture):
    """Gives invisible pixels their neighbours' colour: filtering mixes it into the outline."""
    alpha = picture.getchannel("A")
    spread = picture.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
    spread.putalpha(0)
    return Image.composite(picture, spread, alpha.point(lambda level: 255 if level else 0))


def render_all(documents, fonts):
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor() as pool:
        environment = font_environment(fonts, folder)
        jobs = {name: pool.submit(render, name, svg, environment) for name, svg in documents.items()}
        return {name: job.result() for name, job in jobs.items()}


def unfiltered_png(sheet):
    """Flat art is smaller and loads much faster without the row filters that Pillow insists on."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels, stride = sheet.tobytes(), 4 * sheet.width
    rows = b"".join(b"\0" + pixels[start:start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", *sheet.size, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def layout(image_name, pictures, corners):
    atlas = ElementTree.Element("atlas", imagePath=image_name, scale=str(PIXELS_PER_POINT))
    for name, picture in sorted(pictures.items()):
        x, y = corners[name]
        ElementTree.SubElement(atlas, "picture", name=name, x=str(x), y=str(y),
                               width=str(picture.width), height=str(picture.height))
    ElementTree.indent(atlas)
    return ElementTree.ElementTree(atlas)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path)
    parser.add_argument("xml", type=Path)
    for option in "--pictures", "--seat-templates", "--parts", "--fonts":
        parser.add_argument(option, type=Path, nargs="+", required=True)
    args = parser.parse_args()

    pictures = render_all(drawings(args.pictures, args.seat_templates, args.parts), args.fonts)
    sheet, corners = pack(pictures, margin=1)
    args.png.write_bytes(unfiltered_png(sheet))
    layout(args.png.name, pictures, corners).write(args.xml, encoding="utf-8")


if __name__ == "__main__":
    main()
