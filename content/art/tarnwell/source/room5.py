"""Room 5, the attic bedroom, and its details 05_01 to 05_05.

Under the roof: the gable wall papered in sprigs, the ceiling's slopes boarded, painted floor
boards and a rag rug. One oil lamp on the night table between the door and the bed lights it.
Each detail draws the room through a Window (the part of view 05 it shows, enlarged); the
firebox (05_03_01) is seen with its door open, from where a player kneels before it.
"""

import math

from art import (Window, picture, sprite, hotspot, wall, floor, room_light, bake_light, poly_d, contact_shadow,
                 grain, group, night_window, rng, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, RED_D, BLUE, BLUE_D, GREEN, GREEN_D, YELLOW, PINK,
                 LAMP, NIGHT, shade, fmt, digits, VIEW_W, VIEW_H)
from glyphs import symbol, cake
import pieces

QUILT_CODE = ["heart", "moon", "star"]     # the quilt's patches: the wall cupboard's code
BIRTHDAY = (3, 14)                         # circled on the calendar: the computer's password 0314
MUSIC_GLOW = "#f2b27a"
CURTAIN = "#b0566a"
FLOOR_05 = ("#9a8468", "#5a4a38")          # painted boards, worn to the wood

# The attic in view 05: the gable wall between the knee walls, the roof's slopes above.
KNEE_L, KNEE_R, KNEE_Y, RIDGE_Y, FLOOR_Y = 70, 650, 262, -18, 600
STOVE_AT = (86, 476, 0.222)      # local 360 x 560
DOOR_AT = (200, 297, 0.433)      # local 300 x 700
CUP_AT = (338, 300, 0.3)         # local 200 x 200
TABLE_AT = (338, 520, 0.35)      # local 200 x 230: the night table and its oil lamp
LAMP_SRC = (373, 472)            # the lamp's flame: the room's one light
BED_AT = (424, 440, 0.38)        # local 560 x 430
CAL_AT = (474, 316, 0.34)        # local 240 x 300
WINDOW_05 = (310, 70, 100, 140)  # the gable window: x, y, w, h
CHEST_AT = (150, 638, 0.28)      # local 500 x 400

# The wall cupboard's lock, in cupboard units: three symbol windows and the knob.
CUP_WINDOWS = [(30 + i * 50, 60) for i in range(3)]   # top-left of each 40 x 44 window
CUP_KNOB = (100, 150)


def slope_y(x):
    """The roof line over the gable wall."""
    if x <= 360:
        return KNEE_Y - (x - KNEE_L) * (KNEE_Y - RIDGE_Y) / (360.0 - KNEE_L)
    return KNEE_Y - (KNEE_R - x) * (KNEE_Y - RIDGE_Y) / (KNEE_R - 360.0)


# Pieces ---------------------------------------------------------------------------------------
def attic(s, w):
    """Walls, slopes and floor of the bedroom through window w."""
    x0, y0, x1, y1 = w.span()
    f = w.f
    P = w.pt
    fy = P(0, FLOOR_Y)[1]
    wall(s, "bedroom", y0, fy, x0, x1, scale=min(f, 2.4))
    floor(s, fy, y1, x0, x1, scale=min(f, 2.6), cx=P(360, 0)[0], colours=FLOOR_05)
    # Knee walls: the same paper, in shadow, receding to the corners.
    vp = (360, 380)

    def out(px, py, to_x):
        return (to_x, vp[1] + (py - vp[1]) * (to_x - vp[0]) / float(px - vp[0]))
    for kx, ex in ((KNEE_L, 0), (KNEE_R, VIEW_W)):
        a, b = out(kx, KNEE_Y, ex), out(kx, FLOOR_Y, ex)
        pts = [a, (kx, KNEE_Y), (kx, FLOOR_Y), b]
        s.path(poly_d([P(*p) for p in pts]), fill="#2a1a26", opacity=0.35)
        s.path("M%s,%s L%s,%s" % (fmt(P(kx, KNEE_Y)[0]), fmt(P(kx, KNEE_Y)[1]), fmt(P(kx, FLOOR_Y)[0]),
                                  fmt(P(kx, FLOOR_Y)[1])), stroke="#2a1a26", stroke_width=2 * f, opacity=0.5)
        sk = [P(kx, FLOOR_Y - 14), P(*out(kx, FLOOR_Y - 14, ex)), P(*b), P(kx, FLOOR_Y)]
        s.path(poly_d(sk), fill=WALNUT, stroke=INK, stroke_width=w.px * 0.6)
    s.rect(P(KNEE_L, 0)[0], P(0, FLOOR_Y - 14)[1], (KNEE_R - KNEE_L) * f, 14 * f,
           fill=s.linear([(0, shade(WALNUT, 0.15)), (1, WALNUT_D)]), stroke=INK, stroke_width=w.px * 0.6)
    # The roof's slopes: boards running to the ridge, two rafters each side.
    for side in (-1, 1):
        kx = KNEE_L if side < 0 else KNEE_R
        ex = 0 if side < 0 else VIEW_W
        a = out(kx, KNEE_Y, ex)
        top_x = 360 + side * 40
        pts = [(ex, -60), a, (kx, KNEE_Y), (360, RIDGE_Y), (360, -60)]
        s.path(poly_d([P(*p) for p in pts]), fill=s.linear([(0, "#6a4a34"), (1, "#3e2a1d")], x1="0%", y1="0%",
                                                               x2="100%" if side > 0 else "0%",
                                                               y2="0%" if side > 0 else "100%"))
        lines = []
        for t in (0.18, 0.36, 0.54, 0.72, 0.9):
            bx = kx + (360 - kx) * t
            by = slope_y(bx)
            fx_, fy_ = out(bx, by, ex) if abs(bx - 360) > 1 else (bx, -60)
            lines.append("M%s,%s L%s,%s" % (fmt(P(bx, by)[0]), fmt(P(bx, by)[1]), fmt(P(fx_, fy_)[0]),
                                            fmt(P(fx_, fy_)[1])))
        s.path(" ".join(lines), stroke="#2a1c14", stroke_width=1.6 * f, opacity=0.6)
        for t in (0.3, 0.75):
            bx = kx + (360 - kx) * t
            by = slope_y(bx)
            fx_, fy_ = out(bx, by, ex)
            s.path("M%s,%s L%s,%s" % (fmt(P(bx, by)[0]), fmt(P(bx, by)[1]), fmt(P(fx_, fy_)[0]), fmt(P(fx_, fy_)[1])),
                   stroke=INK, stroke_width=16 * f, opacity=0.9)
            s.path("M%s,%s L%s,%s" % (fmt(P(bx, by)[0]), fmt(P(bx, by)[1]), fmt(P(fx_, fy_)[0]), fmt(P(fx_, fy_)[1])),
                   stroke=WOOD_D, stroke_width=12 * f)
        # The edge where the slope meets the paper.
        s.path("M%s,%s L%s,%s" % (fmt(P(kx, KNEE_Y)[0]), fmt(P(kx, KNEE_Y)[1]), fmt(P(360, RIDGE_Y)[0]),
                                  fmt(P(360, RIDGE_Y)[1])), stroke=WALNUT_D, stroke_width=6 * f)
        s.path("M%s,%s L%s,%s" % (fmt(P(kx, KNEE_Y)[0]), fmt(P(kx, KNEE_Y)[1] + 4 * f), fmt(P(360, RIDGE_Y)[0]),
                                  fmt(P(360, RIDGE_Y)[1] + 4 * f)), stroke="#0b0705", stroke_width=5 * f, opacity=0.3)


