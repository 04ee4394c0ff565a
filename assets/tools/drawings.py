"""Turns the SVG sources and their tables into one complete SVG document per picture."""

import csv
from pathlib import Path
from string import Template

ASSETS = Path(__file__).resolve().parent.parent
RUNG_HEIGHT = 15.5


def read_table(path):
    with open(ASSETS / path, newline="", encoding="utf-8") as file:
        return list(csv.DictReader(file))


def prefixed(prefix, row):
    return {f"{prefix}_{column}": cell for column, cell in row.items()}


COLOURS = {row["colour"]: row for row in read_table("cards/colours.csv")}
CARDS = {row["card"]: row for row in read_table("cards/cards.csv")}
PALETTE = {row["name"]: row["colour"] for row in read_table("palette.csv")}
for colour_row in COLOURS.values():
    PALETTE |= prefixed(colour_row["colour"].lower(), colour_row)


def fill(path, fields=None):
    """The source at `path`, each $name replaced by its field or its colour in the palette."""
    source = Template((ASSETS / path).read_text(encoding="utf-8"))
    try:
        return source.substitute(PALETTE | (fields or {}))
    except KeyError as unknown:
        raise SystemExit(f"{path}: nothing is named {unknown}") from None


def rung(count, rent, row, is_full_set):
    return fill("cards/rung.svg", {"count": count, "rent": rent, "top": row * RUNG_HEIGHT,
                                   "highlight": PALETTE["gold"] if is_full_set else "none"})


def colour_fields(colour):
    """What a card can print of a colour: its shades, its name in two lines, and its rents."""
    rents = CARDS[f"PROPERTY_{colour}"]["rents"].split()
    qualifier, _, hue = COLOURS[colour]["name"].rpartition(" ")
    ladder = (rung(row + 1, rent, row, row + 1 == len(rents)) for row, rent in enumerate(rents))
    return COLOURS[colour] | {"qualifier": qualifier, "hue": hue, "ladder": "".join(ladder),
                              "top_rung": rung(len(rents), rents[-1], 0, True)}


def card_drawing(card):
    words = card["card"].split("_")[1:]
    name = "_".join(words).lower()
    fields = card | {"picture": name, "caption": Template(card["caption"]).substitute(card)}
    for place, colour in zip(("first", "second"), (word for word in words if word in COLOURS)):
        fields |= prefixed(place, colour_fields(colour))
    if card["tint"]:
        fields |= {shade: PALETTE[f"{card['tint']}_{shade}"] for shade in ("deep", "main", "pale")}
    return name, fill(f"cards/{card['template']}.svg", fields)


def drawings(pictures, seat_templates, parts):
    """Picture name to SVG document; each document carries the shared parts."""
    documents = dict(card_drawing(card) for card in CARDS.values())
    documents |= {path.stem: fill(path) for path in pictures}
    documents |= {f"p{seat['seat']}-{path.stem}": fill(path, seat)
                  for seat in read_table("seats/seats.csv") for path in seat_templates}
    shared = "<defs>" + "".join(fill(path) for path in parts) + "</defs>"
    return {name: svg.rstrip().removesuffix("</svg>") + shared + "</svg>"
            for name, svg in documents.items()}
