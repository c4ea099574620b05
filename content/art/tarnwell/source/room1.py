"""Room 1, the hall's front-door wall, and its details 01_01 to 01_06.

The details are drawn as the same things as the room view, placed by one mapping per detail
(position and scale in the room view -> position and scale in the detail), so a detail shows
exactly what the room shows, closer, down to the neighbours at its edges.
"""

import math

from art import (MOON, picture, sprite, hotspot, outline, hall_wall, ceiling, quoins, contact_shadow,
                 grain, light_layer, group, rng, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D,
                 BRASS, BRASS_D, BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, RED_D, BLUE, BLUE_D,
                 GREEN, GREEN_D, LAMP, NIGHT, STONE, shade, fmt, digits, VIEW_W, VIEW_H)
from glyphs import symbol
import pieces
import puzzles

# Where things stand in view 01 (x, y of the local box's top-left, scale) ----------------------
CLOCK_AT = (92, 195, 0.45)
STAND_AT = (10, 482, 0.45)
DOOR_AT = (262, 204, 0.46)
HOLE_AT = (430, 510, 0.45)
LAMP_AT = (562, 304, 0.37)
CHAIR_AT = (644, 452, 0.5)
PORTRAIT_AT = (452, 246, 0.42)
PLINTH_Y, FLOOR_Y = 470, 600

# Clock -----------------------------------------------------------------------------------
CLOCK_WINDOW = ["moon", "star", "sun", "leaf"]   # what the running clock shows: the little door's code
CLOCK_TIME = (7, 15)                             # where its hands stopped: the desk drawer's code


def clock(s, x, y, k, part):
    """Grandfather clock in a local 300 x 900 box. part: 'case', 'window_closed', 'window_open'
    (the arched window above the face), drawn separately so states are overlays; the pendulum
    is drawn by pendulum()."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "case":
        body = s.linear([(0, WALNUT_D), (0.18, WOOD), (0.45, WOOD_L), (0.8, WOOD), (1, WALNUT)],
                        x1="0%", y1="0%", x2="100%", y2="0%")
        contact_shadow(s, 150, 898, 170, 18, 0.55)
        # Plinth on bracket feet.
        s.path("M16,884 L16,900 L52,900 L60,888 L240,888 L248,900 L284,900 L284,884 Z", fill=WALNUT_D,
               stroke=INK, stroke_width=ow)
        s.rect(10, 790, 280, 96, rx=8, fill=body, stroke=INK, stroke_width=ow)
        s.rect(34, 812, 232, 56, rx=6, fill="#000000", opacity=0.12, stroke=WALNUT_D, stroke_width=ow * 0.6)
        grain(s, 34, 812, 232, 56, WALNUT_D, n=3, vertical=False, opacity=0.4, width=2)
        # Trunk.
        s.rect(40, 250, 220, 550, fill=body, stroke=INK, stroke_width=ow)
        grain(s, 44, 260, 26, 530, WALNUT_D, n=2, opacity=0.45, width=2)
        grain(s, 230, 260, 26, 530, WALNUT_D, n=2, opacity=0.45, width=2, seed=1)
        # Glass door of the trunk: the weights hang inside, the pendulum's place is empty.
        s.rect(58, 286, 184, 480, rx=8, fill=s.linear([(0, "#2c1d14"), (1, "#140d09")]),
               stroke=BRASS_D, stroke_width=ow * 1.4)
        for wx, wy in ((84, 470), (216, 430)):
            s.line(wx, 296, wx, wy, stroke=BRASS_D, width=3, stroke_dasharray="5,3")
            s.rect(wx - 11, wy, 22, 78, rx=4, fill=s.linear([(0, BRASS_D), (0.4, BRASS_L), (1, BRASS_D)],
                                                            x1="0%", y1="0%", x2="100%", y2="0%"),
                   stroke=INK, stroke_width=ow * 0.6)
        s.path("M68,300 L96,300 L68,420 Z", fill="#ffffff", opacity=0.08)
        s.path("M68,520 L84,520 L68,600 Z", fill="#ffffff", opacity=0.06)
        s.circle(232, 530, 4, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
        # Hood: an arched pediment with three brass finials, pillars either side of the face.
        s.path("M20,262 L20,70 C20,20 280,20 280,70 L280,262 Z", fill=body, stroke=INK,
               stroke_width=ow)
        s.path("M8,80 C40,34 120,22 150,24 C180,22 260,34 292,80 L292,96 L8,96 Z", fill=WALNUT,
               stroke=INK, stroke_width=ow, stroke_linejoin="round")
        for fx, fy, fr in ((150, 8, 12), (16, 72, 8), (284, 72, 8)):
            s.rect(fx - 4, fy + fr - 2, 8, 12, fill=BRASS_D)
            s.circle(fx, fy, fr, fill=s.radial([(0, BRASS_L), (0.6, BRASS), (1, BRASS_D)], cx="35%", cy="35%"),
                     stroke=INK, stroke_width=ow * 0.8)
        for px in (34, 254):
            s.rect(px, 104, 14, 150, rx=4, fill=s.linear([(0, BRASS_D), (0.5, BRASS_L), (1, BRASS_D)],
                                                          x1="0%", y1="0%", x2="100%", y2="0%"),
                   stroke=INK, stroke_width=ow * 0.6)
        # The face: brass bezel, 12 ticks, hands at the stopped time.
        s.circle(150, 170, 92, fill=s.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="40%", cy="35%"),
                 stroke=INK, stroke_width=ow)
        s.circle(150, 170, 80, fill=s.radial([(0, "#fffaf0"), (1, CREAM)]), stroke=BRASS_D,
                 stroke_width=ow * 0.7)
        s.circle(150, 170, 66, stroke="#c9b690", stroke_width=ow * 0.4)
        for i in range(12):
            a = math.radians(i * 30 - 90)
            r0 = 62 if i % 3 else 54
            s.line(150 + r0 * math.cos(a), 170 + r0 * math.sin(a), 150 + 74 * math.cos(a),
                   170 + 74 * math.sin(a), stroke=INK, width=(7 if i % 3 == 0 else 4),
                   stroke_linecap="round")
        hours, minutes = CLOCK_TIME
        # The hour hand points straight at the hour, as on the drawer's lock.
        pieces.hand(s, 150, 170, hours * 30, 42, 9)
        pieces.hand(s, 150, 170, minutes * 6, 64, 6)
        s.circle(150, 170, 7, fill=INK)
        s.circle(150, 170, 3, fill=BRASS_L)
        s.path("M96,126 C110,104 132,94 156,92", stroke="#ffffff", stroke_width=6, opacity=0.45,
               stroke_linecap="round")
        # Mouldings between the parts.
        s.rect(30, 248, 240, 18, rx=3, fill=shade(WOOD, 0.15), stroke=INK, stroke_width=ow * 0.6)
        s.rect(4, 782, 292, 16, rx=3, fill=shade(WOOD, 0.15), stroke=INK, stroke_width=ow * 0.6)
    elif part == "window_closed":
        s.path("M86,96 L86,62 C86,44 214,44 214,62 L214,96 Z", fill=s.linear([(0, WALNUT), (1, WALNUT_D)]),
               stroke=INK, stroke_width=ow)
        s.line(150, 52, 150, 96, stroke=INK, width=ow * 0.8)
        s.circle(140, 76, 4, fill=BRASS)
        s.circle(160, 76, 4, fill=BRASS)
    elif part == "window_open":
        s.path("M86,96 L86,62 C86,44 214,44 214,62 L214,96 Z", fill=s.linear([(0, "#dcecf6"), (1, CREAM)]),
               stroke=INK, stroke_width=ow)
        for i, name in enumerate(CLOCK_WINDOW):
            symbol(s, name, 90 + i * 30, 56, 30, ow=outline(k) * 0.5)
    s.close()


def pendulum(s, x, y, k, angle):
    """The pendulum hangs from the clock's pivot (local 150, 276)."""
    ow = outline(k)
    group(s, x, y, k)
    pieces.pendulum_piece(s, 150, 276, 1.0, ow, angle)
    s.close()


