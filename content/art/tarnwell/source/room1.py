"""Room 1, the hall's front-door wall, and its details 01_01 to 01_06."""

import math

from art import (picture, sprite, hotspot, outline, wall, floor, wainscot, beam, skirting,
                 light_layer, night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D,
                 BRASS, BRASS_D, BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, RED_D, BLUE, GREEN,
                 GREEN_D, LAMP, NIGHT, shade, fmt, digits, VIEW_W, VIEW_H)
from glyphs import symbol, face
import pieces

# Clock -----------------------------------------------------------------------------------
CLOCK_WINDOW = ["moon", "star", "sun", "leaf"]   # what the running clock shows: the little door's code
CLOCK_TIME = (7, 15)                             # where its hands stopped: the desk drawer's code


def clock(s, x, y, k, part):
    """Grandfather clock in a local 300 x 900 box. part: 'case', 'window_closed', 'window_open',
    'pendulum' (with angle via pendulum_at), drawn separately so states are overlays."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "case":
        body = s.linear([(0, WOOD_D), (0.3, WOOD_L), (0.7, WOOD), (1, WALNUT)], x1="0%", y1="0%",
                        x2="100%", y2="0%")
        # Plinth, trunk and hood.
        s.rect(10, 790, 280, 110, rx=10, fill=body, stroke=INK, stroke_width=ow)
        s.rect(40, 250, 220, 550, fill=body, stroke=INK, stroke_width=ow)
        s.path("M20,262 L20,70 C20,20 280,20 280,70 L280,262 Z", fill=body, stroke=INK,
               stroke_width=ow)
        s.path("M120,22 C130,0 170,0 180,22", fill=BRASS, stroke=INK, stroke_width=ow)
        s.circle(150, 8, 10, fill=BRASS, stroke=INK, stroke_width=ow)
        # Glass door of the trunk: dark inside.
        s.rect(72, 286, 156, 480, rx=8, fill=s.linear([(0, "#2c1d14"), (1, "#1a110c")]),
               stroke=BRASS_D, stroke_width=ow * 1.4)
        s.rect(82, 296, 30, 460, fill="#ffffff", opacity=0.06)
        # The face: 12 ticks, hands at the stopped time.
        s.circle(150, 170, 92, fill=BRASS, stroke=INK, stroke_width=ow)
        s.circle(150, 170, 80, fill=s.radial([(0, "#fff8e6"), (1, CREAM)]), stroke=BRASS_D,
                 stroke_width=ow * 0.7)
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
        # Trim.
        s.rect(40, 250, 220, 16, fill=shade(WOOD, 0.2), stroke=INK, stroke_width=ow * 0.6)
        s.rect(10, 790, 280, 14, fill=shade(WOOD, 0.2), stroke=INK, stroke_width=ow * 0.6)
    elif part == "window_closed":
        s.path("M86,96 L86,62 C86,44 214,44 214,62 L214,96 Z", fill=WALNUT, stroke=INK,
               stroke_width=ow)
        s.line(150, 52, 150, 96, stroke=WALNUT_D, width=ow)
        s.circle(140, 76, 4, fill=BRASS)
        s.circle(160, 76, 4, fill=BRASS)
    elif part == "window_open":
        s.path("M86,96 L86,62 C86,44 214,44 214,62 L214,96 Z", fill=CREAM, stroke=INK,
               stroke_width=ow)
        for i, name in enumerate(CLOCK_WINDOW):
            symbol(s, name, 90 + i * 30, 56, 30, ow=outline(k) * 0.5)
    s.close()


def pendulum(s, x, y, k, angle):
    """The pendulum hangs from the clock's pivot (local 150, 270)."""
    ow = outline(k)
    group(s, x, y, k)
    s.open("rotate(%s 150 276)" % fmt(angle))
    s.rect(145, 276, 10, 380, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.5)
    s.circle(150, 666, 50, fill=s.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="40%",
                                          cy="40%"), stroke=INK, stroke_width=ow)
    s.circle(150, 666, 30, stroke=BRASS_D, stroke_width=ow * 0.6)
    s.close()
    s.close()


