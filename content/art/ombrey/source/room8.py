"""Room 8, the orchard across the river: the old apple tree with the big apple out of reach, the
mill gate in the hedge with Posy's fruit lock, the ladder box under the hives, the goat lying on
its bundle of apple-wood.

Light: dappled evening sun through the leaves, coming from the upper right where the mill stands
against the low sun; the mist is thin on this side of the river. The tree's branch with the big
apple reaches to the right of its trunk, towards the gate, in both views of it.
"""

import math

import art
from art import (picture, sprite, hotspot, light_layer, view_layer, flowers, grass_blades, fmt, shade, mix, limb,
                 outline, contact_shadow, rng, INK, MIST, DUSK, SAGE, SAGE_D, SAGE_L, WOOD, WOOD_D, WOOD_L, WHEAT,
                 STRAW, STRAW_D, APPLE, IRON, IRON_D, IRON_L, BRASS, BRASS_D, BRASS_L, DYE_RED, SILVER_L, SILVER_D,
                 VIEW_W, VIEW_H)
import animals
import items
import pieces

ROOM = "orchard"


# Shared pieces of the two views of the tree and the gate --------------------------------------
def apple_at(x, y, k):
    ax, ay = pieces.TREE["apple"]
    return x - ax * k, y + (ay + 40) * k


def apple_picked(s, x, y, k, ow=None):
    """Leaves and the empty twig where the big apple hung."""
    ax, ay = apple_at(x, y, k)
    ow = outline(k) * k if ow is None else ow
    s.circle(ax - 6 * k, ay + 2 * k, 52 * k, fill=s.radial([(0, SAGE_L), (0.6, SAGE), (1, SAGE_D)], cx="40%", cy="30%"),
             stroke=INK, stroke_width=ow)
    leaves = []
    for (dx, dy) in ((-30, -10), (4, 6), (18, -24), (-16, 24), (26, 14), (-36, 16)):
        leaves.append("M%s,%s q%s,%s %s,0 q%s,%s %s,0" % (fmt(ax + dx * k), fmt(ay + dy * k), fmt(6 * k), fmt(-8 * k),
                                                      fmt(12 * k), fmt(-6 * k), fmt(8 * k), fmt(-12 * k)))
    s.path(" ".join(leaves), fill=SAGE_D, opacity=0.5)
    tx, ty = ax, y + (pieces.TREE["apple"][1] - 6) * k
    s.path("M%s,%s l%s,%s" % (fmt(tx - 4 * k), fmt(ty), fmt(4 * k), fmt(18 * k)), stroke=INK,
           stroke_width=4 * k + ow, stroke_linecap="round")
    s.path("M%s,%s l%s,%s" % (fmt(tx - 4 * k), fmt(ty), fmt(4 * k), fmt(18 * k)), stroke="#7a6250",
           stroke_width=4 * k, stroke_linecap="round")


# Posy's lock plate, as the gate view shows it (plate 344 x 210 with its top-left at (348, 372));
# the orchard view draws the same plate smaller.
PLATE = (348, 372, 344, 210)
WINDOWS = [(362 + 80 * i, 390, 76, 76) for i in range(4)]
LATCH = (470, 490, 90, 80)
ANSWER = ("pear", "cherry", "apple", "plum")


def lock_plate(s, ow, fruits=None, latch_up=False):
    """Posy's painted board on the gate: four iron-rimmed windows, a painted cuckoo, a brass latch
    under a painted heart. fruits: four fruit names shown in the windows (the solved frame)."""
    x, y, w, h = PLATE
    s.rect(x + 6, y + 8, w, h, rx=16, fill=INK, opacity=0.25)
    s.rect(x, y, w, h, rx=16, fill=s.linear([(0, "#fbf2dc"), (1, "#e2d2b0")]), stroke=INK, stroke_width=ow)
    s.rect(x + 8, y + 8, w - 16, h - 16, rx=11, stroke="#c8503c", stroke_width=ow * 0.9, stroke_dasharray="10,8",
           opacity=0.7)
    # Twine tying the board to the gate's rails.
    for tx in (x + 28, x + w - 28):
        s.path("M%s,%s v-20 M%s,%s v20" % (fmt(tx), fmt(y + 4), fmt(tx), fmt(y + h - 4)), stroke="#b89a6a",
               stroke_width=5, stroke_linecap="round")
    for i, (wx, wy, ww, wh) in enumerate(WINDOWS):
        s.rect(wx - 4, wy - 4, ww + 8, wh + 8, rx=10, fill=s.linear([(0, IRON_L), (1, IRON_D)]), stroke=INK,
               stroke_width=ow)
        s.rect(wx + 2, wy + 2, ww - 4, wh - 4, rx=7, fill=s.linear([(0, "#2a2a30"), (1, "#4a4a52")]))
        if fruits:
            dial_face(s, wx, wy, ww, fruits[i], ow)
    # The painted cuckoo at the lower left, with a spray of leaves; a red flower at the right.
    pieces.cuckoo_bird(s, x + 62, y + 160, 86, ow * 0.8)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x + 20), fmt(y + 196), fmt(x + 50), fmt(y + 184), fmt(x + 80),
                                         fmt(y + 190), fmt(x + 110), fmt(y + 180)), stroke=pieces.SAGE_D,
           stroke_width=ow, stroke_linecap="round")
    for (fx, fy) in ((x + 258, y + 160), (x + 296, y + 150), (x + 280, y + 186)):
        for j in range(5):
            a = j * 2 * math.pi / 5
            s.circle(fx + 9 * math.cos(a), fy + 9 * math.sin(a), 7, fill=DYE_RED, stroke=INK, stroke_width=ow * 0.5)
        s.circle(fx, fy, 5, fill=pieces.DYE_YELLOW)
    # The latch: a brass tongue in a keeper, under a painted heart.
    lx, ly, lw, lh = LATCH
    cx = lx + lw / 2.0
    s.path("M%s,%s c-10,-14 -30,-4 -20,10 l20,16 l20,-16 c10,-14 -10,-24 -20,-10 Z" % (fmt(cx), fmt(ly + 6)),
           fill=DYE_RED, stroke=INK, stroke_width=ow * 0.8)
    s.rect(lx + 6, ly + 30, lw - 12, 40, rx=8, fill=s.linear([(0, IRON_L), (1, IRON_D)]), stroke=INK, stroke_width=ow)
    tongue_y = ly + 24 if latch_up else ly + 38
    s.rect(cx - 26, tongue_y, 52, 24, rx=8, fill=s.linear([(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)]), stroke=INK,
           stroke_width=ow)
    s.circle(cx, tongue_y + 12, 5, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.6)


