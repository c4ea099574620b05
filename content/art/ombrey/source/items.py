"""The 29 item pictures: one drawing per item for the bar, the item dialog, the balloons and the
views where the item lies.

Each item is drawn in a 200 x 200 box (its picture, on the soft shadow every item picture has).
A view that shows an item calls place(), which draws the same function scaled to the view: there
is never a second drawing of an item.
"""

import math

from art import (picture, fmt, shade, mix, smooth, limb, blob, rng, INK, PAPER, IRON, IRON_L, IRON_D,
                 RUST, APPLE, APPLE_D, CARROT, CARROT_D, WOOD, WOOD_D, WOOD_L, WHEAT, WHEAT_D, WHEAT_L,
                 SAGE, SAGE_D, BRASS, BRASS_D, BRASS_L, COPPER, COPPER_D, COPPER_L, SILVER, SILVER_D,
                 SILVER_L, TIN, TIN_D, WATER, WATER_D, DRESSER_BLUE, DRESSER_BLUE_L, DRESSER_BLUE_D)
import characters

OW = 4.0   # outline in the 200 x 200 item box


# Single items --------------------------------------------------------------------------
def potato(s, ow):
    r = rng("potato")
    d = blob(s, 100, 104, 66, 48, r, n=10, jitter=0.1)
    s.path(d, fill=s.radial([(0, "#e8c996"), (0.55, "#c99c60"), (1, "#8e6436")], cx="38%", cy="34%"),
           stroke=INK, stroke_width=ow, transform="rotate(-12 100 104)")
    # Eyes: little dimples with a sprout in one of them.
    for (x, y, a) in ((64, 92, -20), (112, 78, 10), (138, 112, 30), (92, 128, 0), (150, 88, -40)):
        s.path("M%s,%s q4,-3 8,0" % (fmt(x - 4), fmt(y)), stroke="#6e4a26", stroke_width=ow * 0.7,
               stroke_linecap="round", transform="rotate(%s %s %s)" % (a, x, y))
    s.circle(150, 88, 4, fill="#b4c47e", stroke=INK, stroke_width=ow * 0.4)
    for (x, y, rr) in ((80, 112, 3), (124, 98, 2.5), (104, 96, 2)):
        s.circle(x, y, rr, fill="#8e6436", opacity=0.6)
    s.ellipse(78, 82, 18, 9, fill="#fff6e0", opacity=0.45, transform="rotate(-25 78 82)")


