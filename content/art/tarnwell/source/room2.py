"""Room 2, the hall's loft wall, and its details 02_01 to 02_04_01.

As in room 1, a detail draws the same things as view 02 through a mapping (a window onto the
room view, enlarged), so it shows exactly what the room shows, closer.
"""

import math

from art import (MOON, picture, sprite, hotspot, outline, hall_wall, wall, floor, ceiling, beam, grain,
                 contact_shadow, light_layer, night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT,
                 WALNUT_D, BRASS, BRASS_D, BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, GREEN, GREEN_D,
                 LAMP, NIGHT, STONE, shade, fmt, VIEW_W, VIEW_H)
from glyphs import symbol
import pieces
import puzzles

CUPBOARD_CODE = "471"   # the trick bulb in the hall lamp throws it on the wall

# Where things stand in view 02 --------------------------------------------------------------
LOFT_FLOOR, BEAM_TOP, BEAM_BOTTOM = 170, 240, 282
PLINTH_Y, FLOOR_Y = 470, 600
CUPBOARD_AT = (92, 300, 1.0)     # local 190 x 300
LADDER_X, LADDER_W = 350, 76     # the ladder's foot centre and width once it stands there
LITTLE_DOOR_AT = (460, 432, 0.3)  # local 360 x 560
POT_02 = (570, 198, 56, 40)


def mapping(x0, y0, f):
    def at(place):
        x, y, k = place
        return ((x - x0) * f, (y - y0) * f, k * f)

    def pt(x, y):
        return (x - x0) * f, (y - y0) * f
    return at, pt