def dial_face(s, x, y, size, fruit, ow):
    """One window of the lock as its dial shows it: a painted cream tile with a fruit."""
    s.rect(x, y, size, size, rx=8, fill=s.linear([(0, "#fffaf0"), (1, "#eadcc0")]), stroke=INK, stroke_width=ow * 0.8)
    s.rect(x + 3, y + size - 10, size - 6, 7, rx=3, fill="#000000", opacity=0.08)
    pieces.fruit_icon(s, fruit, x + size / 2.0, y + size / 2.0 + 2, size * 0.78, ow * 0.8)


def gate(s, k, swing=0.0, ow=None, fruits=None, latch_up=False, plate=True):
    """The gate leaf in the gate view's units, hung between the posts at 330 and 710 on y 690."""
    ow = 3.2 if ow is None else ow
    pieces.gate_leaf(s, 352, 690, 690, k, ow=ow, plate=False, swing=swing)
    if plate and swing < 0.95:
        f = 1 - 0.75 * swing
        s.open("translate(352,0) scale(%s,1) translate(-352,0)" % fmt(f))
        lock_plate(s, ow, fruits=fruits, latch_up=latch_up)
        s.close()


def orchard_sky(s, horizon, seed=0, mill=None):
    """The evening over the orchard: a clearer sky than over the river, the sun low behind the
    mill on its rise, a thin mist at the horizon."""
    art.sky(s, horizon + 40, top=mix(DUSK, "#a8a0b8", 0.4), horizon="#f6dcae", sun=(600, horizon - 90, 30))
    r = rng("orchard sky", seed)
    for i in range(4):
        cx, cy = r.uniform(40, 680), r.uniform(30, horizon * 0.5)
        s.ellipse(cx, cy, r.uniform(140, 260), r.uniform(10, 16), fill=s.radial([(0, "#fbe2c8", 0.5), (1, "#fbe2c8", 0)]))
    art.hills(s, horizon - 30, 18, mix(SAGE, MIST, 0.55), seed=seed, bottom=horizon + 60, opacity=0.85)
    if mill:
        mx, my, mk, sails = mill
        pieces.windmill(s, mx, my, mk, sails=sails, ow=outline(mk) * mk * 0.8)
    art.tree_line(s, horizon - 4, 40, mix(SAGE_D, MIST, 0.45), seed=seed + 1, opacity=0.8)
    art.mist_band(s, horizon - 20, 60, opacity=0.4, seed=seed + 2)


def meadow(s, y0, seed=0, k=1.0):
    """The orchard's grass from y0 to the front, with tufts."""
    s.rect(0, y0, VIEW_W, VIEW_H - y0, fill=s.linear([(0, mix(SAGE_L, "#e8e0a0", 0.25)), (0.5, SAGE), (1, SAGE_D)]))
    art.tufts(s, 0, VIEW_W, y0 + 10, VIEW_H, n=int(70 * k), colour=shade(SAGE_D, -0.15), k=k, seed=seed)


