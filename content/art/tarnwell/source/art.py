"""Registry, palette and shared scenery of the Tarnwell pictures.

Every picture is registered under its sprite name below content/art/tarnwell/ (without the
extension); sprites composed of several layers are registered in SPRITES and written to
tarnwell.sprites.json. A view's states share one base drawing: the base holds what never
changes, each changing thing is an overlay of the full view size, and a light layer on top
gives the room its mood.
"""

import math
import os
import random
import sys
import zlib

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

# Wall colours of the rooms: (top, bottom). The hall is limewashed stone; the rooms upstairs
# and the workshop each have a surface of their own (see wall()).
WALLS = {
    "hall": ("#d6c9ab", "#ab9c80"),
    "workshop": ("#b98d5a", "#87603a"),
    "bedroom": ("#8d6a82", "#5d445a"),
    "study": ("#55719a", "#34496a"),
    "music": ("#93474c", "#5f2a30"),
}
FLOOR = ("#745038", "#4a3122")
FLAGS = ("#8a8072", "#4f483f")   # the hall's flagstones: back, front
STONE = "#8c8271"                # bare stone of the hall's plinth and door arches


def outline(k, close_up=None):
    """Outline width in local units for a piece drawn at scale k: thin lines in the room
    views, bolder ones in close-ups, so silhouettes read at phone size."""
    px = 3.2 if (close_up if close_up is not None else k >= 0.6) else 2.2
    return px / k


def rng(*seed):
    """A random source fixed by the drawing's place, so the files come out the same each run."""
    key = ",".join(("%.1f" % v) if isinstance(v, (int, float)) else str(v) for v in seed)
    return random.Random(zlib.crc32(key.encode()))


def contact_shadow(s, cx, cy, rx, ry, opacity=0.45):
    """The soft shadow a standing thing casts on the floor under it."""
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, "#120b07", opacity), (0.6, "#120b07", opacity * 0.55),
                                             (1, "#120b07", 0)]))


def grain(s, x, y, w, h, colour, n=4, vertical=True, opacity=0.35, width=1.4, seed=0):
    """A few wavy grain strokes across a wooden surface, one path for all of them."""
    r = rng(x, y, w, h, seed)
    d = []
    for i in range(n):
        if vertical:
            gx = x + w * (i + 0.5 + r.uniform(-0.3, 0.3)) / n
            sway = w / n * 0.35
            d.append("M%s,%s C%s,%s %s,%s %s,%s" % (
                fmt(gx), fmt(y + 2), fmt(gx + r.uniform(-sway, sway)), fmt(y + h * 0.35),
                fmt(gx + r.uniform(-sway, sway)), fmt(y + h * 0.65), fmt(gx + r.uniform(-sway, sway) * 0.5),
                fmt(y + h - 2)))
        else:
            gy = y + h * (i + 0.5 + r.uniform(-0.3, 0.3)) / n
            sway = h / n * 0.35
            d.append("M%s,%s C%s,%s %s,%s %s,%s" % (
                fmt(x + 2), fmt(gy), fmt(x + w * 0.35), fmt(gy + r.uniform(-sway, sway)),
                fmt(x + w * 0.65), fmt(gy + r.uniform(-sway, sway)), fmt(x + w - 2),
                fmt(gy + r.uniform(-sway, sway) * 0.5)))
    s.path(" ".join(d), stroke=colour, stroke_width=width, opacity=opacity, stroke_linecap="round")


