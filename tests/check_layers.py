#!/usr/bin/env python3
"""Fails when an include in src/ points up the layers that CMakeLists.txt declares with add_layer, or climbs out
of its folder with "..". The build stops most of these, since a layer's include path holds only the folders below
it; but a header is compiled only where it is included, so one that no file of its own layer includes could
point up unseen. The programs' main files in src/app/ see the editor too, as their executables link it."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYER = re.compile(r"^add_layer\((\w+) FOLDERS ([\w ]+?)(?: ABOVE (\w+))?(?: LIBRARIES [\w ]+)?\)", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# The programs that link a layer above their own.
PROGRAMS = {"app": "editor"}

layers = {name: (folders.split(), below) for name, folders, below in LAYER.findall((ROOT / "CMakeLists.txt").read_text())}
layer_of = {folder: name for name, (folders, _) in layers.items() for folder in folders}


def visible(layer):
    folders = set()
    while layer:
        folders |= set(layers[layer][0])
        layer = layers[layer][1]
    return folders


faults = []
for file in sorted((ROOT / "src").rglob("*")):
    if file.suffix not in (".h", ".cpp"):
        continue
    folder = file.relative_to(ROOT / "src").parts[0]
    if folder not in layer_of:
        faults.append(f"{file.relative_to(ROOT)}: src/{folder} belongs to no layer")
        continue
    layer = layer_of[folder]
    seen = visible(layer)
    if file.name.endswith("main.cpp") and layer in PROGRAMS:
        seen |= visible(PROGRAMS[layer])
    for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
        top = included.split("/")[0]
        if ".." in included.split("/"):
            faults.append(f"{file.relative_to(ROOT)}: \"{included}\" climbs out of its folder")
        elif top in layer_of and top not in seen:
            faults.append(f"{file.relative_to(ROOT)}: \"{included}\" is in {layer_of[top]}, above {layer}")
sys.exit("\n".join(["These includes break the layers:", *faults]) if faults else 0)
