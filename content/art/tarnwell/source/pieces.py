"""Props that appear in more than one picture: in a room, in its close-up and as an item.

Each function draws at a given place and size in the current coordinate units; ow is the
outline width in those units.
"""

import math

from art import (INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D, BRASS_L, IRON,
                 IRON_L, CREAM, PAPER, RED, RED_D, BLUE, BLUE_D, GREEN, GREEN_D, YELLOW, PURPLE,
                 PINK, NIGHT, LAMP, SKIN, shade, fmt, group, outline, star_points, VIEW_W, VIEW_H)
from art import grain  # noqa: E402
from glyphs import face


def hand(s, cx, cy, deg, length, width, colour=INK):
    """A clock hand turned deg degrees clockwise from twelve."""
    s.open("rotate(%s %s %s)" % (fmt(deg), fmt(cx), fmt(cy)))
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        fmt(cx - width / 2.0), fmt(cy + width), fmt(cx), fmt(cy - length),
        fmt(cx + width / 2.0), fmt(cy + width), fmt(cx), fmt(cy + width * 1.6)), fill=colour)
    s.close()


def bone(s, x, y, w, h, ow):
    """A dog's bone: four knuckles and a shaft inside (x, y, w, h)."""
    r = h * 0.32
    mid = y + h * 0.5
    for cx, cy in ((x + r, mid - r * 0.75), (x + r, mid + r * 0.75),
                   (x + w - r, mid - r * 0.75), (x + w - r, mid + r * 0.75)):
        s.circle(cx, cy, r, fill="#f3ead6", stroke=INK, stroke_width=ow)
    s.rect(x + r, mid - r * 0.8, w - 2 * r, r * 1.6, fill="#f3ead6")
    s.line(x + r * 1.2, mid - r * 0.8, x + w - r * 1.2, mid - r * 0.8, stroke=INK, width=ow)
    s.line(x + r * 1.2, mid + r * 0.8, x + w - r * 1.2, mid + r * 0.8, stroke=INK, width=ow)
    s.line(x + r * 1.4, mid - r * 0.2, x + w - r * 1.6, mid - r * 0.2, stroke="#ffffff",
           width=ow * 0.8, opacity=0.6)


def doorknob(s, cx, cy, r, ow):
    """A brass doorknob lying on its side: knob, neck and rose."""
    s.rect(cx + r * 0.5, cy - r * 0.35, r * 1.2, r * 0.7, rx=r * 0.2, fill=s.linear(
        [(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.ellipse(cx + r * 1.7, cy, r * 0.22, r * 0.6, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
              stroke_width=ow)
    s.circle(cx, cy, r, fill=s.radial([(0, "#fff3c4"), (0.25, BRASS_L), (0.65, BRASS), (1, BRASS_D)],
                                      cx="35%", cy="32%"), stroke=INK, stroke_width=ow)
    s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (fmt(cx - r * 0.7), fmt(cy + r * 0.45), fmt(r * 0.85), fmt(r * 0.85),
                                          fmt(cx + r * 0.45), fmt(cy + r * 0.7)),
           stroke=BRASS_D, stroke_width=ow * 0.9, opacity=0.7)
    s.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, fill="#fffbe6", opacity=0.9,
              transform="rotate(-30 %s %s)" % (fmt(cx - r * 0.35), fmt(cy - r * 0.4)))


def mouse(s, cx, base_y, k, ow, mood="sad"):
    """A small grey mouse sitting, seen from the front; base_y is where it sits."""
    group(s, cx, base_y, k)
    w = ow / k
    fur = "#b9a79a"
    s.path("M40,-10 C90,0 100,-50 70,-60", stroke=INK, stroke_width=w + 4, stroke_linecap="round")
    s.path("M40,-10 C90,0 100,-50 70,-60", stroke="#d9a0a8", stroke_width=4, stroke_linecap="round")
    s.ellipse(0, -45, 42, 48, fill=fur, stroke=INK, stroke_width=w)
    s.ellipse(0, -35, 26, 30, fill="#ddd0c4")
    s.circle(-30, -122, 22, fill=fur, stroke=INK, stroke_width=w)
    s.circle(30, -122, 22, fill=fur, stroke=INK, stroke_width=w)
    s.circle(-30, -122, 12, fill=PINK)
    s.circle(30, -122, 12, fill=PINK)
    s.ellipse(0, -100, 36, 32, fill=fur, stroke=INK, stroke_width=w)
    if mood == "sad":
        s.path("M-18,-106 q6,-5 12,0 M6,-106 q6,-5 12,0", stroke=INK, stroke_width=w * 0.9,
               stroke_linecap="round")
        s.path("M-8,-82 q8,-6 16,0", stroke=INK, stroke_width=w * 0.8, stroke_linecap="round")
        s.circle(-14, -96, 3, fill="#9fd0f0")
    else:
        s.circle(-12, -104, 5, fill=INK)
        s.circle(12, -104, 5, fill=INK)
        s.path("M-10,-86 q10,8 20,0", stroke=INK, stroke_width=w * 0.8, stroke_linecap="round")
        s.circle(-22, -92, 5, fill=PINK, opacity=0.7)
        s.circle(22, -92, 5, fill=PINK, opacity=0.7)
    s.circle(0, -92, 5, fill="#d9707f", stroke=INK, stroke_width=w * 0.5)
    s.ellipse(-16, -4, 14, 8, fill=fur, stroke=INK, stroke_width=w * 0.8)
    s.ellipse(16, -4, 14, 8, fill=fur, stroke=INK, stroke_width=w * 0.8)
    s.close()


def mouse_silhouette(s, cx, cy, k):
    group(s, cx, cy, k)
    s.circle(-30, -60, 22, fill="#8a6f5a")
    s.circle(30, -60, 22, fill="#8a6f5a")
    s.ellipse(0, -30, 38, 34, fill="#8a6f5a")
    s.ellipse(0, 30, 46, 44, fill="#8a6f5a")
    s.close()


# The photo the computer shows and prints: Bram behind his four friends. Left to right the
# friends stand dog, parrot, mouse, cat: the order of the porch lock.
PHOTO_ORDER = ["dog", "parrot", "mouse", "cat"]


def photo_picture(s, x, y, w, h):
    """The family photo inside (x, y, w, h): the four friends in a row, Bram behind them."""
    s.rect(x, y, w, h, fill=s.linear([(0, "#bfe0f2"), (0.6, "#e9f3da"), (1, "#b8d79a")]))
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x), fmt(y + h * 0.55), fmt(x + w * 0.4),
                                              fmt(y + h * 0.38), fmt(x + w), fmt(y + h * 0.5),
                                              fmt(x + w), fmt(y + h * 0.62)), fill="#9cc3a4", opacity=0.8)
    fs = min(w / 4.4, h / 2.4)
    bx = x + w * 0.5
    head_y = y + h - fs * 1.45
    # Bram: shoulders, face with moustache, top hat with a red band.
    s.ellipse(bx, y + h - fs * 0.55, fs * 1.3, fs * 0.75, fill="#3b3b4a")
    s.circle(bx, head_y, fs * 0.35, fill=SKIN)
    s.path("M%s,%s q%s,%s %s,0" % (fmt(bx - fs * 0.2), fmt(head_y + fs * 0.12), fmt(fs * 0.2),
                                   fmt(fs * 0.12), fmt(fs * 0.4)), stroke="#6b4a33", stroke_width=fs * 0.07)
    s.rect(bx - fs * 0.26, head_y - fs * 0.9, fs * 0.52, fs * 0.58, fill="#2b2b35")
    s.rect(bx - fs * 0.4, head_y - fs * 0.36, fs * 0.8, fs * 0.1, fill="#2b2b35")
    s.rect(bx - fs * 0.26, head_y - fs * 0.48, fs * 0.52, fs * 0.1, fill=RED)
    for i, name in enumerate(PHOTO_ORDER):
        fx = x + w * (0.13 + 0.74 * i / 3.0) - fs / 2.0
        face(s, name, fx, y + h - fs - h * 0.03, fs, ow=max(0.6, fs / 40.0))
    s.rect(x, y, w, h, stroke="#ffffff", stroke_width=max(1, w / 40.0), opacity=0.5)


