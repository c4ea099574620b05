"""Room 3, the hall's library wall, and its details 03_01 to 03_03.

As in rooms 1 and 2, a detail draws the same things as view 03 through a mapping (a window onto
the room view, enlarged), so it shows exactly what the room shows, closer.
"""

import math

from art import (MOON, picture, sprite, hotspot, outline, hall_wall, ceiling, grain, contact_shadow,
                 light_layer, night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D,
                 BRASS, BRASS_D, BRASS_L, IRON, CREAM, PAPER, RED, RED_D, BLUE, GREEN, GREEN_D,
                 YELLOW, PURPLE, LAMP, NIGHT, shade, fmt, VIEW_W, VIEW_H)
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

# Where things stand in view 03 ---------------------------------------------------------------
PLINTH_Y, FLOOR_Y = 470, 600
SHELF_AT = (90, 70, 0.96)
BOX_LOCAL = (190, 62)        # on the top shelf, in shelf units
DESK_AT = (394, 410, 0.92)   # local 260 x 206
GLOBE_03 = (580, 342, 42)    # centre and radius of the globe on the desk
WINDOW_03 = (420, 84, 190, 196)


def mapping(x0, y0, f):
    def at(place):
        x, y, k = place
        return ((x - x0) * f, (y - y0) * f, k * f)

    def pt(x, y):
        return (x - x0) * f, (y - y0) * f
    return at, pt


