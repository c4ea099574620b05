"""Room 7, the music room behind the knobless door, and its details 07_01 to 07_06."""

from art import (picture, sprite, hotspot, outline, wall, floor, skirting, light_layer,
                 night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, BLUE, GREEN, YELLOW, PURPLE, PINK, LAMP,
                 shade, fmt, star_points, VIEW_W, VIEW_H)
from glyphs import bell, music_note
import pieces

RECORD_ITEMS = ["Item026", "Item027", "Item028", "Item029"]   # index = item number - 25
RECORD_ANSWER = ["Item027", "Item029", "Item026", "Item028"]  # slots 1..4: one, two, three, four notes
# The bells of 07_01_01, left to right: metal, size. The flights of the note start under their mouths.
BELLS = [("left", "#c8794a", 161, 485, 170, 235), ("centre", BRASS, 360, 560, 210, 300),
         ("right", "#c9ccd2", 574, 472, 140, 170)]
MELODY = ["right", "centre", "right", "left", "centre", "right", "left"]   # the seven flights
ORDER_BUTTON = {"left": 1, "centre": 2, "right": 3}                       # OrderButton1..3
CURTAIN = "#5f2a30"


def music_cabinet(s, x, y, k, part):
    """Local 320 x 780: 'cabinet' (with the bell bracket on top), 'record' (on the top shelf)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "cabinet":
        s.rect(40, 10, 240, 14, fill=WOOD_D, stroke=INK, stroke_width=ow)
        for cx in (80, 160, 240):
            s.line(cx, 24, cx, 40, stroke=INK, width=ow)
        bell(s, 80, 40, 60, 80, "#c8794a", ow)
        bell(s, 160, 40, 72, 100, BRASS, ow)
        bell(s, 240, 40, 50, 64, "#c9ccd2", ow)
        s.rect(20, 160, 280, 620, rx=10, fill=s.linear([(0, WALNUT), (0.5, WOOD), (1, WALNUT)], x1="0%",
                                                         y1="0%", x2="100%", y2="0%"), stroke=INK,
               stroke_width=ow)
        s.rect(0, 150, 320, 24, rx=6, fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.rect(44, 200, 232, 150, rx=6, fill="#2a1418", stroke=INK, stroke_width=ow * 0.8)
        s.rect(44, 330, 232, 20, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.6)
        for dx in (44, 164):
            s.rect(dx, 390, 112, 360, rx=8, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
            s.poly(star_points(dx + 56, 560, 26, 11), fill=BRASS, opacity=0.8)
        s.circle(150, 570, 8, fill=BRASS)
        s.circle(178, 570, 8, fill=BRASS)
    elif part == "record":
        s.open("translate(160,318) scale(1,0.35)")
        pieces.record(s, 0, 0, 1.0, ow, *pieces.RECORDS["Item027"])
        s.close()
    s.close()


def rack(s, x, y, k, part):
    """The gramophone cabinet with four record cradles, local 500 x 560.
    part: 'rack', or 'slotN:ItemXXX' (record N in a cradle)."""
    ow = outline(k)
    group(s, x, y, k)
    cradles = [(70 + i * 120, 330) for i in range(4)]
    if part == "rack":
        # Gramophone on top: turntable and horn.
        s.rect(120, 90, 260, 40, rx=8, fill=WOOD_D, stroke=INK, stroke_width=ow)
        s.ellipse(250, 92, 110, 18, fill="#1d1d25", stroke=INK, stroke_width=ow)
        s.path("M300,90 L330,20 C330,-60 420,-120 480,-150 C440,-60 400,0 360,40 L320,96 Z",
               fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.rect(0, 130, 500, 430, rx=14, fill=s.linear([(0, WOOD), (1, WALNUT)]), stroke=INK, stroke_width=ow)
        s.rect(-10, 124, 520, 24, rx=8, fill=WOOD_L, stroke=INK, stroke_width=ow)
        for i, (cx, cy) in enumerate(cradles):
            s.circle(cx, cy, 56, fill="#1b1014", stroke=BRASS_D, stroke_width=ow * 1.4)
            for j in range(i + 1):
                s.circle(cx - i * 9 + j * 18, cy + 82, 6, fill=BRASS_L, stroke=INK, stroke_width=ow * 0.5)
        s.rect(30, 470, 440, 60, rx=8, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.7)
    else:
        slot, item = part.split(":")
        cx, cy = cradles[int(slot[-1]) - 1]
        pieces.record(s, cx, cy, 0.7, ow / 0.7, *pieces.RECORDS[item])
    s.close()


def wardrobe(s, x, y, k, part):
    """Local 320 x 940: 'shut', 'open' (doors open, the dark inside), 'pants', 'keyring'."""
    ow = outline(k)
    group(s, x, y, k)
    body = s.linear([(0, WALNUT), (0.5, WOOD), (1, WALNUT)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "shut":
        s.rect(0, 0, 320, 940, rx=10, fill=body, stroke=INK, stroke_width=ow)
        s.rect(-10, -10, 340, 30, rx=6, fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.line(160, 30, 160, 900, stroke=INK, width=ow)
        for dx in (20, 180):
            s.rect(dx, 60, 120, 380, rx=8, stroke=WALNUT_D, stroke_width=ow * 1.2)
            s.rect(dx, 480, 120, 400, rx=8, stroke=WALNUT_D, stroke_width=ow * 1.2)
        s.circle(146, 470, 9, fill=BRASS)
        s.circle(174, 470, 9, fill=BRASS)
    elif part == "open":
        s.rect(0, 0, 320, 940, rx=10, fill="#1d1014", stroke=INK, stroke_width=ow)
        s.rect(-10, -10, 340, 30, rx=6, fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.line(20, 80, 300, 80, stroke=BRASS_D, width=ow * 2)
        s.path("M0,20 L-90,-10 L-90,960 L0,930 Z", fill=body, stroke=INK, stroke_width=ow)
        s.path("M320,20 L400,-10 L400,960 L320,930 Z", fill=body, stroke=INK, stroke_width=ow)
    elif part == "pants":
        s.path("M160,80 L160,100 M110,130 L160,100 L210,130", stroke=IRON_L, stroke_width=ow * 2)
        s.path("M96,130 L224,130 L240,880 L176,880 L160,360 L144,880 L80,880 Z",
               fill=s.linear([(0, "#3a2a4a"), (0.5, "#5a4470"), (1, "#3a2a4a")], x1="0%", y1="0%", x2="100%",
                             y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
        for sx in (110, 130, 190, 210):
            s.line(sx, 140, sx + (sx - 160) * 0.25, 870, stroke="#8a74a0", width=ow * 0.8, opacity=0.7)
        s.rect(96, 130, 128, 26, fill="#2a1e36", stroke=INK, stroke_width=ow * 0.8)
        s.path("M180,180 C200,200 214,200 222,184", stroke=INK, stroke_width=ow)   # the pocket
    elif part == "keyring":
        s.circle(210, 214, 18, stroke=INK, stroke_width=ow + 6)
        s.circle(210, 214, 18, stroke=BRASS_L, stroke_width=6)
        pieces.front_key(s, 214, 262, 0.45, ow / 0.45, rotate=80)
    s.close()


def music_box(s, x, y, k, part):
    """Local 300 x 200: 'shut' (three little bell keys on the lid), 'open' (lid up)."""
    ow = outline(k)
    group(s, x, y, k)
    body = s.linear([(0, "#7a2f3a"), (1, "#4a1c24")])
    s.rect(0, 80, 300, 120, rx=10, fill=body, stroke=INK, stroke_width=ow)
    s.rect(20, 150, 260, 10, fill=BRASS, opacity=0.8)
    s.rect(284, 110, 30, 14, rx=4, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.7)
    if part == "shut":
        s.rect(-8, 40, 316, 50, rx=12, fill=shade("#7a2f3a", 0.15), stroke=INK, stroke_width=ow)
        for i, (name, metal, *_rest) in enumerate(BELLS):
            bell(s, 80 + i * 70, 46, 34, 30, metal, ow * 0.8)
    else:
        s.path("M-8,84 L20,-80 L280,-80 L308,84 Z", fill=shade("#7a2f3a", 0.15), stroke=INK, stroke_width=ow)
        s.path("M10,86 L290,86 L276,130 L24,130 Z", fill="#2a1016", stroke=INK, stroke_width=ow * 0.8)
    s.close()


def sofa(s, x, y, k, part):
    """Local 640 x 360: 'sofa', 'record' (yellow, between the cushions), 'glint' (blue record
    under the sofa), 'cane' (leaning where it fished the record out)."""
    ow = outline(k)
    group(s, x, y, k)
    fabric = s.linear([(0, "#3f6e6a"), (1, "#2a4e4a")])
    if part == "sofa":
        s.rect(0, 300, 640, 60, fill="#0e0a0a")
        s.rect(40, 0, 560, 180, rx=50, fill=fabric, stroke=INK, stroke_width=ow)
        s.rect(80, 140, 480, 140, fill="#2a4e4a")
        s.rect(0, 110, 110, 220, rx=40, fill=fabric, stroke=INK, stroke_width=ow)
        s.rect(530, 110, 110, 220, rx=40, fill=fabric, stroke=INK, stroke_width=ow)
        s.rect(90, 150, 220, 120, rx=30, fill="#4f807a", stroke=INK, stroke_width=ow)
        s.rect(330, 150, 220, 120, rx=30, fill="#4f807a", stroke=INK, stroke_width=ow)
        s.rect(70, 250, 500, 60, rx=16, fill="#35605a", stroke=INK, stroke_width=ow)
        for lx in (60, 560):
            s.rect(lx, 310, 20, 40, fill=WALNUT, stroke=INK, stroke_width=ow * 0.7)
    elif part == "record":
        s.open("translate(320,160) rotate(-8) scale(1,0.5)")
        pieces.record(s, 0, 0, 0.75, ow / 0.75, *pieces.RECORDS["Item029"])
        s.close()
    elif part == "glint":
        s.path("M380,332 A60,16 0 0 1 500,332 Z", fill="#1d1d25", stroke=INK, stroke_width=ow * 0.8)
        s.rect(430, 326, 30, 6, fill=BLUE)
        s.circle(400, 326, 5, fill="#ffffff", opacity=0.8)
    elif part == "cane":
        pieces.cane(s, 610, 200, 1.1, ow / 1.1, rotate=14)
    s.close()


CAB_07 = (44, 150, 0.5)
RACK_07 = (300, 330, 0.34)
WARD_07 = (540, 110, 0.53)
BOX_07 = (222, 480, 0.26)
SOFA_07 = (20, 620, 0.42)


def view_07():
    s = picture("rooms/07_base")
    wall(s, "music", 0, 610)
    floor(s, 610)
    skirting(s, 610)
    s.rect(280, 30, 160, 18, rx=6, fill=BRASS_D, stroke=INK, stroke_width=2)
    s.path("M282,44 L438,44 L438,300 C400,290 320,290 282,300 Z", fill=s.linear(
        [(0, shade(CURTAIN, 0.15)), (0.5, shade(CURTAIN, 0.35)), (1, shade(CURTAIN, 0.1))], x1="0%", y1="0%",
        x2="100%", y2="0%"), stroke=INK, stroke_width=2)
    s.line(360, 48, 360, 292, stroke=INK, width=2)
    music_cabinet(s, *CAB_07, "cabinet")
    rack(s, *RACK_07, "rack")
    s.rect(232, 520, 60, 90, fill=WOOD_D, stroke=INK, stroke_width=2)
    s.rect(216, 512, 92, 12, rx=4, fill=WOOD_L, stroke=INK, stroke_width=2)
    music_box(s, *BOX_07, "shut")
    sofa(s, *SOFA_07, "sofa")
    o = picture("rooms/07_record_on_cabinet")
    music_cabinet(o, *CAB_07, "record")
    o = picture("rooms/07_wardrobe_shut")
    wardrobe(o, *WARD_07, "shut")
    o = picture("rooms/07_wardrobe_open")
    wardrobe(o, *WARD_07, "open")
    wardrobe(o, *WARD_07, "pants")
    o = picture("rooms/07_keyring")
    wardrobe(o, *WARD_07, "keyring")
    for slot in range(1, 5):
        for item in RECORD_ITEMS:
            o = picture("rooms/07_slot%d_%s" % (slot, item.lower()))
            rack(o, *RACK_07, "slot%d:%s" % (slot, item))
    final = ["rooms/07_slot%d_%s" % (i + 1, it.lower()) for i, it in enumerate(RECORD_ANSWER)]
    light_layer("rooms/07_light", [(360, 200, 260, LAMP, 0.14), (120, 200, 200, LAMP, 0.12)], dim=0.1)
    base = ["rooms/07_base"]
    sprite("07_before_on", base + ["rooms/07_record_on_cabinet", "rooms/07_wardrobe_shut", "rooms/07_light"])
    sprite("07_before_off", base + ["rooms/07_wardrobe_shut", "rooms/07_light"])
    sprite("07_after_on", base + final + ["rooms/07_wardrobe_open", "rooms/07_keyring", "rooms/07_light"])
    sprite("07_after_off", base + final + ["rooms/07_wardrobe_open", "rooms/07_light"])
    for slot in range(1, 5):
        for item in RECORD_ITEMS:
            sprite("07_slot%d_%s" % (slot, item.lower()), ["rooms/07_slot%d_%s" % (slot, item.lower())])
    hotspot("07", "zoom 07_01 music cabinet", 44, 150, 160, 460)
    hotspot("07", "zoom 07_02 music box on its table", 212, 470, 86, 140)
    hotspot("07", "zoom 07_03 record cabinet", 300, 290, 170, 320)
    hotspot("07", "zoomPants -> 07_04 (the open wardrobe; only once LogicFlag027 is clear)", 530, 110, 180, 500)
    hotspot("07", "zoom 07_05 sofa", 20, 620, 270, 150)
    hotspot("07", "zoom 07_06 curtain", 280, 30, 160, 270)


def view_07_01():
    at = (200, -20, 1.0)
    s = picture("rooms/07_01_base")
    wall(s, "music", 0, 800)
    music_cabinet(s, *at, "cabinet")
    o = picture("rooms/07_01_record")
    music_cabinet(o, *at, "record")
    light_layer("rooms/07_01_light", [(360, 150, 300, LAMP, 0.16)], dim=0.06)
    sprite("07_01_before", ["rooms/07_01_base", "rooms/07_01_record", "rooms/07_01_light"])
    sprite("07_01_after", ["rooms/07_01_base", "rooms/07_01_light"])
    hotspot("07_01", "getParam.GetButton (the record on the top shelf)", 240, 190, 240, 150)
    hotspot("07_01", "zoom 07_01_01 (the bells on top)", 220, 0, 280, 140)


def view_07_01_01():
    s = picture("rooms/07_01_01_base")
    wall(s, "music", 0, 800)
    s.rect(40, 90, 640, 40, rx=10, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=4)
    for post in (60, 660):
        s.rect(post - 12, 90, 24, 710, fill=WOOD_D, stroke=INK, stroke_width=4)
    # The pull cord between the centre and right bells.
    s.line(488, 130, 488, 400, stroke="#d9b86a", width=6)
    s.ellipse(488, 420, 16, 26, fill=RED, stroke=INK, stroke_width=3)
    tops = {}
    for name, metal, mx, my, w, h in BELLS:
        top = my - h
        tops[name] = top
        s.line(mx, 130, mx, top - 14, stroke=INK, width=5)
    for tilt_name in [None] + [b[0] for b in BELLS]:
        label = "still" if tilt_name is None else tilt_name
        o = picture("rooms/07_01_01_bells_%s" % label)
        for name, metal, mx, my, w, h in BELLS:
            bell(o, mx, tops[name], w, h, metal, 4, tilt=(12 if name == tilt_name else 0))
        if tilt_name is not None:
            name, metal, mx, my, w, h = [b for b in BELLS if b[0] == tilt_name][0]
            for i in range(3):
                o.path("M%s,%s q10,-14 0,-28" % (mx + w / 2 + 16 + i * 12, my - h * 0.5 + i * 4), stroke="#fff3c4",
                       stroke_width=4, opacity=0.8, stroke_linecap="round")
    o = picture("rooms/07_01_01_cord_pulled")
    o.line(488, 130, 488, 440, stroke="#d9b86a", width=6)
    o.ellipse(488, 460, 16, 26, fill=RED, stroke=INK, stroke_width=3)
    light_layer("rooms/07_01_01_light", [(360, 300, 380, LAMP, 0.14)], dim=0.04)
    base = ["rooms/07_01_01_base"]
    sprite("07_01_01_default", base + ["rooms/07_01_01_bells_still", "rooms/07_01_01_light"])
    sprite("07_01_01_pull", base + ["rooms/07_01_01_cord_pulled", "rooms/07_01_01_bells_still",
                                    "rooms/07_01_01_light"])
    for name in ("left", "centre", "right"):
        sprite("07_01_01_ring_%s" % name, base + ["rooms/07_01_01_bells_%s" % name, "rooms/07_01_01_light"])
    hotspot("07_01_01", "animeButton (the bells and the cord)", 70, 130, 600, 480)


CIRCLES_02_01 = [(150 + i * 70, 250) for i in range(7)]     # centres of the seven progress circles, r 24
KEYS_02_01 = {"left": (200, 470), "centre": (360, 470), "right": (520, 470)}


def view_07_02():
    at = (140, 330, 1.45)
    s = picture("rooms/07_02_base")
    wall(s, "music", 0, 620)
    s.rect(0, 610, VIEW_W, 190, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=3)
    o = picture("rooms/07_02_shut")
    music_box(o, *at, "shut")
    o = picture("rooms/07_02_open")
    music_box(o, *at, "open")
    o = picture("rooms/07_02_record")
    o.open("translate(357,472) scale(1,0.4)")
    pieces.record(o, 0, 0, 1.5, 3.2 / 1.5, *pieces.RECORDS["Item026"])
    o.close()
    light_layer("rooms/07_02_light", [(360, 400, 380, LAMP, 0.12)], dim=0.06)
    base = ["rooms/07_02_base"]
    sprite("07_02_shut", base + ["rooms/07_02_shut", "rooms/07_02_light"])
    sprite("07_02_open_item", base + ["rooms/07_02_open", "rooms/07_02_record", "rooms/07_02_light"])
    sprite("07_02_open_empty", base + ["rooms/07_02_open", "rooms/07_02_light"])
    hotspot("07_02", "zoomLogicArea -> 07_02_01 (the lid with its bell keys)", 130, 380, 460, 120)
    hotspot("07_02", "getParam.GetButton (the record in the open box)", 180, 420, 360, 120)


def view_07_02_01():
    s = picture("rooms/07_02_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#8a3a46"), (1, "#5a2430")]))
    s.rect(60, 120, 600, 600, rx=40, stroke=BRASS, stroke_width=8)
    for (cx, cy) in CIRCLES_02_01:
        s.circle(cx, cy, 30, fill="#2a1016", stroke=BRASS_D, stroke_width=4)
    for name, metal, *_ in BELLS:
        kx, ky = KEYS_02_01[name]
        s.circle(kx, ky + 20, 76, fill="#3a1820", stroke=BRASS_D, stroke_width=4)
        size = {"left": 1.0, "centre": 1.18, "right": 0.82}[name]
        bell(s, kx, ky - 50 * size, 100 * size, 110 * size, metal, 4)
    s.circle(360, 640, 44, fill=BRASS, stroke=INK, stroke_width=4)
    s.path("M346,618 L346,662 L382,640 Z", fill=INK)
    o = picture("rooms/07_02_01_lid_lifts")
    o.rect(0, 0, VIEW_W, 60, fill="#1a080c")
    o.glow(360, 30, 300, "#ffe0b0", 0.6)
    light_layer("rooms/07_02_01_light", [], dim=0.0, vignette=0.3)
    sprite("07_02_01_default", ["rooms/07_02_01_base", "rooms/07_02_01_light"])
    sprite("07_02_01_solved_1", ["rooms/07_02_01_base", "rooms/07_02_01_lid_lifts", "rooms/07_02_01_light"])
    for i, (cx, cy) in enumerate(CIRCLES_02_01):
        hotspot("07_02_01", "circleImages[%d] (not tappable)" % i, cx - 24, cy - 24, 48, 48)
    for name in ("left", "centre", "right"):
        kx, ky = KEYS_02_01[name]
        hotspot("07_02_01", "OrderButton%d (%s bell key)" % (ORDER_BUTTON[name], name), kx - 76, ky - 56, 152, 152)
    hotspot("07_02_01", "orderAnswerButton (the play knob)", 316, 596, 88, 88)


def view_07_03():
    at = (110, 170, 1.0)
    s = picture("rooms/07_03_base")
    wall(s, "music", 0, 720)
    floor(s, 720)
    rack(s, *at, "rack")
    for slot in range(1, 5):
        for item in RECORD_ITEMS:
            o = picture("rooms/07_03_slot%d_%s" % (slot, item.lower()))
            rack(o, *at, "slot%d:%s" % (slot, item))
    o = picture("rooms/07_03_playing")
    for i, (nx, ny) in enumerate(((560, 60), (610, 0), (500, -20))):
        music_note(o, nx, ny + 40, 60, colour=BRASS_L, ow=3)
    o.glow(470, 60, 200, "#fff3c4", 0.4)
    light_layer("rooms/07_03_light", [(360, 200, 380, LAMP, 0.14)], dim=0.05)
    sprite("07_03_default", ["rooms/07_03_base", "rooms/07_03_light"])
    for slot in range(1, 5):
        for item in RECORD_ITEMS:
            sprite("07_03_slot%d_%s" % (slot, item.lower()), ["rooms/07_03_slot%d_%s" % (slot, item.lower())])
    final = ["rooms/07_03_slot%d_%s" % (i + 1, it.lower()) for i, it in enumerate(RECORD_ANSWER)]
    sprite("07_03_solved_1", ["rooms/07_03_base"] + final + ["rooms/07_03_playing", "rooms/07_03_light"])
    for i in range(4):
        cx, cy = at[0] + 70 + i * 120, at[1] + 330
        hotspot("07_03", "cradle %d SortButton (%d dot%s); ItemImage covers the whole view" % (i + 1, i + 1,
                "s" if i else ""), cx - 60, cy - 60, 120, 120)


def view_07_04():
    at = (120, -80, 1.5)
    s = picture("rooms/07_04_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill="#1d1014")
    s.rect(0, 0, 70, 800, fill=WOOD)
    s.rect(650, 0, 70, 800, fill=WOOD)
    wardrobe(s, *at, "pants")
    o = picture("rooms/07_04_keyring")
    wardrobe(o, *at, "keyring")
    light_layer("rooms/07_04_light", [(360, 260, 360, LAMP, 0.12)], dim=0.04)
    sprite("07_04_before", ["rooms/07_04_base", "rooms/07_04_keyring", "rooms/07_04_light"])
    sprite("07_04_after", ["rooms/07_04_base", "rooms/07_04_light"])
    hotspot("07_04", "getParam.GetButton (the key ring at the pocket)", 370, 190, 150, 230)


def view_07_05():
    at = (40, 300, 1.0)
    s = picture("rooms/07_05_base")
    wall(s, "music", 0, 620)
    floor(s, 620)
    sofa(s, *at, "sofa")
    for part in ("record", "glint", "cane"):
        o = picture("rooms/07_05_" + part)
        sofa(o, *at, part)
    o = picture("rooms/07_05_fishing")
    pieces.cane(o, 560, 580, 1.1, 3.2 / 1.1, rotate=70)
    o.open("translate(420,650) scale(1,0.3)")
    pieces.record(o, 0, 0, 0.7, 3.2 / 0.7, *pieces.RECORDS["Item028"])
    o.close()
    light_layer("rooms/07_05_light", [(360, 300, 380, LAMP, 0.12)], dim=0.06)
    base = ["rooms/07_05_base"]
    sprite("07_05_record", base + ["rooms/07_05_record", "rooms/07_05_glint", "rooms/07_05_light"])
    sprite("07_05_glint", base + ["rooms/07_05_glint", "rooms/07_05_light"])
    sprite("07_05_done", base + ["rooms/07_05_cane", "rooms/07_05_light"])
    sprite("07_05_use_1", base + ["rooms/07_05_fishing", "rooms/07_05_light"])
    hotspot("07_05", "getParam.GetButton (the record between the cushions)", 250, 380, 240, 120)
    hotspot("07_05", "useParam.UseButton (the gap under the sofa)", 420, 590, 200, 80)


def view_07_06():
    s = picture("rooms/07_06_base")
    wall(s, "music", 0, 800)
    s.rect(140, 40, 440, 640, fill="#2a1418")
    night_window(s, 230, 60, 260, 560, arch=False)
    s.rect(130, 680, 460, 30, fill=WOOD_L, stroke=INK, stroke_width=3)
    s.rect(100, 20, 520, 30, rx=10, fill=BRASS_D, stroke=INK, stroke_width=3)
    o = picture("rooms/07_06_closed")
    for (x0, x1) in ((110, 362), (610, 358)):
        o.path("M%s,44 L%s,44 L%s,720 C%s,700 %s,730 %s,720 Z" % (x0, x1, x1, (x0 + x1) / 2, (x0 + x1) / 2 - 30, x0),
               fill=o.linear([(0, shade(CURTAIN, 0.1)), (0.5, shade(CURTAIN, 0.35)), (1, CURTAIN)], x1="0%", y1="0%",
                             x2="100%", y2="0%"), stroke=INK, stroke_width=3)
        for t in (0.25, 0.5, 0.75):
            xx = x0 + (x1 - x0) * t
            o.line(xx, 60, xx, 700, stroke=shade(CURTAIN, -0.4), width=4, opacity=0.6)
    o = picture("rooms/07_06_open")
    for (x0, x1) in ((110, 200), (610, 520)):
        o.path("M%s,44 L%s,44 C%s,300 %s,500 %s,720 L%s,720 Z" % (x0, x1, x1 + (20 if x0 < 300 else -20), x1,
                                                                 x1 + (10 if x0 < 300 else -10), x0),
               fill=shade(CURTAIN, 0.2), stroke=INK, stroke_width=3)
    o = picture("rooms/07_06_cane")
    pieces.cane(o, 380, 520, 1.7, 3.2 / 1.7, rotate=8)
    light_layer("rooms/07_06_light", [(360, 300, 380, "#b8cbe8", 0.12)], dim=0.06)
    base = ["rooms/07_06_base"]
    sprite("07_06_closed", base + ["rooms/07_06_closed", "rooms/07_06_light"])
    sprite("07_06_open_item", base + ["rooms/07_06_open", "rooms/07_06_cane", "rooms/07_06_light"])
    sprite("07_06_open_empty", base + ["rooms/07_06_open", "rooms/07_06_light"])
    hotspot("07_06", "openButton (the curtains)", 110, 44, 500, 660)
    hotspot("07_06", "getParam.GetButton (the cane in the alcove)", 280, 340, 200, 360)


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