def _corners(s, x0, y0, x1, y1, strength=0.22):
    """Walls darken towards the corners of the room."""
    f = s.linear([(0, "#0b0705", strength), (0.22, "#0b0705", 0), (0.78, "#0b0705", 0),
                  (1, "#0b0705", strength)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=f)


def _stone_path(r, x0, y0, x1, y1):
    """One rough stone inside (x0, y0, x1, y1): a rounded outline through jittered points."""
    w, h = x1 - x0, y1 - y0
    j = min(w, h) * 0.12
    pts = [(x0 + w * 0.5, y0 + r.uniform(-j, j) * 0.5), (x1 - r.uniform(0, j), y0 + r.uniform(0, j)),
           (x1 + r.uniform(-j, j) * 0.3, y0 + h * 0.5), (x1 - r.uniform(0, j), y1 - r.uniform(0, j)),
           (x0 + w * 0.5, y1 + r.uniform(-j, j) * 0.5), (x0 + r.uniform(0, j), y1 - r.uniform(0, j)),
           (x0 + r.uniform(-j, j) * 0.3, y0 + h * 0.5), (x0 + r.uniform(0, j), y0 + r.uniform(0, j))]
    d = "M%s,%s" % (fmt((pts[-1][0] + pts[0][0]) / 2), fmt((pts[-1][1] + pts[0][1]) / 2))
    for i, (px, py) in enumerate(pts):
        nx, ny = pts[(i + 1) % len(pts)]
        d += " Q%s,%s %s,%s" % (fmt(px), fmt(py), fmt((px + nx) / 2), fmt((py + ny) / 2))
    return d + " Z"


def stones(s, x0, y0, x1, y1, course=46, tint="#000000", joint="#5c5346", opacity=0.5, seed=0,
           min_w=60, max_w=130, relief=True, fill=None):
    """Courses of rough stone blocks: a few tinted stones and one path of joints. With fill,
    the stones are drawn solid on a mortar ground (bare stone); without, they are only hinted
    under limewash."""
    r = rng(x0, y0, x1, y1, seed)
    outlines, light, dark = [], [], []
    y = y0
    while y < y1 - 4:
        h = min(course * r.uniform(0.8, 1.2), y1 - y)
        x = x0 - r.uniform(0, max_w * 0.8)
        while x < x1:
            w = r.uniform(min_w, max_w)
            gap = course * 0.06
            bx0, bx1 = max(x, x0 - 8) + gap, min(x + w, x1 + 8) - gap
            if bx1 - bx0 > course * 0.3:
                top = y + gap + r.uniform(0, h * 0.08)
                bot = y + h - gap - r.uniform(0, h * 0.08)
                d = _stone_path(r, bx0, top, bx1, bot)
                outlines.append(d)
                v = r.random()
                if v < 0.3:
                    light.append(d)
                elif v > 0.68:
                    dark.append(d)
            x += w
        y += h
    if fill:
        s.rect(x0, y0, x1 - x0, y1 - y0, fill=shade(fill, -0.35))
        s.path(" ".join(outlines), fill=fill)
    if light:
        s.path(" ".join(light), fill="#ffffff", opacity=0.1 if fill else 0.07)
    if dark:
        s.path(" ".join(dark), fill=tint, opacity=0.14 if fill else 0.07)
    if relief:
        # A lit upper edge and a shaded lower edge on each stone: the light falls from above.
        s.path(" ".join(outlines), stroke="#fff8e8", stroke_width=1.6, opacity=opacity * 0.45,
               transform="translate(0,-1.2)")
    s.path(" ".join(outlines), stroke=joint, stroke_width=1.8, opacity=opacity, stroke_linejoin="round")


def wall(s, room, y0=0, y1=VIEW_H, x0=0, x1=VIEW_W, pattern=True, scale=1.0):
    """A room's wall between y0 and y1, with the surface of that room: limewashed stone in the
    hall, boards in the workshop, sprigged paper in the bedroom, stripes in the study, damask in
    the music room. scale enlarges the pattern in close-ups."""
    top, bottom = WALLS[room]
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, top), (1, bottom)]))
    if pattern:
        # In close-ups the motif grows, but not so much that a wall becomes a few blobs.
        _pattern(s, room, x0, y0, x1, y1, top, min(scale, 2.4))
    _corners(s, x0, y0, x1, y1)


