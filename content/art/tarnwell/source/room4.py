"""Room 4, Bram's workshop behind the little door, and its details 04_01 to 04_04."""

import math

from art import (picture, sprite, hotspot, outline, wall, floor, skirting, light_layer, group, INK,
                 WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D, BRASS_L, IRON, IRON_L,
                 CREAM, PAPER, RED, RED_D, BLUE, YELLOW, GREEN, LAMP, SKIN, shade, fmt, star_points,
                 VIEW_W, VIEW_H)
import pieces

COAT = "#3b3b4a"
ARROW_CODE = ["up", "left", "down"]           # the flip book's pages; dial indices 0, 3, 2
SLIDER_CODE = {"red": 2, "yellow": 0, "blue": 1}   # the poster's balls: 0 low, 1 middle, 2 high


def automaton(s, x, y, k, part):
    """Bram's wooden double, waist up, local 300 x 460. part: 'body' (no hat, empty pocket),
    'hat', 'spring', 'flower', 'pocket_empty' (a patch that covers whatever is in the pocket)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "body":
        s.path("M20,460 C20,330 60,250 150,250 C240,250 280,330 280,460 Z", fill=COAT, stroke=INK,
               stroke_width=ow)
        s.path("M110,256 L150,400 L190,256 Z", fill="#ffffff", stroke=INK, stroke_width=ow * 0.8)
        s.path("M124,262 L150,300 L176,262 L150,276 Z", fill=RED, stroke=INK, stroke_width=ow * 0.7)
        s.path("M110,256 L140,380 L96,300 Z M190,256 L160,380 L204,300 Z", fill="#2b2b38", stroke=INK,
               stroke_width=ow * 0.7)
        for yy in (330, 370):
            s.circle(150, yy, 5, fill=BRASS)
        s.rect(136, 226, 28, 30, fill=SKIN, stroke=INK, stroke_width=ow * 0.7)
        s.ellipse(150, 170, 66, 74, fill=s.radial([(0, "#f6d8b8"), (1, "#d9a87c")], cx="45%", cy="40%"),
                  stroke=INK, stroke_width=ow)
        # Hinged jaw line and painted cheeks: a puppet face.
        s.path("M104,196 L112,238 M196,196 L188,238", stroke=shade(SKIN, -0.35), stroke_width=ow * 0.8)
        s.circle(118, 184, 9, fill="#e59a8a", opacity=0.7)
        s.circle(182, 184, 9, fill="#e59a8a", opacity=0.7)
        s.circle(126, 160, 8, fill=INK)
        s.circle(174, 160, 8, fill=INK)
        s.path("M112,140 q14,-10 28,0 M160,140 q14,-10 28,0", stroke=INK, stroke_width=ow)
        s.path("M112,200 C130,190 146,196 150,204 C154,196 170,190 188,200 C170,212 156,208 150,204 "
               "C144,208 130,212 112,200 Z", fill="#6b4a33", stroke=INK, stroke_width=ow * 0.7)
        s.path("M90,130 C90,90 210,90 210,130 C200,112 100,112 90,130 Z", fill="#6b4a33")
        # The breast pocket, empty.
        pocket(s, ow)
    elif part == "pocket_empty":
        s.rect(208, 262, 50, 90, fill=COAT)
        pocket(s, ow)
    elif part == "spring":
        s.rect(208, 262, 50, 90, fill=COAT)
        pieces.spring(s, 229, 292, 0.42, ow / 0.42, rotate=-80)
        pocket(s, ow)
    elif part == "flower":
        s.rect(208, 262, 50, 90, fill=COAT)
        pieces.paper_flower(s, 229, 262, 0.42, ow / 0.42)
        pocket(s, ow)
    elif part == "hat":
        pieces.top_hat(s, 150, 60, 1.05, ow / 1.05)
    s.close()


def pocket(s, ow):
    s.path("M208,310 L256,310 L252,348 L212,348 Z", fill="#2b2b38", stroke=INK, stroke_width=ow * 0.8)
    s.line(208, 314, 256, 314, stroke=BRASS_D, width=ow * 0.8)


def cabinet(s, x, y, k, part):
    """The tall magic cabinet, local 260 x 540 front plus a side panel 60 wide.
    part: 'shut' (doors closed), 'open' (doors open, the dark inside), 'crank', 'button_on'."""
    ow = outline(k)
    group(s, x, y, k)
    side = s.linear([(0, WOOD_D), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part in ("shut", "open"):
        s.path("M260,30 L320,0 L320,500 L260,540 Z", fill=side, stroke=INK, stroke_width=ow)
        s.rect(274, 180, 34, 34, rx=4, fill=IRON, stroke=INK, stroke_width=ow * 0.7)   # socket
        s.rect(283, 189, 16, 16, fill="#111")
        s.circle(291, 290, 14, fill=RED_D, stroke=INK, stroke_width=ow * 0.7)          # button
        s.rect(0, 0, 260, 540, rx=6, fill=WALNUT, stroke=INK, stroke_width=ow)
        s.path("M0,0 L260,0 L250,-30 L10,-30 Z", fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.poly(star_points(130, 26, 18, 8), fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    if part == "shut":
        front = s.linear([(0, "#7a2f3a"), (0.5, "#a8434f"), (1, "#7a2f3a")], x1="0%", y1="0%", x2="100%",
                         y2="0%")
        s.rect(14, 50, 232, 476, fill=front, stroke=INK, stroke_width=ow)
        s.line(130, 50, 130, 526, stroke=INK, width=ow)
        for cx in (70, 190):
            s.poly(star_points(cx, 200, 30, 13), fill=BRASS_L, stroke=INK, stroke_width=ow * 0.6,
                   opacity=0.9)
            s.circle(cx, 360, 8, fill=BRASS)
        s.circle(116, 300, 7, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
        s.circle(144, 300, 7, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    elif part == "open":
        s.rect(14, 50, 232, 476, fill=s.linear([(0, "#2a1a22"), (1, "#140c10")]))
        front = s.linear([(0, "#7a2f3a"), (1, "#a8434f")])
        s.path("M14,50 L-60,20 L-60,556 L14,526 Z", fill=front, stroke=INK, stroke_width=ow)
        s.path("M246,50 L250,526 L262,530 L262,46 Z", fill=front, stroke=INK, stroke_width=ow * 0.6)
        s.rect(14, 470, 232, 56, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.7)
    elif part == "crank":
        pieces.crank(s, 332, 178, 0.55, ow / 0.55, rotate=0)
    elif part == "button_on":
        s.glow(291, 290, 40, "#ff8a6a", 0.7)
        s.circle(291, 290, 14, fill="#f26a4f", stroke=INK, stroke_width=ow * 0.7)
    s.close()


def poster(s, x, y, k):
    """'The Great Bram' poster: the magician juggling three balls at three heights."""
    ow = outline(k)
    group(s, x, y, k)
    s.rect(0, 0, 200, 280, fill=s.linear([(0, "#f6e6c2"), (1, "#e6cf9a")]), stroke=INK, stroke_width=ow)
    s.rect(10, 10, 180, 260, stroke=RED, stroke_width=ow * 1.4)
    for i, c in enumerate((RED, YELLOW, BLUE)):
        height = SLIDER_CODE[("red", "yellow", "blue")[i]]
        by = 150 - height * 48
        s.circle(50 + i * 50, by, 16, fill=c, stroke=INK, stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (100, 196, 70 + i * 20, 190, 50 + i * 50, by + 40,
                                              50 + i * 50, by + 18),
               stroke=INK, stroke_width=ow * 0.6, stroke_dasharray="4,5", opacity=0.6)
    s.path("M70,270 C70,226 130,226 130,270 Z", fill=COAT)
    s.circle(100, 214, 16, fill=SKIN, stroke=INK, stroke_width=ow * 0.6)
    s.rect(86, 176, 28, 26, fill="#1d1d25")
    s.rect(78, 198, 44, 6, fill="#1d1d25")
    s.line(70, 236, 46, 216, stroke=COAT, width=ow * 2.5)
    s.line(130, 236, 154, 216, stroke=COAT, width=ow * 2.5)
    for sx in (30, 170):
        s.poly(star_points(sx, 40, 12, 5), fill=BRASS)
    s.close()


def workbench(s, x, y, k, part):
    """Local 460 x 440: 'bench' (top, legs, drawer front with three arrow dials), 'drawer_open',
    'book' (the flip book lying on top)."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "bench":
        s.rect(0, 60, 460, 40, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        s.rect(20, 100, 420, 140, fill=WOOD, stroke=INK, stroke_width=ow)
        for lx in (24, 396):
            s.rect(lx, 240, 40, 200, fill=WOOD_D, stroke=INK, stroke_width=ow)
        s.rect(64, 380, 332, 24, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
        for i in range(3):
            s.circle(140 + i * 90, 170, 36, fill="#2b1e18", stroke=BRASS_D, stroke_width=ow * 1.4)
        s.rect(386, 150, 36, 40, rx=8, fill=BRASS, stroke=INK, stroke_width=ow)
        # Tools hanging on the wall above and a jar of screws.
        s.rect(300, 20, 40, 40, rx=4, fill="#b8d4e0", stroke=INK, stroke_width=ow * 0.8, opacity=0.9)
        s.path("M40,60 L40,20 L90,20 L90,30 L50,30 L50,60 Z", fill=IRON_L, stroke=INK, stroke_width=ow * 0.7)
    elif part == "drawer_open":
        s.rect(40, 110, 380, 120, fill="#1b120d")
        s.path("M30,200 L430,200 L470,300 L-10,300 Z", fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.path("M40,140 L420,140 L430,200 L30,200 Z", fill="#3a271b", stroke=INK, stroke_width=ow * 0.8)
    elif part == "book":
        s.path("M170,60 L186,30 L290,30 L276,60 Z", fill="#4a2f5a", stroke=INK, stroke_width=ow)
        s.path("M178,44 L282,44", stroke=BRASS, stroke_width=ow)
    s.close()


def trunk(s, x, y, k, part):
    """The magician's trunk, local 520 x 420: 'shut' (with three slider slots), 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    body = s.linear([(0, "#2f4a6e"), (0.5, "#44679a"), (1, "#2f4a6e")], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(0, 120, 520, 300, rx=14, fill=body, stroke=INK, stroke_width=ow)
    for sx in (40, 480):
        s.rect(sx - 16, 120, 32, 300, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.7)
    for (sx, sy) in ((120, 180), (400, 360), (90, 360), (420, 170)):
        s.poly(star_points(sx, sy, 16, 7), fill=BRASS_L, opacity=0.8)
    if part == "shut":
        s.path("M0,130 C0,20 520,20 520,130 Z", fill=body, stroke=INK, stroke_width=ow)
        s.path("M40,128 C60,50 460,50 480,128", stroke=BRASS_D, stroke_width=ow * 2)
        for i, c in enumerate((RED, YELLOW, BLUE)):
            cx = 160 + i * 100
            s.rect(cx - 22, 170, 44, 180, rx=20, fill="#1b1b22", stroke=c, stroke_width=ow * 1.6)
        s.rect(236, 370, 48, 40, rx=8, fill=BRASS, stroke=INK, stroke_width=ow)
    else:
        s.path("M0,128 L40,-40 L480,-40 L520,128 Z", fill=shade("#2f4a6e", -0.2), stroke=INK, stroke_width=ow)
        s.path("M14,130 L506,130 L490,190 L30,190 Z", fill="#1b1322", stroke=INK, stroke_width=ow * 0.8)
    s.close()


CAB_AT = (270, 70, 1.0)
BENCH_AT = (20, 300, 0.5)
TRUNK_AT = (520, 430, 0.34)
AUTO_AT = (290, 190, 0.73)


def view_04():
    s = picture("rooms/04_base")
    s.rect(0, 0, VIEW_W, 40, fill=WALNUT)
    for xx in (90, 360, 630):
        s.rect(xx - 14, 0, 28, 44, fill=WOOD_D)
    wall(s, "workshop", 40, 610)
    floor(s, 610)
    skirting(s, 610)
    poster(s, 40, 60, 0.85)
    workbench(s, *BENCH_AT, "bench")
    workbench(s, *BENCH_AT, "book")
    trunk(s, *TRUNK_AT, "shut")
    s.ellipse(370, 700, 230, 44, fill="#6b3a4a", stroke=INK, stroke_width=2)
    # A hanging work lamp.
    s.line(600, 0, 600, 120, stroke=INK, width=3)
    s.path("M570,150 L630,150 L616,118 L584,118 Z", fill=GREEN, stroke=INK, stroke_width=2.2)
    for part in ("shut", "open"):
        o = picture("rooms/04_cabinet_" + part)
        cabinet(o, *CAB_AT, part)
    o = picture("rooms/04_crank")
    cabinet(o, *CAB_AT, "crank")
    cabinet(o, *CAB_AT, "button_on")
    o = picture("rooms/04_crank_pushed")
    cabinet(o, *CAB_AT, "crank")
    o = picture("rooms/04_automaton")
    automaton(o, *AUTO_AT, "body")
    for part in ("spring", "flower", "hat", "pocket_empty"):
        o = picture("rooms/04_auto_" + part)
        automaton(o, *AUTO_AT, part)
    light_layer("rooms/04_light", [(600, 180, 260, LAMP, 0.3), (370, 320, 300, LAMP, 0.12)], dim=0.1)
    base = ["rooms/04_base"]
    sprite("04_before", base + ["rooms/04_cabinet_shut", "rooms/04_light"])
    sprite("04_after1", base + ["rooms/04_cabinet_shut", "rooms/04_crank", "rooms/04_light"])
    opened = base + ["rooms/04_cabinet_open", "rooms/04_crank_pushed", "rooms/04_automaton"]
    sprite("04_after2", opened + ["rooms/04_auto_spring", "rooms/04_light"])
    sprite("04_after3", opened + ["rooms/04_auto_hat", "rooms/04_light"])
    sprite("04_after4", opened + ["rooms/04_auto_hat", "rooms/04_auto_flower", "rooms/04_light"])
    sprite("04_pocket_no_without_hat", ["rooms/04_auto_pocket_empty"])
    sprite("04_pocket_flower_without_hat", ["rooms/04_auto_flower"])
    sprite("04_pocket_spring_with_hat", ["rooms/04_auto_spring"])
    hotspot("04", "zoom 04_01 workbench", 20, 320, 240, 280)
    hotspot("04", "zoom 04_02 cabinet side (socket and button)", 528, 70, 70, 490)
    hotspot("04", "zoom 04_03 automaton (shown only once LogicFlag007 is clear)", 280, 120, 250, 460)
    hotspot("04", "zoom 04_04 trunk", 520, 440, 180, 160)


def view_04_01():
    at = (10, 10, 1.52)
    s = picture("rooms/04_01_base")
    wall(s, "workshop", 0, 800)
    workbench(s, *at, "bench")
    o = picture("rooms/04_01_drawer_open")
    workbench(o, *at, "drawer_open")
    o = picture("rooms/04_01_book")
    workbench(o, *at, "book")
    o = picture("rooms/04_01_box")
    pieces.trick_box(o, 360, 400, 0.9, 3.2 / 0.9)
    light_layer("rooms/04_01_light", [(360, 160, 320, LAMP, 0.2)], dim=0.06)
    base = ["rooms/04_01_base"]
    sprite("04_01_locked", base + ["rooms/04_01_book", "rooms/04_01_light"])
    sprite("04_01_open_item", base + ["rooms/04_01_book", "rooms/04_01_drawer_open", "rooms/04_01_box",
                                      "rooms/04_01_light"])
    sprite("04_01_open_empty", base + ["rooms/04_01_book", "rooms/04_01_drawer_open", "rooms/04_01_light"])
    for i in range(3):
        cx, cy = 10 + (140 + i * 90) * 1.52, 10 + 170 * 1.52
        hotspot("04_01", "dial %d (arrow, round window centre %d,%d r 55)" % (i + 1, cx, cy),
                cx - 55, cy - 55, 110, 110)
    hotspot("04_01", "check button (brass plate)", 590, 234, 70, 70)
    hotspot("04_01", "zoom 04_01_01 flip book", 250, 38, 210, 80)
    hotspot("04_01", "getParam.GetButton (the trick box)", 270, 320, 180, 170)


def flip_page(s, page):
    """A page of the flip book: 0 the cover, 1..3 the magician pointing his wand."""
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#6b4a33"), (1, "#4a3122")]))
    s.rect(70, 90, 580, 640, rx=16, fill="#4a2f5a", stroke=INK, stroke_width=4)
    if page == 0:
        s.rect(100, 120, 520, 580, rx=10, fill="#5d3b70", stroke=BRASS, stroke_width=5)
        pieces.top_hat(s, 360, 380, 1.6, 3.2 / 1.6)
        for (x, y) in ((200, 220), (520, 240), (250, 560), (480, 580), (360, 180)):
            s.poly(star_points(x, y, 22, 9), fill=BRASS_L, stroke=INK, stroke_width=2)
        return
    s.rect(100, 110, 520, 600, rx=8, fill=PAPER, stroke=INK, stroke_width=3)
    # Page number as dots in the corner.
    for i in range(page):
        s.circle(560 - i * 26, 670, 9, fill=INK)
    direction = ARROW_CODE[page - 1]
    # The magician, centred, his wand and a trail of stars pointing the way.
    s.path("M300,640 C300,520 420,520 420,640 Z", fill=COAT, stroke=INK, stroke_width=3)
    s.circle(360, 470, 44, fill=SKIN, stroke=INK, stroke_width=3)
    s.rect(326, 380, 68, 60, fill="#1d1d25", stroke=INK, stroke_width=2)
    s.rect(310, 434, 100, 12, fill="#1d1d25")
    s.path("M340,486 q20,12 40,0", stroke="#6b4a33", stroke_width=6, stroke_linecap="round")
    tip = {"up": (360, 170), "left": (150, 430), "down": (360, 690), "right": (570, 430)}[direction]
    hand = {"up": (400, 520), "left": (306, 560), "down": (410, 580), "right": (414, 560)}[direction]
    s.line(hand[0], hand[1], (hand[0] + tip[0]) / 2.0, (hand[1] + tip[1]) / 2.0, stroke=INK, width=10,
           stroke_linecap="round")
    s.circle((hand[0] + tip[0]) / 2.0, (hand[1] + tip[1]) / 2.0, 7, fill="#ffffff", stroke=INK,
             stroke_width=2)
    for t in (0.68, 0.84, 1.0):
        px = hand[0] + (tip[0] - hand[0]) * t
        py = hand[1] + (tip[1] - hand[1]) * t
        s.poly(star_points(px, py, 20 * t + 6, 8 * t + 3), fill=BRASS, stroke=INK, stroke_width=2)


def view_04_01_01():
    names = []
    for page in range(4):
        s = picture("rooms/04_01_01_page%d" % page)
        flip_page(s, page)
        names.append("rooms/04_01_01_page%d" % page)
    light_layer("rooms/04_01_01_light", [(360, 300, 360, LAMP, 0.1)], dim=0.0, vignette=0.3)
    for page in range(4):
        sprite("04_01_01_page%d" % page, [names[page], "rooms/04_01_01_light"])
    hotspot("04_01_01", "animeButton (the page; each tap turns it)", 100, 110, 520, 600)


def view_04_02():
    s = picture("rooms/04_02_base")
    wall(s, "workshop", 0, 800)
    s.path("M80,0 L640,40 L640,780 L80,800 Z", fill=s.linear([(0, WOOD_D), (1, WALNUT_D)], x1="0%", y1="0%",
                                                              x2="100%", y2="0%"), stroke=INK, stroke_width=4)
    for (gx, gy, r) in ((200, 160, 50), (520, 640, 60)):
        teeth = ["%s,%s" % (fmt(gx + (r + (8 if i % 2 else 0)) * math.cos(math.radians(i * 15))),
                             fmt(gy + (r + (8 if i % 2 else 0)) * math.sin(math.radians(i * 15))))
                 for i in range(24)]
        s.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" opacity="0.6"/>'
              % (" ".join(teeth), BRASS_D, INK))
    s.rect(210, 300, 180, 180, rx=14, fill=IRON, stroke=INK, stroke_width=4)
    s.rect(260, 350, 80, 80, fill="#111111", stroke=INK, stroke_width=3)
    s.circle(490, 390, 64, fill=BRASS_D, stroke=INK, stroke_width=4)
    o = picture("rooms/04_02_button_off")
    o.circle(490, 390, 44, fill=RED_D, stroke=INK, stroke_width=4)
    o = picture("rooms/04_02_button_on")
    o.glow(490, 390, 110, "#ff8a6a", 0.7)
    o.circle(490, 390, 44, fill="#f26a4f", stroke=INK, stroke_width=4)
    o.circle(476, 376, 12, fill="#ffd0c0")
    o = picture("rooms/04_02_button_pressed")
    o.circle(490, 394, 38, fill="#6e2a20", stroke=INK, stroke_width=4)
    for a in (0, 90):
        o = picture("rooms/04_02_crank_%d" % a)
        o.open("rotate(%s 300 390)" % a)
        pieces.crank(o, 380, 390, 2.2, 3.2 / 2.2)
        o.close()
    o = picture("rooms/04_02_door_ajar")
    o.path("M0,0 L80,0 L80,800 L0,800 Z", fill="#2a1a22")
    o.glow(40, 400, 200, "#ffd7a0", 0.4)
    light_layer("rooms/04_02_light", [(500, 300, 320, LAMP, 0.12)], dim=0.08)
    base = ["rooms/04_02_base"]
    sprite("04_02_before", base + ["rooms/04_02_button_off", "rooms/04_02_light"])
    sprite("04_02_after", base + ["rooms/04_02_crank_0", "rooms/04_02_button_on", "rooms/04_02_light"])
    sprite("04_02_pushed", base + ["rooms/04_02_crank_0", "rooms/04_02_button_pressed",
                                   "rooms/04_02_door_ajar", "rooms/04_02_light"])
    sprite("04_02_use_1", base + ["rooms/04_02_crank_90", "rooms/04_02_button_off", "rooms/04_02_light"])
    sprite("04_02_push_1", base + ["rooms/04_02_crank_90", "rooms/04_02_button_pressed", "rooms/04_02_light"])
    sprite("04_02_push_2", base + ["rooms/04_02_crank_0", "rooms/04_02_button_pressed", "rooms/04_02_light"])
    hotspot("04_02", "useParam.UseButton (the square socket)", 200, 290, 200, 200)
    hotspot("04_02", "pushButton (the red button)", 420, 320, 140, 140)


def view_04_03():
    s = picture("rooms/04_03_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#2a1a22"), (1, "#140c10")]))
    o = picture("rooms/04_03_doors")
    front = o.linear([(0, "#7a2f3a"), (0.5, "#a8434f"), (1, "#7a2f3a")], x1="0%", y1="0%", x2="100%", y2="0%")
    o.rect(0, 0, VIEW_W, VIEW_H, fill=front)
    o.line(360, 0, 360, 800, stroke=INK, width=5)
    for cx in (180, 540):
        o.poly(star_points(cx, 300, 80, 34), fill=BRASS_L, stroke=INK, stroke_width=3, opacity=0.9)
    o.circle(330, 500, 16, fill=BRASS, stroke=INK, stroke_width=3)
    o.circle(390, 500, 16, fill=BRASS, stroke=INK, stroke_width=3)
    o = picture("rooms/04_03_ready")
    o.glow(360, 500, 160, "#ffcf8a", 0.5)
    AUTO = (50, 60, 2.1)
    o = picture("rooms/04_03_automaton")
    automaton(o, *AUTO, "body")
    for part in ("spring", "flower", "hat", "pocket_empty"):
        o = picture("rooms/04_03_" + part)
        automaton(o, *AUTO, part)
    o = picture("rooms/04_03_bulb_rises")
    pieces.top_hat(o, 570, 300, 1.4, 3.2 / 1.4, rotate=-25)
    pieces.bulb(o, 360, 110, 1.0, 3.2)
    o = picture("rooms/04_03_bulb_given")
    pieces.bulb(o, 600, 520, 1.0, 3.2)
    light_layer("rooms/04_03_light", [(360, 300, 380, LAMP, 0.15)], dim=0.04)
    base = ["rooms/04_03_base"]
    sprite("04_03_before", base + ["rooms/04_03_doors", "rooms/04_03_light"])
    sprite("04_03_after1", base + ["rooms/04_03_doors", "rooms/04_03_ready", "rooms/04_03_light"])
    sprite("04_03_after2", base + ["rooms/04_03_automaton", "rooms/04_03_spring", "rooms/04_03_light"])
    sprite("04_03_after3", base + ["rooms/04_03_automaton", "rooms/04_03_hat", "rooms/04_03_light"])
    sprite("04_03_after4", base + ["rooms/04_03_automaton", "rooms/04_03_hat", "rooms/04_03_flower",
                                   "rooms/04_03_light"])
    sprite("04_03_pocket_no_without_hat", ["rooms/04_03_pocket_empty"])
    sprite("04_03_pocket_flower_without_hat", ["rooms/04_03_flower"])
    sprite("04_03_pocket_spring_with_hat", ["rooms/04_03_spring"])
    sprite("04_03_trick_1", base + ["rooms/04_03_automaton", "rooms/04_03_flower", "rooms/04_03_bulb_rises",
                                    "rooms/04_03_light"])
    sprite("04_03_trick_2", base + ["rooms/04_03_automaton", "rooms/04_03_hat", "rooms/04_03_flower",
                                    "rooms/04_03_bulb_given", "rooms/04_03_light"])
    px, py = AUTO[0] + 229 * AUTO[2], AUTO[1] + 320 * AUTO[2]
    hotspot("04_03", "getParam.GetButton / useParam1.UseButton (the breast pocket)", px - 80, py - 122, 160, 180)
    hotspot("04_03", "useParam2.UseButton (the head)", 220, 150, 290, 420)


def view_04_04():
    at = (100, 260, 1.0)
    s = picture("rooms/04_04_base")
    wall(s, "workshop", 0, 600)
    floor(s, 600)
    o = picture("rooms/04_04_shut")
    trunk(o, *at, "shut")
    o = picture("rooms/04_04_open")
    trunk(o, *at, "open")
    o = picture("rooms/04_04_hat")
    pieces.top_hat(o, 360, 390, 1.2, 3.2 / 1.2)
    light_layer("rooms/04_04_light", [(360, 300, 360, LAMP, 0.14)], dim=0.06)
    base = ["rooms/04_04_base"]
    sprite("04_04_locked", base + ["rooms/04_04_shut", "rooms/04_04_light"])
    sprite("04_04_open_item", base + ["rooms/04_04_open", "rooms/04_04_hat", "rooms/04_04_light"])
    sprite("04_04_open_empty", base + ["rooms/04_04_open", "rooms/04_04_light"])
    for i, c in enumerate(("red", "yellow", "blue")):
        cx = 100 + 160 + i * 100
        hotspot("04_04", "dial %d (%s slot; knob centre x %d, y 590/520/450 low/middle/high)" % (i + 1, c, cx),
                cx - 35, 420, 70, 200)
    hotspot("04_04", "check button (brass clasp)", 320, 622, 80, 64)
    hotspot("04_04", "getParam.GetButton (the top hat)", 250, 300, 220, 190)


def build():
    view_04()
    view_04_01()
    view_04_01_01()
    view_04_02()
    view_04_03()
    view_04_04()
