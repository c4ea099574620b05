"""Room 6, the study, and its details 06_01 to 06_04.

Blue striped paper over dark oak panelling, an arched window on the tarn, oak boards; one
green banker's lamp on the desk lights it. Each detail draws the room through a Window (the part
of view 06 it shows, enlarged); the screens (06_03_02, 06_03_03) fill the view face on.
"""

from art import (Window, picture, sprite, hotspot, wall, floor, room_light, bake_light, poly_d, contact_shadow,
                 grain, group, night_window, rng, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, RED_D, BLUE, BLUE_D, GREEN, GREEN_D, YELLOW, PURPLE,
                 PINK, LAMP, NIGHT, shade, fmt, VIEW_W, VIEW_H)
from glyphs import face, cake
import pieces

PLATE_PETS = ["cat", "parrot", "dog"]             # painted on the plates, left to right
PLATE_ITEMS = ["Item015", "Item016", "Item017"]   # bone, fish, cracker: index = item number - 14
PLATE_ANSWER = ["Item016", "Item017", "Item015"]  # fish for the cat, cracker for the parrot, bone for the dog
FLOOR_06 = ("#5a3c28", "#2e1e14")                 # dark oak

# Where things stand in view 06 ---------------------------------------------------------------
DADO_Y, FLOOR_Y = 424, 606
WINDOW_06 = (230, 76, 124, 170)
PERCH_AT = (20, 222, 1.0)       # local 80 x 390: the parrot's stand
BASKET_AT = (150, 622, 0.5)     # centre of the dog's basket, scale
SIDEBOARD_AT = (196, 470, 0.5)  # local 380 x 280
DESK_AT = (400, 434, 0.5)       # local 464 x 356: its top at local 0
LAMP_AT = (404, 346, 0.5)       # the banker's lamp, local 100 x 180
LAMP_SRC = (430, 406)           # under its green shade: the room's one light
MONITOR_06 = (452, 322, 108, 92)
PRINTER_AT = (566, 390, 0.27)   # local 240 x 170
SHELF_Y = 262
TIN_06 = (586, 232, 26)         # the cracker tin on its stand, lid facing the room: centre, radius
SOCKET_06 = (540, 500, 22, 26)  # the wall socket under the desk, in its knee hole
PLATES_06 = [(300, 666), (365, 666), (430, 666)]   # plate centres, rx 30
PLATE_RX = 30


# Pieces ---------------------------------------------------------------------------------------
def study_walls(s, w):
    x0, y0, x1, y1 = w.span()
    f = w.f
    P = w.pt
    dy, fy = P(0, DADO_Y)[1], P(0, FLOOR_Y)[1]
    wall(s, "study", y0, dy, x0, x1, scale=min(f, 2.4))
    # Oak panelling below the dado rail.
    s.rect(x0, dy, x1 - x0, fy - dy, fill=s.linear([(0, "#5a3a26"), (1, "#3a2418")]))
    step = 90 * f
    xx = P(0, 0)[0] + 12 * f
    panels = []
    while xx < x1:
        panels.append("M%s,%s h%s v%s h%s Z" % (fmt(xx), fmt(dy + 22 * f), fmt(step - 24 * f), fmt(fy - dy - 56 * f),
                                               fmt(-(step - 24 * f))))
        xx += step
    s.path(" ".join(panels), fill="#4a2e1e", stroke="#24160e", stroke_width=2.2 * f ** 0.8)
    s.path(" ".join(panels), stroke="#7a5236", stroke_width=1.2 * f ** 0.8, opacity=0.6,
           transform="translate(%s,%s)" % (fmt(1.5 * f), fmt(1.5 * f)))
    s.rect(x0, dy - 6 * f, x1 - x0, 14 * f, fill=s.linear([(0, "#8a5a3a"), (1, "#4a2e1e")]), stroke=INK,
           stroke_width=w.px * 0.7)
    s.rect(x0, dy + 8 * f, x1 - x0, 8 * f, fill=s.linear([(0, "#0b0705", 0.35), (1, "#0b0705", 0)]))
    floor(s, fy, y1, x0, x1, scale=min(f, 2.6), cx=P(360, 0)[0], colours=FLOOR_06)
    s.rect(x0, fy - 16 * f, x1 - x0, 16 * f, fill=s.linear([(0, "#6a4530"), (1, "#2e1e14")]), stroke=INK,
           stroke_width=w.px * 0.6)
    # A picture rail and the ceiling's cornice.
    s.rect(x0, y0, x1 - x0, P(0, 28)[1] - y0, fill=s.linear([(0, "#1a2436"), (1, "#2a3a54")]))
    s.rect(x0, P(0, 28)[1], x1 - x0, 10 * f, fill=s.linear([(0, "#d8d0c0"), (1, "#8a8478")]), stroke=INK,
           stroke_width=w.px * 0.6)


def study_window(s, w):
    x, y, ww, hh = w.box(*WINDOW_06)
    f = w.f
    night_window(s, x, y, ww, hh, arch=True, frame=WOOD_L)
    s.rect(x - 8 * f, y + hh + 2 * f, ww + 16 * f, 8 * f, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK,
           stroke_width=w.px * 0.7)


