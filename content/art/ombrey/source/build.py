"""Writes the Ombrey pictures and ombrey.sprites.json from the drawing modules.

Run from anywhere: python3 content/art/ombrey/source/build.py [--hotspots] [--sheets DIR]
The SVG files are the content the game reads; this script is how they were drawn, so a change
of style or layout is made here and the files are written again.

Every room*.py next to this file is a room module with a build(); they are found by name, so a
new room module needs no change here. --hotspots prints the hotspot table rows of the design
page; --sheets DIR writes the model sheets (characters, props, items at room scale) under
DIR/art/ombrey_sheets/ for build/sprite_sheet --content-dir DIR.
"""

import glob
import importlib
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402
import items  # noqa: E402
import sheets  # noqa: E402
import title  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, ".."))
SHELL_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "shell"))


def room_modules():
    names = sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(HERE, "room*.py")))
    # room10 after room9: sort by the number in the name.
    names.sort(key=lambda n: (int(re.sub(r"\D", "", n) or 0), n))
    return [importlib.import_module(n) for n in names]


def check_references(name, text):
    """Every url(#id) must name a gradient of the same file, defined before it is used."""
    defined = set()
    for m in re.finditer(r'<(?:linear|radial)Gradient id="([^"]+)"|url\(#([^)]+)\)', text):
        if m.group(1):
            defined.add(m.group(1))
        elif m.group(2) not in defined:
            raise SystemExit("%s: url(#%s) is not defined before use in this file" % (name, m.group(2)))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    items.build()
    for module in room_modules():
        module.build()
    title.build()
    written = set()
    for name, svg in art.PICTURES.items():
        text = svg.text()
        check_references(name, text)
        path = os.path.normpath(os.path.join(OUT, name + ".svg"))
        write(path, text)
        written.add(path)
    # Pictures no longer drawn would linger as stale sprites: remove them.
    for folder in ("rooms", "items", "puzzles"):
        for root, _, files in os.walk(os.path.join(OUT, folder)):
            for file in files:
                p = os.path.normpath(os.path.join(root, file))
                if file.endswith(".svg") and p not in written:
                    os.remove(p)
    for name, svg in art.SHELL.items():
        text = svg.text()
        check_references(name, text)
        write(os.path.join(SHELL_OUT, name + ".svg"), text)
    sprites = {"ombrey/" + k: ["ombrey/" + layer for layer in v] for k, v in sorted(art.SPRITES.items())}
    write(os.path.join(OUT, "ombrey.sprites.json"),
          "{\n" + ",\n".join('  %s: %s' % (json.dumps(k), json.dumps(v)) for k, v in sprites.items()) + "\n}\n")
    print("%d pictures, %d composed sprites" % (len(art.PICTURES), len(sprites)))
    if "--hotspots" in sys.argv:
        for view in sorted(art.HOTSPOTS):
            for what, x, y, w, h, sound in art.HOTSPOTS[view]:
                print("| %s | %s | %d, %d, %d x %d | %s |" % (view, what, x, y, w, h, sound))
    if "--sheets" in sys.argv:
        target = sys.argv[sys.argv.index("--sheets") + 1]
        sheets.build()
        for name, svg in art.SHEETS.items():
            text = svg.text()
            check_references(name, text)
            write(os.path.join(target, "art", "ombrey_sheets", name + ".svg"), text)
        print("%d model sheets in %s/art/ombrey_sheets" % (len(art.SHEETS), target))


if __name__ == "__main__":
    main()
