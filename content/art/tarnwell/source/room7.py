"""Room 7, the music room behind the knobless door, and its details 07_01 to 07_06.

Red damask under a gilt picture rail, a polished floor and a patterned rug; one fringed standard
lamp between the gramophone and the wardrobe lights it. Each detail draws the room through a
Window (the part of view 07 it shows, enlarged): the bells of 07_01_01 hang where they hang on
the music cabinet, their mouths where the notes drop out. The music box's lid (07_02_01) is seen
from above.
"""

import math

from art import (Window, picture, sprite, hotspot, wall, floor, room_light, bake_light, poly_d, contact_shadow,
                 grain, group, night_window, rng, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, RED_D, BLUE, BLUE_D, GREEN, YELLOW, PURPLE, PINK, LAMP,
                 shade, fmt, star_points, VIEW_W, VIEW_H)
from glyphs import bell, music_note
import pieces

RECORD_ITEMS = ["Item026", "Item027", "Item028", "Item029"]   # index = item number - 25
RECORD_ANSWER = ["Item027", "Item029", "Item026", "Item028"]  # slots 1..4: one, two, three, four notes
# The bells as 07_01_01 shows them, left to right: metal, the mouth's centre (where the notes of the
# stage script start) and the bell's width and height in that view.
BELLS = [("left", "#c8794a", 161, 485, 170, 235), ("centre", BRASS, 360, 560, 210, 300),
         ("right", "#c9ccd2", 574, 472, 140, 170)]
MELODY = ["right", "centre", "right", "left", "centre", "right", "left"]   # the seven flights
ORDER_BUTTON = {"left": 1, "centre": 2, "right": 3}                       # OrderButton1..3
CURTAIN = "#5f2a30"
FLOOR_07 = ("#6a3a26", "#2e160e")

# Where things stand in view 07 ---------------------------------------------------------------
RAIL_Y, FLOOR_Y = 56, 612
CAB_AT = (44, 228, 0.5)          # the music cabinet, local 320 x 764 (feet on the floor)
BELL_F = 3.4                     # 07_01_01's enlargement of the cabinet's top
CENTRE_MOUTH = (124, 212)        # the centre bell's mouth in view 07
CURTAIN_07 = (282, 40, 156, 262)  # the alcove's curtain: x, y, w, h (its rod above)
BOX_TABLE = (240, 610)           # the little round table's foot (centre, floor)
BOX_AT = (206, 490, 0.24)        # the music box, local 300 x 200
RACK_AT = (304, 360, 0.34)       # the record cabinet, local 500 x 740 (feet on the floor)
LAMP_07 = (502, 182)             # the fringed shade's top centre
LAMP_SRC = (502, 236)            # its light
WARD_AT = (540, 110, 0.53)       # the wardrobe, local 320 x 940
SOFA_AT = (20, 606, 0.42)        # local 640 x 360
VIOLIN_AT = (226, 110, 0.5)      # local 100 x 300

CRADLES = [(70 + i * 120, 330) for i in range(4)]   # the rack's cradles, local


def room_bell(name):
    """A bell's mouth centre, top and size in view 07 (derived from 07_01_01's layout)."""
    metal, vx, vy, vw, vh = [b for b in BELLS if b[0] == name][0][1:]
    mx = CENTRE_MOUTH[0] + (vx - 360) / BELL_F
    my = CENTRE_MOUTH[1] + (vy - 560) / BELL_F
    return metal, mx, my, vw / BELL_F, vh / BELL_F


BELL_BEAM_Y = 104                # the bracket's beam, view 07
CORD_X = CENTRE_MOUTH[0] + (488 - 360) / BELL_F


# Pieces ---------------------------------------------------------------------------------------
def music_walls(s, w):
    x0, y0, x1, y1 = w.span()
    f = w.f
    P = w.pt
    fy = P(0, FLOOR_Y)[1]
    ry = P(0, RAIL_Y)[1]
    wall(s, "music", ry, fy, x0, x1, scale=min(f, 2.4))
    s.rect(x0, y0, x1 - x0, ry - y0, fill=s.linear([(0, "#2a1214"), (1, "#4a2024")]))
    s.rect(x0, ry - 4 * f, x1 - x0, 10 * f, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
           stroke_width=w.px * 0.6)
    s.rect(x0, ry + 6 * f, x1 - x0, 10 * f, fill=s.linear([(0, "#0b0705", 0.4), (1, "#0b0705", 0)]))
    floor(s, fy, y1, x0, x1, scale=min(f, 2.6), cx=P(360, 0)[0], colours=FLOOR_07)
    s.rect(x0, fy - 18 * f, x1 - x0, 18 * f, fill=s.linear([(0, "#5a2a20"), (1, "#2a120c")]), stroke=INK,
           stroke_width=w.px * 0.6)
    s.rect(x0, fy - 18 * f, x1 - x0, 3 * f, fill=BRASS_D, opacity=0.7)


def persian_rug(s, w):
    """A patterned rug under the middle of the room, in perspective."""
    P = w.pt
    f = w.f
    a, b, c, d = P(250, 636), P(650, 636), P(700, 770), P(200, 770)
    contact_shadow(s, (a[0] + b[0]) / 2, (a[1] + c[1]) / 2 + 6 * f, 260 * f, 70 * f, 0.3)
    s.path(poly_d([a, b, c, d]), fill="#6a1e26", stroke=INK, stroke_width=w.px)
    inset = [P(270, 644), P(630, 644), P(672, 760), P(228, 760)]
    s.path(poly_d(inset), fill=s.linear([(0, "#8a2a30"), (1, "#5a1a20")]), stroke="#d8b45a", stroke_width=1.6 * f)
    m = P(450, 702)
    s.path(poly_d([P(450, 656), P(560, 702), P(450, 748), P(340, 702)]), fill="#2a3a5a", stroke="#d8b45a",
           stroke_width=1.4 * f)
    s.circle(m[0], m[1], 10 * f, fill="#d8b45a")
    for (x, y) in ((300, 660), (600, 660), (290, 748), (620, 748)):
        q = P(x, y)
        s.circle(q[0], q[1], 6 * f, fill="#2a3a5a", stroke="#d8b45a", stroke_width=1 * f)
    fr = " ".join("M%s,%s l0,%s" % (fmt(P(200 + i * 12.5, 770)[0]), fmt(P(0, 770)[1]), fmt(8 * f)) for i in range(41))
    s.path(fr, stroke="#d8c8a0", stroke_width=1.4 * f, opacity=0.8)