# Umbrella stand --------------------------------------------------------------------------
def umbrella_stand(s, x, y, k, part):
    """Local 160 x 260; part 'stand' or 'bone' (the bone the dog hid there)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "stand":
        # Umbrellas first, then the pot in front.
        s.path("M52,120 L40,20 C38,4 18,4 18,18", stroke=INK, stroke_width=ow + 7, stroke_linecap="round")
        s.path("M52,120 L40,20 C38,4 18,4 18,18", stroke=WALNUT, stroke_width=7, stroke_linecap="round")
        s.path("M30,120 C24,80 40,46 50,34 C62,50 74,84 70,120 Z", fill=RED, stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
        s.path("M50,34 L52,120", stroke=RED_D, stroke_width=ow * 0.7)
        s.path("M118,120 L124,10 C126,-4 148,-2 146,14", stroke=INK, stroke_width=ow + 7,
               stroke_linecap="round")
        s.path("M118,120 L124,10 C126,-4 148,-2 146,14", stroke=BRASS_D, stroke_width=7,
               stroke_linecap="round")
        s.path("M96,120 C92,84 108,52 120,40 C132,56 140,86 136,120 Z", fill=GREEN, stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
        pot = s.linear([(0, "#3e6a96"), (0.4, "#7ea6cf"), (1, "#2d4f75")], x1="0%", y1="0%",
                       x2="100%", y2="0%")
        s.path("M18,100 L142,100 L132,252 C130,258 30,258 28,252 Z", fill=pot, stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
        s.ellipse(80, 100, 62, 12, fill="#2d4f75", stroke=INK, stroke_width=ow)
        for yy in (150, 200):
            s.path("M24,%s C60,%s 100,%s 138,%s" % (yy, yy + 10, yy + 10, yy), stroke=CREAM,
                   stroke_width=ow * 1.2, opacity=0.8)
    elif part == "bone":
        s.open("rotate(-28 104 70)")
        pieces.bone(s, 60, 52, 90, 34, ow)
        s.close()
    s.close()


# Standard lamp ---------------------------------------------------------------------------
SHADE_CODE = "471"    # cut into the lamp shade; the lit lamp throws it on the wall


def lamp(s, x, y, k, lit):
    """Standard lamp in a local 200 x 800 box; the shade has the code cut into it."""
    ow = outline(k)
    group(s, x, y, k)
    s.rect(94, 150, 12, 620, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.5)
    s.path("M40,800 C40,770 160,770 160,800 Z", fill=BRASS, stroke=INK, stroke_width=ow)
    if lit:
        s.glow(100, 120, 150, LAMP, 0.55)
        s.ellipse(100, 168, 26, 18, fill="#fff6d0")
    shade_fill = (s.linear([(0, "#fff1c2"), (1, "#f6c46a")]) if lit
                  else s.linear([(0, "#d9c8a2"), (1, "#a8926a")]))
    s.path("M44,10 L156,10 L190,158 L10,158 Z", fill=shade_fill, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    # Pinholes in the shade: invisible by day, the code shines through once the lamp is lit.
    if lit:
        digits(s, SHADE_CODE, 50, 50, 70, "#fffbe8", weight=9, spacing=0.9)
    else:
        for i in range(9):
            s.line(40 + i * 15, 30, 28 + i * 18, 140, stroke="#8d7a58", width=2, opacity=0.5)
    s.path("M10,158 L190,158", stroke=BRASS_D, stroke_width=ow * 1.6)
    s.close()


# Mouse hole ------------------------------------------------------------------------------
def mouse_hole(s, x, y, k, part):
    """Local 300 x 220 box: the hole (arch centre 110), the mouse and its doorknob stool.
    part: 'hole', 'sad' (mouse on the knob), 'happy' (photo hung, knob on the floor),
    'knob' (the loose doorknob), 'balloon'."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "hole":
        s.path("M40,200 L40,110 C40,40 180,40 180,110 L180,200 Z", fill="#1b120d", stroke=INK,
               stroke_width=ow)
        s.path("M56,200 L56,112 C56,60 164,60 164,112 L164,200 Z", fill="#3a271b")
        s.rect(74, 176, 72, 24, fill="#5a3d2a")   # a tiny rug inside
    elif part == "sad":
        pieces.doorknob(s, 216, 200, 22, ow)
        pieces.mouse(s, 216, 182, 0.5, ow, mood="sad")
    elif part == "happy":
        # The photo framed inside the hole, the mouse in the doorway, the knob rolled aside.
        s.rect(82, 72, 56, 44, fill=BRASS, stroke=INK, stroke_width=ow * 0.8)
        pieces.photo_picture(s, 87, 77, 46, 34)
        pieces.mouse(s, 118, 198, 0.44, ow, mood="happy")
    elif part == "knob":
        pieces.doorknob(s, 236, 202, 20, ow)
    elif part == "balloon":
        pieces.balloon(s, 150, -210, 170, 150, ow, tail=(210, -40))
        s.rect(190, -188, 90, 80, rx=4, fill=BRASS, stroke=INK, stroke_width=ow)
        s.rect(198, -180, 74, 64, fill="#efe2c2")
        for i, cx in enumerate((214, 235, 256)):
            pieces.mouse_silhouette(s, cx, -130, 0.16 + 0.02 * (i % 2))
        s.path("M214,-90 l6,10 l6,-10", stroke="#8a6f5a", stroke_width=ow * 0.7)
    s.close()


