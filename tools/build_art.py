#!/usr/bin/env python3
"""Renders one SVG sheet of content/art into a texture atlas and its index.

    build_art.py SHEET OUT_DIR            writes OUT_DIR/art/<folder>/<sheet>.png and .json
                                          (a sheet of pages apart: <sheet>.<picture>.png for each picture)
    build_art.py --preview SHEET OUT.png  draws a labelled contact sheet

Each top-level <symbol> is one picture; docs/content/art.md describes the format.
"""

import argparse
import json
import math
import subprocess
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

ART_DIR = Path(__file__).resolve().parent.parent / "content" / "art"
PALETTE = ART_DIR / "palette.svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

# Pictures start on multiples of GUTTER and keep that much free on every side, so that the game can halve an
# atlas three times without neighbours running into each other. The loader in engine/render relies on it.
GUTTER = 8
MAX_ATLAS_SIDE = 4096

PREVIEW_WIDTH = 1600
PREVIEW_LARGEST_SIDE = 760
PREVIEW_SMALLEST_SIDE = 90
PREVIEW_MARGIN = 14
PREVIEW_FONT_SIZE = 14


class SheetError(Exception):
    pass


@dataclass
class Picture:
    name: str
    box: list  # the viewBox, in units
    scale: float
    slice: list
    tile: bool
    padding: list  # transparent margins, in units


    @property
    def pixels(self):
        return tuple(max(1, math.ceil(side * self.scale - 1e-6)) for side in self.box[2:])


def parse(path):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise SheetError(error) from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
    return root


