"""Pieces that recur in more than one room: the speech balloon, the little pictures that are clues
in one room and dials in another (the plates' animals, the harvest reliefs, the fruits, the
shirts, the cuckoo), and the recurring props (the hearth with its oven and carved beam, the well,
the shed, the hay store door, the footbridge and barrier, the apple tree and the mill gate, the
windmill).

Every function draws at a given place and size in the caller's units; ow is the outline width in
those units (2.2 in room views, 3.2 in close-ups) unless a function takes k and works it out.
"""

import math

from art import (picture, sprite, fmt, f1, shade, mix, smooth, limb, group, outline, contact_shadow, rng, grain, blob,
                 plaster_wall, stones, bricks, timber, tiled_roof, plank_wall, star_points, INK, PAPER, CREAM, IRON, IRON_L, IRON_D,
                 RUST, FIRE, FIRE_L, EMBER, WOOD, WOOD_D, WOOD_L, STONE, STONE_D, TERRACOTTA, TERRACOTTA_D, WHEAT,
                 WHEAT_D, WHEAT_L, SAGE, SAGE_D, SAGE_L, APPLE, APPLE_D, CARROT, DRESSER_BLUE, DRESSER_BLUE_D,
                 DRESSER_BLUE_L, BRASS, BRASS_D, BRASS_L, SILVER, SILVER_D, SILVER_L, MIST, MIST_D, PLASTER, PLASTER_D,
                 WATER, WATER_D, UNDYED, DYE_RED, DYE_YELLOW, DYE_BLUE, DYE_GREEN, STRAW, STRAW_D, PINK, SKY_GOLD)
import items
import characters


# The speech balloon --------------------------------------------------------------------------
BALLOON = "#fbf4e2"


