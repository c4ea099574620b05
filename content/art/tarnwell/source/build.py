"""Writes the Tarnwell pictures and tarnwell.sprites.json from the drawing modules.

Run from anywhere: python3 content/art/tarnwell/source/build.py [--hotspots]
The SVG files are the content the game reads; this script is how they were drawn, so a change
of style or layout is made here and the files are written again.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402
import room1, room2, room3, room4, room5, room6, room7, items, puzzles  # noqa: E402,E401

OUT = os.path.normpath(os.path.join(HERE, ".."))


def check_references(name, text):
    """Every url(#id) must name a gradient of the same file, defined before it is used."""
    import re
    defined = set()
    for m in re.finditer(r'<(?:linear|radial)Gradient id="([^"]+)"|url\(#([^)]+)\)', text):
        if m.group(1):
            defined.add(m.group(1))
        elif m.group(2) not in defined:
            raise SystemExit("%s: url(#%s) is not defined before use in this file" % (name, m.group(2)))


def main():
    for module in (room1, room2, room3, room4, room5, room6, room7, items, puzzles):
        module.build()
    written = set()
    for name, svg in art.PICTURES.items():
        check_references(name, svg.text())
        path = os.path.join(OUT, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(svg.text())
        written.add(os.path.normpath(path))
    # Pictures no longer drawn would linger as stale sprites: remove them.
    for folder in ("rooms", "items", "puzzles"):
        for root, _, files in os.walk(os.path.join(OUT, folder)):
            for file in files:
                p = os.path.normpath(os.path.join(root, file))
                if file.endswith(".svg") and p not in written:
                    os.remove(p)
    sprites = {"tarnwell/" + k: ["tarnwell/" + layer for layer in v]
               for k, v in sorted(art.SPRITES.items())}
    with open(os.path.join(OUT, "tarnwell.sprites.json"), "w") as f:
        f.write("{\n" + ",\n".join('  %s: %s' % (json.dumps(k), json.dumps(v))
                                   for k, v in sprites.items()) + "\n}\n")
    print("%d pictures, %d composed sprites" % (len(art.PICTURES), len(sprites)))
    if "--hotspots" in sys.argv:
        for view in sorted(art.HOTSPOTS):
            for what, x, y, w, h in art.HOTSPOTS[view]:
                print("| %s | %s | %d, %d, %d x %d |" % (view, what, x, y, w, h))


if __name__ == "__main__":
    main()
