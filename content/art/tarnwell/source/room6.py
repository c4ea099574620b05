"""Room 6, the study, and its details 06_01 to 06_04."""

from art import (picture, sprite, hotspot, outline, wall, floor, skirting, light_layer,
                 night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, IRON_L, CREAM, PAPER, RED, BLUE, BLUE_D, GREEN, YELLOW, PURPLE,
                 PINK, LAMP, NIGHT, shade, fmt, VIEW_W, VIEW_H)
from glyphs import face, cake
import pieces

PLATE_PETS = ["cat", "parrot", "dog"]             # painted on the plates, left to right
PLATE_ITEMS = ["Item015", "Item016", "Item017"]   # bone, fish, cracker: index = item number - 14
PLATE_ANSWER = ["Item016", "Item017", "Item015"]  # fish for the cat, cracker for the parrot, bone for the dog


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


def plate(s, cx, cy, rx, pet, ow):
    ry = rx * 0.42
    s.ellipse(cx, cy + ry * 0.2, rx, ry, fill="#cfd8e0", stroke=INK, stroke_width=ow)
    s.ellipse(cx, cy + ry * 0.1, rx * 0.72, ry * 0.64, fill="#f4f6f8", stroke="#aab6c2", stroke_width=ow * 0.6)
    # The pet painted on the plate's far rim.
    face(s, pet, cx - rx * 0.2, cy - ry * 0.92, rx * 0.4, ow=ow * 0.6)


def dog_sleeping(s, cx, cy, k, ow):
    group(s, cx, cy, k)
    w = ow / k
    fur = "#c8945c"
    s.ellipse(0, 0, 120, 54, fill=fur, stroke=INK, stroke_width=w)
    s.ellipse(-92, -6, 44, 38, fill=fur, stroke=INK, stroke_width=w)
    s.ellipse(-112, 8, 22, 40, fill="#7a5232", stroke=INK, stroke_width=w, transform="rotate(30 -112 8)")
    s.path("M-104,-10 q8,5 16,0", stroke=INK, stroke_width=w, stroke_linecap="round")
    s.ellipse(-128, 4, 10, 8, fill=INK)
    s.path("M110,10 C150,0 150,-30 130,-40", stroke=INK, stroke_width=w + 12, stroke_linecap="round")
    s.path("M110,10 C150,0 150,-30 130,-40", stroke=fur, stroke_width=12, stroke_linecap="round")
    for i in range(3):
        s.path("M%s,%s q6,-8 12,0" % (-60 + i * 14, -64 - i * 10), stroke="#ffffff", stroke_width=w * 0.8,
               opacity=0.8)
    s.close()


def cat_sleeping(s, cx, cy, k, ow):
    group(s, cx, cy, k)
    w = ow / k
    fur = "#9aa3ad"
    s.ellipse(0, 0, 90, 40, fill=fur, stroke=INK, stroke_width=w)
    s.path("M80,10 C120,20 110,-40 60,-30", stroke=INK, stroke_width=w + 12, stroke_linecap="round")
    s.path("M80,10 C120,20 110,-40 60,-30", stroke=fur, stroke_width=12, stroke_linecap="round")
    s.circle(-70, -10, 34, fill=fur, stroke=INK, stroke_width=w)
    s.poly([(-96, -30), (-92, -62), (-70, -40)], fill=fur, stroke=INK, stroke_width=w)
    s.poly([(-62, -40), (-46, -64), (-40, -34)], fill=fur, stroke=INK, stroke_width=w)
    s.path("M-88,-10 q7,5 14,0 M-64,-10 q7,5 14,0", stroke=INK, stroke_width=w, stroke_linecap="round")
    s.close()