def perch(s, x, y, k, ow):
    """The parrot's stand: a turned pole on a round foot, a perch bar with seed cups."""
    group(s, x, y, k)
    contact_shadow(s, 40, 392, 50, 8, 0.5)
    s.ellipse(40, 386, 40, 9, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.rect(36, 8, 8, 376, fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%",
                                       y2="0%"), stroke=INK, stroke_width=ow * 0.6)
    for yy in (120, 260):
        s.ellipse(40, yy, 8, 4, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    s.rect(-8, 0, 96, 9, rx=4, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK, stroke_width=ow)
    for cx in (-2, 82):
        s.path("M%s,9 L%s,22 L%s,22 L%s,9 Z" % (cx - 8, cx - 6, cx + 6, cx + 8), fill="#e8e4da", stroke=INK,
               stroke_width=ow * 0.6)
    s.close()


def parrot(s, cx, cy, k, ow, flip=False):
    """The green parrot standing, feet at (cx, cy); local body about 60 x 120 above its feet."""
    group(s, cx, cy, k)
    w = ow
    if flip:
        s.open("scale(-1,1)")
    s.path("M-4,-6 L-10,30 L4,26 Z M4,-6 L2,34 L14,28 Z", fill="#3f6fb8", stroke=INK, stroke_width=w * 0.8)
    s.path("M0,-110 C22,-110 30,-80 24,-44 C20,-20 10,-4 0,-4 C-14,-4 -22,-24 -22,-50 C-22,-84 -16,-110 0,-110 Z",
           fill=s.linear([(0, "#6fce7a"), (1, "#3a8a4f")]), stroke=INK, stroke_width=w)
    s.path("M8,-80 C28,-66 28,-32 8,-16 C2,-36 2,-58 8,-80 Z", fill="#2f7a44", stroke=INK, stroke_width=w * 0.7)
    s.path("M2,-70 C14,-62 18,-50 14,-40", stroke="#e0533f", stroke_width=w * 1.2, opacity=0.8)
    s.circle(-2, -116, 20, fill="#6fce7a", stroke=INK, stroke_width=w)
    s.path("M-6,-134 C0,-148 14,-148 16,-136 C8,-138 2,-136 -2,-130 Z", fill="#e0533f", stroke=INK,
           stroke_width=w * 0.6)
    s.circle(-8, -118, 6, fill="#ffffff", stroke=INK, stroke_width=w * 0.5)
    s.circle(-9, -118, 2.8, fill=INK)
    s.path("M-18,-114 C-34,-112 -34,-96 -22,-92 C-22,-100 -20,-104 -14,-106 Z", fill="#f2b640", stroke=INK,
           stroke_width=w)
    for fx in (-8, 6):
        s.path("M%s,-4 l-4,6 M%s,-4 l4,6" % (fx, fx), stroke="#8a7a6a", stroke_width=w * 0.8)
    if flip:
        s.close()
    s.close()


def dog_sleeping(s, cx, cy, k, ow):
    """The dog curled up asleep, centred at (cx, cy); local about 260 x 130."""
    group(s, cx, cy, k)
    fur = s.linear([(0, "#e0ac72"), (1, "#a8703e")])
    s.path("M110,10 C150,4 152,-34 126,-44", stroke=INK, stroke_width=ow + 14, stroke_linecap="round")
    s.path("M110,10 C150,4 152,-34 126,-44", stroke="#c8945c", stroke_width=14, stroke_linecap="round")
    s.path("M-120,10 C-124,-40 -60,-64 10,-62 C80,-60 130,-40 124,8 C120,50 -110,56 -120,10 Z", fill=fur, stroke=INK,
           stroke_width=ow)
    s.path("M-40,-56 C-20,-30 30,-30 60,-54", stroke="#8a5a30", stroke_width=ow * 0.8, opacity=0.6)
    s.ellipse(30, 36, 40, 14, fill="#a8703e", stroke=INK, stroke_width=ow * 0.8)
    # Head on its paws.
    s.ellipse(-92, 0, 48, 40, fill="#d8a468", stroke=INK, stroke_width=ow)
    s.ellipse(-70, -20, 20, 36, fill="#7a5232", stroke=INK, stroke_width=ow, transform="rotate(40 -70 -20)")
    s.ellipse(-126, 14, 18, 14, fill="#f0d9b5", stroke=INK, stroke_width=ow * 0.7)
    s.ellipse(-138, 10, 8, 6, fill=INK)
    s.path("M-108,-8 q8,6 16,0", stroke=INK, stroke_width=ow, stroke_linecap="round")
    s.ellipse(-96, 36, 26, 10, fill="#d8a468", stroke=INK, stroke_width=ow * 0.7)
    for i in range(3):
        s.path("M%s,%s q6,-8 12,0" % (-80 + i * 16, -60 - i * 14), stroke="#ffffff", stroke_width=ow * 0.9,
               opacity=0.85)
    s.close()


def cat_sleeping(s, cx, cy, k, ow):
    """The grey tabby asleep in a loaf, centred at (cx, cy); local about 200 x 90."""
    group(s, cx, cy, k)
    fur = s.linear([(0, "#b8c0ca"), (1, "#7a848e")])
    s.path("M70,20 C110,28 110,-14 80,-20", stroke=INK, stroke_width=ow + 12, stroke_linecap="round")
    s.path("M70,20 C110,28 110,-14 80,-20", stroke="#8a949e", stroke_width=12, stroke_linecap="round")
    s.ellipse(0, 0, 90, 40, fill=fur, stroke=INK, stroke_width=ow)
    s.path("M-20,-38 q6,14 0,28 M4,-40 q6,14 0,28 M28,-38 q6,14 0,28 M52,-32 q6,12 0,24", stroke="#5a646e",
           stroke_width=ow * 1.2, opacity=0.7)
    s.circle(-70, -12, 32, fill=fur, stroke=INK, stroke_width=ow)
    s.poly([(-96, -30), (-92, -62), (-72, -40)], fill="#9aa3ad", stroke=INK, stroke_width=ow)
    s.poly([(-62, -42), (-46, -64), (-40, -32)], fill="#9aa3ad", stroke=INK, stroke_width=ow)
    s.poly([(-90, -36), (-88, -54), (-76, -40)], fill=PINK, opacity=0.8)
    s.path("M-88,-10 q7,5 14,0 M-64,-10 q7,5 14,0", stroke=INK, stroke_width=ow, stroke_linecap="round")
    s.poly([(-74, -2), (-66, -2), (-70, 3)], fill=PINK, stroke=INK, stroke_width=ow * 0.4)
    s.ellipse(-46, 30, 20, 8, fill="#c8d0d8", stroke=INK, stroke_width=ow * 0.6)
    s.close()


def basket(s, cx, cy, k, ow, part="back"):
    """The dog's wicker basket, centred at (cx, cy), local 420 x 180: 'back' (the rim behind and
    the cushion), 'front' (the rim in front, drawn over the dog)."""
    group(s, cx, cy, k)
    if part == "back":
        contact_shadow(s, 0, 70, 230, 26, 0.55)
        s.ellipse(0, 10, 210, 80, fill=s.linear([(0, "#c8964a"), (1, "#8a6028")]), stroke=INK, stroke_width=ow)
        s.ellipse(0, 4, 180, 58, fill=s.radial([(0, "#b04a52"), (1, "#7a2e38")]), stroke=INK, stroke_width=ow)
        s.path("M-150,0 C-80,-30 80,-30 150,0", stroke="#d87a82", stroke_width=ow * 1.2, opacity=0.6)
    else:
        s.path("M-210,10 C-210,100 210,100 210,10 C180,60 -180,60 -210,10 Z",
               fill=s.linear([(0, "#d8a65a"), (1, "#7a5020")]), stroke=INK, stroke_width=ow)
        weave = []
        for i in range(-9, 10):
            x = i * 22
            weave.append("M%s,%s C%s,%s %s,%s %s,%s" % (x, 52 - abs(x) * 0.08, x + 6, 64, x - 4, 76, x + 2,
                                                       84 - abs(x) * 0.14))
        s.path(" ".join(weave), stroke="#6a4418", stroke_width=ow * 0.8, opacity=0.7)
        s.path("M-210,10 C-180,60 180,60 210,10", stroke="#f0c880", stroke_width=ow * 1.2, opacity=0.5)
    s.close()


def sideboard(s, x, y, k, ow):
    """A low oak sideboard, local 380 x 280 (its top at 0): two doors, a drawer, turned feet."""
    group(s, x, y, k)
    contact_shadow(s, 190, 280, 210, 14, 0.5)
    body = s.linear([(0, "#7a5236"), (0.5, "#9a6a46"), (1, "#5a3a26")], x1="0%", y1="0%", x2="100%", y2="0%")
    for fx in (22, 342):
        s.path("M%s,250 L%s,280 L%s,280 L%s,250 Z" % (fx, fx + 2, fx + 14, fx + 16), fill=WALNUT_D, stroke=INK,
               stroke_width=ow)
    s.rect(10, 20, 360, 232, rx=6, fill=body, stroke=INK, stroke_width=ow)
    s.rect(0, 0, 380, 24, rx=5, fill=s.linear([(0, "#c08a5c"), (1, "#7a5236")]), stroke=INK, stroke_width=ow)
    s.rect(28, 38, 324, 40, rx=4, fill="#6a4530", stroke=INK, stroke_width=ow * 0.7)
    s.rect(170, 52, 40, 10, rx=4, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    for dx in (28, 196):
        s.rect(dx, 92, 156, 146, rx=5, fill="#7a5236", stroke=INK, stroke_width=ow * 0.7)
        s.rect(dx + 14, 106, 128, 118, rx=4, stroke="#4a2e1e", stroke_width=ow * 0.8)
        grain(s, dx + 18, 110, 120, 110, "#4a2e1e", n=3, opacity=0.35, width=1.6)
    s.circle(172, 168, 6, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    s.circle(208, 168, 6, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    s.close()


def desk(s, x, y, k, ow):
    """The study desk, local 464 x 356, its top at 0: a drawer pedestal on the left, legs."""
    group(s, x, y, k)
    contact_shadow(s, 232, 356, 250, 16, 0.5)
    leg = s.linear([(0, WALNUT_D), (0.5, WOOD), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(424, 24, 28, 332, fill=leg, stroke=INK, stroke_width=ow)
    s.rect(200, 24, 240, 40, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow * 0.8)
    s.rect(292, 36, 56, 10, rx=4, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    s.rect(16, 24, 170, 332, rx=4, fill=s.linear([(0, "#8a5a3a"), (1, "#5a3a26")], x1="0%", y1="0%", x2="100%",
                                                 y2="0%"), stroke=INK, stroke_width=ow)
    for i in range(3):
        dy = 40 + i * 104
        s.rect(28, dy, 146, 92, rx=4, fill="#7a5236", stroke=INK, stroke_width=ow * 0.7)
        s.rect(82, dy + 40, 38, 10, rx=4, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    s.rect(0, 0, 464, 26, rx=5, fill=s.linear([(0, "#b07a50"), (1, "#6a4530")]), stroke=INK, stroke_width=ow)
    s.rect(40, 2, 300, 20, fill="#2e5a3a", opacity=0.55)     # the leather inlay
    s.rect(0, 0, 464, 4, rx=2, fill="#ffffff", opacity=0.15)
    s.close()


def bankers_lamp(s, x, y, k, ow, lit=True):
    """A brass banker's lamp with its green glass shade; local 100 x 180, foot at 180."""
    group(s, x, y, k)
    s.ellipse(50, 178, 40, 8, fill="#0b0705", opacity=0.3)
    s.path("M14,180 C14,160 86,160 86,180 Z", fill=s.linear([(0, BRASS_D), (0.4, BRASS_L), (1, BRASS_D)], x1="0%",
                                                            y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.rect(46, 80, 8, 86, fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%",
                                       y2="0%"), stroke=INK, stroke_width=ow * 0.6)
    s.path("M30,80 L70,80", stroke=BRASS_D, stroke_width=ow * 2)
    if lit:
        s.ellipse(50, 92, 34, 10, fill="#fff4cc", opacity=0.9)
    s.path("M4,84 C4,60 20,40 50,40 C80,40 96,60 96,84 Z", fill=s.linear(
        [(0, "#1f5a36"), (0.35, "#4fae6a"), (0.6, "#2f7a48"), (1, "#174628")], x1="0%", y1="0%", x2="100%", y2="0%"),
        stroke=INK, stroke_width=ow)
    s.path("M4,84 L96,84", stroke=BRASS, stroke_width=ow * 1.6)
    s.path("M22,60 C30,50 40,46 50,46", stroke="#ffffff", stroke_width=ow * 1.2, opacity=0.45, stroke_linecap="round")
    s.line(74, 84, 80, 120, stroke=BRASS_D, width=ow * 0.8)
    s.circle(80, 122, 3.5, fill=BRASS, stroke=INK, stroke_width=ow * 0.4)
    s.close()


def monitor(s, x, y, w, h, ow, screen):
    """The chunky monitor; screen: 'off', 'login', 'desktop'."""
    s.rect(x + w * 0.36, y + h, w * 0.28, h * 0.1, fill="#b8b4a8", stroke=INK, stroke_width=ow)
    s.rect(x + w * 0.22, y + h * 1.08, w * 0.56, h * 0.07, rx=4, fill="#c8c4b8", stroke=INK, stroke_width=ow)
    s.rect(x, y, w, h, rx=w * 0.06, fill=s.linear([(0, "#f0ebe0"), (1, "#cfc9b8")]), stroke=INK, stroke_width=ow)
    s.rect(x + w * 0.8, y + h * 0.9, w * 0.08, h * 0.04, rx=2, fill="#5d9a63")
    sx, sy, sw, sh = screen_box(x, y, w, h)
    screen_area(s, sx, sy, sw, sh, ow, screen)


def screen_box(x, y, w, h):
    return x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.76


def screen_area(s, sx, sy, sw, sh, ow, screen):
    if screen == "off":
        s.rect(sx, sy, sw, sh, rx=sw * 0.04, fill=s.linear([(0, "#2a3444"), (1, "#151b26")]), stroke=INK,
               stroke_width=ow * 0.6)
        s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(sx + sw * 0.08), fmt(sy + sh * 0.1), fmt(sx + sw * 0.38), fmt(sy + sh * 0.1),
                                           fmt(sx + sw * 0.08), fmt(sy + sh * 0.5)), fill="#ffffff", opacity=0.1)
    elif screen == "login":
        s.rect(sx, sy, sw, sh, rx=sw * 0.04, fill=s.linear([(0, "#2f4f7a"), (1, "#1d3252")]), stroke=INK,
               stroke_width=ow * 0.6)
        s.rect(sx + sw * 0.2, sy + sh * 0.16, sw * 0.6, sh * 0.68, rx=sw * 0.04, fill="#e9eef5")
        cake(s, sx + sw * 0.42, sy + sh * 0.2, sw * 0.16, ow=ow * 0.5)
        for i in range(4):
            s.rect(sx + sw * (0.26 + i * 0.125), sy + sh * 0.52, sw * 0.1, sh * 0.16, rx=2, fill="#1d3252")
        s.rect(sx + sw * 0.38, sy + sh * 0.72, sw * 0.24, sh * 0.08, rx=2, fill="#5d9a63")
    elif screen == "desktop":
        s.rect(sx, sy, sw, sh, rx=sw * 0.04, fill=s.linear([(0, "#6fa8d6"), (1, "#3f78a8")]), stroke=INK,
               stroke_width=ow * 0.6)
        s.rect(sx + sw * 0.05, sy + sh * 0.06, sw * 0.9, sh * 0.58, fill="#ffffff", stroke=INK, stroke_width=ow * 0.4)
        pieces.photo_picture(s, sx + sw * 0.07, sy + sh * 0.09, sw * 0.86, sh * 0.52)
        printer_icon(s, sx + sw * 0.72, sy + sh * 0.7, sw * 0.22, ow * 0.6)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(sx + sw * 0.06), fmt(sy + sh * 0.2), fmt(sx + sw * 0.1), fmt(sy + sh * 0.08),
                                          fmt(sx + sw * 0.2), fmt(sy + sh * 0.05), fmt(sx + sw * 0.32), fmt(sy + sh * 0.05)),
           stroke="#ffffff", stroke_width=max(1.5, sw * 0.012), opacity=0.3, stroke_linecap="round")


def printer_icon(s, x, y, w, ow):
    h = w * 0.8
    s.rect(x, y, w, h, rx=w * 0.12, fill="#f2b640", stroke=INK, stroke_width=ow)
    s.rect(x + w * 0.22, y + h * 0.08, w * 0.56, h * 0.3, fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)
    s.rect(x + w * 0.12, y + h * 0.38, w * 0.76, h * 0.32, rx=w * 0.05, fill="#5a5e68", stroke=INK,
           stroke_width=ow * 0.8)
    s.rect(x + w * 0.22, y + h * 0.6, w * 0.56, h * 0.32, fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)


def printer(s, x, y, k, ow, part="body"):
    """The desktop printer, local 240 x 170: the input tray standing at the back, the output
    tray in front. part: 'body', 'paper' (a sheet in the input tray), 'print' (the photo
    in the output tray)."""
    group(s, x, y, k)
    if part == "body":
        contact_shadow(s, 120, 172, 130, 10, 0.5)
        s.path("M46,54 L62,0 L178,0 L194,54 Z", fill=s.linear([(0, "#d8d4c8"), (1, "#a8a498")]), stroke=INK,
               stroke_width=ow)
        s.path("M70,8 L170,8 L182,50 L58,50 Z", fill="#6a6e76", stroke=INK, stroke_width=ow * 0.6)
        s.rect(0, 50, 240, 100, rx=14, fill=s.linear([(0, "#f2eee4"), (1, "#c8c4b8")]), stroke=INK, stroke_width=ow)
        s.rect(10, 56, 220, 6, rx=3, fill="#ffffff", opacity=0.5)
        s.rect(30, 118, 180, 14, rx=5, fill="#3c3f46", stroke=INK, stroke_width=ow * 0.7)
        s.path("M26,150 L214,150 L228,170 L12,170 Z", fill="#d8d4c8", stroke=INK, stroke_width=ow)
        s.circle(208, 82, 7, fill="#5d9a63", stroke=INK, stroke_width=ow * 0.5)
        s.rect(170, 76, 26, 12, rx=3, fill="#a8a498", stroke=INK, stroke_width=ow * 0.4)
    elif part == "paper":
        s.path("M64,10 L176,10 L184,48 L56,48 Z", fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)
        s.path("M66,-30 L174,-30 L176,12 L64,12 Z", fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)
        s.line(70, -20, 170, -20, stroke="#dde6ee", width=ow * 0.8)
    elif part == "print":
        # The photo lies in the output tray: the item's own picture, seen at a low angle.
        s.open("translate(120,170) scale(1,0.5)")
        pieces.photo(s, 0, 0, 1.2, ow / 1.2)
        s.close()
    s.close()


def cracker_tin(s, cx, cy, r, ow, part="shut"):
    """The round cracker tin on its stand, lid to the room: a red lid with a four-petal flower
    (dark, waiting for its colours) round a gold heart. part: 'shut', 'open' (lid swung aside,
    crackers inside)."""
    k = r / 250.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(k)))
    w = ow / k
    if part == "shut":
        s.path("M-150,240 L-190,300 L190,300 L150,240 Z", fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)],
                                                                        x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=w)
        s.circle(0, 12, 262, fill="#6e1f1f", stroke=INK, stroke_width=w)
        s.circle(0, 0, 250, fill=s.radial([(0, "#ea7070"), (0.7, "#c84a4a"), (1, "#8e2f2f")], cx="40%", cy="35%"),
                 stroke=INK, stroke_width=w)
        s.circle(0, 0, 228, stroke=BRASS, stroke_width=w * 2)
        s.circle(0, 0, 214, stroke=BRASS_L, stroke_width=w * 0.6, opacity=0.7)
        for i in range(24):
            a = i * 15
            s.circle(238 * _cos(a), 238 * _sin(a), 5, fill=BRASS_L, opacity=0.8)
        for d in ("top", "right", "bottom", "left"):
            s.path(pieces.petal_path(d, 0, 0, 210, 96), fill="#3a1414", stroke=INK, stroke_width=w)
        s.circle(0, 0, 50, fill=s.radial([(0, "#fff3c4"), (0.5, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"), stroke=INK,
                 stroke_width=w)
        s.path("M-150,-150 C-110,-190 -60,-210 -10,-214", stroke="#ffffff", stroke_width=w * 3, opacity=0.25,
               stroke_linecap="round")
    else:
        s.path("M-150,240 L-190,300 L190,300 L150,240 Z", fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)],
                                                                        x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=w)
        s.circle(0, 0, 250, fill="#8e2f2f", stroke=INK, stroke_width=w)
        s.circle(0, 0, 226, fill=s.radial([(0, "#2a0e0e"), (1, "#4a1818")]), stroke=INK, stroke_width=w)
        for (x, y) in ((-120, 120), (-40, 150), (60, 130), (140, 100), (0, 80), (-90, 40), (100, 30)):
            s.ellipse(x, y, 54, 26, fill=s.radial([(0, "#f6d690"), (1, "#c89040")]), stroke=INK, stroke_width=w * 0.6)
        s.ellipse(250, -110, 80, 250, fill=s.linear([(0, "#8e2f2f"), (0.5, "#d85a5a"), (1, "#a83a3a")], x1="0%", y1="0%",
                                                  x2="100%", y2="0%"), stroke=INK, stroke_width=w,
                  transform="rotate(-14 250 -110)")
        s.ellipse(250, -110, 56, 214, stroke=BRASS, stroke_width=w * 1.6, transform="rotate(-14 250 -110)")
    s.close()


def _cos(a):
    import math
    return math.cos(math.radians(a))


def _sin(a):
    import math
    return math.sin(math.radians(a))


def shelf_06(s, w):
    """The shelf over the desk: books, a little brass clock, the tin on its stand."""
    x0, y = w.pt(470, SHELF_Y)
    x1, _ = w.pt(634, SHELF_Y)
    f = w.f
    for bx in (482, 622):
        a = w.pt(bx, SHELF_Y + 10)
        s.path("M%s,%s l%s,0 l%s,%s Z" % (fmt(a[0] - 4 * f), fmt(a[1]), fmt(8 * f), fmt(-8 * f), fmt(18 * f)),
               fill=WALNUT_D, stroke=INK, stroke_width=w.px * 0.6)
    for i, (bx, bw, bh, c) in enumerate(((480, 12, 40, RED_D), (493, 10, 46, BLUE_D), (504, 14, 38, GREEN_D),
                                         (519, 11, 44, "#6a4a7a"), (531, 12, 34, BRASS_D))):
        a = w.pt(bx, SHELF_Y - bh)
        s.rect(a[0], a[1], bw * f, bh * f, rx=1.5 * f, fill=s.linear([(0, shade(c, -0.3)), (0.4, shade(c, 0.25)),
                                                                     (1, shade(c, -0.35))], x1="0%", y1="0%", x2="100%",
                                                                    y2="0%"), stroke=INK, stroke_width=w.px * 0.6)
        s.rect(a[0] + 1.5 * f, a[1] + 5 * f, (bw - 3) * f, 2 * f, fill=BRASS_L, opacity=0.7)
    s.rect(x0, y, x1 - x0, 8 * f, rx=2 * f, fill=s.linear([(0, WOOD_L), (1, WALNUT)]), stroke=INK,
           stroke_width=w.px * 0.7)


def socket(s, w, plugged=False):
    x, y, ww, hh = w.box(*SOCKET_06)
    f = w.f
    s.rect(x, y, ww, hh, rx=3 * f, fill=s.linear([(0, "#f2eee4"), (1, "#c8c4b8")]), stroke=INK, stroke_width=w.px * 0.7)
    for dx in (0.32, 0.68):
        s.rect(x + ww * dx - 1.5 * f, y + hh * 0.3, 3 * f, hh * 0.36, rx=1 * f, fill=INK)


def cable_plugged(s, w):
    """The cable from the computer down behind the desk to the socket, its plug in."""
    x, y, ww, hh = w.box(*SOCKET_06)
    f = w.f
    a = w.pt(540, 440)
    d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(a[0]), fmt(a[1]), fmt(a[0] + 10 * f), fmt(a[1] + 80 * f),
                                       fmt(x - 20 * f), fmt(y - 30 * f), fmt(x + ww * 0.5), fmt(y + hh * 0.2))
    s.path(d, stroke=INK, stroke_width=6 * f ** 0.9, stroke_linecap="round")
    s.path(d, stroke="#3c3f46", stroke_width=3.6 * f ** 0.9, stroke_linecap="round")
    s.rect(x + ww * 0.2, y + hh * 0.15, ww * 0.6, hh * 0.5, rx=2 * f, fill="#e8e4d8", stroke=INK,
           stroke_width=w.px * 0.7)


def bookcase(s, w):
    """A tall bookcase cut by the picture's right edge."""
    x, y = w.pt(646, 56)
    f = w.f
    _, fy = w.pt(0, FLOOR_Y + 2)
    s.rect(x, y, 120 * f, fy - y, fill=s.linear([(0, "#4a2e1e"), (1, "#2a1a10")]), stroke=INK, stroke_width=w.px)
    r = rng("bookcase06")
    for sy in (150, 270, 390, 510):
        a = w.pt(652, sy)
        xx = 652
        while xx < 720:
            bw = r.uniform(8, 14)
            bh = r.uniform(56, 86)
            c = r.choice((RED_D, BLUE_D, GREEN_D, "#6a4a7a", BRASS_D, "#7a5236"))
            b = w.pt(xx, sy - bh)
            s.rect(b[0], b[1], bw * f, bh * f, fill=shade(c, -0.1), stroke=INK, stroke_width=w.px * 0.5)
            xx += bw + 1
        s.rect(a[0] - 6 * f, a[1], 80 * f, 8 * f, fill="#5a3a26", stroke=INK, stroke_width=w.px * 0.6)


def waste_basket(s, x, y, k, ow):
    """A wicker waste-paper basket with crumpled drafts; local 90 x 100."""
    group(s, x, y, k)
    contact_shadow(s, 45, 100, 50, 8, 0.5)
    for (cx, cy, r) in ((30, 6, 14), (52, 0, 16), (66, 10, 12)):
        s.circle(cx, cy, r, fill="#f3ead6", stroke=INK, stroke_width=ow * 0.7)
        s.path("M%s,%s l6,4 l-2,6" % (cx - 6, cy - 4), stroke="#b8a888", stroke_width=ow * 0.6)
    s.path("M0,10 L90,10 L78,100 L12,100 Z", fill=s.linear([(0, "#c8a06a"), (1, "#7a5a30")]), stroke=INK,
           stroke_width=ow)
    s.path(" ".join("M%s,12 L%s,98" % (8 + i * 12, 14 + i * 10.3) for i in range(7)), stroke="#5a3a18",
           stroke_width=ow * 0.6, opacity=0.6)
    s.close()


def framed_print(s, x, y, k, ow):
    """An etching of the tarn under its ridge in a gilt frame; local 84 x 104."""
    group(s, x, y, k)
    s.rect(4, 6, 84, 104, fill="#0b0705", opacity=0.25)
    s.rect(0, 0, 84, 104, rx=3, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.rect(8, 8, 68, 88, fill="#efe6d0", stroke=INK, stroke_width=ow * 0.5)
    s.path("M12,60 L28,40 L40,52 L54,32 L72,56 L72,62 L12,62 Z", fill="#8a8478", opacity=0.8)
    s.path("M12,62 L72,62 L72,86 L12,86 Z", fill="#a8b8c8", opacity=0.8)
    s.path("M20,70 h20 M46,76 h18 M26,80 h14", stroke="#ffffff", stroke_width=ow * 0.6)
    s.path("M40,62 L44,54 L48,62 Z", fill="#5a3a26")
    s.close()


def footstool(s, x, y, k, ow):
    """A buttoned leather footstool in the near right corner, cut by the picture's edge; local
    200 x 120."""
    group(s, x, y, k)
    contact_shadow(s, 100, 118, 120, 14, 0.6)
    for lx in (20, 170):
        s.rect(lx, 80, 14, 40, fill=WALNUT_D, stroke=INK, stroke_width=ow)
    s.rect(0, 20, 200, 70, rx=16, fill=s.linear([(0, "#8a3a2a"), (1, "#4a1c14")]), stroke=INK, stroke_width=ow)
    s.ellipse(100, 24, 100, 22, fill=s.radial([(0, "#b05a40"), (1, "#7a2e20")]), stroke=INK, stroke_width=ow)
    for (bx, by) in ((50, 20), (100, 14), (150, 20), (75, 30), (125, 30)):
        s.circle(bx, by, 3, fill="#3a1208")
    s.close()


def plate(s, cx, cy, rx, pet, ow):
    ry = rx * 0.42
    s.ellipse(cx, cy + ry * 0.5, rx * 1.02, ry * 0.9, fill="#0b0705", opacity=0.3)
    s.ellipse(cx, cy + ry * 0.2, rx, ry, fill=s.linear([(0, "#e8eef4"), (1, "#a8b6c2")]), stroke=INK, stroke_width=ow)
    s.ellipse(cx, cy + ry * 0.1, rx * 0.72, ry * 0.64, fill="#f8fafc", stroke="#aab6c2", stroke_width=ow * 0.6)
    # The pet painted on the plate's far rim.
    face(s, pet, cx - rx * 0.3, cy - ry * 1.25, rx * 0.6, ow=ow * 0.6)


def draw_plate_item(s, item, cx, cy, k, ow):
    if item == "Item015":
        s.open("translate(%s,%s) scale(%s) rotate(-12)" % (fmt(cx), fmt(cy), fmt(k)))
        pieces.bone(s, -60, -22, 120, 44, ow / k)
        s.close()
    elif item == "Item016":
        pieces.toy_fish(s, cx, cy, k * 0.8, ow / (k * 0.8), rotate=-6)
    elif item == "Item017":
        s.open("translate(%s,%s) scale(1,0.6)" % (fmt(cx), fmt(cy)))
        pieces.cracker(s, 0, 0, k * 0.7, ow / (k * 0.7))
        s.close()


def plate_item_box(cx, cy, k):
    """The area a plate's food covers (view pixels), to light its overlay."""
    return poly_d([(cx - 80 * k, cy - 48 * k), (cx + 80 * k, cy - 48 * k), (cx + 80 * k, cy + 40 * k),
                   (cx - 80 * k, cy + 40 * k)])


def pets_at_plates(s, w):
    """The three friends eating, each behind its own plate."""
    f = w.f
    (cx0, cy0), (cx1, cy1), (cx2, cy2) = [w.pt(*p) for p in PLATES_06]
    k = f
    # The cat crouched behind the left plate, the parrot on the middle plate's rim, the dog on the right.
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx0), fmt(cy0), fmt(k * 0.3)))
    s.ellipse(0, -60, 90, 50, fill=s.linear([(0, "#b8c0ca"), (1, "#7a848e")]), stroke=INK, stroke_width=w.px / (k * 0.3))
    s.path("M70,-50 C120,-60 120,-120 90,-130", stroke=INK, stroke_width=w.px / (k * 0.3) + 12, stroke_linecap="round")
    s.path("M70,-50 C120,-60 120,-120 90,-130", stroke="#8a949e", stroke_width=12, stroke_linecap="round")
    s.close()
    face(s, "cat", cx0 - 22 * f, cy0 - 52 * f, 44 * f, ow=w.px * 0.9)
    parrot(s, cx1, cy1 - 14 * f, 0.36 * f, w.px / (0.36 * f))
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx2), fmt(cy2), fmt(k * 0.3)))
    s.ellipse(0, -70, 100, 60, fill=s.linear([(0, "#e0ac72"), (1, "#a8703e")]), stroke=INK, stroke_width=w.px / (k * 0.3))
    s.path("M-90,-60 C-140,-70 -150,-120 -120,-140", stroke=INK, stroke_width=w.px / (k * 0.3) + 14, stroke_linecap="round")
    s.path("M-90,-60 C-140,-70 -150,-120 -120,-140", stroke="#c8945c", stroke_width=14, stroke_linecap="round")
    s.close()
    face(s, "dog", cx2 - 26 * f, cy2 - 62 * f, 52 * f, ow=w.px * 0.9)
    for (hx, hy) in ((cx0, cy0 - 72 * f), (cx1, cy1 - 70 * f), (cx2, cy2 - 80 * f)):
        s.path("M%s,%s c-4,-7 -14,-3 -8,5 l8,8 l8,-8 c6,-8 -4,-12 -8,-5 Z" % (fmt(hx), fmt(hy)), fill=PINK, stroke=INK,
               stroke_width=w.px * 0.5)