def bell_bracket(s, w, tilt_name=None, still=True):
    """The bracket on the music cabinet and its three bells (one tilted when it rings), the cord."""
    f = w.f
    P = w.pt
    bx0, by = P(CAB_AT[0] + 10, BELL_BEAM_Y)
    bx1, _ = P(CAB_AT[0] + 150, BELL_BEAM_Y)
    cab_top = P(0, CAB_AT[1])[1]
    post = s.linear([(0, WALNUT_D), (0.5, WOOD), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    for px in (bx0, bx1 - 8 * f):
        s.rect(px, by, 8 * f, cab_top - by, fill=post, stroke=INK, stroke_width=w.px * 0.8)
    s.rect(bx0 - 4 * f, by - 8 * f, bx1 - bx0 + 8 * f, 12 * f, rx=3 * f, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]),
           stroke=INK, stroke_width=w.px)
    for ex in (bx0 - 4 * f, bx1 + 4 * f):
        s.circle(ex, by - 2 * f, 5 * f, fill=BRASS, stroke=INK, stroke_width=w.px * 0.6)
    for name in ("left", "centre", "right"):
        metal, mx, my, bw, bh = room_bell(name)
        top = my - bh
        a, b = P(mx, BELL_BEAM_Y + 4), P(mx, top - 4)
        s.line(a[0], a[1], b[0], b[1], stroke=INK, width=max(1.5, 1.5 * f))
        t = P(mx, top)
        bell(s, t[0], t[1], bw * f, bh * f, metal, w.px, tilt=(12 if name == tilt_name else 0))
        if name == tilt_name:
            m = P(mx, my)
            for i in range(3):
                s.path("M%s,%s q%s,%s 0,%s" % (fmt(t[0] + bw * f / 2 + (5 + i * 4) * f), fmt(m[1] - bh * f * 0.5 + i * f),
                                               fmt(3 * f), fmt(-4 * f), fmt(-8 * f)),
                       stroke="#fff3c4", stroke_width=1.3 * f, opacity=0.8, stroke_linecap="round")
    # The pull cord between the centre and right bells, its red tassel.
    pull = 0 if still else 12
    c0 = P(CORD_X, BELL_BEAM_Y + 4)
    c1 = P(CORD_X, 172 + pull)
    s.line(c0[0], c0[1], c1[0], c1[1], stroke="#d9b86a", width=max(1.4, 1.8 * f))
    s.ellipse(c1[0], c1[1] + 6 * f, 4.5 * f, 7.5 * f, fill=RED, stroke=INK, stroke_width=w.px * 0.8)
    s.path("M%s,%s l%s,%s M%s,%s l0,%s M%s,%s l%s,%s" % (
        fmt(c1[0] - 3 * f), fmt(c1[1] + 12 * f), fmt(-1 * f), fmt(5 * f), fmt(c1[0]), fmt(c1[1] + 13 * f), fmt(5 * f),
        fmt(c1[0] + 3 * f), fmt(c1[1] + 12 * f), fmt(1 * f), fmt(5 * f)), stroke=RED_D, stroke_width=max(1, 1 * f))


def music_cabinet(s, x, y, k, part, ow):
    """The music cabinet under the bells, local 320 x 764 (feet at 764): an open top shelf,
    two starred doors, a brass-railed top. part: 'cabinet', 'record' (the red one on the shelf)."""
    group(s, x, y, k)
    if part == "cabinet":
        contact_shadow(s, 160, 764, 180, 16, 0.55)
        body = s.linear([(0, WALNUT_D), (0.3, WOOD), (0.6, WOOD_L), (1, WALNUT)], x1="0%", y1="0%", x2="100%", y2="0%")
        for fx in (24, 272):
            s.path("M%s,724 C%s,744 %s,760 %s,764 L%s,764 C%s,756 %s,744 %s,724 Z" % (
                fx, fx - 4, fx - 2, fx + 2, fx + 22, fx + 26, fx + 28, fx + 24), fill=WALNUT_D, stroke=INK,
                stroke_width=ow)
        s.rect(16, 10, 288, 720, rx=10, fill=body, stroke=INK, stroke_width=ow)
        s.rect(0, 0, 320, 24, rx=6, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
        # The open top shelf, lined in velvet, and the brass gallery rail along it.
        s.rect(40, 50, 240, 170, rx=6, fill=s.linear([(0, "#2a0e14"), (1, "#4a1a22")]), stroke=INK,
               stroke_width=ow * 0.8)
        s.rect(40, 200, 240, 24, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow * 0.7)
        s.line(40, 184, 280, 184, stroke=BRASS, width=ow * 1.2)
        for bx in range(52, 280, 24):
            s.line(bx, 184, bx, 200, stroke=BRASS_D, width=ow * 0.8)
        # Sheet music stacked on the shelf's left end.
        s.rect(50, 170, 56, 30, fill="#efe6d0", stroke=INK, stroke_width=ow * 0.6)
        s.rect(54, 162, 52, 10, fill="#e6dcc0", stroke=INK, stroke_width=ow * 0.5)
        # The doors: stars and a lyre.
        for dx in (40, 164):
            s.rect(dx, 252, 116, 430, rx=8, fill=s.linear([(0, WOOD_D), (1, WALNUT)]), stroke=INK, stroke_width=ow * 0.8)
            s.rect(dx + 12, 264, 92, 406, rx=6, stroke=BRASS_D, stroke_width=ow * 0.8)
            s.poly(star_points(dx + 58, 460, 26, 11), fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
                   stroke_width=ow * 0.5)
            s.path("M%s,330 C%s,300 %s,300 %s,330 L%s,380 L%s,380 Z" % (dx + 38, dx + 40, dx + 76, dx + 78, dx + 70,
                                                                       dx + 46), stroke=BRASS, stroke_width=ow)
            for i in range(3):
                s.line(dx + 50 + i * 8, 322, dx + 50 + i * 8, 378, stroke=BRASS_L, width=ow * 0.5)
            grain(s, dx + 16, 560, 84, 100, WALNUT_D, n=2, opacity=0.3, width=1.6)
        for kx in (150, 170):
            s.circle(kx, 470, 7, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    elif part == "record":
        s.open("translate(160,176) scale(1,0.34)")
        pieces.record(s, 0, 0, 1.0, ow, *pieces.RECORDS["Item027"])
        s.close()
    s.close()


def violin(s, x, y, k, ow):
    """A violin hanging on the wall by its scroll, its bow beside it; local 100 x 300."""
    group(s, x, y, k)
    s.line(70, 0, 90, 290, stroke=INK, width=ow + 3)
    s.line(70, 0, 90, 290, stroke="#d8c8a0", width=3)
    s.circle(50, 0, 4, fill=BRASS_D)
    s.path("M44,6 C36,8 38,22 46,22 L50,70 L54,70 L58,22 C66,22 66,8 56,6 Z", fill=WALNUT, stroke=INK,
           stroke_width=ow)
    body = s.linear([(0, "#7a2e10"), (0.4, "#c8682a"), (1, "#6a2a10")], x1="0%", y1="0%", x2="100%", y2="0%")
    s.path("M50,80 C14,80 10,130 26,150 C10,170 6,250 50,270 C94,250 90,170 74,150 C90,130 86,80 50,80 Z", fill=body,
           stroke=INK, stroke_width=ow)
    s.rect(46, 40, 8, 160, rx=3, fill="#1d1410", stroke=INK, stroke_width=ow * 0.5)
    s.path("M36,170 C30,180 32,196 38,200 M64,170 C70,180 68,196 62,200", stroke=INK, stroke_width=ow * 1.2)
    s.rect(40, 214, 20, 6, fill="#3a2418")
    s.path("M46,86 L46,250 M54,86 L54,250", stroke="#e8e0d0", stroke_width=ow * 0.4, opacity=0.8)
    s.path("M28,100 C24,116 22,130 26,144", stroke="#ffd0a0", stroke_width=ow, opacity=0.4)
    s.close()


def silhouette_portrait(s, x, y, k, ow):
    """An oval portrait of a lady in silhouette, in a gilt frame; local 70 x 90."""
    group(s, x, y, k)
    s.ellipse(37, 48, 35, 45, fill="#0b0705", opacity=0.25)
    s.ellipse(35, 45, 35, 45, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.ellipse(35, 45, 27, 37, fill="#efe6d0", stroke=INK, stroke_width=ow * 0.5)
    s.path("M26,76 C24,62 30,56 32,50 C28,46 26,40 30,34 C30,24 40,20 46,26 C44,30 46,34 44,38 C48,42 46,46 42,48 "
           "C44,56 50,62 48,76 Z", fill="#1d1410")
    s.close()


def alcove(s, w):
    """The alcove behind the curtain: a deep window on the tarn and a window seat."""
    x, y, ww, hh = w.box(*CURTAIN_07)
    f = w.f
    s.rect(x, y, ww, hh, fill="#2a1418")
    night_window(s, x + ww * 0.16, y + 16 * f, ww * 0.68, hh * 0.66, arch=False)
    s.rect(x + 4 * f, y + hh - 30 * f, ww - 8 * f, 30 * f, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=w.px * 0.8)
    s.rect(x, y, 8 * f, hh, fill="#000000", opacity=0.3)
    s.rect(x + ww - 8 * f, y, 8 * f, hh, fill="#000000", opacity=0.3)


def curtain_rod(s, w):
    x, y, ww, hh = w.box(*CURTAIN_07)
    f = w.f
    s.rect(x - 20 * f, y - 12 * f, ww + 40 * f, 8 * f, rx=4 * f, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]),
           stroke=INK, stroke_width=w.px * 0.7)
    for ex in (x - 22 * f, x + ww + 22 * f):
        s.circle(ex, y - 8 * f, 6 * f, fill=BRASS, stroke=INK, stroke_width=w.px * 0.6)


def velvet(s, w, part):
    """The alcove's velvet curtains: 'closed', 'half' (sliding apart), 'open' (gathered back)."""
    x, y, ww, hh = w.box(*CURTAIN_07)
    f = w.f
    top, bottom = y - 8 * f, y + hh + 6 * f
    spans = {"closed": ((x - 16 * f, x + ww / 2.0), (x + ww + 16 * f, x + ww / 2.0)),
             "half": ((x - 16 * f, x + ww * 0.3), (x + ww + 16 * f, x + ww * 0.7)),
             "open": ((x - 16 * f, x + ww * 0.12), (x + ww + 16 * f, x + ww * 0.88))}[part]
    for a, b in spans:
        lo, hi = min(a, b), max(a, b)
        fill = s.linear([(0, shade(CURTAIN, -0.25)), (0.2, shade(CURTAIN, 0.25)), (0.45, CURTAIN),
                         (0.7, shade(CURTAIN, 0.3)), (1, shade(CURTAIN, -0.2))], x1="0%", y1="0%", x2="100%", y2="0%")
        if part == "open":
            mid = (lo + hi) / 2.0
            s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
                fmt(lo), fmt(top), fmt(hi), fmt(top), fmt(mid + (hi - mid) * 0.3), fmt(top + (bottom - top) * 0.45),
                fmt(hi), fmt(top + (bottom - top) * 0.75), fmt(hi), fmt(bottom), fmt(lo), fmt(bottom)),
                fill=fill, stroke=INK, stroke_width=w.px)
            s.rect(lo - 2 * f, top + (bottom - top) * 0.48, hi - lo + 4 * f, 6 * f, rx=3 * f, fill=BRASS, stroke=INK,
                   stroke_width=w.px * 0.5)
        else:
            s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
                fmt(lo), fmt(top), fmt(hi), fmt(top), fmt(hi), fmt(bottom), fmt((lo + hi) / 2), fmt(bottom + 6 * f),
                fmt((lo + hi) / 2), fmt(bottom - 6 * f), fmt(lo), fmt(bottom)), fill=fill, stroke=INK, stroke_width=w.px)
            folds = " ".join("M%s,%s C%s,%s %s,%s %s,%s" % (
                fmt(lo + (hi - lo) * t), fmt(top + 4 * f), fmt(lo + (hi - lo) * t - 3 * f), fmt(top + (bottom - top) * 0.4),
                fmt(lo + (hi - lo) * t + 3 * f), fmt(top + (bottom - top) * 0.7), fmt(lo + (hi - lo) * t),
                fmt(bottom - 2 * f)) for t in (0.25, 0.5, 0.75))
            s.path(folds, stroke=shade(CURTAIN, -0.5), stroke_width=2.2 * f ** 0.8, opacity=0.6)
        # A gold fringe along the hem.
        s.path("M%s,%s L%s,%s" % (fmt(lo), fmt(bottom - 3 * f), fmt(hi), fmt(bottom - 3 * f)), stroke="#d8b45a",
               stroke_width=4 * f ** 0.8, stroke_dasharray="%s,%s" % (fmt(2 * f), fmt(1.5 * f)))


