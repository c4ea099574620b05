"""Registry, palette and shared scenery of the Tarnwell pictures.

Every picture is registered under its sprite name below content/art/tarnwell/ (without the
extension); sprites composed of several layers are registered in SPRITES and written to
tarnwell.sprites.json. A view's states share one base drawing: the base holds what never
changes, each changing thing is an overlay of the full view size, and a light layer on top
gives the room its mood.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "common", "source"))

from svgkit import Svg, shade, mix, fmt, star_points, rot, digits  # noqa: E402,F401

PICTURES = {}   # "rooms/01_base" -> Svg
SPRITES = {}    # "01_p0" -> ["rooms/01_base", ...]
HOTSPOTS = {}   # view -> [(what, x, y, w, h)] in view pixels, for the design page

VIEW_W, VIEW_H = 720, 800


def picture(name, w=VIEW_W, h=VIEW_H):
    assert name not in PICTURES, name
    s = Svg(w, h)
    PICTURES[name] = s
    return s


def sprite(name, layers):
    assert name not in SPRITES, name
    for layer in layers:
        assert layer in PICTURES, (name, layer)
    SPRITES[name] = list(layers)


def hotspot(view, what, x, y, w, h):
    HOTSPOTS.setdefault(view, []).append((what, x, y, w, h))


# Palette -------------------------------------------------------------------------------
INK = "#2b1e18"          # outlines
INK_SOFT = "#3d2c24"
WOOD = "#9a6a44"
WOOD_D = "#6e4a2f"
WOOD_L = "#c08a5c"
WALNUT = "#5e3d2a"
WALNUT_D = "#3f281b"
BRASS = "#d6a743"
BRASS_D = "#9c7426"
BRASS_L = "#f3d27c"
IRON = "#3c3f46"
IRON_L = "#5c616b"
CREAM = "#f1e4c6"
PAPER = "#fbf4e2"
RED = "#c4553f"
RED_D = "#8e3a2b"
BLUE = "#4d78a8"
BLUE_D = "#34557c"
GREEN = "#5d9a63"
GREEN_D = "#3f6d45"
YELLOW = "#eec75a"
PURPLE = "#8c68b8"
PINK = "#e596ad"
NIGHT = "#1f3456"
NIGHT_L = "#4f77a0"
LAMP = "#ffd98a"
SKIN = "#f0c9a4"

# Wall colours of the rooms: (top, bottom).
WALLS = {
    "hall": ("#6a8b7d", "#46645a"),
    "workshop": ("#b98d5a", "#87603a"),
    "bedroom": ("#8d6a82", "#5d445a"),
    "study": ("#55719a", "#34496a"),
    "music": ("#93474c", "#5f2a30"),
}
FLOOR = ("#745038", "#4a3122")


def outline(k, close_up=None):
    """Outline width in local units for a piece drawn at scale k: thin lines in the room
    views, bolder ones in close-ups, so silhouettes read at phone size."""
    px = 3.2 if (close_up if close_up is not None else k >= 0.6) else 2.2
    return px / k


def wall(s, room, y0=0, y1=VIEW_H, x0=0, x1=VIEW_W, pattern=True):
    top, bottom = WALLS[room]
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, top), (1, bottom)]))
    if pattern:
        # A faint wallpaper motif: rows of small diamonds in a lighter tone.
        motif = shade(top, 0.18)
        for j, yy in enumerate(range(int(y0) + 30, int(y1), 60)):
            off = 30 if j % 2 else 0
            for xx in range(int(x0) + off, int(x1) + 30, 60):
                s.path("M%s,%s l6,9 l-6,9 l-6,-9 Z" % (xx, yy), fill=motif, opacity=0.35)


def floor(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, planks=True):
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, FLOOR[0]), (1, FLOOR[1])]))
    if planks:
        cx = (x0 + x1) / 2.0
        for i in range(-7, 8):
            xa = cx + i * 62
            xb = cx + i * 120
            s.line(xa, y0, xb, y1, stroke=FLOOR[1], width=2, opacity=0.55)
        for t in (0.28, 0.6):
            yy = y0 + (y1 - y0) * t
            s.line(x0, yy, x1, yy, stroke=FLOOR[1], width=1.5, opacity=0.35)
    s.rect(x0, y0, x1 - x0, 6, fill=INK, opacity=0.25)


def skirting(s, y, x0=0, x1=VIEW_W, h=18):
    s.rect(x0, y - h, x1 - x0, h, fill=WALNUT)
    s.rect(x0, y - h, x1 - x0, 3, fill=shade(WALNUT, 0.25))


def wainscot(s, y0, y1, x0=0, x1=VIEW_W, panel=120):
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, WOOD_D), (1, WALNUT)]))
    s.rect(x0, y0, x1 - x0, 10, fill=shade(WOOD, 0.15))
    s.rect(x0, y0 + 10, x1 - x0, 3, fill=INK, opacity=0.3)
    x = x0 + 14
    while x + panel - 20 < x1:
        s.rect(x, y0 + 26, panel - 28, y1 - y0 - 44, rx=4, fill=WALNUT, stroke=WALNUT_D,
               stroke_width=3, opacity=0.8)
        x += panel


def beam(s, y0, y1, x0=0, x1=VIEW_W):
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]))
    s.line(x0, y1, x1, y1, stroke=INK, width=3, opacity=0.6)


def night_window(s, x, y, w, h, arch=True, stars=True, frame=WOOD, bars=True):
    """A window onto the tarn at dusk: sky, ridge, lake and a moon."""
    r = w / 2.0
    if arch:
        outline_d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
            fmt(x), fmt(y + h), fmt(x), fmt(y + r), fmt(r), fmt(r), fmt(x + w), fmt(y + r),
            fmt(x + w), fmt(y + h))
    else:
        outline_d = "M%s,%s h%s v%s h%s Z" % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(-w))
    s.path(outline_d, fill=s.linear([(0, NIGHT), (0.7, "#3d5f86"), (1, "#6d8fb0")]))
    if stars:
        for i, (px, py) in enumerate([(0.2, 0.25), (0.7, 0.18), (0.45, 0.35), (0.85, 0.4),
                                      (0.3, 0.5)]):
            s.circle(x + w * px, y + h * py, 1.6 + (i % 2), fill="#fff7d6", opacity=0.85)
    s.circle(x + w * 0.72, y + h * 0.28, w * 0.08, fill="#fff3c4", opacity=0.95)
    # Ridge and tarn.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        fmt(x), fmt(y + h * 0.72), fmt(x + w * 0.3), fmt(y + h * 0.56), fmt(x + w * 0.55),
        fmt(y + h * 0.68), fmt(x + w * 0.8), fmt(y + h * 0.58), fmt(x + w), fmt(y + h * 0.7)),
        fill="#2b4260")
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x), fmt(y + h * 0.72), fmt(x + w),
                                              fmt(y + h * 0.7), fmt(x + w), fmt(y + h),
                                              fmt(x), fmt(y + h)),
           fill=s.linear([(0, "#5b86ad"), (1, "#2f4d70")]))
    s.line(x + w * 0.6, y + h * 0.8, x + w * 0.85, y + h * 0.8, stroke="#fff3c4", width=2,
           opacity=0.6)
    sw = max(3, w / 28.0)
    if bars:
        s.line(x + w / 2.0, y + 4, x + w / 2.0, y + h, stroke=frame, width=sw)
        s.line(x, y + h * 0.6, x + w, y + h * 0.6, stroke=frame, width=sw)
    s.path(outline_d, stroke=frame, stroke_width=sw * 1.8)
    s.path(outline_d, stroke=INK, stroke_width=2)
    s.rect(x - sw * 1.5, y + h, w + sw * 3, sw * 2.2, fill=frame, stroke=INK, stroke_width=2)


def light_layer(name, pools, dim=0.0, tint=NIGHT, vignette=0.35):
    """Top layer of a view: pools of warm light, an optional dimming and a vignette."""
    s = picture(name)
    if dim > 0:
        s.rect(0, 0, VIEW_W, VIEW_H, fill=tint, opacity=dim)
    for (cx, cy, r, colour, a) in pools:
        s.glow(cx, cy, r, colour, a)
    if vignette > 0:
        f = s.radial([(0, "#000000", 0), (0.62, "#000000", 0), (1, "#0b0705", vignette)],
                     cx=360, cy=380, r=560, user=True)
        s.rect(0, 0, VIEW_W, VIEW_H, fill=f)
    return s


def frame_rect(s, x, y, w, h, fill, k=1.0, rx=6, stroke=INK):
    s.rect(x, y, w, h, rx=rx, fill=fill, stroke=stroke, stroke_width=outline(k))


def group(s, x, y, k, rotate=None):
    t = "translate(%s,%s)" % (fmt(x), fmt(y))
    if rotate:
        t += " rotate(%s)" % fmt(rotate)
    if k != 1:
        t += " scale(%s)" % fmt(k)
    s.open(t)