def _pattern(s, room, x0, y0, x1, y1, top, k):
    motif = shade(top, 0.18)
    if room == "hall":
        stones(s, x0, y0, x1, y1, course=40 * k, joint="#7d705b", opacity=0.34, min_w=44 * k,
               max_w=100 * k, tint="#6b5a44")
    elif room == "workshop":
        bw = 54 * k
        r = rng(x0, y0, room)
        x = x0
        d = []
        i = 0
        while x < x1:
            w = min(bw * r.uniform(0.85, 1.15), x1 - x)
            if i % 3 == 1:
                s.rect(x, y0, w, y1 - y0, fill="#000000", opacity=0.06)
            elif i % 3 == 2:
                s.rect(x, y0, w, y1 - y0, fill="#ffffff", opacity=0.05)
            grain(s, x, y0, w, y1 - y0, shade(top, -0.35), n=3, opacity=0.22, width=1.2 * k, seed=i)
            d.append("M%s,%s V%s" % (fmt(x), fmt(y0), fmt(y1)))
            x += w
            i += 1
        s.path(" ".join(d), stroke=shade(top, -0.45), stroke_width=2.4 * k, opacity=0.55)
        s.path(" ".join(d), stroke=shade(top, 0.3), stroke_width=1 * k, opacity=0.4,
               transform="translate(%s,0)" % fmt(2.2 * k))
    elif room == "bedroom":
        step = 64 * k
        d_stripe = []
        x = x0 + step / 2.0
        while x < x1:
            d_stripe.append("M%s,%s V%s" % (fmt(x), fmt(y0), fmt(y1)))
            x += step
        s.path(" ".join(d_stripe), stroke=motif, stroke_width=3 * k, opacity=0.25)
        petals, leaves = [], []
        for j, yy in enumerate(range(int(y0 + 30 * k), int(y1), int(step))):
            off = step / 2.0 if j % 2 else 0
            xx = x0 + off
            while xx < x1 + step:
                for a in (0, 120, 240):
                    px = xx + 5 * k * math.cos(math.radians(a - 90))
                    py = yy + 5 * k * math.sin(math.radians(a - 90))
                    petals.append("M%s,%s a%s,%s 0 1 0 0.1,0 Z" % (fmt(px - 3.5 * k), fmt(py), fmt(3.5 * k),
                                                                   fmt(3.5 * k)))
                leaves.append("M%s,%s q%s,%s %s,%s" % (fmt(xx), fmt(yy + 4 * k), fmt(6 * k), fmt(6 * k),
                                                       fmt(2 * k), fmt(14 * k)))
                xx += step
        s.path(" ".join(leaves), stroke="#8fae8a", stroke_width=2 * k, opacity=0.35)
        s.path(" ".join(petals), fill="#f2d4e0", opacity=0.4)
    elif room == "study":
        step = 44 * k
        x = x0
        wide, pin = [], []
        while x < x1:
            wide.append("M%s,%s h%s V%s h%s Z" % (fmt(x), fmt(y0), fmt(step * 0.42), fmt(y1),
                                                  fmt(-step * 0.42)))
            pin.append("M%s,%s V%s" % (fmt(x + step * 0.7), fmt(y0), fmt(y1)))
            x += step
        s.path(" ".join(wide), fill=motif, opacity=0.18)
        s.path(" ".join(pin), stroke=shade(top, 0.4), stroke_width=1.2 * k, opacity=0.3)
    elif room == "music":
        step = 72 * k
        d = []
        for j, yy in enumerate(range(int(y0 + step / 2), int(y1 + step), int(step))):
            off = step / 2.0 if j % 2 else 0
            xx = x0 + off
            while xx < x1 + step:
                h, w = step * 0.42, step * 0.26
                d.append("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
                         "C%s,%s %s,%s %s,%s Z" % (
                             fmt(xx), fmt(yy - h), fmt(xx + w * 0.2), fmt(yy - h * 0.4),
                             fmt(xx + w), fmt(yy - h * 0.3), fmt(xx + w), fmt(yy),
                             fmt(xx + w), fmt(yy + h * 0.3), fmt(xx + w * 0.2), fmt(yy + h * 0.4),
                             fmt(xx), fmt(yy + h), fmt(xx - w * 0.2), fmt(yy + h * 0.4),
                             fmt(xx - w), fmt(yy + h * 0.3), fmt(xx - w), fmt(yy),
                             fmt(xx - w), fmt(yy - h * 0.3), fmt(xx - w * 0.2), fmt(yy - h * 0.4),
                             fmt(xx), fmt(yy - h)))
                xx += step
        s.path(" ".join(d), fill=motif, opacity=0.22)
        s.path(" ".join(d), stroke=shade(top, 0.3), stroke_width=1.2 * k, opacity=0.25)


def floor(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, planks=True, kind="planks", scale=1.0, cx=None,
          colours=FLOOR):
    """The floor from the wall's foot (y0) to the front (y1), darker towards the front. kind:
    'planks' (boards running into the room) or 'flags' (the hall's flagstones); colours (back,
    front) give each room's boards their own wood."""
    cx = (x0 + x1) / 2.0 if cx is None else cx
    if kind == "flags":
        s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, FLAGS[0]), (1, FLAGS[1])]))
        _flagstones(s, y0, y1, x0, x1, cx, scale)
    else:
        s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, colours[0]), (1, colours[1])]))
        if planks:
            _planks(s, y0, y1, x0, x1, cx, scale, colours[1])
    s.rect(x0, y0, x1 - x0, 6, fill=INK, opacity=0.25)
    # The front of the floor falls into shadow.
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, "#0b0705", 0), (0.6, "#0b0705", 0.05),
                                                    (1, "#0b0705", 0.3)]))