def bucket(s, ow, full=False):
    """A tin bucket with a wire bail; full, its water brims and catches the light."""
    tin = s.linear([(0, TIN_D), (0.25, SILVER_L), (0.5, TIN), (1, shade(TIN_D, -0.2))], x1="0%", y1="0%",
                   x2="100%", y2="0%")
    # The bail, behind and in front.
    s.path("M40,70 C40,-4 160,-4 160,70", stroke=INK, stroke_width=ow + 4)
    s.path("M40,70 C40,-4 160,-4 160,70", stroke=SILVER_D, stroke_width=4)
    s.path("M44,74 L58,170 C70,182 130,182 142,170 L156,74 Z", fill=tin, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    for y, w in ((104, 0.9), (140, 0.8)):
        s.path("M%s,%s C80,%s 120,%s %s,%s" % (fmt(100 - 54 * w), y, y + 10, y + 10, fmt(100 + 54 * w), y),
               stroke=TIN_D, stroke_width=ow * 0.9, opacity=0.8)
    s.ellipse(100, 74, 57, 16, fill=s.linear([(0, "#6f777d"), (1, "#454b50")]), stroke=INK, stroke_width=ow)
    if full:
        s.ellipse(100, 77, 51, 12, fill=s.linear([(0, "#b9d6e2"), (0.6, WATER), (1, WATER_D)]))
        s.path("M66,76 C80,70 96,72 108,76", stroke="#ffffff", stroke_width=ow * 0.8, opacity=0.8,
               stroke_linecap="round")
        s.path("M156,82 C166,96 160,104 154,100", fill="#b9d6e2", stroke=INK, stroke_width=ow * 0.6)
    s.ellipse(100, 74, 57, 16, stroke=SILVER_L, stroke_width=ow * 0.7, opacity=0.7)
    s.circle(40, 74, 6, fill=SILVER_D, stroke=INK, stroke_width=ow * 0.6)
    s.circle(160, 74, 6, fill=SILVER_D, stroke=INK, stroke_width=ow * 0.6)
    s.path("M62,92 L72,164", stroke="#ffffff", stroke_width=ow * 1.6, opacity=0.45, stroke_linecap="round")


def hoe(s, ow):
    """Hobb's hoe: a long ash handle, an iron gooseneck curving over and a wide flat blade on it,
    its bright cutting edge down."""
    limb(s, [(32, 188), (84, 116), (128, 54)], 11, "#c8a06a", ow, highlight="#f4dcae")
    s.path("M44,172 L86,112", stroke=WOOD_D, stroke_width=2, opacity=0.5)
    neck = "M126,56 C134,30 166,26 170,52 L168,74"
    s.path(neck, stroke=INK, stroke_width=8 + 2 * ow, stroke_linecap="round")
    s.path(neck, stroke=IRON_L, stroke_width=8, stroke_linecap="round")
    s.rect(118, 50, 16, 22, rx=3, fill=IRON, stroke=INK, stroke_width=ow * 0.8, transform="rotate(35 126 61)")
    s.path("M132,76 L196,66 L198,108 L130,120 Z", fill=s.linear([(0, IRON), (0.6, IRON_L), (1, "#9aa0aa")]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M132,114 L197,102", stroke="#eef1f4", stroke_width=ow * 1.1, opacity=0.9, stroke_linecap="round")
    s.circle(168, 80, 3.5, fill=IRON_D)


def rope(s, ow):
    """A coil of hemp rope, its end hanging loose."""
    hemp = "#d4b27a"
    for i, (rx, ry) in enumerate(((70, 40), (58, 33), (46, 26))):
        cy = 108 - i * 4
        s.ellipse(100, cy, rx, ry, stroke=INK, stroke_width=14 + 2 * ow)
        s.ellipse(100, cy, rx, ry, stroke=hemp, stroke_width=14)
        s.ellipse(100, cy, rx, ry, stroke="#8e6e3e", stroke_width=14, stroke_dasharray="3,7", opacity=0.55)
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(100 - rx), fmt(cy - 2), fmt(rx), fmt(ry), fmt(100 + rx), fmt(cy - 2)),
               stroke="#fff0d0", stroke_width=3, opacity=0.5)
    d = limb(s, [(150, 120), (168, 146), (160, 174), (138, 184)], 13, hemp, ow)
    s.path(d, stroke="#8e6e3e", stroke_width=13, stroke_dasharray="3,7", opacity=0.55)
    s.path("M132,178 l-8,10 M138,184 l-4,12 M144,182 l2,12", stroke="#b8925a", stroke_width=3, stroke_linecap="round")


def carrot(s, ow):
    s.open("rotate(-35 100 100)")
    leaves = [("M100,40 C86,10 72,0 60,4", SAGE_D), ("M100,40 C100,8 104,-6 112,-12", SAGE),
              ("M100,40 C114,14 130,6 142,8", SAGE_D)]
    for d, c in leaves:
        s.path(d, stroke=INK, stroke_width=12 + 2 * ow, stroke_linecap="round")
        s.path(d, stroke=c, stroke_width=12, stroke_linecap="round")
    s.path("M72,44 C72,30 128,30 128,44 C128,90 112,150 100,190 C88,150 72,90 72,44 Z",
           fill=s.linear([(0, CARROT_D), (0.35, "#f7a45a"), (0.6, CARROT), (1, CARROT_D)], x1="0%", y1="0%",
                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    for y, w in ((64, 22), (88, 18), (112, 14), (136, 10), (158, 6)):
        s.path("M%s,%s q8,4 %s,0" % (fmt(100 - w), y, fmt(w)), stroke=CARROT_D, stroke_width=ow * 0.6,
               opacity=0.8, stroke_linecap="round")
    s.path("M82,50 C82,80 88,110 94,140", stroke="#ffd2a0", stroke_width=ow, opacity=0.7, stroke_linecap="round")
    s.close()


def sticks(s, ow):
    """A bundle of apple-wood sticks tied with twine, pale cut ends towards us."""
    r = rng("sticks")
    bark = "#8a6a52"
    ends = []
    for i, (dy, dx) in enumerate(((-26, -4), (-8, 6), (10, -6), (26, 4), (-16, 12), (16, 14))):
        y = 100 + dy
        x0, x1 = 24 + dx, 170 + dx + r.uniform(-6, 6)
        s.open("rotate(-18 100 100)")
        s.rect(x0, y - 9, x1 - x0, 18, rx=8, fill=s.linear([(0, shade(bark, 0.2)), (0.5, bark), (1, shade(bark, -0.35))]),
               stroke=INK, stroke_width=ow * 0.9)
        s.path("M%s,%s l10,-4 M%s,%s l8,3" % (fmt(x0 + 40 + i * 7), fmt(y - 2), fmt(x0 + 80), fmt(y + 3)),
               stroke=shade(bark, -0.4), stroke_width=2)
        s.close()
        ends.append((x1, y))
    s.open("rotate(-18 100 100)")
    for x1, y in ends:
        s.ellipse(x1, y, 6, 9, fill="#ecd3a4", stroke=INK, stroke_width=ow * 0.7)
        s.ellipse(x1, y, 2.5, 4, fill="#c8a06a")
    s.path("M96,62 C88,80 88,120 96,138 M106,62 C98,80 98,120 106,138", stroke=INK, stroke_width=8, fill="none")
    s.path("M96,62 C88,80 88,120 96,138 M106,62 C98,80 98,120 106,138", stroke="#d9c08a", stroke_width=5)
    s.path("M106,138 C116,150 120,158 112,166", stroke="#d9c08a", stroke_width=4, stroke_linecap="round")
    s.path("M58,76 l6,-10 l6,6", stroke=SAGE_D, stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
    s.ellipse(70, 64, 9, 5, fill=SAGE, stroke=INK, stroke_width=ow * 0.5, transform="rotate(-30 70 64)")
    s.close()


def ladle(s, ow):
    """Pottle's big iron ladle: a deep round bowl on a long handle that ends in a hook."""
    iron = s.linear([(0, IRON_L), (0.5, "#7a7f88"), (1, IRON_D)])
    d = "M62,132 C96,96 130,60 168,26 C178,18 186,24 178,34"
    s.path(d, stroke=INK, stroke_width=12 + 2 * ow, stroke_linecap="round")
    s.path(d, stroke=IRON, stroke_width=12, stroke_linecap="round")
    s.path("M70,122 C100,92 130,62 164,32", stroke="#9aa0aa", stroke_width=3, opacity=0.7, stroke_linecap="round")
    s.path("M14,124 C14,180 100,188 104,132 Z", fill=iron, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.ellipse(59, 128, 45, 12, fill="#202024", stroke=INK, stroke_width=ow)
    s.path("M24,142 C30,166 56,174 76,170", stroke="#9aa0aa", stroke_width=ow, opacity=0.6, stroke_linecap="round")
    s.circle(94, 122, 5, fill=RUST, opacity=0.6)


def apple(s, ow, big=True):
    k = 1.0 if big else 0.7
    s.open("translate(100,108) scale(%s)" % fmt(k))
    s.path("M0,-46 C30,-70 74,-50 72,-4 C70,44 36,70 0,58 C-36,70 -70,44 -72,-4 C-74,-50 -30,-70 0,-46 Z",
           fill=s.radial([(0, "#f08a70"), (0.45, APPLE), (1, APPLE_D)], cx="36%", cy="32%"), stroke=INK,
           stroke_width=ow / k)
    s.path("M0,-44 C-2,-60 2,-74 10,-84", stroke=INK, stroke_width=(7 + 2 * ow) / k, stroke_linecap="round")
    s.path("M0,-44 C-2,-60 2,-74 10,-84", stroke=WOOD_D, stroke_width=7 / k, stroke_linecap="round")
    s.path("M8,-70 C24,-92 52,-88 58,-76 C40,-62 20,-62 8,-70 Z", fill=s.linear([(0, "#a8c58a"), (1, SAGE_D)]),
           stroke=INK, stroke_width=ow * 0.8 / k)
    s.path("M12,-71 C28,-78 44,-80 54,-77", stroke=SAGE_D, stroke_width=2 / k)
    s.ellipse(-34, -18, 14, 22, fill="#ffffff", opacity=0.35, transform="rotate(25 -34 -18)")
    s.circle(-40, -30, 5, fill="#ffffff", opacity=0.7)
    s.close()


def dresser_key(s, ow):
    """Nan's key of the blue dresser: a brass key with a trefoil bow and a blue ribbon bow."""
    brass = s.linear([(0, "#fff0b8"), (0.4, BRASS_L), (1, BRASS_D)])
    s.open("rotate(-30 100 100)")
    for cx, cy in ((44, 84), (44, 116), (22, 100)):
        s.circle(cx, cy, 17, fill=brass, stroke=INK, stroke_width=ow)
    s.circle(42, 100, 16, fill=brass)
    for cx, cy in ((44, 84), (44, 116), (22, 100)):
        s.circle(cx, cy, 6, fill="#5a4020")
    s.rect(58, 93, 110, 14, rx=5, fill=brass, stroke=INK, stroke_width=ow)
    s.path("M140,107 h10 v22 h8 v-10 h8 v18 h-26 Z", fill=brass, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M62,97 L162,97", stroke="#ffffff", stroke_width=ow * 0.7, opacity=0.6)
    s.close()
    # The ribbon through the bow, tied in a bow of its own.
    blue = s.linear([(0, DRESSER_BLUE_L), (1, DRESSER_BLUE_D)])
    s.path("M46,118 C30,140 22,160 34,178 L46,170 C40,156 46,140 54,124 Z", fill=blue, stroke=INK, stroke_width=ow * 0.8)
    s.path("M52,118 C60,140 78,150 84,170 L70,174 C64,156 52,144 46,124 Z", fill=blue, stroke=INK, stroke_width=ow * 0.8)
    s.path("M48,112 C20,96 14,124 46,120 C72,130 82,100 48,112 Z", fill=blue, stroke=INK, stroke_width=ow * 0.8)
    s.circle(48, 116, 7, fill=DRESSER_BLUE_D, stroke=INK, stroke_width=ow * 0.6)


def coin(s, ow, metal, motif, cx=100, cy=100, r=70):
    """A penny of the hamlet: a milled rim and a motif in relief (wheat ear, sheep, hen)."""
    base, dark, light = {"copper": (COPPER, COPPER_D, COPPER_L), "silver": (SILVER, SILVER_D, SILVER_L),
                         "brass": (BRASS, BRASS_D, BRASS_L)}[metal]
    s.circle(cx + 3, cy + 5, r, fill=INK, opacity=0.25)
    s.circle(cx, cy, r, fill=s.radial([(0, light), (0.55, base), (1, dark)], cx="36%", cy="32%"), stroke=INK,
             stroke_width=ow)
    s.circle(cx, cy, r * 0.84, stroke=dark, stroke_width=ow * 0.9)
    s.circle(cx, cy, r * 0.92, stroke=dark, stroke_width=ow * 0.6, stroke_dasharray="2,4", opacity=0.8)
    k = r / 70.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(k)))
    relief = dict(fill=shade(base, 0.15), stroke=dark, stroke_width=ow * 0.9 / k, stroke_linejoin="round")
    if motif == "wheat":
        s.path("M0,44 C-2,10 2,-20 0,-46", stroke=dark, stroke_width=5, stroke_linecap="round")
        for i in range(5):
            y = -36 + i * 14
            for side in (-1, 1):
                s.ellipse(side * 9, y, 6, 11, transform="rotate(%s %s %s)" % (side * 28, side * 9, y), **relief)
        s.ellipse(0, -50, 5, 9, **relief)
    elif motif == "sheep":
        s.path("M-34,6 C-40,-10 -26,-22 -14,-18 C-10,-30 10,-30 14,-18 C26,-24 38,-10 32,4 C40,14 28,28 16,22 "
               "C8,32 -10,32 -16,22 C-30,28 -42,16 -34,6 Z", **relief)
        s.ellipse(-36, -8, 12, 9, fill=shade(base, -0.1), stroke=dark, stroke_width=ow * 0.9 / k)
        s.circle(-39, -10, 2.5, fill=dark)
        for x in (-14, 12):
            s.rect(x - 3, 24, 6, 16, rx=2, fill=shade(base, -0.05), stroke=dark, stroke_width=ow * 0.6 / k)
    elif motif == "hen":
        s.path("M-30,10 C-34,-14 -14,-24 0,-20 C6,-34 26,-36 28,-22 C36,-20 38,-12 30,-10 C34,6 22,26 0,28 "
               "C-20,30 -30,22 -30,10 Z", **relief)
        s.path("M-30,6 C-44,-4 -46,-22 -36,-30 C-34,-18 -30,-8 -22,-4", **relief)
        s.path("M6,-30 q4,-10 8,-2 q4,-10 8,0", stroke=dark, stroke_width=4 / k, stroke_linecap="round")
        s.circle(16, -22, 2.5, fill=dark)
        s.path("M-6,4 C0,14 12,14 18,6", stroke=dark, stroke_width=3 / k, stroke_linecap="round")
        s.path("M-4,28 v10 M8,28 v10", stroke=dark, stroke_width=4 / k, stroke_linecap="round")
    s.close()
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - r * 0.62), fmt(cy - r * 0.42), fmt(r * 0.75), fmt(r * 0.75),
                                          fmt(cx - r * 0.05), fmt(cy - r * 0.74)),
           stroke="#ffffff", stroke_width=ow * 1.4, opacity=0.55, stroke_linecap="round")


def wool(s, ow):
    """A ball of red wool, its strands wound across it, a loose end trailing."""
    s.circle(100, 104, 62, fill=s.radial([(0, "#ec7a6c"), (0.6, APPLE), (1, APPLE_D)], cx="38%", cy="34%"),
             stroke=INK, stroke_width=ow)
    strands = []
    for a, off in ((-30, -30), (-30, 0), (-30, 30), (40, -20), (40, 12), (95, -10), (95, 24)):
        strands.append("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(100 - 60), fmt(104 + off), fmt(100 - 20), fmt(104 + off - 24),
                                                      fmt(100 + 20), fmt(104 + off - 24), fmt(100 + 60), fmt(104 + off)))
        s.path(strands[-1], stroke=APPLE_D, stroke_width=ow * 0.8, opacity=0.75,
               transform="rotate(%s 100 104)" % a)
        s.path(strands[-1], stroke="#f39a8c", stroke_width=ow * 0.5, opacity=0.5,
               transform="rotate(%s 100 102)" % a)
    s.circle(100, 104, 62, stroke=INK, stroke_width=ow)
    limb(s, [(146, 146), (168, 168), (150, 184), (176, 190)], 5, APPLE, ow * 0.7)
    s.ellipse(78, 80, 16, 10, fill="#ffffff", opacity=0.3, transform="rotate(-30 78 80)")


