"""Room 4, Bram's workshop behind the little door, and its details 04_01 to 04_04.

The workshop is boarded and low, lit by one green work lamp hanging over the bench. As in the
hall, a detail draws the same pieces as view 04 through a Window (the part of the room view it
shows, enlarged), so it shows exactly what the room shows, closer. The cabinet's side (04_02) and
the flip book's pages (04_01_01) are seen face on, from where a player would stand to look.
"""

import math

from art import (Window, picture, sprite, hotspot, wall, floor, room_light, bake_light, poly_d, contact_shadow,
                 grain, group, rng, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D, BRASS_L, IRON, IRON_L,
                 CREAM, PAPER, RED, RED_D, BLUE, BLUE_D, YELLOW, GREEN, GREEN_D, LAMP, SKIN, shade, fmt,
                 star_points, VIEW_W, VIEW_H)
import pieces

COAT = "#2e2f3d"
LACQUER = ("#6e1f2b", "#b2404c")   # the cabinet's red doors: shadow, light
ARROW_CODE = ["up", "left", "down"]           # the flip book's pages; dial indices 0, 3, 2
SLIDER_CODE = {"red": 2, "yellow": 0, "blue": 1}   # the poster's balls: 0 low, 1 middle, 2 high
FLOOR_04 = ("#6b4a32", "#3b271a")

# Where things stand in view 04 (x, y of the local box's top-left, scale) ----------------------
CEIL_Y, FLOOR_Y = 46, 582
POSTER_AT = (40, 84, 0.84)      # local 200 x 280
LAMP_X, LAMP_SHADE_Y = 252, 150  # the work lamp: cord from the ceiling, shade at this height
LAMP_SRC = (252, 200)           # the bulb: the room's one light
BENCH_AT = (14, 396, 0.54)      # local 480 x 380
CAB_AT = (332, 150, 0.77)       # local front 260 x 600 (feet at 600), side panel 84 deep
AUTO_AT = (350, 214, 0.54)      # local 300 x 460, inside the cabinet
TRUNK_AT = (518, 590, 0.37)     # local 520 x 420
RACK_AT = (606, 130, 1.0)       # local 114 x 440, the props shelf on the right wall
CRATE_AT = (232, 596, 0.5)      # local 170 x 170

# The bench's drawer: three round arrow windows and the brass plate, in bench units.
BENCH_DIALS = [(150, 96), (240, 96), (330, 96)]
BENCH_DIAL_R = 40
BENCH_PLATE = (420, 96)
# The trunk's three slider slots (centre x, top and bottom of the knob's travel) and its clasp.
TRUNK_SLOTS = [(160, 190, 330), (260, 190, 330), (360, 190, 330)]
TRUNK_CLASP = (260, 390)
# The cabinet's side panel, seen in the room: near edge x 260, far edge x 260 + CAB_SIDE.
CAB_SIDE = 84
CAB_SOCKET = (302, 214)
CAB_BUTTON = (302, 320)


# Pieces ---------------------------------------------------------------------------------------
def poster(s, x, y, k, ow):
    """'The Great Bram' poster: the magician juggling three balls at three heights, a star border
    and a banner; one corner curls off its tack."""
    group(s, x, y, k)
    s.rect(6, 8, 200, 280, fill="#0b0705", opacity=0.25)
    s.path("M0,0 L200,0 L200,246 C190,262 186,272 176,280 L0,280 Z",
           fill=s.linear([(0, "#f7e8c4"), (0.6, "#efd9a6"), (1, "#dcc18a")]), stroke=INK, stroke_width=ow)
    s.path("M200,246 C186,250 178,262 176,280 C186,270 196,262 200,246 Z", fill="#c9ad78", stroke=INK,
           stroke_width=ow * 0.8)
    s.rect(10, 10, 180, 260, stroke=RED, stroke_width=ow * 1.6)
    s.rect(16, 16, 168, 248, stroke=RED_D, stroke_width=ow * 0.6, opacity=0.7)
    # Stage curtains at the sides and a spotlight behind him.
    s.path("M16,16 L52,16 C40,80 46,160 30,264 L16,264 Z", fill=RED, opacity=0.85)
    s.path("M184,16 L148,16 C160,80 154,160 170,264 L184,264 Z", fill=RED, opacity=0.85)
    s.ellipse(100, 200, 62, 70, fill="#fff6d8", opacity=0.7)
    # The three balls: their heights are the trunk's code.
    for i, c in enumerate((RED, YELLOW, BLUE)):
        height = SLIDER_CODE[("red", "yellow", "blue")[i]]
        bx, by = 54 + i * 46, 178 - height * 54
        s.path("M100,206 C%s,%s %s,%s %s,%s" % (fmt(78 + i * 22), 196, fmt(bx), fmt(by + 40), fmt(bx),
                                                fmt(by + 16)),
               stroke=INK, stroke_width=ow * 0.6, stroke_dasharray="4,5", opacity=0.55)
        s.circle(bx, by, 15, fill=s.radial([(0, shade(c, 0.5)), (0.6, c), (1, shade(c, -0.3))], cx="38%", cy="35%"),
                 stroke=INK, stroke_width=ow)
    # Bram in tails and top hat, arms up.
    s.path("M66,270 C66,232 134,232 134,270 Z", fill=COAT, stroke=INK, stroke_width=ow * 0.7)
    s.path("M92,236 L100,262 L108,236 Z", fill="#ffffff")
    s.path("M70,244 C56,230 48,218 46,206 M130,244 C144,230 152,218 154,206", stroke=COAT,
           stroke_width=ow * 3.2, stroke_linecap="round")
    s.circle(46, 204, 5, fill="#ffffff", stroke=INK, stroke_width=ow * 0.5)
    s.circle(154, 204, 5, fill="#ffffff", stroke=INK, stroke_width=ow * 0.5)
    s.circle(100, 216, 15, fill=SKIN, stroke=INK, stroke_width=ow * 0.6)
    s.path("M91,222 q5,4 9,0 q4,4 9,0", stroke="#5a3a26", stroke_width=ow * 0.8, stroke_linecap="round")
    s.rect(87, 178, 26, 26, fill="#1d1d25")
    s.rect(80, 200, 40, 6, rx=2, fill="#1d1d25")
    s.rect(87, 196, 26, 4, fill=RED)
    # A banner across the top with a flourish for the name, and stars.
    s.path("M28,22 L172,22 L164,34 L172,46 L28,46 L36,34 Z", fill=RED, stroke=INK, stroke_width=ow * 0.8)
    s.path("M46,34 C56,26 64,42 74,34 C84,26 92,42 102,34 C112,26 120,42 130,34 C140,26 148,42 156,34",
           stroke="#fbe7b0", stroke_width=ow * 0.9, stroke_linecap="round")
    for sx, sy, r in ((30, 70, 8), (170, 74, 8), (40, 150, 5), (162, 156, 5)):
        s.poly(star_points(sx, sy, r, r * 0.42), fill=BRASS, stroke=INK, stroke_width=ow * 0.4)
    for tx, ty in ((8, 8), (192, 8), (8, 272)):
        s.circle(tx, ty, 4, fill=IRON_L, stroke=INK, stroke_width=ow * 0.4)
    s.close()


def work_lamp(s, w):
    """The green enamel lamp on its cord, hung from the ceiling over the bench."""
    x, _ = w.pt(LAMP_X, 0)
    top = w.pt(0, 0)[1]
    sy = w.pt(0, LAMP_SHADE_Y)[1]
    f = w.f
    ow = w.px
    s.line(x, top, x, sy - 4 * f, stroke=INK, width=2.6 * f ** 0.8)
    s.rect(x - 5 * f, sy - 10 * f, 10 * f, 12 * f, rx=2 * f, fill=IRON_L, stroke=INK, stroke_width=ow * 0.7)
    s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - 8 * f), fmt(sy), fmt(x - 20 * f), fmt(sy + 6 * f), fmt(x - 30 * f), fmt(sy + 22 * f),
        fmt(x - 32 * f), fmt(sy + 34 * f), fmt(x + 32 * f), fmt(sy + 34 * f), fmt(x + 30 * f), fmt(sy + 22 * f),
        fmt(x + 20 * f), fmt(sy + 6 * f), fmt(x + 8 * f), fmt(sy)),
        fill=s.linear([(0, "#2f5a3a"), (0.35, "#6fa070"), (0.55, "#3f7048"), (1, "#21402a")], x1="0%", y1="0%",
                      x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.ellipse(x, sy + 34 * f, 32 * f, 6 * f, fill="#fff4cc", stroke=INK, stroke_width=ow * 0.8)
    s.ellipse(x, sy + 36 * f, 12 * f, 8 * f, fill="#fffbe6")
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 22 * f), fmt(sy + 24 * f), fmt(x - 18 * f), fmt(sy + 14 * f),
                                          fmt(x - 12 * f), fmt(sy + 8 * f), fmt(x - 6 * f), fmt(sy + 5 * f)),
           stroke="#ffffff", stroke_width=2 * f ** 0.7, opacity=0.4, stroke_linecap="round")