# Umbrella stand --------------------------------------------------------------------------
def umbrella_stand(s, x, y, k, part):
    """Local 160 x 260; part 'stand' or 'bone' (the bone the dog hid there)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "stand":
        contact_shadow(s, 80, 256, 80, 12, 0.5)
        # Umbrellas first, then the pot in front: a red one furled on a crook, a green one.
        s.path("M52,120 L40,20 C38,4 18,4 18,18", stroke=INK, stroke_width=ow + 7, stroke_linecap="round")
        s.path("M52,120 L40,20 C38,4 18,4 18,18", stroke=WALNUT, stroke_width=7, stroke_linecap="round")
        s.path("M52,120 L40,20 C38,4 18,4 18,18", stroke=WOOD_L, stroke_width=2, stroke_linecap="round",
               opacity=0.7)
        s.path("M30,120 C24,80 40,46 50,34 C62,50 74,84 70,120 Z", fill=s.linear(
            [(0, RED_D), (0.45, RED), (1, RED_D)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
            stroke_width=ow, stroke_linejoin="round")
        s.path("M50,34 C46,70 40,96 38,120 M50,34 C56,70 62,96 62,120", stroke=RED_D, stroke_width=ow * 0.6)
        s.rect(44, 70, 14, 7, rx=2, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
        s.path("M118,120 L124,10 C126,-4 148,-2 146,14", stroke=INK, stroke_width=ow + 7,
               stroke_linecap="round")
        s.path("M118,120 L124,10 C126,-4 148,-2 146,14", stroke=BRASS_D, stroke_width=7,
               stroke_linecap="round")
        s.path("M96,120 C92,84 108,52 120,40 C132,56 140,86 136,120 Z", fill=s.linear(
            [(0, GREEN_D), (0.45, GREEN), (1, GREEN_D)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
            stroke_width=ow, stroke_linejoin="round")
        s.path("M120,40 C114,76 108,100 108,120", stroke=GREEN_D, stroke_width=ow * 0.6)
        # A blue-and-white glazed pot with brass bands.
        pot = s.linear([(0, "#2d4f75"), (0.3, "#7ea6cf"), (0.45, "#c3d8ec"), (0.6, "#7ea6cf"), (1, "#24405f")],
                       x1="0%", y1="0%", x2="100%", y2="0%")
        s.path("M18,100 L142,100 L132,252 C130,258 30,258 28,252 Z", fill=pot, stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
        s.ellipse(80, 100, 62, 12, fill="#1d3450", stroke=INK, stroke_width=ow)
        for yy, w in ((118, 0.98), (236, 0.86)):
            s.path("M%s,%s C60,%s 100,%s %s,%s" % (fmt(80 - 61 * w), yy, yy + 8, yy + 8, fmt(80 + 61 * w), yy),
                   stroke=BRASS, stroke_width=ow * 2.2)
        # Painted waves and dots on the glaze.
        for yy in (150, 196):
            s.path("M26,%s q10,-10 20,0 t20,0 t20,0 t20,0 t20,0 t20,0" % yy, stroke="#eef3f9",
                   stroke_width=ow * 1.1, opacity=0.85)
        for cx in (40, 64, 88, 112):
            s.circle(cx, 174, 4, fill="#eef3f9", opacity=0.85)
            s.circle(cx + 12, 218, 3, fill="#eef3f9", opacity=0.7)
        s.path("M44,128 L40,240", stroke="#ffffff", stroke_width=5, opacity=0.35, stroke_linecap="round")
    elif part == "bone":
        s.open("rotate(-28 104 70)")
        pieces.bone(s, 60, 52, 90, 34, ow)
        s.close()
    s.close()


# Standard lamp ---------------------------------------------------------------------------
SHADE_CODE = "471"    # the trick bulb throws it onto the shade and the wall


def lamp(s, x, y, k, mode):
    """Standard lamp in a local 200 x 800 box. mode: 'off' (no bulb), 'plain' (lit by its old
    bulb, as the player steps in) or 'code' (lit by Bram's trick bulb, whose etched glass throws
    the cupboard's code onto the shade)."""
    ow = outline(k)
    lit = mode != "off"
    group(s, x, y, k)
    contact_shadow(s, 100, 798, 80, 10, 0.5)
    metal = s.linear([(0, BRASS_D), (0.45, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(94, 150, 12, 620, fill=metal, stroke=INK, stroke_width=ow * 0.5)
    s.rect(88, 440, 24, 16, rx=6, fill=metal, stroke=INK, stroke_width=ow * 0.5)
    s.path("M36,800 C36,766 164,766 164,800 Z", fill=s.radial([(0, BRASS_L), (0.6, BRASS), (1, BRASS_D)],
                                                              cx="40%", cy="30%"), stroke=INK, stroke_width=ow)
    s.path("M60,784 C76,774 100,772 118,774", stroke="#fff3c4", stroke_width=4, opacity=0.7,
           stroke_linecap="round")
    # Socket (and bulb when lit) under the shade.
    s.rect(88, 150, 24, 22, rx=4, fill=IRON, stroke=INK, stroke_width=ow * 0.6)
    if lit:
        s.glow(100, 110, 160, LAMP, 0.55)
        s.ellipse(100, 168, 30, 20, fill="#fff6d0")
    shade_fill = (s.linear([(0, "#fff4cc"), (1, "#f6c46a")]) if lit
                  else s.linear([(0, "#d9c8a2"), (1, "#a08a62")]))
    s.path("M44,10 L156,10 L190,158 L10,158 Z", fill=shade_fill, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    # Pleats of the fabric, converging to the top.
    d = " ".join("M%s,12 L%s,156" % (fmt(44 + i * 14), fmt(10 + i * 22.5)) for i in range(1, 8))
    s.path(d, stroke="#a0824a" if lit else "#7d6a4a", stroke_width=ow * 0.5, opacity=0.45)
    s.path("M44,10 L156,10 L190,158 L10,158 Z", fill=s.linear(
        [(0, "#000000", 0.18), (0.35, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.22)],
        x1="0%", y1="0%", x2="100%", y2="0%"))
    if mode == "code":
        digits(s, SHADE_CODE, 50, 50, 70, "#fffbe8", weight=10, spacing=0.9)
    s.path("M10,158 L190,158", stroke=BRASS_D, stroke_width=ow * 1.8)
    s.path("M44,10 L156,10", stroke=BRASS_D, stroke_width=ow * 1.2)
    s.close()


def projection(s, cx, cy, k, opacity=0.9):
    """The trick bulb's code thrown on the wall above the lamp: a pool of light with 4 7 1."""
    s.glow(cx, cy, 120 * k, "#fff1c0", 0.55)
    digits(s, SHADE_CODE, cx - 66 * k, cy - 40 * k, 80 * k, "#fff8dc", weight=12, spacing=0.95,
           opacity=opacity)


def warm_light(name, pt, f):
    """The hall once the lamp burns, seen through a detail's mapping: the warm pools of
    01_light_warm at their places in view 01, enlarged with the detail."""
    pools = []
    for (x, y, r, a) in ((600, 330, 420, 0.32), (600, 650, 300, 0.14), (300, 320, 340, 0.08)):
        px, py = pt(x, y)
        pools.append((px, py, r * f, LAMP, a))
    return light_layer(name, pools, dim=0.14, tint="#2a1c2c", vignette=0.45)


# Armchair --------------------------------------------------------------------------------
def armchair(s, x, y, k):
    """A wing chair in worn red velvet, local 300 x 290 (its feet on the floor at y 290)."""
    ow = outline(k)
    group(s, x, y, k)
    contact_shadow(s, 150, 286, 160, 16, 0.55)
    velvet = s.linear([(0, "#9a4848"), (0.5, "#7f3b3b"), (1, "#4f2323")])
    s.path("M44,150 C30,60 50,8 150,6 C250,8 270,60 256,150 Z", fill=velvet, stroke=INK, stroke_width=ow)
    for bx, by in ((100, 60), (150, 52), (200, 60), (125, 100), (175, 100)):
        s.circle(bx, by, 4.5, fill="#3f1c1c")
        s.path("M%s,%s q-10,12 -24,16 M%s,%s q10,12 24,16" % (bx, by, bx, by), stroke="#5a2828",
               stroke_width=ow * 0.6, opacity=0.6)
    # Wings and rolled arms.
    s.path("M44,150 C20,130 4,90 20,60 C40,70 52,110 60,150 Z", fill="#8a4242", stroke=INK, stroke_width=ow)
    s.path("M256,150 C280,130 296,90 280,60 C260,70 248,110 240,150 Z", fill="#8a4242", stroke=INK,
           stroke_width=ow)
    s.rect(60, 168, 180, 66, rx=20, fill=s.linear([(0, "#a85252"), (1, "#7a3838")]), stroke=INK, stroke_width=ow)
    s.path("M80,184 C120,176 180,176 220,184", stroke="#c98080", stroke_width=ow * 0.8, opacity=0.5)
    for ax in (0, 230):
        s.rect(ax, 130, 70, 130, rx=30, fill=velvet, stroke=INK, stroke_width=ow)
        s.ellipse(ax + 35, 140, 32, 16, fill="#a85252", stroke=INK, stroke_width=ow * 0.8)
        s.path("M%s,150 C%s,190 %s,220 %s,250" % (ax + 24, ax + 20, ax + 22, ax + 26), stroke="#4f2323",
               stroke_width=ow * 0.8, opacity=0.6)
    s.rect(52, 232, 196, 30, rx=8, fill="#5a2828", stroke=INK, stroke_width=ow)
    for lx in (24, 256):
        s.path("M%s,258 L%s,290 L%s,290 L%s,258 Z" % (lx, lx + 4, lx + 16, lx + 20), fill=WALNUT,
               stroke=INK, stroke_width=ow * 0.7)
    s.close()


# Bram's cloak on the peg rail -------------------------------------------------------------
def cloak_rail(s, x, y, k):
    """The peg rail in the corner by the door: Bram's long cloak hung by its collar and a
    striped scarf over the second peg; local 120 x 300, the rail along the top."""
    ow = outline(k)
    group(s, x, y, k)
    s.rect(-40, 0, 160, 18, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    grain(s, -36, 2, 150, 14, WALNUT_D, n=2, vertical=False, opacity=0.4)
    for px in (16, 76):
        s.rect(px - 4, 8, 8, 18, rx=3, fill=WALNUT_D, stroke=INK, stroke_width=ow * 0.6)
        s.circle(px, 28, 6, fill=WALNUT, stroke=INK, stroke_width=ow * 0.6)
    cloth = s.linear([(0, "#162c2b"), (0.3, "#3b6663"), (0.55, "#2b4d4b"), (0.8, "#35605d"), (1, "#142625")],
                     x1="0%", y1="0%", x2="100%", y2="0%")
    # The lining shows where the cloak falls open on the left.
    s.path("M8,36 C-8,120 -30,220 -38,300 L-10,300 C-6,220 0,120 12,40 Z", fill="#8e2f35", stroke=INK,
           stroke_width=ow * 0.8)
    s.path("M8,36 C2,44 -4,60 -6,80 C-12,160 -20,240 -24,300 L70,300 C64,230 52,150 40,80 C36,60 30,44 24,36 Z",
           fill=cloth, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-24,300 C-8,292 8,304 22,294 C36,304 54,292 70,300", fill="#1f3b3a", stroke=INK,
           stroke_width=ow * 0.8)
    s.path("M6,70 C-2,140 -10,220 -12,296 M18,64 C20,150 22,230 24,296 M30,70 C38,150 48,230 56,296",
           stroke="#0c1818", stroke_width=ow * 1.1, opacity=0.55, stroke_linecap="round")
    s.path("M12,70 C8,150 4,230 2,296 M36,90 C42,160 50,240 60,296", stroke="#6f9c98", stroke_width=ow * 0.8,
           opacity=0.35, stroke_linecap="round")
    # The hood hangs folded at the collar, a brass clasp on top.
    s.path("M-2,34 C-4,70 40,74 36,34 C28,22 6,22 -2,34 Z", fill="#2b4d4b", stroke=INK, stroke_width=ow * 0.8)
    s.path("M4,40 C8,58 28,60 32,42", stroke="#0c1818", stroke_width=ow * 0.8, opacity=0.6)
    s.circle(16, 32, 5, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    # Scarf: looped over the peg, its two striped ends hanging.
    for i, ex in enumerate((66, 84)):
        for j, c in enumerate(("#d9b45a", "#8e2f35") * 4):
            top = 30 + j * 16 + i * 14
            s.rect(ex - 7, top, 14, 16, fill=c, stroke=INK, stroke_width=ow * 0.4)
        for fx in (-4, 0, 4):
            s.line(ex + fx, 30 + 128 + i * 14, ex + fx, 30 + 140 + i * 14, stroke="#d9b45a", width=ow * 0.7)
    s.path("M60,32 C62,20 90,20 92,32", stroke="#8e2f35", stroke_width=ow * 4, stroke_linecap="round")
    s.close()


def door_surround(s, k, x, y, cx, spring, r, left, right, bottom):
    """The stone arch and quoins around the front door's opening (view coordinates)."""
    band = 20 * k
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z" % (
        fmt(cx - r - band), fmt(spring), fmt(r + band), fmt(r + band), fmt(cx + r + band), fmt(spring),
        fmt(cx + r), fmt(spring), fmt(r), fmt(r), fmt(cx - r), fmt(spring)),
        fill=s.linear([(0, shade(STONE, 0.2)), (1, shade(STONE, -0.1))]), stroke="#3f382f", stroke_width=1.6)
    joints = []
    for i in range(1, 9):
        a = math.radians(180 + i * 20)
        joints.append("M%s,%s L%s,%s" % (fmt(cx + r * math.cos(a)), fmt(spring + r * math.sin(a)),
                                         fmt(cx + (r + band) * math.cos(a)), fmt(spring + (r + band) * math.sin(a))))
    s.path(" ".join(joints), stroke="#3f382f", stroke_width=1.6)
    quoins(s, left, spring, bottom, band * 1.3, k, side="left", seed=1)
    quoins(s, right, spring, bottom, band * 1.3, k, side="right", seed=2)


# Mouse hole ------------------------------------------------------------------------------
def mouse_hole(s, x, y, k, part):
    """Local 300 x 220 box: the hole (arch centre 110), the mouse and its doorknob stool.
    part: 'hole', 'sad' (mouse on the knob), 'happy' (photo hung, knob on the floor),
    'knob' (the loose doorknob), 'balloon' (the wish: the family photo in a frame)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "hole":
        # A gap under the plinth's stones, gnawed round and lined inside.
        s.path("M30,202 L30,108 C30,30 190,30 190,108 L190,202 Z", fill=shade(STONE, 0.1), stroke="#3f382f",
               stroke_width=ow * 0.8)
        s.path("M40,200 L40,110 C40,40 180,40 180,110 L180,200 Z", fill="#120b08", stroke=INK,
               stroke_width=ow)
        s.path("M56,200 L56,112 C56,60 164,60 164,112 L164,200 Z", fill=s.radial(
            [(0, "#5a3d2a"), (1, "#24170f")], cx="50%", cy="80%"))
        s.rect(74, 184, 72, 16, rx=3, fill="#7a3a3a")          # a tiny rug inside
        s.path("M80,188 h60 M80,194 h60", stroke="#d9b45a", stroke_width=ow * 0.5, opacity=0.7)
        s.rect(100, 92, 20, 26, fill="#000000", opacity=0.25)  # where a frame would hang
        s.path("M110,80 L110,92", stroke="#8a6f5a", stroke_width=ow * 0.4)
    elif part == "sad":
        contact_shadow(s, 216, 222, 30, 6, 0.5)
        pieces.doorknob(s, 216, 200, 22, ow)
        pieces.mouse(s, 216, 182, 0.5, ow, mood="sad")
    elif part == "happy":
        # The photo framed inside the hole, the mouse in the doorway, the knob rolled aside.
        s.rect(82, 72, 56, 44, fill=BRASS, stroke=INK, stroke_width=ow * 0.8)
        pieces.photo_picture(s, 87, 77, 46, 34)
        pieces.mouse(s, 118, 198, 0.44, ow, mood="happy")
    elif part == "knob":
        contact_shadow(s, 244, 222, 30, 6, 0.5)
        pieces.doorknob(s, 236, 202, 20, ow)
    elif part == "balloon":
        pieces.balloon(s, 130, -230, 210, 176, ow, tail=(206, -34))
        # The wish: the family photo, in the frame it would hang in.
        s.rect(150, -212, 170, 136, rx=6, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
               stroke_width=ow)
        pieces.photo_picture(s, 160, -202, 150, 116)
        s.rect(160, -202, 150, 116, stroke=INK, stroke_width=ow * 0.6)
    s.close()


# Front door ------------------------------------------------------------------------------
PADLOCK_LOCAL = (180, 380)   # where the padlock hangs on the door, in the door's own units


def front_door(s, x, y, k, part):
    """Local 360 x 860: arched oak door. part: 'closed', 'chain' (chain and padlock), 'open'
    (door swung in, the porch with the last door beyond)."""
    ow = outline(k)
    group(s, x, y, k)
    arch = "M0,860 L0,180 C0,-60 360,-60 360,180 L360,860 Z"
    inner = "M22,860 L22,184 C22,-26 338,-26 338,184 L338,860 Z"
    if part == "closed":
        s.path(arch, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.path(inner, fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%",
                                    x2="100%", y2="0%"), stroke=INK, stroke_width=ow * 0.6)
        # Fanlight of four coloured panes, dark against the dusk.
        s.path("M48,150 C48,10 312,10 312,150 Z", fill=NIGHT, stroke=INK, stroke_width=ow * 0.7)
        for i, c in enumerate(["#3f6e9a", "#e0b84a", "#b5533f", "#5d9a63"]):
            a0, a1 = math.radians(180 + i * 45), math.radians(180 + (i + 1) * 45)
            s.path("M180,150 L%s,%s A132,132 0 0 1 %s,%s Z" % (
                fmt(180 + 132 * math.cos(a0)), fmt(150 + 132 * math.sin(a0)),
                fmt(180 + 132 * math.cos(a1)), fmt(150 + 132 * math.sin(a1))), fill=c,
                opacity=0.85, stroke=INK, stroke_width=ow * 0.5)
        s.path("M84,90 C110,60 150,46 178,44", stroke="#ffffff", stroke_width=ow * 1.6, opacity=0.3,
               stroke_linecap="round")
        s.path("M40,160 L320,160", stroke=WALNUT_D, stroke_width=ow * 1.5)
        # Vertical boards with their grain.
        for i, bx in enumerate(range(22, 338, 63)):
            grain(s, bx + 6, 170, 52, 680, WALNUT_D, n=3, opacity=0.35, width=2.2, seed=i)
            if bx > 22:
                s.line(bx, 162, bx, 860, stroke=WALNUT_D, width=ow * 0.9, opacity=0.7)
        # Iron strap hinges with studs.
        for yy in (250, 690):
            s.path("M-6,%s L250,%s L262,%s L250,%s L-6,%s Z" % (yy, yy, yy + 10, yy + 20, yy + 20), fill=IRON,
                   stroke=INK, stroke_width=ow * 0.6, stroke_linejoin="round")
            for sx in (40, 120, 200):
                s.circle(sx, yy + 10, 4, fill=IRON_L, stroke=INK, stroke_width=ow * 0.3)
        # Ring handle and lock plate.
        s.rect(282, 300, 36, 90, rx=12, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
               stroke_width=ow)
        s.circle(300, 318, 8, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.5)
        s.path("M300,356 a6,6 0 1 1 0.1,0 l4,20 h-8 z", fill=INK)
        s.circle(300, 318, 22, stroke=INK, stroke_width=ow + 5)
        s.circle(300, 318, 22, stroke=BRASS, stroke_width=5)
    elif part == "chain":
        # Chained from a staple on the hinge side to the ring handle, the padlock hanging between.
        px, py = PADLOCK_LOCAL
        s.rect(4, 312, 22, 22, rx=4, fill=IRON, stroke=INK, stroke_width=ow * 0.7)
        links = "M16,322 C80,%s 130,%s %s,%s M%s,%s C230,%s 270,%s 300,338" % (
            py - 10, py - 40, px - 20, py - 56, px + 20, py - 56, py - 40, py - 10)
        s.path(links, stroke=INK, stroke_width=ow + 12, stroke_linecap="round")
        s.path(links, stroke=IRON_L, stroke_width=12, stroke_linecap="round", stroke_dasharray="16,7")
        s.path(links, stroke="#ffffff", stroke_width=3, stroke_linecap="round", stroke_dasharray="8,15",
               opacity=0.35)
        pieces.padlock(s, px, py, 1.0, ow)
    elif part == "open":
        # The doorway: the porch, with the last door and its round lock far behind.
        s.path(arch, fill=s.linear([(0, "#f6dfae"), (1, "#c9a772")]), stroke=INK, stroke_width=ow)
        s.rect(0, 600, 360, 260, fill="#9a7b58")
        s.path("M60,860 L60,260 C60,120 300,120 300,260 L300,860 Z", fill="#6d8fb0", opacity=0.35)
        s.path("M110,860 L110,340 C110,250 250,250 250,340 L250,860 Z", fill=WOOD_D, stroke=INK,
               stroke_width=ow)
        s.circle(180, 470, 46, fill=BRASS, stroke=INK, stroke_width=ow)
        for i in range(4):
            s.rect(146 + i * 18, 462, 14, 16, fill=CREAM, stroke=INK, stroke_width=ow * 0.4)
        # The front door itself, swung in against the wall on the right, over the mouse hole.
        s.path("M360,-2 L560,-70 L560,930 L360,862 Z", fill=s.linear([(0, WOOD_D), (1, WOOD)], x1="0%", y1="0%",
                                                                      x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M384,40 L536,-10 L536,880 L384,836 Z", fill=WALNUT_D, opacity=0.35)
        for yy in (250, 690):
            s.path("M360,%s L540,%s L540,%s L360,%s Z" % (yy, yy - 60, yy - 40, yy + 20), fill=IRON, stroke=INK,
                   stroke_width=ow * 0.6)
    s.close()


def padlock_centre(at):
    """Where the padlock hangs, in the picture's coordinates, for a door drawn at `at`."""
    x, y, k = at
    return x + PADLOCK_LOCAL[0] * k, y + PADLOCK_LOCAL[1] * k


# The room view and its pieces at their places ---------------------------------------------
def mapping(x0, y0, f):
    """A detail's window onto view 01: view-01 point (x0, y0) lands at the detail's top-left,
    scaled f."""
    def at(place):
        x, y, k = place
        return ((x - x0) * f, (y - y0) * f, k * f)

    def pt(x, y):
        return (x - x0) * f, (y - y0) * f
    return at, pt


def hall_01(s, at, pt, f, chair=True):
    """The fixed parts of the front-door wall through a mapping: walls, floor, door surround,
    peg rail, armchair, portrait; the view itself uses the identity mapping."""
    top = pt(0, 40)[1]
    plinth = pt(0, PLINTH_Y)[1]
    fl = pt(0, FLOOR_Y)[1]
    hall_wall(s, top, plinth, fl, k=f, cx=pt(360, 0)[0])
    if top > 0:
        ceiling(s, top, k=f)
    dx, dy, dk = at(DOOR_AT)
    cx, spring = dx + 180 * dk, dy + 180 * dk
    door_surround(s, f, dx, dy, cx, spring, 182 * dk, dx, dx + 360 * dk, fl)
    pieces.portrait(s, *at(PORTRAIT_AT))
    horseshoe(s, cx, spring - 182 * dk - 20 * f - 38 * f, f)
    if chair:
        armchair(s, *at(CHAIR_AT))


def view_01():
    at, pt = mapping(0, 0, 1.0)
    s = picture("rooms/01_base")
    hall_01(s, at, pt, 1.0)
    cloak_rail(s, 0, 150, 1.0)
    clock(s, *CLOCK_AT, "case")
    umbrella_stand(s, *STAND_AT, "stand")
    mouse_hole(s, *HOLE_AT, "hole")
    # A braided rag rug before the door, and a milking stool in the near corner.
    rug(s, 345, 694, 230, 52)
    stool(s, 40, 760, 1.0)
    for name, part in [("clock_closed", "window_closed"), ("clock_open", "window_open")]:
        o = picture("rooms/01_" + name)
        clock(o, *CLOCK_AT, part)
    o = picture("rooms/01_pendulum")
    pendulum(o, *CLOCK_AT, 0)
    for mode in ("off", "plain", "code"):
        o = picture("rooms/01_lamp_" + mode)
        if mode == "code":
            projection(o, 588, 236, 0.55)
        lamp(o, *LAMP_AT, mode)
        if mode != "off":
            o.glow(600, 330, 220, LAMP, 0.22)
    o = picture("rooms/01_door_closed")
    front_door(o, *DOOR_AT, "closed")
    front_door(o, *DOOR_AT, "chain")
    o = picture("rooms/01_door_open")
    front_door(o, *DOOR_AT, "open")
    for part in ("sad", "happy"):
        o = picture("rooms/01_mouse_" + part)
        mouse_hole(o, *HOLE_AT, part)
    o = picture("rooms/01_vines")
    pieces.vines(o, 720, -34, 0.85, side="left")
    # The hall's light: the moon through the library window, on the left, until the lamp burns.
    light_layer("rooms/01_light_dim", [(0, 300, 520, MOON, 0.22), (345, 250, 120, MOON, 0.12)],
                dim=0.4, vignette=0.5,
                shafts=[([(0, 120), (0, 520), (520, 800), (720, 800), (720, 760)], MOON, 0.12)])
    light_layer("rooms/01_light_warm", [(600, 330, 420, LAMP, 0.32), (600, 650, 300, LAMP, 0.14),
                                        (300, 320, 340, LAMP, 0.08)], dim=0.12, tint="#2a1c2c", vignette=0.5)

    common = ["rooms/01_base"]
    states = [
        ["rooms/01_clock_closed", "rooms/01_lamp_off", "rooms/01_mouse_sad", "rooms/01_door_closed",
         "rooms/01_light_dim"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_off", "rooms/01_mouse_sad",
         "rooms/01_door_closed", "rooms/01_light_dim"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_code", "rooms/01_mouse_sad",
         "rooms/01_door_closed", "rooms/01_light_warm"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_code", "rooms/01_mouse_sad",
         "rooms/01_door_closed", "rooms/01_vines", "rooms/01_light_warm"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_code", "rooms/01_mouse_happy",
         "rooms/01_door_closed", "rooms/01_vines", "rooms/01_light_warm"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_code", "rooms/01_door_open",
         "rooms/01_vines", "rooms/01_light_warm"],
    ]
    for i, layers in enumerate(states):
        sprite("01_p%d" % i, common + layers)

    # Opening: the door stands open on the dusk and the lamp burns on its old bulb; the door
    # blows shut; the old bulb dies. The trick bulb that throws the code comes much later.
    o = picture("rooms/01_opening_door")
    front_door(o, *DOOR_AT, "open")
    o.glow(345, 420, 300, "#ffd7a0", 0.35)
    o = picture("rooms/01_opening_gust")
    front_door(o, *DOOR_AT, "closed")
    for i in range(3):
        o.path("M%s,%s C%s,%s %s,%s %s,%s" % (440, 300 + i * 60, 490, 280 + i * 60, 530,
                                               320 + i * 60, 560, 300 + i * 60),
               stroke="#fff6e0", stroke_width=5, opacity=0.7, stroke_linecap="round")
    light_layer("rooms/01_light_dusk", [(345, 420, 360, "#ffcf8a", 0.3)], dim=0.0)
    sprite("01_opening_1", common + ["rooms/01_clock_closed", "rooms/01_lamp_plain", "rooms/01_mouse_sad",
                                     "rooms/01_opening_door", "rooms/01_light_dusk"])
    sprite("01_opening_2", common + ["rooms/01_clock_closed", "rooms/01_lamp_plain", "rooms/01_mouse_sad",
                                     "rooms/01_opening_gust", "rooms/01_light_warm"])
    sprite("01_opening_3", common + ["rooms/01_clock_closed", "rooms/01_lamp_off", "rooms/01_mouse_sad",
                                     "rooms/01_door_closed", "rooms/01_light_dim"])

    hotspot("01", "zoom 01_01 clock", 92, 190, 135, 410)
    hotspot("01", "zoom 01_02 umbrella stand", 8, 476, 78, 124)
    hotspot("01", "zoom 01_03 lamp (shade and pole)", 562, 300, 74, 300)
    hotspot("01", "zoomMouses: zoom 01_04 mouse hole", 444, 520, 116, 80)
    hotspot("01", "zoomLogic1 -> 01_05 / zoomLogic2 -> 01_06 (the doorway)", 262, 200, 166, 400)


def horseshoe(s, cx, top, k):
    """A horseshoe nailed over the door, points up, for luck (local: its top centre)."""
    group(s, cx, top, k)
    s.path("M-14,0 C-16,22 -8,32 0,32 C8,32 16,22 14,0", stroke=INK, stroke_width=9, stroke_linecap="round")
    s.path("M-14,0 C-16,22 -8,32 0,32 C8,32 16,22 14,0", stroke=IRON_L, stroke_width=5.5, stroke_linecap="round")
    for nx, ny in ((-13, 10), (13, 10), (-8, 26), (8, 26)):
        s.circle(nx, ny, 1.4, fill=INK)
    s.close()


def rug(s, cx, cy, rx, ry):
    """A braided rag rug: rings of faded cloth."""
    contact_shadow(s, cx, cy + 4, rx + 10, ry + 6, 0.35)
    for i, c in enumerate(("#6d3a33", "#a8744a", "#4f6b63", "#8e4a3e", "#b8925a", "#5d4a66", "#8e4a3e")):
        f = 1 - i * 0.13
        s.ellipse(cx, cy, rx * f, ry * f, fill=c, stroke=INK if i == 0 else "#2b1e18",
                  stroke_width=2 if i == 0 else 1, opacity=1 if i == 0 else 0.95)
        s.ellipse(cx, cy, rx * f - 4, ry * f - 2, stroke="#ffffff", stroke_width=1.2, opacity=0.12,
                  stroke_dasharray="6,5")


def stool(s, x, y, k):
    """A three-legged stool in the near corner, half in shadow (local: seat centre)."""
    ow = outline(k)
    group(s, x, y, k)
    contact_shadow(s, 0, 46, 80, 12, 0.5)
    for lx, tilt in ((-50, -8), (50, 8), (0, 0)):
        s.path("M%s,0 L%s,48 L%s,48 L%s,0 Z" % (lx - 7, lx - 7 + tilt, lx + 7 + tilt, lx + 7), fill=WALNUT_D,
               stroke=INK, stroke_width=ow)
    s.ellipse(0, -6, 76, 20, fill=WALNUT, stroke=INK, stroke_width=ow)
    s.ellipse(0, -10, 72, 16, fill=s.linear([(0, WOOD), (1, WALNUT)]), stroke=INK, stroke_width=ow * 0.6)
    grain(s, -60, -20, 120, 20, WALNUT_D, n=3, vertical=False, opacity=0.4)
    s.close()


# Details --------------------------------------------------------------------------------------
def view_01_01():
    f = 2.0
    at, pt = mapping(-20, 200, f)
    s = picture("rooms/01_01_base")
    hall_01(s, at, pt, f, chair=False)
    cloak_rail(s, *at((0, 150, 1.0)))
    umbrella_stand(s, *at(STAND_AT), "stand")
    clock(s, *at(CLOCK_AT), "case")
    # The front door at the right edge: shut and chained until the key opens it (step 40).
    o = picture("rooms/01_01_door_closed")
    front_door(o, *at(DOOR_AT), "closed")
    front_door(o, *at(DOOR_AT), "chain")
    o = picture("rooms/01_01_door_open")
    front_door(o, *at(DOOR_AT), "open")
    sprite("01_01_door_closed", ["rooms/01_01_door_closed"])
    sprite("01_01_door_open", ["rooms/01_01_door_open"])
    for name, part in [("closed", "window_closed"), ("open", "window_open")]:
        o = picture("rooms/01_01_window_" + name)
        clock(o, *at(CLOCK_AT), part)
    # Small swings keep the bob inside the trunk's glass.
    for i, a in enumerate((0, -6, -3, 3, 6)):
        o = picture("rooms/01_01_pendulum_%d" % i)
        pendulum(o, *at(CLOCK_AT), a)
    # The light is an overlay of the scene, moonlit or warm by the lamp, over the door too.
    light_layer("rooms/01_01_light", [(0, 300, 560, MOON, 0.2)], dim=0.3, vignette=0.45)
    warm_light("rooms/01_01_light_warm", pt, f)
    sprite("01_01_light_dim", ["rooms/01_01_light"])
    sprite("01_01_light_warm", ["rooms/01_01_light_warm"])
    base = ["rooms/01_01_base"]
    sprite("01_01_before", base + ["rooms/01_01_window_closed"])
    sprite("01_01_after", base + ["rooms/01_01_window_open", "rooms/01_01_pendulum_0"])
    # The endless loop: the pendulum swings left, back, right, back.
    loop = [1, 0, 4, 0]
    for i, p in enumerate(loop):
        sprite("01_01_loop_%d" % (i + 1), base + ["rooms/01_01_window_open", "rooms/01_01_pendulum_%d" % p])
    sprite("01_01_use_1", base + ["rooms/01_01_window_closed", "rooms/01_01_pendulum_0"])
    hotspot("01_01", "useParam.UseButton (pendulum case)", 290, 250, 140, 440)
    hotspot("01_01", "images '01_01_door_closed' / '01_01_door_open' (by Item009 used) and the light "
            "'01_01_light_dim' / '01_01_light_warm' (by Item006 used), over the whole view", 0, 0, 720, 800)


def view_01_02():
    f = 2.6 / STAND_AT[2]
    at, pt = mapping(STAND_AT[0] - 150 / f, STAND_AT[1] - 100 / f, f)
    s = picture("rooms/01_02_base")
    hall_01(s, at, pt, f, chair=False)
    clock(s, *at(CLOCK_AT), "case")
    umbrella_stand(s, *at(STAND_AT), "stand")
    o = picture("rooms/01_02_bone")
    umbrella_stand(o, *at(STAND_AT), "bone")
    light_layer("rooms/01_02_light", [(0, 200, 560, MOON, 0.2)], dim=0.28, vignette=0.45)
    warm_light("rooms/01_02_light_warm", pt, f)
    sprite("01_02_light_dim", ["rooms/01_02_light"])
    sprite("01_02_light_warm", ["rooms/01_02_light_warm"])
    sprite("01_02_before", ["rooms/01_02_base", "rooms/01_02_bone"])
    sprite("01_02_after", ["rooms/01_02_base"])
    hotspot("01_02", "getParam.GetButton (the bone)", 330, 130, 240, 180)
    hotspot("01_02", "light '01_02_light_dim' / '01_02_light_warm' (by Item006 used) over the whole view", 0, 0,
            720, 800)


# The lamp corner: view 01 from x 430, y 190, enlarged so its 290 units fill the 720 of a view.
LAMP_MAP = (430, 190, 720 / 290.0)


def view_01_03():
    f = LAMP_MAP[2]
    at, pt = mapping(*LAMP_MAP)
    s = picture("rooms/01_03_base")
    hall_01(s, at, pt, f)
    for mode in ("off", "code"):
        o = picture("rooms/01_03_lamp_" + mode)
        if mode == "code":
            o.glow(400, 330, 460, LAMP, 0.3)
            projection(o, *pt(588, 236), 0.55 * f)
        lamp(o, *at(LAMP_AT), mode)
    o = picture("rooms/01_03_flicker")
    lx, ly = pt(LAMP_AT[0] + 100 * LAMP_AT[2], LAMP_AT[1] + 170 * LAMP_AT[2])
    o.glow(lx, ly - 40, 200, LAMP, 0.5)
    o.path("M%s,%s l-10,30 l16,-6 l-8,30" % (fmt(lx), fmt(ly + 10)), stroke="#fff6c8", stroke_width=5,
           stroke_linecap="round")
    d = picture("rooms/01_03_dark")
    d.rect(0, 0, VIEW_W, VIEW_H, fill=NIGHT, opacity=0.55)
    light_layer("rooms/01_03_light", [], dim=0.0, vignette=0.45)
    sprite("01_03_before", ["rooms/01_03_base", "rooms/01_03_lamp_off", "rooms/01_03_light"])
    sprite("01_03_after", ["rooms/01_03_base", "rooms/01_03_lamp_code", "rooms/01_03_light"])
    sprite("01_03_use_1", ["rooms/01_03_base", "rooms/01_03_lamp_off", "rooms/01_03_flicker",
                           "rooms/01_03_light"])
    hotspot("01_03", "useParam.UseButton (shade and socket)", 320, 270, 200, 200)
    hotspot("01_03", "beforeInputUI: image 'tarnwell/rooms/01_03_dark' over the whole view", 0, 0, 720, 800)


HOLE_MAP = (HOLE_AT[0] - 60 / (2.3 / HOLE_AT[2]), HOLE_AT[1] - 250 / (2.3 / HOLE_AT[2]), 2.3 / HOLE_AT[2])
BALLOON_01_04 = (195, 540, 1.5)


def view_01_04():
    f = HOLE_MAP[2]
    at, pt = mapping(*HOLE_MAP)
    s = picture("rooms/01_04_base")
    hall_01(s, at, pt, f, chair=False)
    mouse_hole(s, *at(HOLE_AT), "hole")
    for part in ("sad", "happy", "knob", "balloon"):
        o = picture("rooms/01_04_" + part)
        # At this scale the balloon above the box would leave the picture: it gets a place and
        # size of its own, up to the right, its tail on the mouse's head.
        mouse_hole(o, *(BALLOON_01_04 if part == "balloon" else at(HOLE_AT)), part)
    light_layer("rooms/01_04_light", [(0, 300, 560, MOON, 0.18)], dim=0.28, vignette=0.45)
    warm_light("rooms/01_04_light_warm", pt, f)
    sprite("01_04_light_dim", ["rooms/01_04_light"])
    sprite("01_04_light_warm", ["rooms/01_04_light_warm"])
    base = ["rooms/01_04_base"]
    sprite("01_04_before", base + ["rooms/01_04_sad"])
    sprite("01_04_used", base + ["rooms/01_04_happy", "rooms/01_04_knob"])
    sprite("01_04_got", base + ["rooms/01_04_happy"])
    sprite("01_04_balloon", ["rooms/01_04_balloon"])
    sprite("01_04_use_1", base + ["rooms/01_04_happy", "rooms/01_04_knob"])
    hotspot("01_04", "useParam.UseButton (the mouse on its knob)", 480, 490, 160, 250)
    hotspot("01_04", "getParam.GetButton (the loose knob)", 545, 655, 170, 115)
    hotspot("01_04", "balloon: image 'tarnwell/01_04_balloon' over the whole view", 0, 0, 720, 800)
    hotspot("01_04", "light '01_04_light_dim' / '01_04_light_warm' (by Item006 used) over the whole view", 0, 0,
            720, 800)


DOOR_MAP = (DOOR_AT[0] - 120 / (1.33 / DOOR_AT[2]), DOOR_AT[1] - 30 / (1.33 / DOOR_AT[2]), 1.33 / DOOR_AT[2])


def view_01_05():
    f = DOOR_MAP[2]
    at, pt = mapping(*DOOR_MAP)
    door = at(DOOR_AT)
    s = picture("rooms/01_05_base")
    hall_01(s, at, pt, f, chair=False)
    o = picture("rooms/01_05_closed")
    front_door(o, *door, "closed")
    o = picture("rooms/01_05_chain")
    front_door(o, *door, "chain")
    o = picture("rooms/01_05_open")
    front_door(o, *door, "open")
    kx, ky = padlock_centre(door)
    o = picture("rooms/01_05_key")
    pieces.key_in_lock(o, kx, ky + 34 * door[2], 1.4)
    light_layer("rooms/01_05_light", [(0, 300, 560, MOON, 0.18), (360, 120, 220, MOON, 0.1)], dim=0.28,
                vignette=0.45)
    warm_light("rooms/01_05_light_warm", pt, f)
    sprite("01_05_light_dim", ["rooms/01_05_light"])
    sprite("01_05_light_warm", ["rooms/01_05_light_warm"])
    base = ["rooms/01_05_base"]
    sprite("01_05_before", base + ["rooms/01_05_closed"])
    sprite("01_05_chain", ["rooms/01_05_chain"])
    sprite("01_05_after", base + ["rooms/01_05_open"])
    sprite("01_05_use_1", base + ["rooms/01_05_closed", "rooms/01_05_chain", "rooms/01_05_key"])
    sprite("01_05_use_2", base + ["rooms/01_05_closed"])
    # The padlock's shackle and body, clear of the down arrow below.
    hotspot("01_05", "useParam.UseButton (the padlock)", int(kx - 90), int(ky - 120), 180, 250)
    hotspot("01_05", "beforeInputUI: image 'tarnwell/01_05_chain' over the whole view", 0, 0, 720, 800)
    hotspot("01_05", "light '01_05_light_dim' / '01_05_light_warm' (by Item006 used) over the whole view, over "
            "the chain too", 0, 0, 720, 800)


def view_01_06():
    s = picture("rooms/01_06_base")
    # The porch: glazed walls on the dusk over the tarn, boards underfoot, and the last door,
    # which carries Bram's lock of faces.
    s.rect(0, 0, VIEW_W, 640, fill=s.linear([(0, NIGHT), (0.7, "#4f6d96"), (1, "#8a7ea0")]))
    for i, (px, py) in enumerate(((60, 80), (200, 40), (520, 60), (660, 120), (300, 30), (610, 200), (90, 240))):
        s.circle(px, py, 1.8 + i % 2, fill="#fff7d6", opacity=0.8)
    s.path("M0,470 L90,420 L170,450 L260,400 L330,440 L420,410 L520,450 L620,400 L720,440 L720,520 L0,520 Z",
           fill="#3a4468")
    s.rect(0, 510, VIEW_W, 130, fill=s.linear([(0, "#6f86ad"), (1, "#33456a")]))
    for i in range(5):
        s.line(560 - i * 6, 530 + i * 18, 640 + i * 6, 530 + i * 18, stroke="#fff3c4", width=2, opacity=0.5 - i * 0.08)
    glazing = []
    for xx in range(0, 721, 120):
        glazing.append("M%s,0 V640" % xx)
    for yy in (160, 330, 500):
        glazing.append("M0,%s H720" % yy)
    s.path(" ".join(glazing), stroke=WOOD_D, stroke_width=14)
    s.path(" ".join(glazing), stroke=WOOD_L, stroke_width=3, opacity=0.35, transform="translate(-4,-4)")
    s.rect(0, 626, VIEW_W, 20, fill=WALNUT, stroke=INK, stroke_width=2)
    s.rect(0, 640, VIEW_W, 160, fill=s.linear([(0, "#8a6c4c"), (1, "#4a3422")]))
    floor_lines = " ".join("M%s,640 L%s,800" % (fmt(360 + i * 70), fmt(360 + i * 140)) for i in range(-6, 7))
    s.path(floor_lines, stroke="#4a3422", stroke_width=2, opacity=0.6)
    # A potted geranium and a boot scraper by the door.
    contact_shadow(s, 64, 742, 56, 10, 0.5)
    s.path("M28,742 L32,690 L96,690 L100,742 Z", fill=s.linear([(0, "#8e4029"), (0.4, "#e08a5c"), (1, "#7a3522")],
                                                               x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=3)
    for lx, ly in ((40, 670), (64, 660), (88, 672), (52, 650), (78, 646)):
        s.circle(lx, ly, 16, fill="#4f8a4a", stroke=INK, stroke_width=2)
    for fx, fy in ((50, 634), (72, 628), (90, 640)):
        s.circle(fx, fy, 9, fill="#d9534f", stroke=INK, stroke_width=2)
    s.path("M620,740 L620,712 L690,712 L690,740 M610,740 L700,740", stroke=INK, stroke_width=8)
    s.path("M620,740 L620,712 L690,712 L690,740", stroke=IRON_L, stroke_width=4)
    # The door: frame, planks, iron studs.
    s.path("M120,800 L120,150 C120,10 600,10 600,150 L600,800 Z", fill=WOOD_D, stroke=INK,
           stroke_width=4)
    s.path("M150,800 L150,160 C150,50 570,50 570,160 L570,800 Z",
           fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                         y2="0%"), stroke=INK, stroke_width=3)
    for i, bx in enumerate(range(150, 570, 70)):
        grain(s, bx + 6, 120, 58, 680, WALNUT_D, n=3, opacity=0.3, width=2.5, seed=i)
        if bx > 150:
            s.line(bx, 70, bx, 800, stroke=WALNUT_D, width=3, opacity=0.6)
    studs = " ".join("M%s,%s h0.1" % (bx, yy) for bx in range(185, 560, 70) for yy in (120, 660, 760))
    s.path(studs, stroke=INK, stroke_width=12, stroke_linecap="round")
    s.path(studs, stroke=IRON_L, stroke_width=7, stroke_linecap="round")
    # The lock: a brass disc with four face windows, marks of paw, feather, whisker and tail
    # around its rim, and the bell push below.
    contact_shadow(s, 360, 372, 250, 250, 0.35)
    s.circle(360, 360, 230, fill=s.radial([(0, BRASS_L), (0.8, BRASS), (1, BRASS_D)], cx="40%", cy="35%"),
             stroke=INK, stroke_width=4)
    s.circle(360, 360, 205, stroke=BRASS_D, stroke_width=4)
    s.circle(360, 360, 214, stroke="#fff3c4", stroke_width=2, opacity=0.4)
    s.path("M190,250 C230,190 290,160 350,156", stroke="#fff6d0", stroke_width=8, opacity=0.45,
           stroke_linecap="round")
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(360 + 218 * math.cos(a), 360 + 218 * math.sin(a), 4, fill=BRASS_D)
    for i in range(4):
        cx = 210 + i * 100
        s.rect(cx - 48, 312, 96, 96, rx=12, fill=BRASS_D, stroke=INK, stroke_width=3)
        s.rect(cx - 44, 316, 88, 88, rx=10, fill="#2b1e18", stroke=INK, stroke_width=4)
    s.circle(360, 560, 44, fill=s.radial([(0, BRASS_L), (1, BRASS_D)], cx="40%", cy="35%"), stroke=INK,
             stroke_width=4)
    s.circle(360, 560, 26, fill=s.radial([(0, "#fffbe6"), (1, "#f2d27c")], cx="40%", cy="35%"), stroke=BRASS_D,
             stroke_width=3)
    marks = [  # engraved: a paw, a feather, a tail, whiskers
        "M306,226 a6,6 0 1 0 0.1,0 M296,212 a3,3 0 1 0 0.1,0 M306,206 a3,3 0 1 0 0.1,0 M316,212 a3,3 0 1 0 0.1,0",
        "M404,236 C410,214 426,202 440,198 C434,214 420,228 404,236 Z M404,236 L436,202",
        "M300,494 C316,480 340,476 352,486",
        "M380,488 L424,480 M380,496 L426,498 M380,504 L420,514"]
    for d in marks:
        s.path(d, stroke=BRASS_D, stroke_width=4, stroke_linecap="round", opacity=0.9)
    s.glow(360, 360, 320, "#fff0c0", 0.15)
    light_layer("rooms/01_06_light", [], dim=0.0, vignette=0.3)
    o = picture("rooms/01_06_answer")
    puzzles.answer_tiles(o, puzzles.face_tile, ["dog", "parrot", "mouse", "cat"],
                         [(210 + i * 100 - 44, 316, 88, 88) for i in range(4)], (88, 88))
    sprite("01_06_logic", ["rooms/01_06_base", "rooms/01_06_light", "rooms/01_06_answer"])
    # Ending: the lock shines, the door opens, the tarn at sunrise.
    o = picture("rooms/01_06_end_glow")
    o.glow(360, 360, 330, "#fff6d2", 0.8)
    o = picture("rooms/01_06_end_open")
    o.rect(0, 0, VIEW_W, VIEW_H, fill=o.linear([(0, NIGHT), (1, "#5b7fa6")]))
    o.path("M120,800 L120,150 C120,10 600,10 600,150 L600,800 Z", fill=o.linear(
        [(0, "#ffe2a8"), (1, "#f2a86a")]), stroke=INK, stroke_width=4)
    o.path("M600,-10 L700,-40 L700,840 L600,810 Z", fill=WOOD, stroke=INK, stroke_width=4)
    o.glow(360, 400, 400, "#fff3c8", 0.6)
    o = picture("rooms/01_06_end_tarn")
    pieces.sunrise(o)
    sprite("01_06_end_1", ["rooms/01_06_base", "rooms/01_06_answer", "rooms/01_06_end_glow", "rooms/01_06_light"])
    sprite("01_06_end_2", ["rooms/01_06_end_open"])
    sprite("01_06_end_3", ["rooms/01_06_end_tarn"])
    for i in range(4):
        hotspot("01_06", "dial %d (face window)" % (i + 1), 210 + i * 100 - 44, 316, 88, 88)
    hotspot("01_06", "check button (bell push)", 320, 520, 80, 80)


def build():
    view_01()
    view_01_01()
    view_01_02()
    view_01_03()
    view_01_04()
    view_01_05()
    view_01_06()
