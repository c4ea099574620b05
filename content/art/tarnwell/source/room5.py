"""Room 5, the attic bedroom, and its details 05_01 to 05_05."""

from art import (picture, sprite, hotspot, outline, wall, floor, skirting, light_layer,
                 night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, RED_D, BLUE, GREEN, YELLOW, PINK, LAMP,
                 NIGHT, shade, fmt, digits, VIEW_W, VIEW_H)
from glyphs import symbol, cake
import pieces

QUILT_CODE = ["heart", "moon", "star"]     # the quilt's patches: the wall cupboard's code
BIRTHDAY = (3, 14)                         # circled on the calendar: the computer's password 0314
MUSIC_GLOW = "#f2b27a"


def attic(s):
    wall(s, "bedroom", 0, 600)
    floor(s, 600)
    s.path("M0,0 L230,0 L0,250 Z", fill=WOOD_D, stroke=INK, stroke_width=2.2)
    s.path("M720,0 L490,0 L720,250 Z", fill=WOOD_D, stroke=INK, stroke_width=2.2)
    for t in (0.35, 0.7):
        s.line(230 * t, 0, 0, 250 * t, stroke=WALNUT_D, width=3, opacity=0.6)
        s.line(720 - 230 * t, 0, 720, 250 * t, stroke=WALNUT_D, width=3, opacity=0.6)
    skirting(s, 600)


def knobless_door(s, x, y, k, part):
    """Local 300 x 760: 'door' (no knob, only its hole), 'knob', 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "door":
        s.rect(-16, -16, 332, 792, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.rect(0, 0, 300, 760, fill=s.linear([(0, WOOD), (0.5, WOOD_L), (1, WOOD)], x1="0%", y1="0%",
                                               x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        for yy, hh in ((40, 280), (380, 340)):
            s.rect(40, yy, 220, hh, rx=8, stroke=WALNUT, stroke_width=ow * 1.3)
        s.circle(260, 410, 22, fill="#1b120d", stroke=BRASS_D, stroke_width=ow * 1.4)
        s.rect(254, 404, 12, 12, fill=IRON_L)
        # Under the door, warm light from the room beyond.
        s.rect(10, 752, 280, 8, fill=MUSIC_GLOW, opacity=0.9)
    elif part == "knob":
        pieces.doorknob(s, 260, 410, 24, ow)
    elif part == "open":
        s.rect(-16, -16, 332, 792, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.rect(0, 0, 300, 760, fill=s.linear([(0, "#7a3b3f"), (1, "#f2b27a")]))
        s.glow(150, 420, 260, "#ffe0b0", 0.6)
        s.path("M110,760 L110,560 L190,560 L190,760 Z", fill="#5f2a30")   # the music cabinet beyond
        s.circle(220, 520, 40, fill=BRASS, opacity=0.7)                    # a gleam of the bells
        s.path("M0,0 L-70,40 L-70,800 L0,760 Z", fill=WOOD, stroke=INK, stroke_width=ow)
        pieces.doorknob(s, -40, 420, 18, ow)
    s.close()


def wall_cupboard(s, x, y, k, part):
    """Local 200 x 200: 'shut' (three symbol windows and a knob), 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    s.rect(0, 0, 200, 200, rx=8, fill=WALNUT, stroke=INK, stroke_width=ow)
    if part == "shut":
        s.rect(10, 10, 180, 180, rx=6, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK,
               stroke_width=ow * 0.7)
        for i in range(3):
            s.rect(26 + i * 52, 50, 44, 50, rx=5, fill="#2b1e18", stroke=BRASS_D, stroke_width=ow)
        s.circle(100, 148, 14, fill=BRASS, stroke=INK, stroke_width=ow)
    else:
        s.rect(10, 10, 180, 180, fill="#2b1c22")
        s.rect(10, 120, 180, 10, fill=WOOD_L)
        s.path("M190,10 L250,-10 L250,210 L190,190 Z", fill=WOOD_L, stroke=INK, stroke_width=ow)
    s.close()