def _planks(s, y0, y1, x0, x1, cx, k, joint=FLOOR[1]):
    back, front = 62 * k, 120 * k
    r = rng(y0, y1, x0, cx)
    joints, tints_l, tints_d, grain_d = [], [], [], []
    for i in range(-9, 10):
        xa, xb = cx + i * back, cx + i * front
        xa2, xb2 = cx + (i + 1) * back, cx + (i + 1) * front
        joints.append("M%s,%s L%s,%s" % (fmt(xa), fmt(y0), fmt(xb), fmt(y1)))
        quad = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(xa), fmt(y0), fmt(xa2), fmt(y0), fmt(xb2), fmt(y1),
                                                  fmt(xb), fmt(y1))
        v = r.random()
        (tints_l if v < 0.33 else tints_d if v > 0.66 else []).append(quad)
        for g in range(2):
            t = r.uniform(0.25, 0.75)
            ga, gb = xa + (xa2 - xa) * t, xb + (xb2 - xb) * t
            mid = y0 + (y1 - y0) * r.uniform(0.3, 0.7)
            gm = ga + (gb - ga) * (mid - y0) / (y1 - y0) + r.uniform(-4, 4) * k
            grain_d.append("M%s,%s Q%s,%s %s,%s" % (fmt(ga), fmt(y0 + 4), fmt(gm), fmt(mid), fmt(gb),
                                                    fmt(y1)))
    if tints_l:
        s.path(" ".join(tints_l), fill="#ffffff", opacity=0.05)
    if tints_d:
        s.path(" ".join(tints_d), fill="#000000", opacity=0.08)
    s.path(" ".join(grain_d), stroke=joint, stroke_width=1.2 * k, opacity=0.35)
    s.path(" ".join(joints), stroke=joint, stroke_width=2 * k, opacity=0.7)
    # Board ends, staggered.
    ends = []
    for t in (0.22, 0.5, 0.82):
        yy = y0 + (y1 - y0) * t
        for i in range(-9, 10, 2):
            j = i + (1 if t == 0.5 else 0)
            xa = cx + j * (back + (front - back) * t)
            xb = cx + (j + 1) * (back + (front - back) * t)
            ends.append("M%s,%s L%s,%s" % (fmt(xa), fmt(yy), fmt(xb), fmt(yy)))
    s.path(" ".join(ends), stroke=joint, stroke_width=1.5 * k, opacity=0.45)


def _flagstones(s, y0, y1, x0, x1, cx, k):
    r = rng(y0, y1, x0, cx, 7)
    rows = [0, 0.16, 0.38, 0.66, 1.0]
    joints, light, dark = [], [], []
    for ri in range(len(rows) - 1):
        ta, tb = rows[ri], rows[ri + 1]
        ya, yb = y0 + (y1 - y0) * ta, y0 + (y1 - y0) * tb
        wa, wb = (80 + 100 * ta) * k, (80 + 100 * tb) * k
        off = r.uniform(0, 1)
        i = -8
        while i < 8:
            span = r.choice((1, 1, 1.4, 0.8))
            xa0 = cx + (i + off) * wa
            xa1 = cx + (i + off + span) * wa
            xb0 = cx + (i + off) * wb
            xb1 = cx + (i + off + span) * wb
            j = r.uniform(-3, 3) * k
            quad = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(xa0 + 3), fmt(ya + 3), fmt(xa1 - 3), fmt(ya + 3 + j),
                                                      fmt(xb1 - 4), fmt(yb - 3), fmt(xb0 + 4), fmt(yb - 3 - j))
            joints.append(quad)
            v = r.random()
            (light if v < 0.3 else dark if v > 0.7 else []).append(quad)
            i += span
    if light:
        s.path(" ".join(light), fill="#ffffff", opacity=0.07)
    if dark:
        s.path(" ".join(dark), fill="#000000", opacity=0.1)
    s.path(" ".join(joints), stroke="#3a342d", stroke_width=2.6 * k, opacity=0.7, stroke_linejoin="round")
    s.path(" ".join(joints), stroke="#c9bfae", stroke_width=1 * k, opacity=0.25,
           transform="translate(0,%s)" % fmt(2 * k))