# Front door ------------------------------------------------------------------------------
def front_door(s, x, y, k, part):
    """Local 360 x 860: arched oak door. part: 'closed', 'chain', 'open' (door swung in,
    the porch with the last door beyond)."""
    ow = outline(k)
    group(s, x, y, k)
    arch = "M0,860 L0,180 C0,-60 360,-60 360,180 L360,860 Z"
    if part == "closed":
        s.path(arch, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.path("M22,860 L22,184 C22,-26 338,-26 338,184 L338,860 Z",
               fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%",
                             x2="100%", y2="0%"), stroke=INK, stroke_width=ow * 0.6)
        # Fanlight of four panes.
        s.path("M48,150 C48,10 312,10 312,150 Z", fill=NIGHT, stroke=INK, stroke_width=ow * 0.7)
        for i, c in enumerate(["#3f6e9a", "#e0b84a", "#b5533f", "#5d9a63"]):
            a0, a1 = math.radians(180 + i * 45), math.radians(180 + (i + 1) * 45)
            s.path("M180,150 L%s,%s A132,132 0 0 1 %s,%s Z" % (
                fmt(180 + 132 * math.cos(a0)), fmt(150 + 132 * math.sin(a0)),
                fmt(180 + 132 * math.cos(a1)), fmt(150 + 132 * math.sin(a1))), fill=c,
                opacity=0.85, stroke=INK, stroke_width=ow * 0.5)
        s.path("M40,160 L320,160", stroke=WALNUT_D, stroke_width=ow * 1.5)
        for yy in (200, 520):
            s.rect(56, yy, 248, 280, rx=10, stroke=WALNUT_D, stroke_width=ow * 1.2, fill=WOOD,
                   opacity=0.9)
        s.circle(300, 500, 18, fill=BRASS, stroke=INK, stroke_width=ow)
        s.rect(284, 530, 32, 60, rx=10, fill=BRASS, stroke=INK, stroke_width=ow)
        s.path("M300,548 a6,6 0 1 1 0.1,0 l4,22 h-8 z", fill=INK)
        for yy in (260, 700):
            s.rect(-6, yy, 60, 20, rx=4, fill=IRON, stroke=INK, stroke_width=ow * 0.6)
    elif part == "chain":
        s.path("M30,420 C120,470 240,470 330,420", stroke=INK, stroke_width=ow + 12,
               stroke_linecap="round")
        s.path("M30,420 C120,470 240,470 330,420", stroke=IRON_L, stroke_width=12,
               stroke_linecap="round", stroke_dasharray="18,8")
        pieces.padlock(s, 180, 470, 1.0, ow)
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
        # The front door itself, swung in against the wall on the right.
        s.path("M360,-2 L470,-40 L470,900 L360,862 Z", fill=WOOD, stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
        s.path("M378,30 L452,6 L452,870 L378,846 Z", fill=WOOD_D, opacity=0.5)
    s.close()


# Views --------------------------------------------------------------------------------------
CLOCK_AT = (50, 195, 0.45)
STAND_AT = (192, 482, 0.45)
DOOR_AT = (280, 170, 0.5)
HOLE_AT = (466, 524, 0.36)
LAMP_AT = (560, 200, 0.5)


def view_01():
    s = picture("rooms/01_base")
    beam(s, 0, 44)
    wall(s, "hall", 44, 600)
    wainscot(s, 430, 600)
    floor(s, 600)
    s.ellipse(370, 690, 210, 46, fill=RED_D, stroke=INK, stroke_width=2)
    s.ellipse(370, 690, 176, 34, stroke=BRASS, stroke_width=3, opacity=0.7)
    pieces.portrait(s, 186, 250, 0.5)
    clock(s, *CLOCK_AT, "case")
    umbrella_stand(s, *STAND_AT, "stand")
    skirting(s, 600)
    mouse_hole(s, *HOLE_AT, "hole")
    for name, part in [("clock_closed", "window_closed"), ("clock_open", "window_open")]:
        o = picture("rooms/01_" + name)
        clock(o, *CLOCK_AT, part)
    o = picture("rooms/01_pendulum")
    pendulum(o, *CLOCK_AT, 0)
    for name, lit in (("lamp_off", False), ("lamp_on", True)):
        o = picture("rooms/01_" + name)
        lamp(o, *LAMP_AT, lit)
        if lit:
            o.glow(610, 300, 260, LAMP, 0.25)
    o = picture("rooms/01_door_closed")
    front_door(o, *DOOR_AT, "closed")
    front_door(o, *DOOR_AT, "chain")
    o = picture("rooms/01_door_open")
    front_door(o, *DOOR_AT, "open")
    for part in ("sad", "happy"):
        o = picture("rooms/01_mouse_" + part)
        mouse_hole(o, *HOLE_AT, part)
    o = picture("rooms/01_vines")
    pieces.vines(o, 720, 0, 1.0, side="left")
    light_layer("rooms/01_light_dim", [(360, 120, 200, "#9fb4d6", 0.12)], dim=0.28)
    light_layer("rooms/01_light_warm", [(610, 260, 340, LAMP, 0.28), (360, 300, 300, LAMP, 0.1)],
                dim=0.06)

    common = ["rooms/01_base"]
    states = [
        ["rooms/01_clock_closed", "rooms/01_lamp_off", "rooms/01_mouse_sad", "rooms/01_door_closed",
         "rooms/01_light_dim"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_off", "rooms/01_mouse_sad",
         "rooms/01_door_closed", "rooms/01_light_dim"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_on", "rooms/01_mouse_sad",
         "rooms/01_door_closed", "rooms/01_light_warm"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_on", "rooms/01_mouse_sad",
         "rooms/01_door_closed", "rooms/01_vines", "rooms/01_light_warm"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_on", "rooms/01_mouse_happy",
         "rooms/01_door_closed", "rooms/01_vines", "rooms/01_light_warm"],
        ["rooms/01_clock_open", "rooms/01_pendulum", "rooms/01_lamp_on", "rooms/01_door_open",
         "rooms/01_vines", "rooms/01_light_warm"],
    ]
    for i, layers in enumerate(states):
        sprite("01_p%d" % i, common + layers)

    # Opening: the door stands open on the dusk, blows shut, the lamp dies.
    o = picture("rooms/01_opening_door")
    front_door(o, *DOOR_AT, "open")
    o.glow(370, 420, 300, "#ffd7a0", 0.35)
    o = picture("rooms/01_opening_gust")
    front_door(o, *DOOR_AT, "closed")
    for i in range(3):
        o.path("M%s,%s C%s,%s %s,%s %s,%s" % (480, 300 + i * 60, 540, 280 + i * 60, 600,
                                               320 + i * 60, 660, 300 + i * 60),
               stroke="#fff6e0", stroke_width=5, opacity=0.7, stroke_linecap="round")
    light_layer("rooms/01_light_dusk", [(370, 420, 360, "#ffcf8a", 0.3)], dim=0.0)
    sprite("01_opening_1", common + ["rooms/01_clock_closed", "rooms/01_lamp_on", "rooms/01_mouse_sad",
                                     "rooms/01_opening_door", "rooms/01_light_dusk"])
    sprite("01_opening_2", common + ["rooms/01_clock_closed", "rooms/01_lamp_on", "rooms/01_mouse_sad",
                                     "rooms/01_opening_gust", "rooms/01_light_warm"])
    sprite("01_opening_3", common + ["rooms/01_clock_closed", "rooms/01_lamp_off", "rooms/01_mouse_sad",
                                     "rooms/01_door_closed", "rooms/01_light_dim"])

    hotspot("01", "zoom 01_01 clock", 50, 190, 140, 410)
    hotspot("01", "zoom 01_02 umbrella stand", 190, 470, 80, 130)
    hotspot("01", "zoom 01_03 lamp (shade and pole)", 565, 195, 100, 405)
    hotspot("01", "zoomMouses: zoom 01_04 mouse hole", 466, 520, 104, 80)
    hotspot("01", "zoomLogic1 -> 01_05 / zoomLogic2 -> 01_06 (the doorway)", 280, 170, 180, 430)


def view_01_01():
    k = 0.9
    at = (225, -10, k)
    s = picture("rooms/01_01_base")
    wall(s, "hall", 0, 800)
    wainscot(s, 560, 800)
    clock(s, *at, "case")
    for name, part in [("closed", "window_closed"), ("open", "window_open")]:
        o = picture("rooms/01_01_window_" + name)
        clock(o, *at, part)
    for i, a in enumerate((0, -11, -6, 6, 11)):
        o = picture("rooms/01_01_pendulum_%d" % i)
        pendulum(o, *at, a)
    light_layer("rooms/01_01_light", [(360, 150, 260, LAMP, 0.12)], dim=0.18)
    base = ["rooms/01_01_base"]
    sprite("01_01_before", base + ["rooms/01_01_window_closed", "rooms/01_01_light"])
    sprite("01_01_after", base + ["rooms/01_01_window_open", "rooms/01_01_pendulum_0",
                                  "rooms/01_01_light"])
    # The endless loop: the pendulum swings left, back, right, back.
    loop = [1, 0, 4, 0]
    for i, p in enumerate(loop):
        sprite("01_01_loop_%d" % (i + 1), base + ["rooms/01_01_window_open",
                                                  "rooms/01_01_pendulum_%d" % p, "rooms/01_01_light"])
    sprite("01_01_use_1", base + ["rooms/01_01_window_closed", "rooms/01_01_pendulum_0",
                                  "rooms/01_01_light"])
    hotspot("01_01", "useParam.UseButton (pendulum case)", 290, 250, 140, 440)


def view_01_02():
    s = picture("rooms/01_02_base")
    wall(s, "hall", 0, 560)
    wainscot(s, 250, 560)
    floor(s, 560)
    s.ellipse(358, 920, 230, 40, fill=INK, opacity=0.3)
    umbrella_stand(s, 150, 100, 2.6, "stand")
    o = picture("rooms/01_02_bone")
    umbrella_stand(o, 150, 100, 2.6, "bone")
    light_layer("rooms/01_02_light", [(380, 200, 300, LAMP, 0.1)], dim=0.15)
    sprite("01_02_before", ["rooms/01_02_base", "rooms/01_02_bone", "rooms/01_02_light"])
    sprite("01_02_after", ["rooms/01_02_base", "rooms/01_02_light"])
    hotspot("01_02", "getParam.GetButton (the bone)", 330, 130, 240, 180)


def view_01_03():
    s = picture("rooms/01_03_base")
    wall(s, "hall", 0, 600)
    wainscot(s, 430, 600)
    floor(s, 600)
    pieces.armchair(s, 380, 380, 0.9)
    for lit in (False, True):
        o = picture("rooms/01_03_lamp_" + ("on" if lit else "off"))
        if lit:
            o.glow(230, 200, 420, LAMP, 0.35)
            # The code cut into the shade, thrown large onto the wall.
            digits(o, SHADE_CODE, 392, 130, 150, "#fff4c6", weight=12, spacing=0.95, opacity=0.9)
        lamp(o, 100, 40, 1.0, lit)
    o = picture("rooms/01_03_flicker")
    o.glow(200, 130, 200, LAMP, 0.5)
    o.path("M200,210 l-10,30 l16,-6 l-8,30", stroke="#fff6c8", stroke_width=5, stroke_linecap="round")
    d = picture("rooms/01_03_dark")
    d.rect(0, 0, VIEW_W, VIEW_H, fill=NIGHT, opacity=0.55)
    light_layer("rooms/01_03_light", [], dim=0.0, vignette=0.3)
    sprite("01_03_before", ["rooms/01_03_base", "rooms/01_03_lamp_off", "rooms/01_03_light"])
    sprite("01_03_after", ["rooms/01_03_base", "rooms/01_03_lamp_on", "rooms/01_03_light"])
    sprite("01_03_use_1", ["rooms/01_03_base", "rooms/01_03_lamp_off", "rooms/01_03_flicker",
                           "rooms/01_03_light"])
    hotspot("01_03", "useParam.UseButton (shade and socket)", 100, 40, 200, 200)
    hotspot("01_03", "beforeInputUI: image 'tarnwell/rooms/01_03_dark' over the whole view", 0, 0, 720, 800)


def view_01_04():
    s = picture("rooms/01_04_base")
    at = (60, 250, 2.3)
    wall(s, "hall", 0, 660)
    s.rect(0, 600, VIEW_W, 60, fill=WALNUT)
    s.rect(0, 600, VIEW_W, 8, fill=shade(WALNUT, 0.25))
    floor(s, 660)
    mouse_hole(s, *at, "hole")
    for part in ("sad", "happy", "knob", "balloon"):
        o = picture("rooms/01_04_" + part)
        mouse_hole(o, *at, part)
    light_layer("rooms/01_04_light", [(300, 500, 300, LAMP, 0.12)], dim=0.15)
    base = ["rooms/01_04_base"]
    sprite("01_04_before", base + ["rooms/01_04_sad", "rooms/01_04_light"])
    sprite("01_04_used", base + ["rooms/01_04_happy", "rooms/01_04_knob", "rooms/01_04_light"])
    sprite("01_04_got", base + ["rooms/01_04_happy", "rooms/01_04_light"])
    sprite("01_04_balloon", ["rooms/01_04_balloon"])
    sprite("01_04_use_1", base + ["rooms/01_04_happy", "rooms/01_04_knob", "rooms/01_04_light"])
    hotspot("01_04", "useParam.UseButton (the mouse on its knob)", 480, 490, 160, 250)
    hotspot("01_04", "getParam.GetButton (the loose knob)", 545, 655, 170, 115)
    hotspot("01_04", "balloon: image 'tarnwell/01_04_balloon' over the whole view", 0, 0, 720, 800)


def view_01_05():
    at = (120, 30, 1.33)
    s = picture("rooms/01_05_base")
    wall(s, "hall", 0, 800)
    s.rect(100, 0, 520, 800, fill=WALNUT_D)
    o = picture("rooms/01_05_closed")
    front_door(o, *at, "closed")
    o = picture("rooms/01_05_chain")
    front_door(o, *at, "chain")
    o = picture("rooms/01_05_open")
    front_door(o, *at, "open")
    o = picture("rooms/01_05_key")
    pieces.key_in_lock(o, 360, 660, 1.4)
    light_layer("rooms/01_05_light", [(360, 200, 300, LAMP, 0.08)], dim=0.12)
    base = ["rooms/01_05_base"]
    sprite("01_05_before", base + ["rooms/01_05_closed", "rooms/01_05_light"])
    sprite("01_05_chain", ["rooms/01_05_chain"])
    sprite("01_05_after", base + ["rooms/01_05_open", "rooms/01_05_light"])
    sprite("01_05_use_1", base + ["rooms/01_05_closed", "rooms/01_05_chain", "rooms/01_05_key",
                                  "rooms/01_05_light"])
    sprite("01_05_use_2", base + ["rooms/01_05_closed", "rooms/01_05_light"])
    hotspot("01_05", "useParam.UseButton (the padlock)", 270, 580, 180, 200)
    hotspot("01_05", "beforeInputUI: image 'tarnwell/01_05_chain' over the whole view", 0, 0, 720, 800)


def view_01_06():
    s = picture("rooms/01_06_base")
    # The porch: glass walls on the dusk, the last door with Bram's lock of faces.
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, NIGHT), (1, "#5b7fa6")]))
    for xx in range(0, 721, 120):
        s.rect(xx - 6, 0, 12, 800, fill=WOOD_D)
    s.rect(0, 640, VIEW_W, 160, fill="#8a6c4c")
    s.path("M120,800 L120,150 C120,10 600,10 600,150 L600,800 Z", fill=WOOD_D, stroke=INK,
           stroke_width=4)
    s.path("M150,800 L150,160 C150,50 570,50 570,160 L570,800 Z",
           fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                         y2="0%"), stroke=INK, stroke_width=3)
    s.circle(360, 360, 230, fill=s.radial([(0, BRASS_L), (0.8, BRASS), (1, BRASS_D)]), stroke=INK,
             stroke_width=4)
    s.circle(360, 360, 205, stroke=BRASS_D, stroke_width=4)
    for i in range(4):
        cx = 210 + i * 100
        s.rect(cx - 44, 316, 88, 88, rx=10, fill="#2b1e18", stroke=INK, stroke_width=4)
    # The bell push that checks the faces.
    s.circle(360, 560, 40, fill=BRASS, stroke=INK, stroke_width=4)
    s.circle(360, 560, 24, fill="#fff3c4", stroke=BRASS_D, stroke_width=3)
    # Engraved paw, feather and whisker marks around the ring hint at who belongs there.
    for i, (a, r) in enumerate(((-60, 180), (-120, 180), (60, 180), (120, 180))):
        px = 360 + r * math.cos(math.radians(a))
        py = 360 + r * math.sin(math.radians(a))
        s.circle(px, py, 8, fill=BRASS_D)
    s.glow(360, 360, 320, "#fff0c0", 0.15)
    light_layer("rooms/01_06_light", [], dim=0.0, vignette=0.3)
    sprite("01_06_logic", ["rooms/01_06_base", "rooms/01_06_light"])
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
    sprite("01_06_end_1", ["rooms/01_06_base", "rooms/01_06_end_glow", "rooms/01_06_light"])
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