def book(s, x, bottom, w, h, colour, ow, seed=0):
    """A cloth-bound book standing on a shelf: rounded spine, gilt bands, a title label."""
    s.rect(x, bottom - h, w, h, rx=2, fill=s.linear([(0, shade(colour, -0.35)), (0.35, shade(colour, 0.22)),
                                                     (0.6, colour), (1, shade(colour, -0.4))], x1="0%", y1="0%",
                                                    x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.rect(x + 2, bottom - h + 8, w - 4, 3, fill=BRASS_L, opacity=0.8)
    s.rect(x + 2, bottom - h + 13, w - 4, 1.5, fill=BRASS_L, opacity=0.6)
    s.rect(x + 2, bottom - 16, w - 4, 3, fill=BRASS_L, opacity=0.8)
    if (seed + int(h)) % 3:
        s.rect(x + 4, bottom - h * 0.62, w - 8, h * 0.18, rx=1.5, fill=shade(colour, -0.5), opacity=0.7)
        s.rect(x + 5, bottom - h * 0.57, w - 10, 1.5, fill=BRASS_L, opacity=0.7)
    s.rect(x + 2, bottom - h + 2, 3, h - 4, fill="#ffffff", opacity=0.12)


def bookshelf(s, x, y, k, part):
    """Local 300 x 530. part: 'shelf' (the case and every book but the loose ones),
    'loose_in' / 'loose_out' (the loose books in place or slid aside), 'envelope'."""
    ow = outline(k)
    group(s, x, y, k)
    if part == "shelf":
        contact_shadow(s, 150, 532, 170, 14, 0.6)
        s.rect(0, 0, 300, 530, rx=4, fill=s.linear([(0, WALNUT_D), (0.5, WALNUT), (1, WALNUT_D)], x1="0%",
                                                    y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        s.rect(12, 20, 276, 490, fill=s.linear([(0, "#1f150f"), (0.5, "#352419"), (1, "#1f150f")], x1="0%",
                                               y1="0%", x2="100%", y2="0%"))
        for yy in SHELF_BOTTOMS + [510]:
            s.rect(6, yy, 288, 12, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK,
                   stroke_width=ow * 0.7)
            s.rect(12, yy + 12, 276, 10, fill=s.linear([(0, "#000000", 0.45), (1, "#000000", 0)]))
        grain(s, 2, 24, 9, 500, WALNUT_D, n=1, opacity=0.6, width=2)
        grain(s, 289, 24, 9, 500, WALNUT_D, n=1, opacity=0.6, width=2, seed=1)
        # Cornice.
        s.rect(-8, -10, 316, 24, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
        s.rect(-2, 14, 304, 8, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.6)
    for row, books in enumerate(SHELF_BOOKS):
        bx = 16
        bottom = SHELF_BOTTOMS[row]
        for i, b in enumerate(books):
            if b[0] == "gap":
                bx += b[1]
                continue
            loose = b[0] == "loose"
            w, h, c = b[1:] if loose else b
            if part == "shelf" and not loose:
                book(s, bx, bottom, w, h, c, ow, seed=row * 10 + i)
            elif part == "loose_in" and loose:
                # The loose books lean a little: they invite a tap.
                s.open("rotate(-4 %s %s)" % (fmt(bx + w), fmt(bottom)))
                book(s, bx, bottom, w, h, c, ow, seed=i)
                s.close()
            elif part == "loose_out" and loose:
                book(s, bx + 60, bottom, w, h, c, ow, seed=i)
            bx += w + 2
    if part == "shelf":
        # Top shelf right end: room for the little box (its own overlays). Bottom shelf: a plant
        # and plain books, none of the counted colours, and a small brass candlestick.
        for i, (w, h, c) in enumerate([(24, 90, PLUM), (22, 84, OCHRE), (26, 92, BROWN),
                                       (22, 80, PLUM), (24, 88, OCHRE)]):
            book(s, 16 + i * 26, 510, w, h, c, ow, seed=i)
        s.path("M200,510 L204,470 L256,470 L260,510 Z", fill=s.linear([(0, "#8e4029"), (0.4, "#e08a5c"),
                                                                       (1, "#7a3522")], x1="0%", y1="0%",
                                                                      x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
        for a in (-40, -10, 20, 50):
            s.path("M230,470 q%s,-40 %s,-70" % (a * 0.6, a), stroke=GREEN_D, stroke_width=ow * 2.6,
                   stroke_linecap="round")
            s.path("M230,470 q%s,-40 %s,-70" % (a * 0.6, a), stroke="#7fb86f", stroke_width=ow * 1.2,
                   stroke_linecap="round")
    if part == "envelope":
        # The same envelope as the item, standing on its edge behind the books.
        pieces.envelope(s, 105, 209, 0.6, ow / 0.6, rotate=-86)
    s.close()


def little_box(s, x, y, k, part):
    """The box on the top shelf, local 100 x 60: 'closed' or 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    wood = s.linear([(0, WOOD_L), (1, WOOD_D)])
    if part == "closed":
        contact_shadow(s, 50, 60, 56, 5, 0.6)
        s.rect(0, 16, 100, 44, rx=4, fill=wood, stroke=INK, stroke_width=ow)
        s.rect(-4, 4, 108, 16, rx=4, fill=s.linear([(0, shade(WOOD_L, 0.2)), (1, WOOD)]), stroke=INK,
               stroke_width=ow)
        for i, c in enumerate((RED, BLUE, GREEN)):
            s.rect(20 + i * 22, 30, 16, 18, fill="#2b1e18", stroke=c, stroke_width=ow)
        for cx in (2, 98):
            s.rect(cx - 3, 18, 6, 40, fill=BRASS, opacity=0.8)
    else:
        s.rect(0, 16, 100, 44, rx=4, fill=wood, stroke=INK, stroke_width=ow)
        s.path("M-4,18 L10,-30 L114,-30 L104,18 Z", fill=s.linear([(0, shade(WOOD_L, 0.2)), (1, WOOD)]),
               stroke=INK, stroke_width=ow)
        s.rect(6, 18, 88, 10, fill="#2e1f16")
    s.close()


# The writing desk and its drawer front. The front is drawn in the units of its close-up 03_03
# (a 600 x 560 panel at 60, 140 there) and scaled down onto the desk of view 03. ---------------
DRAWER_FACE = (360, 330, 150)   # centre and radius of the clock-face lock in 03_03
KNOBS_0303 = (220, 500, 590, 44)  # hour knob x, minute knob x, their y and radius in 03_03
SLOT_0303 = (315, 553, 90, 74)  # the centre slot: x, y, w, h in 03_03


def drawer_front(s, x, y, k, ow):
    """The drawer's front: a panel with the clock-face lock, two knobs and the slot between;
    in 03_03 units (origin at 03_03's 60, 140), scaled k onto (x, y)."""
    s.open("translate(%s,%s) scale(%s) translate(-60,-140)" % (fmt(x), fmt(y), fmt(k)))
    w = ow / k
    s.rect(60, 140, 600, 560, rx=12, fill=s.linear([(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)]), stroke=INK,
           stroke_width=w)
    s.rect(84, 164, 552, 512, rx=8, stroke=WALNUT_D, stroke_width=w * 0.9, opacity=0.7)
    grain(s, 90, 170, 540, 500, WALNUT_D, n=5, vertical=False, opacity=0.3, width=3)
    cx, cy, r = DRAWER_FACE
    s.circle(cx, cy, r + 18, fill=s.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="38%", cy="35%"),
             stroke=INK, stroke_width=w)
    s.circle(cx, cy, r, fill=s.radial([(0, "#fffaf0"), (1, CREAM)]), stroke=BRASS_D, stroke_width=w * 0.8)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = r * (0.72 if i % 3 == 0 else 0.8)
        s.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r * 0.93 * math.cos(a),
               cy + r * 0.93 * math.sin(a), stroke=INK, width=(10 if i % 3 == 0 else 6),
               stroke_linecap="round")
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - r * 0.8), fmt(cy - r * 0.3), fmt(r * 0.9), fmt(r * 0.9),
                                          fmt(cx - r * 0.1), fmt(cy - r * 0.86)),
           stroke="#ffffff", stroke_width=10, opacity=0.5, stroke_linecap="round")
    hx, mx, ky, kr = KNOBS_0303
    for kx, length in ((hx, 22), (mx, 34)):
        s.circle(kx, ky, kr, fill=s.radial([(0, "#fff3c4"), (0.4, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"),
                 stroke=INK, stroke_width=w)
        pieces.hand(s, kx, ky + 4, 0, length, 10)
    sx, sy, sw, sh = SLOT_0303
    s.rect(sx, sy, sw, sh, rx=12, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=w)
    s.rect(sx + 18, sy + 18, sw - 36, sh - 36, rx=8, fill="#3a2a14")
    s.close()


def drawer_hands(s, x, y, k):
    """The lock's hands at twelve, as the room view shows them before the player turns them."""
    s.open("translate(%s,%s) scale(%s) translate(-60,-140)" % (fmt(x), fmt(y), fmt(k)))
    cx, cy, r = DRAWER_FACE
    pieces.hand(s, cx, cy, 0, 82, 20)
    pieces.hand(s, cx, cy, 0, 126, 13)
    s.circle(cx, cy, 12, fill=INK)
    s.close()


DRAWER_LOCAL = (63, 22, 0.2 / 0.92)  # the drawer front on the desk, in desk units, and its scale


def writing_desk(s, x, y, k, part, hands=True):
    """Local 260 x 206: 'desk' (top, apron, turned legs, the closed drawer), 'drawer_open' (the
    drawer pulled out, covering its closed front)."""
    ow = outline(k)
    group(s, x, y, k)
    dx, dy, dk = DRAWER_LOCAL
    apron = s.linear([(0, WOOD), (1, WOOD_D)])
    if part == "desk":
        contact_shadow(s, 130, 206, 150, 12, 0.55)
        for lx in (14, 226):
            s.path("M%s,148 L%s,148 L%s,170 L%s,182 L%s,206 L%s,206 L%s,182 L%s,170 Z" % (
                lx, lx + 20, lx + 18, lx + 20, lx + 16, lx + 4, lx, lx + 2),
                fill=s.linear([(0, WALNUT_D), (0.5, WOOD), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
                stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.rect(10, 16, 240, 132, fill=apron, stroke=INK, stroke_width=ow)
        grain(s, 14, 20, 40, 124, WALNUT_D, n=2, opacity=0.35, width=2)
        grain(s, 206, 20, 40, 124, WALNUT_D, n=2, opacity=0.35, width=2, seed=1)
        s.rect(0, 0, 260, 18, rx=3, fill=s.linear([(0, shade(WOOD_L, 0.15)), (1, WOOD)]), stroke=INK,
               stroke_width=ow)
        s.rect(4, 2, 252, 4, fill="#ffffff", opacity=0.2)
        drawer_front(s, dx, dy, dk, ow)
        if hands:
            drawer_hands(s, dx, dy, dk)
    else:
        # The apron again over the closed front, the opening, and the drawer pulled out of it
        # towards us: its sides, its dark inside and its front with the clock face, lower down.
        fw, fh = 600 * dk, 560 * dk
        s.rect(10, 16, 240, 132, fill=apron, stroke=INK, stroke_width=ow)
        s.rect(dx, dy, fw, fh, fill="#1b120d", stroke=INK, stroke_width=ow * 0.8)
        out, drop = 14, 34
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(dx), fmt(dy + fh * 0.3), fmt(dx + fw), fmt(dy + fh * 0.3),
                                                  fmt(dx + fw + out), fmt(dy + drop + fh * 0.3),
                                                  fmt(dx - out), fmt(dy + drop + fh * 0.3)),
               fill=s.linear([(0, "#2a1c14"), (1, "#4a3326")]), stroke=INK, stroke_width=ow * 0.6)
        for sx, sgn in ((dx, -1), (dx + fw, 1)):
            s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(sx), fmt(dy + fh * 0.3), fmt(sx + sgn * out),
                                                      fmt(dy + drop + fh * 0.3), fmt(sx + sgn * out),
                                                      fmt(dy + drop + fh), fmt(sx), fmt(dy + fh)),
                   fill=WOOD_D, stroke=INK, stroke_width=ow * 0.6)
        drawer_front(s, dx - out, dy + drop + fh * 0.3, dk * (fw + 2 * out) / fw, ow)
        s.rect(0, 0, 260, 18, rx=3, fill=s.linear([(0, shade(WOOD_L, 0.15)), (1, WOOD)]), stroke=INK,
               stroke_width=ow)
    s.close()


# Globe -----------------------------------------------------------------------------------
def _continents(s, cx, cy, r, ow, lower_only=False):
    """Land on the globe, turned to show Europe, Africa and the Atlantic: shapes in the unit
    circle, drawn into (cx, cy, r)."""
    land = s.linear([(0, "#b5cf8a"), (1, "#6f9a52")])
    shapes = [
        # Africa
        ("M0.02,0.05 C0.12,0.02 0.26,0.04 0.3,0.12 C0.36,0.22 0.34,0.3 0.28,0.4 C0.22,0.52 0.18,0.66 "
         "0.1,0.72 C0.04,0.7 0.02,0.56 0,0.44 C-0.02,0.34 -0.1,0.28 -0.16,0.2 C-0.2,0.1 -0.1,0.04 0.02,0.05 Z",
         True),
        # Europe
        ("M-0.12,-0.08 C-0.16,-0.2 -0.1,-0.3 0,-0.36 C0.08,-0.44 0.2,-0.42 0.26,-0.34 C0.3,-0.26 0.24,-0.2 "
         "0.18,-0.14 C0.1,-0.06 0.02,-0.02 -0.12,-0.08 Z", False),
        ("M-0.2,-0.42 C-0.24,-0.5 -0.18,-0.58 -0.1,-0.56 C-0.06,-0.5 -0.1,-0.42 -0.2,-0.42 Z", False),
        # South America on the western limb
        ("M-0.7,0.1 C-0.6,0.06 -0.5,0.12 -0.48,0.22 C-0.46,0.34 -0.56,0.5 -0.62,0.62 C-0.68,0.56 -0.74,0.4 "
         "-0.78,0.28 C-0.8,0.2 -0.76,0.12 -0.7,0.1 Z", True),
        # North America's corner and Greenland
        ("M-0.86,-0.3 C-0.8,-0.42 -0.66,-0.5 -0.56,-0.44 C-0.52,-0.34 -0.6,-0.22 -0.72,-0.16 "
         "C-0.8,-0.14 -0.88,-0.2 -0.86,-0.3 Z", False),
        ("M-0.46,-0.7 C-0.38,-0.78 -0.26,-0.76 -0.24,-0.68 C-0.28,-0.6 -0.4,-0.6 -0.46,-0.7 Z", False),
    ]
    for d, lower in shapes:
        if lower_only and not lower:
            continue
        s.open("translate(%s,%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(r)))
        s.path(d, fill=land, stroke=INK, stroke_width=ow * 0.55 / r, stroke_linejoin="round")
        s.close()


def globe(s, cx, cy, r, ow, part):
    """A library globe in a brass meridian on a turned stand. part: 'stand' (the stand only),
    'closed', 'half', 'open' (the upper half tipped back on its hinge, the hollow lined)."""
    if part == "stand":
        contact_shadow(s, cx, cy + r * 1.58, r * 0.8, r * 0.1, 0.55)
        s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(cx - r * 0.16), fmt(cy + r * 1.02), fmt(cx - r * 0.1), fmt(cy + r * 1.2), fmt(cx - r * 0.5),
            fmt(cy + r * 1.3), fmt(cx - r * 0.52), fmt(cy + r * 1.5), fmt(cx + r * 0.52), fmt(cy + r * 1.5),
            fmt(cx + r * 0.5), fmt(cy + r * 1.3), fmt(cx + r * 0.1), fmt(cy + r * 1.2), fmt(cx + r * 0.16),
            fmt(cy + r * 1.02)),
            fill=s.linear([(0, WALNUT_D), (0.45, WOOD_L), (1, WALNUT_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
            stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.rect(cx - r * 0.7, cy + r * 1.48, r * 1.4, r * 0.12, rx=r * 0.05, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]),
               stroke=INK, stroke_width=ow)
        return
    sea = s.radial([(0, "#a8d8e8"), (0.55, "#5b9cbb"), (1, "#2a5878")], cx="38%", cy="32%")
    grid = "#1f4660"

    def lines(lower_only):
        d = []
        for lat in (-0.5, 0.5) if not lower_only else (0.5,):
            d.append("M%s,%s A%s,%s 0 0 0 %s,%s" % (fmt(cx - r * math.sqrt(1 - lat * lat)), fmt(cy + r * lat),
                                                   fmt(r * math.sqrt(1 - lat * lat)), fmt(r * 0.12),
                                                   fmt(cx + r * math.sqrt(1 - lat * lat)), fmt(cy + r * lat)))
        for m in (-0.6, -0.25, 0.25, 0.6):
            if lower_only:
                d.append("M%s,%s A%s,%s 0 0 %s %s,%s" % (fmt(cx), fmt(cy), fmt(abs(m) * r), fmt(r), 1 if m > 0 else 0,
                                                         fmt(cx), fmt(cy + r)))
            else:
                d.append("M%s,%s A%s,%s 0 0 %s %s,%s" % (fmt(cx), fmt(cy - r), fmt(abs(m) * r), fmt(r),
                                                         1 if m > 0 else 0, fmt(cx), fmt(cy + r)))
        s.path(" ".join(d), stroke=grid, stroke_width=ow * 0.4, opacity=0.45)

    if part == "closed":
        s.circle(cx, cy, r, fill=sea, stroke=INK, stroke_width=ow)
        lines(False)
        _continents(s, cx, cy, r, ow)
        s.circle(cx, cy, r, fill=s.radial([(0, "#ffffff", 0), (0.75, "#000000", 0), (1, "#000000", 0.3)],
                                          cx="40%", cy="35%"))
        s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (fmt(cx - r), fmt(cy), fmt(r), fmt(r * 0.16), fmt(cx + r), fmt(cy)),
               stroke=BRASS_D, stroke_width=ow * 1.4)
        # The brass latch on the equator: the globe opens.
        s.rect(cx + r * 0.74, cy - r * 0.1, r * 0.22, r * 0.2, rx=r * 0.04, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]),
               stroke=INK, stroke_width=ow * 0.7)
        s.circle(cx + r * 0.85, cy, r * 0.035, fill=INK)
        s.ellipse(cx - r * 0.38, cy - r * 0.46, r * 0.2, r * 0.1, fill="#ffffff", opacity=0.45,
                  transform="rotate(-35 %s %s)" % (fmt(cx - r * 0.38), fmt(cy - r * 0.46)))
    else:
        # Lower half with its hollow, upper half tipped back on its hinge.
        lift = 0.55 if part == "open" else 0.25
        s.path("M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" % (
            fmt(cx - r), fmt(cy - r * lift * 0.2), fmt(r), fmt(r * (1 - lift * 0.3)), fmt(cx + r),
            fmt(cy - r * lift * 0.2), fmt(r), fmt(r * 0.2), fmt(cx - r), fmt(cy - r * lift * 0.2)),
            fill=sea, stroke=INK, stroke_width=ow, transform="translate(0,%s)" % fmt(-r * lift * 0.9))
        s.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy)),
               fill=sea, stroke=INK, stroke_width=ow)
        lines(True)
        _continents(s, cx, cy, r, ow, lower_only=True)
        s.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy)),
               fill=s.radial([(0, "#ffffff", 0), (0.75, "#000000", 0), (1, "#000000", 0.3)], cx="40%", cy="0%"))
        s.ellipse(cx, cy, r, r * (0.28 if part == "open" else 0.2), fill=s.radial(
            [(0, "#a8303a"), (0.7, "#6e1f26"), (1, "#3a1014")]), stroke=BRASS_D, stroke_width=ow * 1.2)
    s.path("M%s,%s A%s,%s 0 1 1 %s,%s" % (fmt(cx - r * 1.12), fmt(cy + r * 0.1), fmt(r * 1.13),
                                          fmt(r * 1.13), fmt(cx + r * 1.12), fmt(cy + r * 0.1)),
           stroke=INK, stroke_width=ow * 2.2 + ow)
    s.path("M%s,%s A%s,%s 0 1 1 %s,%s" % (fmt(cx - r * 1.12), fmt(cy + r * 0.1), fmt(r * 1.13),
                                          fmt(r * 1.13), fmt(cx + r * 1.12), fmt(cy + r * 0.1)),
           stroke=s.linear([(0, BRASS_D), (0.3, BRASS_L), (1, BRASS_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke_width=ow * 2.2)
    s.circle(cx, cy - r * 1.13, r * 0.05, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)


def curtain(s, x, y0, y1, w, k, side="right"):
    """A heavy curtain at the window, gathered at a tie-back; its folds catch the moonlight."""
    ow = outline(k)
    cloth = s.linear([(0, "#4f2a3a"), (0.25, "#8a4a60"), (0.5, "#5e3246"), (0.75, "#8a4a60"), (1, "#4f2a3a")],
                     x1="0%", y1="0%", x2="100%", y2="0%")
    h = y1 - y0
    tie = y0 + h * 0.55
    s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x), fmt(y0), fmt(x + w), fmt(y0), fmt(x + w), fmt(y1), fmt(x + w * 0.6), fmt(y1 + 6 * k),
        fmt(x + w * 0.3), fmt(y1 - 4 * k), fmt(x + w * 0.2), fmt(y1), fmt(x + w * 0.1), fmt(tie + h * 0.2),
        fmt(x + w * 0.55), fmt(tie), fmt(x), fmt(y0 + h * 0.25)), fill=cloth, stroke=INK, stroke_width=ow,
        stroke_linejoin="round")
    folds = " ".join("M%s,%s C%s,%s %s,%s %s,%s" % (
        fmt(x + w * f), fmt(y0 + 4), fmt(x + w * (f + 0.05)), fmt(tie - h * 0.2), fmt(x + w * (0.45 + f * 0.2)),
        fmt(tie), fmt(x + w * (0.3 + f * 0.5)), fmt(y1 - 4)) for f in (0.3, 0.55, 0.8))
    s.path(folds, stroke="#2e1620", stroke_width=ow * 1.2, opacity=0.6)
    s.rect(x + w * 0.35, tie - 8 * k, w * 0.6, 14 * k, rx=6 * k, fill=BRASS, stroke=INK, stroke_width=ow * 0.7)