def parrot(s, cx, cy, k, ow, flip=False):
    group(s, cx, cy, k)
    w = ow / k
    if flip:
        s.open("scale(-1,1)")
    s.path("M0,0 C30,0 40,40 30,90 C20,130 0,150 -6,190 C-20,140 -30,100 -30,60 C-30,20 -20,0 0,0 Z",
           fill="#4fae6a", stroke=INK, stroke_width=w)
    s.path("M-6,190 L-20,240 L6,236 Z", fill="#3f6fb8", stroke=INK, stroke_width=w)
    s.path("M10,40 C40,60 40,110 10,130 C0,100 0,70 10,40 Z", fill="#3c8a54", stroke=INK, stroke_width=w * 0.8)
    s.circle(0, -10, 28, fill="#4fae6a", stroke=INK, stroke_width=w)
    s.path("M-4,-38 C6,-54 20,-54 22,-42", stroke="#e0533f", stroke_width=8, stroke_linecap="round")
    s.circle(-8, -14, 7, fill="#ffffff", stroke=INK, stroke_width=w * 0.6)
    s.circle(-8, -14, 3, fill=INK)
    s.path("M-22,-8 C-46,-6 -46,14 -30,22 C-30,12 -26,6 -18,4 Z", fill="#f2b640", stroke=INK, stroke_width=w)
    if flip:
        s.close()
    s.close()


def basket(s, cx, cy, k, ow):
    group(s, cx, cy, k)
    w = ow / k
    s.ellipse(0, 20, 200, 80, fill="#b8823a", stroke=INK, stroke_width=w)
    s.ellipse(0, 0, 170, 56, fill="#8a3f45", stroke=INK, stroke_width=w)
    s.path("M-200,20 C-200,90 200,90 200,20", fill="#a8742e", stroke=INK, stroke_width=w)
    for x in range(-170, 200, 40):
        s.line(x, 40, x + 10, 90, stroke="#7a5020", width=w * 0.8)
    s.close()


def monitor(s, x, y, w, h, ow, screen):
    """A chunky monitor; screen: 'off', 'login', 'desktop'."""
    s.rect(x + w * 0.42, y + h, w * 0.16, h * 0.18, fill="#c8c4b8", stroke=INK, stroke_width=ow)
    s.rect(x + w * 0.28, y + h * 1.16, w * 0.44, h * 0.06, rx=4, fill="#c8c4b8", stroke=INK, stroke_width=ow)
    s.rect(x, y, w, h, rx=w * 0.05, fill="#e6e1d3", stroke=INK, stroke_width=ow)
    sx, sy, sw, sh = x + w * 0.07, y + h * 0.08, w * 0.86, h * 0.78
    screen_area(s, sx, sy, sw, sh, ow, screen)


def screen_area(s, sx, sy, sw, sh, ow, screen):
    if screen == "off":
        s.rect(sx, sy, sw, sh, rx=sw * 0.03, fill="#1b2230", stroke=INK, stroke_width=ow * 0.6)
        s.path("M%s,%s L%s,%s" % (fmt(sx + sw * 0.1), fmt(sy + sh * 0.3), fmt(sx + sw * 0.3),
                                  fmt(sy + sh * 0.1)), stroke="#ffffff", stroke_width=ow, opacity=0.15)
    elif screen == "login":
        s.rect(sx, sy, sw, sh, rx=sw * 0.03, fill=s.linear([(0, "#2f4f7a"), (1, "#1d3252")]), stroke=INK,
               stroke_width=ow * 0.6)
        s.rect(sx + sw * 0.22, sy + sh * 0.2, sw * 0.56, sh * 0.6, rx=sw * 0.03, fill="#e9eef5")
        cake(s, sx + sw * 0.43, sy + sh * 0.24, sw * 0.14, ow=ow * 0.5)
        for i in range(4):
            s.rect(sx + sw * (0.28 + i * 0.115), sy + sh * 0.52, sw * 0.09, sh * 0.16, rx=2, fill="#1d3252")
    elif screen == "desktop":
        s.rect(sx, sy, sw, sh, rx=sw * 0.03, fill=s.linear([(0, "#6fa8d6"), (1, "#3f78a8")]), stroke=INK,
               stroke_width=ow * 0.6)
        s.rect(sx + sw * 0.05, sy + sh * 0.06, sw * 0.9, sh * 0.58, fill="#ffffff", stroke=INK,
               stroke_width=ow * 0.4)
        pieces.photo_picture(s, sx + sw * 0.07, sy + sh * 0.09, sw * 0.86, sh * 0.52)
        printer_icon(s, sx + sw * 0.72, sy + sh * 0.7, sw * 0.22, ow * 0.6)