def balloon(s, x, y, w, h, tail, ow, item=None, fill=0.6):
    """The shared speech balloon: a cream rounded body with an ink outline, a soft shadow, a
    curved tail whose tip is at tail (x, y), and the wanted item's own picture inside at about
    fill of the body's size."""
    tx, ty = tail
    r = min(w, h) * 0.32
    cx, cy = x + w / 2.0, y + h / 2.0
    top, bottom = "#fffbf0", "#f1e6cc"
    # The tail leaves the edge that faces its tip, off-centre towards it, and curves as it goes.
    if ty > y + h or (ty >= y and abs(tx - cx) / w <= abs(ty - cy) / h):
        side = "bottom" if ty >= cy else "top"
    else:
        side = "left" if tx < cx else "right"
    half = max(0.13 * (w if side in ("bottom", "top") else h), 0.1 * min(w, h))
    if side in ("bottom", "top"):
        ex = min(max(cx + (tx - cx) * 0.5, x + r + half), x + w - r - half)
        ey = y + h if side == "bottom" else y
        a0, a1 = (ex - half, ey), (ex + half, ey)
        edge_colour = bottom if side == "bottom" else top
    else:
        ey = min(max(cy + (ty - cy) * 0.5, y + r + half), y + h - r - half)
        ex = x if side == "left" else x + w
        a0, a1 = (ex, ey - half), (ex, ey + half)
        edge_colour = mix(top, bottom, (ey - y) / float(h))
    # A curved wedge: both edges bow the same way, the leading one more, so the tail sweeps.
    mx, my = (a0[0] + a1[0]) / 2.0, (a0[1] + a1[1]) / 2.0
    dx, dy = tx - mx, ty - my
    ln = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / ln, dx / ln
    if nx * (a0[0] - mx) + ny * (a0[1] - my) < 0:
        nx, ny = -nx, -ny
    c0 = (mx + dx * 0.45 + nx * half * 1.1, my + dy * 0.45 + ny * half * 1.1)
    c1 = (mx + dx * 0.55 + nx * half * 0.1, my + dy * 0.55 + ny * half * 0.1)
    tail_d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(a0[0]), fmt(a0[1]), fmt(c0[0]), fmt(c0[1]), fmt(tx), fmt(ty),
                                                    fmt(c1[0]), fmt(c1[1]), fmt(a1[0]), fmt(a1[1]))
    s.rect(x + 5, y + 7, w, h, rx=r, fill=INK, opacity=0.22)
    s.path(tail_d, fill=edge_colour, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.rect(x, y, w, h, rx=r, fill=s.linear([(0, top), (1, bottom)]), stroke=INK, stroke_width=ow)
    # Rub out the body's outline where the tail leaves it, so the two are one shape.
    inset = ow * 0.15
    if side in ("bottom", "top"):
        yy = a0[1] - inset if side == "bottom" else a0[1] + inset
        s.line(a0[0] + ow * 0.6, yy, a1[0] - ow * 0.6, yy, stroke=edge_colour, width=ow * 1.5)
    else:
        xx = a0[0] + inset if side == "left" else a0[0] - inset
        s.line(xx, a0[1] + ow * 0.6, xx, a1[1] - ow * 0.6, stroke=edge_colour, width=ow * 1.5)
    s.rect(x + w * 0.14, y + h * 0.07, w * 0.46, h * 0.07, rx=h * 0.035, fill="#ffffff", opacity=0.6)
    if item:
        size = min(w, h) * fill / 0.8
        items.place(s, item, cx, cy + size * 0.02, size, ow_px=ow)


def balloon_picture(name, w, h, item, tail, margin=None):
    """A balloon image of its own (the scene shows it on a rect of w x h): the body inset from the
    picture's edges, the tail's tip at tail (in the picture's pixels). Registers the picture under
    rooms/ and the sprite under name."""
    s = picture("rooms/" + name, w, h)
    m = margin or 10
    tx, ty = tail
    # Leave room for the tail on the side it points to.
    x0, y0, x1, y1 = m, m, w - m, h - m
    span = 0.22
    if tx <= w * 0.2:
        x0 += w * span
    elif tx >= w * 0.8:
        x1 -= w * span
    if ty >= h * 0.8:
        y1 -= h * span
    elif ty <= h * 0.2:
        y0 += h * span
    # A round body, not a capsule: at most 1.2 times as tall as it is wide, centred in what is left.
    bw, bh = x1 - x0, y1 - y0
    if bh > bw * 1.2:
        y0 += (bh - bw * 1.2) / 2.0
        bh = bw * 1.2
    if bw > bh * 1.2:
        x0 += (bw - bh * 1.2) / 2.0
        bw = bh * 1.2
    balloon(s, x0, y0, bw, bh, tail, 3.2, item=item, fill=0.6)
    sprite(name, ["rooms/" + name])
    return s


# Little pictures that recur ----------------------------------------------------------------------
ANIMALS = ("duck", "cow", "sheep", "hen", "goat", "pig")


def animal_icon(s, name, cx, cy, size, ow):
    """The farm animals painted on Pottle's plates and on the shed lock's dials: a round face or a
    little figure in a size x size box centred on (cx, cy)."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(k)))
    w = ow / k
    if name == "cow":
        for side in (-1, 1):
            s.path("M%s,-20 C%s,-44 %s,-42 %s,-30" % (fmt(side * 22), fmt(side * 30), fmt(side * 42), fmt(side * 40)),
                   stroke=INK, stroke_width=8 + 2 * w, stroke_linecap="round")
            s.path("M%s,-20 C%s,-44 %s,-42 %s,-30" % (fmt(side * 22), fmt(side * 30), fmt(side * 42), fmt(side * 40)),
                   stroke="#efe2c6", stroke_width=8, stroke_linecap="round")
            s.ellipse(side * 40, -8, 14, 8, fill="#f4ead6", stroke=INK, stroke_width=w, transform="rotate(%s %s -8)" % (side * 20, side * 40))
        s.ellipse(0, 0, 32, 36, fill="#f4ead6", stroke=INK, stroke_width=w)
        s.path("M4,-34 C20,-34 30,-20 26,-8 C14,-10 6,-20 4,-34 Z", fill="#8a5a3a")
        s.ellipse(0, 22, 26, 18, fill="#f0b4aa", stroke=INK, stroke_width=w)
        s.circle(-9, 22, 3.5, fill="#8a4a44")
        s.circle(9, 22, 3.5, fill="#8a4a44")
        for side in (-1, 1):
            s.circle(side * 13, -6, 5, fill=INK)
    elif name == "hen":
        s.path("M-10,-36 q4,-12 9,-2 q5,-12 9,0 q7,-8 8,4 Z", fill=APPLE, stroke=INK, stroke_width=w * 0.8)
        s.path("M-34,20 C-40,-10 -20,-30 0,-30 C22,-30 36,-10 32,14 C28,34 -28,36 -34,20 Z", fill="#c8743e", stroke=INK,
               stroke_width=w)
        s.path("M-30,0 C-44,-10 -46,-26 -40,-36 C-34,-24 -30,-16 -22,-10 Z", fill="#8a4a24", stroke=INK, stroke_width=w * 0.8)
        s.path("M26,-10 l16,5 l-16,5 Z", fill="#f2b640", stroke=INK, stroke_width=w * 0.8)
        s.circle(12, -12, 5, fill=INK)
        s.path("M24,2 c5,3 4,12 -2,12 c-4,-3 -3,-9 2,-12 Z", fill=APPLE)
        s.path("M-18,4 C-12,16 6,16 12,6", stroke="#8a4a24", stroke_width=w * 1.2, stroke_linecap="round")
    elif name == "sheep":
        r = rng("sheep_icon")
        wool = " ".join("M%s,%s a12,12 0 1 0 0.1,0" % (fmt(40 * math.cos(a) * 0.9), fmt(4 + 30 * math.sin(a)))
                        for a in [i * math.pi / 5 for i in range(10)])
        s.path(wool, fill="#fbf8f0", stroke=INK, stroke_width=w)
        s.ellipse(0, 4, 36, 28, fill="#fbf8f0")
        s.ellipse(0, -4, 16, 20, fill="#4a4248", stroke=INK, stroke_width=w)
        for side in (-1, 1):
            s.ellipse(side * 20, -10, 9, 5, fill="#4a4248", stroke=INK, stroke_width=w * 0.7)
            s.circle(side * 6, -6, 3.5, fill="#ffffff")
        s.path("M-10,-26 a8,8 0 1 1 10,0 a8,8 0 1 1 10,0", fill="#fbf8f0", stroke=INK, stroke_width=w * 0.8)
    elif name == "pig":
        for side in (-1, 1):
            s.path("M%s,-22 L%s,-42 L%s,-16 Z" % (fmt(side * 16), fmt(side * 34), fmt(side * 36)), fill="#eea0a0", stroke=INK,
                   stroke_width=w, stroke_linejoin="round")
        s.ellipse(0, 2, 38, 34, fill=s.radial([(0, "#fbc8c4"), (1, "#e89890")], cx="40%", cy="35%"), stroke=INK,
                  stroke_width=w)
        s.ellipse(0, 12, 16, 11, fill="#f4a8a4", stroke=INK, stroke_width=w)
        s.ellipse(-5, 12, 3, 4.5, fill="#8a4a44")
        s.ellipse(5, 12, 3, 4.5, fill="#8a4a44")
        for side in (-1, 1):
            s.circle(side * 15, -8, 5, fill=INK)
    elif name == "duck":
        s.path("M-36,14 C-40,-4 -20,-10 0,-6 C10,-30 40,-30 38,-8 C36,4 30,8 26,10 C30,30 -30,36 -36,14 Z",
               fill="#f8f4e8", stroke=INK, stroke_width=w)
        s.path("M34,-16 l20,4 l-20,6 Z", fill="#f2a030", stroke=INK, stroke_width=w * 0.8, stroke_linejoin="round")
        s.circle(24, -16, 4.5, fill=INK)
        s.path("M-20,8 C-10,20 8,20 14,10", stroke="#c8c0b0", stroke_width=w * 1.2, stroke_linecap="round")
        s.path("M-36,8 l-10,-8 l4,12 Z", fill="#f8f4e8", stroke=INK, stroke_width=w * 0.8)
    elif name == "goat":
        for side in (-1, 1):
            s.path("M%s,-26 C%s,-46 %s,-48 %s,-36" % (fmt(side * 10), fmt(side * 12), fmt(side * 28), fmt(side * 30)),
                   stroke=INK, stroke_width=7 + 2 * w, stroke_linecap="round")
            s.path("M%s,-26 C%s,-46 %s,-48 %s,-36" % (fmt(side * 10), fmt(side * 12), fmt(side * 28), fmt(side * 30)),
                   stroke="#b8a890", stroke_width=7, stroke_linecap="round")
            s.ellipse(side * 30, -12, 13, 6, fill="#f4f0e6", stroke=INK, stroke_width=w, transform="rotate(%s %s -12)" % (side * 20, side * 30))
        s.path("M-22,-20 C-24,-36 24,-36 22,-20 C20,10 10,24 0,24 C-10,24 -20,10 -22,-20 Z", fill="#f4f0e6", stroke=INK,
               stroke_width=w)
        s.path("M-8,20 C-8,34 -2,42 0,44 C2,42 8,34 8,20 Z", fill="#e4dccc", stroke=INK, stroke_width=w * 0.8)
        for side in (-1, 1):
            s.circle(side * 9, -12, 4.5, fill=INK)
        s.ellipse(0, 10, 9, 6, fill="#f0d4cc", stroke=INK, stroke_width=w * 0.6)
    s.close()


HARVEST = ("apple", "sun", "acorn", "cloud", "sheaf", "moon")


def harvest_relief(s, name, cx, cy, size, ow, material="iron", lit=1.0):
    """The harvest rhyme's pictures as a carved or cast relief: apple, sun, acorn, rain cloud,
    wheat sheaf, moon, in a size x size box. material 'iron' (Pottle's lid) or 'oak' (the beam over
    the oven); lit (0..1) how well the light picks out the relief (0: lost in shadow). The relief
    stands out by a shadow to the lower right and a lit edge to the upper left."""
    base = {"iron": ("#7a7f88", "#3a3a41", "#c4cad2"), "oak": ("#c09060", "#6d4a2e", "#f4d4a0")}[material]
    face = mix(base[1], base[0], 0.25 + 0.75 * lit)
    hi = mix(base[1], base[2], lit)
    lo = shade(base[1], -0.45)
    k = size / 100.0
    w = ow / k
    for dx, dy, fill, op in ((2.5, 3.5, lo, 0.9), (-1.5, -2, hi, 0.9 * lit), (0, 0, face, 1.0)):
        if op <= 0.05:
            continue
        s.open("translate(%s,%s) scale(%s)" % (fmt(cx + dx * k), fmt(cy + dy * k), fmt(k)), opacity=op if op < 1 else None)
        _relief(s, name, fill, lo if fill == face else fill, w if fill == face else 0)
        s.close()


def _relief(s, name, fill, line, w):
    st = dict(fill=fill, stroke=line, stroke_width=w, stroke_linejoin="round") if w else dict(fill=fill)

    def strokes(d, width):
        if w:
            s.path(d, stroke=line, stroke_width=width + w, stroke_linecap="round")
        s.path(d, stroke=fill, stroke_width=width, stroke_linecap="round")
    if name == "sun":
        strokes(" ".join("M%s,%s L%s,%s" % (fmt(25 * math.cos(a)), fmt(25 * math.sin(a)), fmt(40 * math.cos(a)),
                                            fmt(40 * math.sin(a))) for a in [i * math.pi / 6 for i in range(12)]), 9)
        s.circle(0, 0, 21, **st)
        if w:
            s.path("M-8,-3 a3,3 0 1 1 0.1,0 M8,-3 a3,3 0 1 1 0.1,0 M-8,7 q8,6 16,0", stroke=line, stroke_width=w)
    elif name == "cloud":
        strokes(" ".join("M%s,20 l-5,15" % fmt(dx) for dx in (-22, -10, 2, 14, 26)), 5)
        s.path("M-34,12 C-46,12 -46,-8 -30,-8 C-30,-26 -8,-30 0,-18 C8,-34 36,-28 30,-6 C46,-6 46,12 32,12 Z", **st)
    elif name == "sheaf":
        strokes("M-6,38 L-4,2 M6,38 L4,2 M-16,36 L-6,2 M16,36 L6,2 M0,38 L0,2", 5)
        for a in (-42, -21, 0, 21, 42):
            ex, ey = 30 * math.sin(math.radians(a)), -28 * math.cos(math.radians(a)) - 4
            s.ellipse(ex, ey, 7, 15, transform="rotate(%s %s %s)" % (a, fmt(ex), fmt(ey)), **st)
        s.rect(-19, 8, 38, 10, rx=3, **st)
    elif name == "moon":
        s.path("M8,-36 C-22,-36 -34,-10 -30,8 C-26,30 -2,40 18,33 C-6,25 -13,4 -9,-11 C-5,-25 3,-32 8,-36 Z", **st)
        s.path("M22,-20 l3,7 l7,1 l-5,4 l2,7 l-7,-4 l-6,4 l2,-7 l-5,-4 l7,-1 Z", **st)
    elif name == "apple":
        strokes("M0,-18 C0,-26 2,-32 6,-36", 5)
        s.path("M0,-18 C14,-30 36,-20 34,0 C32,22 16,34 0,28 C-16,34 -32,22 -34,0 C-36,-20 -14,-30 0,-18 Z", **st)
        s.path("M4,-30 C14,-40 26,-38 28,-32 C20,-26 10,-26 4,-30 Z", **st)
    elif name == "acorn":
        strokes("M0,-20 C0,-28 4,-34 8,-36", 5)
        s.path("M-20,-4 C-20,24 -6,34 0,36 C6,34 20,24 20,-4 Z", **st)
        s.path("M-26,-4 C-26,-24 26,-24 26,-4 C14,0 -14,0 -26,-4 Z", **st)
        if w:
            s.path("M-18,-12 l36,0 M-12,-19 l24,0", stroke=line, stroke_width=w * 0.8, stroke_dasharray="3,3")


def roundel_border(s, cx, cy, r, ow, material="oak", lit=1.0):
    """The carved border round each roundel of the rhyme: a rope moulding, the same on the beam over
    the oven and round the windows of Pottle's lid."""
    base = {"iron": ("#6f747c", "#3a3a41"), "oak": ("#b88a58", "#6d4a2e")}[material]
    face = mix(base[1], base[0], 0.3 + 0.7 * lit)
    lo = shade(base[1], -0.45)
    s.circle(cx, cy, r, stroke=lo, stroke_width=r * 0.2 + ow)
    s.circle(cx, cy, r, stroke=face, stroke_width=r * 0.2)
    n = 16
    d = " ".join("M%s,%s L%s,%s" % (fmt(cx + (r - r * 0.1) * math.cos(a)), fmt(cy + (r - r * 0.1) * math.sin(a)),
                                    fmt(cx + (r + r * 0.1) * math.cos(a + 0.18)), fmt(cy + (r + r * 0.1) * math.sin(a + 0.18)))
                 for a in [i * 2 * math.pi / n for i in range(n)])
    s.path(d, stroke=lo, stroke_width=max(1.2, r * 0.05), opacity=0.8)


FRUITS = ("apple", "pear", "plum", "cherry", "strawberry")


def fruit_icon(s, name, cx, cy, size, ow):
    """The fruits of Posy's painted banner and of the mill gate's dials, in a size x size box."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(k)))
    w = ow / k
    leaf = dict(fill=s.linear([(0, "#a8c58a"), (1, SAGE_D)]), stroke=INK, stroke_width=w * 0.8)
    stalk = dict(stroke=INK, stroke_width=4 + 2 * w, stroke_linecap="round")
    if name == "apple":
        s.path("M0,-20 C-2,-30 2,-36 6,-40", **stalk)
        s.path("M0,-24 C16,-36 40,-24 38,0 C36,26 18,38 0,32 C-18,38 -36,26 -38,0 C-40,-24 -16,-36 0,-24 Z",
               fill=s.radial([(0, "#f08a70"), (0.5, APPLE), (1, APPLE_D)], cx="36%", cy="32%"), stroke=INK, stroke_width=w)
        s.path("M6,-34 C16,-46 32,-44 34,-36 C24,-28 14,-28 6,-34 Z", **leaf)
    elif name == "pear":
        s.path("M0,-30 C0,-38 2,-42 6,-46", **stalk)
        s.path("M0,-32 C12,-32 14,-16 16,-6 C30,4 34,22 22,34 C12,42 -12,42 -22,34 C-34,22 -30,4 -16,-6 C-14,-16 -12,-32 0,-32 Z",
               fill=s.radial([(0, "#eef0a0"), (0.55, "#c8cc5a"), (1, "#8a8a30")], cx="38%", cy="45%"), stroke=INK,
               stroke_width=w)
        s.path("M6,-40 C14,-50 28,-48 30,-42 C22,-36 12,-36 6,-40 Z", **leaf)
    elif name == "plum":
        s.path("M0,-26 C-2,-34 2,-38 4,-42", **stalk)
        s.path("M0,-28 C24,-30 34,-6 30,12 C26,32 10,38 0,36 C-14,36 -32,26 -32,4 C-32,-18 -18,-28 0,-28 Z",
               fill=s.radial([(0, "#b890d8"), (0.5, "#7a4a9a"), (1, "#4a2a62")], cx="36%", cy="32%"), stroke=INK,
               stroke_width=w)
        s.path("M2,-24 C-4,0 -2,20 4,34", stroke="#4a2a62", stroke_width=w * 0.9, opacity=0.7)
    elif name == "cherry":
        s.path("M-16,6 C-12,-20 0,-34 10,-40 M16,12 C14,-14 12,-30 10,-40", stroke=INK, stroke_width=4 + 2 * w,
               stroke_linecap="round", fill="none")
        s.path("M-16,6 C-12,-20 0,-34 10,-40 M16,12 C14,-14 12,-30 10,-40", stroke=SAGE_D, stroke_width=4,
               stroke_linecap="round", fill="none")
        for (x, y) in ((-16, 16), (16, 22)):
            s.circle(x, y, 16, fill=s.radial([(0, "#f0707a"), (0.55, "#c0283a"), (1, "#801828")], cx="35%", cy="30%"),
                     stroke=INK, stroke_width=w)
            s.circle(x - 6, y - 6, 4, fill="#ffffff", opacity=0.7)
        s.path("M10,-40 C20,-48 34,-44 34,-36 C24,-32 16,-34 10,-40 Z", **leaf)
    elif name == "strawberry":
        s.path("M0,-18 C22,-22 32,-8 28,8 C22,26 8,38 0,40 C-8,38 -22,26 -28,8 C-32,-8 -22,-22 0,-18 Z",
               fill=s.radial([(0, "#f47a6a"), (0.6, "#d8303a"), (1, "#8a1a24")], cx="40%", cy="30%"), stroke=INK,
               stroke_width=w)
        seeds = " ".join("M%s,%s l0,3" % (fmt(x), fmt(y)) for x, y in ((-12, -4), (2, -8), (14, -2), (-16, 10), (-2, 6),
                                                                       (12, 10), (-6, 20), (6, 22), (0, 32)))
        s.path(seeds, stroke="#ffe890", stroke_width=3, stroke_linecap="round")
        s.path("M-20,-18 L-6,-22 L0,-32 L6,-22 L20,-18 L8,-12 L0,-16 L-8,-12 Z", fill=SAGE, stroke=INK,
               stroke_width=w * 0.8, stroke_linejoin="round")
    s.close()


def shirt(s, cx, cy, w, h, colour, ow, pegs=True, folds="#a8a8a0"):
    """A shirt hanging by its shoulders (the farmyard's washing line, the ladder box's dials), its
    top edge on y = cy - h / 2. An undyed shirt with grey folds is the dial's picture, which the
    dial tints."""
    x0, y0 = cx - w / 2.0, cy - h / 2.0
    k = w / 140.0
    d = ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        fmt(x0 + w * 0.3), fmt(y0), fmt(x0 + w * 0.08), fmt(y0 + h * 0.06), fmt(x0), fmt(y0 + h * 0.34),
        fmt(x0 + w * 0.16), fmt(y0 + h * 0.38), fmt(x0 + w * 0.2), fmt(y0 + h), fmt(x0 + w * 0.8), fmt(y0 + h),
        fmt(x0 + w * 0.84), fmt(y0 + h * 0.38), fmt(x0 + w), fmt(y0 + h * 0.34), fmt(x0 + w * 0.92), fmt(y0 + h * 0.06),
        fmt(x0 + w * 0.7), fmt(y0)))
    s.path(d, fill=s.linear([(0, shade(colour, 0.15)), (1, shade(colour, -0.12))]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(x0 + w * 0.36), fmt(y0), fmt(x0 + w * 0.4), fmt(y0 + h * 0.14),
                                           fmt(x0 + w * 0.6), fmt(y0 + h * 0.14), fmt(x0 + w * 0.64), fmt(y0)),
           fill=shade(colour, -0.2), stroke=INK, stroke_width=ow * 0.8)
    s.path("M%s,%s L%s,%s" % (fmt(cx), fmt(y0 + h * 0.12), fmt(cx), fmt(y0 + h)), stroke=INK, stroke_width=ow * 0.6,
           opacity=0.6)
    for i in range(3):
        s.circle(cx + 5 * k, y0 + h * (0.24 + i * 0.22), 3.5 * k, fill=shade(colour, -0.3))
    s.path("M%s,%s C%s,%s %s,%s %s,%s M%s,%s C%s,%s %s,%s %s,%s" % (
        fmt(x0 + w * 0.3), fmt(y0 + h * 0.4), fmt(x0 + w * 0.34), fmt(y0 + h * 0.6), fmt(x0 + w * 0.3), fmt(y0 + h * 0.8),
        fmt(x0 + w * 0.34), fmt(y0 + h * 0.96), fmt(x0 + w * 0.7), fmt(y0 + h * 0.4), fmt(x0 + w * 0.66),
        fmt(y0 + h * 0.6), fmt(x0 + w * 0.7), fmt(y0 + h * 0.8), fmt(x0 + w * 0.66), fmt(y0 + h * 0.96)),
        stroke=folds, stroke_width=ow * 0.9, opacity=0.55, stroke_linecap="round")
    if pegs:
        for px in (x0 + w * 0.18, x0 + w * 0.82):
            s.rect(px - 4 * k, y0 - 10 * k, 8 * k, 22 * k, rx=2 * k, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.7)


def cuckoo_bird(s, cx, cy, size, ow, colour="#8a6a4a", beak_open=False):
    """A little carved cuckoo, side on, facing right (Nan's clock, Posy's lock plate)."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(k)))
    w = ow / k
    s.path("M-40,10 C-44,-14 -20,-30 6,-26 C16,-40 40,-38 42,-20 C44,-8 36,0 26,4 C20,24 -10,30 -40,10 Z",
           fill=s.linear([(0, shade(colour, 0.3)), (1, shade(colour, -0.2))]), stroke=INK, stroke_width=w)
    s.path("M-40,8 L-64,-6 L-56,14 Z", fill=shade(colour, -0.2), stroke=INK, stroke_width=w, stroke_linejoin="round")
    s.path("M-20,-4 C-10,-16 10,-14 16,0 C6,8 -10,8 -20,-4 Z", fill=shade(colour, -0.15), stroke=INK, stroke_width=w * 0.8)
    if beak_open:
        s.path("M40,-24 L60,-30 L42,-18 L60,-10 L40,-14 Z", fill="#f2b640", stroke=INK, stroke_width=w * 0.8)
    else:
        s.path("M40,-24 L60,-18 L40,-12 Z", fill="#f2b640", stroke=INK, stroke_width=w * 0.8, stroke_linejoin="round")
    s.circle(28, -22, 5, fill="#ffffff", stroke=INK, stroke_width=w * 0.6)
    s.circle(29, -22, 2.5, fill=INK)
    s.path("M-30,14 C-20,20 0,20 10,14", stroke="#f4e0c0", stroke_width=w, opacity=0.6)
    s.close()


PLATE_DOT = "#a8382c"   # the dots on the plates' rims, and over the shed lock's windows


def plate(s, cx, cy, r, ow, animal=None, dots=0, face_down=False, tilt=1.0):
    """One of Pottle's plates: cream with a blue rim; face up an animal in the middle and dots on the
    rim (the shed lock's clue), face down its plain foot ring. tilt (<= 1) squashes it into an
    ellipse as seen at an angle."""
    ry = r * tilt
    s.ellipse(cx + r * 0.04, cy + ry * 0.08, r, ry, fill=INK, opacity=0.25)
    if face_down:
        s.ellipse(cx, cy, r, ry, fill=s.radial([(0, "#fbf6ea"), (0.8, "#ece0c8"), (1, "#c8b894")], cx="40%", cy="35%"),
                  stroke=INK, stroke_width=ow)
        s.ellipse(cx, cy, r * 0.55, ry * 0.55, stroke="#b8a888", stroke_width=ow * 1.4)
        s.ellipse(cx, cy, r * 0.98, ry * 0.98, stroke=DRESSER_BLUE, stroke_width=ow * 0.9, opacity=0.6)
        return
    s.ellipse(cx, cy, r, ry, fill=s.radial([(0, "#fffdf6"), (0.75, "#f6ecd8"), (1, "#dccaa8")], cx="45%", cy="40%"),
              stroke=INK, stroke_width=ow)
    s.ellipse(cx, cy, r * 0.86, ry * 0.86, stroke=DRESSER_BLUE, stroke_width=r * 0.07)
    s.ellipse(cx, cy, r * 0.7, ry * 0.7, stroke="#d8c8a8", stroke_width=ow * 0.7)
    if dots:
        # The dots sit in a row along the rim's top, big enough to count at phone size.
        for i in range(dots):
            a = math.radians(-90 + (i - (dots - 1) / 2.0) * 22)
            s.circle(cx + r * 0.86 * math.cos(a), cy + ry * 0.86 * math.sin(a), r * 0.085, fill=PLATE_DOT,
                     stroke="#fffdf6", stroke_width=ow * 0.7)
    if animal:
        s.open("translate(%s,%s) scale(1,%s) translate(%s,%s)" % (fmt(cx), fmt(cy), fmt(tilt), fmt(-cx), fmt(-cy)))
        animal_icon(s, animal, cx, cy + r * 0.04, r * 1.05, ow)
        s.close()
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - r * 0.7), fmt(cy - ry * 0.5), fmt(r * 0.86), fmt(ry * 0.86),
                                          fmt(cx - r * 0.1), fmt(cy - ry * 0.86)), stroke="#ffffff",
           stroke_width=ow * 1.5, opacity=0.7, stroke_linecap="round")