def bed(s, x, y, k, part):
    """Local 560 x 420: 'bed' (headboard, quilt with its patches), 'fish' (on the pillow)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "bed":
        s.rect(20, 0, 520, 160, rx=40, fill=WOOD, stroke=INK, stroke_width=ow)
        s.rect(50, 30, 460, 100, rx=26, fill=WOOD_D, opacity=0.6)
        s.rect(0, 150, 560, 240, rx=20, fill="#e8dcc8", stroke=INK, stroke_width=ow)
        s.rect(260, 110, 240, 70, rx=30, fill="#fbf4e2", stroke=INK, stroke_width=ow)
        # The quilt: squares, three patches sewn on.
        s.rect(0, 190, 560, 200, rx=18, fill="#6d8fb0", stroke=INK, stroke_width=ow)
        for i in range(8):
            for j in range(3):
                if (i + j) % 2 == 0:
                    s.rect(12 + i * 67, 198 + j * 62, 67, 62, fill="#7fa2c2")
        for i, name in enumerate(QUILT_CODE):
            cx = 110 + i * 170
            s.rect(cx - 58, 220, 116, 116, rx=10, fill="#fbf4e2", stroke=INK, stroke_width=ow * 0.8,
                   stroke_dasharray="10,6")
            symbol(s, name, cx - 46, 232, 92, ow=ow)
        s.rect(0, 380, 40, 40, fill=WOOD_D, stroke=INK, stroke_width=ow)
        s.rect(520, 380, 40, 40, fill=WOOD_D, stroke=INK, stroke_width=ow)
    elif part == "fish":
        pieces.toy_fish(s, 390, 132, 0.62, ow / 0.62, rotate=-8)
    s.close()


def calendar(s, x, y, k):
    """March, Bram's birthday on the 14th circled with a cake; local 240 x 300."""
    ow = outline(k)
    group(s, x, y, k)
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
        w = len(txt) * 9
        digits(s, txt, cx + 14 - w / 2.0, cy + 6, 18, INK, weight=11)
        if d == BIRTHDAY[1]:
            s.ellipse(cx + 14, cy + 15, 18, 16, stroke=RED, stroke_width=ow * 1.3)
            cake(s, cx + 20, cy - 17, 22, ow=ow * 0.5)
    s.close()


def stove(s, x, y, k, part):
    """Local 360 x 560: 'stove' (cold), 'lit' (glowing window)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "stove":
        s.rect(150, -600, 60, 620, fill=IRON, stroke=INK, stroke_width=ow)
        s.rect(20, 20, 320, 460, rx=24, fill=s.linear([(0, IRON_L), (0.5, "#4a4e57"), (1, IRON)], x1="0%",
                                                        y1="0%", x2="100%", y2="0%"), stroke=INK,
               stroke_width=ow)
        s.rect(0, 0, 360, 40, rx=8, fill=IRON_L, stroke=INK, stroke_width=ow)
        s.rect(80, 200, 200, 170, rx=20, fill="#26282e", stroke=INK, stroke_width=ow)
        s.rect(104, 224, 152, 110, rx=12, fill="#14151a", stroke=BRASS_D, stroke_width=ow)
        s.rect(280, 270, 30, 24, rx=6, fill=BRASS, stroke=INK, stroke_width=ow * 0.8)
        for lx in (40, 290):
            s.rect(lx, 480, 30, 80, fill=IRON, stroke=INK, stroke_width=ow)
    elif part == "lit":
        s.glow(180, 280, 260, "#ff9a4a", 0.45)
        s.rect(104, 224, 152, 110, rx=12, fill=s.radial([(0, "#fff1a8"), (0.5, "#ff9a3a"), (1, "#b8401e")]),
               stroke=BRASS_D, stroke_width=ow)
    s.close()


def chest(s, x, y, k, part):
    """Local 500 x 400: 'shut' (keyhole), 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    body = s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(0, 120, 500, 280, rx=10, fill=body, stroke=INK, stroke_width=ow)
    for bx in (60, 440):
        s.rect(bx - 14, 120, 28, 280, fill=IRON, stroke=INK, stroke_width=ow * 0.7)
    if part == "shut":
        s.rect(-6, 40, 512, 100, rx=14, fill=body, stroke=INK, stroke_width=ow)
        s.rect(210, 110, 80, 90, rx=10, fill=BRASS, stroke=INK, stroke_width=ow)
        s.circle(250, 145, 10, fill=INK)
        s.path("M245,150 L241,176 L259,176 L255,150 Z", fill=INK)
    else:
        s.path("M-6,128 L40,-60 L460,-60 L506,128 Z", fill=body, stroke=INK, stroke_width=ow)
        s.path("M10,128 L490,128 L470,190 L30,190 Z", fill="#2b1c14", stroke=INK, stroke_width=ow * 0.8)
    s.close()