def fern(s, cx, base, k):
    """A fern on a plant stand in the corner by the shelf (local: the stand's foot)."""
    ow = outline(k)
    group(s, cx, base, k)
    contact_shadow(s, 0, 0, 50, 8, 0.5)
    s.path("M-10,0 L-6,-120 L6,-120 L10,0 Z", fill=WALNUT, stroke=INK, stroke_width=ow)
    s.rect(-30, -128, 60, 10, rx=3, fill=WOOD, stroke=INK, stroke_width=ow)
    s.path("M-26,-128 L-22,-170 L22,-170 L26,-128 Z", fill=s.linear([(0, "#8e4029"), (0.4, "#e08a5c"),
                                                                     (1, "#7a3522")], x1="0%", y1="0%", x2="100%",
                                                                    y2="0%"), stroke=INK, stroke_width=ow)
    for a in (-70, -45, -20, 5, 30, 55, 75):
        rad = math.radians(a)
        ex, ey = 90 * math.sin(rad), -170 - 70 * math.cos(rad)
        s.path("M0,-170 Q%s,%s %s,%s" % (fmt(ex * 0.4), fmt(-240), fmt(ex), fmt(ey + 20)), stroke=GREEN_D,
               stroke_width=ow * 2.4, stroke_linecap="round")
        s.path("M0,-170 Q%s,%s %s,%s" % (fmt(ex * 0.4), fmt(-240), fmt(ex), fmt(ey + 20)), stroke="#7fb86f",
               stroke_width=ow * 1.1, stroke_linecap="round", stroke_dasharray="7,4")
    s.close()