def windfalls(s, pts, ow_px=2.2):
    """Old windfalls in the grass: small, bruised brown and half eaten by wasps, nothing like the
    big red apple on the tree."""
    for (x, y, r, bite) in pts:
        s.ellipse(x + r * 0.2, y + r * 0.7, r * 1.1, r * 0.35, fill=INK, opacity=0.2)
        s.circle(x, y, r, fill=s.radial([(0, "#b88a5a"), (0.6, "#8a5a3a"), (1, "#5a3a28")], cx="35%", cy="30%"),
                 stroke=INK, stroke_width=ow_px)
        s.ellipse(x - r * 0.3, y + r * 0.2, r * 0.35, r * 0.25, fill="#4a3020", opacity=0.6)
        if bite:
            s.path("M%s,%s a%s,%s 0 0 0 %s,%s" % (fmt(x + r * 0.5), fmt(y - r * 0.8), fmt(r * 0.4), fmt(r * 0.4),
                                                 fmt(r * 0.3), fmt(r * 0.9)), fill="#f4e6c0", stroke=INK,
                   stroke_width=ow_px * 0.8)
        s.path("M%s,%s l%s,%s" % (fmt(x), fmt(y - r), fmt(r * 0.15), fmt(-r * 0.45)), stroke=INK,
               stroke_width=ow_px, stroke_linecap="round")


def skep(s, cx, y, w, ow):
    """A straw beehive, coiled, on its board; a dark door at its foot."""
    h = w * 0.9
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(cx - w / 2.0), fmt(y), fmt(cx - w * 0.56), fmt(y - h * 0.9), fmt(cx - w * 0.2), fmt(y - h * 1.05),
        fmt(cx), fmt(y - h), fmt(cx + w * 0.2), fmt(y - h * 1.05), fmt(cx + w * 0.56), fmt(y - h * 0.9),
        fmt(cx + w / 2.0), fmt(y))
    s.path(d, fill=s.radial([(0, shade(STRAW, 0.3)), (0.7, STRAW), (1, STRAW_D)], cx="40%", cy="35%"), stroke=INK,
           stroke_width=ow)
    rings = []
    for i in range(1, 7):
        t = i / 7.0
        yy = y - h * t
        hw = w / 2.0 * math.sqrt(max(0.0, 1 - t ** 2.2)) * 1.02
        rings.append("M%s,%s Q%s,%s %s,%s" % (fmt(cx - hw), fmt(yy), fmt(cx), fmt(yy + h * 0.08), fmt(cx + hw), fmt(yy)))
    s.path(" ".join(rings), stroke=STRAW_D, stroke_width=ow * 0.9, opacity=0.8)
    s.path("M%s,%s a%s,%s 0 0 1 %s,0 Z" % (fmt(cx - w * 0.1), fmt(y), fmt(w * 0.1), fmt(w * 0.09), fmt(w * 0.2)),
           fill="#2a1a10", stroke=INK, stroke_width=ow * 0.7)


def bees(s, pts, ow_px=1.6):
    for (x, y) in pts:
        s.ellipse(x - 3, y - 4, 3.4, 2.2, fill="#ffffff", opacity=0.7, stroke=INK, stroke_width=0.6)
        s.ellipse(x + 3, y - 4, 3.4, 2.2, fill="#ffffff", opacity=0.7, stroke=INK, stroke_width=0.6)
        s.ellipse(x, y, 4.6, 3.4, fill=pieces.DYE_YELLOW, stroke=INK, stroke_width=ow_px * 0.6)
        s.path("M%s,%s v6" % (fmt(x - 1), fmt(y - 3)), stroke=INK, stroke_width=1.4)


def ladder_box(s, x0, y0, x1, y1, k, state="shut", ow=None):
    """The long box under the hives: a plank chest seen from the front and a little above, its
    lid painted with a washing line (shut) or raised (open)."""
    ow = 2.2 if ow is None else ow
    depth = (y1 - y0) * 0.38
    top = y0 + depth
    contact_shadow(s, (x0 + x1) / 2.0, y1 + 2, (x1 - x0) * 0.56, 10 * k, 0.35)
    # The front.
    s.rect(x0, top, x1 - x0, y1 - top, rx=3 * k, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    art.grain(s, x0 + 4, top + 4, x1 - x0 - 8, y1 - top - 8, shade(WOOD_D, -0.3), n=3, vertical=False,
              opacity=0.4, width=1.2 * k)
    for bx in (x0 + 12 * k, x1 - 22 * k):
        s.rect(bx, top + 4 * k, 10 * k, y1 - top - 8 * k, fill=IRON_L, stroke=INK, stroke_width=ow * 0.7)
    if state == "shut":
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0 + 10 * k), fmt(y0), fmt(x1 - 10 * k), fmt(y0), fmt(x1),
                                                  fmt(top), fmt(x0), fmt(top)),
               fill=s.linear([(0, "#9ec4dc"), (1, "#7aa6c4")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
        # The painted washing line with three little shirts, and the peg latch at the front.
        ly = y0 + depth * 0.35
        s.path("M%s,%s L%s,%s" % (fmt(x0 + 20 * k), fmt(ly), fmt(x1 - 20 * k), fmt(ly)), stroke=INK,
               stroke_width=ow * 0.6)
        for i in range(3):
            px = x0 + (x1 - x0) * (0.25 + 0.25 * i)
            pieces.shirt(s, px, ly + depth * 0.24, depth * 0.42, depth * 0.44, pieces.UNDYED, ow * 0.5, pegs=False)
        cx = (x0 + x1) / 2.0
        s.rect(cx - 5 * k, top - 6 * k, 10 * k, 24 * k, rx=3 * k, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.7)
    else:
        # The lid raised against the hive bench, the dark inside.
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0 + 10 * k), fmt(y0), fmt(x1 - 10 * k), fmt(y0), fmt(x1),
                                                  fmt(top), fmt(x0), fmt(top)),
               fill=s.linear([(0, "#2a1c12"), (1, "#4a3222")]), stroke=INK, stroke_width=ow)
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0 + 10 * k), fmt(y0), fmt(x1 - 10 * k), fmt(y0),
                                                  fmt(x1 - 4 * k), fmt(y0 - depth * 0.55), fmt(x0 + 4 * k),
                                                  fmt(y0 - depth * 0.55)),
               fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M%s,%s L%s,%s" % (fmt(x0 + 10 * k), fmt(y0 - 3 * k), fmt(x1 - 10 * k), fmt(y0 - 3 * k)), stroke=WOOD_D,
               stroke_width=3 * k)