# Pieces -----------------------------------------------------------------------------------
def railing(s, y0, y1, x0=0, x1=VIEW_W, k=1.0, step=46):
    ow = outline(k)
    x = x0 + step / 2.0
    post = s.linear([(0, WOOD_D), (0.4, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    while x < x1:
        s.rect(x - 6 * k, y0 + 14 * k, 12 * k, y1 - y0 - 14 * k, rx=4 * k, fill=post, stroke=INK,
               stroke_width=ow * 0.7)
        s.ellipse(x, y0 + 40 * k, 8 * k, 5 * k, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.5)
        x += step
    s.rect(x0, y0, x1 - x0, 16 * k, rx=3 * k, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=ow)
    s.rect(x0, y0 + 2 * k, x1 - x0, 3 * k, fill="#ffffff", opacity=0.2)


def pot(s, cx, top, w, h, ow):
    contact_shadow(s, cx, top + h, w * 0.55, h * 0.12, 0.5)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(cx - w / 2.0), fmt(top), fmt(cx + w / 2.0), fmt(top),
                                              fmt(cx + w * 0.36), fmt(top + h), fmt(cx - w * 0.36),
                                              fmt(top + h)),
           fill=s.linear([(0, "#8e4029"), (0.3, "#e08a5c"), (0.5, "#f0a274"), (1, "#7a3522")], x1="0%", y1="0%",
                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s L%s,%s" % (fmt(cx - w * 0.3), fmt(top + h * 0.2), fmt(cx - w * 0.24), fmt(top + h * 0.9)),
           stroke="#ffffff", stroke_width=ow * 1.5, opacity=0.25, stroke_linecap="round")
    s.rect(cx - w * 0.54, top - h * 0.12, w * 1.08, h * 0.2, rx=h * 0.05, fill=s.linear(
        [(0, "#e6956a"), (1, "#a8502f")]), stroke=INK, stroke_width=ow)
    s.ellipse(cx, top - h * 0.1, w * 0.46, h * 0.06, fill="#3a2618")


def _diagonal(x0, y0, x1, y1, c, sign):
    """The part inside the rectangle of the line y = sign * x + c, or None."""
    pts = []
    for x in (x0, x1):
        y = sign * x + c
        if y0 <= y <= y1:
            pts.append((x, y))
    for y in (y0, y1):
        x = (y - c) / float(sign)
        if x0 <= x <= x1:
            pts.append((x, y))
    pts = sorted(set((round(px, 2), round(py, 2)) for px, py in pts))
    return (pts[0], pts[-1]) if len(pts) >= 2 and pts[0] != pts[-1] else None


def trellis(s, cx, bottom, w, h, ow):
    """A garden trellis against the loft wall behind the pot, laths crossed in diamonds: where a
    climbing plant would grow, the one thing there that asks to be looked at."""
    lath = s.linear([(0, "#c8a06a"), (1, "#8e6a3e")], x1="0%", y1="0%", x2="100%", y2="0%")
    x0, top = cx - w / 2.0, bottom - h
    step = w / 3.0
    d = []
    for sign in (1, -1):
        c = top - sign * x0 - 3 * h
        while c < top - sign * x0 + 3 * h:
            seg = _diagonal(x0, top, x0 + w, bottom, c, sign)
            if seg:
                (ax, ay), (bx, by) = seg
                d.append("M%s,%s L%s,%s" % (fmt(ax), fmt(ay), fmt(bx), fmt(by)))
            c += step * 1.414
    s.path(" ".join(d), stroke=INK, stroke_width=ow + 0.05 * w, stroke_linecap="round")
    s.path(" ".join(d), stroke="#b18a58", stroke_width=0.05 * w, stroke_linecap="round")
    for xx in (x0, x0 + w):
        s.rect(xx - 0.035 * w, top - 6, 0.07 * w, h + 12, rx=4, fill=lath, stroke=INK, stroke_width=ow)
    s.rect(x0 - 0.06 * w, top - 0.06 * w, w * 1.12, 0.07 * w, rx=4, fill=lath, stroke=INK, stroke_width=ow)


def plant_label(s, x, y, k, ow):
    """A wooden label stuck in the empty pot, a pencilled lily on it (no colours: the bloom
    itself is the clue)."""
    group(s, x, y, k)
    w = ow / k
    s.rect(-4, 0, 8, 16, fill="#c8a06a", stroke=INK, stroke_width=w)
    s.path("M-26,-44 L26,-44 L26,4 L0,14 L-26,4 Z", fill="#efe0bc", stroke=INK, stroke_width=w,
           stroke_linejoin="round")
    s.open("translate(0,-20) scale(0.16)")
    for dname in ("top", "right", "bottom", "left"):
        s.path(pieces.petal_path(dname, 0, 0, 110, 60), stroke="#6b5a44", stroke_width=w / 0.16 * 0.7)
    s.close()
    s.close()


def ladder(s, foot_x, foot_y, top_y, width, ow):
    """Bram's hinged ladder standing straight against the loft beam."""
    pieces.leaning_ladder(s, foot_x - width * 0.05, foot_y, foot_x + width * 0.05, top_y, width, ow)


def ladder_marks(s, cx, beam_bottom, floor_y, width, k):
    """Where the ladder used to stand: two iron hooks under the beam, a ladder-shaped patch
    of cleaner limewash and scuffs on the flags."""
    ow = outline(k)
    half = width / 2.0
    for sx in (cx - half + 8 * k, cx + half - 8 * k):
        s.path("M%s,%s l0,%s q0,%s %s,%s" % (fmt(sx), fmt(beam_bottom - 6 * k), fmt(18 * k), fmt(10 * k),
                                            fmt(-10 * k), fmt(6 * k)), stroke=INK, stroke_width=ow + 4 * k,
               stroke_linecap="round")
        s.path("M%s,%s l0,%s q0,%s %s,%s" % (fmt(sx), fmt(beam_bottom - 6 * k), fmt(18 * k), fmt(10 * k),
                                            fmt(-10 * k), fmt(6 * k)), stroke=IRON_L, stroke_width=4 * k,
               stroke_linecap="round")
        s.rect(sx - 7 * k, beam_bottom - 12 * k, 14 * k, 10 * k, rx=2 * k, fill=IRON, stroke=INK,
               stroke_width=ow * 0.6)
    ghost = "#fbf6ea"
    top = beam_bottom + 30 * k
    for sx in (cx - half + 8 * k, cx + half - 8 * k):
        s.rect(sx - 8 * k, top, 16 * k, floor_y - top, rx=6 * k, fill=ghost, opacity=0.36)
    n = 6
    for i in range(1, n + 1):
        yy = top + (floor_y - top) * i / float(n + 1)
        s.rect(cx - half + 10 * k, yy - 4 * k, width - 20 * k, 8 * k, rx=3 * k, fill=ghost, opacity=0.28)
    s.path("M%s,%s q%s,%s %s,0 M%s,%s q%s,%s %s,0" % (
        fmt(cx - half - 6 * k), fmt(floor_y + 14 * k), fmt(10 * k), fmt(-6 * k), fmt(24 * k),
        fmt(cx + half - 18 * k), fmt(floor_y + 16 * k), fmt(10 * k), fmt(-6 * k), fmt(24 * k)),
        stroke="#d8cdb8", stroke_width=3 * k, opacity=0.6, stroke_linecap="round")


def sprout(s, cx, top, k, ow):
    group(s, cx, top, k)
    w = ow / k
    s.path("M0,0 C2,-30 -4,-50 0,-70", stroke=GREEN_D, stroke_width=8, stroke_linecap="round")
    s.path("M0,-56 C-30,-70 -46,-56 -50,-40 C-30,-36 -12,-44 0,-56 Z", fill=s.linear([(0, "#8fcf86"), (1, GREEN)]),
           stroke=INK, stroke_width=w)
    s.path("M0,-64 C28,-82 46,-70 52,-54 C32,-48 14,-54 0,-64 Z", fill=s.linear([(0, "#8fcf86"), (1, GREEN)]),
           stroke=INK, stroke_width=w)
    s.path("M-6,-54 C-20,-56 -32,-50 -40,-44 M6,-62 C20,-68 32,-64 42,-58", stroke=GREEN_D, stroke_width=w * 0.6)
    s.close()


def lily(s, cx, top, k, ow):
    """The grown tarn-lily: a tall stem, broad leaves and the bloom at the top (top = pot rim)."""
    group(s, cx, top, k)
    w = ow / k
    s.path("M0,0 C10,-120 -20,-220 0,-330", stroke=GREEN_D, stroke_width=14, stroke_linecap="round")
    s.path("M0,0 C10,-120 -20,-220 0,-330", stroke="#8fcf86", stroke_width=4, stroke_linecap="round",
           opacity=0.5)
    for (lx, ly, d) in ((0, -60, -1), (4, -130, 1), (-6, -200, -1), (0, -250, 1)):
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            lx, ly, lx + 40 * d, ly - 40, lx + 110 * d, ly - 30, lx + 130 * d, ly + 10,
            lx + 90 * d, ly + 20, lx + 40 * d, ly + 14, lx, ly), fill=s.linear([(0, "#8fcf86"), (1, GREEN_D)]),
            stroke=INK, stroke_width=w)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (lx, ly, lx + 50 * d, ly - 14, lx + 90 * d, ly - 8,
                                               lx + 120 * d, ly + 6), stroke=GREEN_D, stroke_width=w)
    pieces.lily_bloom(s, 0, -360, 0.9, w / 0.9)
    s.close()