def book_pile(s, x, base, k):
    """Books piled on the floor, no more room on the shelf (none of them red, blue or green)."""
    ow = outline(k)
    group(s, x, base, k)
    contact_shadow(s, 40, 0, 60, 8, 0.5)
    for i, (w, c, dx) in enumerate(((86, PLUM, 0), (78, OCHRE, 6), (82, BROWN, -4), (70, CREAM, 8))):
        s.rect(dx, -16 * (i + 1), w, 15, rx=2, fill=s.linear([(0, shade(c, 0.2)), (1, shade(c, -0.3))]), stroke=INK,
               stroke_width=ow)
        s.rect(dx + w - 10, -16 * (i + 1) + 2, 6, 11, fill=PAPER, opacity=0.7)
    s.close()


def rug(s, x, y, w, h, k=1.0):
    """A worn rectangular rug, seen in perspective, with a border and fringes."""
    ow = outline(k)
    inset = w * 0.08
    outer = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x + inset), fmt(y), fmt(x + w - inset), fmt(y), fmt(x + w),
                                               fmt(y + h), fmt(x), fmt(y + h))
    contact_shadow(s, x + w / 2.0, y + h / 2.0 + 6, w * 0.55, h * 0.6, 0.3)
    s.path(outer, fill="#5a3a44", stroke=INK, stroke_width=ow)
    i2 = 0.12
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        fmt(x + inset + w * i2 * 0.7), fmt(y + h * i2), fmt(x + w - inset - w * i2 * 0.7), fmt(y + h * i2),
        fmt(x + w - w * i2), fmt(y + h * (1 - i2)), fmt(x + w * i2), fmt(y + h * (1 - i2))),
        fill=s.linear([(0, "#7a4a52"), (1, "#5e3440")]), stroke="#d9b45a", stroke_width=ow * 0.9)
    cxm, cym = x + w / 2.0, y + h / 2.0
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(cxm), fmt(cym - h * 0.26), fmt(cxm + w * 0.18), fmt(cym),
                                              fmt(cxm), fmt(cym + h * 0.26), fmt(cxm - w * 0.18), fmt(cym)),
           fill="#3f5f63", stroke="#d9b45a", stroke_width=ow * 0.8)
    fr = " ".join("M%s,%s l%s,%s" % (fmt(x + i * w / 40.0), fmt(y + h), fmt(-2 * k), fmt(10 * k)) for i in range(41))
    s.path(fr, stroke="#d8c8a0", stroke_width=ow * 0.7, opacity=0.8)