DOOR_05 = (80, 250, 0.43)
CUP_05 = (228, 300, 0.36)
BED_05 = (300, 395, 0.5)
STOVE_05 = (565, 380, 0.3)
CHEST_05 = (150, 616, 0.26)
CAL_05 = (398, 232, 0.34)


def view_05():
    s = picture("rooms/05_base")
    attic(s)
    night_window(s, 300, 40, 120, 150, arch=True)
    s.path("M294,40 L294,200 L330,200 C320,150 320,90 340,40 Z", fill="#b0566a", stroke=INK, stroke_width=2)
    s.path("M426,40 L426,200 L390,200 C400,150 400,90 380,40 Z", fill="#b0566a", stroke=INK, stroke_width=2)
    s.rect(286, 30, 148, 12, fill=WOOD_L, stroke=INK, stroke_width=2)
    knobless_door(s, *DOOR_05, "door")
    wall_cupboard(s, *CUP_05, "shut")
    bed(s, *BED_05, "bed")
    calendar(s, *CAL_05)
    stove(s, *STOVE_05, "stove")
    chest(s, *CHEST_05, "shut")
    s.ellipse(400, 690, 150, 34, fill="#7a5a3a", stroke=INK, stroke_width=2)
    o = picture("rooms/05_stove_lit")
    stove(o, *STOVE_05, "lit")
    o = picture("rooms/05_cupboard_open")
    wall_cupboard(o, *CUP_05, "open")
    o = picture("rooms/05_door_open")
    knobless_door(o, *DOOR_05, "open")
    light_layer("rooms/05_light", [(360, 120, 200, "#b8cbe8", 0.14), (300, 380, 300, LAMP, 0.1)], dim=0.16)
    sprite("05_room", ["rooms/05_base", "rooms/05_light"])
    sprite("05_stove_lit", ["rooms/05_stove_lit"])
    sprite("05_cupboard_open", ["rooms/05_cupboard_open"])
    sprite("05_door_open", ["rooms/05_door_open"])
    hotspot("05", "zoom 05_01 door and wall cupboard (clear of the left arrow)", 90, 240, 210, 380)
    hotspot("05", "zoom 05_02 bed (and calendar above it)", 300, 230, 250, 380)
    # The right arrow covers the stove's upper right: two rects keep clear of it.
    hotspot("05", "zoom 05_03 stove, top (left of the right arrow)", 560, 290, 74, 170)
    hotspot("05", "zoom 05_03 stove, body and feet (below the right arrow)", 560, 460, 120, 150)
    hotspot("05", "zoom 05_04 window", 290, 30, 150, 180)
    hotspot("05", "zoom 05_05 chest", 145, 610, 140, 110)