def cupboard(s, x, y, k, part):
    """The hall cupboard under the loft, local 190 x 300: 'closed' (two doors, a brass plate
    with three number windows and its knob), 'open' (doors swung wide), 'ladder' (the folded
    ladder standing inside)."""
    ow = outline(k)
    group(s, x, y, k)
    body = s.linear([(0, WOOD_D), (0.45, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "carcass":
        contact_shadow(s, 95, 300, 110, 10, 0.55)
        s.rect(-6, 0, 202, 16, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        s.rect(0, 14, 190, 286, fill=WALNUT_D, stroke=INK, stroke_width=ow)
    elif part == "closed":
        for dx in (4, 96):
            s.rect(dx, 18, 90, 278, fill=body, stroke=INK, stroke_width=ow * 0.8)
            grain(s, dx + 6, 24, 78, 266, WALNUT_D, n=3, opacity=0.35, width=2, seed=dx)
            s.rect(dx + 12, 30, 66, 56, rx=4, stroke=WALNUT_D, stroke_width=ow * 1.1)
            s.rect(dx + 12, 194, 66, 90, rx=4, stroke=WALNUT_D, stroke_width=ow * 1.1)
        # The brass plate with three number windows and its knob.
        s.rect(30, 94, 130, 58, rx=8, fill=s.linear([(0, "#fff0b8"), (0.3, BRASS_L), (1, BRASS_D)]),
               stroke=INK, stroke_width=ow)
        for cx in CUPBOARD_WINDOWS_LOCAL:
            s.rect(cx - 12.5, 104, 25, 33, rx=3, fill="#2b1e18", stroke=INK, stroke_width=ow * 0.8)
        for sx, sy in ((38, 101), (152, 101), (38, 145), (152, 145)):
            s.circle(sx, sy, 2.2, fill=BRASS_D)
        s.circle(95, 166, 11, fill=s.radial([(0, "#fff3c4"), (0.4, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"),
                 stroke=INK, stroke_width=ow)
    elif part == "open":
        s.rect(4, 18, 182, 278, fill=s.linear([(0, "#24170f"), (1, "#3a271b")]))
        for yy in (92, 206):
            s.rect(4, yy, 182, 7, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.7)
        s.rect(18, 50, 34, 42, rx=3, fill=CREAM, stroke=INK, stroke_width=ow * 0.7)   # an old hatbox
        s.ellipse(35, 50, 17, 5, fill="#e6d5b0", stroke=INK, stroke_width=ow * 0.6)
        s.path("M4,18 L-30,6 L-30,300 L4,296 Z", fill=body, stroke=INK, stroke_width=ow)
        s.path("M186,18 L220,6 L220,300 L186,296 Z", fill=body, stroke=INK, stroke_width=ow)
    elif part == "ladder":
        pieces.folded_ladder(s, 95, 26, 0.66, ow / 0.66)
    s.close()


CUPBOARD_WINDOWS_LOCAL = (65, 95, 125)   # centres of the three number windows, cupboard units


# The lock plate of the little door: one drawing at two sizes, on the door and in its zoom. ---
def lock_plate(s, x, y, size, ow):
    """In a 500-unit square scaled to size at (x, y): the plate, the engraved clock hood (look
    at the clock), four symbol windows in a row and the keyhole knob."""
    k = size / 500.0
    group(s, x, y, k)
    w = ow / k
    s.rect(8, 12, 500, 500, rx=40, fill=INK, opacity=0.3)
    s.rect(0, 0, 500, 500, rx=40, fill=s.linear([(0, "#fff0b8"), (0.25, BRASS_L), (0.6, BRASS), (1, BRASS_D)]),
           stroke=INK, stroke_width=w)
    s.rect(20, 20, 460, 460, rx=30, stroke=BRASS_D, stroke_width=w)
    for sx, sy in ((44, 44), (456, 44), (44, 456), (456, 456)):
        s.circle(sx, sy, 12, fill=BRASS_D, stroke=INK, stroke_width=w * 0.6)
        s.line(sx - 7, sy - 7, sx + 7, sy + 7, stroke=INK, width=w * 0.5)
    # The clock's hood with its four-pane window, engraved.
    s.path("M170,118 L170,74 C170,32 330,32 330,74 L330,118 Z", fill=BRASS_D, opacity=0.85, stroke=INK,
           stroke_width=w * 0.6)
    for i in range(4):
        s.rect(184 + i * 34, 66, 28, 30, rx=4, fill=CREAM, opacity=0.75)
    s.circle(250, 36, 8, fill=BRASS_D)
    for i in range(4):
        s.rect(40 + i * 112, 140, 96, 110, rx=10, fill="#2b1e18", stroke=INK, stroke_width=w)
    s.circle(250, 360, 46, fill=s.radial([(0, "#fff3c4"), (0.4, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"),
             stroke=INK, stroke_width=w)
    s.circle(250, 350, 12, fill=INK)
    s.path("M244,356 L238,388 L262,388 L256,356 Z", fill=INK)
    s.close()


PLATE_LOCAL = (226, 236, 108)   # the plate on the little door, in door units: x, y, size


def little_door(s, k, part, x=0, y=0):
    """The little door in a local 360 x 560 box: 'door', 'ajar', 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    arch = "M0,560 L0,150 C0,-40 360,-40 360,150 L360,560 Z"
    s.path("M-24,566 L-24,150 C-24,-68 384,-68 384,150 L384,566 Z", fill=shade(STONE, 0.1), stroke="#3f382f",
           stroke_width=ow)
    s.path(arch, fill=WALNUT_D, stroke=INK, stroke_width=ow)
    if part == "door":
        s.path("M20,560 L20,154 C20,-16 340,-16 340,154 L340,560 Z",
               fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                             y2="0%"), stroke=INK, stroke_width=ow * 0.6)
        for i, xx in enumerate((100, 180, 260)):
            s.line(xx, 20, xx, 560, stroke=WALNUT_D, width=ow * 0.8, opacity=0.6)
            grain(s, xx - 74, 60, 68, 480, WALNUT_D, n=2, opacity=0.3, width=3, seed=i)
        for yy in (150, 420):
            s.path("M10,%s L200,%s L214,%s L200,%s L10,%s Z" % (yy, yy, yy + 13, yy + 26, yy + 26), fill=IRON,
                   stroke=INK, stroke_width=ow * 0.6)
            for sx in (40, 110, 180):
                s.circle(sx, yy + 13, 5, fill=IRON_L, stroke=INK, stroke_width=ow * 0.3)
        lock_plate(s, PLATE_LOCAL[0], PLATE_LOCAL[1], PLATE_LOCAL[2], ow)
    elif part == "ajar":
        s.path("M20,560 L20,154 C20,-16 340,-16 340,154 L340,560 Z", fill="#1b120d")
        s.glow(180, 300, 160, LAMP, 0.3)
        s.path("M20,560 L20,154 C20,60 120,10 220,30 L230,590 Z",
               fill=s.linear([(0, WOOD_D), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
    elif part == "open":
        s.path("M20,560 L20,154 C20,-16 340,-16 340,154 L340,560 Z",
               fill=s.linear([(0, "#5a3a26"), (0.6, "#c48a4a"), (1, "#f2c27a")]))
        s.glow(180, 260, 200, LAMP, 0.6)
        s.path("M20,560 L20,154 C20,80 50,30 80,14 L84,600 Z", fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.close()


def log_store(s, x, y, k):
    """Split logs stacked in the right-hand corner and a wicker basket of kindling; local
    140 x 190, its foot on the floor at y 190."""
    ow = outline(k)
    group(s, x, y, k)
    contact_shadow(s, 70, 190, 90, 10, 0.5)
    for row in range(4):
        for i in range(4 - (row % 2)):
            cx = 24 + i * 34 + (17 if row % 2 else 0)
            cy = 150 - row * 30
            s.circle(cx, cy, 16, fill=s.radial([(0, "#e0c08a"), (0.7, "#b88a52"), (1, "#7a5230")]), stroke=INK,
                     stroke_width=ow * 0.8)
            s.circle(cx, cy, 9, stroke="#8a6036", stroke_width=ow * 0.5)
            s.circle(cx, cy, 3.5, stroke="#8a6036", stroke_width=ow * 0.4)
    s.path("M-4,190 L6,172 L134,172 L144,190 Z", fill="#5a3d2a", stroke=INK, stroke_width=ow)
    s.close()


def boots(s, x, y, k):
    """Bram's boots on a tray by the wall (local: tray centre)."""
    ow = outline(k)
    group(s, x, y, k)
    contact_shadow(s, 0, 10, 70, 10, 0.5)
    s.rect(-64, 0, 128, 12, rx=3, fill="#3c3f46", stroke=INK, stroke_width=ow)
    for bx in (-30, 22):
        s.path("M%s,0 L%s,-62 L%s,-62 L%s,-22 C%s,-22 %s,-14 %s,0 Z" % (
            bx - 14, bx - 14, bx + 8, bx + 8, bx + 30, bx + 36, bx + 36),
            fill=s.linear([(0, "#3a2a20"), (1, "#5a3d2a")], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
            stroke_width=ow, stroke_linejoin="round")
        s.rect(bx - 16, -66, 26, 8, rx=3, fill="#2a1e17", stroke=INK, stroke_width=ow * 0.7)
        s.path("M%s,-54 L%s,-28" % (bx - 8, bx - 8), stroke="#ffffff", stroke_width=2, opacity=0.2)
    s.close()


def basket(s, cx, base, k):
    """A wicker basket of kindling on the flags (local: the middle of its foot)."""
    ow = outline(k)
    group(s, cx, base, k)
    contact_shadow(s, 0, 2, 80, 12, 0.5)
    for i, (a, l) in enumerate(((-30, 70), (-10, 84), (12, 76), (34, 66), (-20, 60), (22, 88))):
        s.path("M%s,-60 l%s,%s" % (i * 10 - 25, fmt(l * math.sin(math.radians(a))), fmt(-l * math.cos(math.radians(a)))),
               stroke=INK, stroke_width=ow + 6, stroke_linecap="round")
        s.path("M%s,-60 l%s,%s" % (i * 10 - 25, fmt(l * math.sin(math.radians(a))), fmt(-l * math.cos(math.radians(a)))),
               stroke="#a8804e", stroke_width=6, stroke_linecap="round")
    s.path("M-66,-70 L66,-70 L54,0 L-54,0 Z", fill=s.linear([(0, "#7a5a34"), (0.5, "#c8a06a"), (1, "#6b4a2a")],
                                                            x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow, stroke_linejoin="round")
    weave = " ".join("M%s,-68 L%s,-2" % (fmt(-60 + i * 12), fmt(-50 + i * 10)) for i in range(11))
    s.path(weave, stroke="#5a3d22", stroke_width=ow * 0.7, opacity=0.6)
    for yy in (-52, -34, -16):
        s.path("M-62,%s L62,%s" % (yy, yy), stroke="#e0c08a", stroke_width=ow * 0.8, opacity=0.5)
    s.ellipse(0, -70, 66, 10, fill="#5a3d22", stroke=INK, stroke_width=ow)
    s.close()


def post(s, x, y0, y1, k):
    """A timber post holding up the loft, with its knee brace."""
    ow = outline(k)
    w = 30 * k
    s.rect(x, y0, w, y1 - y0, fill=s.linear([(0, WALNUT_D), (0.4, WALNUT), (1, WALNUT_D)], x1="0%", y1="0%",
                                             x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    grain(s, x + 4, y0 + 6, w - 8, y1 - y0 - 12, "#24170f", n=2, opacity=0.5, width=2)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x + w), fmt(y0 + 70 * k), fmt(x + w + 70 * k), fmt(y0),
                                              fmt(x + w + 94 * k), fmt(y0), fmt(x + w), fmt(y0 + 96 * k)),
           fill=WALNUT, stroke=INK, stroke_width=ow, stroke_linejoin="round")


def hall_02(s, at, pt, f):
    """The fixed parts of the loft wall through a mapping: the loft, the beam and railing, the
    walls, the cupboard's carcass, the little door's arch, the post and the wood store."""
    # The loft: its own back wall under the roof, darker, the attic door and a round window.
    loft_top = pt(0, 0)[1]
    wall(s, "hall", loft_top, pt(0, BEAM_TOP)[1], scale=f)
    s.rect(0, loft_top, VIEW_W, pt(0, BEAM_TOP)[1] - loft_top, fill=NIGHT, opacity=0.28)
    ax, ay = pt(150, 110)
    bx, by = pt(240, 250)
    s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        fmt(ax), fmt(by), fmt(ax), fmt(ay + 30 * f), fmt(ax), fmt(ay - 10 * f), fmt(bx), fmt(ay - 10 * f),
        fmt(bx), fmt(ay + 30 * f), fmt(bx), fmt(by)), fill=s.linear([(0, WOOD_D), (1, WALNUT_D)]), stroke=INK,
        stroke_width=2.2 * f ** 0.5)
    s.circle(*pt(228, 196), r=5 * f, fill=BRASS)
    wx, wy = pt(380, 60)
    night_window(s, wx, wy, 90 * f, 90 * f, arch=True, bars=True)
    # Hatboxes and a rolled rug stored at the loft's edge.
    hx, hy = pt(276, 236)
    for i, (w, h, c) in enumerate(((60, 30, "#c4553f"), (50, 26, CREAM), (40, 22, "#5d7fa6"))):
        s.rect(hx + (60 - w) / 2.0 * f, hy - (30 + 28 * i) * f, w * f, h * f, rx=4 * f, fill=c, stroke=INK,
               stroke_width=1.6 * f ** 0.5)
        s.ellipse(hx + 30 * f, hy - (30 + 28 * i) * f, w / 2.0 * f, 5 * f, fill=shade(c, 0.2), stroke=INK,
                  stroke_width=1.2 * f ** 0.5)
    # The lower wall, the beam across and the railing above it.
    top = pt(0, BEAM_BOTTOM)[1]
    hall_wall(s, top, pt(0, PLINTH_Y)[1], pt(0, FLOOR_Y)[1], k=f, cx=pt(360, 0)[0])
    beam(s, pt(0, BEAM_TOP)[1], top)
    railing(s, pt(0, LOFT_FLOOR)[1], pt(0, BEAM_TOP)[1], k=0.55 * f, step=46 * f,
            x0=pt(0, 0)[0], x1=pt(720, 0)[0])
    post(s, *pt(18, BEAM_BOTTOM), y1=pt(0, FLOOR_Y)[1], k=f)
    log_store(s, *at((584, 410, 0.96)))


def cupboard_states(view, place):
    """The cupboard as 02_01 leaves it, for the scene to lay over the view under its light: open
    once its code is set, the folded ladder inside until it is taken."""
    o = picture("rooms/%s_cupboard_open" % view)
    cupboard(o, *place, "open")
    o = picture("rooms/%s_cupboard_ladder" % view)
    cupboard(o, *place, "ladder")
    sprite(view + "_cupboard_open", ["rooms/%s_cupboard_open" % view])
    sprite(view + "_cupboard_ladder", ["rooms/%s_cupboard_ladder" % view])


def view_02():
    at, pt = mapping(0, 0, 1.0)
    s = picture("rooms/02_base")
    hall_02(s, at, pt, 1.0)
    cupboard(s, *CUPBOARD_AT, "carcass")
    cupboard(s, *CUPBOARD_AT, "closed")
    ladder_marks(s, LADDER_X, BEAM_BOTTOM, FLOOR_Y, LADDER_W, 1.0)
    little_door(s, LITTLE_DOOR_AT[2], "door", LITTLE_DOOR_AT[0], LITTLE_DOOR_AT[1])
    boots(s, 160, 730, 1.0)
    basket(s, 652, 704, 0.95)
    # The pot on the loft's edge, a small trellis behind it.
    trellis(s, POT_02[0], POT_02[1] - 6, 60, 90, 1.8)
    pot(s, POT_02[0], POT_02[1], POT_02[2], POT_02[3], 2.2)
    o = picture("rooms/02_ladder")
    ladder(o, LADDER_X, 640, BEAM_TOP - 4, LADDER_W, 2.2)
    cupboard_states("02", CUPBOARD_AT)
    o = picture("rooms/02_sprout")
    sprout(o, POT_02[0], POT_02[1] - 4, 0.5, 2.2)
    o = picture("rooms/02_lily")
    lily(o, POT_02[0], POT_02[1] - 4, 0.38, 2.2)
    pieces.vines(o, 610, 246, 0.8, side="right")
    pieces.vines(o, 540, 246, 0.7, side="left")
    # The loft's round window lets the moon in; once the lamp burns, its warmth comes from the
    # corner on the left, where the hall's lamp stands.
    light_layer("rooms/02_light_dim", [(425, 105, 220, MOON, 0.24), (720, 420, 420, MOON, 0.14)],
                dim=0.4, vignette=0.5,
                shafts=[([(720, 200), (720, 600), (240, 800), (0, 800), (0, 760)], MOON, 0.1)])
    light_layer("rooms/02_light_warm", [(0, 380, 460, LAMP, 0.3), (0, 700, 300, LAMP, 0.12),
                                        (570, 160, 200, LAMP, 0.12)], dim=0.14, tint="#2a1c2c", vignette=0.5)
    base = ["rooms/02_base"]
    sprite("02_before", base)
    sprite("02_after1", base + ["rooms/02_ladder"])
    sprite("02_after2", base + ["rooms/02_ladder", "rooms/02_sprout"])
    sprite("02_after3", base + ["rooms/02_ladder", "rooms/02_lily"])
    light_sprites("02")
    hotspot("02", "zoom 02_01 cupboard", 88, 292, 198, 308)
    hotspot("02", "zoomLadderBefore -> 02_02 (the hooks and the ladder's mark under the loft edge)",
            300, 276, 100, 340)
    hotspot("02", "zoomLadderAfter -> 02_02 (the ladder)", 300, 276, 100, 364)
    hotspot("02", "zoomSecondFloor -> 02_04 (the loft above the beam)", 90, 40, 560, 200)
    hotspot("02", "zoom 02_03 little door", 440, 430, 136, 170)
    hotspot("02", "light '02_light_dim' / '02_light_warm' (by Item006 used) over the whole view", 0, 0, 720, 800)
    hotspot("02", "cupboard '02_cupboard_open' (after LogicFlag005) with '02_cupboard_ladder' (until Item014 is "
            "got), over the whole view, under the light", 0, 0, 720, 800)


def warm_light(name, pt, f):
    """The loft wall once the hall's lamp burns, seen through a detail's mapping: the pools of
    02_light_warm at their places in view 02, enlarged with the detail."""
    pools = []
    for (x, y, r, a) in ((0, 380, 460, 0.3), (0, 700, 300, 0.12), (570, 160, 200, 0.12)):
        px, py = pt(x, y)
        pools.append((px, py, r * f, LAMP, a))
    return light_layer(name, pools, dim=0.14, tint="#2a1c2c", vignette=0.45)


def light_sprites(view):
    """The scene lays the light over the view as a child: moonlit, or warm once the bulb is in."""
    sprite(view + "_light_dim", ["rooms/%s_light" % view if view != "02" else "rooms/02_light_dim"])
    sprite(view + "_light_warm", ["rooms/%s_light_warm" % view])


# Details ---------------------------------------------------------------------------------------
CUPBOARD_MAP = (74, 303, 3.19)


def view_02_01():
    at, pt = mapping(*CUPBOARD_MAP)
    f = CUPBOARD_MAP[2]
    place = at(CUPBOARD_AT)
    s = picture("rooms/02_01_base")
    hall_02(s, at, pt, f)
    cupboard(s, *place, "carcass")
    o = picture("rooms/02_01_closed")
    cupboard(o, *place, "closed")
    o = picture("rooms/02_01_open")
    cupboard(o, *place, "open")
    o = picture("rooms/02_01_ladder")
    cupboard(o, *place, "ladder")
    light_layer("rooms/02_01_light", [(720, 300, 520, MOON, 0.18)], dim=0.28, vignette=0.45)
    warm_light("rooms/02_01_light_warm", pt, f)
    light_sprites("02_01")
    base = ["rooms/02_01_base"]
    sprite("02_01_locked", base + ["rooms/02_01_closed"])
    sprite("02_01_open_item", base + ["rooms/02_01_open", "rooms/02_01_ladder"])
    sprite("02_01_open_empty", base + ["rooms/02_01_open"])
    x, y, k = place
    for i, cx in enumerate(CUPBOARD_WINDOWS_LOCAL):
        hotspot("02_01", "dial %d (number window)" % (i + 1), int(round(x + cx * k - 40)),
                int(round(y + 104 * k)), 80, 106)
    hotspot("02_01", "check button (brass knob)", int(round(x + 95 * k - 36)), int(round(y + 166 * k - 36)),
            72, 72)
    lx = x + 95 * k
    hotspot("02_01", "getParam.GetButton (the folded ladder)", int(round(lx - 130)), 80, 260, 620)
    hotspot("02_01", "light '02_01_light_dim' / '02_01_light_warm' (by Item006 used) over the whole view, under "
            "the dials", 0, 0, 720, 800)


UNDER_LOFT_MAP = (193, 230, 2.16)


def view_02_02():
    at, pt = mapping(*UNDER_LOFT_MAP)
    f = UNDER_LOFT_MAP[2]
    s = picture("rooms/02_02_base")
    hall_02(s, at, pt, f)
    cupboard(s, *at(CUPBOARD_AT), "carcass")
    cupboard(s, *at(CUPBOARD_AT), "closed")
    lx, ly, lk = at(LITTLE_DOOR_AT)
    little_door(s, lk, "door", lx, ly)
    cx, beam_bottom = pt(LADDER_X, BEAM_BOTTOM)
    floor_y = pt(0, FLOOR_Y)[1]
    ladder_marks(s, cx, beam_bottom, floor_y, LADDER_W * f, f)
    o = picture("rooms/02_02_ladder")
    ladder(o, cx, pt(0, 640)[1], pt(0, BEAM_TOP - 4)[1], LADDER_W * f, 3.2)
    cupboard_states("02_02", at(CUPBOARD_AT))
    light_layer("rooms/02_02_light", [(pt(425, 110)[0], 0, 320, MOON, 0.2), (720, 500, 400, MOON, 0.14)],
                dim=0.32, vignette=0.45)
    warm_light("rooms/02_02_light_warm", pt, f)
    light_sprites("02_02")
    sprite("02_02_before", ["rooms/02_02_base"])
    sprite("02_02_after", ["rooms/02_02_base", "rooms/02_02_ladder"])
    sprite("02_02_use_1", ["rooms/02_02_base", "rooms/02_02_ladder"])
    hotspot("02_02", "useParam.UseButton (the hooks and the ladder's mark)", int(cx - 150), 110, 300, 580)
    hotspot("02_02", "afterInputUI: zoom -> 02_04 (up the ladder)", int(cx - 120), 100, 240, 600)
    hotspot("02_02", "light '02_02_light_dim' / '02_02_light_warm' (by Item006 used) over the whole view", 0, 0,
            720, 800)
    hotspot("02_02", "cupboard '02_02_cupboard_open' / '02_02_cupboard_ladder' as in view 02, under the light", 0, 0,
            720, 800)


LITTLE_DOOR_MAP = (398, 374, 3.1)


def view_02_03():
    at, pt = mapping(*LITTLE_DOOR_MAP)
    f = LITTLE_DOOR_MAP[2]
    dx, dy, dk = at(LITTLE_DOOR_AT)
    s = picture("rooms/02_03_base")
    hall_02(s, at, pt, f)
    little_door(s, dk, "door", dx, dy)
    o = picture("rooms/02_03_ajar")
    little_door(o, dk, "ajar", dx, dy)
    o = picture("rooms/02_03_open")
    little_door(o, dk, "open", dx, dy)
    light_layer("rooms/02_03_light", [(720, 300, 520, MOON, 0.18)], dim=0.3, vignette=0.45)
    warm_light("rooms/02_03_light_warm", pt, f)
    light_sprites("02_03")
    sprite("02_03_default", ["rooms/02_03_base"])
    sprite("02_03_anime_1", ["rooms/02_03_base", "rooms/02_03_ajar"])
    sprite("02_03_anime_2", ["rooms/02_03_base", "rooms/02_03_open"])
    px, py, size = PLATE_LOCAL
    hotspot("02_03", "zoomLogic -> 02_03_01 (the lock plate)", int(round(dx + px * dk - 12)),
            int(round(dy + py * dk - 12)), int(round(size * dk + 24)), int(round(size * dk + 24)))
    hotspot("02_03", "animeButton (the door)", int(round(dx + 10 * dk)), int(round(dy + 10 * dk)),
            int(round(340 * dk)), int(round(dy + 550 * dk)) - int(round(dy + 10 * dk)))
    hotspot("02_03", "light '02_03_light_dim' / '02_03_light_warm' (by Item006 used) over the whole view", 0, 0,
            720, 800)


SYMBOL_WINDOWS = [(150 + i * 112, 300) for i in range(4)]   # top-left of each 96 x 110 window


def view_02_03_01():
    s = picture("rooms/02_03_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, WOOD), (1, WOOD_D)], x1="0%", y1="0%",
                                                 x2="100%", y2="0%"))
    for i, xx in enumerate(range(40, 720, 160)):
        s.line(xx, 0, xx, 800, stroke=WALNUT_D, width=6, opacity=0.5)
        grain(s, xx + 10, 0, 140, 800, WALNUT_D, n=3, opacity=0.3, width=3, seed=i)
    # The plate drawn in 500 units at (110, 160): its windows land on SYMBOL_WINDOWS.
    lock_plate(s, 110, 160, 500, 4)
    o = picture("rooms/02_03_01_bolt")
    o.rect(590, 380, 120, 40, rx=8, fill=o.linear([(0, IRON_L), (1, IRON)]), stroke=INK, stroke_width=3)
    light_layer("rooms/02_03_01_light", [(360, 300, 320, "#fff3d0", 0.15)], dim=0.0, vignette=0.3)
    o = picture("rooms/02_03_01_answer")
    puzzles.answer_tiles(o, puzzles.symbol_tile, ["moon", "star", "sun", "leaf"],
                         [(x, y, 96, 110) for (x, y) in SYMBOL_WINDOWS], (100, 110))
    sprite("02_03_01_logic", ["rooms/02_03_01_base", "rooms/02_03_01_light", "rooms/02_03_01_answer"])
    sprite("02_03_01_solved_1", ["rooms/02_03_01_base", "rooms/02_03_01_bolt", "rooms/02_03_01_light",
                                 "rooms/02_03_01_answer"])
    for i, (x, y) in enumerate(SYMBOL_WINDOWS):
        hotspot("02_03_01", "dial %d (symbol window)" % (i + 1), x, y, 96, 110)
    hotspot("02_03_01", "check button (keyhole knob)", 314, 474, 92, 92)


def loft_room(s, k=1.0, x0=0, y0=0):
    """The loft under the roof, view 02_04's drawing (k, x0, y0 place it in a close-up)."""
    def p(x, y):
        return x0 + x * k, y0 + y * k
    wall(s, "hall", p(0, 0)[1], p(0, 640)[1], scale=k)
    s.rect(0, p(0, 0)[1], VIEW_W, (640) * k, fill=NIGHT, opacity=0.12)
    rx0, ry0 = p(0, 0)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(rx0), fmt(ry0), fmt(p(720, 0)[0]), fmt(ry0),
                                              fmt(p(720, 120)[0]), fmt(p(720, 120)[1]), fmt(rx0),
                                              fmt(p(0, 60)[1])), fill=s.linear([(0, WALNUT_D), (1, WOOD_D)]))
    for xx in (40, 200, 520, 680):
        a, b = p(xx, 0), p(xx + (xx - 360) * 0.15, 640)
        s.path("M%s,%s L%s,%s" % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1])), stroke=WALNUT_D,
               stroke_width=30 * k)
        s.path("M%s,%s L%s,%s" % (fmt(a[0] - 8 * k), fmt(a[1]), fmt(b[0] - 8 * k), fmt(b[1])), stroke=WOOD_D,
               stroke_width=8 * k, opacity=0.7)
    wx, wy = p(330, 20)
    night_window(s, wx, wy, 230 * k, 150 * k, arch=False, bars=True)


def view_02_04():
    s = picture("rooms/02_04_base")
    # Under the roof: rafters, a skylight, the attic door and the railing in front.
    loft_room(s)
    floor(s, 620)
    s.path("M40,620 L40,150 C40,110 230,110 230,150 L230,620 Z", fill=WALNUT_D, stroke=INK,
           stroke_width=3.2)
    s.path("M56,620 L56,160 C56,130 214,130 214,160 L214,620 Z",
           fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                         y2="0%"), stroke=INK, stroke_width=2)
    grain(s, 64, 170, 140, 440, WALNUT_D, n=4, opacity=0.3, width=2.5)
    s.circle(196, 390, 12, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=2.5)
    s.rect(90, 200, 90, 120, rx=6, stroke=WALNUT_D, stroke_width=4)
    s.rect(90, 380, 90, 180, rx=6, stroke=WALNUT_D, stroke_width=4)
    # Stored things: a crate under a dust sheet, a stack of old playbills.
    s.path("M600,640 L604,520 C620,500 690,500 712,522 L720,640 Z", fill=s.linear([(0, "#d9d2c2"), (1, "#a8a090")]),
           stroke=INK, stroke_width=2.5)
    s.path("M620,540 C636,580 630,610 640,640 M680,524 C670,570 690,600 684,640", stroke="#8a8272",
           stroke_width=2.5, opacity=0.7)
    contact_shadow(s, 300, 640, 60, 8, 0.4)
    for i in range(5):
        s.rect(250 + (i % 2) * 6, 600 - i * 12, 100, 12, rx=2, fill=("#efe0bc", "#e0cfa4")[i % 2], stroke=INK,
               stroke_width=1.5)
    trellis(s, 470, 452, 200, 300, 3.2)
    pot(s, 470, 470, 170, 150, 3.2)
    o = picture("rooms/02_04_label")
    plant_label(o, 512, 440, 1.0, 3.2)
    railing(s, 690, 800, k=1.5, step=120)
    o = picture("rooms/02_04_sprout")
    sprout(o, 470, 458, 1.3, 3.2)
    o = picture("rooms/02_04_lily")
    lily(o, 470, 458, 0.9, 3.2)
    o = picture("rooms/02_04_water")
    pieces.watering_can(o, 560, 250, 1.2, 3.2 / 1.2, tilt=-30)
    for i in range(5):
        o.line(510 - i * 12, 330 + i * 10, 500 - i * 14, 400 + i * 10, stroke="#9fd0f0", width=4,
               stroke_linecap="round")
    o = picture("rooms/02_04_seeds")
    for i in range(3):
        pieces.seed(o, 440 + i * 28, 430 - (i % 2) * 16, 14, 2.5)
    # The skylight is the loft's one light: the moon falls on the trellis and the pot.
    light_layer("rooms/02_04_light", [(445, 100, 260, MOON, 0.26), (470, 460, 260, MOON, 0.16)], dim=0.3,
                vignette=0.5, shafts=[([(340, 170), (550, 170), (620, 640), (330, 640)], MOON, 0.16)])
    light_layer("rooms/02_04_light_warm", [(470, 200, 340, LAMP, 0.22), (445, 100, 200, MOON, 0.12)], dim=0.1,
                vignette=0.45)
    base = ["rooms/02_04_base"]
    sprite("02_04_pot", base + ["rooms/02_04_label", "rooms/02_04_light"])
    sprite("02_04_sprout", base + ["rooms/02_04_label", "rooms/02_04_sprout", "rooms/02_04_light"])
    sprite("02_04_lily", base + ["rooms/02_04_label", "rooms/02_04_lily", "rooms/02_04_light_warm"])
    sprite("02_04_use1_1", base + ["rooms/02_04_label", "rooms/02_04_seeds", "rooms/02_04_light"])
    sprite("02_04_use2_1", base + ["rooms/02_04_label", "rooms/02_04_sprout", "rooms/02_04_water",
                                   "rooms/02_04_light"])
    hotspot("02_04", "zoom -> 05 (the attic door)", 40, 120, 190, 500)
    hotspot("02_04", "useParam1/useParam2.UseButton (the pot)", 380, 440, 180, 190)
    hotspot("02_04", "zoom -> 02_04_01 (the trellis above the pot, where the plant grows)", 360, 120, 220, 310)


def view_02_04_01():
    # The trellis and the pot of view 02_04, enlarged 2.1 times about the pot.
    k = 2.1
    x0, y0 = 360 - 470 * k, 580 - 470 * k
    s = picture("rooms/02_04_01_base")
    loft_room(s, k, x0, y0)
    floor(s, y0 + 620 * k, scale=k)
    trellis(s, 360, y0 + 452 * k, 200 * k, 300 * k, 3.2)
    pot(s, 360, 580, 360, 240, 3.2)
    o = picture("rooms/02_04_01_label")
    plant_label(o, 360 + 42 * k, 580 - 30 * k, k, 3.2)
    o = picture("rooms/02_04_01_sprout")
    sprout(o, 360, 560, 2.4, 3.2)
    o = picture("rooms/02_04_01_bloom")
    lily(o, 360, 560, 1.05, 3.2)
    light_layer("rooms/02_04_01_light", [(360, 150, 380, MOON, 0.24)], dim=0.24, vignette=0.45)
    base = ["rooms/02_04_01_base"]
    sprite("02_04_01_before", base + ["rooms/02_04_01_label", "rooms/02_04_01_light"])
    sprite("02_04_01_after1", base + ["rooms/02_04_01_label", "rooms/02_04_01_sprout", "rooms/02_04_01_light"])
    sprite("02_04_01_after2", base + ["rooms/02_04_01_label", "rooms/02_04_01_bloom", "rooms/02_04_01_light"])


def build():
    view_02()
    view_02_01()
    view_02_02()
    view_02_03()
    view_02_03_01()
    view_02_04()
    view_02_04_01()
