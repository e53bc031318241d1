#!/usr/bin/env python3
"""Makes the README's picture, docs/pictures/game.jpg, from the built game.

    tools/readme_picture.py [BUILD]     (BUILD defaults to build/)

The driver plays a pilot some way into the campaign and takes four shots: a battle, the home screen, the campaign
map and the hangar. They are set side by side at the height of 720 pixels and written as a JPEG."""

import base64
import ctypes
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCREENS = ["battle", "home", "map", "hangar"]
HEIGHT, WIDTH, GAP = 720, 405, 8  # a 540 x 960 screen at three quarters
QUALITY = 88

# A pilot who has cleared three stages and grown the first plane. The battle is a replay of the second stage, shot
# as its first flight is in range.
SCRIPT = """\
set plane_level_0 int 12
set player_max_level int 3
set player_gold int 12500
set player_diamond int 40
set level_star_0 int 3
set level_star_1 int 3
set level_star_2 int 2
include {steps}/to_menu.play
shot {out}/home.png
press PlayButton
until node Level4
wait 1
shot {out}/map.png
press Level2
press StartButton
until scene MainPlay
wait 10
shot {out}/battle.png
"""
HANGAR = """\
set plane_level_0 int 12
set player_max_level int 3
set player_gold int 12500
set player_diamond int 40
include {steps}/to_menu.play
press HangarButton
wait 1
shot {out}/hangar.png
"""


def play(playtest, script, folder):
    path = folder / "script.play"
    path.write_text(script.format(steps=ROOT / "tests/journeys/steps", out=folder))
    data = tempfile.mkdtemp(dir=folder)
    answers = subprocess.run([str(playtest), "--seed", "3", "--data-dir", data, str(path)],
                             capture_output=True, text=True, check=True).stdout
    failed = [line for line in answers.splitlines() if '"ok":false' in line]
    if failed:
        sys.exit(f"the driver failed: {failed[0]}")


def side_by_side(folder):
    """An SVG that lays the shots in a row; the renderer scales them smoothly."""
    total = len(SCREENS) * WIDTH + (len(SCREENS) - 1) * GAP
    images = []
    for index, name in enumerate(SCREENS):
        data = base64.b64encode((folder / f"{name}.png").read_bytes()).decode()
        images.append(f'<image x="{index * (WIDTH + GAP)}" width="{WIDTH}" height="{HEIGHT}" '
                      f'preserveAspectRatio="none" href="data:image/png;base64,{data}"/>')
    svg = folder / "row.svg"
    svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{total}" height="{HEIGHT}">'
                   f'<rect width="100%" height="100%" fill="#ffffff"/>{"".join(images)}</svg>')
    png = folder / "row.png"
    subprocess.run(["rsvg-convert", "-o", str(png), str(svg)], check=True)
    return png


def save_jpeg(png, jpeg):
    """The image library that the game links already writes JPEGs."""
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    image.IMG_Load.restype = ctypes.c_void_p
    image.IMG_Load.argtypes = [ctypes.c_char_p]
    image.IMG_SaveJPG.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    surface = image.IMG_Load(str(png).encode())
    if not surface:
        sys.exit(f"could not read {png}")
    try:
        if image.IMG_SaveJPG(surface, str(jpeg).encode(), QUALITY) != 0:
            sys.exit(f"could not write {jpeg}")
    finally:
        sdl.SDL_FreeSurface(surface)


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build"
    with tempfile.TemporaryDirectory() as work:
        folder = Path(work)
        play(build / "playtest", SCRIPT, folder)
        play(build / "playtest", HANGAR, folder)
        save_jpeg(side_by_side(folder), ROOT / "docs/pictures/game.jpg")


if __name__ == "__main__":
    main()