def skirting(s, y, x0=0, x1=VIEW_W, h=18):
    s.rect(x0, y - h, x1 - x0, h, fill=s.linear([(0, shade(WALNUT, 0.15)), (1, WALNUT_D)]))
    s.rect(x0, y - h, x1 - x0, 3, fill=shade(WALNUT, 0.35))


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
    """A squared oak beam seen from the front: adze marks and a dark lower edge."""
    h = y1 - y0
    s.rect(x0, y0, x1 - x0, h, fill=s.linear([(0, shade(WOOD_D, 0.1)), (0.5, WALNUT), (1, WALNUT_D)]))
    grain(s, x0, y0, x1 - x0, h, WALNUT_D, n=max(2, int(h / 14)), vertical=False, opacity=0.5,
          width=1.4, seed=y0)
    s.rect(x0, y0, x1 - x0, max(2, h * 0.1), fill="#ffffff", opacity=0.08)
    s.line(x0, y1, x1, y1, stroke=INK, width=3, opacity=0.7)
    s.rect(x0, y1, x1 - x0, 10, fill=s.linear([(0, "#0b0705", 0.35), (1, "#0b0705", 0)]))


def ceiling(s, y1, x0=0, x1=VIEW_W, k=1.0):
    """The hall's ceiling strip: dark boards and the ends of the joists over them."""
    s.rect(x0, 0, x1 - x0, y1, fill=s.linear([(0, "#2e2018"), (1, "#4a3326")]))
    step = 120 * k
    x = x0 + step / 2.0
    while x < x1 + step:
        s.rect(x - 16 * k, 0, 32 * k, y1, fill=s.linear([(0, WALNUT), (1, WALNUT_D)]), stroke=INK,
               stroke_width=1.5)
        s.rect(x - 16 * k, y1 - 5 * k, 32 * k, 5 * k, fill="#0b0705", opacity=0.35)
        x += step
    s.rect(x0, y1, x1 - x0, 12 * k, fill=s.linear([(0, "#0b0705", 0.4), (1, "#0b0705", 0)]))


def hall_wall(s, y0, y_plinth, y_floor, y1=VIEW_H, x0=0, x1=VIEW_W, k=1.0, cx=None, floor_=True):
    """The hall's stone walls: limewash above, a plinth of bare stone below, flagstones in front.
    k is the scale of the view (1 in the room views, larger in close-ups)."""
    wall(s, "hall", y0, y_plinth, x0, x1, scale=k)
    if y_floor > y_plinth:
        kp = min(k, 2.6)
        stones(s, x0, y_plinth, x1, y_floor, course=48 * kp, fill=STONE, joint="#3f382f", opacity=0.7,
               min_w=56 * kp, max_w=120 * kp, tint="#3a3128", seed=3)
        _corners(s, x0, y_plinth, x1, y_floor, 0.3)
        # The limewash ends on a slate ledge along the plinth.
        s.rect(x0, y_plinth - 4 * k, x1 - x0, 10 * k, fill=s.linear([(0, "#8e8a86"), (1, "#4f4b48")]),
               stroke=INK, stroke_width=1.5)
        s.rect(x0, y_plinth + 6 * k, x1 - x0, 8 * k, fill=s.linear([(0, "#0b0705", 0.35), (1, "#0b0705", 0)]))
    if floor_ and y1 > y_floor:
        floor(s, y_floor, y1, x0, x1, kind="flags", scale=min(k, 2.6), cx=cx)


def quoins(s, x, y0, y1, w, k=1.0, side="left", seed=0):
    """Dressed stones around a door or window opening in the limewash, alternately long and
    short; side tells which way the long ones reach."""
    r = rng(x, y0, y1, seed)
    y = y0
    i = 0
    while y < y1 - 6:
        h = min((34 + r.uniform(-4, 4)) * k, y1 - y)
        ww = w * (1.0 if i % 2 == 0 else 0.62)
        bx = x if side == "right" else x - ww
        s.rect(bx, y + 1.5, ww, h - 3, rx=4 * k, fill=s.linear([(0, shade(STONE, 0.18)), (1, shade(STONE, -0.12))]),
               stroke="#3f382f", stroke_width=1.6)
        s.rect(bx + 2, y + 3, ww - 4, 3 * k, fill="#ffffff", opacity=0.15)
        y += h
        i += 1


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


MOON = "#a9c0e6"