def gable_window(s, w, part="closed"):
    """The gable window: moonlit sky, the curtains drawn; a rod above and a sill below."""
    x, y, ww, hh = w.box(*WINDOW_05)
    f = w.f
    night_window(s, x, y, ww, hh, arch=True, frame=WOOD_L)
    s.rect(x - 16 * f, y - 12 * f, ww + 32 * f, 6 * f, rx=3 * f, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]),
           stroke=INK, stroke_width=w.px * 0.6)
    for ex in (x - 18 * f, x + ww + 18 * f):
        s.circle(ex, y - 9 * f, 5 * f, fill=BRASS, stroke=INK, stroke_width=w.px * 0.5)
    if part == "closed":
        curtains(s, x - 14 * f, y - 8 * f, x + ww + 14 * f, y + hh + 4 * f, f, w.px, gap=3 * f)


def curtains(s, x0, top, x1, bottom, f, px, gap=0.0):
    """Two drawn curtains meeting in the middle, in folds, a thin moonlit gap between them."""
    mid = (x0 + x1) / 2.0
    if gap:
        s.rect(mid - gap, top, gap * 2, bottom - top, fill="#c8d8f0", opacity=0.8)
    for a, b, sgn in ((x0, mid - gap, 1), (x1, mid + gap, -1)):
        fill = s.linear([(0, shade(CURTAIN, -0.3)), (0.25, CURTAIN), (0.5, shade(CURTAIN, -0.15)),
                         (0.75, shade(CURTAIN, 0.15)), (1, shade(CURTAIN, -0.25))], x1="0%", y1="0%", x2="100%",
                        y2="0%")
        hem = "C%s,%s %s,%s %s,%s" % (fmt((a + b) / 2.0), fmt(bottom + 6 * f), fmt((a + b) / 2.0),
                                      fmt(bottom - 6 * f), fmt(a), fmt(bottom))
        s.path("M%s,%s L%s,%s L%s,%s %s Z" % (fmt(a), fmt(top), fmt(b), fmt(top), fmt(b), fmt(bottom), hem),
               fill=fill, stroke=INK, stroke_width=px)
        folds = []
        for t in (0.22, 0.45, 0.7):
            fx = a + (b - a) * t
            folds.append("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(fx), fmt(top + 4 * f), fmt(fx - 3 * f * sgn),
                                                        fmt(top + (bottom - top) * 0.4), fmt(fx + 3 * f * sgn),
                                                        fmt(top + (bottom - top) * 0.7), fmt(fx), fmt(bottom - 2 * f)))
        s.path(" ".join(folds), stroke=shade(CURTAIN, -0.45), stroke_width=2 * f ** 0.8, opacity=0.55)
        # Small sprigs printed on the cotton.
        r = rng(a, top, bottom)
        dots = " ".join("M%s,%s a%s,%s 0 1 0 0.1,0 Z" % (
            fmt(a + (b - a) * r.uniform(0.1, 0.9)), fmt(top + (bottom - top) * r.uniform(0.05, 0.95)),
            fmt(1.6 * f), fmt(1.6 * f)) for _ in range(10))
        s.path(dots, fill="#f6d8e0", opacity=0.6)
    s.rect(x0 - 2 * f, top - 2 * f, x1 - x0 + 4 * f, 6 * f, fill=shade(CURTAIN, -0.35))


def window_sill(s, w):
    x, y, ww, hh = w.box(*WINDOW_05)
    f = w.f
    s.rect(x - 18 * f, y + hh + 2 * f, ww + 36 * f, 8 * f, rx=2 * f, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]),
           stroke=INK, stroke_width=w.px * 0.7)