def hall_03(s, at, pt, f):
    """The fixed parts of the library wall through a mapping."""
    top = pt(0, 40)[1]
    if top > 0:
        ceiling(s, top, k=f)
    hall_wall(s, top, pt(0, PLINTH_Y)[1], pt(0, FLOOR_Y)[1], k=f, cx=pt(360, 0)[0])
    wx, wy = pt(WINDOW_03[0], WINDOW_03[1])
    night_window(s, wx, wy, WINDOW_03[2] * f, WINDOW_03[3] * f, arch=True)
    # The rod and the curtain drawn back to the right of the window.
    rx0, ry = pt(404, 70)
    rx1 = pt(720, 70)[0]
    s.rect(rx0, ry - 5 * f, rx1 - rx0, 10 * f, rx=5 * f, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
           stroke_width=1.6 * f ** 0.5)
    s.circle(rx0, ry, 9 * f, fill=BRASS, stroke=INK, stroke_width=1.6 * f ** 0.5)
    cx0, cy0 = pt(636, 70)
    curtain(s, cx0, cy0, pt(0, 596)[1], 84 * f, f)
    rug(s, *pt(70, 626), w=560 * f, h=120 * f, k=f)
    fern(s, *at((40, 596, 0.9)))
    book_pile(s, *at((112, 690, 0.9)))