# The room through a window ------------------------------------------------------------------
def study(s, w):
    """The fixed parts of the study through window w (the pets and the screen are overlays)."""
    study_walls(s, w)
    study_window(s, w)
    bookcase(s, w)
    shelf_06(s, w)
    perch(s, *w.at(PERCH_AT), w.ow(PERCH_AT[2]))
    sideboard(s, *w.at(SIDEBOARD_AT), w.ow(SIDEBOARD_AT[2]))
    desk(s, *w.at(DESK_AT), w.ow(DESK_AT[2]))
    socket(s, w)
    printer(s, *w.at(PRINTER_AT), w.ow(PRINTER_AT[2]))
    bankers_lamp(s, *w.at(LAMP_AT), w.ow(LAMP_AT[2]))
    # The rug under the plates, the basket, a waste-paper basket.
    cx, cy = w.pt(365, 672)
    f = w.f
    contact_shadow(s, cx, cy + 6 * f, 150 * f, 34 * f, 0.35)
    s.ellipse(cx, cy, 140 * f, 30 * f, fill=s.linear([(0, "#3f5f88"), (1, "#2a4466")]), stroke=INK, stroke_width=w.px)
    s.ellipse(cx, cy, 122 * f, 22 * f, stroke="#d8b45a", stroke_width=1.6 * f, stroke_dasharray="%s,%s" % (fmt(6 * f),
                                                                                                            fmt(4 * f)))
    for (px, py), pet in zip(PLATES_06, PLATE_PETS):
        plate(s, *w.pt(px, py), PLATE_RX * f, pet, w.px * 0.8)
    bx, by = w.pt(BASKET_AT[0], BASKET_AT[1])
    basket(s, bx, by, BASKET_AT[2] * f, w.ow(BASKET_AT[2]), "back")
    waste_basket(s, *w.at((560, 650, 0.8)), w.ow(0.8))
    framed_print(s, *w.at((372, 112, 1.0)), w.ow(1.0))
    footstool(s, *w.at((600, 716, 1.0)), w.ow(1.0))