# The tree and the gate as the gate view shows them; the orchard view shows the same set smaller.
# A frame (x, y, f) maps the gate view's points into a view: (x + f * gx, y + f * gy).
F0801 = (0, 0, 1.0)
F08 = (301.4, 180.2, 0.42)
TREE = (-1, 734, 1.2)              # the tree's foot and scale in the gate view
MILL = (588, 395, 0.524)           # the mill beyond the hedge


def at(F, x, y):
    return F[0] + F[2] * x, F[1] + F[2] * y


def set_open(s, F):
    s.open("translate(%s,%s) scale(%s)" % (fmt(F[0]), fmt(F[1]), fmt(F[2])))


def tree_and_posts(s, F, ow_px):
    """The gate posts and the tree, drawn in the gate view's units through the frame F."""
    set_open(s, F)
    ow = ow_px / F[2]
    pieces.gate_posts(s, 330, 710, 690, 1.4, h=300, ow=ow)
    x, y, k = TREE
    s.open("translate(%s,%s) scale(-1,1)" % (fmt(x), fmt(y)))
    pieces.apple_tree(s, 0, 0, k, apple=False, apples=False, ow=ow)
    s.close()
    ax, ay = apple_at(x, y, k)
    items.place(s, "item009", ax, ay, 92 * k, ow_px=ow)
    s.close()


def picked_at(s, F, ow_px):
    set_open(s, F)
    x, y, k = TREE
    apple_picked(s, x, y, k, ow=ow_px / F[2])
    s.close()


def gate_at(s, F, ow_px, **kw):
    set_open(s, F)
    gate(s, 1.4, ow=ow_px / F[2], **kw)
    s.close()


def far_fruit_trees(s, pts, ow_px=2.2):
    """Smaller fruit trees of the orchard behind the hedge: a trunk and a round crown."""
    for (x, y, k) in pts:
        s.rect(x - 8 * k, y - 90 * k, 16 * k, 90 * k, fill=mix("#5a4636", MIST, 0.3), stroke=INK, stroke_width=ow_px)
        for (dx, dy, rr) in ((-40, -120, 50), (30, -130, 56), (0, -170, 54), (-10, -110, 44)):
            s.circle(x + dx * k, y + dy * k, rr * k, fill=s.radial([(0, mix(SAGE_L, MIST, 0.3)), (1, mix(SAGE_D, MIST, 0.3))],
                                                                   cx="40%", cy="30%"), stroke=INK, stroke_width=ow_px)
        for (dx, dy) in ((-30, -130), (24, -150), (10, -110)):
            s.circle(x + dx * k, y + dy * k, 6 * k, fill=mix(APPLE, MIST, 0.3))


# View 08: the orchard ---------------------------------------------------------------------------
BOX08 = (480, 604, 702, 700)
GOAT08 = (146, 690, 0.42)