def printer_icon(s, x, y, w, ow):
    h = w * 0.8
    s.rect(x, y, w, h, rx=w * 0.12, fill="#f2b640", stroke=INK, stroke_width=ow)
    s.rect(x + w * 0.22, y + h * 0.08, w * 0.56, h * 0.3, fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)
    s.rect(x + w * 0.12, y + h * 0.38, w * 0.76, h * 0.32, rx=w * 0.05, fill="#5a5e68", stroke=INK,
           stroke_width=ow * 0.8)
    s.rect(x + w * 0.22, y + h * 0.6, w * 0.56, h * 0.32, fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)


def printer(s, x, y, k, ow_px=None):
    """Local 240 x 170: a desktop printer with its input tray behind and output slot in front."""
    ow = outline(k) if ow_px is None else ow_px / k
    group(s, x, y, k)
    s.path("M40,50 L60,0 L180,0 L200,50 Z", fill="#c8c4b8", stroke=INK, stroke_width=ow)
    s.rect(0, 50, 240, 100, rx=14, fill=s.linear([(0, "#ece8dc"), (1, "#c8c4b8")]), stroke=INK,
           stroke_width=ow)
    s.rect(30, 120, 180, 14, rx=5, fill="#3c3f46", stroke=INK, stroke_width=ow * 0.7)
    s.path("M26,150 L214,150 L226,170 L14,170 Z", fill="#d8d4c8", stroke=INK, stroke_width=ow)
    s.circle(210, 80, 7, fill="#5d9a63", stroke=INK, stroke_width=ow * 0.5)
    s.close()


SIDEBOARD = (250, 470, 220, 140)
PLATES_06 = [(285, 652), (360, 652), (435, 652)]   # plate centres in the room view, rx 32