def balloon(s, x, y, w, h, ow, tail):
    """A speech balloon with its tail pointing at tail (x, y), a soft shadow under it."""
    tx, ty = tail
    s.rect(x + 6, y + 8, w, h, rx=min(w, h) * 0.3, fill=INK, opacity=0.25)
    s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(x + w * 0.55), fmt(y + h - 8), fmt(tx), fmt(ty),
                                       fmt(x + w * 0.75), fmt(y + h - 8)), fill="#ffffff",
           stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.rect(x, y, w, h, rx=min(w, h) * 0.3, fill=s.linear([(0, "#ffffff"), (1, "#f1ebe0")]), stroke=INK,
           stroke_width=ow)
    s.path("M%s,%s L%s,%s" % (fmt(x + w * 0.58), fmt(y + h - ow), fmt(x + w * 0.72),
                              fmt(y + h - ow)), stroke="#f1ebe0", stroke_width=ow * 2)


def padlock(s, cx, cy, k, ow):
    """A heavy brass padlock; (cx, cy) is the top of its body, the shackle rises above it."""
    group(s, cx, cy, k)
    s.path("M-34,0 L-34,-40 C-34,-86 34,-86 34,-40 L34,0", stroke=INK, stroke_width=ow + 16)
    s.path("M-34,0 L-34,-40 C-34,-86 34,-86 34,-40 L34,0", stroke=s.linear(
        [(0, IRON), (0.4, "#9aa0aa"), (1, IRON)], x1="0%", y1="0%", x2="100%", y2="0%", user=False),
        stroke_width=16)
    s.path("M-30,-44 C-30,-74 -10,-80 4,-80", stroke="#ffffff", stroke_width=4, opacity=0.5,
           stroke_linecap="round")
    s.rect(-56, -6, 112, 96, rx=14, fill=s.linear([(0, "#fff0b8"), (0.25, BRASS_L), (0.7, BRASS),
                                                   (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.rect(-48, 2, 96, 10, rx=5, fill="#ffffff", opacity=0.3)
    s.rect(-56, 70, 112, 20, rx=10, fill=BRASS_D, opacity=0.5)
    for sx in (-42, 42):
        s.circle(sx, 8, 4, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.4)
    s.circle(0, 30, 12, fill=INK)
    s.path("M-5,34 L-9,66 L9,66 L5,34 Z", fill=INK)
    s.close()


def key_in_lock(s, cx, cy, k):
    """The front-door key turning in the padlock (the first frame of its use)."""
    group(s, cx, cy, k)
    s.glow(0, 0, 120, "#fff3c4", 0.5)
    s.rect(-6, -10, 12, 70, fill=IRON_L, stroke=INK, stroke_width=2)
    s.circle(0, 70, 26, stroke=INK, stroke_width=14)
    s.circle(0, 70, 26, stroke=IRON_L, stroke_width=9)
    s.path("M-16,56 A22,22 0 0 1 6,48", stroke="#ffffff", stroke_width=3, opacity=0.6)
    s.close()


def portrait(s, x, y, k):
    """A small framed portrait of Bram in his stage days (top hat and moustache)."""
    group(s, x, y, k)
    ow = outline(k)
    s.rect(4, 6, 140, 170, rx=6, fill=INK, opacity=0.3)
    s.rect(0, 0, 140, 170, rx=6, fill=s.linear([(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)]), stroke=INK,
           stroke_width=ow)
    s.rect(8, 8, 124, 154, rx=3, stroke=BRASS_D, stroke_width=ow * 0.6)
    s.rect(14, 14, 112, 142, fill=s.radial([(0, "#50648a"), (1, "#1c2740")], cx="50%", cy="40%"))
    s.path("M30,156 C30,110 110,110 110,156 Z", fill="#2b2b35")
    s.path("M56,116 L70,150 L84,116 Z", fill="#f4efe6")
    s.path("M64,120 L70,128 L76,120 L70,116 Z", fill=RED)
    s.circle(70, 88, 24, fill=SKIN, stroke=INK, stroke_width=ow * 0.5)
    s.circle(62, 86, 2.5, fill=INK)
    s.circle(78, 86, 2.5, fill=INK)
    s.path("M54,98 q8,8 16,0 q8,8 16,0", stroke="#6b4a33", stroke_width=5, stroke_linecap="round")
    s.rect(48, 30, 44, 42, fill="#1d1d25")
    s.rect(36, 66, 68, 8, rx=3, fill="#1d1d25")
    s.rect(48, 56, 44, 8, fill=RED)
    s.rect(52, 32, 6, 34, fill="#ffffff", opacity=0.12)
    s.path("M18,20 L60,20 L18,70 Z", fill="#ffffff", opacity=0.07)
    s.close()


def vines(s, x, y, k, side="left"):
    """Tarn-lily vines grown from the loft, hanging in from the edge at (x, y) towards
    side ('left': they grow leftwards, as in room 1; 'right': rightwards)."""
    group(s, x, y, k)
    sign = -1 if side == "left" else 1
    stems = [
        [(0, 20), (80, 40), (150, 20), (230, 60), (260, 140)],
        [(0, 60), (60, 100), (110, 170), (100, 240)],
        [(0, 110), (40, 150), (50, 210)],
    ]
    for pts in stems:
        d = "M" + " L".join("%s,%s" % (fmt(px * sign), fmt(py)) for px, py in pts)
        s.path(d, stroke=GREEN_D, stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
        for i, (px, py) in enumerate(pts[1:]):
            turn = 1 if i % 2 else -1
            s.path("M%s,%s q%s,-26 %s,-14 q-8,16 %s,14 Z" % (
                fmt(px * sign), fmt(py), fmt(18 * turn), fmt(36 * turn), fmt(-36 * turn)),
                fill=GREEN, stroke=INK, stroke_width=2.2)
    lily_bloom(s, 150 * sign, 44, 0.35, 2.2 / 0.35)
    s.close()


# Lily bloom: four petals around a gold heart; the tin's petals repeat these colours.
BLOOM = {"top": BLUE, "right": YELLOW, "bottom": PINK, "left": PURPLE}


def petal_path(direction, cx, cy, length, width):
    """A petal pointing from the heart (cx, cy) towards direction."""
    a = {"top": -90, "right": 0, "bottom": 90, "left": 180}[direction]
    tip = (cx + length * math.cos(math.radians(a)), cy + length * math.sin(math.radians(a)))
    l1 = (cx + width * math.cos(math.radians(a - 90)) + length * 0.45 * math.cos(math.radians(a)),
          cy + width * math.sin(math.radians(a - 90)) + length * 0.45 * math.sin(math.radians(a)))
    l2 = (cx + width * math.cos(math.radians(a + 90)) + length * 0.45 * math.cos(math.radians(a)),
          cy + width * math.sin(math.radians(a + 90)) + length * 0.45 * math.sin(math.radians(a)))
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(cx), fmt(cy), fmt(l1[0]), fmt(l1[1]),
                                                   fmt(tip[0]), fmt(tip[1]), fmt(l2[0]), fmt(l2[1]),
                                                   fmt(cx), fmt(cy))


def lily_bloom(s, cx, cy, k, ow):
    group(s, cx, cy, k)
    for d, c in BLOOM.items():
        s.path(petal_path(d, 0, 0, 120, 70), fill=s.linear([(0, shade(c, 0.35)), (1, c)]),
               stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.circle(0, 0, 26, fill=s.radial([(0, "#fff3b0"), (1, BRASS)]), stroke=INK, stroke_width=ow)
    for a in range(0, 360, 45):
        s.circle(16 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a)), 3, fill=BRASS_D)
    s.close()


def armchair(s, x, y, k):
    group(s, x, y, k)
    ow = outline(k)
    body = s.linear([(0, "#7f3b3b"), (1, "#5a2828")])
    s.path("M40,40 C40,0 260,0 260,40 L260,200 L40,200 Z", fill=body, stroke=INK, stroke_width=ow)
    s.rect(0, 120, 70, 140, rx=30, fill=body, stroke=INK, stroke_width=ow)
    s.rect(230, 120, 70, 140, rx=30, fill=body, stroke=INK, stroke_width=ow)
    s.rect(60, 170, 180, 70, rx=20, fill="#8f4646", stroke=INK, stroke_width=ow)
    s.rect(20, 250, 20, 40, fill=WALNUT, stroke=INK, stroke_width=ow * 0.7)
    s.rect(260, 250, 20, 40, fill=WALNUT, stroke=INK, stroke_width=ow * 0.7)
    for bx in (100, 150, 200):
        s.circle(bx, 70, 5, fill="#3f1c1c")
    s.close()


def sunrise(s):
    """The last picture: the tarn at sunrise seen from the open porch."""
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#f7c98b"), (0.45, "#f9e3b8"), (1, "#bcd7e6")]))
    s.glow(360, 420, 300, "#fff7d8", 0.9)
    s.circle(360, 430, 70, fill="#fff1c2")
    s.path("M0,460 L120,330 L230,420 L340,300 L470,430 L590,320 L720,440 L720,500 L0,500 Z",
           fill="#8a9bb8")
    s.path("M0,500 L160,400 L300,480 L420,410 L560,470 L720,420 L720,520 L0,520 Z", fill="#6d7f9e")
    s.rect(0, 510, VIEW_W, 170, fill=s.linear([(0, "#9fc3da"), (1, "#5f8fb3")]))
    for i in range(5):
        s.line(300 - i * 10, 540 + i * 22, 420 + i * 10, 540 + i * 22, stroke="#fff6d8", width=4,
               opacity=0.7 - i * 0.1)
    s.path("M0,640 C200,600 520,610 720,650 L720,800 L0,800 Z", fill="#6f9a5a")
    s.path("M330,800 C350,720 380,680 360,640 C390,680 420,720 430,800 Z", fill="#d8c49a")
    s.path("M0,700 C150,680 260,690 330,720 L330,800 L0,800 Z", fill="#5d8a4c")
    # Bram waits on the path, waving his top hat.
    s.rect(380, 600, 16, 40, fill="#2b2b35")
    s.circle(388, 592, 9, fill=SKIN)
    s.rect(396, 566, 12, 12, fill="#1d1d25")
    s.line(396, 608, 404, 580, stroke="#2b2b35", width=5)
    for (bx, by) in ((180, 200), (214, 186), (520, 160)):
        s.path("M%s,%s q8,-8 16,0 q8,-8 16,0" % (bx, by), stroke="#5a4a4a", stroke_width=3)


def _ladder_section(s, x, y, w, length, rungs, ow, seed=0):
    """One straight section of Bram's hinged ladder, upright, top-left at (x, y)."""
    rail = s.linear([(0, WOOD_D), (0.4, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%")
    step = length / float(rungs + 1)
    for i in range(1, rungs + 1):
        s.rect(x + 16, y + i * step - 6, w - 32, 12, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]),
               stroke=INK, stroke_width=ow * 0.8)
    for rx in (x, x + w - 24):
        s.rect(rx, y, 24, length, rx=8, fill=rail, stroke=INK, stroke_width=ow)
        grain(s, rx + 4, y + 10, 16, length - 20, WALNUT_D, n=1, opacity=0.5, width=2, seed=seed + rx)


def ladder_hinge(s, cx, cy, w, ow):
    """The iron hinge in the middle of the ladder: a plate across each rail and a pin."""
    for rx in (cx - w / 2.0 + 12, cx + w / 2.0 - 12):
        s.rect(rx - 16, cy - 22, 32, 44, rx=5, fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK,
               stroke_width=ow * 0.8)
        s.circle(rx, cy, 7, fill="#9aa0aa", stroke=INK, stroke_width=ow * 0.6)
        for dy in (-14, 14):
            s.circle(rx, cy + dy, 2.5, fill=INK)


def folded_ladder(s, cx, top, k, ow):
    """Bram's ladder folded in half on its hinge: two sections lying one on the other, the
    hinge at the top; local 120 x 380."""
    group(s, cx - 60 * k, top, k)
    _ladder_section(s, 8, 22, 112, 356, 5, ow, seed=1)
    _ladder_section(s, 0, 12, 112, 360, 5, ow, seed=2)
    ladder_hinge(s, 56, 22, 112, ow)
    s.close()


def watering_can(s, x, y, k, ow, tilt=0):
    """A green watering can, local 200 x 150 with its body at the origin."""
    group(s, x, y, k, rotate=tilt)
    body = s.linear([(0, "#2f6e3d"), (0.3, "#7cc088"), (0.55, "#4f9a5e"), (1, "#2a5e35")], x1="0%", y1="0%",
                    x2="100%", y2="0%")
    s.path("M-60,-10 C-40,-40 -10,-46 10,-40", stroke=INK, stroke_width=ow + 12, stroke_linecap="round")
    s.path("M-60,-10 C-40,-40 -10,-46 10,-40", stroke="#2f6e3d", stroke_width=12, stroke_linecap="round")
    s.path("M30,10 L110,-50 L118,-40 L44,30 Z", fill="#3f8a4f", stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.ellipse(114, -46, 12, 18, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow,
              transform="rotate(-35 114 -46)")
    for dx, dy in ((-3, -8), (3, -2), (-2, 4), (4, 8)):
        s.circle(114 + dx, -46 + dy, 1.6, fill=INK)
    s.path("M-80,-20 L40,-20 L50,70 L-90,70 Z", fill=body, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    for yy in (0, 40):
        s.path("M%s,%s L%s,%s" % (-84 + yy * 0.1, yy + 6, 44 + yy * 0.1, yy + 6), stroke="#2a5e35",
               stroke_width=ow * 1.4, opacity=0.7)
    s.ellipse(-20, -20, 60, 12, fill="#1f4a28", stroke=INK, stroke_width=ow)
    s.path("M-56,-6 L-62,60", stroke="#ffffff", stroke_width=ow * 1.6, opacity=0.3, stroke_linecap="round")
    s.close()


def seed(s, cx, cy, r, ow):
    """A tarn-lily seed: a glossy teal drop with a pale spark."""
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(cx), fmt(cy - r * 1.4), fmt(cx + r * 1.2), fmt(cy - r * 0.4), fmt(cx + r), fmt(cy + r),
        fmt(cx), fmt(cy + r), fmt(cx - r), fmt(cy + r), fmt(cx - r * 1.2), fmt(cy - r * 0.4),
        fmt(cx), fmt(cy - r * 1.4)),
        fill=s.radial([(0, "#9fe0d0"), (0.6, "#3f9f8f"), (1, "#24645a")], cx="40%", cy="40%"),
        stroke=INK, stroke_width=ow)
    s.circle(cx - r * 0.35, cy - r * 0.2, r * 0.25, fill="#ffffff", opacity=0.8)


# Props centred on (cx, cy), about 160 units across at k = 1 ------------------------------
def _at(s, cx, cy, k, rotate=None):
    t = "translate(%s,%s)" % (fmt(cx), fmt(cy))
    if rotate:
        t += " rotate(%s)" % fmt(rotate)
    if k != 1:
        t += " scale(%s)" % fmt(k)
    s.open(t)


def envelope(s, cx, cy, k, ow, rotate=None):
    """Bram's sealed envelope: cream paper, a shaded flap and a red wax seal."""
    _at(s, cx, cy, k, rotate)
    s.rect(-74, -46, 156, 104, rx=6, fill=INK, opacity=0.2)
    s.path("M-78,-52 L78,-52 L78,50 C40,54 -40,48 -78,52 Z", fill=s.linear([(0, "#fffaf0"), (1, "#eadfc4")]),
           stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-76,50 L-14,4 M76,48 L14,4", stroke="#cdbf9f", stroke_width=ow * 0.8, stroke_linecap="round")
    s.path("M-76,-50 L0,14 L76,-50 Z", fill=s.linear([(0, "#efe5cc"), (1, "#dccfae")]), stroke=INK,
           stroke_width=ow * 0.8, stroke_linejoin="round")
    s.path("M-60,-44 L0,4", stroke="#ffffff", stroke_width=ow * 0.8, opacity=0.6)
    # The seal: a blot of wax with a stamped B.
    s.path("M0,-8 C14,-10 22,2 20,14 C22,28 10,34 0,32 C-12,34 -22,26 -20,12 C-22,0 -12,-10 0,-8 Z",
           fill=s.radial([(0, "#e0705a"), (0.7, RED), (1, RED_D)], cx="40%", cy="35%"), stroke=INK,
           stroke_width=ow)
    s.path("M-5,4 L-5,22 M-5,4 C6,2 8,12 -5,12 C8,12 9,23 -5,22", stroke=RED_D, stroke_width=ow * 0.8,
           stroke_linecap="round", stroke_linejoin="round")
    s.circle(-8, 0, 3, fill="#ffffff", opacity=0.6)
    s.close()


def scissors(s, cx, cy, k, ow, rotate=None, open_deg=22):
    """Steel scissors with red finger loops: two blades crossed at a brass screw, each running
    on into the opposite handle and its own loop."""
    _at(s, cx, cy, k, rotate)
    steel = s.linear([(0, "#eef1f5"), (0.5, "#b9c0ca"), (1, "#7d8590")])
    for sgn in (1, -1):
        s.open("rotate(%s)" % fmt(-sgn * open_deg / 2.0))
        # Blade from the screw to its tip, flat edge inwards.
        s.path("M-4,%s L96,%s C100,%s 100,%s 96,%s L-4,%s Z" % (
            fmt(-3 * sgn), fmt(-1 * sgn), fmt(-1 * sgn), fmt(3 * sgn), fmt(4 * sgn), fmt(9 * sgn)),
            fill=steel, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M8,%s L86,%s" % (fmt(2 * sgn), fmt(1.5 * sgn)), stroke="#ffffff", stroke_width=ow * 0.6,
               opacity=0.7)
        # Shank running back to the loop on the far side.
        s.path("M-2,%s L-30,%s" % (fmt(-2 * sgn), fmt(-20 * sgn)), stroke=INK, stroke_width=ow + 10,
               stroke_linecap="round")
        s.path("M-2,%s L-30,%s" % (fmt(-2 * sgn), fmt(-20 * sgn)), stroke="#b9c0ca", stroke_width=10,
               stroke_linecap="round")
        lx, ly, rx, ry = (-52, -34 * sgn, 24, 17) if sgn > 0 else (-50, 32, 21, 15)
        s.ellipse(lx, ly, rx, ry, stroke=INK, stroke_width=ow + 11)
        s.ellipse(lx, ly, rx, ry, stroke=s.linear([(0, "#e0705a"), (1, RED_D)]), stroke_width=11)
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(lx - rx * 0.8), fmt(ly - ry * 0.4), fmt(rx), fmt(ry),
                                              fmt(lx - rx * 0.1), fmt(ly - ry * 0.9)),
               stroke="#ffffff", stroke_width=3, opacity=0.5, stroke_linecap="round")
        s.close()
    s.circle(0, 0, 7, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.8)
    s.line(-3, -3, 3, 3, stroke=INK, width=ow * 0.5)
    s.close()


def seeds(s, cx, cy, k, ow):
    """Three tarn-lily seeds on the torn-open paper of the envelope."""
    _at(s, cx, cy, k)
    s.path("M-72,42 C-66,10 -40,-4 -20,0 L-8,-10 L6,2 L20,-8 C44,-6 66,12 72,42 C40,58 -40,58 -72,42 Z",
           fill=s.linear([(0, "#fffaf0"), (1, "#e6d9ba")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-56,40 C-20,50 20,50 56,40", stroke="#cdbf9f", stroke_width=ow * 0.7)
    for (x, y, r) in ((-30, 8, 22), (18, -6, 24), (36, 30, 18)):
        seed(s, x, y, r, ow)
    s.close()


def crank(s, cx, cy, k, ow, rotate=None):
    """The cabinet's crank handle: square socket end, iron arm, turned wooden grip."""
    _at(s, cx, cy, k, rotate)
    iron = s.linear([(0, "#7d838e"), (0.4, IRON_L), (1, IRON)])
    s.rect(-86, -16, 40, 32, rx=4, fill=iron, stroke=INK, stroke_width=ow)
    s.rect(-80, -8, 14, 16, rx=2, fill=INK, opacity=0.6)
    s.path("M-50,0 L40,0 L40,-50", stroke=INK, stroke_width=ow + 16, stroke_linecap="round",
           stroke_linejoin="round")
    s.path("M-50,0 L40,0 L40,-50", stroke=IRON_L, stroke_width=16, stroke_linecap="round",
           stroke_linejoin="round")
    s.path("M-46,-4 L36,-4 L36,-46", stroke="#b9c0ca", stroke_width=4, stroke_linecap="round",
           stroke_linejoin="round", opacity=0.7)
    s.circle(40, -50, 11, fill=BRASS, stroke=INK, stroke_width=ow * 0.7)
    s.path("M28,-112 C22,-100 24,-84 30,-78 C24,-70 24,-56 30,-46 L50,-46 C56,-56 56,-70 50,-78 "
           "C56,-84 58,-100 52,-112 Z", fill=s.linear([(0, WOOD_D), (0.35, WOOD_L), (1, WALNUT)], x1="0%",
                                                     y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.path("M34,-106 C30,-96 32,-86 36,-80", stroke="#ffffff", stroke_width=3, opacity=0.45,
           stroke_linecap="round")
    s.close()


def pendulum_piece(s, x, y, k, ow, angle=0):
    """The clock's pendulum, the one shape wherever it is seen: a suspension hook at (x, y), a
    brass rod and a bob; local length 440 (hook to the bottom of the bob), bob radius 50."""
    _at(s, x, y, k, angle)
    rod = s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(-10, -6, 20, 18, rx=4, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.7)
    s.rect(-9, 10, 18, 380, rx=4, fill=rod, stroke=INK, stroke_width=ow * 0.5)
    s.circle(0, 390, 50, fill=s.radial([(0, "#fff3c4"), (0.35, BRASS_L), (0.75, BRASS), (1, BRASS_D)],
                                       cx="38%", cy="35%"), stroke=INK, stroke_width=ow)
    s.circle(0, 390, 32, stroke=BRASS_D, stroke_width=ow * 0.6)
    s.path("M-26,374 C-22,360 -10,352 2,350", stroke="#ffffff", stroke_width=6, opacity=0.6,
           stroke_linecap="round")
    s.close()


def pendulum_item(s, cx, cy, k, ow):
    """The pendulum as an item, lying across its picture (centre cx, cy)."""
    pendulum_piece(s, cx + 68 * k, cy - 56 * k, 0.42 * k, ow / 0.42, angle=50)


def bulb(s, cx, cy, k, ow, glowing=True):
    """Bram's trick bulb: the glass is etched with 4 7 1, which it throws on a shade and a wall
    when it burns in a lamp."""
    from svgkit import digits
    _at(s, cx, cy, k)
    if glowing:
        s.glow(0, -14, 90, LAMP, 0.8)
    s.path("M-22,30 C-24,10 -50,-4 -50,-34 C-50,-66 -26,-82 0,-82 C26,-82 50,-66 50,-34 C50,-4 24,10 22,30 Z",
           fill=s.radial([(0, "#fffbe6"), (1, "#ffe08a" if glowing else "#e8e4d8")], cx="45%", cy="40%"),
           stroke=INK, stroke_width=ow)
    s.path("M-10,28 L-10,2 L-4,-8 L4,-8 L10,2 L10,28", stroke="#c8962a", stroke_width=ow * 0.7)
    digits(s, "471", -33, -58, 30, "#b8862a", weight=12, spacing=0.95, opacity=0.85)
    s.rect(-24, 30, 48, 36, rx=6, fill=s.linear([(0, "#e2e5ea"), (0.5, "#a9aeb7"), (1, "#7d838e")], x1="0%",
                                                 y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    for yy in (40, 52):
        s.line(-24, yy, 24, yy, stroke=INK, width=ow * 0.6)
    s.path("M-10,66 L10,66 L4,76 L-4,76 Z", fill=INK)
    s.path("M-36,-40 C-36,-56 -28,-66 -16,-70", stroke="#ffffff", stroke_width=7, opacity=0.75,
           stroke_linecap="round")
    s.close()


def photo(s, cx, cy, k, ow, rotate=None):
    """The printed photo: a white-bordered print of Bram and his friends."""
    _at(s, cx, cy, k, rotate)
    s.rect(-80, -62, 160, 124, rx=4, fill="#ffffff", stroke=INK, stroke_width=ow)
    photo_picture(s, -70, -52, 140, 96)
    s.close()


def front_key(s, cx, cy, k, ow, rotate=None):
    """The big front-door key with a heart-shaped bow and a ring."""
    _at(s, cx, cy, k, rotate)
    iron = s.linear([(0, "#8a909a"), (0.45, IRON_L), (1, IRON)])
    s.circle(-70, 0, 16, stroke=INK, stroke_width=ow + 7)
    s.circle(-70, 0, 16, stroke=s.linear([(0, "#fff0b8"), (1, BRASS_D)]), stroke_width=7)
    s.path("M-54,0 C-54,-30 -18,-34 -18,-10 C-18,-34 18,-30 18,0 C18,24 -18,36 -18,36 "
           "C-18,36 -54,24 -54,0 Z", fill=iron, stroke=INK, stroke_width=ow, transform="rotate(-90 -18 0)")
    s.circle(-20, 0, 8, fill=INK, opacity=0.75)
    s.rect(6, -9, 90, 18, rx=4, fill=iron, stroke=INK, stroke_width=ow)
    s.rect(60, 9, 14, 26, fill=iron, stroke=INK, stroke_width=ow)
    s.rect(80, 9, 14, 18, fill=iron, stroke=INK, stroke_width=ow)
    s.path("M12,-4 L90,-4", stroke="#ffffff", stroke_width=ow * 0.8, opacity=0.5, stroke_linecap="round")
    s.path("M-40,-22 C-34,-30 -24,-32 -16,-28", stroke="#ffffff", stroke_width=ow * 0.8, opacity=0.5,
           stroke_linecap="round")
    s.close()


def spring(s, cx, cy, k, ow, rotate=None):
    _at(s, cx, cy, k, rotate)
    d = "M-60,0"
    for i in range(8):
        x = -60 + i * 15
        d += " C%s,-34 %s,-34 %s,0 C%s,34 %s,34 %s,0" % (x + 2, x + 10, x + 7.5, x + 8, x + 14, x + 15)
    s.path(d, stroke=INK, stroke_width=ow + 6, stroke_linecap="round")
    s.path(d, stroke="#c9ccd2", stroke_width=6, stroke_linecap="round")
    s.close()


def trick_box(s, cx, cy, k, ow, part="closed"):
    """Bram's trick box: a striped cube with a slot where its spring belongs."""
    _at(s, cx, cy, k)
    s.path("M-60,-40 L60,-40 L60,60 L-60,60 Z", fill=RED, stroke=INK, stroke_width=ow)
    for x in (-36, -4, 28):
        s.rect(x, -40, 14, 100, fill=YELLOW, opacity=0.9)
    s.path("M-60,-40 L60,-40 L60,60 L-60,60 Z", stroke=INK, stroke_width=ow)
    if part == "closed":
        s.path("M-66,-56 L66,-56 L60,-40 L-60,-40 Z", fill="#e07a5a", stroke=INK, stroke_width=ow)
        s.rect(-14, 0, 28, 20, rx=6, fill=INK)
        s.poly(star_points(0, -48, 7, 3), fill=YELLOW)
    else:
        s.path("M-66,-44 L60,-40 L40,-110 L-70,-96 Z", fill="#e07a5a", stroke=INK, stroke_width=ow)
        paper_flower(s, 0, -70, 0.7, ow / 0.7)
    s.close()


def paper_flower(s, cx, cy, k, ow):
    _at(s, cx, cy, k)
    s.path("M0,20 C4,50 -4,80 0,110", stroke=GREEN_D, stroke_width=8, stroke_linecap="round")
    s.path("M0,70 C20,56 36,60 40,72 C24,80 10,78 0,70 Z", fill=GREEN, stroke=INK, stroke_width=ow)
    for a in range(0, 360, 60):
        s.ellipse(0, -28, 18, 32, fill="#e04b5a", stroke=INK, stroke_width=ow,
                  transform="rotate(%s 0 0)" % a)
    s.circle(0, 0, 16, fill=YELLOW, stroke=INK, stroke_width=ow)
    s.close()


def top_hat(s, cx, cy, k, ow, rotate=None):
    _at(s, cx, cy, k, rotate)
    s.ellipse(0, 48, 86, 18, fill=s.linear([(0, "#3a3a46"), (1, "#16161c")]), stroke=INK, stroke_width=ow)
    s.path("M-50,46 L-46,-52 C-46,-64 46,-64 46,-52 L50,46 Z", fill=s.linear(
        [(0, "#1d1d25"), (0.3, "#4a4a58"), (0.45, "#2c2c36"), (1, "#14141a")], x1="0%", y1="0%", x2="100%",
        y2="0%"), stroke=INK, stroke_width=ow)
    s.path("M-30,-44 L-33,14", stroke="#ffffff", stroke_width=ow * 1.2, opacity=0.18, stroke_linecap="round")
    s.ellipse(0, -54, 46, 11, fill="#33333d", stroke=INK, stroke_width=ow)
    s.path("M-49,22 L49,22 L50,40 L-50,40 Z", fill=s.linear([(0, "#e0705a"), (1, RED_D)]), stroke=INK,
           stroke_width=ow * 0.8)
    s.path("M-47,26 L47,26", stroke="#ffffff", stroke_width=ow * 0.6, opacity=0.3)
    s.close()


def toy_fish(s, cx, cy, k, ow, rotate=None):
    _at(s, cx, cy, k, rotate)
    s.path("M-70,0 C-40,-44 40,-44 60,0 C40,44 -40,44 -70,0 Z", fill="#5f8fd6", stroke=INK,
           stroke_width=ow)
    s.path("M56,0 L92,-30 L86,0 L92,30 Z", fill="#f2b640", stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.circle(-40, -6, 9, fill="#ffffff", stroke=INK, stroke_width=ow * 0.7)
    s.circle(-38, -6, 4, fill=INK)
    for x in (-10, 12, 34):
        s.path("M%s,-24 l-8,12 l8,12 l-8,12" % x, stroke="#f6e3b0", stroke_width=ow * 0.9)
    s.path("M-56,12 q8,6 16,0", stroke=INK, stroke_width=ow * 0.7)
    s.close()


def cracker(s, cx, cy, k, ow):
    _at(s, cx, cy, k)
    s.circle(0, 0, 62, fill=s.radial([(0, "#f6d690"), (1, "#d9a64e")]), stroke=INK, stroke_width=ow)
    s.circle(0, 0, 50, stroke="#b8823a", stroke_width=ow * 0.6, stroke_dasharray="6,8")
    for (x, y) in ((-20, -20), (16, -26), (-26, 14), (22, 16), (0, 0), (-2, 30), (30, -2)):
        s.circle(x, y, 4, fill="#a8742e")
    s.close()


def matchbox(s, cx, cy, k, ow):
    _at(s, cx, cy, k)
    s.path("M-70,-30 L50,-30 L70,-10 L70,40 L-50,40 L-70,20 Z", fill=s.linear([(0, "#a84a38"), (1, "#6e2a1f")]),
           stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M50,-28 L68,-10 L68,38", stroke="#3a1a12", stroke_width=ow * 2.2, opacity=0.6)
    s.rect(-70, -30, 120, 50, fill=s.linear([(0, "#fbf2dc"), (1, "#e6d5b0")]), stroke=INK, stroke_width=ow)
    s.rect(-70, -30, 120, 10, fill="#8e3a2b")
    s.poly(star_points(-10, 0, 14, 6), fill=s.linear([(0, "#f0b040"), (1, RED)]), stroke=INK,
           stroke_width=ow * 0.6)
    for i in range(3):
        s.rect(20 + i * 9, -44, 5, 20, fill="#f3e2c0", stroke=INK, stroke_width=ow * 0.5)
        s.circle(22.5 + i * 9, -46, 4.5, fill=RED, stroke=INK, stroke_width=ow * 0.5)
    s.close()


def lit_match(s, cx, cy, k, ow, rotate=-30):
    _at(s, cx, cy, k, rotate)
    s.glow(0, -70, 60, "#ffcf6a", 0.7)
    s.rect(-5, -50, 10, 130, rx=3, fill="#f3e2c0", stroke=INK, stroke_width=ow * 0.8)
    s.circle(0, -54, 9, fill="#3a1a12")
    s.path("M0,-110 C18,-86 16,-62 0,-56 C-16,-62 -18,-86 0,-110 Z", fill="#ffb03a", stroke=INK,
           stroke_width=ow * 0.7)
    s.path("M0,-92 C8,-78 6,-66 0,-62 C-6,-66 -8,-78 0,-92 Z", fill="#fff1a8")
    s.close()


def candle_stub(s, cx, cy, k, ow):
    """A fat stub of candle wax with a brass glint deep inside it."""
    _at(s, cx, cy, k)
    s.ellipse(0, 50, 64, 16, fill="#d8c9a8", stroke=INK, stroke_width=ow)
    s.path("M-56,50 L-56,-20 C-40,-34 -20,-24 -8,-36 C8,-22 30,-36 56,-22 L56,50 Z",
           fill=s.linear([(0, "#e9dcc0"), (0.5, "#fff7e6"), (1, "#d2c09a")], x1="0%", y1="0%",
                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-56,-20 C-40,-34 -20,-24 -8,-36 C8,-22 30,-36 56,-22", stroke="#cdbb92",
           stroke_width=ow * 0.7)
    s.rect(-2, -56, 4, 22, fill=INK)
    s.ellipse(8, 16, 16, 8, fill=BRASS, opacity=0.55, transform="rotate(-20 8 16)")
    s.circle(2, 12, 4, fill="#fff3c4", opacity=0.9)
    s.close()


def small_key(s, cx, cy, k, ow, rotate=-20):
    _at(s, cx, cy, k, rotate)
    brass = s.linear([(0, "#fff0b8"), (0.4, BRASS_L), (1, BRASS_D)])
    s.circle(-48, 0, 26, fill=brass, stroke=INK, stroke_width=ow)
    s.circle(-48, 0, 10, fill="none", stroke=INK, stroke_width=ow)
    s.rect(-24, -7, 96, 14, rx=4, fill=brass, stroke=INK, stroke_width=ow)
    s.rect(48, 7, 12, 20, fill=brass, stroke=INK, stroke_width=ow)
    s.rect(64, 7, 8, 14, fill=brass, stroke=INK, stroke_width=ow)
    s.path("M-64,-12 C-60,-20 -52,-24 -44,-22", stroke="#ffffff", stroke_width=ow * 0.9, opacity=0.6,
           stroke_linecap="round")
    s.path("M-18,-2 L66,-2", stroke="#ffffff", stroke_width=ow * 0.6, opacity=0.5)
    s.close()


def paper_packet(s, cx, cy, k, ow):
    """A packet of photo paper with a sheet peeping out."""
    _at(s, cx, cy, k)
    s.rect(-56, -78, 112, 150, rx=4, fill="#ffffff", stroke=INK, stroke_width=ow, transform="rotate(8)")
    s.rect(-64, -60, 128, 140, rx=6, fill="#3f6e9a", stroke=INK, stroke_width=ow)
    s.rect(-48, -40, 96, 60, rx=4, fill="#bfe0f2", stroke=INK, stroke_width=ow * 0.7)
    s.path("M-40,14 L-14,-14 L6,6 L22,-8 L40,14 Z", fill="#6fae5c")
    s.circle(24, -24, 8, fill=YELLOW)
    s.close()


def power_cable(s, cx, cy, k, ow):
    _at(s, cx, cy, k)
    d = "M-70,60 C-90,10 -30,-10 -40,30 C-50,70 20,70 10,20 C0,-30 60,-40 50,-70"
    s.path(d, stroke=INK, stroke_width=ow + 10, stroke_linecap="round")
    s.path(d, stroke="#3c3f46", stroke_width=10, stroke_linecap="round")
    s.rect(30, -104, 40, 40, rx=8, fill="#e8e4d8", stroke=INK, stroke_width=ow, transform="rotate(20 50 -84)")
    for dx in (-8, 8):
        s.rect(46 + dx, -126, 6, 20, fill=BRASS, stroke=INK, stroke_width=ow * 0.5,
               transform="rotate(20 50 -84)")
    s.rect(-82, 50, 26, 30, rx=5, fill="#e8e4d8", stroke=INK, stroke_width=ow)
    s.close()


RECORDS = {  # item: (label colour, notes on the label); the slot order is 1 to 4 notes
    "Item026": (GREEN, 3), "Item027": (RED, 1), "Item028": (BLUE, 4), "Item029": (YELLOW, 2)}


def record(s, cx, cy, k, ow, label, notes):
    from glyphs import music_note
    _at(s, cx, cy, k)
    s.circle(0, 0, 76, fill=s.radial([(0, "#3a3a44"), (0.8, "#1d1d25"), (1, "#101016")]), stroke=INK,
             stroke_width=ow)
    for r in (64, 54, 44):
        s.circle(0, 0, r, stroke="#4a4a56", stroke_width=1.5)
    s.path("M-50,-40 A64,64 0 0 1 30,-56", stroke="#ffffff", stroke_width=4, opacity=0.25)
    s.circle(0, 0, 32, fill=label, stroke=INK, stroke_width=ow * 0.8)
    size = 22 if notes < 4 else 17
    step = size * 0.82
    for i in range(notes):
        nx = -((notes - 1) * step / 2.0) + i * step
        music_note(s, nx - size * 0.42, -size * 0.62, size, colour="#ffffff", ow=ow * 0.5)
    s.circle(0, 20, 4, fill=INK)
    s.close()


def cane(s, cx, cy, k, ow, rotate=None):
    _at(s, cx, cy, k, rotate)
    s.path("M10,90 L10,-50 C10,-94 -50,-94 -50,-56", stroke=INK, stroke_width=ow + 14,
           stroke_linecap="round")
    s.path("M10,90 L10,-50 C10,-94 -50,-94 -50,-56", stroke=WALNUT, stroke_width=14,
           stroke_linecap="round")
    s.path("M10,86 L10,-50", stroke=WOOD_L, stroke_width=4, opacity=0.6)
    s.rect(3, 84, 14, 12, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    s.rect(3, -44, 14, 10, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    s.close()


def open_ladder(s, cx, cy, k, ow):
    """The unfolded ladder as an item: both sections in one straight line, the hinge between,
    lying across the picture corner to corner, as large as the picture allows so that its rails
    still read as wood in a bar slot; the outline is kept light for the same reason."""
    _at(s, cx, cy, k, rotate=45)
    s.open("scale(0.31)")
    w = ow * 0.6 / 0.31
    _ladder_section(s, -56, -380, 112, 380, 5, w, seed=2)
    _ladder_section(s, -56, 0, 112, 380, 5, w, seed=1)
    ladder_hinge(s, 0, 0, 112, w)
    s.close()
    s.close()


def leaning_ladder(s, x0, y0, x1, y1, width, ow, rungs=8):
    """The unfolded ladder leaning from the floor (x0, y0) to the top (x1, y1): two sections
    with the hinge at the middle, as the item shows it."""
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.degrees(math.atan2(x1 - x0, -(y1 - y0)))
    k = width / 112.0
    s.open("translate(%s,%s) rotate(%s) scale(%s)" % (fmt(x0), fmt(y0), fmt(angle), fmt(k)))
    w = ow / k
    half = length / k / 2.0
    per = max(2, rungs // 2)
    _ladder_section(s, -56, -2 * half, 112, half, per, w, seed=2)
    _ladder_section(s, -56, -half, 112, half, per, w, seed=1)
    ladder_hinge(s, 0, -half, 112, w)
    s.close()