def view_05_01():
    s = picture("rooms/05_01_base")
    wall(s, "bedroom", 0, 780)
    floor(s, 780)
    knobless_door(s, 100, 40, 1.0, "door")
    o = picture("rooms/05_01_knob")
    knobless_door(o, 100, 40, 1.0, "knob")
    o = picture("rooms/05_01_open")
    knobless_door(o, 100, 40, 1.0, "open")
    o = picture("rooms/05_01_cupboard_shut")
    wall_cupboard(o, 470, 250, 0.95, "shut")
    o = picture("rooms/05_01_cupboard_open")
    wall_cupboard(o, 470, 250, 0.95, "open")
    light_layer("rooms/05_01_light", [(300, 400, 360, LAMP, 0.1)], dim=0.1)
    base = ["rooms/05_01_base"]
    sprite("05_01_before", base + ["rooms/05_01_light"])
    sprite("05_01_after", base + ["rooms/05_01_open", "rooms/05_01_light"])
    sprite("05_01_use_1", base + ["rooms/05_01_knob", "rooms/05_01_light"])
    sprite("05_01_cupboard_shut", ["rooms/05_01_cupboard_shut"])
    sprite("05_01_cupboard_open", ["rooms/05_01_cupboard_open"])
    hotspot("05_01", "useParam.UseButton (the knob hole)", 300, 390, 120, 120)
    hotspot("05_01", "afterInputUI: zoom -> 07 (the open doorway, above the down arrow)", 100, 40, 300, 660)
    hotspot("05_01", "zoom 05_01_01 (the wall cupboard)", 465, 245, 200, 200)


SYM_WINDOWS_CUP = [(180 + i * 130, 300) for i in range(3)]   # top-left of each 100 x 110 window


def view_05_01_01():
    s = picture("rooms/05_01_01_base")
    wall(s, "bedroom", 0, 800)
    o = picture("rooms/05_01_01_shut")
    o.rect(120, 120, 480, 560, rx=16, fill=WALNUT, stroke=INK, stroke_width=4)
    o.rect(140, 140, 440, 520, rx=12, fill=o.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=3)
    for x, y in SYM_WINDOWS_CUP:
        o.rect(x - 6, y - 6, 112, 122, rx=10, fill=BRASS_D, stroke=INK, stroke_width=3)
        o.rect(x, y, 100, 110, rx=8, fill="#2b1e18")
    o.circle(360, 530, 34, fill=BRASS, stroke=INK, stroke_width=4)
    o.circle(350, 520, 10, fill=BRASS_L)
    # A little quilt square stitched above the windows: look at the bed.
    o.rect(320, 200, 80, 60, rx=6, fill="#6d8fb0", stroke=INK, stroke_width=2.5, stroke_dasharray="8,5")
    o = picture("rooms/05_01_01_open")
    o.rect(120, 120, 480, 560, rx=16, fill=WALNUT, stroke=INK, stroke_width=4)
    o.rect(140, 140, 440, 520, fill="#2b1c22")
    o.rect(140, 470, 440, 20, fill=WOOD_L, stroke=INK, stroke_width=2.5)
    o.path("M580,140 L690,100 L690,700 L580,660 Z", fill=WOOD_L, stroke=INK, stroke_width=4)
    o = picture("rooms/05_01_01_matches")
    pieces.matchbox(o, 360, 420, 1.3, 3.2 / 1.3)
    light_layer("rooms/05_01_01_light", [(360, 300, 360, LAMP, 0.12)], dim=0.06)
    base = ["rooms/05_01_01_base"]
    sprite("05_01_01_locked", base + ["rooms/05_01_01_shut", "rooms/05_01_01_light"])
    sprite("05_01_01_open_item", base + ["rooms/05_01_01_open", "rooms/05_01_01_matches", "rooms/05_01_01_light"])
    sprite("05_01_01_open_empty", base + ["rooms/05_01_01_open", "rooms/05_01_01_light"])
    for i, (x, y) in enumerate(SYM_WINDOWS_CUP):
        hotspot("05_01_01", "dial %d (symbol window)" % (i + 1), x, y, 100, 110)
    hotspot("05_01_01", "check button (brass knob)", 326, 496, 68, 68)
    hotspot("05_01_01", "getParam.GetButton (the matchbox)", 250, 340, 220, 160)