def view_06():
    s = picture("rooms/06_base")
    wall(s, "study", 0, 610)
    floor(s, 610)
    skirting(s, 610)
    night_window(s, 290, 70, 140, 170, arch=True)
    x, y, w, h = SIDEBOARD
    s.rect(x, y, w, h, rx=6, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=2.2)
    s.rect(x - 6, y - 10, w + 12, 14, rx=4, fill=WOOD_L, stroke=INK, stroke_width=2.2)
    s.line(x + w / 2, y + 10, x + w / 2, y + h - 8, stroke=INK, width=2)
    # Perch stand on the left, desk with computer and printer on the right.
    s.rect(126, 230, 8, 380, fill=BRASS_D, stroke=INK, stroke_width=1.5)
    s.rect(80, 226, 100, 8, rx=4, fill=WOOD, stroke=INK, stroke_width=1.8)
    s.ellipse(130, 610, 44, 10, fill=BRASS_D, stroke=INK, stroke_width=1.8)
    s.rect(480, 440, 230, 18, rx=3, fill=WOOD_L, stroke=INK, stroke_width=2.2)
    s.rect(490, 458, 18, 152, fill=WOOD_D, stroke=INK, stroke_width=2)
    s.rect(682, 458, 18, 152, fill=WOOD_D, stroke=INK, stroke_width=2)
    s.rect(600, 458, 90, 70, fill=WOOD, stroke=INK, stroke_width=2)
    monitor(s, 496, 316, 120, 100, 2.0, "off")
    printer(s, 624, 398, 0.3, ow_px=1.8)
    s.rect(520, 258, 170, 8, fill=WOOD_L, stroke=INK, stroke_width=1.8)
    s.rect(560, 210, 64, 48, rx=10, fill="#c84a4a", stroke=INK, stroke_width=1.8)   # the cracker tin
    s.ellipse(592, 212, 32, 7, fill="#e06060", stroke=INK, stroke_width=1.5)
    s.ellipse(360, 660, 150, 36, fill="#3f5f88", stroke=INK, stroke_width=2)
    for (cx, cy), pet in zip(PLATES_06, PLATE_PETS):
        plate(s, cx, cy, 32, pet, 1.6)
    basket(s, 140, 600, 0.42, 2.0)
    o = picture("rooms/06_pets_waiting")
    dog_sleeping(o, 150, 596, 0.42, 2.0)
    # The cat sleeps on the packet of photo paper: it slides out when she jumps down to eat.
    o.open("rotate(90 340 448)")
    pieces.paper_packet(o, 340, 448, 0.3, 1.6)
    o.close()
    cat_sleeping(o, 372, 440, 0.42, 2.0)
    parrot(o, 110, 178, 0.3, 1.8)
    o = picture("rooms/06_pets_fed")
    for (cx, cy), item in zip(PLATES_06, PLATE_ANSWER):
        draw_plate_item(o, item, cx, cy - 4, 0.28, 1.6)
    dog_sleeping(o, 548, 690, 0.36, 1.8)
    parrot(o, 360, 560, 0.26, 1.6)
    cat_sleeping(o, 200, 700, 0.36, 1.8)
    for (hx, hy) in ((200, 640), (360, 520), (560, 640)):
        o.path("M%s,%s c-6,-10 -20,-4 -12,8 l12,12 l12,-12 c8,-12 -6,-18 -12,-8 Z" % (hx, hy), fill=PINK,
               stroke=INK, stroke_width=1.2)
    o = picture("rooms/06_cable_in_basket")
    pieces.power_cable(o, 140, 586, 0.3, 1.6)
    for i, (cx, cy) in enumerate(PLATES_06):
        for item in PLATE_ITEMS:
            o = picture("rooms/06_plate%d_%s" % (i + 1, item.lower()))
            draw_plate_item(o, item, cx, cy - 4, 0.28, 1.6)
    o = picture("rooms/06_pc_password")
    screen_area(o, 496 + 120 * 0.07, 316 + 100 * 0.08, 120 * 0.86, 100 * 0.78, 1.6, "login")
    o = picture("rooms/06_pc_button")
    screen_area(o, 496 + 120 * 0.07, 316 + 100 * 0.08, 120 * 0.86, 100 * 0.78, 1.6, "desktop")
    light_layer("rooms/06_light", [(360, 160, 220, "#b8cbe8", 0.12), (560, 380, 260, LAMP, 0.14)], dim=0.12)
    base = ["rooms/06_base"]
    sprite("06_before", base + ["rooms/06_pets_waiting", "rooms/06_light"])
    sprite("06_after", base + ["rooms/06_pets_fed", "rooms/06_cable_in_basket", "rooms/06_light"])
    for i in range(3):
        for item in PLATE_ITEMS:
            sprite("06_plate%d_%s" % (i + 1, item.lower()), ["rooms/06_plate%d_%s" % (i + 1, item.lower())])
    sprite("06_pc_password", ["rooms/06_pc_password"])
    sprite("06_pc_button", ["rooms/06_pc_button"])
    hotspot("06", "zoom 06_01 dog basket", 40, 540, 200, 110)
    hotspot("06", "zoom 06_02 plates", 245, 620, 230, 70)
    # The right arrow covers the printer's right end: two rects keep clear of it.
    hotspot("06", "zoom 06_03 desk, computer (left of the right arrow)", 480, 290, 154, 170)
    hotspot("06", "zoom 06_03 desk, top and drawer (below the right arrow)", 480, 460, 230, 80)
    hotspot("06", "zoom 06_04 cracker tin", 550, 196, 84, 70)


