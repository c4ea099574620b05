"""Room 3, the hall's library wall, and its details 03_01 to 03_03."""

import math

from art import (picture, sprite, hotspot, outline, wall, floor, wainscot, skirting, light_layer,
                 night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D, BRASS, BRASS_D,
                 BRASS_L, IRON, CREAM, PAPER, RED, BLUE, GREEN, YELLOW, PURPLE, LAMP, NIGHT, shade,
                 fmt, VIEW_W, VIEW_H)
import pieces

BROWN, OCHRE, PLUM = "#8a5a3a", "#c89a4a", "#7a4a6a"
# Books of the top three shelves, left to right: (width, height, colour). The box's code is the
# number of red, blue and green books: 3, 5, 2. "loose" marks the books that slide aside.
SHELF_BOOKS = [
    [(24, 80, RED), (20, 72, BROWN), (26, 84, BLUE), (22, 70, CREAM), (24, 82, RED), (18, 66, OCHRE)],
    [(24, 92, BLUE), (22, 86, BROWN), ("loose", 26, 88, BROWN), ("loose", 24, 92, WALNUT),
     ("loose", 26, 86, BROWN), ("gap", 60), (24, 90, BLUE), (24, 84, GREEN)],
    [(22, 86, CREAM), (26, 92, BLUE), (24, 88, RED), (20, 80, BROWN), (26, 90, GREEN),
     (24, 86, BLUE), (22, 84, OCHRE), (22, 80, BROWN)],
]
SHELF_TOPS = [30, 132, 262]      # top of each compartment (local units)
SHELF_BOTTOMS = [120, 250, 380]  # board below each compartment
CODE = "352"


