"""Packs named pictures into one sheet that is as small as possible."""

from PIL import Image

LARGEST_SIDE = 4096
NARROWEST_SHEET = 512
WIDTH_STEP = 16


def pack(pictures, margin):
    """Returns the sheet and each picture's (x, y) in it.

    Every picture is surrounded by `margin` copies of its own edge, so that filtering never
    reaches a neighbour.
    """
    framed = {name: extrude(picture, margin) for name, picture in pictures.items()}
    size, corners = tightest_layout({name: picture.size for name, picture in framed.items()})
    sheet = Image.new("RGBA", size, (255, 255, 255, 0))
    for name, picture in framed.items():
        sheet.paste(picture, corners[name])
    return sheet, {name: (x + margin, y + margin) for name, (x, y) in corners.items()}


def extrude(picture, margin):
    for _ in range(margin):
        grown = Image.new(picture.mode, (picture.width + 2, picture.height + 2))
        for corner in (0, 0), (2, 0), (0, 2), (2, 2), (1, 0), (0, 1), (2, 1), (1, 2), (1, 1):
            grown.paste(picture, corner)
        picture = grown
    return picture


def tightest_layout(sizes):
    widths = range(NARROWEST_SHEET, LARGEST_SIDE + 1, WIDTH_STEP)
    layouts = [layout for width in widths if (layout := lay_out(sizes, width))]
    if not layouts:
        raise SystemExit(f"The pictures do not fit {LARGEST_SIDE} by {LARGEST_SIDE} pixels")
    return min(layouts, key=lambda layout: layout[0][0] * layout[0][1])


def lay_out(sizes, sheet_width):
    """Puts each box, the largest first, into the highest gap that holds it; None if none does."""
    gaps = [(0, 0, sheet_width, LARGEST_SIDE)]
    corners = {}
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][0] * item[1][1]):
        fitting = [(top, left) for left, top, right, bottom in gaps
                   if right - left >= width and bottom - top >= height]
        if not fitting:
            return None
        y, x = min(fitting)
        corners[name] = x, y
        gaps = outermost({rest for gap in gaps for rest in around(gap, (x, y, x + width, y + height))})
    sheet_height = max(y + sizes[name][1] for name, (_, y) in corners.items())
    return (sheet_width, sheet_height), corners


def around(gap, box):
    """What `box` leaves of `gap`, as overlapping (left, top, right, bottom) rectangles."""
    left, top, right, bottom = gap
    if box[0] >= right or box[1] >= bottom or box[2] <= left or box[3] <= top:
        return [gap]
    sides = [(left, top, box[0], bottom), (left, top, right, box[1]),
             (box[2], top, right, bottom), (left, box[3], right, bottom)]
    return [side for side in sides if side[0] < side[2] and side[1] < side[3]]


def outermost(gaps):
    def inside(a, b):
        return b[0] <= a[0] and b[1] <= a[1] and a[2] <= b[2] and a[3] <= b[3] and a != b

    return [gap for gap in gaps if not any(inside(gap, other) for other in gaps)]