def view_06_01():
    s = picture("rooms/06_01_base")
    wall(s, "study", 0, 460)
    floor(s, 460)
    skirting(s, 460)
    basket(s, 360, 600, 1.6, 3.2)
    o = picture("rooms/06_01_dog")
    dog_sleeping(o, 380, 570, 1.5, 3.2)
    o = picture("rooms/06_01_cable")
    pieces.power_cable(o, 360, 560, 1.3, 3.2 / 1.3)
    light_layer("rooms/06_01_light", [(360, 400, 360, LAMP, 0.1)], dim=0.12)
    base = ["rooms/06_01_base"]
    sprite("06_01_dog", base + ["rooms/06_01_dog", "rooms/06_01_light"])
    sprite("06_01_cable", base + ["rooms/06_01_cable", "rooms/06_01_light"])
    sprite("06_01_empty", base + ["rooms/06_01_light"])
    hotspot("06_01", "getParam.GetButton (the cable on the cushion)", 220, 420, 300, 260)


PLATES_02 = [(150, 560), (360, 560), (570, 560)]   # plate centres in the close-up, rx 120


def view_06_02():
    s = picture("rooms/06_02_base")
    wall(s, "study", 0, 300)
    floor(s, 300)
    s.rect(100, 120, 520, 180, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=3)
    s.ellipse(360, 580, 380, 150, fill="#3f5f88", stroke=INK, stroke_width=3)
    for (cx, cy), pet in zip(PLATES_02, PLATE_PETS):
        plate(s, cx, cy, 110, pet, 3.2)
    for i, (cx, cy) in enumerate(PLATES_02):
        for item in PLATE_ITEMS:
            o = picture("rooms/06_02_plate%d_%s" % (i + 1, item.lower()))
            draw_plate_item(o, item, cx, cy + 6, 0.95, 3.2)
    o = picture("rooms/06_02_pets")
    face(o, "cat", 40, 380, 150, ow=3.2)
    face(o, "parrot", 290, 300, 140, ow=3.2)
    face(o, "dog", 540, 370, 160, ow=3.2)
    for (hx, hy) in ((110, 360), (360, 280), (620, 350)):
        o.path("M%s,%s c-10,-16 -34,-6 -20,14 l20,20 l20,-20 c14,-20 -10,-30 -20,-14 Z" % (hx, hy), fill=PINK,
               stroke=INK, stroke_width=2.5)
    light_layer("rooms/06_02_light", [(360, 400, 380, LAMP, 0.1)], dim=0.08)
    sprite("06_02_default", ["rooms/06_02_base", "rooms/06_02_light"])
    for i in range(3):
        for item in PLATE_ITEMS:
            sprite("06_02_plate%d_%s" % (i + 1, item.lower()), ["rooms/06_02_plate%d_%s" % (i + 1, item.lower())])
    answer_layers = ["rooms/06_02_plate%d_%s" % (i + 1, it.lower()) for i, it in enumerate(PLATE_ANSWER)]
    sprite("06_02_fed_1", ["rooms/06_02_base"] + answer_layers + ["rooms/06_02_pets", "rooms/06_02_light"])
    for i, (cx, cy) in enumerate(PLATES_02):
        hotspot("06_02", "plate %d (%s) SortButton; ItemImage covers the whole view" % (i + 1, PLATE_PETS[i]),
                cx - 105, cy - 70, 210, 140)