def stove(s, x, y, k, part, ow, flue_top=None):
    """A little cast-iron stove on legs, local 360 x 560; its flue rises to flue_top (local y).
    part: 'stove' (cold), 'lit' (the fire showing through the mica window)."""
    group(s, x, y, k)
    iron = s.linear([(0, "#2a2c32"), (0.3, "#5c616b"), (0.55, "#3c3f46"), (1, "#1e2024")], x1="0%", y1="0%", x2="100%",
                    y2="0%")
    if part == "stove":
        contact_shadow(s, 180, 560, 200, 16, 0.6)
        top = -900 if flue_top is None else flue_top
        s.rect(150, top, 60, 30 - top, fill=iron, stroke=INK, stroke_width=ow)
        for cy in (top + 30, -160):
            s.rect(142, cy, 76, 16, rx=4, fill=iron, stroke=INK, stroke_width=ow * 0.8)
        s.rect(156, top, 8, 30 - top, fill="#ffffff", opacity=0.08)
        # Legs, the ash door, the body with its firebox door and mica window, a rail and a kettle.
        for lx in (36, 290):
            s.path("M%s,470 L%s,560 L%s,560 L%s,470 Z" % (lx, lx - 10, lx + 30, lx + 34), fill=iron, stroke=INK,
                   stroke_width=ow)
        s.rect(20, 30, 320, 450, rx=20, fill=iron, stroke=INK, stroke_width=ow)
        s.rect(30, 40, 300, 14, rx=6, fill="#ffffff", opacity=0.08)
        s.rect(0, 0, 360, 42, rx=10, fill=s.linear([(0, "#6c717b"), (1, IRON)]), stroke=INK, stroke_width=ow)
        s.rect(-8, 10, 376, 10, rx=5, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.6)
        s.rect(76, 150, 208, 210, rx=18, fill="#26282e", stroke=INK, stroke_width=ow)
        for (hx, hy) in ((92, 166), (268, 166), (92, 344), (268, 344)):
            s.circle(hx, hy, 5, fill=IRON_L, stroke=INK, stroke_width=ow * 0.4)
        s.rect(104, 186, 152, 134, rx=12, fill=s.radial([(0, "#3a2418"), (1, "#140d0a")]), stroke=BRASS_D,
               stroke_width=ow * 1.2)
        s.path("M116,200 L150,200 L116,250 Z", fill="#ffffff", opacity=0.1)
        s.rect(290, 236, 34, 22, rx=6, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.rect(110, 392, 140, 54, rx=8, fill="#26282e", stroke=INK, stroke_width=ow * 0.8)
        for i in range(5):
            s.rect(126 + i * 24, 406, 12, 26, rx=3, fill="#111216")
        # Cast scrolls on the body.
        s.path("M44,96 C44,70 74,70 74,96 C74,114 54,114 56,100 M316,96 C316,70 286,70 286,96 C286,114 306,114 "
               "304,100", stroke=IRON_L, stroke_width=ow * 1.2, opacity=0.7)
        # A copper kettle on the hob.
        s.ellipse(96, -4, 58, 12, fill="#3a2418", opacity=0.5)
        s.path("M48,-4 C40,-60 152,-60 144,-4 Z", fill=s.linear([(0, "#8a4a2a"), (0.4, "#e09a62"), (1, "#7a3a20")],
                                                                x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
               stroke_width=ow)
        s.path("M140,-24 C168,-34 176,-52 184,-60", stroke=INK, stroke_width=ow + 9, stroke_linecap="round")
        s.path("M140,-24 C168,-34 176,-52 184,-60", stroke="#c47a48", stroke_width=9, stroke_linecap="round")
        s.path("M60,-42 C66,-88 126,-88 132,-42", stroke=INK, stroke_width=ow * 2.2)
        s.ellipse(96, -44, 14, 5, fill="#7a3a20", stroke=INK, stroke_width=ow * 0.6)
        s.path("M64,-14 C62,-30 70,-42 80,-46", stroke="#ffe0c0", stroke_width=ow * 1.4, opacity=0.5,
               stroke_linecap="round")
    elif part == "lit":
        s.glow(180, 250, 300, "#ff9a4a", 0.45)
        s.rect(104, 186, 152, 134, rx=12, fill=s.radial([(0, "#fff1a8"), (0.45, "#ffa63a"), (1, "#b8401e")]),
               stroke=BRASS_D, stroke_width=ow * 1.2)
        for (fx, fh) in ((140, 70), (180, 96), (220, 64)):
            s.path("M%s,312 C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,312 Z" % (
                fx - 20, fx - 24, 312 - fh * 0.5, fx - 6, 312 - fh * 0.7, fx, 312 - fh, fx + 8, 312 - fh * 0.6,
                fx + 24, 312 - fh * 0.5, fx + 20), fill="#fff1a8", opacity=0.75)
        s.rect(110, 392, 140, 54, rx=8, fill="#3a1a0e", opacity=0.6)
        for i in range(5):
            s.rect(126 + i * 24, 406, 12, 26, rx=3, fill="#ff8a3a", opacity=0.7)
    s.close()


def knobless_door(s, x, y, k, part, ow):
    """The little attic door, local 300 x 700 in its frame: 'door' (no knob, only its hole),
    'knob' (the brass knob fitted), 'open' (swung into the music room beyond)."""
    group(s, x, y, k)
    frame = s.linear([(0, WALNUT), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "door":
        s.rect(-22, -22, 344, 722, fill=frame, stroke=INK, stroke_width=ow)
        s.rect(-22, -22, 344, 10, fill="#ffffff", opacity=0.1)
        s.rect(0, 0, 300, 700, fill=s.linear([(0, WOOD_D), (0.3, WOOD), (0.6, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%",
                                             x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        for (py, ph) in ((40, 250), (350, 300)):
            s.rect(40, py, 220, ph, rx=6, fill=s.linear([(0, WOOD_D), (1, WOOD)]), stroke=INK, stroke_width=ow * 0.7)
            s.rect(52, py + 12, 196, ph - 24, rx=4, fill=s.linear([(0, WOOD), (1, WOOD_L)]), stroke=WALNUT,
                   stroke_width=ow * 0.6)
            grain(s, 60, py + 18, 180, ph - 36, WALNUT, n=3, opacity=0.3, width=2.2)
        # The empty knob hole on its brass rose, a keyhole below; warm light under the door.
        s.circle(260, 400, 24, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.circle(260, 400, 12, fill="#140d09", stroke=INK, stroke_width=ow * 0.6)
        s.rect(255, 395, 10, 10, fill=IRON_L)
        s.path("M254,440 a6,6 0 1 1 12,0 l-2,14 h-8 z", fill=INK)
        s.rect(6, 692, 288, 8, fill=MUSIC_GLOW, opacity=0.9)
        s.glow(150, 706, 120, MUSIC_GLOW, 0.4)
        for hy in (80, 600):
            s.rect(-6, hy, 22, 46, rx=4, fill=IRON, stroke=INK, stroke_width=ow * 0.6)
    elif part == "knob":
        pieces.doorknob(s, 262, 400, 24, ow)
    elif part == "open":
        s.rect(0, 0, 300, 700, fill=s.linear([(0, "#5f2a30"), (0.7, "#93474c"), (1, "#f2b27a")]))
        s.glow(150, 360, 280, "#ffe0b0", 0.55)
        # The music room beyond: its damask wall, the cabinet's dark shape, the bells' gleam.
        s.rect(0, 560, 300, 140, fill=s.linear([(0, "#6a3a2a"), (1, "#3a2018")]))
        s.path("M40,560 L40,250 L150,250 L150,560 Z", fill="#3a1a18", opacity=0.8)
        for i, (bx, c) in enumerate(((60, "#c8794a"), (95, BRASS), (130, "#c9ccd2"))):
            s.path("M%s,220 C%s,200 %s,200 %s,220 L%s,238 L%s,238 Z" % (bx - 10, bx - 8, bx + 8, bx + 10, bx + 14,
                                                                         bx - 14), fill=c, opacity=0.85)
        s.path("M0,0 L-64,30 L-64,730 L0,700 Z", fill=s.linear([(0, WOOD_D), (1, WOOD)], x1="0%", y1="0%", x2="100%",
                                                              y2="0%"), stroke=INK, stroke_width=ow)
        pieces.doorknob(s, -40, 420, 16, ow)
        s.rect(0, 0, 300, 700, stroke=INK, stroke_width=ow)
    s.close()


def wall_cupboard(s, x, y, k, part, ow):
    """The little wall cupboard, local 200 x 200: 'shut' (three symbol windows under a stitched
    quilt square, and a knob), 'open' (door swung right, a shelf inside)."""
    group(s, x, y, k)
    contact_shadow(s, 104, 206, 110, 10, 0.35)
    s.rect(-6, -8, 212, 14, rx=3, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=ow)
    s.rect(0, 0, 200, 200, rx=8, fill=s.linear([(0, WALNUT), (1, WALNUT_D)]), stroke=INK, stroke_width=ow)
    if part == "shut":
        s.rect(10, 10, 180, 180, rx=6, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow * 0.8)
        grain(s, 16, 14, 168, 172, WALNUT, n=3, opacity=0.3, width=1.6)
        # The quilt square: a patch of the bed's cotton, stitched on.
        s.rect(80, 18, 40, 30, rx=3, fill="#6d8fb0", stroke=INK, stroke_width=ow * 0.6)
        s.rect(84, 22, 32, 22, rx=2, stroke="#fbf4e2", stroke_width=ow * 0.5, stroke_dasharray="3,2")
        for wx, wy in CUP_WINDOWS:
            s.rect(wx - 4, wy - 4, 48, 52, rx=6, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
                   stroke_width=ow * 0.8)
            s.rect(wx, wy, 40, 44, rx=4, fill="#1e140e", stroke=INK, stroke_width=ow * 0.6)
        kx, ky = CUP_KNOB
        s.circle(kx, ky, 16, fill=s.radial([(0, "#fff0b8"), (0.5, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"),
                 stroke=INK, stroke_width=ow)
    else:
        s.rect(10, 10, 180, 180, fill="#2b1c22")
        s.rect(10, 10, 180, 30, fill="#000000", opacity=0.3)
        s.rect(10, 120, 180, 10, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.5)
        s.path("M10,8 L-50,-14 L-50,214 L10,192 Z", fill=s.linear([(0, WOOD_L), (1, WOOD)], x1="0%", y1="0%",
                                                                   x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        for i in range(3):
            s.rect(-40 + i * 14, 40 - i * 3, 8, 30, rx=2, fill=BRASS_D, opacity=0.6)
    s.close()


def night_table(s, x, y, k, part, ow):
    """The night table with its oil lamp (local 200 x 230, lamp above: to y -240): 'table',
    'flame' (the lamp's glow, drawn last)."""
    group(s, x, y, k)
    if part == "table":
        contact_shadow(s, 100, 230, 120, 12, 0.5)
        for lx in (14, 170):
            s.rect(lx, 60, 16, 170, fill=WALNUT, stroke=INK, stroke_width=ow)
        s.rect(0, 0, 200, 20, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        s.rect(10, 20, 180, 60, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
        s.circle(100, 50, 7, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
        s.rect(20, 170, 160, 12, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.6)
        # Two books and a glass on the lower shelf... and the lamp: a brass font, a glass chimney.
        s.rect(34, 150, 70, 20, rx=2, fill=BLUE_D, stroke=INK, stroke_width=ow * 0.6)
        s.rect(40, 134, 60, 16, rx=2, fill=RED_D, stroke=INK, stroke_width=ow * 0.6)
        s.ellipse(100, -4, 60, 10, fill="#0b0705", opacity=0.3)
        s.path("M58,0 C50,-30 70,-60 100,-60 C130,-60 150,-30 142,0 Z", fill=s.linear(
            [(0, BRASS_D), (0.4, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
            stroke_width=ow)
        s.rect(84, -78, 32, 20, rx=4, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.8)
        s.path("M86,-78 C60,-110 64,-160 90,-190 L110,-190 C136,-160 140,-110 114,-78 Z",
               fill="#fff6d8", opacity=0.35, stroke=INK, stroke_width=ow * 0.8)
        s.rect(90, -206, 20, 18, rx=3, fill="#fff6d8", opacity=0.3, stroke=INK, stroke_width=ow * 0.6)
        s.path("M100,-150 C110,-128 108,-106 100,-96 C92,-106 90,-128 100,-150 Z", fill="#ffcf6a")
        s.path("M100,-136 C105,-124 104,-110 100,-104 C96,-110 95,-124 100,-136 Z", fill="#fffbe6")
        s.path("M76,-150 C74,-130 78,-110 88,-92", stroke="#ffffff", stroke_width=ow * 1.2, opacity=0.5,
               stroke_linecap="round")
        s.ellipse(132, -24, 9, 14, stroke=INK, stroke_width=ow * 1.2)
    s.close()


def bed(s, x, y, k, part, ow):
    """The bed, its long side to the room, local 560 x 430: the foot end on the left, the tall
    head end with the pillow on the right; the quilt falls over the side with three patches sewn
    on. part: 'bed', 'fish' (the toy fish on the pillow)."""
    group(s, x, y, k)
    if part == "bed":
        contact_shadow(s, 280, 430, 310, 20, 0.55)
        post = s.linear([(0, WALNUT_D), (0.4, WOOD), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
        panel = s.linear([(0, WOOD), (1, WALNUT)])
        s.path("M470,110 C470,20 560,20 560,110 L560,420 L470,420 Z", fill=panel, stroke=INK, stroke_width=ow)
        s.path("M486,116 C486,56 544,56 544,116 L544,240 L486,240 Z", fill=WALNUT, stroke=INK, stroke_width=ow * 0.6)
        s.path("M0,190 C0,150 80,150 80,190 L80,420 L0,420 Z", fill=panel, stroke=INK, stroke_width=ow)
        for px, top in ((-4, 150), (66, 170), (464, 60), (546, 40)):
            s.rect(px, top, 18, 430 - top, rx=5, fill=post, stroke=INK, stroke_width=ow * 0.8)
            s.circle(px + 9, top - 8, 11, fill=s.radial([(0, BRASS_L), (1, BRASS_D)], cx="35%", cy="35%"), stroke=INK,
                     stroke_width=ow * 0.7)
        # Mattress, the pillow at the head end.
        s.rect(60, 186, 420, 62, rx=18, fill="#efe6d2", stroke=INK, stroke_width=ow)
        s.path("M380,190 C376,146 470,136 476,168 C482,204 470,216 452,220 C420,226 384,222 380,190 Z",
               fill=s.linear([(0, "#ffffff"), (1, "#e6dcc8")]), stroke=INK, stroke_width=ow)
        s.path("M396,182 C414,166 446,164 462,176", stroke="#d2c6ae", stroke_width=ow * 0.8)
        # The quilt over the bed and down its side: squares in two blues, the patches, a scallop.
        top = "M70,204 C160,190 300,190 392,204"
        s.path(top + " L400,362 C300,374 160,374 64,362 Z", fill="#6d8fb0", stroke=INK, stroke_width=ow)
        cells = []
        for i in range(8):
            for j in range(3):
                if (i + j) % 2 == 0:
                    cells.append("M%s,%s h41 v50 h-41 Z" % (70 + i * 41, 210 + j * 50))
        s.path(" ".join(cells), fill="#8aacca", opacity=0.85)
        s.path(top + " L400,362 C300,374 160,374 64,362 Z", stroke=INK, stroke_width=ow)
        for i, name in enumerate(QUILT_CODE):
            cx = 112 + i * 118
            s.rect(cx - 46, 222, 92, 92, rx=8, fill=s.linear([(0, "#fffaf0"), (1, "#efe4c8")]), stroke=INK,
                   stroke_width=ow * 0.8)
            s.rect(cx - 40, 228, 80, 80, rx=5, stroke="#b8a888", stroke_width=ow * 0.5, stroke_dasharray="5,3")
            symbol(s, name, cx - 36, 232, 72, ow=ow)
        s.path("M64,362 " + " ".join("q%s,16 %s,0" % (fmt(21.0), fmt(42.0)) for _ in range(8)), fill="#6d8fb0",
               stroke=INK, stroke_width=ow * 0.8)
        s.rect(80, 384, 390, 22, fill=post, stroke=INK, stroke_width=ow * 0.8)
    elif part == "fish":
        pieces.toy_fish(s, 428, 176, 0.46, ow / 0.46, rotate=-8)
    s.close()


def calendar(s, x, y, k, ow):
    """March, Bram's birthday on the 14th circled with a cake; local 240 x 300."""
    group(s, x, y, k)
    s.rect(6, 8, 240, 300, rx=6, fill="#0b0705", opacity=0.2)
    s.circle(120, -10, 4, fill=IRON_L, stroke=INK, stroke_width=ow * 0.4)
    s.path("M120,-10 L60,10 M120,-10 L180,10", stroke=INK, stroke_width=ow * 0.6)
    s.rect(0, 0, 240, 300, rx=6, fill=PAPER, stroke=INK, stroke_width=ow)
    s.rect(0, 0, 240, 70, rx=6, fill=RED, stroke=INK, stroke_width=ow)
    for cx in (70, 170):
        s.circle(cx, 8, 7, fill=IRON_L, stroke=INK, stroke_width=ow * 0.6)
    digits(s, "3", 108, 10, 50, "#ffffff", weight=12)
    first_column = 2
    for d in range(1, 32):
        idx = d - 1 + first_column
        col, row = idx % 7, idx // 7
        cx, cy = 10 + col * 32, 84 + row * 42
        txt = str(d)
        wd = len(txt) * 9
        digits(s, txt, cx + 14 - wd / 2.0, cy + 6, 18, INK, weight=11)
        if d == BIRTHDAY[1]:
            s.ellipse(cx + 14, cy + 15, 18, 16, stroke=RED, stroke_width=ow * 1.3)
            cake(s, cx + 20, cy - 17, 22, ow=ow * 0.5)
    s.path("M230,290 L240,280 L240,300 Z", fill="#e6dcc0")
    s.close()


def chest(s, x, y, k, part, ow):
    """The blanket chest, local 500 x 400: 'shut' (a brass lock plate with its keyhole), 'open'."""
    group(s, x, y, k)
    body = s.linear([(0, WALNUT_D), (0.3, WOOD), (0.6, WOOD_L), (1, WALNUT)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "shut":
        contact_shadow(s, 250, 400, 280, 22, 0.6)
    s.rect(0, 120, 500, 280, rx=10, fill=body, stroke=INK, stroke_width=ow)
    grain(s, 10, 130, 480, 260, WALNUT_D, n=4, vertical=False, opacity=0.3, width=2.4)
    s.rect(30, 160, 190, 200, rx=8, stroke=WALNUT_D, stroke_width=ow * 1.2)
    s.rect(280, 160, 190, 200, rx=8, stroke=WALNUT_D, stroke_width=ow * 1.2)
    for (cx, cy) in ((125, 260), (375, 260)):
        for a in range(0, 360, 45):
            s.ellipse(cx + 34 * math.cos(math.radians(a)), cy + 34 * math.sin(math.radians(a)), 14, 7,
                      fill=RED_D, opacity=0.55, transform="rotate(%s %s %s)" % (a, fmt(cx + 34 * math.cos(math.radians(a))),
                                                                                  fmt(cy + 34 * math.sin(math.radians(a)))))
        s.circle(cx, cy, 14, fill=YELLOW, opacity=0.7)
    for bx in (14, 486):
        s.rect(bx - 14, 120, 28, 280, fill=IRON, stroke=INK, stroke_width=ow * 0.7)
        for yy in (150, 260, 370):
            s.circle(bx, yy, 4, fill=IRON_L)
    if part == "shut":
        s.rect(-6, 40, 512, 96, rx=16, fill=body, stroke=INK, stroke_width=ow)
        s.rect(-6, 40, 512, 12, rx=8, fill="#ffffff", opacity=0.12)
        s.rect(196, 104, 108, 100, rx=12, fill=s.linear([(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)]), stroke=INK,
               stroke_width=ow)
        s.circle(250, 142, 11, fill=INK)
        s.path("M244,148 L240,180 L260,180 L256,148 Z", fill=INK)
        for (hx, hy) in ((210, 118), (290, 118), (210, 190), (290, 190)):
            s.circle(hx, hy, 4, fill=BRASS_D)
    else:
        s.path("M-6,128 L40,-60 L460,-60 L506,128 Z", fill=s.linear([(0, WALNUT), (1, WOOD_D)]), stroke=INK,
               stroke_width=ow)
        s.path("M20,118 L56,-40 L444,-40 L480,118 Z", fill=s.linear([(0, "#5a2036"), (1, "#8a3550")]), stroke=INK,
               stroke_width=ow * 0.7)
        s.path("M10,128 L490,128 L470,190 L30,190 Z", fill="#1e1410", stroke=INK, stroke_width=ow * 0.8)
        s.path("M30,190 L470,190 L470,200 L30,200 Z", fill="#d9cba8")
    s.close()


def rug(s, w):
    cx, cy = w.pt(440, 690)
    f = w.f
    contact_shadow(s, cx, cy + 6 * f, 190 * f, 46 * f, 0.35)
    for i, c in enumerate(("#8a4a5a", "#c89a6a", "#5a7a8a", "#b86a6a", "#d8b87a", "#7a5a8a", "#b86a6a")):
        t = 1 - i * 0.13
        s.ellipse(cx, cy, 180 * f * t, 44 * f * t, fill=c, stroke=INK if i == 0 else "#2b1e18",
                  stroke_width=(w.px if i == 0 else 1.0 * f ** 0.5))


def slippers(s, w):
    """A pair of felt slippers on the rug before the bed."""
    for (x, y, a) in ((512, 664, -12), (540, 672, 8)):
        px, py = w.pt(x, y)
        f = w.f
        s.open("translate(%s,%s) rotate(%s) scale(%s)" % (fmt(px), fmt(py), a, fmt(f)))
        s.ellipse(0, 0, 10, 20, fill="#6a3a4a", stroke=INK, stroke_width=w.px / f)
        s.ellipse(0, 6, 7, 11, fill="#d8b0b8")
        s.path("M-9,-6 C-6,-16 6,-16 9,-6", stroke="#f0e0c0", stroke_width=3, stroke_linecap="round")
        s.close()


def washstand(s, x, y, k, ow):
    """A washstand against the right knee wall, a jug in its basin, a towel on the rail;
    local 90 x 150 (its feet at 150)."""
    group(s, x, y, k)
    contact_shadow(s, 45, 150, 56, 8, 0.5)
    for lx in (6, 74):
        s.rect(lx, 40, 10, 110, fill=WALNUT, stroke=INK, stroke_width=ow * 0.8)
    s.rect(0, 30, 90, 14, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.rect(10, 100, 70, 8, fill=WALNUT_D, stroke=INK, stroke_width=ow * 0.5)
    s.path("M10,40 C10,96 80,96 80,40", fill="#f3f0e8", opacity=0.0)
    s.path("M14,74 L76,74 L72,104 L18,104 Z", fill="#e8dcc4", stroke=INK, stroke_width=ow * 0.6)
    s.path("M16,76 L74,76", stroke=RED, stroke_width=ow * 0.8)
    s.ellipse(45, 30, 36, 8, fill=s.linear([(0, "#ffffff"), (1, "#c8d4e0")]), stroke=INK, stroke_width=ow)
    s.path("M30,28 C26,6 34,-14 38,-24 L52,-24 C56,-14 64,6 60,28 Z", fill=s.linear(
        [(0, "#c8d4e0"), (0.4, "#ffffff"), (1, "#a8b8c8")], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
        stroke_width=ow)
    s.path("M38,-24 L34,-30 L56,-26", fill="none", stroke=INK, stroke_width=ow)
    s.path("M60,-10 C74,-10 74,14 60,16", stroke=INK, stroke_width=ow * 1.2)
    s.path("M34,-4 L56,-4", stroke="#6d8fb0", stroke_width=ow * 1.4)
    s.close()


def sampler(s, x, y, k, ow):
    """A framed needlework sampler: a cottage by the water, stitched; local 60 x 72."""
    group(s, x, y, k)
    s.rect(0, 0, 60, 72, rx=3, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=ow)
    s.rect(6, 6, 48, 60, fill="#efe6d0", stroke=INK, stroke_width=ow * 0.5)
    s.path("M16,44 L16,30 L30,20 L44,30 L44,44 Z", fill="#c4553f", opacity=0.8)
    s.rect(26, 34, 8, 10, fill="#5a3a26")
    s.path("M10,52 q6,-4 12,0 t12,0 t12,0 t12,0", stroke="#4d78a8", stroke_width=ow * 0.8)
    s.path("M10,14 h40", stroke="#5d9a63", stroke_width=ow * 0.8, stroke_dasharray="3,2")
    s.close()


def hatboxes(s, x, y, k, ow):
    """Two round hatboxes against the left knee wall, ribbons round them; local 80 x 110."""
    group(s, x, y, k)
    contact_shadow(s, 40, 110, 50, 8, 0.5)
    for (cy, h, c, rx) in ((56, 54, "#b88a8a", 40), (18, 38, "#7e94ac", 32)):
        s.rect(40 - rx, cy, rx * 2, h, fill=s.linear([(0, shade(c, -0.3)), (0.4, shade(c, 0.15)), (1, shade(c, -0.35))],
                                                     x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        s.ellipse(40, cy + h, rx, 6, fill=shade(c, -0.35), stroke=INK, stroke_width=ow * 0.7)
        s.ellipse(40, cy, rx, 7, fill=shade(c, 0.1), stroke=INK, stroke_width=ow)
        s.path("M%s,%s L%s,%s" % (40 - rx, cy + h * 0.5, 40 + rx, cy + h * 0.5), stroke="#f0e2b8", stroke_width=ow * 1.6)
    s.path("M40,14 C30,2 20,8 30,16 M40,14 C50,2 60,8 50,16", stroke="#f0e2b8", stroke_width=ow * 1.4)
    s.close()


def knitting_basket(s, x, y, k, ow):
    """A wicker basket of wool, needles stuck in, by the near edge of the rug; local 200 x 140."""
    group(s, x, y, k)
    contact_shadow(s, 100, 140, 120, 14, 0.55)
    for (bx, by, r, c) in ((60, 34, 30, "#c8705a"), (110, 26, 32, "#6d8fb0"), (156, 40, 26, "#d8b45a")):
        s.circle(bx, by, r, fill=s.radial([(0, shade(c, 0.3)), (1, shade(c, -0.3))], cx="40%", cy="35%"), stroke=INK,
                 stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (bx - r * 0.7, by - r * 0.2, bx - r * 0.2, by - r * 0.9, bx + r * 0.4,
                                              by - r * 0.6, bx + r * 0.8, by + r * 0.1),
               stroke=shade(c, -0.4), stroke_width=ow * 0.8, opacity=0.7)
    s.line(96, 30, 140, -40, stroke="#d8d0c0", width=ow * 1.8, stroke_linecap="round")
    s.line(104, 30, 160, -30, stroke="#d8d0c0", width=ow * 1.8, stroke_linecap="round")
    s.path("M0,50 L200,50 L184,140 L16,140 Z", fill=s.linear([(0, "#c8a06a"), (1, "#8a6a3a")]), stroke=INK,
           stroke_width=ow)
    weave = []
    for yy in (68, 88, 108, 126):
        weave.append("M%s,%s L%s,%s" % (fmt(yy * 0.18 - 9), yy, fmt(209 - yy * 0.18), yy))
    for xx in range(24, 190, 22):
        weave.append("M%s,52 L%s,138" % (xx, xx + (xx - 100) * 0.08))
    s.path(" ".join(weave), stroke="#6a4a26", stroke_width=ow * 0.7, opacity=0.7)
    s.rect(-4, 44, 208, 12, rx=6, fill="#b8905a", stroke=INK, stroke_width=ow)
    s.close()


# The room through a window ------------------------------------------------------------------
def bedroom(s, w, curtains_drawn=True):
    """The fixed parts of the bedroom through window w; the curtains are drawn, as 05_04 shows
    them whenever it is entered (its own base leaves them out, to open them)."""
    attic(s, w)
    gable_window(s, w, "closed" if curtains_drawn else "open")
    window_sill(s, w)
    sampler(s, *w.at((668, 330, 0.8)), w.ow(0.8))
    washstand(s, *w.at((654, 470, 0.78)), w.ow(0.78))
    hatboxes(s, *w.at((2, 560, 0.9)), w.ow(0.9))
    sx, sy, sk = w.at(STOVE_AT)
    flue = (slope_y(STOVE_AT[0] + 180 * STOVE_AT[2]) - STOVE_AT[1]) / STOVE_AT[2]
    stove(s, sx, sy, sk, "stove", w.ow(STOVE_AT[2]), flue_top=flue)
    knobless_door(s, *w.at(DOOR_AT), "door", w.ow(DOOR_AT[2]))
    calendar(s, *w.at(CAL_AT), w.ow(CAL_AT[2]))
    rug(s, w)
    bed(s, *w.at(BED_AT), "bed", w.ow(BED_AT[2]))
    night_table(s, *w.at(TABLE_AT), "table", w.ow(TABLE_AT[2]))
    slippers(s, w)
    chest(s, *w.at(CHEST_AT), "shut", w.ow(CHEST_AT[2]))
    knitting_basket(s, *w.at((590, 700, 0.66)), w.ow(0.66))


LIGHT_05 = dict(source=LAMP_SRC, reach=760, pool=260, colour="#ffd28a", warmth=0.38, dark=0.52, tint="#160a12",
                vignette=0.42, extra=[(360, 140, 90, "#b8cbe8", 0.12)])


def light_05(name, w):
    return room_light(name, w, **LIGHT_05)


CHEST_OPEN_OUT = [(-6, 400), (-6, 128), (40, -60), (460, -60), (506, 128), (506, 400)]
CAN_OUT = [(110, -10), (420, -10), (420, 190), (110, 190)]
STOVE_LIT_OUT = [(104, 186), (256, 186), (256, 320), (104, 320)]
CUP_OPEN_OUT = [(-50, -14), (206, -14), (206, 214), (-50, 214)]
DOOR_OPEN_OUT = [(-64, 30), (0, 0), (0, 700), (-64, 730)]   # the leaf only: the doorway glows
FISH_OUT = [(378, 150), (476, 150), (476, 206), (378, 206)]


def view_05():
    w = Window()
    s = picture("rooms/05_base")
    bedroom(s, w)
    wall_cupboard(s, *w.at(CUP_AT), "shut", w.ow(CUP_AT[2]))
    light_05("rooms/05_light", w)
    sprite("05_room", ["rooms/05_base", "rooms/05_light"])
    # What the details change shows here too; the scene lays these over the lit view, so each is
    # lit as the room is.
    overlays = {
        "stove_lit": (lambda o: stove(o, *w.at(STOVE_AT), "lit", w.ow(STOVE_AT[2])), STOVE_LIT_OUT, STOVE_AT),
        "cupboard_open": (lambda o: wall_cupboard(o, *w.at(CUP_AT), "open", w.ow(CUP_AT[2])), CUP_OPEN_OUT, CUP_AT),
        "door_open": (lambda o: knobless_door(o, *w.at(DOOR_AT), "open", w.ow(DOOR_AT[2])), DOOR_OPEN_OUT, DOOR_AT),
        "chest_open": (lambda o: chest(o, *w.at(CHEST_AT), "open", w.ow(CHEST_AT[2])), CHEST_OPEN_OUT, CHEST_AT),
        "chest_can": (lambda o: chest_can(o, *w.at(CHEST_AT), w.ow(CHEST_AT[2])), CAN_OUT, CHEST_AT),
        "fish": (lambda o: bed(o, *w.at(BED_AT), "fish", w.ow(BED_AT[2])), FISH_OUT, BED_AT),
    }
    for name, (draw, outline_pts, place) in overlays.items():
        o = picture("rooms/05_" + name)
        draw(o)
        if name != "stove_lit":
            bake_light(o, w, [poly_d(outline_pts, *w.at(place))], **LIGHT_05)
        sprite("05_" + name, ["rooms/05_" + name])
    hotspot("05", "zoom 05_01 door, wall cupboard and night table", 186, 286, 228, 320)
    hotspot("05", "zoom 05_02 bed (and calendar above it)", 416, 296, 218, 316)
    hotspot("05", "zoom 05_03 stove (and the kettle on it)", 88, 436, 86, 170)
    hotspot("05", "zoom 05_04 window", 294, 46, 132, 184)
    hotspot("05", "zoom 05_05 chest", 146, 630, 148, 116)
    for name in ("stove_lit", "cupboard_open", "door_open"):
        hotspot("05", "image '05_%s' over the whole view (by its flag)" % name, 0, 0, 720, 800)
    hotspot("05", "image '05_chest_open' once Item021 is used, with '05_chest_can' until Item007 is got, over "
            "the whole view", 0, 0, 720, 800)
    hotspot("05", "image '05_fish' until Item016 is got, over the whole view", 0, 0, 720, 800)


def chest_can(s, x, y, k, ow):
    group(s, x, y, k)
    pieces.watering_can(s, 260, 110, 1.15, ow / 1.15)
    s.close()


# 05_01: the door with the wall cupboard and the night table beside it.
DOOR_WIN = Window.onto(DOOR_AT[0] + 150 * DOOR_AT[2], DOOR_AT[1] + 350 * DOOR_AT[2], 236, 404, 2.4)


def view_05_01():
    w = DOOR_WIN
    s = picture("rooms/05_01_base")
    bedroom(s, w)
    at, ow = w.at(DOOR_AT), w.ow(DOOR_AT[2])
    o = picture("rooms/05_01_knob")
    knobless_door(o, *at, "knob", ow)
    o = picture("rooms/05_01_open")
    knobless_door(o, *at, "open", ow)
    cat, cow = w.at(CUP_AT), w.ow(CUP_AT[2])
    light_05("rooms/05_01_light", w)
    base = ["rooms/05_01_base"]
    sprite("05_01_before", base + ["rooms/05_01_light"])
    sprite("05_01_after", base + ["rooms/05_01_open", "rooms/05_01_light"])
    sprite("05_01_use_1", base + ["rooms/05_01_knob", "rooms/05_01_light"])
    # The cupboard's overlays lie over the light: they are lit as the room is.
    for part in ("shut", "open"):
        o = picture("rooms/05_01_cupboard_" + part)
        wall_cupboard(o, *cat, part, cow)
        bake_light(o, w, [poly_d(CUP_OPEN_OUT, *cat)], **LIGHT_05)
        sprite("05_01_cupboard_" + part, ["rooms/05_01_cupboard_" + part])
    kx, ky = at[0] + 260 * at[2], at[1] + 400 * at[2]
    hotspot("05_01", "useParam.UseButton (the knob hole)", int(kx - 64), int(ky - 64), 128, 128)
    hotspot("05_01", "afterInputUI: zoom -> 07 (the open doorway, above the down arrow)", int(at[0]), 40,
            int(150 * at[2]) * 2, 660)
    cx, cy = cat[0] + 100 * cat[2], cat[1] + 100 * cat[2]
    hotspot("05_01", "zoom 05_01_01 (the wall cupboard)", int(cx - 95), int(cy - 95), 190, 190)


# 05_01_01: the cupboard's lock, close: its windows hold the 100 x 110 symbol tiles.
CUP_WIN = Window.onto(CUP_AT[0] + 100 * CUP_AT[2], CUP_AT[1] + 100 * CUP_AT[2], 360, 400, 2.5 / CUP_AT[2])


def view_05_01_01():
    w = CUP_WIN
    s = picture("rooms/05_01_01_base")
    bedroom(s, w)
    at, ow = w.at(CUP_AT), w.ow(CUP_AT[2])
    o = picture("rooms/05_01_01_shut")
    wall_cupboard(o, *at, "shut", ow)
    o = picture("rooms/05_01_01_open")
    wall_cupboard(o, *at, "open", ow)
    o = picture("rooms/05_01_01_matches")
    pieces.matchbox(o, at[0] + 100 * at[2], at[1] + 90 * at[2], 1.4, 3.2 / 1.4)
    light_05("rooms/05_01_01_light", w)
    base = ["rooms/05_01_01_base"]
    sprite("05_01_01_locked", base + ["rooms/05_01_01_shut", "rooms/05_01_01_light"])
    sprite("05_01_01_open_item", base + ["rooms/05_01_01_open", "rooms/05_01_01_matches", "rooms/05_01_01_light"])
    sprite("05_01_01_open_empty", base + ["rooms/05_01_01_open", "rooms/05_01_01_light"])
    k = at[2]
    for i, (wx, wy) in enumerate(CUP_WINDOWS):
        hotspot("05_01_01", "dial %d (symbol window)" % (i + 1), int(round(at[0] + wx * k)), int(round(at[1] + wy * k)),
                100, 110)
    kx, ky = at[0] + CUP_KNOB[0] * k, at[1] + CUP_KNOB[1] * k
    hotspot("05_01_01", "check button (brass knob)", int(round(kx - 40)), int(round(ky - 40)), 80, 80)
    hotspot("05_01_01", "getParam.GetButton (the matchbox)", int(at[0] + 100 * k - 120), int(at[1] + 90 * k - 90), 240,
            180)


# 05_02: the bed and the calendar over it.
BED_WIN = Window(398, 308, 2.58)


def view_05_02():
    w = BED_WIN
    s = picture("rooms/05_02_base")
    bedroom(s, w)
    at, ow = w.at(BED_AT), w.ow(BED_AT[2])
    o = picture("rooms/05_02_fish")
    bed(o, *at, "fish", ow)
    light_05("rooms/05_02_light", w)
    sprite("05_02_before", ["rooms/05_02_base", "rooms/05_02_fish", "rooms/05_02_light"])
    sprite("05_02_after", ["rooms/05_02_base", "rooms/05_02_light"])
    fx, fy = at[0] + 428 * at[2], at[1] + 176 * at[2]
    hotspot("05_02", "getParam.GetButton (the toy fish on the pillow)", int(fx - 100), int(fy - 64), 200, 128)


# 05_03: the stove, close.
STOVE_WIN = Window.onto(STOVE_AT[0] + 180 * STOVE_AT[2], FLOOR_Y, 360, 740, 5.0)


def view_05_03():
    w = STOVE_WIN
    s = picture("rooms/05_03_base")
    bedroom(s, w)
    at, ow = w.at(STOVE_AT), w.ow(STOVE_AT[2])
    o = picture("rooms/05_03_lit")
    stove(o, *at, "lit", ow)
    light_05("rooms/05_03_light", w)
    sprite("05_03_cold", ["rooms/05_03_base", "rooms/05_03_light"])
    sprite("05_03_lit", ["rooms/05_03_base", "rooms/05_03_lit", "rooms/05_03_light"])
    k = at[2]
    hotspot("05_03", "zoom 05_03_01 (the firebox door)", int(at[0] + 76 * k), int(at[1] + 150 * k), int(104 * k) * 2,
            int(105 * k) * 2)


def flames(s, variant):
    """Flames over the logs; three variants make the fire flicker."""
    shapes = [
        [(260, 600, 90, 230), (360, 600, 110, 300), (460, 600, 90, 220)],
        [(250, 600, 80, 260), (360, 600, 120, 270), (470, 600, 86, 250)],
        [(270, 600, 96, 210), (350, 600, 100, 310), (450, 600, 100, 240)],
    ][variant]
    s.glow(360, 520, 330, "#ff9a3a", 0.5)
    for (cx, by, w, h) in shapes:
        for scale, colour in ((1.0, "#e8522a"), (0.7, "#ffa63a"), (0.4, "#fff1a8")):
            hw, hh = w * scale / 2.0, h * scale
            s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                fmt(cx - hw), fmt(by), fmt(cx - hw * 1.2), fmt(by - hh * 0.5), fmt(cx - hw * 0.2),
                fmt(by - hh * 0.7), fmt(cx), fmt(by - hh), fmt(cx + hw * 0.3), fmt(by - hh * 0.6),
                fmt(cx + hw * 1.2), fmt(by - hh * 0.5), fmt(cx + hw), fmt(by)), fill=colour)
    for (ex, ey) in ((300, 420), (420, 380), (380, 300)):
        s.circle(ex + variant * 6, ey - variant * 14, 3, fill="#ffd27a", opacity=0.8)


def view_05_03_01():
    """The firebox with its door swung open: brick lining, the grate and logs, the little iron
    pan on its bracket above the fire."""
    s = picture("rooms/05_03_01_base")
    iron = s.linear([(0, "#2a2c32"), (0.3, "#5c616b"), (0.55, "#3c3f46"), (1, "#1e2024")], x1="0%", y1="0%",
                    x2="100%", y2="0%")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=iron)
    s.rect(0, 0, VIEW_W, 30, fill="#6c717b", stroke=INK, stroke_width=3)
    s.rect(50, 90, 620, 660, rx=30, fill=s.linear([(0, "#1b1c21"), (1, "#0e0f12")]), stroke=INK, stroke_width=4)
    # Fire bricks in the back of the box.
    bricks = []
    for j, yy in enumerate(range(120, 640, 44)):
        off = 0 if j % 2 else 40
        for xx in range(80 - off, 660, 80):
            bricks.append("M%s,%s h76 v40 h-76 Z" % (max(xx, 80), yy))
    s.path(" ".join(bricks), fill="#4a2a20", stroke="#1a0e0a", stroke_width=3, opacity=0.8)
    s.rect(50, 90, 620, 660, rx=30, fill=s.radial([(0, "#000000", 0), (1, "#000000", 0.6)]))
    s.rect(120, 640, 480, 24, rx=6, fill=IRON_L, stroke=INK, stroke_width=3)
    for i in range(6):
        s.rect(140 + i * 76, 664, 16, 70, fill=IRON_L, stroke=INK, stroke_width=2)
    for (x, y, wdt, r) in ((170, 590, 380, -6), (200, 560, 320, 8)):
        s.rect(x, y, wdt, 54, rx=26, fill=s.linear([(0, "#9a6a46"), (0.5, "#7a5232"), (1, "#4a3020")]), stroke=INK,
               stroke_width=3, transform="rotate(%s %s %s)" % (r, x + wdt / 2, y + 27))
        s.ellipse(x + 14, y + 27, 14, 24, fill="#d8b07a", stroke=INK, stroke_width=2,
                  transform="rotate(%s %s %s)" % (r, x + wdt / 2, y + 27))
    # The little iron pan on its bracket above the fire.
    s.line(650, 300, 570, 300, stroke=INK, width=16)
    s.line(650, 300, 570, 300, stroke=IRON_L, width=10)
    s.path("M400,286 L600,286 L580,336 L420,336 Z", fill=s.linear([(0, "#4a4e57"), (1, "#1e2024")]), stroke=INK,
           stroke_width=4)
    s.ellipse(500, 288, 100, 10, fill="#15161a", stroke=INK, stroke_width=3)
    # The open door's edge on the left, its mica window catching the light.
    s.path("M0,60 L44,90 L44,760 L0,790 Z", fill=iron, stroke=INK, stroke_width=4)
    for v in range(3):
        o = picture("rooms/05_03_01_fire%d" % v)
        flames(o, v)
    o = picture("rooms/05_03_01_match")
    pieces.lit_match(o, 360, 470, 1.2, 3.2 / 1.2, rotate=40)
    o = picture("rooms/05_03_01_wax")
    pieces.candle_stub(o, 500, 236, 0.7, 3.2 / 0.7)
    o = picture("rooms/05_03_01_melting")
    o.path("M430,288 C450,256 520,246 570,288 Z", fill="#f3ead6", stroke=INK, stroke_width=3)
    o.rect(470, 268, 30, 8, rx=3, fill=BRASS, opacity=0.7)
    o = picture("rooms/05_03_01_key")
    o.ellipse(500, 286, 80, 10, fill="#f3ead6", opacity=0.8)
    pieces.small_key(o, 500, 262, 0.6, 3.2 / 0.6, rotate=0)
    o.glow(500, 262, 80, "#fff3c4", 0.6)
    light_layer_fire("rooms/05_03_01_light")
    base = ["rooms/05_03_01_base"]
    sprite("05_03_01_cold", base + ["rooms/05_03_01_light"])
    sprite("05_03_01_burning", base + ["rooms/05_03_01_fire0", "rooms/05_03_01_light"])
    for v in range(3):
        sprite("05_03_01_loop_%d" % (v + 1), base + ["rooms/05_03_01_fire%d" % v, "rooms/05_03_01_light"])
    sprite("05_03_01_use1_1", base + ["rooms/05_03_01_match", "rooms/05_03_01_light"])
    sprite("05_03_01_use2_1", base + ["rooms/05_03_01_fire0", "rooms/05_03_01_wax", "rooms/05_03_01_light"])
    sprite("05_03_01_use2_2", base + ["rooms/05_03_01_fire1", "rooms/05_03_01_melting", "rooms/05_03_01_light"])
    sprite("05_03_01_use2_3", base + ["rooms/05_03_01_fire2", "rooms/05_03_01_key", "rooms/05_03_01_light"])
    hotspot("05_03_01", "useParam1.UseButton (the logs)", 150, 500, 420, 200)
    hotspot("05_03_01", "useParam2.UseButton (the iron pan)", 390, 220, 240, 140)


def light_layer_fire(name):
    # Inside the firebox the room's lamp is behind the player: a soft warm light from the front.
    s = picture(name)
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.radial([(0, "#ffd28a", 0.08), (1, "#160a12", 0.35)], cx=360, cy=700, r=700,
                                                user=True))
    return s


# 05_04: the gable window, its curtains drawn; the candle stub waits on the sill behind them.
WINDOW_WIN = Window.onto(WINDOW_05[0] + WINDOW_05[2] / 2.0, WINDOW_05[1], 360, 84, 4.0)


def view_05_04():
    w = WINDOW_WIN
    s = picture("rooms/05_04_base")
    bedroom(s, w, curtains_drawn=False)
    x, y, ww, hh = w.box(*WINDOW_05)
    f = w.f
    o = picture("rooms/05_04_closed")
    curtains(o, x - 14 * f, y - 8 * f, x + ww + 14 * f, y + hh + 4 * f, f, w.px, gap=3 * f)
    o = picture("rooms/05_04_open")
    for side in (-1, 1):
        a = x - 14 * f if side < 0 else x + ww + 14 * f
        b = a - side * 40 * f
        drawn_back(o, a, b, y - 8 * f, y + hh + 4 * f, f, w.px)
    o = picture("rooms/05_04_half")
    for side in (-1, 1):
        a = x - 14 * f if side < 0 else x + ww + 14 * f
        b = a - side * 120 * f / 2.0
        drawn_back(o, a, b, y - 8 * f, y + hh + 4 * f, f, w.px)
    o = picture("rooms/05_04_candle")
    pieces.candle_stub(o, 360, y + hh - 40, 0.9, 3.2 / 0.9)
    light_05("rooms/05_04_light", w)
    base = ["rooms/05_04_base"]
    sprite("05_04_closed", base + ["rooms/05_04_closed", "rooms/05_04_light"])
    sprite("05_04_opening", base + ["rooms/05_04_half", "rooms/05_04_candle", "rooms/05_04_light"])
    sprite("05_04_open_item", base + ["rooms/05_04_open", "rooms/05_04_candle", "rooms/05_04_light"])
    sprite("05_04_open_empty", base + ["rooms/05_04_open", "rooms/05_04_light"])
    hotspot("05_04", "openButton (the curtains)", int(x - 10 * f), int(y), int(ww + 20 * f), int(hh))
    hotspot("05_04", "getParam.GetButton (the candle stub on the sill)", 290, int(y + hh - 110), 140, 140)


def drawn_back(s, a, b, top, bottom, f, px):
    """A curtain gathered to the side, from its edge a to b."""
    lo, hi = min(a, b), max(a, b)
    mid = (lo + hi) / 2.0
    s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        fmt(lo), fmt(top), fmt(hi), fmt(top), fmt(hi + (mid - hi) * 0.5), fmt(top + (bottom - top) * 0.45),
        fmt(hi), fmt(top + (bottom - top) * 0.7), fmt(hi), fmt(bottom), fmt(lo), fmt(bottom)),
        fill=s.linear([(0, shade(CURTAIN, -0.3)), (0.5, CURTAIN), (1, shade(CURTAIN, -0.3))], x1="0%", y1="0%",
                      x2="100%", y2="0%"), stroke=INK, stroke_width=px)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(mid), fmt(top + 4 * f), fmt(mid - 3 * f), fmt(top + (bottom - top) * 0.4),
                                          fmt(mid + 3 * f), fmt(top + (bottom - top) * 0.7), fmt(mid), fmt(bottom)),
           stroke=shade(CURTAIN, -0.45), stroke_width=2 * f ** 0.8, opacity=0.6)
    s.rect(lo - 2 * f, top + (bottom - top) * 0.5, hi - lo + 4 * f, 6 * f, rx=3 * f, fill="#d8b45a", stroke=INK,
           stroke_width=px * 0.6)


# 05_05: the chest before the stove.
CHEST_WIN = Window.onto(CHEST_AT[0] + 250 * CHEST_AT[2], CHEST_AT[1] + 260 * CHEST_AT[2], 360, 500, 4.0)


def view_05_05():
    w = CHEST_WIN
    s = picture("rooms/05_05_base")
    bedroom(s, w)
    at, ow = w.at(CHEST_AT), w.ow(CHEST_AT[2])
    o = picture("rooms/05_05_shut")
    chest(o, *at, "shut", ow)
    o = picture("rooms/05_05_open")
    chest(o, *at, "open", ow)
    o = picture("rooms/05_05_can")
    chest_can(o, *at, ow)
    light_05("rooms/05_05_light", w)
    base = ["rooms/05_05_base"]
    sprite("05_05_shut", base + ["rooms/05_05_shut", "rooms/05_05_light"])
    sprite("05_05_open_item", base + ["rooms/05_05_open", "rooms/05_05_can", "rooms/05_05_light"])
    sprite("05_05_open_empty", base + ["rooms/05_05_open", "rooms/05_05_light"])
    k = at[2]
    hotspot("05_05", "useParam.UseButton (the keyhole)", int(at[0] + 250 * k - 70), int(at[1] + 154 * k - 70), 140, 140)
    hotspot("05_05", "getParam.GetButton (the watering can)", int(at[0] + 260 * k - 160), int(at[1] + 80 * k - 120),
            320, 240)


def build():
    view_05()
    view_05_01()
    view_05_01_01()
    view_05_02()
    view_05_03()
    view_05_03_01()
    view_05_04()
    view_05_05()