def _08_base(s):
    mx, my, mk = MILL
    mx, my = at(F08, mx, my)
    orchard_sky(s, 336, seed=8, mill=(mx, my, mk * F08[2], 12))
    meadow(s, 330, seed=8)
    far_fruit_trees(s, [(60, 350, 0.7), (690, 346, 0.6), (170, 344, 0.5)])
    # The hedge with its gap for the gate, the path through to the mill.
    s.poly([at(F08, 345, 690), at(F08, 712, 690), at(F08, 631, 409), at(F08, 536, 409)],
           fill=s.linear([(0, "#cdb48a"), (1, "#b09670")]))
    art.hedge(s, -10, 446, 470, 122, seed=8)
    art.hedge(s, 600, 730, 470, 118, seed=9)
    # The hives on their bench behind the box.
    ow = 2.2
    for lx in (500, 690):
        s.rect(lx - 5, 584, 10, 40, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.rect(484, 578, 236, 12, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    skep(s, 540, 580, 74, ow)
    skep(s, 626, 580, 80, ow)
    bees(s, [(590, 520), (604, 540), (660, 506), (520, 530)])
    tree_and_posts(s, F08, 2.2)
    ladder_box(s, *BOX08, k=0.5, state="shut")
    windfalls(s, [(250, 560, 8, False), (96, 560, 7, True), (440, 540, 7, False), (380, 744, 12, False),
                  (610, 760, 11, True), (60, 772, 12, False), (210, 720, 10, False)])
    flowers(s, [(30, 600), (420, 590), (690, 734), (160, 760), (520, 784), (280, 788)], r=6)
    grass_blades(s, 0, 720, 806, 60, seed=8, height=40, colour=SAGE)


def _08_picker(s):
    items.place(s, "item017", 336, 652, 232, rotate=34, ow_px=2.2)


def _08_box_open(s):
    ladder_box(s, *BOX08, k=0.5, state="open")


def _08_goat(s, state):
    x, y, k = GOAT08
    if state == "wood":
        items.place(s, "item007", x + 4, y - 14, 150, ow_px=2.2)
        animals.goat(s, x, y - 4, k, "stare", ow=2.2)
    else:
        animals.goat(s, x, y, k * 0.95, "chew", ow=2.2, lying=False)


L08 = dict(key=(600, 250, 460), fill=(120, 500, 300),
           pools=((330, 600, 120, "#fff2bf", 0.26), (120, 520, 80, "#fff2bf", 0.24), (560, 680, 90, "#fff2bf", 0.2),
                  (250, 760, 100, "#fff2bf", 0.22), (420, 520, 60, "#fff2bf", 0.22), (60, 660, 70, "#fff2bf", 0.2)),
           shafts=(([(520, 160), (640, 200), (420, 700), (300, 700)], "#fff6d8", 0.14),))


def build_08():
    base = view_layer("08_base", _08_base)
    picker = view_layer("08_picker", _08_picker)
    light = "rooms/08_light"
    light_layer(light, ROOM, **L08)
    sprite("08_picker", [base, picker, light])
    sprite("08_base", [base, light])
    for name, draw, args in (("08_apple_picked", picked_at, (F08, 2.2)), ("08_box_open", _08_box_open, ()),
                             ("08_goat_wood", _08_goat, ("wood",)), ("08_goat_eating", _08_goat, ("eating",)),
                             ("08_gate_shut", gate_at, (F08, 2.2)),
                             ("08_gate_open", lambda s: gate_at(s, F08, 2.2, swing=1.0), ())):
        sprite(name, [view_layer(name, draw, *args)])
    hotspot("08", "`Picker`: pick-up Item017", 240, 610, 210, 90, '"item"')
    hotspot("08", "`TreeAndGate`: zoom 08_01", 160, 30, 480, 470)
    hotspot("08", "`Box`: zoom 08_02", 470, 590, 230, 110)
    hotspot("08", "`Goat`: zoom 08_03", 40, 570, 190, 130)


# View 08_01: the apple tree and the mill gate ---------------------------------------------------
def _08_01_base(s):
    mx, my, mk = MILL
    orchard_sky(s, 380, seed=81, mill=(mx, my, mk, 12))
    meadow(s, 396, seed=81, k=1.6)
    s.poly([(345, 690), (712, 690), (631, 409), (536, 409)], fill=s.linear([(0, "#c0a67c"), (1, "#d8c098")]))
    art.hedge(s, -10, 345, 690, 290, k=2.0, seed=81)
    art.hedge(s, 708, 740, 690, 286, k=2.0, seed=82)
    tree_and_posts(s, F0801, 3.2)
    # The foreground: the meadow's edge with windfalls and dandelions.
    s.rect(0, 690, 720, 110, fill=s.linear([(0, SAGE), (1, SAGE_D)]))
    art.tufts(s, 0, 720, 694, 800, n=50, colour=shade(SAGE_D, -0.2), k=1.6, seed=81)
    windfalls(s, [(120, 740, 20, False), (560, 770, 18, True), (250, 790, 16, False), (690, 730, 15, False)],
              ow_px=3.2)
    flowers(s, [(60, 720), (200, 760), (480, 740), (630, 790), (380, 780)], r=9, ow_px=2.2)
    grass_blades(s, 0, 720, 806, 40, k=1.5, seed=81, height=50, colour=SAGE)


def _08_01_picker(s, stage):
    """The player lifts the picker to the apple (1) and the apple drops into its cup (2). The
    pole runs on out of the frame at the lower left, where the player holds it."""
    ax, ay = apple_at(*TREE)
    k = 1.5
    cx, cy = ax - 76 + (0 if stage == 1 else -10), ay + 40 + (0 if stage == 1 else 40)
    bx, by = cx + (24 - 100) * k, cy + (190 - 100) * k
    limb(s, [(bx - 200, by + 300), (bx + 2, by - 2)], 9 * k, "#c8a06a", 3.2, cap="butt", highlight="#f4dcae")
    if stage == 2:
        x, y, kk = TREE
        apple_picked(s, x, y, kk, ow=3.2)
        items.place(s, "item009", cx + 76, cy - 92, 92 * kk * 0.92, ow_px=3.2)
        for (dx, dy) in ((-60, -60), (50, -80), (-30, -110)):
            s.path("M%s,%s l%s,%s" % (fmt(cx + 76 + dx), fmt(cy - 80 + dy), fmt(-dx * 0.2), fmt(-dy * 0.2)),
                   stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.8)
    items.place(s, "item017", cx, cy, 200 * k, ow_px=3.2)


def _08_01_gate(s, stage):
    if stage == "lock":
        gate(s, 1.4)
    elif stage == "unlocked":
        gate(s, 1.4, fruits=ANSWER, latch_up=True)
    elif stage == "swing":
        gate(s, 1.4, swing=0.5, fruits=ANSWER, latch_up=True)
    else:
        gate(s, 1.4, swing=1.0)


L0801 = dict(key=(620, 240, 520), fill=(160, 600, 360),
             pools=((420, 740, 160, "#fff2bf", 0.2), (120, 560, 120, "#fff2bf", 0.15)),
             shafts=(([(540, 120), (700, 160), (560, 800), (360, 800)], "#fff6d8", 0.12),))


def dial_pictures():
    for fruit in pieces.FRUITS:
        s = picture("puzzles/dial_fruit_" + fruit, 76, 76)
        dial_face(s, 1, 1, 74, fruit, 2.6)
        sprite("dial_fruit_" + fruit, ["puzzles/dial_fruit_" + fruit])


def build_08_01():
    base = view_layer("08_01_base", _08_01_base)
    light = "rooms/08_01_light"
    light_layer(light, ROOM, **L0801)
    sprite("08_01_base", [base, light])
    sprite("08_01_apple_picked", [view_layer("08_01_apple_picked", picked_at, F0801, 3.2)])
    for name, stage in (("08_01_lock", "lock"), ("08_01_gate_1", "unlocked"), ("08_01_gate_2", "swing"),
                        ("08_01_gate_open", "open")):
        sprite(name, [view_layer(name, _08_01_gate, stage)])
    for i in (1, 2):
        sprite("08_01_pick_%d" % i, [view_layer("08_01_pick_%d" % i, _08_01_picker, i)])
    dial_pictures()
    hotspot("08_01", "`Picker/Apple`: use Item017", 190, 30, 170, 160, '"switch"')
    for i, (wx, wy, ww, wh) in enumerate(WINDOWS):
        hotspot("08_01", "`Lock/Inputs/Window%d`: dial" % (i + 1), wx, wy, ww, wh, '"input"')
    hotspot("08_01", "`Lock/Inputs/Latch`: check button", *LATCH)
    hotspot("08_01", "`GateOpen/Through`: zoom 09", 340, 200, 340, 480)


# View 08_02: the ladder box -----------------------------------------------------------------------
SHIRTS = [(120 + 170 * i, 250, 140, 150) for i in range(3)]
PEG = (320, 470, 80, 90)
LID = [(90, 172), (630, 172), (662, 470), (58, 470)]     # the lid's top face, back edge first
FRONT = (58, 470, 662, 650)


def _08_02_base(s):
    ow = 3.2
    meadow(s, 0, seed=82, k=1.8)
    # The hive bench above the box: its plank, two skeps cut by the top of the view, bees.
    s.rect(-10, 120, 740, 26, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.rect(-10, 146, 740, 12, fill="#1a0e08", opacity=0.25)
    for lx in (40, 680):
        s.rect(lx - 12, 146, 24, 60, fill=WOOD_D, stroke=INK, stroke_width=ow)
    skep(s, 220, 124, 250, ow)
    skep(s, 530, 124, 270, ow)
    bees(s, [(380, 60, ), (420, 90), (660, 40), (120, 70), (700, 150), (20, 160)], ow_px=2.2)
    # The box's shadow on the grass, windfalls and daisies round it.
    s.ellipse(360, 660, 340, 30, fill="#1a2a10", opacity=0.3)
    windfalls(s, [(40, 700, 22, True), (690, 690, 20, False), (140, 770, 24, False), (600, 780, 22, False)],
              ow_px=3.2)
    flowers(s, [(30, 620), (700, 600), (260, 740), (470, 780), (380, 720)], r=10, ow_px=2.2)
    grass_blades(s, 0, 720, 806, 40, k=1.6, seed=82, height=56, colour=SAGE)


def box_front(s, ow):
    x0, y0, x1, y1 = FRONT
    s.rect(x0, y0, x1 - x0, y1 - y0, rx=6, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    for j in range(1, 3):
        yy = y0 + (y1 - y0) * j / 3.0
        s.path("M%s,%s H%s" % (fmt(x0 + 4), fmt(yy), fmt(x1 - 4)), stroke=shade(WOOD_D, -0.3), stroke_width=2.4,
               opacity=0.7)
    art.grain(s, x0 + 6, y0 + 6, x1 - x0 - 12, y1 - y0 - 12, shade(WOOD_D, -0.35), n=6, vertical=False, opacity=0.35,
              width=1.6)
    for bx in (x0 + 24, x1 - 48):
        s.rect(bx, y0 + 6, 24, y1 - y0 - 12, rx=3, fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK, stroke_width=ow)
        for ry in (y0 + 26, y1 - 26):
            s.circle(bx + 12, ry, 4, fill=IRON_D)


def _08_02_shut(s):
    ow = 3.2
    box_front(s, ow)
    s.poly(LID, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    # Posy's painting on the lid: a blue sky, a strip of grass, two poles and the washing line.
    panel = [(112, 186), (608, 186), (636, 456), (84, 456)]
    s.poly(panel, fill=s.linear([(0, "#b8d6ea"), (1, "#8ab6d6")]), stroke=INK, stroke_width=ow * 0.7)
    s.path("M90,420 C200,404 300,414 400,406 C500,400 560,410 632,404 L636,456 L84,456 Z", fill="#8fb07a")
    s.path("M96,430 q10,-14 20,0 M200,420 q10,-14 20,0 M540,418 q10,-14 20,0 M600,426 q10,-14 20,0",
           stroke=SAGE_D, stroke_width=3)
    for (px, top) in ((98, 214), (622, 214)):
        s.rect(px - 7, top, 14, 430 - top, rx=4, fill="#8a5a34", stroke=INK, stroke_width=ow * 0.7)
    s.path("M104,262 C250,268 470,268 616,262", stroke=INK, stroke_width=3)
    s.circle(560, 214, 22, fill="#f6d26a", stroke=INK, stroke_width=ow * 0.6)
    # The pegs on the line above each shirt (the shirts are the lock's dials).
    for (sx, sy, sw, sh) in SHIRTS:
        for px in (sx + sw * 0.24, sx + sw * 0.76):
            s.rect(px - 5, sy - 4, 10, 24, rx=3, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.6)
    # The latch: a big wooden clothes peg clipping the lid to the box.
    px, py, pw, ph = PEG
    cx = px + pw / 2.0
    s.ellipse(cx + 4, py + ph - 2, 34, 6, fill=INK, opacity=0.25)
    for side in (-1, 1):
        s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            fmt(cx + side * 4), fmt(py - 6), fmt(cx + side * 22), fmt(py - 6), fmt(cx + side * 26), fmt(py + 30),
            fmt(cx + side * 18), fmt(py + 60), fmt(cx + side * 14), fmt(py + ph), fmt(cx + side * 4), fmt(py + ph)),
            fill=s.linear([(0, "#e8c896"), (1, "#b88a58")], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
            stroke_width=ow, stroke_linejoin="round")
    s.rect(cx - 20, py + 26, 40, 14, rx=6, fill=s.linear([(0, SILVER_L), (1, SILVER_D)]), stroke=INK, stroke_width=ow)
    s.path("M%s,%s h28" % (fmt(cx - 14), fmt(py + 33)), stroke=SILVER_D, stroke_width=2, stroke_dasharray="3,3")


def _08_02_open(s):
    ow = 3.2
    # The lid raised and leant back against the hive bench, its plain underside to us.
    s.path("M90,172 L630,172 L650,10 L70,10 Z", fill=s.linear([(0, WOOD), (1, WOOD_L)]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    for j in range(1, 4):
        t = j / 4.0
        s.path("M%s,%s L%s,%s" % (fmt(70 + 20 * t), fmt(10 + 162 * t), fmt(650 - 20 * t), fmt(10 + 162 * t)),
               stroke=WOOD_D, stroke_width=2.4, opacity=0.6)
    s.rect(330, 150, 60, 18, rx=4, fill=IRON_L, stroke=INK, stroke_width=ow)
    box_front(s, ow)
    # The inside: dark boards, a bed of straw.
    s.poly(LID, fill=s.linear([(0, "#2a1a10"), (1, "#5a3e26")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.poly([(106, 186), (614, 186), (640, 456), (80, 456)], fill=s.linear([(0, "#3a2616"), (1, "#6a4a2c")]))
    r = rng("box straw")
    d = []
    for i in range(120):
        x, y = r.uniform(100, 620), r.uniform(300, 452)
        a = r.uniform(-0.5, 0.5)
        d.append("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(22 * math.cos(a)), fmt(8 * math.sin(a))))
    s.path(" ".join(d), stroke=WHEAT, stroke_width=2.2, opacity=0.7, stroke_linecap="round")
    s.path("M58,470 L662,470", stroke="#ffe8c0", stroke_width=3, opacity=0.4, transform="translate(0,-5)")


def _08_02_ladder(s):
    items.place(s, "item022", 360, 380, 560, rotate=-76, ow_px=3.2)


def dial_shirt():
    s = picture("puzzles/dial_shirt", 140, 150)
    pieces.shirt(s, 70, 80, 128, 132, "#ffffff", 3.2, pegs=False, folds="#9a9a96")
    sprite("dial_shirt", ["puzzles/dial_shirt"])


L0802 = dict(key=(640, 120, 460), fill=(100, 600, 320),
             pools=((250, 330, 120, "#fff2bf", 0.16), (520, 420, 100, "#fff2bf", 0.14), (150, 720, 110, "#fff2bf", 0.16)))


def build_08_02():
    base = view_layer("08_02_base", _08_02_base)
    shut = view_layer("08_02_box_shut", _08_02_shut)
    opened = view_layer("08_02_box_open", _08_02_open)
    ladder = view_layer("08_02_ladder", _08_02_ladder)
    light = "rooms/08_02_light"
    light_layer(light, ROOM, **L0802)
    sprite("08_02_locked", [base, shut, light])
    sprite("08_02_open_ladder", [base, opened, ladder, light])
    sprite("08_02_open", [base, opened, light])
    dial_shirt()
    for i, rect in enumerate(SHIRTS):
        hotspot("08_02", "`Inputs/Shirt%d`: dial (its own dial_shirt image)" % (i + 1), *rect, sound='"input"')
    hotspot("08_02", "`Inputs/Peg`: check button", *PEG)
    hotspot("08_02", "`Ladder`: pick-up Item022", 110, 270, 500, 220, '"item"')


# View 08_03: the goat -----------------------------------------------------------------------------
def _08_03_base(s):
    orchard_sky(s, 150, seed=83)
    meadow(s, 150, seed=83, k=1.6)
    far_fruit_trees(s, [(90, 230, 0.9), (430, 220, 0.7)], ow_px=2.2)
    art.hedge(s, -10, 730, 300, 150, k=1.6, seed=83)
    # The big tree's trunk at the right, where the apple hangs out of sight above.
    s.path("M600,800 C610,700 640,560 620,420 C610,300 640,160 660,-10 L760,-10 L760,800 Z",
           fill=s.linear([(0, "#5a4636"), (0.4, "#8a7058"), (1, "#4a3a2c")], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=3.2)
    s.path("M650,700 C660,560 680,400 690,200 M700,760 C700,600 716,420 720,300", stroke="#3a2c20", stroke_width=3,
           opacity=0.6)
    s.path("M606,810 C600,770 580,746 540,736 C590,730 616,700 624,660 L640,810 Z", fill="#6a5442", stroke=INK,
           stroke_width=3.2, stroke_linejoin="round")
    windfalls(s, [(90, 700, 20, True), (520, 780, 22, False), (40, 520, 16, False)],
              ow_px=3.2)
    flowers(s, [(60, 760), (140, 610), (610, 640), (480, 790), (260, 780)], r=10, ow_px=2.2)


def _08_03_foreground(s):
    grass_blades(s, 0, 720, 806, 44, k=1.6, seed=831, height=60, colour=SAGE)


GOAT0803 = (380, 640, 1.45)


def _08_03_goat(s, state):
    x, y, k = GOAT0803
    if state in ("wood", "eat_1"):
        items.place(s, "item007", x + 10, y - 40, 430, ow_px=3.2)
        animals.goat(s, x, y, k, "stare" if state == "wood" else "eat", ow=3.2)
    elif state == "eat_2":
        s.ellipse(x + 10, y - 6, 240, 30, fill="#d8d09a", opacity=0.5)
        items.place(s, "item007", x + 70, y - 40, 360, ow_px=3.2, shadow=True)
        for (dx, dy) in ((-30, -190), (170, -170), (250, -60)):
            s.path("M%s,%s l0,-22 M%s,%s l-11,0 l22,0" % (fmt(x + 70 + dx), fmt(y + dy + 11), fmt(x + 70 + dx),
                                                         fmt(y + dy)), stroke="#fff6c8", stroke_width=4,
                   stroke_linecap="round")
        animals.goat(s, x - 150, y + 10, 1.15, "eat", ow=3.2, lying=False)
    else:
        s.ellipse(x + 10, y - 6, 240, 30, fill="#d8d09a", opacity=0.5)
        animals.goat(s, x - 20, y + 10, 1.25, "chew", ow=3.2, lying=False)


L0803 = dict(key=(660, 120, 420), fill=(100, 500, 300),
             pools=((300, 520, 160, "#fff2bf", 0.16), (520, 700, 120, "#fff2bf", 0.14)),
             shafts=(([(560, 0), (700, 0), (460, 800), (280, 800)], "#fff6d8", 0.1),))


def build_08_03():
    base = view_layer("08_03_base", _08_03_base)
    front = view_layer("08_03_front", _08_03_foreground)
    light = "rooms/08_03_light"
    light_layer(light, ROOM, **L0803)
    for name, state in (("08_03_goat", "wood"), ("08_03_goat_apple", "after"), ("08_03_eat_1", "eat_1"),
                        ("08_03_eat_2", "eat_2")):
        sprite(name, [base, view_layer(name.replace("08_03_", "08_03_goat_") if name != "08_03_goat" else
                                  "08_03_goat_wood", _08_03_goat, state), front, light])
    hotspot("08_03", "`Goat`: use Item009", 150, 250, 440, 400, '"put"')


def build():
    build_08()
    build_08_01()
    build_08_02()
    build_08_03()