def view_03():
    at, pt = mapping(0, 0, 1.0)
    s = picture("rooms/03_base")
    hall_03(s, at, pt, 1.0)
    bookshelf(s, *SHELF_AT, "shelf")
    bookshelf(s, *SHELF_AT, "envelope")
    bookshelf(s, *SHELF_AT, "loose_in")
    writing_desk(s, *DESK_AT, "desk")
    papers(s, 440, 406, 1.0)
    globe(s, *GLOBE_03, ow=2.2, part="stand")
    bx, by = SHELF_AT[0] + BOX_LOCAL[0] * SHELF_AT[2], SHELF_AT[1] + BOX_LOCAL[1] * SHELF_AT[2]
    o = picture("rooms/03_box_closed")
    little_box(o, bx, by, 0.7, "closed")
    o = picture("rooms/03_box_open")
    little_box(o, bx, by, 0.7, "open")
    o = picture("rooms/03_drawer_open")
    writing_desk(o, *DESK_AT, "drawer_open")
    for part in ("closed", "open"):
        o = picture("rooms/03_globe_" + part)
        globe(o, *GLOBE_03, ow=2.2, part=part)
    # The library window is the hall's moonlight; it falls from the right on this wall.
    light_layer("rooms/03_light", [(515, 190, 260, MOON, 0.26), (470, 700, 260, MOON, 0.12)],
                dim=0.38, vignette=0.5,
                shafts=[([(430, 180), (610, 180), (660, 780), (260, 780)], MOON, 0.14)])
    sprite("03_room", ["rooms/03_base", "rooms/03_light"])
    sprite("03_box_closed", ["rooms/03_box_closed"])
    sprite("03_box_open", ["rooms/03_box_open"])
    sprite("03_drawer_open", ["rooms/03_drawer_open"])
    sprite("03_globe_closed", ["rooms/03_globe_closed"])
    sprite("03_globe_open", ["rooms/03_globe_open"])
    hotspot("03", "zoom 03_02 bookshelf", 88, 66, 292, 514)
    hotspot("03", "zoom 03_03 writing desk (drawer)", 392, 410, 236, 190)
    gx, gy, gr = GLOBE_03
    hotspot("03", "zoom 03_01 globe", gx - 50, gy - 54, 100, 120)
    hotspot("03", "globe image 'tarnwell/03_globe_closed' / '03_globe_open' (by the crank got) over the "
            "whole view", 0, 0, 720, 800)


def papers(s, x, y, k):
    """Letters and an inkwell on the desk top (local: their lower left, on the desk)."""
    ow = outline(k)
    group(s, x, y, k)
    s.path("M0,0 L8,-22 L62,-18 L58,2 Z", fill=PAPER, stroke=INK, stroke_width=ow)
    s.path("M12,-14 L52,-12 M10,-8 L48,-6", stroke="#8a7a60", stroke_width=ow * 0.5)
    s.path("M-6,2 L0,-14 L46,-14 L44,2 Z", fill="#efe4c8", stroke=INK, stroke_width=ow * 0.8)
    s.rect(70, -18, 18, 18, rx=4, fill="#2a3346", stroke=INK, stroke_width=ow)
    s.path("M79,-18 L96,-48", stroke="#e8e0d0", stroke_width=ow * 1.6, stroke_linecap="round")
    s.close()