def screen_overlay(s, w, screen):
    x, y, ww, hh = w.box(*MONITOR_06)
    sx, sy, sw, sh = screen_box(x, y, ww, hh)
    screen_area(s, sx, sy, sw, sh, w.px * 0.8, screen)


def monitor_at(s, w, screen):
    x, y, ww, hh = w.box(*MONITOR_06)
    monitor(s, x, y, ww, hh, w.px, screen)


def sleeping_pets(s, w):
    """Before they are fed: the dog asleep in its basket, the cat on the sideboard lying on the
    packet of photo paper, the parrot on its perch."""
    bx, by = w.pt(BASKET_AT[0], BASKET_AT[1])
    k = BASKET_AT[2] * w.f
    dog_sleeping(s, bx + 8 * k, by - 24 * k, k * 0.95, w.ow(BASKET_AT[2] * 0.95))
    sx, sy, sk = w.at(SIDEBOARD_AT)
    # The packet lies flat under her: the item's own picture, seen from the front at a low angle.
    pk = 0.5 * sk / 0.5
    s.open("translate(%s,%s) rotate(-4) scale(1,0.3)" % (fmt(sx + 236 * sk), fmt(sy - 8 * sk)))
    pieces.paper_packet(s, 0, 0, pk, w.px / pk)
    s.close()
    cat_sleeping(s, sx + 256 * sk, sy - 36 * sk, sk * 0.9, w.ow(SIDEBOARD_AT[2] * 0.9))
    px, py, pk = w.at(PERCH_AT)
    parrot(s, px + 60 * pk, py, 0.42 * pk, w.ow(0.42 * PERCH_AT[2]))