def little_key(s, ow):
    """The little iron key of the corn bin: a plain ring bow, dark and a bit rusty."""
    iron = s.linear([(0, "#8a909a"), (0.45, IRON_L), (1, IRON)])
    s.open("rotate(-35 100 100)")
    s.circle(52, 100, 28, stroke=INK, stroke_width=14 + 2 * ow)
    s.circle(52, 100, 28, stroke=iron, stroke_width=14)
    s.path("M32,84 A26,26 0 0 1 56,74", stroke="#c4cad2", stroke_width=3, opacity=0.7, stroke_linecap="round")
    s.rect(80, 93, 86, 14, rx=4, fill=iron, stroke=INK, stroke_width=ow)
    s.path("M138,107 h10 v20 h10 v-12 h8 v20 h-28 Z", fill=iron, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.circle(120, 104, 4, fill=RUST, opacity=0.7)
    s.circle(60, 124, 5, fill=RUST, opacity=0.6)
    s.close()


def magnet(s, ow):
    """A red horseshoe magnet with bright steel tips."""
    red = s.linear([(0, "#e8685a"), (0.5, APPLE), (1, APPLE_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.open("rotate(-20 100 100)")
    s.path("M40,60 L40,104 C40,176 160,176 160,104 L160,60 L124,60 L124,104 C124,134 76,134 76,104 L76,60 Z",
           fill=red, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    for x in (40, 124):
        s.rect(x, 30, 36, 32, fill=s.linear([(0, SILVER_L), (1, SILVER_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
    s.path("M50,110 C52,140 70,156 96,158", stroke="#ffb0a6", stroke_width=ow * 1.2, opacity=0.7, stroke_linecap="round")
    s.close()


def picker(s, ow):
    """A fruit picker: a long pole with a wire cup and fingers at its end."""
    limb(s, [(24, 190), (80, 126), (132, 70)], 9, "#c8a06a", ow, highlight="#f4dcae")
    s.path("M124,78 L140,62", stroke=INK, stroke_width=10 + 2 * ow, stroke_linecap="round")
    s.path("M124,78 L140,62", stroke=SILVER_D, stroke_width=10, stroke_linecap="round")
    # The wire cup, seen from the side, with its fingers reaching up.
    cup = "M118,56 C116,86 160,96 182,70 L188,34 L112,34 Z"
    s.path(cup, fill="#f3ead6", opacity=0.25)
    for i in range(6):
        x = 114 + i * 14.5
        s.path("M%s,32 C%s,20 %s,14 %s,8" % (fmt(x), fmt(x), fmt(x + 2), fmt(x + 4)), stroke=INK,
               stroke_width=4 + ow, stroke_linecap="round")
        s.path("M%s,32 C%s,20 %s,14 %s,8" % (fmt(x), fmt(x), fmt(x + 2), fmt(x + 4)), stroke=SILVER,
               stroke_width=4, stroke_linecap="round")
    for d in ("M114,34 C114,80 176,90 188,34", "M114,50 C132,76 170,76 186,52", "M150,34 L150,80",
              "M130,34 C130,66 138,78 144,82", "M170,34 C170,64 166,76 160,82"):
        s.path(d, stroke=INK, stroke_width=3 + ow * 0.6, stroke_linecap="round")
        s.path(d, stroke=SILVER, stroke_width=3, stroke_linecap="round")
    s.ellipse(151, 34, 38, 8, stroke=INK, stroke_width=4 + ow * 0.6)
    s.ellipse(151, 34, 38, 8, stroke=SILVER_L, stroke_width=4)


def pendulum(s, ow):
    """The brass pendulum of Nan's clock: a flat rod, a hook at the top, a round bob."""
    brass = s.linear([(0, "#fff0b8"), (0.4, BRASS_L), (1, BRASS_D)])
    s.open("rotate(-28 100 100)")
    s.path("M100,14 C92,14 92,26 100,26", stroke=INK, stroke_width=5 + ow)
    s.path("M100,14 C92,14 92,26 100,26", stroke=BRASS_D, stroke_width=5)
    s.rect(95, 24, 10, 104, rx=3, fill=brass, stroke=INK, stroke_width=ow)
    s.circle(100, 150, 38, fill=s.radial([(0, "#fff6d0"), (0.35, BRASS_L), (0.8, BRASS), (1, BRASS_D)],
                                         cx="38%", cy="34%"), stroke=INK, stroke_width=ow)
    s.circle(100, 150, 28, stroke=BRASS_D, stroke_width=ow * 0.7)
    s.path("M80,134 C86,124 96,120 106,120", stroke="#ffffff", stroke_width=ow * 1.2, opacity=0.6, stroke_linecap="round")
    s.close()


def winding_key(s, ow):
    """A brass clock key: butterfly wings over a square barrel."""
    brass = s.linear([(0, "#fff0b8"), (0.4, BRASS_L), (1, BRASS_D)])
    s.open("rotate(-25 100 100)")
    s.path("M100,86 C70,40 20,52 30,84 C36,104 70,104 100,96 C130,104 164,104 170,84 C180,52 130,40 100,86 Z",
           fill=brass, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.circle(64, 76, 11, fill="#7a5a20")
    s.circle(136, 76, 11, fill="#7a5a20")
    s.rect(88, 94, 24, 78, rx=4, fill=brass, stroke=INK, stroke_width=ow)
    s.rect(92, 160, 16, 14, fill=INK, opacity=0.7)
    s.path("M94,100 L94,156", stroke="#ffffff", stroke_width=ow * 0.8, opacity=0.5)
    s.path("M40,70 C48,56 64,54 78,62", stroke="#ffffff", stroke_width=ow, opacity=0.55, stroke_linecap="round")
    s.close()


def corn_scoop(s, ow):
    """A tin scoop heaped with golden corn."""
    tin = s.linear([(0, SILVER_L), (0.5, TIN), (1, TIN_D)])
    s.open("rotate(-12 100 100)")
    s.rect(146, 100, 46, 22, rx=10, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    s.path("M14,80 L148,80 L148,144 C148,160 28,168 14,144 Z", fill=tin, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    r = rng("corn")
    kernels = []
    for i in range(34):
        x = r.uniform(24, 142)
        y = 80 - r.uniform(0, 30) * math.sin(math.pi * (x - 14) / 134.0)
        kernels.append((x, y))
    kernels.sort(key=lambda p: p[1])
    s.path("M14,82 C40,44 118,40 148,82 Z", fill=WHEAT_D, stroke=INK, stroke_width=ow * 0.8)
    for x, y in kernels:
        s.ellipse(x, y + 4, 7, 5.5, fill=s.radial([(0, "#ffe79a"), (1, WHEAT)], cx="35%", cy="35%"),
                  stroke=WHEAT_D, stroke_width=1.4)
    s.path("M24,96 L130,96", stroke="#ffffff", stroke_width=ow, opacity=0.5)
    s.close()
    for (x, y) in ((40, 150), (62, 164), (150, 156)):
        s.ellipse(x, y, 6, 4.5, fill=WHEAT, stroke=WHEAT_D, stroke_width=1.4)


def fish(s, ow):
    """A silver river fish with a blue back and a tail fin."""
    s.open("rotate(-14 100 100)")
    body = "M26,100 C50,60 126,56 152,96 C126,138 50,140 26,100 Z"
    s.path("M148,98 L188,66 C182,88 182,108 188,132 Z", fill=s.linear([(0, SILVER_L), (1, SILVER_D)]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M86,66 C96,48 116,48 126,70", fill=SILVER_D, stroke=INK, stroke_width=ow * 0.8)
    s.path(body, fill=s.linear([(0, "#6f8fa8"), (0.35, "#b9cdd8"), (0.6, SILVER_L), (1, SILVER)]), stroke=INK,
           stroke_width=ow)
    scales = []
    for row, y in enumerate((86, 100, 114)):
        for i in range(5):
            x = 70 + i * 14 + (row % 2) * 7
            scales.append("M%s,%s q6,6 0,12" % (fmt(x), fmt(y - 6)))
    s.path(" ".join(scales), stroke=SILVER_D, stroke_width=1.6, opacity=0.7)
    s.path("M56,80 C52,92 52,110 58,120", stroke=SILVER_D, stroke_width=ow * 0.8)
    s.circle(42, 94, 7, fill="#ffffff", stroke=INK, stroke_width=ow * 0.6)
    s.circle(41, 94, 3.5, fill=INK)
    s.path("M28,106 q6,2 10,-1", stroke=INK, stroke_width=2, stroke_linecap="round")
    s.path("M70,74 C90,66 114,66 130,74", stroke="#ffffff", stroke_width=ow, opacity=0.5, stroke_linecap="round")
    s.close()


def _ladder_rails(s, x0, y0, x1, y1, w, rungs, ow, wood=WOOD_L):
    """A straight ladder from (x0, y0) to (x1, y1), w wide, rungs across."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * w / 2.0, dx / ln * w / 2.0
    for i in range(rungs):
        t = (i + 0.5) / rungs
        px, py = x0 + dx * t, y0 + dy * t
        s.line(px - nx, py - ny, px + nx, py + ny, stroke=INK, width=6 + 2 * ow * 0.7, stroke_linecap="round")
        s.line(px - nx, py - ny, px + nx, py + ny, stroke=WOOD, width=6, stroke_linecap="round")
    for side in (-1, 1):
        limb(s, [(x0 + side * nx, y0 + side * ny), (x1 + side * nx, y1 + side * ny)], 8, wood, ow * 0.8,
             cap="butt", highlight="#f4dcae")


def folded_ladder(s, ow):
    """The ladder folded in three on its hinges, a leather strap buckled round its middle."""
    s.open("rotate(-14 100 100)")
    for i, dx in enumerate((16, 0, -16)):
        _ladder_rails(s, 70 + dx, 22 + i * 4, 70 + dx, 178 - i * 4, 44, 5, ow, wood=shade(WOOD_L, -0.08 * i))
    for y in (26, 174):
        s.rect(40, y - 6, 80, 12, rx=5, fill=IRON_L, stroke=INK, stroke_width=ow * 0.7)
    # The strap, in the middle where the item dialog's tap opens it.
    s.path("M34,86 L140,80 L142,114 L36,120 Z", fill=s.linear([(0, "#a0603a"), (1, "#6a3a20")]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M38,92 L138,86 M40,114 L140,108", stroke="#d8a070", stroke_width=1.6, stroke_dasharray="5,4", opacity=0.8)
    s.rect(110, 78, 30, 40, rx=4, fill="none", stroke=INK, stroke_width=ow + 5)
    s.rect(110, 78, 30, 40, rx=4, fill="none", stroke=BRASS, stroke_width=5)
    s.line(112, 98, 146, 96, stroke=INK, width=4, stroke_linecap="round")
    s.path("M140,88 C156,86 160,98 152,116 L146,114 C150,102 148,96 140,96 Z", fill="#8a4a28", stroke=INK,
           stroke_width=ow * 0.7)
    s.close()


def open_ladder(s, ow):
    """The ladder unfolded: long, lying across the picture."""
    _ladder_rails(s, 28, 184, 172, 16, 40, 9, ow)
    for t in (1 / 3.0, 2 / 3.0):
        x, y = 28 + 144 * t, 184 - 168 * t
        s.circle(x - 16, y - 14, 5, fill=IRON_L, stroke=INK, stroke_width=ow * 0.6)
        s.circle(x + 16, y + 14, 5, fill=IRON_L, stroke=INK, stroke_width=ow * 0.6)


def fishing_rod(s, ow):
    """A bamboo rod with nodes, its line and a red-and-white float."""
    x0, y0, x1, y1 = 22, 186, 176, 18
    segs = 5
    for i in range(segs):
        t0, t1 = i / float(segs), (i + 1) / float(segs)
        w = 11 - i * 1.6
        limb(s, [(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0), (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)], w,
             "#d8c07a", ow * 0.8, cap="butt", highlight="#fff0c0")
        nx, ny = x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1
        s.circle(nx, ny, w * 0.62 + ow * 0.4, fill="#a88a46", stroke=INK, stroke_width=ow * 0.6)
    s.rect(24, 150, 22, 36, rx=6, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.7, transform="rotate(42 35 168)")
    s.path("M176,18 C188,60 186,110 170,140", stroke=INK, stroke_width=1.8, opacity=0.8)
    s.ellipse(168, 146, 8, 11, fill="#ffffff", stroke=INK, stroke_width=ow * 0.6)
    s.path("M160,146 A8,11 0 0 1 176,146 Z", fill=APPLE, stroke=INK, stroke_width=ow * 0.5)
    s.path("M168,157 C168,166 164,170 160,166", stroke=SILVER_D, stroke_width=2.4, stroke_linecap="round")
    s.circle(86, 128, 8, stroke=INK, stroke_width=5)
    s.circle(86, 128, 8, stroke=SILVER, stroke_width=3)


def pie(s, ow, baked=False):
    """Posy's apple pie in its tin dish, seen a little from above: pale and raw, or baked golden
    with steam."""
    crust = ("#f6e0a8", "#d9b070") if not baked else ("#eaa646", "#a8661e")
    filling = "#f0d68a" if not baked else "#c0702a"
    cy, rx, ry = 104, 84, 44
    s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        fmt(100 - rx - 4), cy, fmt(100 - rx + 14), cy + ry + 24, fmt(60), cy + ry + 42, fmt(140), cy + ry + 42,
        fmt(100 + rx - 14), cy + ry + 24, fmt(100 + rx + 4), cy), fill=s.linear([(0, SILVER_L), (1, TIN_D)]),
        stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.ellipse(100, cy, rx + 4, ry + 4, fill=SILVER_D, stroke=INK, stroke_width=ow)
    s.ellipse(100, cy, rx - 8, ry - 6, fill=filling)
    for (x, y) in ((72, 92), (116, 88), (92, 112), (134, 108), (60, 112), (104, 128)):
        s.ellipse(x, y, 10, 5, fill="#fbf0c0" if not baked else "#e8a850", opacity=0.9)
    strips = []
    for i in range(-3, 4):
        x = 100 + i * 21
        hh = (ry - 8) * math.sqrt(max(0, 1 - ((x - 100) / float(rx - 8)) ** 2))
        strips.append("M%s,%s L%s,%s" % (fmt(x), fmt(cy - hh), fmt(x), fmt(cy + hh)))
    for j in range(-2, 3):
        y = cy + j * 14
        hw = (rx - 8) * math.sqrt(max(0, 1 - ((y - cy) / float(ry - 6)) ** 2))
        strips.append("M%s,%s L%s,%s" % (fmt(100 - hw), fmt(y), fmt(100 + hw), fmt(y)))
    s.path(" ".join(strips), stroke=INK, stroke_width=9 + ow * 0.9, stroke_linecap="round", opacity=0.85)
    s.path(" ".join(strips), stroke=crust[0], stroke_width=9, stroke_linecap="round")
    s.path(" ".join(strips), stroke=crust[1], stroke_width=2, stroke_linecap="round", opacity=0.6,
           transform="translate(0,3)")
    s.ellipse(100, cy, rx - 4, ry - 3, stroke=INK, stroke_width=14 + ow)
    s.ellipse(100, cy, rx - 4, ry - 3, stroke=crust[0], stroke_width=14)
    crimp = " ".join("M%s,%s l%s,%s" % (fmt(100 + (rx - 4) * math.cos(a)), fmt(cy + (ry - 3) * math.sin(a)),
                                       fmt(6 * math.cos(a)), fmt(4 * math.sin(a)))
                     for a in [math.radians(d) for d in range(0, 360, 15)])
    s.path(crimp, stroke=crust[1], stroke_width=2.4, opacity=0.9)
    if baked:
        for x in (74, 104, 132):
            s.path("M%s,72 C%s,56 %s,46 %s,26" % (x, x - 10, x + 10, x), stroke="#ffffff", stroke_width=6,
                   stroke_linecap="round", opacity=0.5)
    s.path("M34,90 C50,70 80,62 110,62", stroke="#ffffff", stroke_width=ow, opacity=0.45, stroke_linecap="round")


# The table of items: name -> drawing in the 200 x 200 box.
DRAW = {
    "item001": potato,
    "item002": lambda s, ow: bucket(s, ow),
    "item003": hoe,
    "item004": rope,
    "item005": lambda s, ow: bucket(s, ow, full=True),
    "item006": carrot,
    "item007": sticks,
    "item008": ladle,
    "item009": apple,
    "item010": dresser_key,
    "item011": lambda s, ow: coin(s, ow, "copper", "wheat"),
    "item012": lambda s, ow: coin(s, ow, "silver", "sheep"),
    "item013": lambda s, ow: coin(s, ow, "brass", "hen"),
    "item014": wool,
    "item015": little_key,
    "item016": magnet,
    "item017": picker,
    "item018": pendulum,
    "item019": winding_key,
    "item020": corn_scoop,
    "item021": fish,
    "item022": folded_ladder,
    "item023": open_ladder,
    "item024": fishing_rod,
    # The dolls show their sizes: Bun fills the frame, Bobbin three quarters of it, Button half.
    "item025": lambda s, ow: characters.doll(s, 100, 190, 180, "bun", ow=ow),
    "item026": lambda s, ow: characters.doll(s, 100, 150, 96, "button", ow=ow),
    "item027": lambda s, ow: characters.doll(s, 100, 172, 138, "bobbin", ow=ow),
    "item028": lambda s, ow: pie(s, ow),
    "item029": lambda s, ow: pie(s, ow, baked=True),
}

NAMES = {n: "item%03d" % n for n in range(1, 30)}


def place(s, item, cx, cy, size, rotate=0, ow_px=2.2, shadow=False, flip=False):
    """Draws item ('item001' or 1) centred on (cx, cy) in a box size wide, as its picture shows it:
    the view's drawing of an item is its picture placed and scaled. ow_px is the outline width in
    the units the caller draws in (2.2 in room views, 3.2 in close-ups)."""
    name = NAMES[item] if isinstance(item, int) else item
    k = size / 200.0
    if shadow:
        s.ellipse(cx, cy + size * 0.41, size * 0.33, size * 0.05, fill=INK, opacity=0.22)
    t = "translate(%s,%s)" % (fmt(cx), fmt(cy))
    if rotate:
        t += " rotate(%s)" % fmt(rotate)
    t += " scale(%s,%s) translate(-100,-100)" % (fmt(-k if flip else k), fmt(k))
    s.open(t)
    DRAW[name](s, ow_px / k)
    s.close()


def item_picture(name):
    s = picture("items/" + name, 200, 200)
    s.ellipse(100, 182, 70, 10, fill=INK, opacity=0.18)
    DRAW[name](s, OW)
    return s


def build():
    for name in DRAW:
        item_picture(name)