def view_05_02():
    s = picture("rooms/05_02_base")
    wall(s, "bedroom", 0, 800)
    bed(s, 0, 360, 1.29, "bed")
    calendar(s, 40, 14, 1.15)
    o = picture("rooms/05_02_fish")
    bed(o, 0, 360, 1.29, "fish")
    light_layer("rooms/05_02_light", [(400, 300, 360, LAMP, 0.12)], dim=0.1)
    sprite("05_02_before", ["rooms/05_02_base", "rooms/05_02_fish", "rooms/05_02_light"])
    sprite("05_02_after", ["rooms/05_02_base", "rooms/05_02_light"])
    hotspot("05_02", "getParam.GetButton (the toy fish on the pillow)", 420, 450, 200, 130)


def view_05_03():
    s = picture("rooms/05_03_base")
    wall(s, "bedroom", 0, 760)
    floor(s, 760)
    stove(s, 180, 230, 1.0, "stove")
    o = picture("rooms/05_03_lit")
    stove(o, 180, 230, 1.0, "lit")
    light_layer("rooms/05_03_light", [(360, 300, 360, LAMP, 0.08)], dim=0.16)
    sprite("05_03_cold", ["rooms/05_03_base", "rooms/05_03_light"])
    sprite("05_03_lit", ["rooms/05_03_base", "rooms/05_03_lit", "rooms/05_03_light"])
    hotspot("05_03", "zoom 05_03_01 (the firebox door)", 260, 420, 200, 190)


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