def view_06_03():
    s = picture("rooms/06_03_base")
    wall(s, "study", 0, 470)
    s.rect(0, 470, VIEW_W, 36, fill=WOOD_L, stroke=INK, stroke_width=3)
    s.rect(0, 506, VIEW_W, 294, fill=s.linear([(0, WOOD), (1, WOOD_D)]))
    s.rect(180, 430, 260, 40, rx=6, fill="#d8d4c8", stroke=INK, stroke_width=3)
    for i in range(10):
        s.rect(190 + i * 24, 440, 18, 10, rx=2, fill="#f2efe6")
    s.rect(60, 560, 90, 110, rx=10, fill="#e6e1d3", stroke=INK, stroke_width=3)   # wall socket
    for dx in (-16, 16):
        s.rect(105 + dx - 5, 600, 10, 26, rx=3, fill=INK)
    printer(s, 470, 300, 0.95)
    o = picture("rooms/06_03_off")
    monitor(o, 150, 110, 320, 260, 3.2, "off")
    o = picture("rooms/06_03_login")
    monitor(o, 150, 110, 320, 260, 3.2, "login")
    o = picture("rooms/06_03_desktop")
    monitor(o, 150, 110, 320, 260, 3.2, "desktop")
    o = picture("rooms/06_03_cable")
    o.path("M105,612 C60,560 120,520 160,490 C200,460 280,470 300,420", stroke=INK, stroke_width=14,
           stroke_linecap="round")
    o.path("M105,612 C60,560 120,520 160,490 C200,460 280,470 300,420", stroke="#3c3f46", stroke_width=9,
           stroke_linecap="round")
    o.rect(84, 590, 42, 44, rx=8, fill="#e8e4d8", stroke=INK, stroke_width=3)
    light_layer("rooms/06_03_light", [(330, 260, 300, "#cfe0ff", 0.1), (600, 260, 260, LAMP, 0.1)], dim=0.08)
    base = ["rooms/06_03_base"]
    sprite("06_03_before", base + ["rooms/06_03_off", "rooms/06_03_light"])
    sprite("06_03_after", base + ["rooms/06_03_cable", "rooms/06_03_login", "rooms/06_03_light"])
    sprite("06_03_after2", base + ["rooms/06_03_cable", "rooms/06_03_desktop", "rooms/06_03_light"])
    sprite("06_03_use_1", base + ["rooms/06_03_cable", "rooms/06_03_off", "rooms/06_03_light"])
    hotspot("06_03", "useParam.UseButton (the wall socket)", 40, 540, 140, 150)
    hotspot("06_03", "zoomLogin -> 06_03_03 / zoomButton -> 06_03_02 (the screen)", 160, 120, 300, 220)
    hotspot("06_03", "zoom 06_03_01 printer", 470, 290, 240, 180)


def view_06_03_01():
    s = picture("rooms/06_03_01_base")
    wall(s, "study", 0, 640)
    s.rect(0, 640, VIEW_W, 160, fill=WOOD_L, stroke=INK, stroke_width=3)
    printer(s, 60, 200, 2.5)
    o = picture("rooms/06_03_01_paper")
    o.path("M224,110 L496,110 L508,214 L212,214 Z", fill="#ffffff", stroke=INK, stroke_width=3)
    o.path("M220,150 L500,150", stroke="#dde6ee", stroke_width=3)
    o = picture("rooms/06_03_01_print")
    o.path("M180,600 L540,600 L560,740 L160,740 Z", fill="#ffffff", stroke=INK, stroke_width=3)
    pieces.photo_picture(o, 200, 612, 320, 116)
    light_layer("rooms/06_03_01_light", [(360, 300, 380, LAMP, 0.1)], dim=0.06)
    base = ["rooms/06_03_01_base"]
    sprite("06_03_01_empty", base + ["rooms/06_03_01_light"])
    sprite("06_03_01_loaded", base + ["rooms/06_03_01_paper", "rooms/06_03_01_light"])
    sprite("06_03_01_printed", base + ["rooms/06_03_01_print", "rooms/06_03_01_light"])
    hotspot("06_03_01", "useWoodParam.UseButton (the input tray at the back)", 150, 100, 420, 230)
    hotspot("06_03_01", "getCloth4Param.GetButton (the output tray in front)", 150, 540, 420, 160)