def numbers(symbol, attribute, count, default=""):
    try:
        values = [float(word) for word in symbol.get(attribute, default).replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise SheetError(f"'{symbol.get('id')}': {attribute} needs {count} number(s)")
    return values


def read_picture(symbol):
    picture = Picture(
        name=symbol.get("id"),
        box=numbers(symbol, "viewBox", 4),
        scale=numbers(symbol, "data-scale", 1, "1")[0],
        slice=numbers(symbol, "data-slice", 4, "0 0 0 0"),
        tile=symbol.get("data-tile") == "1",
        padding=numbers(symbol, "data-padding", 4, "0 0 0 0"),
    )
    if not picture.name or min(*picture.box[2:], picture.scale) <= 0:
        raise SheetError(f"'{picture.name}': a picture needs an id and a positive size")
    return picture


def ids_in(elements):
    return {inner.get("id") for element in elements for inner in element.iter() if inner.get("id")}


def load_sheet(path):
    """Returns the pictures, a <defs> in which the shapes of picture N are the group "picture.N", and whether
    each picture is a page of its own."""
    root = parse(path)
    apart = root.get("data-pages") == "apart"
    symbols = root.findall("symbol")
    pictures = [read_picture(symbol) for symbol in symbols]
    names = [picture.name for picture in pictures]
    if not names:
        raise SheetError("no <symbol> in the sheet")
    for name in names:
        if names.count(name) > 1:
            raise SheetError(f"two pictures are named '{name}'")

    # Pictures get ids of their own, so that one may be called "gold" and still be filled with url(#gold).
    defs = ET.Element("defs")
    for symbol in symbols:
        group_id = "picture." + symbol.get("id")
        frame = ET.SubElement(defs, "symbol", id="framed." + symbol.get("id"), viewBox=symbol.get("viewBox"))
        ET.SubElement(frame, "use", href="#" + group_id)
        symbol.tag = "g"
        symbol.set("id", group_id)
    own_ids = ids_in(root)
    for use in root.iter("use"):
        target = use.get("href", "")[1:]
        if target in names and target not in own_ids:
            use.set("href", ("#framed." if "width" in use.attrib else "#picture.") + target)

    defs.extend(entry for entry in parse(PALETTE).find("defs") if entry.get("id") not in own_ids)
    defs.extend(root)
    check_references(defs)
    return pictures, defs, apart


def check_references(defs):
    """The renderer silently skips what it cannot find, which hides typing errors."""
    known = ids_in([defs])
    for element in defs.iter():
        for attribute, value in element.attrib.items():
            if attribute == "href" and value.startswith("#"):
                targets = [value[1:]]
            else:
                targets = [rest.partition(")")[0] for rest in value.split("url(#")[1:]]
            for target in targets:
                if target not in known:
                    raise SheetError(f"<{element.tag} {attribute}> refers to '#{target}', which is not defined")


def fill_shelves(sizes, width):
    """Places the sizes in order, in rows of at most `width`. Returns the corners and the extent."""
    corners, x, y, row_height, right = [], 0, 0, 0, 0
    for w, h in sizes:
        if x > 0 and x + w > width:
            x, y, row_height = 0, y + row_height, 0
        corners.append((x, y))
        x += w
        row_height, right = max(row_height, h), max(right, x)
    return corners, (right, y + row_height)


def pack(pictures):
    """Returns each picture with its top left corner, and the size of the smallest atlas found."""
    pictures = sorted(pictures, key=lambda picture: -picture.pixels[1])
    cells = [[(math.ceil(side / GUTTER) + 2) * GUTTER for side in picture.pixels] for picture in pictures]
    layouts = [fill_shelves(cells, width) for width in range(128, MAX_ATLAS_SIDE + 1, 64)]
    layouts = [layout for layout in layouts if max(layout[1]) <= MAX_ATLAS_SIDE]
    if not layouts:
        raise SheetError(f"does not fit into {MAX_ATLAS_SIDE} pixels square: split it or lower data-scale")
    corners, size = min(layouts, key=lambda layout: math.prod(layout[1]))
    return [(picture, x + GUTTER, y + GUTTER) for picture, (x, y) in zip(pictures, corners)], size


def add(parent, tag, **attributes):
    return ET.SubElement(parent, tag, {key.replace("_", "-"): str(value) for key, value in attributes.items()})


def new_document(defs, width, height):
    document = ET.Element("svg", xmlns="http://www.w3.org/2000/svg", width=str(width), height=str(height))
    document.set("font-family", "Play, Noto Sans")
    document.append(defs)
    return document


def place(document, picture, x, y, width, height):
    box = " ".join(map(str, picture.box))
    view = add(document, "svg", x=x, y=y, width=width, height=height, viewBox=box, preserveAspectRatio="none")
    add(view, "use", href="#picture." + picture.name)


def rasterize(document, png):
    png.parent.mkdir(parents=True, exist_ok=True)
    result = subprocess.run(["rsvg-convert", "-o", str(png)], input=ET.tostring(document), capture_output=True)
    if result.returncode != 0:
        raise SheetError(result.stderr.decode(errors="replace").strip())


def build_page(pictures, defs, png):
    """Draws the pictures into one atlas, and returns its index."""
    placed, (width, height) = pack(pictures)
    document = new_document(defs, width, height)
    entries = {}
    for picture, x, y in placed:
        place(document, picture, x, y, *picture.pixels)
        entries[picture.name] = {
            "region": [x, y, *picture.pixels],
            "box": picture.box,
            "slice": picture.slice,
            "tile": picture.tile,
        }
        if any(picture.padding):
            entries[picture.name]["padding"] = [side * picture.scale for side in picture.padding]
    rasterize(document, png)
    return {"width": width, "height": height, "pictures": entries}


def build(sheet, out_dir):
    if not sheet.is_relative_to(ART_DIR):
        raise SheetError(f"is not inside {ART_DIR}")
    stem = out_dir / "art" / sheet.relative_to(ART_DIR).with_suffix("")
    pictures, defs, apart = load_sheet(sheet)
    if not apart:
        index = build_page(pictures, defs, stem.with_suffix(".png"))
    else:
        # Pictures of which a screen shows one or two, such as a plane's evolutions, are pages of their own, so
        # that the game loads only those that it shows. The defs are shared, and drawn only where used.
        pages = []
        for picture in pictures:
            png = stem.with_name(f"{stem.name}.{picture.name}.png")
            pages.append({"image": png.name, **build_page([picture], defs, png)})
        index = {"pages": pages}
    # Written last: the build takes the index for the sign that the sheet is done.
    stem.with_suffix(".json").write_text(json.dumps(index))


def preview(sheet, png):
    pictures, defs, _ = load_sheet(sheet)
    sizes, cells, labels = [], [], []
    for picture in pictures:
        w, h = picture.box[2:]
        zoom = min(max(1, PREVIEW_SMALLEST_SIDE // max(w, h)), PREVIEW_LARGEST_SIDE / max(w, h))
        label = f"{picture.name} {w:g}x{h:g}"
        label_width = len(label) * PREVIEW_FONT_SIZE * 0.55
        sizes.append((round(w * zoom), round(h * zoom)))
        cells.append((round(max(w * zoom, label_width)) + 2 * PREVIEW_MARGIN, round(h * zoom) + 3 * PREVIEW_MARGIN))
        labels.append(label)
    corners, (width, height) = fill_shelves(cells, PREVIEW_WIDTH)
    document = new_document(defs, width, height)
    add(document, "rect", width=width, height=height, fill="#16324f")
    for picture, (w, h), (x, y), label in zip(pictures, sizes, corners, labels):
        x, y = x + PREVIEW_MARGIN, y + PREVIEW_MARGIN
        add(document, "rect", x=x, y=y, width=w, height=h, fill="#1b3d60")
        place(document, picture, x, y, w, h)
        text = add(document, "text", x=x, y=y + h + PREVIEW_FONT_SIZE + 2, font_size=PREVIEW_FONT_SIZE, fill="#9cc7ff")
        text.text = label
    rasterize(document, png)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--preview", action="store_true", help="draw a contact sheet in place of the atlas")
    parser.add_argument("sheet", type=Path)
    parser.add_argument("out", type=Path)
    arguments = parser.parse_args()
    try:
        (preview if arguments.preview else build)(arguments.sheet.resolve(), arguments.out)
    except SheetError as error:
        sys.exit(f"{arguments.sheet}: {error}")


if __name__ == "__main__":
    main()
