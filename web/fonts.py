#!/usr/bin/python3
"""Cuts the game's fonts down to the characters its content can show.

Usage: fonts.py CONTENT_DIR OUT_DIR REGULAR.ttc [BOLD.ttc]

Every character of the text tables and scene files (labels carry literal text too), and
printable ASCII for what the code itself writes, goes into OUT_DIR/escape-Regular.otf (and
escape-Bold.otf): the face the game opens is the first of the collection.
"""
import pathlib
import subprocess
import sys


def characters(content: pathlib.Path) -> str:
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update("…・「」『』（）！？、。ー〜·–—‘’“”")
    for path in sorted(content.rglob("*")):
        if path.suffix in (".txt", ".json") and path.is_file():
            chars.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(c for c in chars if c.isprintable()))


def main() -> int:
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    content, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = out / "glyphs.txt"
    text.write_text(characters(content), encoding="utf-8")
    for face, source in zip(("Regular", "Bold"), sys.argv[3:]):
        subprocess.run(
            [sys.executable, "-m", "fontTools.subset", source, "--font-number=0", f"--text-file={text}",
             f"--output-file={out / f'escape-{face}.otf'}", "--layout-features=*",
             "--no-hinting", "--desubroutinize"],
            check=True)
    text.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