def bezel(s):
    s.rect(0, 0, VIEW_W, VIEW_H, fill="#e6e1d3")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#ffffff", 0.2), (1, "#000000", 0.15)]))
    s.circle(650, 760, 10, fill="#5d9a63", stroke=INK, stroke_width=2)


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
    light_layer("rooms/06_03_02_light", [], dim=0.0, vignette=0.2)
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
    s.rect(40, 40, 640, 680, rx=20, fill=s.linear([(0, "#2f4f7a"), (1, "#1d3252")]), stroke=INK, stroke_width=3)
    s.rect(130, 150, 460, 440, rx=26, fill="#e9eef5", stroke=INK, stroke_width=3)
    cake(s, 300, 170, 120, ow=3)
    for x, y in LOGIN_WINDOWS:
        s.rect(x, y, 80, 100, rx=10, fill="#1d3252", stroke=INK, stroke_width=3)
    s.rect(270, 490, 180, 70, rx=16, fill="#5d9a63", stroke=INK, stroke_width=3)
    s.path("M330,524 L390,524 M372,506 L392,524 L372,542", stroke="#ffffff", stroke_width=8,
           stroke_linecap="round", stroke_linejoin="round")
    o = picture("rooms/06_03_03_welcome")
    o.rect(130, 150, 460, 440, rx=26, fill="#e9f5ea", stroke=INK, stroke_width=3)
    o.path("M260,380 L330,450 L470,300", stroke="#5d9a63", stroke_width=30, stroke_linecap="round",
           stroke_linejoin="round")
    light_layer("rooms/06_03_03_light", [], dim=0.0, vignette=0.2)
    sprite("06_03_03_logic", ["rooms/06_03_03_base", "rooms/06_03_03_light"])
    sprite("06_03_03_solved_1", ["rooms/06_03_03_base", "rooms/06_03_03_welcome", "rooms/06_03_03_light"])
    for i, (x, y) in enumerate(LOGIN_WINDOWS):
        hotspot("06_03_03", "dial %d (digit window)" % (i + 1), x, y, 80, 100)
    hotspot("06_03_03", "check button (the green enter key)", 270, 490, 180, 70)


TIN = (360, 420, 250)
PETAL_AT = {"top": (360, 300), "right": (480, 420), "bottom": (360, 540), "left": (240, 420)}


def view_06_04():
    s = picture("rooms/06_04_base")
    wall(s, "study", 0, 700)
    s.rect(0, 700, VIEW_W, 100, fill=WOOD_L, stroke=INK, stroke_width=3)
    cx, cy, r = TIN
    o = picture("rooms/06_04_shut")
    o.ellipse(cx, cy + 250, r, 60, fill="#8e2f2f", stroke=INK, stroke_width=3.2)
    o.rect(cx - r, cy, 2 * r, 250, fill=o.linear([(0, "#a83a3a"), (0.5, "#d85a5a"), (1, "#8e2f2f")], x1="0%",
                                                  y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=3.2)
    o.circle(cx, cy, r, fill=o.radial([(0, "#e86a6a"), (1, "#b84040")]), stroke=INK, stroke_width=3.2)
    o.circle(cx, cy, r - 20, stroke=BRASS, stroke_width=6)
    for d, (px, py) in PETAL_AT.items():
        o.path(pieces.petal_path(d, cx, cy, 210, 96), fill="#3a1414", stroke=INK, stroke_width=3)
    o.circle(cx, cy, 50, fill=BRASS, stroke=INK, stroke_width=3.2)
    o.circle(cx - 12, cy - 12, 14, fill=BRASS_L)
    o = picture("rooms/06_04_open")
    o.ellipse(cx, cy + 250, r, 60, fill="#8e2f2f", stroke=INK, stroke_width=3.2)
    o.rect(cx - r, cy + 60, 2 * r, 190, fill=o.linear([(0, "#a83a3a"), (0.5, "#d85a5a"), (1, "#8e2f2f")],
                                                       x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
           stroke_width=3.2)
    o.ellipse(cx, cy + 60, r, 70, fill="#3a1414", stroke=INK, stroke_width=3.2)
    for (x, y) in ((-120, 56), (-40, 70), (60, 50), (130, 66), (0, 40)):
        o.ellipse(cx + x, cy + y, 44, 18, fill="#d9a64e", stroke=INK, stroke_width=2)
    o.ellipse(cx + 190, cy - 130, 90, r * 0.98, fill="#c84a4a", stroke=INK, stroke_width=3.2,
              transform="rotate(-12 %s %s)" % (cx + 190, cy - 130))
    o = picture("rooms/06_04_cracker")
    pieces.cracker(o, cx, cy + 20, 1.1, 3.2 / 1.1)
    light_layer("rooms/06_04_light", [(360, 300, 380, LAMP, 0.12)], dim=0.06)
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