GLOBE_MAP = (GLOBE_03[0] - 360 / (200.0 / GLOBE_03[2]), GLOBE_03[1] - 300 / (200.0 / GLOBE_03[2]),
             200.0 / GLOBE_03[2])


def view_03_01():
    at, pt = mapping(*GLOBE_MAP)
    f = GLOBE_MAP[2]
    s = picture("rooms/03_01_base")
    hall_03(s, at, pt, f)
    writing_desk(s, *at(DESK_AT), "desk")
    gx, gy = pt(GLOBE_03[0], GLOBE_03[1])
    r = GLOBE_03[2] * f
    globe(s, gx, gy, r, 3.2, "stand")
    o = picture("rooms/03_01_closed")
    globe(o, gx, gy, r, 3.2, "closed")
    o = picture("rooms/03_01_half")
    globe(o, gx, gy, r, 3.2, "half")
    o = picture("rooms/03_01_open")
    globe(o, gx, gy, r, 3.2, "open")
    o = picture("rooms/03_01_crank")
    pieces.crank(o, 330, 296, 1.2, 3.2 / 1.2)
    light_layer("rooms/03_01_light", [(300, 0, 520, MOON, 0.26)], dim=0.3, vignette=0.45)
    base = ["rooms/03_01_base"]
    sprite("03_01_closed", base + ["rooms/03_01_closed", "rooms/03_01_light"])
    sprite("03_01_opening", base + ["rooms/03_01_half", "rooms/03_01_light"])
    sprite("03_01_open_item", base + ["rooms/03_01_open", "rooms/03_01_crank", "rooms/03_01_light"])
    sprite("03_01_open_empty", base + ["rooms/03_01_open", "rooms/03_01_light"])
    hotspot("03_01", "openButton (the globe)", 160, 100, 400, 420)
    hotspot("03_01", "getParam.GetButton (the crank in the hollow)", 200, 230, 320, 150)
    hotspot("03_01", "image '03_01_open_empty' once the crank is got, over the whole view", 0, 0, 720, 800)
    hotspot("03_01", "'Spent': a transparent image that catches taps once the crank is got (afterInputUI of the "
            "image above), over the globe's openButton", 0, 0, 720, 800)


SHELF_MAP = (SHELF_AT[0] - 30 / (2.2 / SHELF_AT[2]), SHELF_AT[1] + 40 / (2.2 / SHELF_AT[2]),
             2.2 / SHELF_AT[2])


def view_03_02():
    at, pt = mapping(*SHELF_MAP)
    f = SHELF_MAP[2]
    place = at(SHELF_AT)
    s = picture("rooms/03_02_base")
    hall_03(s, at, pt, f)
    bookshelf(s, *place, "shelf")
    for part in ("loose_in", "loose_out", "envelope"):
        o = picture("rooms/03_02_" + part)
        bookshelf(o, *place, part)
    bx, by = place[0] + BOX_LOCAL[0] * place[2], place[1] + BOX_LOCAL[1] * place[2]
    o = picture("rooms/03_02_box_closed")
    little_box(o, bx, by, 1.5, "closed")
    o = picture("rooms/03_02_box_open")
    little_box(o, bx, by, 1.5, "open")
    light_layer("rooms/03_02_light", [(720, 200, 520, MOON, 0.2)], dim=0.28, vignette=0.45)
    base = ["rooms/03_02_base"]
    sprite("03_02_close", base + ["rooms/03_02_envelope", "rooms/03_02_loose_in", "rooms/03_02_light"])
    sprite("03_02_on", base + ["rooms/03_02_envelope", "rooms/03_02_loose_out", "rooms/03_02_light"])
    sprite("03_02_off", base + ["rooms/03_02_loose_out", "rooms/03_02_light"])
    sprite("03_02_box_closed", ["rooms/03_02_box_closed"])
    sprite("03_02_box_open", ["rooms/03_02_box_open"])
    hotspot("03_02", "bookButton (the loose books, in place or slid aside)", 106, 220, 300, 220)
    hotspot("03_02", "getParam.GetButton (the envelope; above bookButton)", 180, 300, 150, 180)
    hotspot("03_02", "zoom 03_02_01 (the little box)", int(bx - 10), int(by - 20), 170, 120)


DIGIT_WINDOWS_BOX = [(170 + i * 130, 380) for i in range(3)]   # top-left of each 100 x 120 window