# The well -------------------------------------------------------------------------------------
# Local points (k = 1, origin on the ground under the well's middle): the mouth's middle, the
# winch's axle, where the rope hangs and where its hook is, the spot on the rim a bucket stands on.
WELL = dict(rim_y=-120, rim_rx=124, rim_ry=30, post_x=140, axle_y=-300, rope_x=96, hook_y=-176,
            bucket_at=(168, -120), roof_y=-430)


def well(s, x, y, k, rope=False, hook=None, ow=None, roof=True):
    """The farmyard well: a round wall of field stones, two oak posts, a winch with a crank, a
    little pantiled roof. rope: the rope wound on the winch; hook: None, 'bare', 'bucket' (the
    empty bucket hanging), 'magnet' (the magnet on the hook)."""
    W = WELL
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 4, 170, 22, 0.4)
    # Posts behind the rim's front.
    post = s.linear([(0, WOOD_D), (0.4, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    for side in (-1, 1):
        s.rect(side * W["post_x"] - 11, W["roof_y"] + 40, 22, -W["roof_y"] - 40 + W["rim_y"] + 6, fill=post, stroke=INK,
               stroke_width=ow)
    # The winch: a drum between the posts and a crank outside the right one.
    ay = W["axle_y"]
    s.rect(-W["post_x"] + 10, ay - 18, 2 * W["post_x"] - 20, 36, rx=10, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]),
           stroke=INK, stroke_width=ow)
    if rope:
        turns = " ".join("M%s,%s q4,18 0,36" % (fmt(-W["post_x"] + 24 + i * 9), fmt(ay - 18)) for i in range(int((2 * W["post_x"] - 48) / 9)))
        s.rect(-W["post_x"] + 16, ay - 20, 2 * W["post_x"] - 32, 40, rx=10, fill="#d4b27a", stroke=INK, stroke_width=ow)
        s.path(turns, stroke="#8e6e3e", stroke_width=2.4)
    s.path("M%s,%s h26 v44 h18" % (fmt(W["post_x"] + 10), fmt(ay)), stroke=INK, stroke_width=10 + 2 * ow,
           stroke_linecap="round", stroke_linejoin="round")
    s.path("M%s,%s h26 v44 h18" % (fmt(W["post_x"] + 10), fmt(ay)), stroke=IRON_L, stroke_width=10,
           stroke_linecap="round", stroke_linejoin="round")
    if rope or hook:
        rx = W["rope_x"]
        hy = W["hook_y"]
        if rope:
            s.path("M%s,%s L%s,%s" % (fmt(rx), fmt(ay + 18), fmt(rx), fmt(hy - 16)), stroke=INK, stroke_width=6 + 2 * ow)
            s.path("M%s,%s L%s,%s" % (fmt(rx), fmt(ay + 18), fmt(rx), fmt(hy - 16)), stroke="#d4b27a", stroke_width=6)
        s.path("M%s,%s v10 c0,16 -20,16 -20,2" % (fmt(rx), fmt(hy - 16)), stroke=INK, stroke_width=6 + 2 * ow,
               stroke_linecap="round")
        s.path("M%s,%s v10 c0,16 -20,16 -20,2" % (fmt(rx), fmt(hy - 16)), stroke=IRON_L, stroke_width=6,
               stroke_linecap="round")
        if hook == "bucket":
            items.place(s, "item002", rx - 4, hy + 52, 120, ow_px=ow)
        elif hook == "magnet":
            items.place(s, "item016", rx - 4, hy + 30, 80, rotate=200, ow_px=ow)
    # The roof on its two posts.
    ry = W["roof_y"]
    tiled_roof(s, [(-W["post_x"] - 60, ry + 60), (0, ry - 30), (W["post_x"] + 60, ry + 60)], k=1, rows=4, ow=ow)
    s.path("M%s,%s L0,%s L%s,%s" % (fmt(-W["post_x"] - 60), fmt(ry + 60), fmt(ry - 30), fmt(W["post_x"] + 60),
                                    fmt(ry + 60)), stroke=INK, stroke_width=ow * 1.4, stroke_linejoin="round")
    # The round stone wall and the dark mouth.
    rim_y, rx_, ry_ = W["rim_y"], W["rim_rx"], W["rim_ry"]
    s.path("M%s,%s L%s,0 C%s,%s %s,%s %s,0 L%s,%s Z" % (fmt(-rx_), fmt(rim_y), fmt(-rx_), fmt(-rx_ * 0.6), fmt(ry_),
                                                       fmt(rx_ * 0.6), fmt(ry_), fmt(rx_), fmt(rx_), fmt(rim_y)),
           fill=s.linear([(0, STONE_D), (0.3, STONE), (0.7, shade(STONE, -0.1)), (1, STONE_D)], x1="0%", y1="0%",
                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    r = rng("well", x, y)
    d = []
    for row in range(4):
        yy = rim_y + 12 + row * (-rim_y - 10) / 4.0
        xx = -rx_ + (row % 2) * 24
        while xx < rx_ - 30:
            wdt = min(r.uniform(36, 56), rx_ - 6 - xx)
            t = (xx + wdt / 2.0) / rx_
            curve = ry_ * math.sqrt(max(0, 1 - t * t)) * 0.8
            d.append("M%s,%s q%s,%s %s,0" % (fmt(xx + 3), fmt(yy + curve), fmt(wdt / 2.0), fmt(4), fmt(wdt - 6)))
            xx += wdt
    s.path(" ".join(d), stroke=shade(STONE_D, -0.3), stroke_width=2.4, opacity=0.7)
    s.ellipse(0, rim_y, rx_, ry_, fill=s.linear([(0, shade(STONE, 0.15)), (1, STONE_D)]), stroke=INK, stroke_width=ow)
    s.ellipse(0, rim_y + 2, rx_ - 18, ry_ - 8, fill=s.radial([(0, "#0a0a0c"), (1, "#2a2a2e")]), stroke=INK,
              stroke_width=ow * 0.8)
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(-rx_ + 6), fmt(rim_y - 4), fmt(rx_), fmt(ry_), fmt(rx_ * 0.2),
                                          fmt(rim_y - ry_ + 2)), stroke="#ffffff", stroke_width=3, opacity=0.3)
    s.close()


# The tool shed --------------------------------------------------------------------------------
# Local points (k = 1, origin on the ground under the door's middle; the door 240 x 420).
SHED = dict(door_w=240, door_h=420, lock=(0, -226), width=400, height=560)


def shed(s, x, y, k, door="shut", ow=None, inside=None):
    """The tool shed: weatherboards under a pantiled roof, a ledged plank door with Posy-painted
    lock plate. door 'shut' or 'open' (swung out to the left on its hinges, the dark inside with its
    tools on pegs). inside(s, ow) draws what the room wants inside (the hoe, the rope)."""
    S = SHED
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    w, h = S["width"], S["height"]
    dw, dh = S["door_w"], S["door_h"]
    contact_shadow(s, 0, 2, w * 0.6, 18, 0.4)
    plank_wall(s, -w / 2.0, -h, w / 2.0, 0, k=1, colour="#8a6a4c", board=44)
    s.rect(-w / 2.0, -h, w, h, stroke=INK, stroke_width=ow)
    tiled_roof(s, [(-w / 2.0 - 30, -h + 10), (-w / 2.0 - 10, -h - 70), (w / 2.0 + 10, -h - 110),
                   (w / 2.0 + 30, -h - 30)], k=1, rows=5, ow=ow)
    s.rect(-dw / 2.0 - 12, -dh - 12, dw + 24, dh + 12, fill=WOOD_D, stroke=INK, stroke_width=ow)
    if door == "open":
        s.rect(-dw / 2.0, -dh, dw, dh, fill=s.linear([(0, "#1a120c"), (1, "#2e2218")]))
        s.rect(-dw / 2.0, -dh, dw, 40, fill="#000000", opacity=0.3)
        # Pegs on the back wall and the outlines of the tools that hang there.
        for px in (-70, 0, 70):
            s.circle(px, -dh + 70, 6, fill=WOOD, stroke=INK, stroke_width=ow * 0.6)
        s.path("M-70,-%s l-10,140 M-86,-%s h32" % (fmt(dh - 76), fmt(dh - 220)), stroke="#4a3a2c", stroke_width=8,
               stroke_linecap="round")
        s.path("M-10,-%s l0,90 l-18,0 l0,40 l36,0 l0,-40 l-18,0" % fmt(dh - 76), stroke="#4a3a2c", stroke_width=6,
               fill="none", stroke_linejoin="round")
        if inside:
            inside(s, ow)
        # The door leaf, swung out and seen edge on at the left.
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(-dw / 2.0), fmt(-dh), fmt(-dw / 2.0 - 90), fmt(-dh + 30),
                                                  fmt(-dw / 2.0 - 90), fmt(-20), fmt(-dw / 2.0), fmt(0)),
               fill=s.linear([(0, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
        grain(s, -dw / 2.0 - 86, -dh + 40, 80, dh - 70, WOOD_D, n=3, opacity=0.4, width=1.6)
    else:
        s.rect(-dw / 2.0, -dh, dw, dh, fill=s.linear([(0, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
        for i in range(1, 4):
            s.line(-dw / 2.0 + dw * i / 4.0, -dh + 4, -dw / 2.0 + dw * i / 4.0, -4, stroke=WOOD_D, width=2.4)
        grain(s, -dw / 2.0 + 4, -dh + 4, dw - 8, dh - 8, WOOD_D, n=6, opacity=0.3, width=1.4)
        for yy in (-dh + 60, -80):
            s.rect(-dw / 2.0 + 6, yy, dw - 12, 26, rx=3, fill=WOOD, stroke=INK, stroke_width=ow * 0.8)
        s.path("M%s,-86 L%s,%s" % (fmt(-dw / 2.0 + 14), fmt(dw / 2.0 - 14), fmt(-dh + 86)), stroke=INK,
               stroke_width=26 + ow * 1.6)
        s.path("M%s,-86 L%s,%s" % (fmt(-dw / 2.0 + 14), fmt(dw / 2.0 - 14), fmt(-dh + 86)), stroke=WOOD,
               stroke_width=26)
        for yy in (-dh + 73, -67):
            s.path("M%s,%s h%s" % (fmt(-dw / 2.0 - 18), fmt(yy), fmt(70)), stroke=INK, stroke_width=12 + ow,
                   stroke_linecap="round")
            s.path("M%s,%s h%s" % (fmt(-dw / 2.0 - 18), fmt(yy), fmt(70)), stroke=IRON_L, stroke_width=12,
                   stroke_linecap="round")
        # The lock plate: painted cream with a blue plate rim, four little windows under one to four
        # dots in the plates' red.
        lx, ly = S["lock"]
        s.rect(lx - 56, ly - 50, 112, 100, rx=10, fill=s.linear([(0, "#fbf2dc"), (1, "#e2d2b0")]), stroke=INK,
               stroke_width=ow)
        s.rect(lx - 46, ly - 40, 92, 80, rx=30, stroke=DRESSER_BLUE, stroke_width=6)
        for i in range(4):
            s.rect(lx - 40 + i * 21, ly - 8, 17, 22, rx=3, fill=IRON_D, stroke=INK, stroke_width=ow * 0.6)
            for j in range(i + 1):
                s.circle(lx - 31.5 + i * 21 + (j - i / 2.0) * 4.5, ly - 18, 2.0, fill=PLATE_DOT)
        s.rect(lx - 10, ly + 22, 20, 16, rx=3, fill=BRASS, stroke=INK, stroke_width=ow * 0.7)
    s.close()


# Farm things that recur: hay bales, stooks, the mill's sacks ---------------------------------------
def bale(s, x, y, w, h, ow, depth=0.35, side=1, seed=0, k=1.0, shadow=True):
    """A square bale of hay seen from the front and a little above: its front face (x, y, w, h), its
    top, one end (side 1 its right end, -1 its left end) and two twine bands. ow is the outline in
    the caller's units, k scales the straws' and the twine's strokes."""
    d = h * depth
    sx = side * w * 0.18
    if shadow:
        contact_shadow(s, x + w / 2.0 + sx / 2.0, y + h, w * 0.62, h * 0.12, 0.35)
    top = [(x, y), (x + w, y), (x + w + sx, y - d), (x + sx, y - d)]
    s.poly(top, fill=s.linear([(0, WHEAT_L), (1, WHEAT)]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    ex = x + w if side > 0 else x
    end = [(ex, y), (ex + sx, y - d), (ex + sx, y - d + h), (ex, y + h)]
    s.poly(end, fill=shade(WHEAT_D, -0.15), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.rect(x, y, w, h, fill=s.linear([(0, WHEAT), (1, shade(WHEAT_D, -0.1))]), stroke=INK, stroke_width=ow)
    r = rng(x, y, w, h, seed, "bale")
    d1 = []
    for i in range(max(12, int(w * h / 120))):
        px, py = r.uniform(x + 3, x + w - 3), r.uniform(y + 3, y + h - 3)
        ln = r.uniform(6, 14) * (h / 60.0) ** 0.5
        d1.append("M%s,%s l%s,%s" % (f1(px), f1(py), f1(ln), f1(r.uniform(-2, 2))))
    s.path(" ".join(d1), stroke=WHEAT_D, stroke_width=max(1.0, h / 60.0) * k, opacity=0.6, stroke_linecap="round")
    for t in (0.28, 0.72):
        bx = x + w * t
        s.path("M%s,%s L%s,%s L%s,%s" % (f1(bx + sx), f1(y - d), f1(bx), f1(y), f1(bx), f1(y + h)),
               stroke="#7a4a2a", stroke_width=max(1.6, h / 28.0) * k, stroke_linejoin="round")


def stook(s, x, y, k, ow=None):
    """A stook of wheat sheaves standing in the stubble, leaning together, ears up (local 80 wide
    and 110 tall at k = 1, the origin on the ground under its middle)."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, -24, 2, 56, 8, 0.35)
    for dx, a in ((-20, -14), (20, 14), (0, 0)):
        body = "M%s,0 C%s,-30 %s,-60 %s,-84 L%s,-84 C%s,-60 %s,-30 %s,0 Z" % (
            fmt(dx - 20), fmt(dx - 12), fmt(dx - 6 + a * 0.6), fmt(dx - 5 + a), fmt(dx + 5 + a), fmt(dx + 6 + a * 0.6),
            fmt(dx + 12), fmt(dx + 20))
        s.path(body, fill=s.linear([(0, shade(WHEAT_D, -0.1)), (0.6, WHEAT), (1, WHEAT_L)], x1="0%", y1="0%",
                                   x2="100%", y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M%s,-4 L%s,-70 M%s,-4 L%s,-70" % (fmt(dx - 8), fmt(dx - 2 + a), fmt(dx + 8), fmt(dx + 2 + a)),
               stroke=WHEAT_D, stroke_width=ow * 0.6, opacity=0.7)
        ears = " ".join("M%s,-84 q%s,-12 %s,-26" % (fmt(dx + a + e), fmt(e * 0.6), fmt(e * 1.2)) for e in (-6, -2, 2, 6))
        s.path(ears, stroke=INK, stroke_width=6 + 2 * ow, stroke_linecap="round")
        s.path(ears, stroke=WHEAT_L, stroke_width=6, stroke_linecap="round")
    s.path("M-24,-50 Q0,-44 24,-50", stroke="#8a5a2a", stroke_width=5, stroke_linecap="round")
    s.close()


SACK = "#e6d8bc"   # the mill's cotton sacks, full of flour or grain wherever they stand


def sack(s, x, y, w, h, ow, lean=0, stencil=True):
    """A plump sack from the mill standing on y (x its middle), tied at the neck, the mill's wheat
    ear stencilled on it; lean tilts it (degrees) about its foot."""
    s.open("rotate(%s %s %s)" % (fmt(lean), fmt(x), fmt(y)) if lean else None)
    contact_shadow(s, x, y, w * 0.6, h * 0.07, 0.35)
    body = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - w * 0.5), fmt(y - h * 0.05), fmt(x - w * 0.56), fmt(y - h * 0.5), fmt(x - w * 0.4), fmt(y - h * 0.8),
        fmt(x - w * 0.14), fmt(y - h * 0.86), fmt(x - w * 0.05), fmt(y - h * 0.84), fmt(x + w * 0.05), fmt(y - h * 0.84),
        fmt(x + w * 0.14), fmt(y - h * 0.86), fmt(x + w * 0.42), fmt(y - h * 0.8), fmt(x + w * 0.56), fmt(y - h * 0.5),
        fmt(x + w * 0.5), fmt(y - h * 0.05), fmt(x + w * 0.2), fmt(y + h * 0.02), fmt(x - w * 0.2), fmt(y + h * 0.02),
        fmt(x - w * 0.5), fmt(y - h * 0.05))
    s.path(body, fill=s.radial([(0, "#fbf4e4"), (0.7, SACK), (1, "#c4b08c")], cx="40%", cy="35%"), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(x - w * 0.14), fmt(y - h * 0.86), fmt(x - w * 0.2), fmt(y - h * 1.05),
                                           fmt(x + w * 0.2), fmt(y - h * 1.05), fmt(x + w * 0.14), fmt(y - h * 0.86)),
           fill=SACK, stroke=INK, stroke_width=ow)
    s.path("M%s,%s h%s" % (fmt(x - w * 0.15), fmt(y - h * 0.86), fmt(w * 0.3)), stroke="#8a6a3a", stroke_width=ow * 2)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - w * 0.3), fmt(y - h * 0.5), fmt(x - w * 0.2), fmt(y - h * 0.3),
                                         fmt(x + w * 0.1), fmt(y - h * 0.2), fmt(x + w * 0.3), fmt(y - h * 0.12)),
           stroke="#c4b08c", stroke_width=ow * 0.8, opacity=0.8)
    if stencil:
        ex, ey = x + w * 0.05, y - h * 0.42
        d = "M%s,%s v%s" % (fmt(ex), fmt(ey + h * 0.2), fmt(-h * 0.36))
        for j in range(4):
            yy = ey - h * 0.12 + j * h * 0.07
            d += " M%s,%s q%s,%s %s,%s M%s,%s q%s,%s %s,%s" % (fmt(ex), fmt(yy), fmt(-w * 0.1), fmt(-h * 0.02),
                                                            fmt(-w * 0.12), fmt(-h * 0.07), fmt(ex), fmt(yy),
                                                            fmt(w * 0.1), fmt(-h * 0.02), fmt(w * 0.12), fmt(-h * 0.07))
        s.path(d, stroke=WHEAT_D, stroke_width=ow * 1.1, opacity=0.7, stroke_linecap="round")
    s.close()


# The hay store door behind Bess's stall ----------------------------------------------------------
def haystore_door(s, x, y, k, state="ajar", ow=None, hooks=True):
    """The plank door of the hay store (local 220 x 520, origin on the floor under its middle).
    state 'shut' or 'ajar' (standing open a hand's width on darkness, a thin line of light from the
    hatch above). hooks: a harness and an unlit lantern on pegs beside it."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    w, h = 220, 520
    s.rect(-w / 2.0 - 18, -h - 18, w + 36, h + 18, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.rect(-w / 2.0, -h, w, h, fill="#0e0a08")
    if state == "ajar":
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(-w / 2.0 + 60), fmt(-h), fmt(-w / 2.0 + 64), fmt(-h), fmt(-w / 2.0 + 66),
                                                  fmt(0), fmt(-w / 2.0 + 58), fmt(0)), fill="#6a5a40", opacity=0.6)
        leaf = (-w / 2.0 + 70, w - 70)
    else:
        leaf = (-w / 2.0, w)
    lx, lw = leaf
    s.rect(lx, -h, lw, h, fill=s.linear([(0, shade(WOOD, -0.1)), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow)
    for i in range(1, 4):
        s.line(lx + lw * i / 4.0, -h + 4, lx + lw * i / 4.0, -4, stroke=shade(WOOD_D, -0.3), width=2.4)
    grain(s, lx + 4, -h + 4, lw - 8, h - 8, shade(WOOD_D, -0.3), n=5, opacity=0.35)
    for yy in (-h + 70, -h / 2.0, -70):
        s.rect(lx + 4, yy - 12, lw - 8, 24, rx=3, fill=WOOD, stroke=INK, stroke_width=ow * 0.7)
    s.circle(lx + 20, -h / 2.0 + 40, 8, fill=IRON_L, stroke=INK, stroke_width=ow * 0.7)
    if hooks:
        px = w / 2.0 + 60
        s.circle(px, -h + 120, 6, fill=WOOD, stroke=INK, stroke_width=ow * 0.6)
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            fmt(px), fmt(-h + 120), fmt(px - 50), fmt(-h + 170), fmt(px - 40), fmt(-h + 280), fmt(px), fmt(-h + 290),
            fmt(px + 40), fmt(-h + 280), fmt(px + 50), fmt(-h + 170), fmt(px), fmt(-h + 120)), stroke=INK,
            stroke_width=14 + 2 * ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
            fmt(px), fmt(-h + 120), fmt(px - 50), fmt(-h + 170), fmt(px - 40), fmt(-h + 280), fmt(px), fmt(-h + 290),
            fmt(px + 40), fmt(-h + 280), fmt(px + 50), fmt(-h + 170), fmt(px), fmt(-h + 120)), stroke="#6a3a20",
            stroke_width=14)
        s.circle(px, -h + 220, 12, fill=BRASS, stroke=INK, stroke_width=ow * 0.7)
        lantern(s, -w / 2.0 - 70, -h + 150, 1.0, ow * k, lit=False)
    s.close()


def lantern(s, x, y, k, ow_px, lit=False):
    """A hanging storm lantern; (x, y) is its hook."""
    ow = ow_px / k
    group(s, x, y, k)
    if lit:
        s.glow(0, 60, 160, FIRE_L, 0.55)
    s.path("M0,0 v14", stroke=INK, stroke_width=4)
    s.path("M-16,30 C-16,14 16,14 16,30 Z", fill=IRON, stroke=INK, stroke_width=ow)
    s.rect(-20, 30, 40, 54, rx=8, fill="#fff4c8" if lit else "#4a4a50", stroke=INK, stroke_width=ow, opacity=0.95)
    if lit:
        s.ellipse(0, 62, 6, 12, fill=FIRE)
    for xx in (-20, 0, 20):
        s.line(xx, 30, xx, 84, stroke=IRON, width=3)
    s.rect(-24, 84, 48, 12, rx=4, fill=IRON, stroke=INK, stroke_width=ow)
    s.path("M-14,14 C-14,-4 14,-4 14,14", stroke=INK, stroke_width=ow)
    s.close()


# The footbridge, its barrier and the keeper's hut ------------------------------------------------
def footbridge(s, x0, x1, y, k, rise=60, ow=None, piers=True):
    """A plank footbridge across the river from x0 to x1 with its deck's ends on y, arching up by
    rise in the middle, on stone piers, with a handrail on posts."""
    ow = outline(k) * k if ow is None else ow
    mid = (x0 + x1) / 2.0
    deck = "M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(y), fmt(mid), fmt(y - 2 * rise), fmt(x1), fmt(y))
    if piers:
        for px in (x0 + (x1 - x0) * 0.3, x0 + (x1 - x0) * 0.7):
            t = (px - x0) / float(x1 - x0)
            top = y - 4 * rise * t * (1 - t)
            s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(px - 22 * k), fmt(top), fmt(px + 22 * k), fmt(top),
                                                      fmt(px + 30 * k), fmt(y + 80 * k), fmt(px - 30 * k), fmt(y + 80 * k)),
                   fill=s.linear([(0, STONE), (1, STONE_D)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
                   stroke_width=ow)
    s.path(deck, stroke=INK, stroke_width=22 * k + 2 * ow)
    s.path(deck, stroke=WOOD, stroke_width=22 * k)
    s.path(deck, stroke=WOOD_L, stroke_width=5 * k, transform="translate(0,%s)" % fmt(-7 * k))
    rail = "M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(y - 70 * k), fmt(mid), fmt(y - 2 * rise - 70 * k), fmt(x1),
                                    fmt(y - 70 * k))
    n = 8
    for i in range(n + 1):
        t = i / float(n)
        px = x0 + (x1 - x0) * t
        py = y - 4 * rise * t * (1 - t)
        s.line(px, py - 8 * k, px, py - 70 * k, stroke=INK, width=8 * k + 2 * ow)
        s.line(px, py - 8 * k, px, py - 70 * k, stroke=WOOD_D, width=8 * k)
    s.path(rail, stroke=INK, stroke_width=9 * k + 2 * ow)
    s.path(rail, stroke=WOOD, stroke_width=9 * k)


def barrier(s, x, y, k, state="down", ow=None, length=300):
    """The keeper's striped barrier: a red-and-white pole on a pivot post at (x, y) (the ground),
    a counterweight behind. 'down' it lies across the way to the right; 'up' it stands raised."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 0, 40, 8, 0.4)
    s.rect(-14, -150, 28, 150, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow)
    angle = 0 if state == "down" else -78
    s.open("rotate(%s 0 -130)" % angle)
    s.rect(-70, -144, 70, 28, rx=6, fill=IRON, stroke=INK, stroke_width=ow)
    s.rect(0, -140, length, 20, rx=10, fill="#f6f0e4", stroke=INK, stroke_width=ow)
    for i in range(0, int(length / 40)):
        if i % 2 == 0:
            s.rect(8 + i * 40, -140, 40, 20, fill=APPLE)
    s.rect(0, -140, length, 20, rx=10, stroke=INK, stroke_width=ow)
    s.close()
    s.circle(0, -130, 12, fill=IRON_L, stroke=INK, stroke_width=ow)
    s.close()


def keeper_hut(s, x, y, k, ow=None, lit=True):
    """Wick's little hut by the bridge end: planks, a pantile roof, a lit window, a bench."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 2, 130, 14, 0.4)
    plank_wall(s, -100, -240, 100, 0, colour="#6a7a60", board=34)
    s.rect(-100, -240, 200, 240, stroke=INK, stroke_width=ow)
    tiled_roof(s, [(-128, -226), (0, -320), (128, -226)], rows=4, ow=ow)
    s.rect(-56, -190, 70, 60, fill="#fff0b8" if lit else "#3a4048", stroke=INK, stroke_width=ow)
    if lit:
        s.glow(-21, -160, 90, FIRE_L, 0.35)
    s.line(-21, -190, -21, -130, stroke=WOOD_D, width=5)
    s.line(-56, -160, 14, -160, stroke=WOOD_D, width=5)
    s.rect(40, -170, 44, 170, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.circle(74, -86, 4, fill=BRASS)
    s.close()


# The willow by the bridge end ------------------------------------------------------------------
def willow(s, x, y, k, seed=0, ow_px=2.2, colour=SAGE):
    """A weeping willow standing on y: a leaning trunk and curtains of drooping fronds."""
    r = rng("willow", x, y, seed)
    s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - 16 * k), fmt(y), fmt(x - 10 * k), fmt(y - 120 * k), fmt(x - 30 * k), fmt(y - 200 * k), fmt(x - 10 * k),
        fmt(y - 280 * k), fmt(x + 14 * k), fmt(y - 280 * k), fmt(x), fmt(y - 200 * k), fmt(x + 14 * k),
        fmt(y - 120 * k), fmt(x + 18 * k), fmt(y)), fill=s.linear([(0, "#6a5a48"), (1, "#3e3228")], x1="0%",
                                                                  y1="0%", x2="100%", y2="0%"),
        stroke=INK, stroke_width=ow_px)
    crown_x, crown_y = x, y - 300 * k
    for i in range(5):
        cx = crown_x + (i - 2) * 60 * k + r.uniform(-10, 10) * k
        cy = crown_y + abs(i - 2) * 22 * k
        s.ellipse(cx, cy, 70 * k, 46 * k, fill=mix(colour, MIST, 0.35))
    fronds_dark, fronds_light = [], []
    for i in range(80):
        fx = crown_x + r.uniform(-170, 170) * k
        top = crown_y + r.uniform(-40, 20) * k + abs(fx - crown_x) * 0.25
        ln = r.uniform(150, 260) * k
        d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(fx), fmt(top), fmt(fx + 14 * k), fmt(top + ln * 0.3),
                                          fmt(fx + 6 * k), fmt(top + ln * 0.7), fmt(fx + r.uniform(-6, 10) * k),
                                          fmt(top + ln))
        (fronds_dark if i % 3 else fronds_light).append(d)
    s.path(" ".join(fronds_dark), stroke=mix(SAGE_D, MIST, 0.3), stroke_width=5 * k, stroke_linecap="round",
           opacity=0.85)
    s.path(" ".join(fronds_light), stroke=mix(SAGE_L, MIST, 0.25), stroke_width=4 * k, stroke_linecap="round",
           opacity=0.85)


# The apple tree and the mill gate -----------------------------------------------------------------
# Local points of the tree (k = 1, origin on the ground under the trunk): the big apple far out on
# its branch.
TREE = dict(apple=(-230, -560), crown=(0, -520))


def apple_tree(s, x, y, k, apple=True, ow=None, apples=True):
    """The old apple tree: a gnarled trunk, a wide crown, a few small apples and one big red apple
    far out on a branch to the left (at TREE['apple']). apple False: the twig is empty."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 4, 200, 22, 0.35)
    bark = s.linear([(0, "#5a4636"), (0.4, "#8a7058"), (1, "#4a3a2c")], x1="0%", y1="0%", x2="100%", y2="0%")
    ax, ay = TREE["apple"]
    limb(s, [(-20, -380), (-110, -470), (ax + 40, ay + 20), (ax + 6, ay - 16)], 18, "#7a6250", ow)
    s.path("M-40,0 C-30,-80 -60,-180 -30,-300 C-20,-360 -70,-400 -60,-430 L60,-430 C40,-380 20,-340 34,-280 "
           "C60,-170 40,-80 54,0 Z", fill=bark, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-10,-40 C-20,-120 0,-200 -10,-280 M20,-60 C10,-140 24,-220 14,-300", stroke="#3a2c20", stroke_width=3,
           opacity=0.7)
    s.ellipse(10, -200, 12, 18, fill="#2a1e16", stroke=INK, stroke_width=ow * 0.7)
    limb(s, [(20, -400), (120, -470), (220, -500)], 22, "#7a6250", ow)
    # The crown: clumps of leaves, darker underneath.
    r = rng("tree", x, y)
    cx, cy = TREE["crown"]
    clumps = [(-160, -60, 110), (-40, -120, 130), (110, -80, 120), (200, 10, 90), (-230, 20, 80), (30, 20, 120),
              (-110, 40, 100), (150, 80, 80)]
    for (dx, dy, rr) in clumps:
        s.circle(cx + dx, cy + dy, rr, fill=s.radial([(0, SAGE_L), (0.6, SAGE), (1, SAGE_D)], cx="40%", cy="30%"),
                 stroke=INK, stroke_width=ow)
    leaves = []
    for i in range(60):
        a = r.uniform(0, 2 * math.pi)
        rr = r.uniform(0, 260)
        lx, ly = cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.55
        leaves.append("M%s,%s q6,-8 12,0 q-6,8 -12,0" % (fmt(lx), fmt(ly)))
    s.path(" ".join(leaves), fill=SAGE_D, opacity=0.5)
    if apples:
        for (dx, dy) in ((-60, -40), (90, -20), (160, 60), (-150, 50), (20, 70)):
            s.circle(cx + dx, cy + dy, 13, fill=s.radial([(0, "#f08a70"), (1, APPLE_D)], cx="35%", cy="30%"),
                     stroke=INK, stroke_width=ow * 0.8)
    limb(s, [(ax + 40, ay + 20), (ax + 6, ay - 16)], 10, "#7a6250", ow)
    if apple:
        items.place(s, "item009", ax, ay + 40, 92, ow_px=ow)
    else:
        s.path("M%s,%s l-4,18" % (fmt(ax + 4), fmt(ay - 6)), stroke=INK, stroke_width=4 + ow, stroke_linecap="round")
        s.ellipse(ax + 16, ay - 4, 16, 8, fill=SAGE, stroke=INK, stroke_width=ow * 0.7, transform="rotate(-30 %s %s)" % (fmt(ax + 16), fmt(ay - 4)))
    s.close()


def gate_posts(s, x0, x1, y, k, h=300, ow=None):
    """The two stone gateposts of the mill gate standing on y at x0 and x1, with round caps."""
    ow = outline(k) * k if ow is None else ow
    for px in (x0, x1):
        s.rect(px - 30 * k, y - h * k, 60 * k, h * k, rx=4 * k, fill=s.linear([(0, shade(STONE, 0.15)), (1, STONE_D)],
                                                                              x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
        s.ellipse(px, y - h * k, 36 * k, 14 * k, fill=STONE, stroke=INK, stroke_width=ow)
        s.circle(px, y - h * k - 22 * k, 22 * k, fill=s.radial([(0, shade(STONE, 0.3)), (1, STONE_D)], cx="35%", cy="30%"),
                 stroke=INK, stroke_width=ow)


def gate_leaf(s, x0, x1, y, k, ow=None, plate=True, swing=0.0):
    """A five-bar wooden gate between x0 and x1 standing on y (hung on the left post). swing (0..1)
    opens it towards us: it narrows as it turns. plate: Posy's painted lock plate on its middle,
    with a little cuckoo and four windows."""
    ow = outline(k) * k if ow is None else ow
    w = (x1 - x0) * (1 - 0.75 * swing)
    h = 200 * k
    top = y - 250 * k
    grow = 40 * k * swing
    wood = s.linear([(0, WOOD_L), (1, WOOD)])
    for i in range(5):
        yy = top + i * h / 4.0
        s.path("M%s,%s L%s,%s" % (fmt(x0), fmt(yy), fmt(x0 + w), fmt(yy - grow * (i / 4.0 - 0.5))), stroke=INK,
               stroke_width=16 * k + 2 * ow, stroke_linecap="round")
        s.path("M%s,%s L%s,%s" % (fmt(x0), fmt(yy), fmt(x0 + w), fmt(yy - grow * (i / 4.0 - 0.5))), stroke=WOOD_L,
               stroke_width=16 * k, stroke_linecap="round")
    for px in (x0 + 6 * k, x0 + w - 6 * k):
        s.line(px, top - 10 * k, px, top + h + 10 * k, stroke=INK, width=18 * k + 2 * ow, stroke_linecap="round")
        s.line(px, top - 10 * k, px, top + h + 10 * k, stroke=WOOD, width=18 * k, stroke_linecap="round")
    s.line(x0 + 10 * k, top + h, x0 + w - 10 * k, top, stroke=INK, width=14 * k + 2 * ow, stroke_linecap="round")
    s.line(x0 + 10 * k, top + h, x0 + w - 10 * k, top, stroke=WOOD, width=14 * k, stroke_linecap="round")
    if plate and swing < 0.3:
        px, py = x0 + w * 0.62, top + h * 0.5
        s.rect(px - 70 * k, py - 48 * k, 140 * k, 96 * k, rx=10 * k, fill=s.linear([(0, "#fbf2dc"), (1, "#e2d2b0")]),
               stroke=INK, stroke_width=ow)
        cuckoo_bird(s, px - 40 * k, py - 20 * k, 40 * k, ow * 0.8)
        for i in range(4):
            s.rect(px - 10 * k + i * 19 * k, py - 30 * k, 15 * k, 15 * k, rx=2 * k, fill=IRON_D, stroke=INK,
                   stroke_width=ow * 0.6)
        s.rect(px - 12 * k, py + 12 * k, 24 * k, 18 * k, rx=3 * k, fill=BRASS, stroke=INK, stroke_width=ow * 0.7)
        s.path("M%s,%s q%s,%s %s,0" % (fmt(px - 56 * k), fmt(py + 30 * k), fmt(20 * k), fmt(10 * k), fmt(40 * k)),
               stroke=DYE_RED, stroke_width=3 * k)


# The windmill ------------------------------------------------------------------------------------
# Local points (k = 1, origin on the ground under the tower's middle): the hub of the sails, the
# door's middle, the lit window.
MILL = dict(hub=(0, -640), door=(0, -95), window=(36, -380), height=560)


def windmill(s, x, y, k, sails=0, ow=None, lit=True, door="shut"):
    """Posy's windmill: a tapering limewashed tower, a terracotta cap, four latticed sails turned
    sails degrees, a small door, a warm window."""
    M = MILL
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 2, 190, 22, 0.4)
    h = M["height"]
    tower = "M-130,0 L-88,%s L88,%s L130,0 Z" % (fmt(-h), fmt(-h))
    s.path(tower, fill=s.linear([(0, shade(PLASTER, -0.15)), (0.4, PLASTER), (1, shade(PLASTER_D, -0.2))], x1="0%",
                                y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    d = " ".join("M%s,%s L%s,%s" % (fmt(-130 + 42 * t), fmt(-h * t), fmt(130 - 42 * t), fmt(-h * t))
                 for t in (0.25, 0.5, 0.75))
    s.path(d, stroke=PLASTER_D, stroke_width=3, opacity=0.7)
    s.path("M-112,-20 L-80,%s" % fmt(-h + 20), stroke="#ffffff", stroke_width=8, opacity=0.3)
    # The cap.
    s.path("M-104,%s C-104,%s 104,%s 104,%s Z" % (fmt(-h + 6), fmt(-h - 130), fmt(-h - 130), fmt(-h + 6)),
           fill=s.linear([(0, shade(TERRACOTTA, 0.2)), (1, TERRACOTTA_D)]), stroke=INK, stroke_width=ow)
    s.rect(-104, -h - 4, 208, 16, rx=4, fill=WOOD, stroke=INK, stroke_width=ow)
    # Window and door.
    wx, wy = M["window"]
    s.path("M%s,%s v-30 a20,20 0 0 1 40,0 v30 Z" % (fmt(wx - 20), fmt(wy + 20)),
           fill="#fff0b8" if lit else "#3a4048", stroke=INK, stroke_width=ow)
    if lit:
        s.glow(wx, wy, 90, FIRE_L, 0.35)
    s.line(wx, wy - 30, wx, wy + 20, stroke=WOOD_D, width=4)
    dx, dy = M["door"]
    if door == "open":
        s.path("M%s,0 v-130 a40,40 0 0 1 80,0 v130 Z" % fmt(dx - 40), fill="#2a1c12", stroke=INK, stroke_width=ow)
        s.glow(dx, dy, 120, FIRE_L, 0.3)
    else:
        s.path("M%s,0 v-130 a40,40 0 0 1 80,0 v130 Z" % fmt(dx - 40), fill=s.linear([(0, WOOD_L), (1, WOOD_D)]),
               stroke=INK, stroke_width=ow)
        s.line(dx, -170, dx, 0, stroke=WOOD_D, width=3)
        s.circle(dx + 24, dy, 5, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    s.rect(dx - 60, -10, 120, 12, rx=3, fill=STONE, stroke=INK, stroke_width=ow)
    # The sails.
    hx, hy = M["hub"]
    for i in range(4):
        a = sails + i * 90
        s.open("rotate(%s %s %s)" % (fmt(a), fmt(hx), fmt(hy)))
        s.rect(hx - 7, hy - 330, 14, 330, fill=WOOD_D, stroke=INK, stroke_width=ow)
        s.rect(hx + 7, hy - 320, 54, 250, fill="#f4eee0", stroke=INK, stroke_width=ow, opacity=0.9)
        lat = " ".join("M%s,%s h54" % (fmt(hx + 7), fmt(hy - 320 + j * 31)) for j in range(1, 8))
        lat += " M%s,%s v250" % (fmt(hx + 34), fmt(hy - 320))
        s.path(lat, stroke=WOOD_D, stroke_width=3)
        s.close()
    s.circle(hx, hy, 20, fill=s.radial([(0, IRON_L), (1, IRON)]), stroke=INK, stroke_width=ow)
    s.close()


# The kitchen hearth: the chimney breast with the bread oven, the carved beam and Pottle's fire ---------
# Local units are the hearth view's own pixels (01_01 draws it at k = 1 from the origin); the floor
# in front of it is at y = 690; the breast rises to y = -600 for the kitchen's tall view.
HEARTH = dict(floor=690, left=30, right=700, top=-600, stone_top=150,
              beam=(36, 238, 288, 72),            # x, y, w, h of the carved oak beam over the oven
              roundels=[(72, 274), (144, 274), (216, 274), (288, 274)], roundel_r=29,
              oven=(90, 377, 180, 156),           # the oven's iron door (its arch included)
              opening=(318, 226, 382, 464),       # Pottle's hearth opening under the mantel
              pottle=(488, 634, 0.7),             # where Pottle stands (on its trivet), and its scale
              shelf=(606, 480, 96),               # the hearth shelf's left end, its top, its width
              lid=(372, 690, 0.62))               # the lid leaning on the hearth (lid_leaning's x, y, k)
RHYME = ("sun", "cloud", "sheaf", "moon")         # carved on the beam left to right: the lid's answer


def hearth_breast(s, ow, top=None):
    """The chimney breast of field stone from the floor up to top, the brick arch of the bread
    oven, the log niche under it, Pottle's wide hearth opening with its sooty back and the mantel
    over it (hung with herbs and a copper pan), the hearthstone in front."""
    H = HEARTH
    top = H["top"] if top is None else top
    x0, x1, fl = H["left"], H["right"], H["floor"]
    st = H["stone_top"]
    # Limewashed above, bare field stone round the oven and the fire, soot over the opening.
    if top < st:
        plaster_wall(s, x0, top, x1, st + 10, k=1.6, top=shade(PLASTER, -0.04), bottom=PLASTER_D, seed=9)
        ox = H["opening"][0] + H["opening"][2] / 2.0
        s.rect(x0, top, x1 - x0, st + 10 - top, fill=s.radial([(0, "#3a2a20", 0.5), (0.5, "#3a2a20", 0.2),
                                                               (1, "#3a2a20", 0)], cx=ox, cy=st, r=300, user=True))
        corn_dolly(s, 236, st - 120, 0.5, ow)
    stones(s, x0, max(top, st), x1, fl, course=40, fill=STONE, seed=11, min_w=46, max_w=100)
    s.rect(x0, top, x1 - x0, fl - top, fill=s.linear([(0, "#2a1a14", 0.25), (0.1, "#2a1a14", 0), (0.9, "#2a1a14", 0),
                                                      (1, "#2a1a14", 0.3)], x1="0%", y1="0%", x2="100%", y2="0%"))
    s.rect(x0, top, x1 - x0, fl - top, stroke=INK, stroke_width=ow)
    # The hearth opening: soot-black at the back, the fire's glow on its stones.
    ox, oy, ow_, oh = H["opening"]
    s.rect(ox, oy, ow_, oh, fill=s.linear([(0, "#1a1210"), (0.7, "#2e1e16"), (1, "#4a2e1e")]), stroke=INK,
           stroke_width=ow)
    stones(s, ox + 8, oy + 40, ox + ow_ - 8, oy + oh, course=34, fill="#4a3a30", mortar="#20160f", seed=12, min_w=40,
           max_w=80, joint="#120c08")
    s.rect(ox + 8, oy + 40, ow_ - 16, oh - 40, fill=s.linear([(0, "#0c0806", 0.75), (0.6, "#0c0806", 0.35),
                                                             (1, "#0c0806", 0.1)]))
    # The hearth shelf: a slab let into the opening's right side.
    sx, sy, sw = H["shelf"]
    s.rect(sx, sy, sw, 18, rx=3, fill=s.linear([(0, shade(STONE, 0.2)), (1, STONE_D)]), stroke=INK, stroke_width=ow)
    s.rect(sx + 4, sy + 18, sw - 8, 10, fill="#000000", opacity=0.35)
    # The mantel beam over the opening, herbs drying and a copper pan hanging from it.
    timber(s, ox - 14, oy - 40, ow_ + 28, 44, ow=ow, colour=WOOD_D, seed=3)
    for i, hx in enumerate((ox + 40, ox + 96, ox + 300)):
        s.line(hx, oy + 4, hx, oy + 30, stroke="#6a5040", width=2)
        d = " ".join("M%s,%s l%s,%s" % (fmt(hx), fmt(oy + 28), fmt((j - 2) * 7), fmt(40 + abs(j - 2) * -4)) for j in range(5))
        s.path(d, stroke=SAGE_D if i != 1 else "#8a7a4a", stroke_width=5, stroke_linecap="round")
        s.path(d, stroke=SAGE if i != 1 else WHEAT, stroke_width=2.4, stroke_linecap="round", opacity=0.8)
    px = ox + 200
    s.line(px, oy + 4, px, oy + 22, stroke=INK, width=3)
    s.circle(px, oy + 56, 30, fill=s.radial([(0, "#f0a070"), (0.6, "#c06a3a"), (1, "#7a3a1a")], cx="35%", cy="30%"),
             stroke=INK, stroke_width=ow)
    s.rect(px - 5, oy + 18, 10, 14, fill="#7a3a1a", stroke=INK, stroke_width=ow * 0.6)
    # The bread oven's brick arch and its log niche.
    bx, by, bw, bh = H["oven"]
    bricks(s, bx - 20, by - 34, bx + bw + 20, by + bh + 14, bw=30, bh=14, fill=TERRACOTTA, seed=5)
    s.rect(bx - 20, by - 34, bw + 40, bh + 48, rx=6, stroke=INK, stroke_width=ow)
    s.rect(bx - 26, by + bh + 14, bw + 52, 16, rx=3, fill=s.linear([(0, shade(STONE, 0.2)), (1, STONE_D)]), stroke=INK,
           stroke_width=ow)
    ny = by + bh + 36
    s.rect(bx, ny, bw, fl - ny - 6, fill="#1a120c", stroke=INK, stroke_width=ow)
    for i, (lx, ly) in enumerate(((bx + 34, fl - 30), (bx + 90, fl - 30), (bx + 146, fl - 30), (bx + 62, fl - 78),
                                  (bx + 118, fl - 78))):
        s.circle(lx, ly, 25, fill=s.radial([(0, "#e8c890"), (0.55, "#c8a06a"), (1, WOOD_D)]), stroke=INK,
                 stroke_width=ow)
        s.circle(lx, ly, 12, stroke="#a07a4a", stroke_width=2)
    # The hearthstone.
    s.rect(ox - 20, fl - 8, ow_ + 40, 16, rx=4, fill=s.linear([(0, shade(STONE, 0.25)), (1, STONE_D)]), stroke=INK,
           stroke_width=ow)


def corn_dolly(s, x, y, k, ow):
    """A corn dolly: last year's harvest plaited into a knot and hung by a red ribbon, (x, y) its
    ribbon's nail."""
    group(s, x, y, k)
    w = ow / k
    s.circle(0, 0, 4, fill=IRON, stroke=INK, stroke_width=w * 0.6)
    s.path("M0,0 L-10,30 M0,0 L10,30", stroke=APPLE, stroke_width=4)
    body = "M0,30 C40,50 46,110 20,150 C10,166 -10,166 -20,150 C-46,110 -40,50 0,30 Z"
    s.path(body, fill=s.linear([(0, WHEAT_L), (1, WHEAT_D)]), stroke=INK, stroke_width=w)
    plait = " ".join("M%s,%s q8,6 16,0" % (fmt(-8 + (i % 2) * 4), fmt(50 + i * 12)) for i in range(8))
    s.path(plait, stroke=WHEAT_D, stroke_width=2.2)
    for a in (-30, -15, 0, 15, 30):
        ex, ey = 40 * math.sin(math.radians(a)), 150 + 50 * math.cos(math.radians(a))
        s.path("M0,150 L%s,%s" % (fmt(ex), fmt(ey)), stroke=WHEAT_D, stroke_width=3)
        s.ellipse(ex, ey, 5, 10, fill=WHEAT, stroke=INK, stroke_width=w * 0.6,
                  transform="rotate(%s %s %s)" % (fmt(-a), fmt(ex), fmt(ey)))
    s.path("M-14,140 q14,10 28,0", stroke=APPLE, stroke_width=5)
    s.close()


def oven_door(s, ow, state="shut", glow=0.0):
    """The bread oven's mouth. state: 'shut' (the iron door closed, dark), 'open' (the door swung
    to the left on its hinge, the empty cold oven), 'sticks' (apple-wood laid in, a first spark),
    'burning' (flames inside), 'glowing' (the door shut on a hot oven, light round its edge)."""
    bx, by, bw, bh = HEARTH["oven"]
    r = bw / 2.0
    arch = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (fmt(bx), fmt(by + bh), fmt(bx), fmt(by + r * 0.6), fmt(r),
                                                         fmt(r * 0.6), fmt(bx + bw), fmt(by + r * 0.6), fmt(bx + bw),
                                                         fmt(by + bh))
    if state in ("shut", "glowing"):
        if state == "glowing":
            s.path(arch, stroke=FIRE_L, stroke_width=ow * 4, opacity=0.8)
            s.glow(bx + r, by + bh * 0.6, bw * 1.2, FIRE, 0.45)
        s.path(arch, fill=s.linear([(0, IRON_L), (0.5, IRON), (1, IRON_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
        for yy in (by + bh * 0.45, by + bh * 0.8):
            s.rect(bx + 6, yy - 6, bw - 12, 12, rx=3, fill=IRON_D, stroke=INK, stroke_width=ow * 0.6)
            for xx in (bx + 16, bx + bw - 16):
                s.circle(xx, yy, 4, fill=IRON_L)
        s.rect(bx + r - 30, by + bh * 0.6, 60, 14, rx=7, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
               stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(bx + 20), fmt(by + bh - 10), fmt(bx + 16), fmt(by + bh * 0.5), fmt(bx + 30),
                                             fmt(by + r * 0.5), fmt(bx + r), fmt(by + r * 0.3)),
               stroke="#8a8f98", stroke_width=ow * 1.2, opacity=0.5, stroke_linecap="round")
        return
    # Open: the dark vault of the oven, then what is in it, then the door leaf at the left.
    s.path(arch, fill=s.radial([(0, "#3a2418"), (1, "#100a06")], cx="50%", cy="70%"), stroke=INK, stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(bx + 10), fmt(by + bh - 20), fmt(bx + 40), fmt(by + bh - 34),
                                         fmt(bx + bw - 40), fmt(by + bh - 34), fmt(bx + bw - 10), fmt(by + bh - 20)),
           stroke="#4a3020", stroke_width=3)
    cx, cy = bx + r, by + bh - 26
    if state == "sticks":
        for i in range(5):
            s.path("M%s,%s L%s,%s" % (fmt(cx - 60 + i * 8), fmt(cy + 6 - i * 4), fmt(cx + 40 + i * 6), fmt(cy - 10 - i * 3)),
                   stroke=INK, stroke_width=11 + ow, stroke_linecap="round")
            s.path("M%s,%s L%s,%s" % (fmt(cx - 60 + i * 8), fmt(cy + 6 - i * 4), fmt(cx + 40 + i * 6), fmt(cy - 10 - i * 3)),
                   stroke="#8a6a52", stroke_width=11, stroke_linecap="round")
        s.glow(cx - 20, cy, 40, FIRE, 0.8)
        s.poly(star_points(cx - 20, cy - 6, 14, 5, n=4), fill="#fff4c8", stroke=FIRE, stroke_width=1.5)
    elif state == "burning":
        s.glow(cx, cy - 20, bw * 0.9, FIRE, 0.7)
        characters.fire(s, cx, cy + 18, 0.55, level="high", ow=ow)
    if glow:
        s.glow(cx, cy, bw, FIRE_L, glow)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(bx), fmt(by + r * 0.6), fmt(bx - 50), fmt(by + r * 0.6 + 20),
                                              fmt(bx - 50), fmt(by + bh + 6), fmt(bx), fmt(by + bh)),
           fill=s.linear([(0, IRON_D), (1, IRON_L)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")


def carved_beam(s, ow, lit=0.0):
    """The oak beam over the bread oven with the four carved roundels of the harvest rhyme: sun,
    rain cloud, wheat sheaf, moon. lit 0: in shadow, the carving not readable; 1: lit by the oven,
    every roundel clear."""
    bx, by, bw, bh = HEARTH["beam"]
    col = mix("#3e2a1c", WOOD, 0.35 + 0.65 * lit)
    timber(s, bx, by, bw, bh, ow=ow, colour=col, vertical=False, seed=7)
    rr = HEARTH["roundel_r"]
    for (cx, cy), name in zip(HEARTH["roundels"], RHYME):
        s.circle(cx, cy, rr, fill=mix("#2e2016", "#8a6040", lit))
        roundel_border(s, cx, cy, rr, ow, material="oak", lit=lit)
        harvest_relief(s, name, cx, cy, rr * 1.45, ow * 0.8, material="oak", lit=max(0.05, lit))
    if lit < 0.5:
        # Shadow over the beam: the cold oven throws no light up.
        s.rect(bx, by, bw, bh, fill="#120a06", opacity=0.55 * (1 - lit))


def trivet(s, x, y, k, ow_px=2.2):
    """The iron trivet Pottle stands on over its fire: a ring on three splayed legs; (x, y) is the
    ring's middle, the legs reach down 56 units."""
    ow = ow_px / k
    group(s, x, y, k)
    for dx, ex in ((-120, -150), (0, 0), (120, 150)):
        s.path("M%s,0 L%s,56" % (fmt(dx), fmt(ex)), stroke=INK, stroke_width=10 + 2 * ow, stroke_linecap="round")
        s.path("M%s,0 L%s,56" % (fmt(dx), fmt(ex)), stroke=IRON, stroke_width=10, stroke_linecap="round")
    s.ellipse(0, 0, 130, 16, stroke=INK, stroke_width=10 + 2 * ow)
    s.ellipse(0, 0, 130, 16, stroke=IRON_L, stroke_width=10)
    s.close()


def hearth_fire(s, ow, level="low"):
    """Pottle's fire on the hearthstone under the trivet, and the trivet."""
    px, py, pk = HEARTH["pottle"]
    fl = HEARTH["floor"]
    if level:
        characters.fire(s, px, fl - 4, 0.62, level=level, ow=ow)
    trivet(s, px, py - 4, pk, ow)


def hearth_plates(s, ow, count=4):
    """The plate stack lying on the hearth shelf."""
    sx, sy, sw = HEARTH["shelf"]
    for i in range(count):
        plate(s, sx + sw / 2.0, sy - 6 - i * 9, sw * 0.46, ow, tilt=0.32, face_down=(i < count - 1),
              animal=None)