def ceiling_04(s, w):
    """Low ceiling boards and a squared beam along the wall top."""
    x0, y0, x1, _ = w.span()
    f = w.f
    yb = w.pt(0, CEIL_Y)[1]
    s.rect(x0, y0, x1 - x0, yb - y0, fill=s.linear([(0, "#2a1c14"), (1, "#4a3325")]))
    d = []
    xx = 30
    while xx < VIEW_W:
        a = w.pt(xx, 0)
        d.append("M%s,%s V%s" % (fmt(a[0]), fmt(a[1]), fmt(yb)))
        xx += 70
    s.path(" ".join(d), stroke="#1a110b", stroke_width=2 * f, opacity=0.6)
    by0 = w.pt(0, CEIL_Y - 18)[1]
    s.rect(x0, by0, x1 - x0, yb - by0 + 4 * f, fill=s.linear([(0, WALNUT), (1, WALNUT_D)]), stroke=INK,
           stroke_width=w.px * 0.8)
    grain(s, x0, by0 + 2 * f, x1 - x0, 18 * f, WALNUT_D, n=2, vertical=False, opacity=0.5, width=1.4 * f)
    s.rect(x0, yb + 4 * f, x1 - x0, 12 * f, fill=s.linear([(0, "#0b0705", 0.4), (1, "#0b0705", 0)]))