def view_03_02_01():
    s = picture("rooms/03_02_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, "#1f150f"), (0.5, "#352419"), (1, "#1f150f")], x1="0%",
                                               y1="0%", x2="100%", y2="0%"))
    # The last books of the top shelf, left of the box (a red one, then the ochre one), huge at
    # this distance.
    for i, (w, h, c) in enumerate(((70, 640, RED), (56, 560, OCHRE))):
        book(s, -80 + i * 76, 690, w, h, c, 3.2, seed=i)
    s.rect(0, 690, VIEW_W, 110, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=3)
    grain(s, 0, 700, VIEW_W, 90, WALNUT_D, n=3, vertical=False, opacity=0.35, width=3)
    o = picture("rooms/03_02_01_closed")
    contact_shadow(o, 360, 700, 300, 20, 0.6)
    o.rect(90, 300, 540, 400, rx=16, fill=o.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=4)
    grain(o, 100, 470, 520, 220, WALNUT_D, n=4, vertical=False, opacity=0.35, width=3)
    o.rect(70, 230, 580, 90, rx=14, fill=o.linear([(0, shade(WOOD_L, 0.2)), (1, WOOD)]), stroke=INK, stroke_width=4)
    grain(o, 80, 240, 560, 70, WALNUT_D, n=2, vertical=False, opacity=0.35, width=3)
    for bx0 in (84, 620):
        o.rect(bx0, 240, 16, 450, rx=4, fill=o.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=2)
    for (x, y), c in zip(DIGIT_WINDOWS_BOX, (RED, BLUE, GREEN)):
        o.rect(x - 8, y - 8, 116, 136, rx=12, fill=c, stroke=INK, stroke_width=4)
        o.rect(x, y, 100, 120, rx=8, fill="#2b1e18")
    o.circle(360, 636, 34, fill=o.radial([(0, "#fff3c4"), (0.4, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"),
             stroke=INK, stroke_width=3.5)
    o = picture("rooms/03_02_01_open")
    o.rect(90, 300, 540, 400, rx=16, fill=o.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=4)
    o.path("M70,312 L140,60 L580,60 L650,312 Z", fill=o.linear([(0, shade(WOOD_L, 0.2)), (1, WOOD)]), stroke=INK,
           stroke_width=4)
    o.path("M110,300 L160,90 L560,90 L610,300 Z", fill="#6e1f26", opacity=0.8)
    o.rect(110, 312, 500, 60, fill="#1b120d")
    o = picture("rooms/03_02_01_scissors")
    pieces.scissors(o, 360, 330, 1.3, 3.2 / 1.3, rotate=-10)
    light_layer("rooms/03_02_01_light", [(720, 200, 560, MOON, 0.16)], dim=0.2, vignette=0.4)
    base = ["rooms/03_02_01_base"]
    sprite("03_02_01_locked", base + ["rooms/03_02_01_closed", "rooms/03_02_01_light"])
    sprite("03_02_01_open_item", base + ["rooms/03_02_01_open", "rooms/03_02_01_scissors",
                                         "rooms/03_02_01_light"])
    sprite("03_02_01_open_empty", base + ["rooms/03_02_01_open", "rooms/03_02_01_light"])
    for i, (x, y) in enumerate(DIGIT_WINDOWS_BOX):
        hotspot("03_02_01", "dial %d (%s frame)" % (i + 1, ("red", "blue", "green")[i]), x, y, 100, 120)
    hotspot("03_02_01", "check button (brass stud)", 324, 600, 72, 72)
    hotspot("03_02_01", "getParam.GetButton (the scissors)", 200, 250, 320, 160)


# The drawer's close-up: view 03 from (440, 402), five times larger, so the drawer's front
# fills it as drawer_front draws it.
DRAWER_MAP = (440, 402, 5.0)


def view_03_03():
    at, pt = mapping(*DRAWER_MAP)
    f = DRAWER_MAP[2]
    s = picture("rooms/03_03_base")
    hall_03(s, at, pt, f)
    desk = at(DESK_AT)
    # The close-up's own hands are the dial images laid over the face: none drawn here.
    writing_desk(s, *desk, "desk", hands=False)
    globe(s, *pt(GLOBE_03[0], GLOBE_03[1]), r=GLOBE_03[2] * f, ow=3.2, part="stand")
    papers(s, *at((440, 406, 1.0)))
    o = picture("rooms/03_03_closed")
    drawer_front(o, 60, 140, 1.0, 3.2)
    o = picture("rooms/03_03_open")
    o.rect(60, 140, 600, 560, rx=12, fill="#1b120d", stroke=INK, stroke_width=4)
    o.path("M40,640 L680,640 L720,800 L0,800 Z", fill=o.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK,
           stroke_width=4)
    grain(o, 20, 660, 680, 130, WALNUT_D, n=3, vertical=False, opacity=0.35, width=3)
    o.path("M60,240 L660,240 L680,640 L40,640 Z", fill=o.linear([(0, "#24170f"), (1, "#4a3326")]), stroke=INK,
           stroke_width=3)
    o.path("M60,240 L40,640 L0,800 L0,240 Z M660,240 L680,640 L720,800 L720,240 Z", fill=WOOD_D, stroke=INK,
           stroke_width=3)
    o = picture("rooms/03_03_pendulum")
    pieces.pendulum_piece(o, 560, 300, 0.8, 3.2 / 0.8, angle=70)
    light_layer("rooms/03_03_light", [(720, 0, 560, MOON, 0.2)], dim=0.22, vignette=0.4)
    base = ["rooms/03_03_base"]
    sprite("03_03_locked", base + ["rooms/03_03_closed", "rooms/03_03_light"])
    sprite("03_03_open_item", base + ["rooms/03_03_open", "rooms/03_03_pendulum", "rooms/03_03_light"])
    sprite("03_03_open_empty", base + ["rooms/03_03_open", "rooms/03_03_light"])
    cx, cy, r = DRAWER_FACE
    hx, mx, ky, kr = KNOBS_0303
    sx, sy, sw, sh = SLOT_0303
    hotspot("03_03", "hour and minute hand images (300 x 300, turning about the face centre 360,330)",
            cx - 150, cy - 150, 300, 300)
    hotspot("03_03", "dial 1: hour knob", hx - kr, ky - kr, 2 * kr, 2 * kr)
    hotspot("03_03", "dial 2: minute knob", mx - kr, ky - kr, 2 * kr, 2 * kr)
    hotspot("03_03", "check button (centre slot)", sx, sy, sw, sh)
    hotspot("03_03", "getParam.GetButton (the pendulum)", 140, 330, 440, 260)


def build():
    view_03()
    view_03_01()
    view_03_02()
    view_03_02_01()
    view_03_03()