def rack(s, x, y, k, part, ow):
    """The gramophone cabinet with four record cradles, local 500 x 560; part: 'rack', or
    'slotN:ItemXXX' (record N in a cradle)."""
    group(s, x, y, k)
    if part == "rack":
        contact_shadow(s, 250, 740, 280, 20, 0.55)
        # Turned legs and a low shelf of records in their sleeves.
        leg = s.linear([(0, WALNUT_D), (0.5, WOOD), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
        for lx in (24, 448):
            s.path("M%s,556 L%s,740 L%s,740 L%s,556 Z" % (lx, lx + 6, lx + 22, lx + 28), fill=leg, stroke=INK,
                   stroke_width=ow)
        s.rect(40, 676, 420, 18, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
        for i, c in enumerate(("#3a5a8a", "#8a3a3a", "#d8b45a", "#3a6a4a", "#6a4a7a", "#c8a070")):
            s.rect(70 + i * 58, 596 + (i % 2) * 6, 52, 80 - (i % 2) * 6, rx=2, fill=c, stroke=INK, stroke_width=ow * 0.7,
                   transform="rotate(%s %s 676)" % ((i - 2.5) * 2, 96 + i * 58))
        # The gramophone on top: turntable, tone arm and its great horn.
        s.rect(110, 84, 280, 46, rx=8, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=ow)
        s.ellipse(240, 86, 110, 18, fill="#1d1d25", stroke=INK, stroke_width=ow)
        s.ellipse(240, 86, 40, 7, fill=RED_D)
        s.path("M350,90 L330,40 L300,70", stroke=BRASS_D, stroke_width=ow * 2.2)
        s.path("M330,40 C330,-40 400,-110 480,-150 C500,-110 470,-50 420,-10 C390,14 366,30 346,46 Z",
               fill=s.linear([(0, BRASS_D), (0.4, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.path("M480,-150 C520,-130 520,-70 470,-40 C490,-90 486,-128 480,-150 Z", fill="#7a5a20", stroke=INK,
               stroke_width=ow)
        s.path("M360,20 C380,-30 420,-80 460,-110", stroke="#fff3c4", stroke_width=ow * 1.4, opacity=0.5)
        s.rect(0, 130, 500, 430, rx=14, fill=s.linear([(0, WOOD), (1, WALNUT)]), stroke=INK, stroke_width=ow)
        grain(s, 8, 140, 484, 400, WALNUT_D, n=5, vertical=False, opacity=0.3, width=2)
        s.rect(-10, 124, 520, 24, rx=8, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
        for i, (cx, cy) in enumerate(CRADLES):
            s.circle(cx, cy, 58, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
            s.circle(cx, cy, 50, fill="#1b1014", stroke=INK, stroke_width=ow * 0.8)
            s.circle(cx, cy, 8, fill=BRASS_D)
            for j in range(i + 1):
                s.circle(cx - i * 10 + j * 20, cy + 84, 7, fill=BRASS_L, stroke=INK, stroke_width=ow * 0.5)
        s.rect(30, 470, 440, 64, rx=8, fill=s.linear([(0, WOOD_D), (1, WALNUT_D)]), stroke=INK, stroke_width=ow * 0.8)
        for gx in range(50, 460, 30):
            s.rect(gx, 482, 16, 40, rx=4, fill="#1b1014", opacity=0.7)
    else:
        slot, item = part.split(":")
        cx, cy = CRADLES[int(slot[-1]) - 1]
        pieces.record(s, cx, cy, 0.64, ow / 0.64, *pieces.RECORDS[item])
    s.close()


def standard_lamp(s, w):
    """The fringed standard lamp between the gramophone and the wardrobe."""
    f = w.f
    P = w.pt
    cx, top = P(*LAMP_07)
    foot = P(LAMP_07[0], FLOOR_Y + 4)
    contact_shadow(s, foot[0], foot[1], 34 * f, 6 * f, 0.5)
    s.ellipse(foot[0], foot[1] - 3 * f, 26 * f, 6 * f, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
              stroke_width=w.px)
    s.rect(cx - 3 * f, top + 50 * f, 6 * f, foot[1] - top - 52 * f, fill=s.linear(
        [(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
        stroke_width=w.px * 0.5)
    s.ellipse(cx, top + 56 * f, 12 * f, 6 * f, fill="#fff6d0", opacity=0.9)
    s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(cx - 20 * f), fmt(top), fmt(cx + 20 * f), fmt(top), fmt(cx + 40 * f), fmt(top + 46 * f),
        fmt(cx + 20 * f), fmt(top + 54 * f), fmt(cx - 20 * f), fmt(top + 54 * f), fmt(cx - 40 * f),
        fmt(top + 46 * f)), fill=s.linear([(0, "#f6c8a0"), (0.5, "#fff0d0"), (1, "#e0a070")], x1="0%", y1="0%",
                                          x2="100%", y2="0%"), stroke=INK, stroke_width=w.px)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(cx - 40 * f), fmt(top + 46 * f), fmt(cx - 20 * f), fmt(top + 54 * f),
                                          fmt(cx + 20 * f), fmt(top + 54 * f), fmt(cx + 40 * f), fmt(top + 46 * f)),
           stroke="#c8703a", stroke_width=5 * f ** 0.8, stroke_dasharray="%s,%s" % (fmt(1.5 * f), fmt(1.5 * f)))


def wardrobe(s, x, y, k, part, ow):
    """The tall wardrobe, local 320 x 940: 'shut', 'open' (doors open, the dark inside),
    'pants' (the trousers on their hanger), 'keyring' (the front-door key at their pocket)."""
    group(s, x, y, k)
    body = s.linear([(0, WALNUT_D), (0.3, WOOD), (0.6, WOOD_L), (1, WALNUT)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "shut":
        contact_shadow(s, 160, 950, 180, 16, 0.55)
        for fx in (10, 282):
            s.rect(fx, 920, 28, 30, rx=6, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.rect(0, 0, 320, 930, rx=10, fill=body, stroke=INK, stroke_width=ow)
        s.path("M-16,-10 L336,-10 L326,-40 L-6,-40 Z", fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK,
               stroke_width=ow)
        s.path("M110,-40 C120,-80 200,-80 210,-40 Z", fill=WALNUT, stroke=INK, stroke_width=ow)
        s.line(160, 30, 160, 900, stroke=INK, width=ow)
        for dx in (22, 182):
            s.rect(dx, 50, 116, 400, rx=8, fill=s.linear([(0, WOOD_D), (1, WALNUT)]), stroke=INK, stroke_width=ow * 0.8)
            s.rect(dx + 14, 64, 88, 372, rx=6, stroke=WALNUT_D, stroke_width=ow * 1.2)
            s.rect(dx, 480, 116, 410, rx=8, fill=s.linear([(0, WOOD_D), (1, WALNUT)]), stroke=INK, stroke_width=ow * 0.8)
            s.rect(dx + 14, 494, 88, 382, rx=6, stroke=WALNUT_D, stroke_width=ow * 1.2)
            grain(s, dx + 20, 500, 76, 360, WALNUT_D, n=2, opacity=0.35, width=2)
        for kx in (146, 174):
            s.rect(kx - 5, 452, 10, 26, rx=4, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
                   stroke_width=ow * 0.6)
        s.path("M156,486 a4,4 0 1 1 8,0 l-1.5,10 h-5 z", fill=INK)
    elif part == "open":
        s.rect(0, 0, 320, 930, rx=10, fill=s.linear([(0, "#1a0c10"), (1, "#2a1418")]), stroke=INK, stroke_width=ow)
        s.rect(14, 14, 292, 30, fill="#000000", opacity=0.4)
        s.line(20, 90, 300, 90, stroke=BRASS_D, width=ow * 2.4)
        s.path("M-16,-10 L336,-10 L326,-40 L-6,-40 Z", fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK,
               stroke_width=ow)
        s.path("M110,-40 C120,-80 200,-80 210,-40 Z", fill=WALNUT, stroke=INK, stroke_width=ow)
        for fx in (10, 282):
            s.rect(fx, 920, 28, 30, rx=6, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.path("M0,20 L-80,-10 L-80,950 L0,920 Z", fill=body, stroke=INK, stroke_width=ow)
        s.path("M-14,60 L-66,44 L-66,900 L-14,880 Z", fill=s.linear([(0, "#c9d6e0"), (1, "#7d8fa0")]), stroke=BRASS_D,
               stroke_width=ow, opacity=0.7)
        s.path("M320,20 L384,-6 L384,950 L320,920 Z", fill=body, stroke=INK, stroke_width=ow)
    elif part == "pants":
        s.path("M160,90 L160,110 M104,140 L160,110 L216,140", stroke=IRON_L, stroke_width=ow * 2.2)
        s.circle(160, 90, 8, stroke=IRON_L, stroke_width=ow * 1.6)
        cloth = s.linear([(0, "#2e2240"), (0.5, "#54406a"), (1, "#2e2240")], x1="0%", y1="0%", x2="100%", y2="0%")
        s.path("M94,140 L226,140 L244,890 L178,890 L160,380 L142,890 L76,890 Z", fill=cloth, stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
        for sx in (112, 134, 186, 208):
            s.line(sx, 150, sx + (sx - 160) * 0.25, 880, stroke="#8a74a0", width=ow * 0.8, opacity=0.6)
        s.rect(94, 140, 132, 28, fill="#221834", stroke=INK, stroke_width=ow * 0.8)
        for bx in (108, 140, 180, 212):
            s.rect(bx - 4, 136, 8, 36, rx=2, fill="#221834", stroke=INK, stroke_width=ow * 0.5)
        s.path("M176,190 C196,214 214,214 222,194", stroke=INK, stroke_width=ow * 1.2)   # the pocket
        # A dinner jacket hangs beside them.
        s.path("M260,110 L300,110 L310,600 L248,600 Z", fill="#1d1d25", stroke=INK, stroke_width=ow, opacity=0.9)
        s.path("M10,120 L60,110 L70,560 L14,580 Z", fill="#4a1a22", stroke=INK, stroke_width=ow, opacity=0.9)
    elif part == "keyring":
        s.circle(206, 210, 22, stroke=INK, stroke_width=ow + 7)
        s.circle(206, 210, 22, stroke=s.linear([(0, "#fff0b8"), (1, BRASS_D)]), stroke_width=7)
        pieces.front_key(s, 210, 268, 0.62, ow / 0.62, rotate=80)
    s.close()


def music_box(s, x, y, k, part, ow):
    """The music box, local 300 x 200: 'shut' (three little bell keys on the lid), 'open' (lid up,
    the mechanism's comb inside)."""
    group(s, x, y, k)
    body = s.linear([(0, "#8a3440"), (1, "#4a1c24")])
    s.rect(0, 80, 300, 120, rx=10, fill=body, stroke=INK, stroke_width=ow)
    s.rect(16, 92, 268, 96, rx=6, stroke=BRASS, stroke_width=ow * 0.8)
    for (cx, cy) in ((40, 140), (260, 140)):
        s.circle(cx, cy, 8, fill=BRASS_L, stroke=INK, stroke_width=ow * 0.5)
    s.poly(star_points(150, 140, 18, 7), fill=BRASS_L, stroke=INK, stroke_width=ow * 0.5)
    s.rect(300, 116, 26, 12, rx=4, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.7)
    s.circle(332, 122, 10, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    if part == "shut":
        s.rect(-8, 40, 316, 50, rx=12, fill=s.linear([(0, "#b04a58"), (1, "#7a2f3a")]), stroke=INK, stroke_width=ow)
        s.rect(4, 48, 292, 8, rx=4, fill="#ffffff", opacity=0.15)
        for i, (name, metal, *_rest) in enumerate(BELLS):
            bell(s, 80 + i * 70, 36, 36, 30, metal, ow * 0.8)
    else:
        s.path("M-8,84 L24,-90 L276,-90 L308,84 Z", fill=s.linear([(0, "#b04a58"), (1, "#7a2f3a")]), stroke=INK,
               stroke_width=ow)
        s.path("M14,70 L40,-70 L260,-70 L286,70 Z", fill="#d8c8a0", stroke=INK, stroke_width=ow * 0.6)
        s.path("M10,86 L290,86 L276,132 L24,132 Z", fill="#2a1016", stroke=INK, stroke_width=ow * 0.8)
        s.rect(60, 100, 180, 14, rx=4, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.5)
    s.close()


def round_table(s, w):
    """The little round table the music box stands on."""
    f = w.f
    P = w.pt
    cx, foot = P(*BOX_TABLE)
    top = P(0, 542)[1]
    contact_shadow(s, cx, foot, 40 * f, 7 * f, 0.5)
    s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(cx), fmt(top), fmt(cx - 26 * f), fmt(foot), fmt(cx + 26 * f), fmt(foot)),
           fill="none", stroke=WALNUT_D, stroke_width=5 * f)
    s.rect(cx - 4 * f, top, 8 * f, foot - top - 10 * f, fill=s.linear([(0, WALNUT_D), (0.5, WOOD), (1, WALNUT_D)],
                                                                      x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=w.px * 0.6)
    s.ellipse(cx, top, 50 * f, 11 * f, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=w.px)
    s.ellipse(cx, top + 4 * f, 50 * f, 11 * f, fill="none", stroke=INK, stroke_width=w.px * 0.6)
    s.ellipse(cx, top - 1 * f, 40 * f, 7 * f, fill="#efe6d0", opacity=0.8)   # a lace doily


def sofa(s, x, y, k, part, ow):
    """The velvet sofa at the front, local 640 x 360: 'sofa', 'record' (yellow, between the
    cushions), 'glint' (the blue record under it), 'cane' (leaning where it fished it out)."""
    group(s, x, y, k)
    fabric = s.linear([(0, "#4a807a"), (1, "#264a46")])
    if part == "sofa":
        s.rect(20, 300, 600, 60, fill="#0e0a0a", opacity=0.9)
        s.path("M40,40 C40,-10 600,-10 600,40 L600,200 L40,200 Z", fill=fabric, stroke=INK, stroke_width=ow)
        for bx in range(100, 560, 80):
            s.circle(bx, 70, 5, fill="#1e3a36")
            s.circle(bx + 40, 120, 5, fill="#1e3a36")
        s.rect(80, 140, 480, 140, fill="#2a504a")
        for ax in (0, 530):
            s.rect(ax, 110, 110, 220, rx=44, fill=fabric, stroke=INK, stroke_width=ow)
            s.ellipse(ax + 55, 124, 50, 20, fill="#5a908a", stroke=INK, stroke_width=ow * 0.8)
        s.rect(90, 150, 222, 120, rx=30, fill=s.linear([(0, "#5a908a"), (1, "#3a6a64")]), stroke=INK, stroke_width=ow)
        s.rect(328, 150, 222, 120, rx=30, fill=s.linear([(0, "#5a908a"), (1, "#3a6a64")]), stroke=INK, stroke_width=ow)
        s.rect(70, 250, 500, 60, rx=16, fill="#35605a", stroke=INK, stroke_width=ow)
        s.path("M80,310 " + " ".join("l10,14 l10,-14" for _ in range(24)), stroke="#d8b45a", stroke_width=ow * 0.8)
        for lx in (56, 560):
            s.path("M%s,310 L%s,352 L%s,352 L%s,310 Z" % (lx, lx + 4, lx + 20, lx + 24), fill=WALNUT, stroke=INK,
                   stroke_width=ow * 0.8)
        # A tasselled cushion in the corner.
        s.path("M440,120 C500,100 530,130 526,170 C520,200 470,210 440,190 C420,170 420,130 440,120 Z", fill="#c8a04a",
               stroke=INK, stroke_width=ow)
        s.path("M452,140 C480,136 500,150 506,170", stroke="#8a6a20", stroke_width=ow)
    elif part == "record":
        s.open("translate(318,196) rotate(-8) scale(1,0.5)")
        pieces.record(s, 0, 0, 0.75, ow / 0.75, *pieces.RECORDS["Item029"])
        s.close()
        s.rect(250, 200, 150, 36, rx=14, fill="#3a6a64", stroke=INK, stroke_width=ow * 0.8)
    elif part == "glint":
        # The blue record's edge shows in the dark under the sofa, catching the lamp.
        s.path("M372,340 A70,22 0 0 1 512,340 Z", fill="#26262e", stroke=INK, stroke_width=ow * 0.8)
        s.path("M392,340 A50,14 0 0 1 492,340", stroke="#4a4a56", stroke_width=ow * 0.8)
        s.path("M420,340 A22,8 0 0 1 464,340 Z", fill=BLUE, stroke=INK, stroke_width=ow * 0.6)
        s.glow(404, 326, 34, "#ffffff", 0.6)
        s.poly(star_points(404, 326, 16, 4, n=4), fill="#ffffff")
    elif part == "cane":
        pieces.cane(s, 470, 214, 1.1, ow / 1.1, rotate=14)
    s.close()


def sheet_music_pile(s, x, y, k, ow):
    """Sheet music and a cello case's end on the floor in the near right corner; local 220 x 120."""
    group(s, x, y, k)
    contact_shadow(s, 110, 116, 130, 14, 0.55)
    for i, (dx, a, c) in enumerate(((0, -6, "#efe6d0"), (12, 4, "#e6dcc0"), (-6, -2, "#f3ead6"))):
        s.open("rotate(%s 110 80)" % a)
        s.rect(30 + dx, 60 - i * 10, 150, 50, rx=3, fill=c, stroke=INK, stroke_width=ow * 0.7)
        for j in range(3):
            yy = 70 - i * 10 + j * 10
            s.path("M%s,%s h120" % (44 + dx, yy), stroke="#8a7a60", stroke_width=ow * 0.4)
        s.close()
    music_note(s, 70, 20, 34, colour="#3a2418", ow=ow * 0.6)
    s.close()


def potted_palm(s, x, y, k, ow):
    """A potted palm in the near right corner, cut by the picture's edge; local 160 x 300."""
    group(s, x, y, k)
    contact_shadow(s, 80, 300, 80, 12, 0.6)
    for (a, l) in ((-70, 170), (-40, 200), (-10, 210), (20, 190), (50, 170), (80, 150), (-100, 150)):
        s.open("rotate(%s 80 180)" % a)
        s.path("M80,180 C70,120 76,60 80,180 - 0 Z".replace(" - 0", ""), fill="none")
        s.path("M80,180 C60,140 64,%s 80,%s C96,%s 100,140 80,180 Z" % (180 - l * 0.7, 180 - l, 180 - l * 0.7),
               fill=s.linear([(0, "#2f6a3a"), (1, "#5a9a5a")]), stroke=INK, stroke_width=ow)
        s.line(80, 180, 80, 180 - l + 10, stroke="#1f4a28", width=ow * 0.8)
        s.close()
    s.path("M30,190 L130,190 L116,300 L44,300 Z", fill=s.linear([(0, "#8e4029"), (0.4, "#e08a5c"), (1, "#7a3522")],
                                                                x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
           stroke_width=ow)
    s.rect(24, 182, 112, 16, rx=4, fill="#c8703a", stroke=INK, stroke_width=ow)
    s.close()


# The room through a window ------------------------------------------------------------------
def music_room(s, w, curtains=True):
    """The fixed parts of the music room through window w (the wardrobe, the records, the music
    box and the sofa's things are state pictures)."""
    music_walls(s, w)
    alcove(s, w)
    curtain_rod(s, w)
    if curtains:
        velvet(s, w, "closed")
    violin(s, *w.at(VIOLIN_AT), w.ow(VIOLIN_AT[2]))
    silhouette_portrait(s, *w.at((464, 96, 0.9)), w.ow(0.9))
    persian_rug(s, w)
    music_cabinet(s, *w.at(CAB_AT), "cabinet", w.ow(CAB_AT[2]))
    rack(s, *w.at(RACK_AT), "rack", w.ow(RACK_AT[2]))
    round_table(s, w)
    standard_lamp(s, w)
    sheet_music_pile(s, *w.at((470, 700, 0.9)), w.ow(0.9))
    potted_palm(s, *w.at((630, 520, 0.9)), w.ow(0.9))


LIGHT_07 = dict(source=LAMP_SRC, reach=780, pool=280, colour="#ffd0a0", warmth=0.36, dark=0.58, tint="#180a0a",
                vignette=0.42)


def light_07(name, w):
    return room_light(name, w, **LIGHT_07)


BOX_OPEN_OUT = [(-8, 200), (-8, 84), (24, -90), (276, -90), (308, 84), (308, 200)]
SOFA_REC_OUT = [(250, 176), (400, 176), (400, 236), (250, 236)]
SOFA_LOW_OUT = [(366, 292), (520, 292), (520, 345), (366, 345)]
CANE_OUT = [(400, 80), (560, 80), (560, 330), (400, 330)]


def view_07():
    w = Window()
    s = picture("rooms/07_base")
    music_room(s, w)
    bell_bracket(s, w)
    music_box(s, *w.at(BOX_AT), "shut", w.ow(BOX_AT[2]))
    sofa(s, *w.at(SOFA_AT), "sofa", w.ow(SOFA_AT[2]))
    o = picture("rooms/07_record_on_cabinet")
    music_cabinet(o, *w.at(CAB_AT), "record", w.ow(CAB_AT[2]))
    o = picture("rooms/07_wardrobe_shut")
    wardrobe(o, *w.at(WARD_AT), "shut", w.ow(WARD_AT[2]))
    o = picture("rooms/07_wardrobe_open")
    wardrobe(o, *w.at(WARD_AT), "open", w.ow(WARD_AT[2]))
    wardrobe(o, *w.at(WARD_AT), "pants", w.ow(WARD_AT[2]))
    o = picture("rooms/07_keyring")
    wardrobe(o, *w.at(WARD_AT), "keyring", w.ow(WARD_AT[2]))
    light_07("rooms/07_light", w)
    rx, ry, rk = w.at(RACK_AT)
    final = []
    for slot in range(1, 5):
        cx, cy = CRADLES[slot - 1]
        box = record_disc_d(cx, cy, rx, ry, rk)
        for item in RECORD_ITEMS:
            name = "07_slot%d_%s" % (slot, item.lower())
            o = picture("rooms/" + name)
            rack(o, rx, ry, rk, "slot%d:%s" % (slot, item), w.ow(RACK_AT[2]))
            bake_light(o, w, [box], **LIGHT_07)
            sprite(name, ["rooms/" + name])
        # The final arrangement, drawn under the light in the after pictures.
        o = picture("rooms/07_final%d" % slot)
        rack(o, rx, ry, rk, "slot%d:%s" % (slot, RECORD_ANSWER[slot - 1]), w.ow(RACK_AT[2]))
        final.append("rooms/07_final%d" % slot)
    base = ["rooms/07_base"]
    sprite("07_before_on", base + ["rooms/07_record_on_cabinet", "rooms/07_wardrobe_shut", "rooms/07_light"])
    sprite("07_before_off", base + ["rooms/07_wardrobe_shut", "rooms/07_light"])
    sprite("07_after_on", base + final + ["rooms/07_wardrobe_open", "rooms/07_keyring", "rooms/07_light"])
    sprite("07_after_off", base + final + ["rooms/07_wardrobe_open", "rooms/07_light"])
    # What the details change shows here too, lit as the room is.
    bx, by, bk = w.at(BOX_AT)
    o = picture("rooms/07_box_open")
    music_box(o, bx, by, bk, "open", w.ow(BOX_AT[2]))
    bake_light(o, w, [poly_d(BOX_OPEN_OUT, bx, by, bk)], **LIGHT_07)
    o = picture("rooms/07_box_record")
    box_record(o, bx, by, bk, w.ow(BOX_AT[2]))
    # Over the record's disc only (as box_record lays it, seen flat): a box would darken the lid.
    disc = [(150 + 82 * math.cos(a * math.pi / 24), 104 + 29.5 * math.sin(a * math.pi / 24)) for a in range(48)]
    bake_light(o, w, [poly_d(disc, bx, by, bk)], **LIGHT_07)
    sx, sy, sk = w.at(SOFA_AT)
    for part, outline_pts in (("record", SOFA_REC_OUT), ("glint", SOFA_LOW_OUT), ("cane", CANE_OUT)):
        o = picture("rooms/07_sofa_" + part)
        sofa(o, sx, sy, sk, part, w.ow(SOFA_AT[2]))
        bake_light(o, w, [poly_d(outline_pts, sx, sy, sk)], **LIGHT_07)
    for name in ("box_open", "box_record", "sofa_record", "sofa_glint", "sofa_cane"):
        sprite("07_" + name, ["rooms/07_" + name])
    hotspot("07", "zoom 07_01 music cabinet and its bells", 40, 96, 170, 520)
    hotspot("07", "zoom 07_02 music box on its table", 200, 440, 84, 170)
    hotspot("07", "zoom 07_03 record cabinet", 296, 302, 180, 312)
    hotspot("07", "zoomPants -> 07_04 (the open wardrobe; only once LogicFlag027 is clear)", 530, 100, 186, 516)
    hotspot("07", "zoom 07_05 sofa", 20, 616, 270, 150)
    hotspot("07", "zoom 07_06 curtain", 276, 26, 168, 272)
    hotspot("07", "images: the records in their cradles, the open music box (LogicFlag021) and its record (until "
            "Item026 is got), the record between the cushions (until Item029 is got), the glint under the sofa "
            "and then the cane (by Item030 used), each over the whole view", 0, 0, 720, 800)


def box_record(s, x, y, k, ow):
    group(s, x, y, k)
    s.open("translate(150,104) scale(1,0.36)")
    pieces.record(s, 0, 0, 1.05, ow / 1.05, *pieces.RECORDS["Item026"])
    s.close()
    s.close()


# 07_01: the music cabinet from its bells to its feet.
CAB_WIN = Window(0, 84, 2.09)    # down to just above the music box's lid, opened or not


def view_07_01():
    w = CAB_WIN
    s = picture("rooms/07_01_base")
    music_room(s, w)
    bell_bracket(s, w)
    at, ow = w.at(CAB_AT), w.ow(CAB_AT[2])
    o = picture("rooms/07_01_record")
    music_cabinet(o, *at, "record", ow)
    light_07("rooms/07_01_light", w)
    sprite("07_01_before", ["rooms/07_01_base", "rooms/07_01_record", "rooms/07_01_light"])
    sprite("07_01_after", ["rooms/07_01_base", "rooms/07_01_light"])
    x, y, k = at
    hotspot("07_01", "getParam.GetButton (the record on the top shelf)", int(x + 40 * k), int(y + 110 * k),
            int(120 * k) * 2, int(50 * k) * 2)
    bx, by = w.pt(CAB_AT[0] - 4, BELL_BEAM_Y - 14)
    hotspot("07_01", "zoom 07_01_01 (the bells on top)", int(bx), max(0, int(by)), int(84 * w.f) * 2,
            int((CAB_AT[1] - BELL_BEAM_Y + 10) * w.f / 2) * 2)


# 07_01_01: the bells, close; their mouths are where the stage script's notes start.
BELLS_WIN = Window.onto(CENTRE_MOUTH[0], CENTRE_MOUTH[1], 360, 560, BELL_F)


def view_07_01_01():
    w = BELLS_WIN
    s = picture("rooms/07_01_01_base")
    music_room(s, w)
    music_cabinet(s, *w.at(CAB_AT), "cabinet", w.ow(CAB_AT[2]))
    for tilt_name in [None] + [b[0] for b in BELLS]:
        label = "still" if tilt_name is None else tilt_name
        o = picture("rooms/07_01_01_bells_%s" % label)
        bell_bracket(o, w, tilt_name)
    o = picture("rooms/07_01_01_cord_pulled")
    bell_bracket(o, w, None, still=False)
    o = picture("rooms/07_01_01_record")
    music_cabinet(o, *w.at(CAB_AT), "record", w.ow(CAB_AT[2]))
    light_07("rooms/07_01_01_light", w)
    base = ["rooms/07_01_01_base"]
    sprite("07_01_01_default", base + ["rooms/07_01_01_bells_still", "rooms/07_01_01_light"])
    sprite("07_01_01_pull", base + ["rooms/07_01_01_cord_pulled", "rooms/07_01_01_light"])
    for name in ("left", "centre", "right"):
        sprite("07_01_01_ring_%s" % name, base + ["rooms/07_01_01_bells_%s" % name, "rooms/07_01_01_light"])
    hotspot("07_01_01", "animeButton (the bells and the cord)", 70, 130, 600, 480)


CIRCLES_02_01 = [(150 + i * 70, 250) for i in range(7)]     # centres of the seven progress circles, r 24
KEYS_02_01 = {"left": (200, 470), "centre": (360, 470), "right": (520, 470)}
BOX_WIN = Window.onto(BOX_AT[0] + 150 * BOX_AT[2], BOX_AT[1] + 100 * BOX_AT[2], 360, 470, 5.4)


def view_07_02():
    w = BOX_WIN
    s = picture("rooms/07_02_base")
    music_room(s, w)
    at, ow = w.at(BOX_AT), w.ow(BOX_AT[2])
    o = picture("rooms/07_02_shut")
    music_box(o, *at, "shut", ow)
    o = picture("rooms/07_02_open")
    music_box(o, *at, "open", ow)
    o = picture("rooms/07_02_record")
    box_record(o, *at, ow)
    light_07("rooms/07_02_light", w)
    base = ["rooms/07_02_base"]
    sprite("07_02_shut", base + ["rooms/07_02_shut", "rooms/07_02_light"])
    sprite("07_02_open_item", base + ["rooms/07_02_open", "rooms/07_02_record", "rooms/07_02_light"])
    sprite("07_02_open_empty", base + ["rooms/07_02_open", "rooms/07_02_light"])
    x, y, k = at
    hotspot("07_02", "zoomLogicArea -> 07_02_01 (the lid with its bell keys)", int(x - 10 * k), int(y + 20 * k),
            int(160 * k) * 2, int(40 * k) * 2)
    hotspot("07_02", "getParam.GetButton (the record in the open box)", int(x + 40 * k), int(y + 50 * k),
            int(110 * k) * 2, int(50 * k) * 2)


def view_07_02_01():
    """The music box's lid seen from above: marquetry, the three bell keys, the seven holes that
    light as the tune is played, the play knob."""
    s = picture("rooms/07_02_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#5a2a1e"), (1, "#2e160e")]))
    grain(s, 0, 0, VIEW_W, VIEW_H, "#1a0a06", n=6, vertical=False, opacity=0.4, width=3)
    s.ellipse(360, 420, 420, 400, fill="#efe6d0", opacity=0.12)
    contact_shadow(s, 372, 436, 350, 360, 0.55)
    s.rect(50, 90, 620, 640, rx=44, fill=s.linear([(0, "#b04a58"), (1, "#6a2430")]), stroke=INK, stroke_width=4)
    s.rect(74, 114, 572, 592, rx=32, stroke=BRASS, stroke_width=6)
    s.rect(86, 126, 548, 568, rx=26, stroke=BRASS_L, stroke_width=1.5, opacity=0.6)
    for (cx, cy) in ((110, 150), (610, 150), (110, 670), (610, 670)):
        s.poly(star_points(cx, cy, 16, 6), fill=BRASS_L, stroke=INK, stroke_width=1.5)
    s.rect(110, 214, 500, 72, rx=36, fill="#3a1018", stroke=BRASS_D, stroke_width=4)
    for (cx, cy) in CIRCLES_02_01:
        s.circle(cx, cy, 28, fill="#1a0408", stroke=BRASS_D, stroke_width=3)
    for name, metal, *_ in BELLS:
        kx, ky = KEYS_02_01[name]
        s.circle(kx, ky + 20, 76, fill=s.radial([(0, "#5a2028"), (1, "#2a0c12")]), stroke=BRASS_D, stroke_width=4)
        size = {"left": 1.0, "centre": 1.18, "right": 0.82}[name]
        bell(s, kx, ky - 50 * size, 100 * size, 110 * size, metal, 4)
    s.circle(360, 640, 44, fill=s.radial([(0, BRASS_L), (1, BRASS_D)], cx="40%", cy="35%"), stroke=INK, stroke_width=4)
    s.path("M346,618 L346,662 L382,640 Z", fill=INK)
    o = picture("rooms/07_02_01_lid_lifts")
    o.rect(0, 0, VIEW_W, 60, fill="#1a080c")
    o.glow(360, 30, 300, "#ffe0b0", 0.6)
    room_light("rooms/07_02_01_light", Window.onto(BOX_AT[0] + 150 * BOX_AT[2], BOX_AT[1] + 60 * BOX_AT[2], 360, 420,
                                                  8.0), **dict(LIGHT_07, vignette=0.3))
    sprite("07_02_01_default", ["rooms/07_02_01_base", "rooms/07_02_01_light"])
    # The seven holes stay lit as the lid lifts: the circle images go with the hidden keys, and
    # holes going dark at the right tune would read as a wrong one.
    o = picture("rooms/07_02_01_tune_lit")
    for (cx, cy) in CIRCLES_02_01:
        o.circle(cx, cy, 21, fill=o.radial([(0, "#f3d27c"), (1, "#c6ab65")], cx="40%", cy="40%"), stroke=INK,
                 stroke_width=3)
    sprite("07_02_01_solved_1", ["rooms/07_02_01_base", "rooms/07_02_01_lid_lifts", "rooms/07_02_01_light",
                                 "rooms/07_02_01_tune_lit"])
    for i, (cx, cy) in enumerate(CIRCLES_02_01):
        hotspot("07_02_01", "circleImages[%d] (not tappable)" % i, cx - 24, cy - 24, 48, 48)
    for name in ("left", "centre", "right"):
        kx, ky = KEYS_02_01[name]
        hotspot("07_02_01", "OrderButton%d (%s bell key)" % (ORDER_BUTTON[name], name), kx - 76, ky - 56, 152, 152)
    hotspot("07_02_01", "orderAnswerButton (the play knob)", 316, 596, 88, 88)


def record_disc_d(cx, cy, x, y, k):
    """A cradled record's disc (rack-local centre), for baking the light over the record only: a
    square would show as a patch on the cradle's wood around it."""
    return poly_d([(cx + 51 * math.cos(a * math.pi / 24), cy + 51 * math.sin(a * math.pi / 24))
                   for a in range(48)], x, y, k)


# 07_03: the record cabinet's cradles, close.
RACK_WIN = Window.onto(RACK_AT[0] + (CRADLES[0][0] + CRADLES[3][0]) / 2.0 * RACK_AT[2],
                       RACK_AT[1] + CRADLES[0][1] * RACK_AT[2], 360, 470, 3.5)


def view_07_03():
    w = RACK_WIN
    s = picture("rooms/07_03_base")
    music_room(s, w)
    at, ow = w.at(RACK_AT), w.ow(RACK_AT[2])
    for slot in range(1, 5):
        cx, cy = CRADLES[slot - 1]
        box = record_disc_d(cx, cy, *at)
        for item in RECORD_ITEMS:
            name = "07_03_slot%d_%s" % (slot, item.lower())
            o = picture("rooms/" + name)
            rack(o, *at, "slot%d:%s" % (slot, item), ow)
            bake_light(o, w, [box], **LIGHT_07)
            sprite(name, ["rooms/" + name])
    o = picture("rooms/07_03_playing")
    hx, hy = at[0] + 470 * at[2], at[1] - 130 * at[2]
    for i, (nx, ny) in enumerate(((-40, 40), (10, -20), (-90, -50))):
        music_note(o, hx + nx, hy + ny, 60, colour=BRASS_L, ow=3)
    o.glow(hx, hy, 200, "#fff3c4", 0.4)
    finals = []
    for slot in range(1, 5):
        o = picture("rooms/07_03_final%d" % slot)
        rack(o, *at, "slot%d:%s" % (slot, RECORD_ANSWER[slot - 1]), ow)
        finals.append("rooms/07_03_final%d" % slot)
    light_07("rooms/07_03_light", w)
    sprite("07_03_default", ["rooms/07_03_base", "rooms/07_03_light"])
    sprite("07_03_solved_1", ["rooms/07_03_base"] + finals + ["rooms/07_03_playing", "rooms/07_03_light"])
    x, y, k = at
    for i, (lx, ly) in enumerate(CRADLES):
        cx, cy = x + lx * k, y + ly * k
        hotspot("07_03", "cradle %d SortButton (%d dot%s); ItemImage covers the whole view" % (
            i + 1, i + 1, "s" if i else ""), int(round(cx - 65)), int(round(cy - 65)), 130, 130)


# 07_04: inside the open wardrobe, the trousers and the key at their pocket.
WARD_WIN = Window(VIEW_W - VIEW_W / 2.7, WARD_AT[1] + 230 * WARD_AT[2] - 260 / 2.7, 2.7)


def view_07_04():
    w = WARD_WIN
    s = picture("rooms/07_04_base")
    music_room(s, w)
    at, ow = w.at(WARD_AT), w.ow(WARD_AT[2])
    wardrobe(s, *at, "open", ow)
    wardrobe(s, *at, "pants", ow)
    o = picture("rooms/07_04_keyring")
    wardrobe(o, *at, "keyring", ow)
    light_07("rooms/07_04_light", w)
    sprite("07_04_before", ["rooms/07_04_base", "rooms/07_04_keyring", "rooms/07_04_light"])
    sprite("07_04_after", ["rooms/07_04_base", "rooms/07_04_light"])
    x, y, k = at
    kx, ky = x + 208 * k, y + 250 * k
    hotspot("07_04", "getParam.GetButton (the key ring at the pocket)", int(kx - 90), int(ky - 110), 180, 240)


# 07_05: the sofa, close; the gap under it on the right, clear of the down arrow.
SOFA_WIN = Window(26, VIEW_H - VIEW_H / 2.9, 2.9)   # below the music box's lid


def view_07_05():
    w = SOFA_WIN
    s = picture("rooms/07_05_base")
    music_room(s, w)
    music_box(s, *w.at(BOX_AT), "shut", w.ow(BOX_AT[2]))
    at, ow = w.at(SOFA_AT), w.ow(SOFA_AT[2])
    sofa(s, *at, "sofa", ow)
    for part in ("record", "glint", "cane"):
        o = picture("rooms/07_05_" + part)
        sofa(o, *at, part, ow)
    o = picture("rooms/07_05_fishing")
    x, y, k = at
    pieces.cane(o, x + 560 * k, y + 300 * k, 1.1 * k, 3.2 / (1.1 * k), rotate=70)
    o.open("translate(%s,%s) scale(1,0.3)" % (fmt(x + 420 * k), fmt(y + 346 * k)))
    pieces.record(o, 0, 0, 0.7 * k, 3.2 / (0.7 * k), *pieces.RECORDS["Item028"])
    o.close()
    light_07("rooms/07_05_light", w)
    base = ["rooms/07_05_base"]
    sprite("07_05_record", base + ["rooms/07_05_record", "rooms/07_05_glint", "rooms/07_05_light"])
    sprite("07_05_glint", base + ["rooms/07_05_glint", "rooms/07_05_light"])
    sprite("07_05_done", base + ["rooms/07_05_cane", "rooms/07_05_light"])
    sprite("07_05_use_1", base + ["rooms/07_05_fishing", "rooms/07_05_light"])
    hotspot("07_05", "getParam.GetButton (the record between the cushions)", int(x + 318 * k - 120), int(y + 196 * k - 60),
            240, 120)
    gy = min(int(y + 300 * k), 600)
    hotspot("07_05", "useParam.UseButton (the gap under the sofa)", int(x + 370 * k), gy, 200, 100)


# 07_06: the alcove behind its curtain, the cane leaning on the window seat.
ALCOVE_WIN = Window.onto(CURTAIN_07[0] + CURTAIN_07[2] / 2.0, CURTAIN_07[1], 360, 56, 2.6)


def view_07_06():
    w = ALCOVE_WIN
    s = picture("rooms/07_06_base")
    music_room(s, w, curtains=False)
    for part in ("closed", "half", "open"):
        o = picture("rooms/07_06_" + part)
        velvet(o, w, part)
    x, y, ww, hh = w.box(*CURTAIN_07)
    o = picture("rooms/07_06_cane")
    pieces.cane(o, x + ww * 0.55, y + hh - 150, 1.6, 3.2 / 1.6, rotate=8)
    light_07("rooms/07_06_light", w)
    base = ["rooms/07_06_base"]
    sprite("07_06_closed", base + ["rooms/07_06_closed", "rooms/07_06_light"])
    sprite("07_06_open_item", base + ["rooms/07_06_open", "rooms/07_06_cane", "rooms/07_06_light"])
    sprite("07_06_open_empty", base + ["rooms/07_06_open", "rooms/07_06_light"])
    hotspot("07_06", "openButton (the curtains)", int(x - 10), int(y), int(ww / 2 + 10) * 2, int(min(hh, 690 - y)))
    cy0 = int(y + hh - 330)
    hotspot("07_06", "getParam.GetButton (the cane in the alcove, above the down arrow)", int(x + ww * 0.55 - 100), cy0,
            200, min(320, (704 - cy0) // 2 * 2))


def build():
    view_07()
    view_07_01()
    view_07_01_01()
    view_07_02()
    view_07_02_01()
    view_07_03()
    view_07_04()
    view_07_05()
    view_07_06()