def light_layer(name, pools, dim=0.0, tint=NIGHT, vignette=0.35, shafts=()):
    """Top layer of a view: a dimming, pools of light, shafts of light falling from a window
    (polygons, brightest at their first two points) and a vignette."""
    s = picture(name)
    if dim > 0:
        s.rect(0, 0, VIEW_W, VIEW_H, fill=tint, opacity=dim)
    for pts, colour, a in shafts:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        f = s.linear([(0, colour, a), (1, colour, 0)], x1=fmt((pts[0][0] + pts[1][0]) / 2.0),
                     y1=fmt((pts[0][1] + pts[1][1]) / 2.0), x2=fmt(sum(xs[2:]) / (len(xs) - 2)),
                     y2=fmt(sum(ys[2:]) / (len(ys) - 2)), user=True)
        s.poly(pts, fill=f)
    for (cx, cy, r, colour, a) in pools:
        s.glow(cx, cy, r, colour, a)
    if vignette > 0:
        f = s.radial([(0, "#000000", 0), (0.58, "#000000", 0), (1, "#0b0705", vignette)],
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


class Window:
    """A detail's window onto its room view: the room's point (x0, y0) lands at the detail's
    top-left, everything scaled f. The room view itself is Window() (identity). px is the
    outline width in pixels: thin in the room, bolder in close-ups, so silhouettes read at
    phone size."""

    def __init__(self, x0=0.0, y0=0.0, f=1.0):
        self.x0, self.y0, self.f = x0, y0, f
        self.px = 2.2 if f < 1.5 else 3.2

    @staticmethod
    def onto(room_x, room_y, detail_x, detail_y, f):
        """The window that puts room point (room_x, room_y) at detail point (detail_x, detail_y)."""
        return Window(room_x - detail_x / f, room_y - detail_y / f, f)

    def at(self, place):
        x, y, k = place
        return ((x - self.x0) * self.f, (y - self.y0) * self.f, k * self.f)

    def pt(self, x, y):
        return (x - self.x0) * self.f, (y - self.y0) * self.f

    def box(self, x, y, w, h):
        """A room rect (x, y, w, h) in detail pixels."""
        px, py = self.pt(x, y)
        return px, py, w * self.f, h * self.f

    def ow(self, k):
        """Outline width in the local units of a piece drawn at room scale k."""
        return self.px / (k * self.f)

    def span(self):
        """The whole room view (0..720 x 0..800) in detail pixels: x0, y0, x1, y1."""
        a, b = self.pt(0, 0)
        c, d = self.pt(VIEW_W, VIEW_H)
        return a, b, c, d


def _light_paints(s, win, source, reach, pool, colour=LAMP, warmth=0.3, dark=0.5, tint="#140c08",
                  vignette=0.4, extra=()):
    """The fills of a room's light seen through win, in view pixels: darkness growing with the
    distance from the source, the warm pool round it, further glows and the vignette."""
    cx, cy = win.pt(*source)
    f = win.f
    paints = [s.radial([(0, tint, 0), (0.3, tint, dark * 0.25), (0.7, tint, dark * 0.7), (1, tint, dark)],
                       cx=cx, cy=cy, r=reach * f, user=True)]

    def glow(x, y, r, c, a):
        return s.radial([(0, c, a), (0.55, c, a * 0.35), (1, c, 0)], cx=x, cy=y, r=r, user=True)
    paints.append(glow(cx, cy, pool * f, colour, warmth))
    for (x, y, r, c, a) in extra:
        gx, gy = win.pt(x, y)
        paints.append(glow(gx, gy, r * f, c, a))
    if vignette > 0:
        paints.append(s.radial([(0, "#000000", 0), (0.6, "#000000", 0), (1, "#0b0705", vignette)], cx=360, cy=380,
                               r=560, user=True))
    return paints


def room_light(name, win, source, reach, pool, **kw):
    """The light layer of a room lit by one source at room point `source`, seen through `win`,
    so every view of the room keeps the same light (see _light_paints for the parameters)."""
    s = picture(name)
    for paint in _light_paints(s, win, source, reach, pool, **kw):
        s.rect(0, 0, VIEW_W, VIEW_H, fill=paint)
    return s


def bake_light(s, win, shapes, source, reach, pool, **kw):
    """Lights an overlay that the scene shows above a view's light layer: the same fills, drawn
    only over the overlay's own shapes (path data in view pixels)."""
    d = " ".join(shapes)
    for paint in _light_paints(s, win, source, reach, pool, **kw):
        s.path(d, fill=paint)


def poly_d(points, x=0.0, y=0.0, k=1.0):
    """Path data of a closed polygon given in a piece's local units, placed at (x, y) scale k."""
    return "M" + " L".join("%s,%s" % (fmt(x + px * k), fmt(y + py * k)) for px, py in points) + " Z"