LIGHT_06 = dict(source=LAMP_SRC, reach=780, pool=260, colour="#ffe0a0", warmth=0.34, dark=0.6, tint="#0a0c16",
                vignette=0.42, extra=[(292, 160, 120, "#b8cbe8", 0.12)])


def light_06(name, w):
    return room_light(name, w, **LIGHT_06)


def cable_outline(cx, cy, k):
    """The cable of pieces.power_cable (at cx, cy, scale k) as filled shapes in view pixels, to
    light its overlay over the cable only: a box round it would show on the basket's cushion."""
    import math
    pts = [(-70, 60), (-90, 10), (-30, -10), (-40, 30), (-50, 70), (20, 70), (10, 20), (0, -30), (60, -40),
           (50, -70)]
    line = []
    for i in range(0, 9, 3):
        p0, p1, p2, p3 = pts[i:i + 4]
        for j in range(12):
            u = j / 12.0
            line.append(tuple((1 - u) ** 3 * a + 3 * (1 - u) ** 2 * u * b + 3 * (1 - u) * u * u * c + u ** 3 * d
                              for a, b, c, d in zip(p0, p1, p2, p3)))
    line.append(pts[-1])
    shapes = []
    half = 6.5
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        n = math.hypot(x1 - x0, y1 - y0) or 1.0
        nx, ny = -(y1 - y0) / n * half, (x1 - x0) / n * half
        # Wound as the plugs' boxes are, so that where they overlap the fill stays one.
        shapes.append([(x0 - nx, y0 - ny), (x1 - nx, y1 - ny), (x1 + nx, y1 + ny), (x0 + nx, y0 + ny)])
    a = math.radians(20)

    def turned(x, y):
        dx, dy = x - 50, y + 84
        return (50 + dx * math.cos(a) - dy * math.sin(a), -84 + dx * math.sin(a) + dy * math.cos(a))
    shapes.append([turned(x, y) for (x, y) in ((28, -106), (72, -106), (72, -62), (28, -62))])
    shapes.append([turned(x, y) for (x, y) in ((36, -128), (64, -128), (64, -104), (36, -104))])
    shapes.append([(-84, 48), (-54, 48), (-54, 82), (-84, 82)])
    return [poly_d(q, cx, cy, k) for q in shapes]