def wall_tools(s, x, y, k, ow):
    """Tools on nails over the bench: a saw, a hammer, pliers, a coil of rope; local 230 x 70."""
    group(s, x, y, k)
    for nx in (20, 84, 138, 192):
        s.circle(nx, 4, 2.5, fill=IRON, stroke=INK, stroke_width=ow * 0.4)
    # Saw: a handle with a hole and a toothed blade.
    s.path("M8,6 L36,6 L38,30 L30,34 L12,34 C6,26 6,14 8,6 Z", fill=WOOD, stroke=INK, stroke_width=ow)
    s.ellipse(22, 18, 6, 5, fill="#3a271b")
    s.path("M36,10 L70,14 L70,62 L32,34 Z", fill=s.linear([(0, "#d5d9de"), (1, "#8a9099")]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M70,62 " + " ".join("l-2.4,-3 l-2.4,3" for _ in range(7)), stroke=INK, stroke_width=ow * 0.5)
    # Hammer.
    s.rect(80, 8, 8, 56, rx=3, fill=WOOD_L, stroke=INK, stroke_width=ow)
    s.path("M70,8 L98,8 L98,20 L88,20 L88,16 L80,16 L80,20 L70,20 Z", fill=IRON_L, stroke=INK,
           stroke_width=ow * 0.8)
    # Pliers.
    s.path("M132,6 L140,30 M144,6 L136,30", stroke=INK, stroke_width=ow * 2.4, stroke_linecap="round")
    s.path("M136,30 C130,44 126,56 128,66 M140,30 C146,44 150,56 148,66", stroke=RED, stroke_width=ow * 2.2,
           stroke_linecap="round")
    s.circle(138, 30, 3, fill=BRASS, stroke=INK, stroke_width=ow * 0.4)
    # A coil of rope.
    for i, r in enumerate((22, 17, 12)):
        s.ellipse(192, 30, r, r * 0.9, stroke=INK, stroke_width=ow + 3.5)
        s.ellipse(192, 30, r, r * 0.9, stroke="#c9a46a", stroke_width=3.5)
    s.path("M206,44 C214,56 210,64 216,70", stroke="#c9a46a", stroke_width=3.5, stroke_linecap="round")
    s.close()


def flip_book_cover(s, x, y, w, h, ow):
    """The flip book's cover, upright: purple cloth, a gold top hat and stars."""
    s.rect(x, y, w, h, rx=w * 0.06, fill=s.linear([(0, "#6a4282"), (0.5, "#553470"), (1, "#3a2250")], x1="0%",
                                                   y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.88, rx=w * 0.04, stroke=BRASS, stroke_width=ow * 0.7)
    cx, cy = x + w * 0.5, y + h * 0.5
    hw = w * 0.2
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(cx - hw), fmt(cy + h * 0.1), fmt(cx - hw * 0.9), fmt(cy - h * 0.16),
                                              fmt(cx + hw * 0.9), fmt(cy - h * 0.16), fmt(cx + hw), fmt(cy + h * 0.1)),
           fill=BRASS_L, stroke=INK, stroke_width=ow * 0.6)
    s.rect(cx - hw * 1.5, cy + h * 0.1, hw * 3, h * 0.05, rx=h * 0.02, fill=BRASS_L, stroke=INK, stroke_width=ow * 0.6)
    for (px, py) in ((0.25, 0.2), (0.75, 0.24), (0.3, 0.78), (0.72, 0.74)):
        s.poly(star_points(x + w * px, y + h * py, w * 0.07, w * 0.03), fill=BRASS_L)


def workbench(s, x, y, k, part, ow):
    """Bram's bench, local 480 x 380: 'bench' (top, drawer apron with three round arrow windows
    and a brass plate, legs, a shelf with offcuts, a vice, what lies on top), 'drawer_open'."""
    group(s, x, y, k)
    if part == "bench":
        contact_shadow(s, 240, 380, 260, 16, 0.5)
        leg = s.linear([(0, WALNUT), (0.4, WOOD), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
        for lx in (24, 420):
            s.rect(lx, 150, 36, 230, fill=leg, stroke=INK, stroke_width=ow)
        s.rect(60, 294, 360, 18, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
        # Offcuts and a tool box on the shelf.
        s.rect(80, 262, 120, 32, rx=3, fill=s.linear([(0, "#a8553f"), (1, "#6e2f22")]), stroke=INK, stroke_width=ow)
        s.rect(118, 252, 44, 12, rx=5, stroke=INK, stroke_width=ow * 1.2)
        for i, (px, pw, ph) in enumerate(((230, 130, 18), (238, 110, 16), (250, 150, 14))):
            s.rect(px, 294 - (i + 1) * ph, pw, ph, fill=(WOOD_L, "#d8b888", WOOD)[i], stroke=INK,
                   stroke_width=ow * 0.6)
        # The apron and its drawer: the arrow windows and the brass plate.
        s.rect(12, 26, 456, 130, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
        s.rect(84, 40, 380, 106, rx=5, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        grain(s, 90, 44, 368, 98, WALNUT, n=3, vertical=False, opacity=0.35, width=2)
        for cx, cy in BENCH_DIALS:
            s.circle(cx, cy, BENCH_DIAL_R + 6, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
                     stroke_width=ow)
            s.circle(cx, cy, BENCH_DIAL_R, fill="#1e140e", stroke=INK, stroke_width=ow * 0.8)
        px, py = BENCH_PLATE
        s.rect(px - 20, py - 20, 40, 40, rx=7, fill=s.radial([(0, "#fff0b8"), (0.5, BRASS_L), (1, BRASS_D)],
                                                           cx="35%", cy="35%"), stroke=INK, stroke_width=ow)
        s.circle(px, py, 6, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.5)
        s.rect(40, 66, 28, 60, rx=4, fill=WALNUT_D, opacity=0.6)
        # The top: a thick slab, worn and marked.
        s.rect(0, 0, 480, 28, rx=4, fill=s.linear([(0, "#d4a26e"), (0.3, WOOD_L), (1, WOOD_D)]), stroke=INK,
               stroke_width=ow)
        grain(s, 6, 4, 468, 20, WALNUT, n=2, vertical=False, opacity=0.45, width=2)
        s.rect(0, 0, 480, 5, rx=3, fill="#ffffff", opacity=0.18)
        # A vice at the left end.
        s.rect(-12, -26, 44, 30, rx=4, fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK, stroke_width=ow)
        s.rect(-26, -18, 16, 12, rx=3, fill=IRON, stroke=INK, stroke_width=ow * 0.8)
        s.line(-30, -12, -44, -12, stroke=INK, width=ow * 2.4, stroke_linecap="round")
        s.circle(-46, -12, 5, fill=IRON_L, stroke=INK, stroke_width=ow * 0.5)
        # On the bench: the flip book leaning on a jar of brushes, a mallet, a spool of wire, an
        # oil can, curls of shavings.
        s.rect(126, -64, 40, 64, rx=6, fill=s.linear([(0, "#cfe2e8", 0.7), (1, "#8fb0bc", 0.8)]), stroke=INK,
               stroke_width=ow)
        for i, (bx, c) in enumerate(((136, RED), (146, BLUE), (156, YELLOW))):
            s.line(bx, -60, bx + (i - 1) * 6, -100, stroke=WOOD_L, width=ow * 2, stroke_linecap="round")
            s.ellipse(bx + (i - 1) * 6, -104, 4, 8, fill=c, stroke=INK, stroke_width=ow * 0.4)
        s.path("M166,-4 L170,-90 L236,-86 L224,-2 Z", fill="#f3ead6", stroke=INK, stroke_width=ow * 0.7)
        s.open("rotate(3 200 -46)")
        flip_book_cover(s, 166, -94, 64, 92, ow)
        s.close()
        s.rect(260, -22, 86, 18, rx=5, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=ow)
        s.rect(330, -34, 48, 36, rx=6, fill=s.linear([(0, "#c9945a"), (1, "#7a5232")]), stroke=INK,
               stroke_width=ow)
        s.ellipse(392, -14, 22, 14, fill="#b87333", stroke=INK, stroke_width=ow)
        s.ellipse(392, -14, 9, 6, fill="#5a3a1e")
        s.path("M426,0 L432,-30 L452,-30 L458,0 Z", fill=s.linear([(0, "#b9c0ca"), (1, "#6d737c")]), stroke=INK,
               stroke_width=ow)
        s.path("M442,-30 L436,-54 L440,-56 L448,-30", fill=IRON_L, stroke=INK, stroke_width=ow * 0.6)
        for (cx, cy) in ((290, -4), (470, 2)):
            s.path("M%s,%s c6,-8 14,-6 12,2 c-2,6 -10,4 -8,-2" % (cx, cy), stroke="#e6c08a", stroke_width=ow * 0.8)
    elif part == "drawer_open":
        # The drawer pulled out towards the viewer: the dark slot it left, its floor and sides,
        # and its front with the three arrows standing at the answer.
        s.rect(86, 42, 376, 104, fill="#140d09")
        s.path("M92,70 L456,70 L480,176 L68,176 Z", fill=s.linear([(0, "#3a251a"), (1, "#6a4630")]), stroke=INK,
               stroke_width=ow)
        s.path("M92,70 L68,176 M456,70 L480,176", stroke=WOOD_L, stroke_width=ow * 2.4)
        s.rect(60, 172, 428, 118, rx=5, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        grain(s, 66, 178, 416, 106, WALNUT, n=3, vertical=False, opacity=0.35, width=2)
        for (cx, cy), d in zip(BENCH_DIALS, ARROW_CODE):
            cx, cy = 274 + (cx - 274) * 1.08, 231
            s.circle(cx, cy, BENCH_DIAL_R * 1.08 + 6, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
                     stroke_width=ow)
            s.circle(cx, cy, BENCH_DIAL_R * 1.08, fill=s.radial([(0, BRASS_L), (1, BRASS)]), stroke=INK,
                     stroke_width=ow * 0.8)
            a = {"up": 0, "right": 90, "down": 180, "left": 270}[d]
            s.open("rotate(%s %s %s)" % (a, fmt(cx), fmt(cy)))
            s.path("M%s,%s l22,28 l-13,0 l0,36 l-18,0 l0,-36 l-13,0 Z" % (fmt(cx), fmt(cy - 34)), fill=INK)
            s.close()
        px, py = BENCH_PLATE
        px = 274 + (px - 274) * 1.08
        s.rect(px - 22, 231 - 22, 44, 44, rx=7, fill=s.radial([(0, "#fff0b8"), (0.5, BRASS_L), (1, BRASS_D)],
                                                            cx="35%", cy="35%"), stroke=INK, stroke_width=ow)
    s.close()


def trick_box_in_drawer(s, x, y, k, ow):
    """The striped trick box lying in the open drawer (bench units)."""
    group(s, x, y, k)
    pieces.trick_box(s, 274, 118, 0.56, ow / 0.56)
    s.close()


def cabinet(s, x, y, k, part, ow):
    """The tall magic cabinet, local front 260 x 600 (feet on the floor at 600) and a side panel
    CAB_SIDE deep, seen from the front left. part: 'body' (frame, cornice, plinth and side panel
    with its square socket and red button), 'shut' (the doors), 'open' (the doors swung open,
    the velvet inside), 'crank' (the crank in the socket), 'button_on' (the button lit)."""
    group(s, x, y, k)
    sd = CAB_SIDE
    walnut = s.linear([(0, WALNUT_D), (0.5, WALNUT), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "body":
        contact_shadow(s, 170, 604, 200, 16, 0.55)
        # Side panel: near edge at x 260, far edge higher at the foot and lower at the top.
        s.path("M260,-40 L%s,-24 L%s,582 L260,600 Z" % (260 + sd, 260 + sd), fill=s.linear(
            [(0, "#4a2e1f"), (1, "#2c1a11")], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        s.path("M266,40 L%s,46 L%s,520 L266,532 Z" % (254 + sd, 254 + sd), stroke=BRASS_D, stroke_width=ow * 0.8,
               opacity=0.8)
        sx, sy = CAB_SOCKET
        s.path("M%s,%s l28,3 l0,34 l-28,-1 Z" % (sx - 14, sy - 18), fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK,
               stroke_width=ow)
        s.path("M%s,%s l14,1.5 l0,16 l-14,-0.5 Z" % (sx - 7, sy - 8), fill="#0c0c0e")
        bx, by = CAB_BUTTON
        s.ellipse(bx, by, 17, 20, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.ellipse(bx, by, 10, 12, fill=RED_D, stroke=INK, stroke_width=ow * 0.7)
        for gy, r in ((420, 18), (452, 12)):
            teeth = " ".join("%s,%s" % (fmt(bx + (r + (4 if i % 2 else 0)) * 0.55 * math.cos(math.radians(i * 22.5))),
                                        fmt(gy + (r + (4 if i % 2 else 0)) * math.sin(math.radians(i * 22.5))))
                             for i in range(16))
            s.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" opacity="0.85"/>'
                  % (teeth, BRASS_D, INK, fmt(ow * 0.6)))
        # Plinth and bun feet.
        s.rect(-8, 540, 276, 44, rx=4, fill=walnut, stroke=INK, stroke_width=ow)
        s.rect(-8, 540, 276, 6, fill=BRASS, opacity=0.8)
        for fx in (14, 246):
            s.ellipse(fx, 590, 20, 12, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        # The carcass: walnut frame around the doors.
        s.rect(0, 0, 260, 542, fill=walnut, stroke=INK, stroke_width=ow)
        s.rect(12, 48, 236, 484, rx=3, fill="#1a0e12", stroke=INK, stroke_width=ow * 0.6)
        # Cornice with a gilt moulding and a star in a sunburst for a crest.
        s.path("M-16,-6 L276,-6 L266,-40 L-6,-40 Z", fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK,
               stroke_width=ow)
        s.rect(-16, -6, 292, 12, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)
        s.path("M90,-40 C96,-74 164,-74 170,-40 Z", fill=walnut, stroke=INK, stroke_width=ow)
        for i in range(9):
            a = math.radians(200 + i * 17.5)
            s.line(130 + 20 * math.cos(a), -42 + 20 * math.sin(a), 130 + 34 * math.cos(a), -42 + 34 * math.sin(a),
                   stroke=BRASS_L, width=ow * 0.9, stroke_linecap="round")
        s.poly(star_points(130, -46, 16, 7), fill=s.radial([(0, "#fff3c4"), (1, BRASS)]), stroke=INK,
               stroke_width=ow * 0.7)
        # Gilt pilasters either side of the doors.
        for px in (2, 248):
            s.rect(px, 40, 10, 500, fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%",
                                                  x2="100%", y2="0%"), stroke=INK, stroke_width=ow * 0.5)
        # The lower panel under the doors (it stays shut).
        s.rect(16, 452, 228, 80, rx=4, fill=s.linear([(0, WALNUT), (1, WALNUT_D)]), stroke=INK, stroke_width=ow)
        s.rect(28, 464, 204, 56, rx=3, stroke=BRASS_D, stroke_width=ow * 0.7)
        s.ellipse(130, 492, 22, 12, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)
        s.poly(star_points(130, 492, 8, 3.5), fill=RED_D)
    elif part == "shut":
        for i, (dx, moon) in enumerate(((16, False), (130, True))):
            lac = s.linear([(0, LACQUER[0]), (0.45 if i == 0 else 0.55, LACQUER[1]), (1, LACQUER[0])], x1="0%",
                           y1="0%", x2="100%", y2="0%")
            s.rect(dx, 50, 114, 400, rx=3, fill=lac, stroke=INK, stroke_width=ow)
            s.rect(dx + 10, 62, 94, 376, rx=2, stroke=BRASS_L, stroke_width=ow * 0.8, opacity=0.9)
            cx = dx + 57
            if moon:
                s.path("M%s,180 A40,40 0 1 0 %s,236 A32,32 0 1 1 %s,180 Z" % (fmt(cx + 12), fmt(cx + 34), fmt(cx + 12)),
                       fill=s.linear([(0, "#fff0b8"), (1, BRASS)]), stroke=INK, stroke_width=ow * 0.7)
            else:
                s.poly(star_points(cx, 206, 36, 15), fill=s.linear([(0, "#fff0b8"), (1, BRASS)]), stroke=INK,
                       stroke_width=ow * 0.7)
            for (px, py, r) in ((cx - 26, 120, 6), (cx + 24, 110, 4), (cx + 22, 330, 6), (cx - 22, 370, 5),
                                (cx, 300, 4)):
                s.poly(star_points(px, py, r, r * 0.42), fill=BRASS_L, opacity=0.9)
            s.path("M%s,64 L%s,436" % (dx + 18, dx + 18), stroke="#ffffff", stroke_width=ow * 1.6, opacity=0.12)
        s.line(130, 50, 130, 450, stroke=INK, width=ow)
        for kx in (120, 140):
            s.circle(kx, 270, 6, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.6)
        s.path("M126,292 a4,4 0 1 1 8,0 l-1.5,10 h-5 z", fill=INK)
    elif part == "open":
        # Velvet inside, a little stage and two doors swung out (the right one seen edge on).
        s.rect(12, 48, 236, 404, fill=s.linear([(0, "#3a1a3a"), (0.7, "#22101f"), (1, "#140810")]))
        s.path("M12,48 L248,48 L228,70 L32,70 Z", fill="#0b0508", opacity=0.6)
        for i in range(5):
            xx = 36 + i * 46
            s.path("M%s,70 C%s,200 %s,320 %s,450" % (xx, xx - 6, xx + 6, xx), stroke="#4a2548", stroke_width=ow * 1.2,
                   opacity=0.6)
        s.rect(36, 420, 188, 32, rx=4, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=ow)
        s.rect(36, 420, 188, 5, fill=BRASS, opacity=0.8)
        lac = s.linear([(0, LACQUER[1]), (1, LACQUER[0])], x1="0%", y1="0%", x2="100%", y2="0%")
        s.path("M16,50 L-48,26 L-48,476 L16,450 Z", fill=lac, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M8,70 L-40,54 L-40,448 L8,432 Z", fill=s.linear([(0, "#c9d6e0"), (1, "#7d8fa0")]), stroke=BRASS_D,
               stroke_width=ow * 0.8, opacity=0.85)
        s.path("M-30,90 L-6,84 L-30,200 Z", fill="#ffffff", opacity=0.35)
        s.path("M244,50 L262,44 L262,456 L244,450 Z", fill=lac, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    elif part == "crank":
        sx, sy = CAB_SOCKET
        pieces.crank(s, sx + 38, sy, 0.42, ow / 0.42, rotate=0)
    elif part == "button_on":
        bx, by = CAB_BUTTON
        s.glow(bx, by, 46, "#ff8a6a", 0.8)
        s.ellipse(bx, by, 10, 12, fill="#ff7a5a", stroke=INK, stroke_width=ow * 0.7)
        s.ellipse(bx - 3, by - 4, 3, 3.5, fill="#ffe0d0")
    s.close()


def automaton(s, x, y, k, part, ow):
    """Bram's wooden double, waist up on his stand, local 300 x 460. part: 'body' (no hat, empty
    pocket), 'hat', 'spring', 'flower', 'pocket_empty' (covers whatever is in the pocket)."""
    group(s, x, y, k)
    coat = s.linear([(0, "#1c1d27"), (0.3, "#3a3c4e"), (0.7, COAT), (1, "#18191f")], x1="0", y1="0", x2="300",
                    y2="0", user=True)
    if part == "body":
        contact_shadow(s, 150, 460, 150, 14, 0.6)
        # Arms in white gloves, one hand holding a wand.
        s.path("M40,330 C20,380 28,430 70,452 L96,430 C70,410 66,380 74,340 Z", fill=coat, stroke=INK,
               stroke_width=ow)
        s.path("M260,330 C280,380 272,430 230,452 L204,430 C230,410 234,380 226,340 Z", fill=coat, stroke=INK,
               stroke_width=ow)
        s.line(70, 452, 36, 372, stroke=INK, width=ow + 6, stroke_linecap="round")
        s.line(70, 452, 36, 372, stroke="#1d1d25", width=6, stroke_linecap="round")
        s.line(38, 378, 36, 372, stroke="#ffffff", width=6, stroke_linecap="round")
        for hx in (78, 222):
            s.ellipse(hx, 446, 20, 15, fill="#f6f2ea", stroke=INK, stroke_width=ow)
            s.path("M%s,440 l8,6 M%s,444 l8,6" % (hx - 8, hx - 12), stroke="#c8c0b0", stroke_width=ow * 0.6)
        # Tailcoat, shirt front, bow tie, buttons.
        s.path("M30,460 C26,340 60,262 150,258 C240,262 274,340 270,460 Z", fill=coat, stroke=INK, stroke_width=ow)
        s.path("M118,262 L150,400 L182,262 Z", fill=s.linear([(0, "#ffffff"), (1, "#dcd6ca")]), stroke=INK,
               stroke_width=ow * 0.8)
        s.path("M150,300 L150,396", stroke="#c8c0b0", stroke_width=ow * 0.6)
        for yy in (318, 346, 374):
            s.circle(150, yy, 3.5, fill="#f3efe6", stroke=INK, stroke_width=ow * 0.4)
        s.path("M118,262 L146,380 L98,304 L110,266 Z M182,262 L154,380 L202,304 L190,266 Z", fill="#1a1b24",
               stroke=INK, stroke_width=ow * 0.7, stroke_linejoin="round")
        s.path("M126,270 L150,284 L174,270 L174,296 L150,284 L126,296 Z", fill=s.linear([(0, "#e0604f"), (1, RED_D)]),
               stroke=INK, stroke_width=ow * 0.7, stroke_linejoin="round")
        s.circle(150, 284, 5, fill=RED_D, stroke=INK, stroke_width=ow * 0.5)
        for yy in (400, 428):
            s.circle(128, yy, 5, fill=BRASS, stroke=INK, stroke_width=ow * 0.4)
            s.circle(172, yy, 5, fill=BRASS, stroke=INK, stroke_width=ow * 0.4)
        # Neck: a turned dowel in a brass collar.
        s.rect(132, 224, 36, 40, fill=s.linear([(0, "#b98556"), (0.5, "#e0b182"), (1, "#9a6a44")], x1="0%", y1="0%",
                                             x2="100%", y2="0%"), stroke=INK, stroke_width=ow * 0.8)
        s.rect(126, 250, 48, 12, rx=4, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)
        # The carved head: grain, ears, painted hair and face, the jaw's hinge lines.
        wood = s.radial([(0, "#f3d2a8"), (0.6, "#dca878"), (1, "#b07a4e")], cx="42%", cy="38%")
        for ex in (84, 216):
            s.ellipse(ex, 176, 12, 20, fill="#d09a6a", stroke=INK, stroke_width=ow)
        s.ellipse(150, 168, 64, 76, fill=wood, stroke=INK, stroke_width=ow)
        s.path("M112,120 C120,150 118,190 124,226 M188,120 C180,150 182,190 176,226", stroke="#a8703f",
               stroke_width=ow * 0.6, opacity=0.45)
        s.path("M88,150 C88,100 112,92 120,98 C108,112 100,130 98,160 Z M212,150 C212,100 188,92 180,98 "
               "C192,112 200,130 202,160 Z", fill="#4a3022", stroke=INK, stroke_width=ow * 0.6)
        s.path("M110,198 L116,240 M190,198 L184,240", stroke="#8a5a36", stroke_width=ow * 0.9)
        s.circle(116, 190, 10, fill="#e8807a", opacity=0.55)
        s.circle(184, 190, 10, fill="#e8807a", opacity=0.55)
        for ex in (126, 174):
            s.ellipse(ex, 158, 13, 11, fill="#fbf7ee", stroke=INK, stroke_width=ow * 0.8)
            s.circle(ex + 1, 159, 6.5, fill="#3a5a8a", stroke=INK, stroke_width=ow * 0.4)
            s.circle(ex + 1, 159, 3, fill=INK)
            s.circle(ex - 2, 156, 2, fill="#ffffff")
        s.path("M110,140 q16,-10 32,-2 M158,138 q16,-8 32,2", stroke="#3a2418", stroke_width=ow * 1.3,
               stroke_linecap="round")
        s.path("M150,160 C144,176 142,186 150,190 C156,190 158,184 156,180", stroke="#9a6238", stroke_width=ow * 0.9,
               stroke_linecap="round")
        s.path("M112,204 C124,192 144,196 150,204 C156,196 176,192 188,204 C178,212 164,212 150,206 C136,212 122,212 "
               "112,204 Z", fill="#4a3022", stroke=INK, stroke_width=ow * 0.7, stroke_linejoin="round")
        s.path("M132,222 q18,8 36,0", stroke="#8a3a32", stroke_width=ow * 1.1, stroke_linecap="round")
        s.path("M114,118 C126,100 150,96 168,102", stroke="#ffffff", stroke_width=ow * 1.6, opacity=0.3,
               stroke_linecap="round")
        pocket(s, ow, coat)
    elif part == "pocket_empty":
        s.rect(206, 258, 56, 96, fill=coat)
        pocket(s, ow, coat)
    elif part == "spring":
        s.rect(206, 258, 56, 96, fill=coat)
        pieces.spring(s, 232, 296, 0.4, ow / 0.4, rotate=-80)
        pocket(s, ow, coat)
    elif part == "flower":
        s.rect(206, 258, 56, 96, fill=coat)
        pieces.paper_flower(s, 232, 288, 0.32, ow / 0.32)
        pocket(s, ow, coat)
    elif part == "hat":
        pieces.top_hat(s, 150, 58, 1.08, ow / 1.08, rotate=-4)
    s.close()


POCKET_OUT = [(206, 258), (262, 258), (262, 354), (206, 354)]


def pocket(s, ow, coat):
    s.path("M208,310 L258,310 L254,350 L212,350 Z", fill="#15161d", stroke=INK, stroke_width=ow * 0.8)
    s.path("M208,310 L258,310", stroke="#5a5c70", stroke_width=ow * 1.2)
    s.line(209, 316, 257, 316, stroke=BRASS_D, width=ow * 0.7, opacity=0.8)


def trunk(s, x, y, k, part, ow):
    """The magician's travelling trunk, local 520 x 420: domed lid, brass corners and straps,
    travel labels; 'shut' (three slider slots and a clasp), 'open' (lid thrown back)."""
    group(s, x, y, k)
    body = s.linear([(0, "#22385a"), (0.3, "#3f6396"), (0.6, "#34558a"), (1, "#1c2e4a")], x1="0%", y1="0%",
                    x2="100%", y2="0%")
    brass = s.linear([(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)])
    if part == "shut":
        contact_shadow(s, 260, 420, 290, 22, 0.6)
    s.rect(0, 120, 520, 300, rx=12, fill=body, stroke=INK, stroke_width=ow)
    s.rect(0, 380, 520, 40, rx=10, fill="#000000", opacity=0.18)
    for sx in (70, 450):
        s.rect(sx - 18, 120, 36, 300, fill=s.linear([(0, "#7a4a2a"), (0.5, "#a86a3e"), (1, "#5a3520")], x1="0%",
                                                   y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow * 0.8)
        for yy in (160, 250, 340):
            s.circle(sx, yy, 4, fill=BRASS_L, stroke=INK, stroke_width=ow * 0.3)
    for (cx, cy, sgnx, sgny) in ((0, 120, 1, 1), (520, 120, -1, 1), (0, 420, 1, -1), (520, 420, -1, -1)):
        s.path("M%s,%s l%s,0 l%s,%s l%s,%s Z" % (cx, cy, 44 * sgnx, -44 * sgnx, 44 * sgny, 0, -44 * sgny),
               fill=brass, stroke=INK, stroke_width=ow * 0.7)
    # Travel labels and painted stars.
    s.open("rotate(-8 128 250)")
    s.rect(96, 226, 64, 44, rx=6, fill="#f2e2b8", stroke=INK, stroke_width=ow * 0.6)
    s.ellipse(128, 248, 22, 12, stroke=RED, stroke_width=ow * 0.8)
    s.close()
    s.open("rotate(10 404 322)")
    s.circle(404, 322, 26, fill="#e9c46a", stroke=INK, stroke_width=ow * 0.6)
    s.poly(star_points(404, 322, 14, 6), fill=RED)
    s.close()
    for (sx, sy, r) in ((120, 370, 10), (412, 180, 10), (386, 384, 6), (100, 160, 7)):
        s.poly(star_points(sx, sy, r, r * 0.45), fill=BRASS_L, opacity=0.85)
    if part == "shut":
        s.path("M0,132 C0,30 520,30 520,132 Z", fill=body, stroke=INK, stroke_width=ow)
        s.path("M24,126 C44,56 476,56 496,126", stroke=BRASS_D, stroke_width=ow * 2.2)
        s.path("M60,76 C160,50 360,50 460,76", stroke="#ffffff", stroke_width=ow * 2, opacity=0.15)
        s.rect(0, 120, 520, 16, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)
        for i, (c, (cx, top, bot)) in enumerate(zip((RED, YELLOW, BLUE), TRUNK_SLOTS)):
            s.rect(cx - 24, top - 30, 48, bot - top + 60, rx=24, fill=s.linear([(0, shade(c, 0.2)), (1, shade(c, -0.3))]),
                   stroke=INK, stroke_width=ow)
            s.rect(cx - 14, top - 20, 28, bot - top + 40, rx=14, fill="#0e0e14", stroke=INK, stroke_width=ow * 0.6)
            for t in range(3):
                ty = top + (bot - top) * t / 2.0
                s.line(cx + 28, ty, cx + 36, ty, stroke=BRASS_L, width=ow * 0.8)
        cx, cy = TRUNK_CLASP
        s.rect(cx - 26, cy - 22, 52, 44, rx=8, fill=brass, stroke=INK, stroke_width=ow)
        s.path("M%s,%s a6,6 0 1 1 12,0 l-2,12 h-8 z" % (cx - 6, cy - 6), fill=INK)
    else:
        # The lid thrown back: its quilted lining stands behind the open top.
        s.path("M14,126 L40,-40 L480,-40 L506,126 Z", fill=shade("#22385a", -0.2), stroke=INK, stroke_width=ow)
        s.path("M34,118 L56,-24 L464,-24 L486,118 Z", fill=s.linear([(0, "#5a2036"), (1, "#8a3550")]), stroke=INK,
               stroke_width=ow * 0.7)
        quilt = []
        for i in range(1, 6):
            t0 = i / 6.0
            quilt.append("M%s,-24 L%s,118" % (fmt(56 + 408 * t0), fmt(34 + 452 * t0)))
        for yy in (24, 72):
            quilt.append("M%s,%s L%s,%s" % (fmt(56 - (yy + 24) * 22 / 142.0), yy, fmt(464 + (yy + 24) * 22 / 142.0), yy))
        s.path(" ".join(quilt), stroke="#3a1224", stroke_width=ow * 0.8, opacity=0.8)
        s.path("M0,136 L520,136 L504,120 L16,120 Z", fill="#140c18", stroke=INK, stroke_width=ow * 0.7)
        s.rect(0, 120, 520, 16, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)
        cx, cy = TRUNK_CLASP
        s.rect(cx - 26, cy - 22, 52, 44, rx=8, fill=brass, stroke=INK, stroke_width=ow)
        for i, (c, (sx, top, bot)) in enumerate(zip((RED, YELLOW, BLUE), TRUNK_SLOTS)):
            s.rect(sx - 24, top - 30, 48, bot - top + 60, rx=24, fill=s.linear([(0, shade(c, 0.2)), (1, shade(c, -0.3))]),
                   stroke=INK, stroke_width=ow)
            s.rect(sx - 14, top - 20, 28, bot - top + 40, rx=14, fill="#0e0e14", stroke=INK, stroke_width=ow * 0.6)
    s.close()


def slider_knobs(s, x, y, k, ow):
    """The slider knobs at the answer, for the trunk as the room view shows it once open."""
    group(s, x, y, k)
    for name, (cx, top, bot) in zip(("red", "yellow", "blue"), TRUNK_SLOTS):
        ky = bot - (bot - top) * SLIDER_CODE[name] / 2.0
        s.circle(cx, ky, 26, fill=s.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="40%", cy="40%"), stroke=INK,
                 stroke_width=ow)
        s.line(cx - 13, ky, cx + 13, ky, stroke=BRASS_D, width=ow * 1.2)
    s.close()


def props_rack(s, x, y, k, ow):
    """An open shelf of stage props on the right wall, in the lamp's shadow: linking rings, a
    dove cage, juggling clubs, a folded paper fan; local 114 x 440."""
    group(s, x, y, k)
    side = s.linear([(0, WALNUT), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(0, 0, 10, 440, fill=side, stroke=INK, stroke_width=ow)
    for sy in (120, 250, 380):
        s.rect(0, sy, 120, 12, fill=s.linear([(0, WOOD), (1, WALNUT_D)]), stroke=INK, stroke_width=ow * 0.8)
    # Linking rings on a peg.
    for i, (rx, ry) in enumerate(((40, 70), (58, 80), (50, 94))):
        s.circle(rx, ry, 22, stroke=INK, stroke_width=ow + 3.5)
        s.circle(rx, ry, 22, stroke="#c9ccd2", stroke_width=3.5)
    s.circle(50, 40, 3, fill=IRON)
    # A dove cage.
    s.path("M24,250 L24,188 C24,150 96,150 96,188 L96,250 Z", fill="#1a1410", opacity=0.5)
    s.path(" ".join("M%s,%s L%s,250" % (fmt(24 + i * 12), fmt(188 - (18 if 1 < i < 5 else 6)), fmt(24 + i * 12))
                    for i in range(7)), stroke=BRASS_D, stroke_width=ow * 0.8)
    s.path("M24,250 L24,188 C24,150 96,150 96,188 L96,250", stroke=BRASS_D, stroke_width=ow * 1.1)
    s.circle(60, 150, 5, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.4)
    s.ellipse(62, 232, 14, 9, fill="#e8e4da", stroke=INK, stroke_width=ow * 0.5)
    s.circle(72, 226, 6, fill="#e8e4da", stroke=INK, stroke_width=ow * 0.5)
    # Juggling clubs leaning and a fan.
    for i, (cx, c) in enumerate(((30, "#e8e4da"), (56, RED), (80, "#e8e4da"))):
        s.path("M%s,380 L%s,330 C%s,300 %s,286 %s,272 C%s,286 %s,300 %s,330 L%s,380 Z" % (
            cx - 4, cx - 5, cx - 14, cx - 8, cx, cx + 8, cx + 14, cx + 5, cx + 4),
            fill=c, stroke=INK, stroke_width=ow * 0.7, transform="rotate(%s %s 380)" % ((i - 1) * 6, cx))
        s.rect(cx - 7, 318, 14, 6, fill=BLUE, transform="rotate(%s %s 380)" % ((i - 1) * 6, cx))
    s.path("M24,440 L60,396 L96,440 Z", fill="#d9b45a", stroke=INK, stroke_width=ow * 0.6)
    s.path("M60,396 L36,440 M60,396 L48,440 M60,396 L72,440 M60,396 L84,440", stroke="#a8843a",
           stroke_width=ow * 0.5)
    s.close()


def crate(s, x, y, k, ow):
    """A packing crate of stage bits between the bench and the cabinet; local 170 x 170."""
    group(s, x, y, k)
    contact_shadow(s, 85, 168, 100, 12, 0.5)
    # Wands and a paper cone sticking out.
    for i, (wx, tilt) in enumerate(((40, -12), (62, -4), (120, 10))):
        s.open("rotate(%s %s 40)" % (tilt, wx))
        s.rect(wx - 4, -40, 8, 84, rx=3, fill="#1d1d25", stroke=INK, stroke_width=ow * 0.6)
        s.rect(wx - 4, -40, 8, 12, rx=3, fill="#f3efe6")
        s.close()
    s.path("M86,40 L100,-30 L116,40 Z", fill="#e8c45a", stroke=INK, stroke_width=ow * 0.7)
    s.rect(0, 30, 170, 138, fill=s.linear([(0, "#b48a5a"), (1, "#7a5634")]), stroke=INK, stroke_width=ow)
    for yy in (72, 116):
        s.line(0, yy, 170, yy, stroke="#5a3d24", width=ow * 0.8)
    s.path("M6,36 L164,162 M164,36 L6,162", stroke="#8a6440", stroke_width=ow * 2.4, opacity=0.6)
    grain(s, 4, 34, 162, 130, "#5a3d24", n=3, vertical=False, opacity=0.3, width=1.6)
    s.close()


def sawhorse(s, x, y, k, ow):
    """A sawhorse with a plank and a saw across it, in the near left corner; local 300 x 200."""
    group(s, x, y, k)
    for lx, tilt in ((40, -10), (110, 10), (210, -10), (280, 10)):
        s.path("M%s,40 L%s,200 L%s,200 L%s,40 Z" % (lx - 8, lx - 8 + tilt * 2, lx + 8 + tilt * 2, lx + 8),
               fill=WALNUT, stroke=INK, stroke_width=ow)
    s.rect(10, 24, 300, 26, fill=s.linear([(0, WOOD), (1, WALNUT_D)]), stroke=INK, stroke_width=ow)
    s.rect(-40, -4, 380, 30, rx=2, fill=s.linear([(0, "#d8b07a"), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    grain(s, -36, 0, 372, 22, WALNUT, n=2, vertical=False, opacity=0.45, width=2)
    s.path("M130,-4 L220,-34 L234,-28 L150,-4 Z", fill=s.linear([(0, "#d5d9de"), (1, "#8a9099")]), stroke=INK,
           stroke_width=ow)
    s.path("M220,-34 L250,-44 L258,-24 L234,-28 Z", fill=WOOD, stroke=INK, stroke_width=ow)
    s.close()


def shavings(s, w):
    """Curls of shavings and sawdust on the floor before the bench."""
    r = rng("shavings04")
    d = []
    for _ in range(16):
        x, y = r.uniform(20, 330), r.uniform(604, 700)
        a, b = w.pt(x, y)
        sz = r.uniform(4, 8) * w.f
        d.append("M%s,%s c%s,%s %s,%s %s,%s" % (fmt(a), fmt(b), fmt(sz), fmt(-sz), fmt(sz * 2), fmt(0), fmt(sz * 0.8),
                                               fmt(sz * 0.8)))
    s.path(" ".join(d), stroke="#e6c08a", stroke_width=1.6 * w.f ** 0.8, opacity=0.7, stroke_linecap="round")


# The room through a window ------------------------------------------------------------------
def workshop(s, w, foreground=True):
    """The fixed parts of the workshop through window w: walls, floor, ceiling, the poster, the
    lamp, the bench, the cabinet's carcass, the trunk's place, the props and the sawhorse."""
    x0, y0, x1, y1 = w.span()
    f = w.f
    wall(s, "workshop", w.pt(0, CEIL_Y)[1], w.pt(0, FLOOR_Y)[1], x0, x1, scale=min(f, 2.4))
    floor(s, w.pt(0, FLOOR_Y)[1], y1, x0, x1, scale=min(f, 2.6), cx=w.pt(360, 0)[0], colours=FLOOR_04)
    s.rect(x0, w.pt(0, FLOOR_Y - 10)[1], x1 - x0, 10 * f, fill=s.linear([(0, WALNUT), (1, WALNUT_D)]))
    ceiling_04(s, w)
    poster(s, *w.at(POSTER_AT), w.ow(POSTER_AT[2]))
    wall_tools(s, *w.at((34, 326, 1.0)), w.ow(1.0))
    props_rack(s, *w.at(RACK_AT), w.ow(RACK_AT[2]))
    cabinet(s, *w.at(CAB_AT), "body", w.ow(CAB_AT[2]))
    workbench(s, *w.at(BENCH_AT), "bench", w.ow(BENCH_AT[2]))
    shavings(s, w)
    crate(s, *w.at(CRATE_AT), w.ow(CRATE_AT[2]))
    work_lamp(s, w)
    if foreground:
        sawhorse(s, *w.at((-30, 652, 0.78)), w.ow(0.78))


LIGHT_04 = dict(source=LAMP_SRC, reach=820, pool=300, warmth=0.34, dark=0.62, vignette=0.4,
                extra=[(LAMP_X, 430, 200, LAMP, 0.12)])


def light_04(name, w):
    return room_light(name, w, **LIGHT_04)


# Outlines of the overlays the scene lays over view 04's light, in their pieces' local units.
DRAWER_OUT = [(86, 42), (462, 42), (462, 70), (480, 172), (488, 172), (488, 290), (60, 290), (60, 172), (68, 172),
              (86, 70)]
BOX_OUT = [(236, 84), (312, 84), (312, 152), (236, 152)]
TRUNK_OPEN_OUT = [(0, 420), (0, 126), (14, 126), (40, -40), (480, -40), (506, 126), (520, 126), (520, 420)]
def _hat_out():
    """The top hat as trunk_hat lays it (brim and crown), in trunk-local units, to light its
    overlay over the hat only: a box round it would show on the trunk's lining."""
    import math
    brim = [(88 * math.cos(a * math.pi / 24), 48 + 20 * math.sin(a * math.pi / 24)) for a in range(48)]
    crown = [(-52, 46), (-48, -56), (-30, -67), (30, -67), (48, -56), (52, 46)]
    r = math.radians(-6)

    def placed(x, y):
        return (260 + 1.05 * (x * math.cos(r) - y * math.sin(r)), 84 + 1.05 * (x * math.sin(r) + y * math.cos(r)))
    return [[placed(x, y) for (x, y) in part] for part in (brim, crown)]


HAT_OUT = _hat_out()


def cabinet_layers(prefix, w):
    """The cabinet's states and the automaton, as overlays through window w."""
    at = w.at(CAB_AT)
    ow = w.ow(CAB_AT[2])
    for part in ("shut", "open", "crank", "button_on"):
        o = picture(prefix + "cabinet_" + part)
        cabinet(o, *at, part, ow)
    aat = w.at(AUTO_AT)
    aow = w.ow(AUTO_AT[2])
    for part in ("body", "spring", "flower", "hat", "pocket_empty"):
        o = picture(prefix + "auto_" + part)
        automaton(o, *aat, part, aow)


def trunk_at(w):
    return w.at(TRUNK_AT), w.ow(TRUNK_AT[2])


def view_04():
    w = Window()
    s = picture("rooms/04_base")
    workshop(s, w, foreground=False)
    (tx, ty, tk), tow = trunk_at(w)
    trunk(s, tx, ty, tk, "shut", tow)
    sawhorse(s, *w.at((-30, 652, 0.78)), w.ow(0.78))
    cabinet_layers("rooms/04_", w)
    light_04("rooms/04_light", w)
    # What the details open stays open here: the scene lays these over the view, lit as it is.
    bx, by, bk = w.at(BENCH_AT)
    bow = w.ow(BENCH_AT[2])
    o = picture("rooms/04_drawer_open")
    workbench(o, bx, by, bk, "drawer_open", bow)
    bake_light(o, w, [poly_d(DRAWER_OUT, bx, by, bk)], **LIGHT_04)
    o = picture("rooms/04_drawer_box")
    trick_box_in_drawer(o, bx, by, bk, bow)
    bake_light(o, w, [poly_d(BOX_OUT, bx, by, bk)], **LIGHT_04)
    o = picture("rooms/04_trunk_open")
    trunk(o, tx, ty, tk, "open", tow)
    slider_knobs(o, tx, ty, tk, tow)
    bake_light(o, w, [poly_d(TRUNK_OPEN_OUT, tx, ty, tk)], **LIGHT_04)
    o = picture("rooms/04_trunk_hat")
    trunk_hat(o, tx, ty, tk)
    bake_light(o, w, [poly_d(part, tx, ty, tk) for part in HAT_OUT], **LIGHT_04)
    for name in ("drawer_open", "drawer_box", "trunk_open", "trunk_hat"):
        sprite("04_" + name, ["rooms/04_" + name])
    base = ["rooms/04_base"]
    shut = ["rooms/04_cabinet_shut"]
    sprite("04_before", base + shut + ["rooms/04_light"])
    sprite("04_after1", base + shut + ["rooms/04_cabinet_crank", "rooms/04_cabinet_button_on", "rooms/04_light"])
    opened = base + ["rooms/04_cabinet_open", "rooms/04_cabinet_crank", "rooms/04_auto_body"]
    sprite("04_after2", opened + ["rooms/04_auto_spring", "rooms/04_light"])
    sprite("04_after3", opened + ["rooms/04_auto_hat", "rooms/04_light"])
    sprite("04_after4", opened + ["rooms/04_auto_hat", "rooms/04_auto_flower", "rooms/04_light"])
    # The pocket's overlays lie over the light too; each covers only the pocket's patch.
    ax, ay, ak = w.at(AUTO_AT)
    for part, name in (("pocket_empty", "04_pocket_no_without_hat"), ("flower", "04_pocket_flower_without_hat"),
                       ("spring", "04_pocket_spring_with_hat")):
        o = picture("rooms/04_pocket_" + part)
        automaton(o, ax, ay, ak, part, w.ow(AUTO_AT[2]))
        bake_light(o, w, [poly_d(POCKET_OUT, ax, ay, ak)], **LIGHT_04)
        sprite(name, ["rooms/04_pocket_" + part])
    hotspot("04", "zoom 04_01 workbench", 14, 330, 264, 272)
    cx, cy, ck = CAB_AT
    side_x = cx + 260 * ck
    hotspot("04", "zoom 04_02 cabinet side (socket and button)", int(side_x - 4), 112, 72, 474)
    hotspot("04", "zoom 04_03 automaton (shown only once LogicFlag007 is clear)", int(cx + 6), 164,
            int(248 * ck), 420)
    hotspot("04", "zoom 04_04 trunk", 516, 592, 196, 152)
    hotspot("04", "drawer image '04_drawer_open' (after LogicFlag006) and '04_drawer_box' (until Item011 is got) "
            "over the whole view", 0, 0, 720, 800)
    hotspot("04", "trunk image '04_trunk_open' (after LogicFlag008) and '04_trunk_hat' (until Item013 is got) "
            "over the whole view", 0, 0, 720, 800)


def trunk_hat(s, tx, ty, tk):
    pieces.top_hat(s, tx + 260 * tk, ty + 84 * tk, 1.05 * tk, (3.2 if tk >= 0.6 else 2.2) / (1.05 * tk),
                   rotate=-6)


# 04_01: the bench, seen from in front of it; its right edge stops short of the cabinet's door.
BENCH_WIN = Window(8, 300, 2.6)


def view_04_01():
    w = BENCH_WIN
    s = picture("rooms/04_01_base")
    workshop(s, w)
    at = w.at(BENCH_AT)
    ow = w.ow(BENCH_AT[2])
    o = picture("rooms/04_01_drawer_open")
    workbench(o, *at, "drawer_open", ow)
    o = picture("rooms/04_01_box")
    trick_box_in_drawer(o, *at, ow)
    light_04("rooms/04_01_light", w)
    base = ["rooms/04_01_base"]
    sprite("04_01_locked", base + ["rooms/04_01_light"])
    sprite("04_01_open_item", base + ["rooms/04_01_drawer_open", "rooms/04_01_box", "rooms/04_01_light"])
    sprite("04_01_open_empty", base + ["rooms/04_01_drawer_open", "rooms/04_01_light"])
    bx, by, bk = at
    for i, (lx, ly) in enumerate(BENCH_DIALS):
        cx, cy = bx + lx * bk, by + ly * bk
        hotspot("04_01", "dial %d (arrow, round window centre %d,%d r %d)" % (i + 1, cx, cy, BENCH_DIAL_R * bk),
                int(round(cx - 55)), int(round(cy - 55)), 110, 110)
    px, py = bx + BENCH_PLATE[0] * bk, by + BENCH_PLATE[1] * bk
    hotspot("04_01", "check button (brass plate)", int(round(px - 40)), int(round(py - 40)), 80, 80)
    fx, fy = bx + 200 * bk, by - 48 * bk
    hotspot("04_01", "zoom 04_01_01 flip book", int(fx - 70), int(fy - 80), 140, 150)
    tx, ty = bx + 274 * bk, by + 118 * bk
    hotspot("04_01", "getParam.GetButton (the trick box)", int(tx - 100), int(ty - 80), 200, 150)


def flip_page(s, page):
    """A page of the flip book, open on the bench: 0 the cover, 1..3 the magician pointing his
    wand, the page's number in dots in its corner."""
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#c08a5c"), (1, "#7a5234")]))
    grain(s, 0, 0, VIEW_W, VIEW_H, WALNUT, n=7, vertical=False, opacity=0.35, width=3)
    contact_shadow(s, 360, 736, 330, 40, 0.55)
    if page == 0:
        s.rect(92, 96, 548, 640, rx=18, fill="#241430", opacity=0.5)
        flip_book_cover(s, 80, 80, 560, 640, 4)
        return
    # Cover behind, the pages' edges, the page itself with a slight curl at the corner.
    s.rect(70, 80, 580, 650, rx=14, fill="#4a2f5a", stroke=INK, stroke_width=4)
    for i in range(4):
        s.rect(92 + i * 3, 104 + i * 4, 540 - i * 6, 606 - i * 2, rx=6, fill=("#e9dfc8", "#f3ead6")[i % 2],
               stroke="#b8a888", stroke_width=1.5)
    s.path("M100,110 L620,110 L620,640 C600,660 590,690 580,712 L100,712 Z",
           fill=s.linear([(0, "#fffaf0"), (1, "#f1e6cc")]), stroke=INK, stroke_width=3)
    s.path("M620,640 C596,650 586,680 580,712 C598,694 610,670 620,640 Z", fill="#e0d2b0", stroke=INK,
           stroke_width=2.5)
    for i in range(page):
        s.circle(146 + i * 28, 148, 10, fill=INK)
    direction = ARROW_CODE[page - 1]
    # The magician, centred, his wand and a trail of stars pointing the way.
    contact_shadow(s, 360, 680, 110, 14, 0.3)
    s.path("M290,680 C290,500 430,500 430,680 Z", fill=COAT, stroke=INK, stroke_width=3)
    s.path("M344,546 L360,600 L376,546 Z", fill="#ffffff", stroke=INK, stroke_width=2)
    s.path("M348,552 L360,562 L372,552 L360,544 Z", fill=RED)
    s.circle(360, 490, 46, fill=SKIN, stroke=INK, stroke_width=3)
    s.circle(344, 484, 4, fill=INK)
    s.circle(376, 484, 4, fill=INK)
    s.path("M338,506 q11,8 22,0 q11,8 22,0", stroke="#5a3a26", stroke_width=6, stroke_linecap="round")
    s.rect(324, 398, 72, 62, fill="#1d1d25", stroke=INK, stroke_width=2)
    s.rect(306, 454, 108, 14, rx=4, fill="#1d1d25")
    s.rect(324, 440, 72, 10, fill=RED)
    tip = {"up": (440, 170), "left": (150, 470), "down": (480, 700), "right": (570, 470)}[direction]
    hand = {"up": (436, 570), "left": (296, 590), "down": (436, 580), "right": (424, 590)}[direction]
    mid = (hand[0] + (tip[0] - hand[0]) * 0.45, hand[1] + (tip[1] - hand[1]) * 0.45)
    s.line(hand[0], hand[1], mid[0], mid[1], stroke=INK, width=12, stroke_linecap="round")
    s.line(mid[0] - (mid[0] - hand[0]) * 0.2, mid[1] - (mid[1] - hand[1]) * 0.2, mid[0], mid[1], stroke="#ffffff",
           width=8, stroke_linecap="round")
    s.circle(hand[0], hand[1], 14, fill="#ffffff", stroke=INK, stroke_width=3)
    for t in (0.66, 0.83, 1.0):
        px = hand[0] + (tip[0] - hand[0]) * t
        py = hand[1] + (tip[1] - hand[1]) * t
        s.poly(star_points(px, py, 22 * t + 6, 9 * t + 3), fill=BRASS, stroke=INK, stroke_width=2.5)


def view_04_01_01():
    names = []
    for page in range(4):
        s = picture("rooms/04_01_01_page%d" % page)
        flip_page(s, page)
        names.append("rooms/04_01_01_page%d" % page)
    # Close over the bench, right under the lamp.
    room_light("rooms/04_01_01_light", Window.onto(190, 392, 360, 400, 8.0), LAMP_SRC, reach=820, pool=300,
               warmth=0.3, dark=0.62, vignette=0.35)
    for page in range(4):
        sprite("04_01_01_page%d" % page, [names[page], "rooms/04_01_01_light"])
    hotspot("04_01_01", "animeButton (the page; each tap turns it)", 100, 110, 520, 600)


# 04_02: the cabinet's side panel seen face on, the cabinet's front edge on the left, the props
# shelf's edge on the right.
SIDE_SOCKET = (350, 270)   # as on the panel in the room: the socket above, the button below
SIDE_BUTTON = (350, 520)


def view_04_02():
    s = picture("rooms/04_02_base")
    wall(s, "workshop", 0, 700, scale=2.4)
    floor(s, 700, colours=FLOOR_04, scale=2.6)
    props_rack(s, 640, -300, 2.4, 3.2 / 2.4)
    panel = s.linear([(0, "#5a3826"), (0.5, "#4a2e1f"), (1, "#2c1a11")], x1="0%", y1="0%", x2="100%", y2="0%")
    contact_shadow(s, 360, 790, 380, 30, 0.6)
    s.rect(90, -20, 540, 840, fill=panel, stroke=INK, stroke_width=4)
    grain(s, 100, 0, 520, 800, "#24150d", n=6, opacity=0.4, width=3)
    s.rect(130, 40, 460, 700, rx=10, stroke=BRASS_D, stroke_width=5, opacity=0.85)
    s.rect(140, 50, 440, 680, rx=8, stroke=BRASS_L, stroke_width=1.5, opacity=0.5)
    # The front's edge: the gilt pilaster and a sliver of red door.
    s.rect(0, -20, 90, 840, fill=s.linear([(0, LACQUER[0]), (1, LACQUER[1])], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=4)
    s.rect(60, -20, 30, 840, fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%",
                                            y2="0%"), stroke=INK, stroke_width=3)
    # Brass gears let into the panel.
    for (gx, gy, r) in ((230, 640, 40), (300, 680, 24), (500, 640, 48), (520, 120, 30)):
        teeth = " ".join("%s,%s" % (fmt(gx + (r + (9 if i % 2 else 0)) * math.cos(math.radians(i * 12))),
                                    fmt(gy + (r + (9 if i % 2 else 0)) * math.sin(math.radians(i * 12))))
                         for i in range(30))
        s.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" opacity="0.9"/>' % (teeth, BRASS_D, INK))
        s.circle(gx, gy, r * 0.55, fill="#3a2418", stroke=INK, stroke_width=2)
        s.circle(gx, gy, r * 0.2, fill=BRASS_L, stroke=INK, stroke_width=2)
    # The square socket in its iron plate and the red button in its brass bezel.
    sx, sy = SIDE_SOCKET
    s.rect(sx - 90, sy - 90, 180, 180, rx=16, fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK, stroke_width=4)
    for (bx, by) in ((-70, -70), (70, -70), (-70, 70), (70, 70)):
        s.circle(sx + bx, sy + by, 7, fill="#8a909a", stroke=INK, stroke_width=2)
    s.rect(sx - 42, sy - 42, 84, 84, rx=4, fill="#0c0c0e", stroke=INK, stroke_width=3)
    s.rect(sx - 36, sy - 36, 72, 8, fill="#ffffff", opacity=0.08)
    bx, by = SIDE_BUTTON
    s.circle(bx, by, 66, fill=s.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="40%", cy="35%"), stroke=INK,
             stroke_width=4)
    s.circle(bx, by, 52, stroke=BRASS_D, stroke_width=3)
    o = picture("rooms/04_02_button_off")
    o.circle(bx, by, 44, fill=o.radial([(0, "#b54a3a"), (1, "#6e2a20")], cx="40%", cy="35%"), stroke=INK,
             stroke_width=4)
    o.ellipse(bx - 14, by - 16, 12, 8, fill="#ffffff", opacity=0.25)
    o = picture("rooms/04_02_button_on")
    o.glow(bx, by, 120, "#ff8a6a", 0.75)
    o.circle(bx, by, 44, fill=o.radial([(0, "#ffb8a0"), (0.5, "#f26a4f"), (1, "#c4412f")], cx="40%", cy="35%"),
             stroke=INK, stroke_width=4)
    o.ellipse(bx - 14, by - 16, 12, 8, fill="#ffffff", opacity=0.6)
    o = picture("rooms/04_02_button_pressed")
    o.circle(bx, by + 4, 38, fill="#6e2a20", stroke=INK, stroke_width=4)
    o.circle(bx, by, 52, stroke="#000000", stroke_width=6, opacity=0.25)
    for a in (0, 90):
        o = picture("rooms/04_02_crank_%d" % a)
        o.open("rotate(%s %s %s)" % (-a, sx, sy))
        pieces.crank(o, sx + 66 * 2.0, sy, 2.0, 3.2 / 2.0)
        o.close()
    o = picture("rooms/04_02_door_ajar")
    o.rect(0, -20, 90, 840, fill="#1a0e12", stroke=INK, stroke_width=4)
    o.glow(40, 400, 220, "#ffd7a0", 0.45)
    # Beside the cabinet, away from the lamp.
    room_light("rooms/04_02_light", Window.onto(563, 330, 360, 400, 7.0), LAMP_SRC, reach=820, pool=300,
               warmth=0.3, dark=0.62, vignette=0.4, extra=[(330, 330, 40, LAMP, 0.3)])
    base = ["rooms/04_02_base"]
    sprite("04_02_before", base + ["rooms/04_02_button_off", "rooms/04_02_light"])
    sprite("04_02_after", base + ["rooms/04_02_crank_0", "rooms/04_02_button_on", "rooms/04_02_light"])
    sprite("04_02_pushed", base + ["rooms/04_02_crank_0", "rooms/04_02_button_pressed",
                                   "rooms/04_02_door_ajar", "rooms/04_02_light"])
    sprite("04_02_use_1", base + ["rooms/04_02_crank_90", "rooms/04_02_button_off", "rooms/04_02_light"])
    sprite("04_02_push_1", base + ["rooms/04_02_crank_90", "rooms/04_02_button_pressed", "rooms/04_02_light"])
    sprite("04_02_push_2", base + ["rooms/04_02_crank_0", "rooms/04_02_button_pressed", "rooms/04_02_light"])
    hotspot("04_02", "useParam.UseButton (the square socket)", sx - 100, sy - 100, 200, 200)
    hotspot("04_02", "pushButton (the red button)", bx - 70, by - 70, 140, 140)


# 04_03: the open cabinet, the automaton filling it.
AUTO_WIN = Window.onto(AUTO_AT[0] + 150 * AUTO_AT[2], AUTO_AT[1] + 170 * AUTO_AT[2], 360, 340, 3.2)


def view_04_03():
    w = AUTO_WIN
    s = picture("rooms/04_03_base")
    workshop(s, w)
    cabinet_layers("rooms/04_03_", w)
    o = picture("rooms/04_03_ready")
    o.glow(360, 420, 300, "#ffcf8a", 0.45)
    ax, ay, ak = w.at(AUTO_AT)
    o = picture("rooms/04_03_bulb_rises")
    pieces.top_hat(o, ax + 262 * ak, ay + 70 * ak, 1.05 * ak, 3.2 / (1.05 * ak), rotate=-28)
    pieces.bulb(o, ax + 150 * ak, ay + 20 * ak, 1.0, 3.2)
    o = picture("rooms/04_03_bulb_given")
    pieces.bulb(o, ax + 222 * ak, ay + 372 * ak, 1.0, 3.2)
    light_04("rooms/04_03_light", w)
    base = ["rooms/04_03_base"]
    shut = ["rooms/04_03_cabinet_shut"]
    opened = base + ["rooms/04_03_cabinet_open", "rooms/04_03_auto_body"]
    sprite("04_03_before", base + shut + ["rooms/04_03_light"])
    sprite("04_03_after1", base + shut + ["rooms/04_03_ready", "rooms/04_03_light"])
    sprite("04_03_after2", opened + ["rooms/04_03_auto_spring", "rooms/04_03_light"])
    sprite("04_03_after3", opened + ["rooms/04_03_auto_hat", "rooms/04_03_light"])
    sprite("04_03_after4", opened + ["rooms/04_03_auto_hat", "rooms/04_03_auto_flower", "rooms/04_03_light"])
    sprite("04_03_pocket_no_without_hat", ["rooms/04_03_auto_pocket_empty"])
    sprite("04_03_pocket_flower_without_hat", ["rooms/04_03_auto_flower"])
    sprite("04_03_pocket_spring_with_hat", ["rooms/04_03_auto_spring"])
    sprite("04_03_trick_1", opened + ["rooms/04_03_auto_flower", "rooms/04_03_bulb_rises", "rooms/04_03_light"])
    sprite("04_03_trick_2", opened + ["rooms/04_03_auto_hat", "rooms/04_03_auto_flower", "rooms/04_03_bulb_given",
                                      "rooms/04_03_light"])
    px, py = ax + 233 * ak, ay + 320 * ak
    hotspot("04_03", "getParam.GetButton / useParam1.UseButton (the breast pocket)", int(px - 85), int(py - 95),
            170, 190)
    hx0, hy0 = ax + 70 * ak, ay + 80 * ak
    hotspot("04_03", "useParam2.UseButton (the head)", int(hx0), int(hy0), int(80 * ak) * 2, int(85 * ak) * 2)


# 04_04: the trunk in the near right corner, the cabinet's foot behind it.
TRUNK_WIN = Window(VIEW_W - VIEW_W * TRUNK_AT[2], TRUNK_AT[1] - 250 * TRUNK_AT[2], 1.0 / TRUNK_AT[2])


def view_04_04():
    w = TRUNK_WIN
    s = picture("rooms/04_04_base")
    workshop(s, w)
    (tx, ty, tk), tow = trunk_at(w)
    o = picture("rooms/04_04_shut")
    trunk(o, tx, ty, tk, "shut", tow)
    o = picture("rooms/04_04_open")
    trunk(o, tx, ty, tk, "open", tow)
    slider_knobs(o, tx, ty, tk, tow)
    o = picture("rooms/04_04_hat")
    trunk_hat(o, tx, ty, tk)
    light_04("rooms/04_04_light", w)
    base = ["rooms/04_04_base"]
    sprite("04_04_locked", base + ["rooms/04_04_shut", "rooms/04_04_light"])
    sprite("04_04_open_item", base + ["rooms/04_04_open", "rooms/04_04_hat", "rooms/04_04_light"])
    sprite("04_04_open_empty", base + ["rooms/04_04_open", "rooms/04_04_light"])
    names = ("red", "yellow", "blue")
    for i, (lx, top, bot) in enumerate(TRUNK_SLOTS):
        cx = tx + lx * tk
        hi, lo = ty + top * tk, ty + bot * tk
        mid = (hi + lo) / 2.0
        hotspot("04_04", "dial %d (%s slot; knob centre x %d, y %d/%d/%d low/middle/high)" % (
            i + 1, names[i], cx, lo, mid, hi), int(round(cx - 35)), int(round(mid - 100)), 70, 200)
    cx, cy = tx + TRUNK_CLASP[0] * tk, ty + TRUNK_CLASP[1] * tk
    hotspot("04_04", "check button (brass clasp)", int(round(cx - 40)), int(round(cy - 32)), 80, 64)
    hotspot("04_04", "getParam.GetButton (the top hat)", int(tx + 260 * tk - 110), int(ty + 84 * tk - 95), 220, 180)


def build():
    view_04()
    view_04_01()
    view_04_01_01()
    view_04_02()
    view_04_03()
    view_04_04()