def book(s, x, bottom, w, h, colour, ow):
    s.rect(x, bottom - h, w, h, rx=2, fill=s.linear([(0, shade(colour, -0.25)), (0.4, shade(colour, 0.2)),
                                                     (1, shade(colour, -0.3))], x1="0%", y1="0%",
                                                    x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.rect(x + 3, bottom - h + 10, w - 6, 5, fill=BRASS_L, opacity=0.7)
    s.rect(x + 3, bottom - 18, w - 6, 5, fill=BRASS_L, opacity=0.7)


def bookshelf(s, x, y, k, part):
    """Local 300 x 530. part: 'shelf' (the case and every book but the loose ones),
    'loose_in' / 'loose_out' (the loose books in place or slid aside), 'envelope'."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "shelf":
        s.rect(0, 0, 300, 530, rx=4, fill=WALNUT_D, stroke=INK, stroke_width=ow)
        s.rect(12, 20, 276, 490, fill="#2e1f16")
        for yy in SHELF_BOTTOMS + [510]:
            s.rect(6, yy, 288, 12, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK,
                   stroke_width=ow * 0.7)
        s.rect(0, 0, 300, 20, fill=WOOD, stroke=INK, stroke_width=ow * 0.8)
    for row, books in enumerate(SHELF_BOOKS):
        bx = 16
        bottom = SHELF_BOTTOMS[row]
        for b in books:
            if b[0] == "gap":
                bx += b[1]
                continue
            loose = b[0] == "loose"
            w, h, c = b[1:] if loose else b
            if part == "shelf" and not loose:
                book(s, bx, bottom, w, h, c, ow)
            elif part == "loose_in" and loose:
                # The loose books lean a little: they invite a tap.
                s.open("rotate(-4 %s %s)" % (fmt(bx + w), fmt(bottom)))
                book(s, bx, bottom, w, h, c, ow)
                s.close()
            elif part == "loose_out" and loose:
                book(s, bx + 60, bottom, w, h, c, ow)
            bx += w + 2
    if part == "shelf":
        # Top shelf right end: room for the little box (its own overlays). Bottom shelf: a plant
        # and plain books, none of the counted colours.
        for i, (w, h, c) in enumerate([(24, 90, PLUM), (22, 84, OCHRE), (26, 92, BROWN),
                                       (22, 80, PLUM), (24, 88, OCHRE)]):
            book(s, 16 + i * 26, 510, w, h, c, ow)
        s.path("M200,510 L204,470 L256,470 L260,510 Z", fill="#b65a3c", stroke=INK, stroke_width=ow)
        for a in (-40, -10, 20, 50):
            s.path("M230,470 q%s,-40 %s,-70" % (a * 0.6, a), stroke="#5d9a63", stroke_width=ow * 2.2,
                   stroke_linecap="round")
    if part == "envelope":
        s.rect(74, 170, 62, 78, rx=3, fill=PAPER, stroke=INK, stroke_width=ow, transform="rotate(-4 105 209)")
        s.path("M76,172 L105,204 L134,168", stroke="#b8a88a", stroke_width=ow, transform="rotate(-4 105 209)")
        s.circle(105, 206, 7, fill=RED, stroke=INK, stroke_width=ow * 0.6)
    s.close()


def little_box(s, x, y, k, part):
    """The box on the top shelf, local 100 x 60: 'closed' or 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "closed":
        s.rect(0, 16, 100, 44, rx=4, fill=WOOD, stroke=INK, stroke_width=ow)
        s.rect(-4, 4, 108, 16, rx=4, fill=WOOD_L, stroke=INK, stroke_width=ow)
        for i, c in enumerate((RED, BLUE, GREEN)):
            s.rect(20 + i * 22, 30, 16, 18, fill="#2b1e18", stroke=c, stroke_width=ow)
    else:
        s.rect(0, 16, 100, 44, rx=4, fill=WOOD, stroke=INK, stroke_width=ow)
        s.path("M-4,18 L10,-30 L114,-30 L104,18 Z", fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.rect(6, 18, 88, 10, fill="#2e1f16")
    s.close()


def writing_desk(s, x, y, k, part):
    """Local 260 x 200: 'desk' or 'drawer_open'."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "desk":
        s.rect(0, 0, 260, 18, rx=3, fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.rect(10, 18, 240, 64, fill=WOOD, stroke=INK, stroke_width=ow)
        s.rect(60, 28, 140, 44, rx=4, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
        s.circle(130, 50, 12, fill=CREAM, stroke=BRASS_D, stroke_width=ow)
        for lx in (14, 226):
            s.rect(lx, 82, 20, 118, fill=WOOD_D, stroke=INK, stroke_width=ow)
    else:
        s.rect(54, 40, 152, 40, fill="#2e1f16", stroke=INK, stroke_width=ow * 0.8)
        s.path("M50,72 L210,72 L222,104 L38,104 Z", fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.close()


def globe(s, cx, cy, r, ow, part):
    """A library globe on a wooden stand. part: 'closed', 'half', 'open' (top lifted)."""
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(cx - r * 0.2), fmt(cy + r * 1.02), fmt(cx + r * 0.2),
                                              fmt(cy + r * 1.02), fmt(cx + r * 0.5), fmt(cy + r * 1.5),
                                              fmt(cx - r * 0.5), fmt(cy + r * 1.5)), fill=WOOD_D,
           stroke=INK, stroke_width=ow)
    s.rect(cx - r * 0.7, cy + r * 1.48, r * 1.4, r * 0.12, rx=r * 0.05, fill=WOOD, stroke=INK,
           stroke_width=ow)
    sea = s.radial([(0, "#8fc3d8"), (0.7, "#4f8fae"), (1, "#2f5f7d")], cx="40%", cy="35%")

    def land(lower):
        pts = [(-0.5, -0.3), (-0.2, -0.55), (0.1, -0.35), (0.05, -0.05), (-0.3, 0.1)] if not lower else \
              [(0.2, 0.15), (0.55, 0.2), (0.6, 0.5), (0.3, 0.6), (0.15, 0.4)]
        s.poly([(cx + r * px, cy + r * py) for px, py in pts], fill="#8fb26a", stroke=INK,
               stroke_width=ow * 0.5, stroke_linejoin="round")

    if part == "closed":
        s.circle(cx, cy, r, fill=sea, stroke=INK, stroke_width=ow)
        land(False)
        land(True)
        s.line(cx - r, cy, cx + r, cy, stroke=BRASS_D, width=ow * 1.2)
        s.rect(cx + r * 0.78, cy - r * 0.08, r * 0.18, r * 0.16, rx=3, fill=BRASS, stroke=INK,
               stroke_width=ow * 0.7)
    else:
        # Lower half with its hollow, upper half tipped back on its hinge.
        s.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy)),
               fill=sea, stroke=INK, stroke_width=ow)
        land(True)
        s.ellipse(cx, cy, r, r * (0.28 if part == "open" else 0.2), fill="#2e1f16", stroke=BRASS_D,
                  stroke_width=ow * 1.2)
        lift = 0.55 if part == "open" else 0.25
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" % (
            fmt(cx - r), fmt(cy - r * lift * 0.2), fmt(r), fmt(r * (1 - lift * 0.3)), fmt(cx + r),
            fmt(cy - r * lift * 0.2), fmt(r), fmt(r * 0.2), fmt(cx - r), fmt(cy - r * lift * 0.2)),
            fill=sea, stroke=INK, stroke_width=ow, transform="translate(0,%s)" % fmt(-r * lift * 0.9))
    s.path("M%s,%s A%s,%s 0 1 1 %s,%s" % (fmt(cx - r * 1.12), fmt(cy + r * 0.1), fmt(r * 1.13),
                                          fmt(r * 1.13), fmt(cx + r * 1.12), fmt(cy + r * 0.1)),
           stroke=BRASS, stroke_width=ow * 2.2)


SHELF_AT = (50, 70, 0.96)
BOX_LOCAL = (190, 62)        # on the top shelf, in shelf units
DESK_AT = (400, 410, 0.92)


def view_03():
    s = picture("rooms/03_base")
    s.rect(0, 0, VIEW_W, 40, fill=WOOD_D)
    wall(s, "hall", 40, 600)
    wainscot(s, 430, 600)
    floor(s, 600)
    night_window(s, 430, 90, 190, 200, arch=True)
    skirting(s, 600)
    bookshelf(s, *SHELF_AT, "shelf")
    bookshelf(s, *SHELF_AT, "envelope")
    bookshelf(s, *SHELF_AT, "loose_in")
    writing_desk(s, *DESK_AT, "desk")
    globe(s, 588, 340, 44, 2.2, "closed")
    s.rect(440, 380, 60, 34, rx=3, fill=CREAM, stroke=INK, stroke_width=1.6)   # papers on the desk
    s.ellipse(360, 700, 190, 40, fill="#3f5f50", stroke=INK, stroke_width=2)
    bx, by = SHELF_AT[0] + BOX_LOCAL[0] * SHELF_AT[2], SHELF_AT[1] + BOX_LOCAL[1] * SHELF_AT[2]
    o = picture("rooms/03_box_closed")
    little_box(o, bx, by, 0.7, "closed")
    o = picture("rooms/03_box_open")
    little_box(o, bx, by, 0.7, "open")
    o = picture("rooms/03_drawer_open")
    writing_desk(o, *DESK_AT, "drawer_open")
    light_layer("rooms/03_light", [(525, 190, 220, "#b8cbe8", 0.14), (470, 420, 200, LAMP, 0.1)],
                dim=0.18)
    sprite("03_room", ["rooms/03_base", "rooms/03_light"])
    sprite("03_box_closed", ["rooms/03_box_closed"])
    sprite("03_box_open", ["rooms/03_box_open"])
    sprite("03_drawer_open", ["rooms/03_drawer_open"])
    hotspot("03", "zoom 03_02 bookshelf", 50, 70, 290, 510)
    hotspot("03", "zoom 03_03 writing desk (drawer)", 400, 410, 240, 190)
    hotspot("03", "zoom 03_01 globe", 538, 290, 100, 120)


def view_03_01():
    s = picture("rooms/03_01_base")
    wall(s, "hall", 0, 560)
    wainscot(s, 420, 560)
    floor(s, 560)
    s.rect(0, 560, VIEW_W, 60, fill=WOOD_L, stroke=INK, stroke_width=3)   # the desk top
    s.rect(0, 620, VIEW_W, 180, fill=WOOD, stroke=INK, stroke_width=3)
    o = picture("rooms/03_01_closed")
    globe(o, 360, 300, 200, 3.2, "closed")
    o = picture("rooms/03_01_half")
    globe(o, 360, 300, 200, 3.2, "half")
    o = picture("rooms/03_01_open")
    globe(o, 360, 300, 200, 3.2, "open")
    o = picture("rooms/03_01_crank")
    pieces.crank(o, 330, 296, 1.2, 3.2 / 1.2)
    light_layer("rooms/03_01_light", [(360, 250, 320, LAMP, 0.12)], dim=0.12)
    base = ["rooms/03_01_base"]
    sprite("03_01_closed", base + ["rooms/03_01_closed", "rooms/03_01_light"])
    sprite("03_01_opening", base + ["rooms/03_01_half", "rooms/03_01_light"])
    sprite("03_01_open_item", base + ["rooms/03_01_open", "rooms/03_01_crank", "rooms/03_01_light"])
    sprite("03_01_open_empty", base + ["rooms/03_01_open", "rooms/03_01_light"])
    hotspot("03_01", "openButton (the globe)", 160, 100, 400, 420)
    hotspot("03_01", "getParam.GetButton (the crank in the hollow)", 200, 230, 320, 150)


def view_03_02():
    k = 2.2
    at = (30, -40, k)
    s = picture("rooms/03_02_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=WALNUT_D)
    bookshelf(s, *at, "shelf")
    for part in ("loose_in", "loose_out", "envelope"):
        o = picture("rooms/03_02_" + part)
        bookshelf(o, *at, part)
    bx, by = at[0] + BOX_LOCAL[0] * k, at[1] + BOX_LOCAL[1] * k
    o = picture("rooms/03_02_box_closed")
    little_box(o, bx, by, 1.5, "closed")
    o = picture("rooms/03_02_box_open")
    little_box(o, bx, by, 1.5, "open")
    light_layer("rooms/03_02_light", [(300, 300, 360, LAMP, 0.1)], dim=0.1)
    base = ["rooms/03_02_base"]
    sprite("03_02_close", base + ["rooms/03_02_envelope", "rooms/03_02_loose_in", "rooms/03_02_light"])
    sprite("03_02_on", base + ["rooms/03_02_envelope", "rooms/03_02_loose_out", "rooms/03_02_light"])
    sprite("03_02_off", base + ["rooms/03_02_loose_out", "rooms/03_02_light"])
    sprite("03_02_box_closed", ["rooms/03_02_box_closed"])
    sprite("03_02_box_open", ["rooms/03_02_box_open"])
    hotspot("03_02", "bookButton (the loose books, in place or slid aside)", 106, 220, 300, 220)
    hotspot("03_02", "getParam.GetButton (the envelope; above bookButton)", 180, 300, 150, 180)
    hotspot("03_02", "zoom 03_02_01 (the little box)", bx - 10, by - 20, 170, 120)


DIGIT_WINDOWS_BOX = [(170 + i * 130, 380) for i in range(3)]   # top-left of each 100 x 120 window


def view_03_02_01():
    s = picture("rooms/03_02_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill="#2e1f16")
    s.rect(0, 690, VIEW_W, 110, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=3)
    o = picture("rooms/03_02_01_closed")
    o.rect(90, 300, 540, 400, rx=16, fill=o.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=4)
    o.rect(70, 230, 580, 90, rx=14, fill=WOOD_L, stroke=INK, stroke_width=4)
    for (x, y), c in zip(DIGIT_WINDOWS_BOX, (RED, BLUE, GREEN)):
        o.rect(x - 8, y - 8, 116, 136, rx=12, fill=c, stroke=INK, stroke_width=4)
        o.rect(x, y, 100, 120, rx=8, fill="#2b1e18")
    o.circle(360, 630, 26, fill=BRASS, stroke=INK, stroke_width=3.5)
    o.circle(352, 622, 8, fill=BRASS_L)
    o = picture("rooms/03_02_01_open")
    o.rect(90, 300, 540, 400, rx=16, fill=o.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=4)
    o.path("M70,312 L140,60 L580,60 L650,312 Z", fill=WOOD_L, stroke=INK, stroke_width=4)
    o.rect(110, 312, 500, 60, fill="#1b120d")
    o = picture("rooms/03_02_01_scissors")
    pieces.scissors(o, 360, 330, 1.3, 3.2 / 1.3, rotate=-10)
    light_layer("rooms/03_02_01_light", [(360, 300, 360, LAMP, 0.1)], dim=0.05)
    base = ["rooms/03_02_01_base"]
    sprite("03_02_01_locked", base + ["rooms/03_02_01_closed", "rooms/03_02_01_light"])
    sprite("03_02_01_open_item", base + ["rooms/03_02_01_open", "rooms/03_02_01_scissors",
                                         "rooms/03_02_01_light"])
    sprite("03_02_01_open_empty", base + ["rooms/03_02_01_open", "rooms/03_02_01_light"])
    for i, (x, y) in enumerate(DIGIT_WINDOWS_BOX):
        hotspot("03_02_01", "dial %d (%s frame)" % (i + 1, ("red", "blue", "green")[i]), x, y, 100, 120)
    hotspot("03_02_01", "check button (brass stud)", 330, 600, 60, 60)
    hotspot("03_02_01", "getParam.GetButton (the scissors)", 200, 250, 320, 160)


DRAWER_FACE = (360, 330, 150)   # centre and radius of the clock-face lock


def view_03_03():
    s = picture("rooms/03_03_base")
    wall(s, "hall", 0, 140)
    s.rect(0, 100, VIEW_W, 50, fill=WOOD_L, stroke=INK, stroke_width=3)
    s.rect(0, 150, VIEW_W, 650, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=3)
    cx, cy, r = DRAWER_FACE
    o = picture("rooms/03_03_closed")
    o.rect(60, 160, 600, 560, rx=12, fill=o.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK,
           stroke_width=4)
    o.circle(cx, cy, r + 18, fill=BRASS, stroke=INK, stroke_width=4)
    o.circle(cx, cy, r, fill=o.radial([(0, "#fff8e6"), (1, CREAM)]), stroke=BRASS_D, stroke_width=3)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = r * (0.72 if i % 3 == 0 else 0.8)
        o.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r * 0.93 * math.cos(a),
               cy + r * 0.93 * math.sin(a), stroke=INK, width=(10 if i % 3 == 0 else 6),
               stroke_linecap="round")
    for kx, icon in ((220, "short"), (500, "long")):
        o.circle(kx, 590, 44, fill=BRASS, stroke=INK, stroke_width=4)
        pieces.hand(o, kx, 594, 0, 22 if icon == "short" else 34, 10)
    o.rect(320, 560, 80, 60, rx=12, fill=BRASS_D, stroke=INK, stroke_width=4)
    o.rect(336, 574, 48, 32, rx=8, fill=BRASS_L)
    o = picture("rooms/03_03_open")
    o.rect(60, 160, 600, 560, rx=12, fill="#1b120d")
    o.path("M40,640 L680,640 L720,800 L0,800 Z", fill=o.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK,
           stroke_width=4)
    o.path("M60,240 L660,240 L680,640 L40,640 Z", fill="#3a271b", stroke=INK, stroke_width=3)
    o = picture("rooms/03_03_pendulum")
    o.open("rotate(-70 360 470)")
    o.rect(352, 270, 16, 330, fill=BRASS_D, stroke=INK, stroke_width=2)
    o.circle(360, 620, 70, fill=o.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="40%", cy="40%"),
             stroke=INK, stroke_width=3.2)
    o.circle(360, 620, 42, stroke=BRASS_D, stroke_width=3)
    o.close()
    light_layer("rooms/03_03_light", [(360, 320, 360, LAMP, 0.1)], dim=0.08)
    base = ["rooms/03_03_base"]
    sprite("03_03_locked", base + ["rooms/03_03_closed", "rooms/03_03_light"])
    sprite("03_03_open_item", base + ["rooms/03_03_open", "rooms/03_03_pendulum", "rooms/03_03_light"])
    sprite("03_03_open_empty", base + ["rooms/03_03_open", "rooms/03_03_light"])
    hotspot("03_03", "hour and minute hand images (300 x 300, turning about the face centre 360,330)", 210, 180, 300, 300)
    hotspot("03_03", "dial 1: hour knob", 176, 546, 88, 88)
    hotspot("03_03", "dial 2: minute knob", 456, 546, 88, 88)
    hotspot("03_03", "check button (centre slot)", 320, 560, 80, 60)
    hotspot("03_03", "getParam.GetButton (the pendulum)", 140, 330, 440, 260)


def build():
    view_03()
    view_03_01()
    view_03_02()
    view_03_02_01()
    view_03_03()