def _tin_open_out():
    """The open tin's own shapes in its local units (body, swung lid, stand), to light its overlay:
    a box round them would show as a patch on the wall."""
    import math
    body = [(254 * math.cos(a * math.pi / 24), 254 * math.sin(a * math.pi / 24)) for a in range(48)]
    t = math.radians(-14)
    lid = []
    for a in range(48):
        ex, ey = 84 * math.cos(a * math.pi / 24), 254 * math.sin(a * math.pi / 24)
        lid.append((250 + ex * math.cos(t) - ey * math.sin(t), -110 + ex * math.sin(t) + ey * math.cos(t)))
    stand = [(-152, 238), (152, 238), (192, 302), (-192, 302)]
    return [body, lid, stand]


TIN_OPEN_OUT = _tin_open_out()


def view_06():
    w = Window()
    s = picture("rooms/06_base")
    study(s, w)
    basket_front = picture("rooms/06_basket_front")
    bx, by = w.pt(BASKET_AT[0], BASKET_AT[1])
    basket(basket_front, bx, by, BASKET_AT[2], w.ow(BASKET_AT[2]), "front")
    o = picture("rooms/06_monitor")
    monitor_at(o, w, "off")
    tx, ty, tr = TIN_06
    cracker_tin(s, tx, ty, tr, w.px, "shut")
    o = picture("rooms/06_pets_waiting")
    sleeping_pets(o, w)
    o = picture("rooms/06_pets_fed")
    pets_at_plates(o, w)
    for (cx, cy), item in zip(PLATES_06, PLATE_ANSWER):
        draw_plate_item(o, item, cx, cy - 4, 0.26, 1.6)
    light_06("rooms/06_light", w)
    base = ["rooms/06_base", "rooms/06_monitor"]
    sprite("06_before", base + ["rooms/06_pets_waiting", "rooms/06_basket_front", "rooms/06_light"])
    sprite("06_after", base + ["rooms/06_basket_front", "rooms/06_pets_fed", "rooms/06_light"])
    # Overlays the scene lays over the lit view: each is lit here as the room is.
    for i, (cx, cy) in enumerate(PLATES_06):
        for item in PLATE_ITEMS:
            name = "06_plate%d_%s" % (i + 1, item.lower())
            o = picture("rooms/" + name)
            draw_plate_item(o, item, cx, cy - 4, 0.26, 1.6)
            bake_light(o, w, [plate_item_box(cx, cy - 4, 0.26)], **LIGHT_06)
            sprite(name, ["rooms/" + name])
    for screen, name in (("login", "06_pc_password"), ("desktop", "06_pc_button")):
        o = picture("rooms/" + name)
        screen_overlay(o, w, screen)
        sprite(name, ["rooms/" + name])
    o = picture("rooms/06_cable_in_basket")
    pieces.power_cable(o, bx, by - 14, 0.3, 1.6)
    bake_light(o, w, cable_outline(bx, by - 14, 0.3), **LIGHT_06)
    sprite("06_cable_in_basket", ["rooms/06_cable_in_basket"])
    o = picture("rooms/06_cable_plugged")
    cable_plugged(o, w)
    sprite("06_cable_plugged", ["rooms/06_cable_plugged"])
    o = picture("rooms/06_tin_open")
    cracker_tin(o, tx, ty, tr, w.px, "open")
    bake_light(o, w, [poly_d(part, tx, ty, tr / 250.0) for part in TIN_OPEN_OUT], **LIGHT_06)
    sprite("06_tin_open", ["rooms/06_tin_open"])
    o = picture("rooms/06_tin_cracker")
    pieces.cracker(o, tx, ty + tr * 0.08, tr / 250.0 * 1.1, 1.6 / (tr / 250.0 * 1.1))
    bake_light(o, w, [poly_d([(tx - 18, ty - 16), (tx + 18, ty - 16), (tx + 18, ty + 22), (tx - 18, ty + 22)])],
               **LIGHT_06)
    sprite("06_tin_cracker", ["rooms/06_tin_cracker"])
    hotspot("06", "zoom 06_01 dog basket", 40, 570, 224, 108)
    hotspot("06", "zoom 06_02 plates", 252, 630, 226, 70)
    hotspot("06", "zoom 06_03 desk: lamp, computer, printer and the socket under it", 400, 300, 234, 312)
    hotspot("06", "zoom 06_04 cracker tin", tx - 36, ty - 36, 72, 72)
    hotspot("06", "images: plate food, the computer's screen, the cable in the basket (after LogicFlag018, until "
            "Item023 is got), the cable plugged in (Item023 used), the open tin (LogicFlag011) and its cracker "
            "(until Item017 is got), each over the whole view", 0, 0, 720, 800)