def view_05_03_01():
    s = picture("rooms/05_03_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=IRON)
    s.rect(50, 100, 620, 680, rx=30, fill=s.linear([(0, "#1b1c21"), (1, "#0e0f12")]), stroke=INK,
           stroke_width=4)
    s.rect(120, 640, 480, 24, rx=6, fill=IRON_L, stroke=INK, stroke_width=3)
    for i in range(6):
        s.rect(140 + i * 76, 664, 16, 80, fill=IRON_L, stroke=INK, stroke_width=2)
    for (x, y, w, r) in ((170, 590, 380, -6), (200, 560, 320, 8)):
        s.rect(x, y, w, 54, rx=26, fill=s.linear([(0, "#8a5a3a"), (1, "#5a3a26")]), stroke=INK,
               stroke_width=3, transform="rotate(%s %s %s)" % (r, x + w / 2, y + 27))
    # The little iron pan on its bracket above the fire.
    s.line(640, 290, 560, 290, stroke=IRON_L, width=12)
    s.path("M400,280 L600,280 L580,330 L420,330 Z", fill="#2d2f35", stroke=INK, stroke_width=4)
    for v in range(3):
        o = picture("rooms/05_03_01_fire%d" % v)
        flames(o, v)
    o = picture("rooms/05_03_01_match")
    pieces.lit_match(o, 360, 470, 1.2, 3.2 / 1.2, rotate=40)
    o = picture("rooms/05_03_01_wax")
    pieces.candle_stub(o, 500, 260, 0.7, 3.2 / 0.7)
    o = picture("rooms/05_03_01_melting")
    o.path("M430,282 C450,250 520,240 570,282 Z", fill="#f3ead6", stroke=INK, stroke_width=3)
    o.rect(470, 262, 30, 8, rx=3, fill=BRASS, opacity=0.7)
    o = picture("rooms/05_03_01_key")
    o.ellipse(500, 284, 80, 10, fill="#f3ead6", opacity=0.8)
    pieces.small_key(o, 500, 262, 0.6, 3.2 / 0.6, rotate=0)
    o.glow(500, 262, 80, "#fff3c4", 0.6)
    light_layer("rooms/05_03_01_light", [], dim=0.0, vignette=0.35)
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


def view_05_04():
    s = picture("rooms/05_04_base")
    wall(s, "bedroom", 0, 800)
    night_window(s, 170, 60, 380, 500, arch=True)
    s.rect(130, 560, 460, 40, fill=WOOD_L, stroke=INK, stroke_width=3)
    s.rect(130, 40, 460, 24, rx=8, fill=WOOD, stroke=INK, stroke_width=3)
    curtain = "#b0566a"
    o = picture("rooms/05_04_closed")
    o.path("M140,60 L360,60 L360,560 C300,540 220,560 140,560 Z", fill=o.linear(
        [(0, shade(curtain, -0.2)), (0.5, curtain), (1, shade(curtain, -0.3))], x1="0%", y1="0%", x2="100%",
        y2="0%"), stroke=INK, stroke_width=3)
    o.path("M580,60 L360,60 L360,560 C420,540 500,560 580,560 Z", fill=o.linear(
        [(0, shade(curtain, -0.3)), (0.5, curtain), (1, shade(curtain, -0.2))], x1="0%", y1="0%", x2="100%",
        y2="0%"), stroke=INK, stroke_width=3)
    for xx in (200, 260, 320, 400, 460, 520):
        o.line(xx, 70, xx + (xx - 360) * 0.05, 550, stroke=shade(curtain, -0.35), width=3, opacity=0.6)
    o = picture("rooms/05_04_open")
    for side in (-1, 1):
        x0 = 140 if side < 0 else 580
        x1 = 220 if side < 0 else 500
        o.path("M%s,60 L%s,60 C%s,200 %s,400 %s,570 L%s,570 Z" % (x0, x1, x1 - 30 * side, x1 + 10 * side,
                                                                 x1 - 20 * side, x0),
               fill=curtain, stroke=INK, stroke_width=3)
    o = picture("rooms/05_04_half")
    for side in (-1, 1):
        x0 = 140 if side < 0 else 580
        x1 = 300 if side < 0 else 420
        o.path("M%s,60 L%s,60 C%s,200 %s,400 %s,570 L%s,570 Z" % (x0, x1, x1 - 20 * side, x1, x1 - 14 * side, x0),
               fill=curtain, stroke=INK, stroke_width=3)
    o = picture("rooms/05_04_candle")
    pieces.candle_stub(o, 360, 505, 0.9, 3.2 / 0.9)
    light_layer("rooms/05_04_light", [(360, 300, 360, "#b8cbe8", 0.12)], dim=0.12)
    base = ["rooms/05_04_base"]
    sprite("05_04_closed", base + ["rooms/05_04_closed", "rooms/05_04_light"])
    sprite("05_04_opening", base + ["rooms/05_04_half", "rooms/05_04_candle", "rooms/05_04_light"])
    sprite("05_04_open_item", base + ["rooms/05_04_open", "rooms/05_04_candle", "rooms/05_04_light"])
    sprite("05_04_open_empty", base + ["rooms/05_04_open", "rooms/05_04_light"])
    hotspot("05_04", "openButton (the curtains)", 140, 60, 440, 500)
    hotspot("05_04", "getParam.GetButton (the candle stub on the sill)", 290, 430, 140, 140)


def view_05_05():
    s = picture("rooms/05_05_base")
    wall(s, "bedroom", 0, 640)
    floor(s, 640)
    o = picture("rooms/05_05_shut")
    chest(o, 110, 290, 1.0, "shut")
    o = picture("rooms/05_05_open")
    chest(o, 110, 290, 1.0, "open")
    o = picture("rooms/05_05_can")
    pieces.watering_can(o, 340, 420, 1.2, 3.2 / 1.2)
    light_layer("rooms/05_05_light", [(360, 300, 360, LAMP, 0.12)], dim=0.1)
    base = ["rooms/05_05_base"]
    sprite("05_05_shut", base + ["rooms/05_05_shut", "rooms/05_05_light"])
    sprite("05_05_open_item", base + ["rooms/05_05_open", "rooms/05_05_can", "rooms/05_05_light"])
    sprite("05_05_open_empty", base + ["rooms/05_05_open", "rooms/05_05_light"])
    hotspot("05_05", "useParam.UseButton (the keyhole)", 300, 390, 120, 130)
    hotspot("05_05", "getParam.GetButton (the watering can)", 200, 280, 320, 240)


def build():
    view_05()
    view_05_01()
    view_05_01_01()
    view_05_02()
    view_05_03()
    view_05_03_01()
    view_05_04()
    view_05_05()