BASKET_WIN = Window.onto(BASKET_AT[0], BASKET_AT[1] - 20, 360, 470, 3.1)


def view_06_01():
    w = BASKET_WIN
    s = picture("rooms/06_01_base")
    study(s, w)
    bx, by = w.pt(BASKET_AT[0], BASKET_AT[1])
    k = BASKET_AT[2] * w.f
    o = picture("rooms/06_01_front")
    basket(o, bx, by, k, w.ow(BASKET_AT[2]), "front")
    o = picture("rooms/06_01_dog")
    dog_sleeping(o, bx + 8 * k, by - 24 * k, k * 0.95, w.ow(BASKET_AT[2] * 0.95))
    o = picture("rooms/06_01_cable")
    pieces.power_cable(o, bx, by - 14 * k, 0.3 * w.f, 3.2 / (0.3 * w.f))
    light_06("rooms/06_01_light", w)
    base = ["rooms/06_01_base"]
    sprite("06_01_dog", base + ["rooms/06_01_dog", "rooms/06_01_front", "rooms/06_01_light"])
    sprite("06_01_cable", base + ["rooms/06_01_cable", "rooms/06_01_front", "rooms/06_01_light"])
    sprite("06_01_empty", base + ["rooms/06_01_front", "rooms/06_01_light"])
    hotspot("06_01", "getParam.GetButton (the cable on the cushion)", int(bx - 150), int(by - 140), 300, 220)


PLATES_WIN = Window.onto(PLATES_06[1][0], PLATES_06[1][1], 360, 560, 210.0 / (PLATES_06[1][0] - PLATES_06[0][0]))


def view_06_02():
    w = PLATES_WIN
    f = w.f
    s = picture("rooms/06_02_base")
    study(s, w)
    for i, (cx, cy) in enumerate(PLATES_06):
        for item in PLATE_ITEMS:
            name = "06_02_plate%d_%s" % (i + 1, item.lower())
            o = picture("rooms/" + name)
            px, py = w.pt(cx, cy - 4)
            draw_plate_item(o, item, px, py, 0.26 * f, 3.2)
            bake_light(o, w, [plate_item_box(px, py, 0.26 * f)], **LIGHT_06)
            sprite(name, ["rooms/" + name])
    o = picture("rooms/06_02_pets")
    pets_at_plates(o, w)
    light_06("rooms/06_02_light", w)
    sprite("06_02_default", ["rooms/06_02_base", "rooms/06_02_light"])
    answer_layers = []
    for i, it in enumerate(PLATE_ANSWER):
        o = picture("rooms/06_02_fed_food%d" % (i + 1))
        px, py = w.pt(PLATES_06[i][0], PLATES_06[i][1] - 4)
        draw_plate_item(o, it, px, py, 0.26 * f, 3.2)
        answer_layers.append("rooms/06_02_fed_food%d" % (i + 1))
    sprite("06_02_fed_1", ["rooms/06_02_base", "rooms/06_02_pets"] + answer_layers + ["rooms/06_02_light"])
    for i, (cx, cy) in enumerate(PLATES_06):
        px, py = w.pt(cx, cy)
        hotspot("06_02", "plate %d (%s) SortButton; ItemImage covers the whole view" % (i + 1, PLATE_PETS[i]),
                int(round(px - 105)), int(round(py - 80)), 210, 140)


DESK_WIN = Window(390, 300, 720 / 250.0)


def view_06_03():
    w = DESK_WIN
    s = picture("rooms/06_03_base")
    study(s, w)
    for screen in ("off", "login", "desktop"):
        o = picture("rooms/06_03_" + screen)
        monitor_at(o, w, screen)
    o = picture("rooms/06_03_cable")
    cable_plugged(o, w)
    light_06("rooms/06_03_light", w)
    base = ["rooms/06_03_base"]
    sprite("06_03_before", base + ["rooms/06_03_off", "rooms/06_03_light"])
    sprite("06_03_after", base + ["rooms/06_03_cable", "rooms/06_03_login", "rooms/06_03_light"])
    sprite("06_03_after2", base + ["rooms/06_03_cable", "rooms/06_03_desktop", "rooms/06_03_light"])
    sprite("06_03_use_1", base + ["rooms/06_03_cable", "rooms/06_03_off", "rooms/06_03_light"])
    x, y, ww, hh = w.box(*SOCKET_06)
    hotspot("06_03", "useParam.UseButton (the wall socket under the desk)", int(x + ww / 2 - 60),
            int(y + hh / 2 - 60), 120, 120)
    mx, my, mw, mh = w.box(*MONITOR_06)
    hotspot("06_03", "zoomLogin -> 06_03_03 / zoomButton -> 06_03_02 (the screen)", int(mx), int(my), int(mw / 2) * 2,
            int(mh / 2) * 2)
    px, py, pk = w.at(PRINTER_AT)
    hotspot("06_03", "zoom 06_03_01 printer", int(px - 4), int(py - 30), int(124 * pk) * 2, int(100 * pk) * 2)


PRINTER_WIN = Window.onto(PRINTER_AT[0] + 120 * PRINTER_AT[2], PRINTER_AT[1] + 85 * PRINTER_AT[2], 360, 380,
                          2.5 / PRINTER_AT[2])


def view_06_03_01():
    w = PRINTER_WIN
    s = picture("rooms/06_03_01_base")
    study(s, w)
    monitor_at(s, w, "off")
    at, ow = w.at(PRINTER_AT), w.ow(PRINTER_AT[2])
    o = picture("rooms/06_03_01_paper")
    printer(o, *at, ow, "paper")
    o = picture("rooms/06_03_01_print")
    printer(o, *at, ow, "print")
    light_06("rooms/06_03_01_light", w)
    base = ["rooms/06_03_01_base"]
    sprite("06_03_01_empty", base + ["rooms/06_03_01_light"])
    sprite("06_03_01_loaded", base + ["rooms/06_03_01_paper", "rooms/06_03_01_light"])
    sprite("06_03_01_printed", base + ["rooms/06_03_01_print", "rooms/06_03_01_light"])
    x, y, k = at
    hotspot("06_03_01", "useWoodParam.UseButton (the input tray at the back)", int(x + 30 * k), int(y - 40 * k),
            int(90 * k) * 2, int(50 * k) * 2)
    hotspot("06_03_01", "getCloth4Param.GetButton (the output tray in front)", int(x), int(y + 140 * k),
            int(120 * k) * 2, int(min(30 * k, (700 - y - 140 * k) / 2.0)) * 2)


def bezel(s):
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#f0ebe0"), (1, "#cfc9b8")]))
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#ffffff", 0.2), (1, "#000000", 0.15)]))
    s.rect(20, 20, 680, 720, rx=36, fill="#bcb6a6", stroke=INK, stroke_width=3)
    s.rect(560, 752, 40, 12, rx=4, fill="#5d9a63", stroke=INK, stroke_width=2)
    for i in range(5):
        s.rect(80 + i * 16, 754, 10, 8, rx=2, fill="#a8a498")


def view_06_03_02():
    s = picture("rooms/06_03_02_base")
    bezel(s)
    screen_area(s, 40, 40, 640, 680, 3.2, "desktop")
    o = picture("rooms/06_03_02_no_paper")
    o.rect(160, 200, 400, 280, rx=20, fill="#f6f3ea", stroke=INK, stroke_width=4)
    o.path("M290,250 L410,250 L430,410 L270,410 Z", fill="#ffffff", stroke=INK, stroke_width=4)
    o.line(260, 260, 460, 420, stroke=RED, width=16, stroke_linecap="round")
    o.line(460, 260, 260, 420, stroke=RED, width=16, stroke_linecap="round")
    for i, pct in enumerate((0.3, 0.75)):
        o = picture("rooms/06_03_02_printing%d" % (i + 1))
        o.rect(160, 260, 400, 200, rx=20, fill="#f6f3ea", stroke=INK, stroke_width=4)
        printer_icon(o, 300, 290, 120, 3)
        o.rect(200, 410, 320, 26, rx=13, fill="#d8d4c8", stroke=INK, stroke_width=3)
        o.rect(200, 410, 320 * pct, 26, rx=13, fill="#5d9a63")
    o = picture("rooms/06_03_02_done")
    o.rect(160, 220, 400, 260, rx=20, fill="#f6f3ea", stroke=INK, stroke_width=4)
    o.path("M270,350 L340,420 L460,280", stroke="#5d9a63", stroke_width=26, stroke_linecap="round",
           stroke_linejoin="round")
    room_light("rooms/06_03_02_light", Window.onto(506, 368, 360, 400, 6.7), **dict(LIGHT_06, dark=0.25, warmth=0.12,
                                                                                  vignette=0.2))
    base = ["rooms/06_03_02_base"]
    sprite("06_03_02_on", base + ["rooms/06_03_02_light"])
    sprite("06_03_02_ng_1", base + ["rooms/06_03_02_no_paper", "rooms/06_03_02_light"])
    sprite("06_03_02_ok_1", base + ["rooms/06_03_02_printing1", "rooms/06_03_02_light"])
    sprite("06_03_02_ok_2", base + ["rooms/06_03_02_printing2", "rooms/06_03_02_light"])
    sprite("06_03_02_ok_3", base + ["rooms/06_03_02_done", "rooms/06_03_02_light"])
    hotspot("06_03_02", "printerButton (the printer icon)", 480, 500, 170, 150)


LOGIN_WINDOWS = [(170 + i * 100, 360) for i in range(4)]   # top-left of each 80 x 100 window


def view_06_03_03():
    s = picture("rooms/06_03_03_base")
    bezel(s)
    s.rect(40, 40, 640, 680, rx=24, fill=s.linear([(0, "#2f4f7a"), (1, "#1d3252")]), stroke=INK, stroke_width=3)
    s.rect(130, 150, 460, 440, rx=26, fill="#e9eef5", stroke=INK, stroke_width=3)
    s.rect(130, 150, 460, 50, rx=26, fill="#c8d4e4")
    cake(s, 300, 200, 120, ow=3)
    for x, y in LOGIN_WINDOWS:
        s.rect(x, y, 80, 100, rx=10, fill="#1d3252", stroke=INK, stroke_width=3)
    s.rect(270, 490, 180, 70, rx=16, fill="#5d9a63", stroke=INK, stroke_width=3)
    s.path("M330,524 L390,524 M372,506 L392,524 L372,542", stroke="#ffffff", stroke_width=8,
           stroke_linecap="round", stroke_linejoin="round")
    s.path("M70,110 C100,70 160,56 220,54", stroke="#ffffff", stroke_width=6, opacity=0.2, stroke_linecap="round")
    o = picture("rooms/06_03_03_welcome")
    o.rect(130, 150, 460, 440, rx=26, fill="#e9f5ea", stroke=INK, stroke_width=3)
    o.path("M260,380 L330,450 L470,300", stroke="#5d9a63", stroke_width=30, stroke_linecap="round",
           stroke_linejoin="round")
    room_light("rooms/06_03_03_light", Window.onto(506, 368, 360, 400, 6.7), **dict(LIGHT_06, dark=0.25, warmth=0.12,
                                                                                  vignette=0.2))
    sprite("06_03_03_logic", ["rooms/06_03_03_base", "rooms/06_03_03_light"])
    sprite("06_03_03_solved_1", ["rooms/06_03_03_base", "rooms/06_03_03_welcome", "rooms/06_03_03_light"])
    for i, (x, y) in enumerate(LOGIN_WINDOWS):
        hotspot("06_03_03", "dial %d (digit window)" % (i + 1), x, y, 80, 100)
    hotspot("06_03_03", "check button (the green enter key)", 270, 490, 180, 70)


# 06_04: the tin's lid face on; its petals are where the petal images of the dials lie.
TIN = (360, 420, 250)
PETAL_AT = {"top": (360, 300), "right": (480, 420), "bottom": (360, 540), "left": (240, 420)}
TIN_WIN = Window.onto(TIN_06[0], TIN_06[1], TIN[0], TIN[1], TIN[2] / float(TIN_06[2]))


def view_06_04():
    w = TIN_WIN
    s = picture("rooms/06_04_base")
    study(s, w)
    cx, cy, r = TIN
    o = picture("rooms/06_04_shut")
    cracker_tin(o, cx, cy, r, 3.2, "shut")
    o = picture("rooms/06_04_open")
    cracker_tin(o, cx, cy, r, 3.2, "open")
    o = picture("rooms/06_04_cracker")
    pieces.cracker(o, cx, cy + 20, 1.1, 3.2 / 1.1)
    light_06("rooms/06_04_light", w)
    base = ["rooms/06_04_base"]
    sprite("06_04_locked", base + ["rooms/06_04_shut", "rooms/06_04_light"])
    sprite("06_04_open_item", base + ["rooms/06_04_open", "rooms/06_04_cracker", "rooms/06_04_light"])
    sprite("06_04_open_empty", base + ["rooms/06_04_open", "rooms/06_04_light"])
    petal_rects = {"top": (270, 210, 180, 210), "right": (360, 330, 210, 180), "bottom": (270, 420, 180, 210),
                   "left": (150, 330, 210, 180)}
    for i, d in enumerate(("top", "right", "bottom", "left")):
        px, py = PETAL_AT[d]
        hotspot("06_04", "dial %d (%s petal): its button" % (i + 1, d), px - 70, py - 70, 140, 140)
        hotspot("06_04", "dial %d colorImage 'tarnwell/dial_petal_%s'" % (i + 1, d), *petal_rects[d])
    hotspot("06_04", "check button (the gold heart)", cx - 50, cy - 50, 100, 100)
    hotspot("06_04", "getParam.GetButton (the cracker)", cx - 90, cy - 60, 180, 160)


def build():
    view_06()
    view_06_01()
    view_06_02()
    view_06_03()
    view_06_03_01()
    view_06_03_02()
    view_06_03_03()
    view_06_04()
