"""Room 2, the storeroom behind the kitchen: the room (02), the potato sack (02_01) and the corn
bin (02_02).

A low room of limewashed stone under one heavy beam, stone flags underfoot. Its light: a small
high window at the top right (cool, a shaft of misty daylight) and the warm spill of the kitchen
door at the left, in every view. The sack and the bin are each drawn once in a local box and
placed by one mapping per view.
"""

import math

from art import (frame_on, frame_light, picture, sprite, hotspot, light_layer, group, outline, contact_shadow, grain, rng, limb, stones,
                 timber, flag_floor, window, corners, fmt, shade, DRESSER_BLUE_D, INK, WOOD, WOOD_D, WOOD_L, WHEAT,
                 WHEAT_D, SAGE_D, IRON, IRON_L, IRON_D, APPLE_D, STRAW, STRAW_D, DUSK, VIEW_W)
import items
import pieces

LEFT_RIGHT_DOWN = ("left", "right", "down")
FLOOR_02 = 600
WALL_STONE = "#ddd4c2"        # limewashed stone: paler and rougher than the kitchen's plaster
BURLAP, BURLAP_D = "#c8a878", "#8a6a44"

# The sack's and the bin's local boxes, and where they stand in each view (x, y, k).
SACK_IN = {"02": (210, 670, 0.36), "02_01": (360, 780, 1.0)}
BIN_IN = {"02": (530, 670, 0.345), "02_02": (360, 760, 1.0)}


def _wall(s, x0, y0, x1, y1, k=1.0, seed=0, line=None):
    stones(s, x0, y0, x1, y1, course=46 * k, fill=WALL_STONE, mortar=shade(WALL_STONE, -0.2), joint="#8a7e6c",
           seed=seed, min_w=60 * k, max_w=130 * k, k=k if line is None else line)
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, "#3a3040", 0.12), (1, "#3a3040", 0)]))
    corners(s, x0, y0, x1, y1, 0.28)


def sack(s, x, y, k, potato=True, ow=None):
    """The potato sack slumped against the wall, its mouth rolled open: local 560 x 640, (x, y) the
    floor under its middle. potato: the last potato sits in the mouth (at local (0, -400))."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 0, 300, 30, 0.5)
    burlap = s.radial([(0, shade(BURLAP, 0.2)), (0.6, BURLAP), (1, BURLAP_D)], cx="40%", cy="35%")
    body = ("M-250,-20 C-290,-120 -260,-300 -200,-380 C-170,-420 170,-420 200,-380 C260,-300 290,-120 250,-20 "
            "C150,10 -150,10 -250,-20 Z")
    s.path(body, fill=burlap, stroke=INK, stroke_width=ow)
    # The weave, and folds where it slumps.
    r = rng("sack")
    weave = []
    for i in range(-12, 13):
        weave.append("M%s,-380 C%s,-250 %s,-120 %s,0" % (fmt(i * 18), fmt(i * 22), fmt(i * 24), fmt(i * 21)))
    s.path(" ".join(weave), stroke=BURLAP_D, stroke_width=1.6, opacity=0.35)
    cross = " ".join("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(-250 + abs(j) * 0), fmt(-40 - j * 30), fmt(-100), fmt(-30 - j * 30),
                                                    fmt(100), fmt(-30 - j * 30), fmt(250), fmt(-40 - j * 30))
                     for j in range(12))
    s.path(cross, stroke=BURLAP_D, stroke_width=1.4, opacity=0.3)
    for d in ("M-180,-300 C-140,-200 -150,-120 -190,-40", "M120,-330 C160,-240 170,-140 130,-30",
              "M-40,-360 C-20,-280 -30,-200 -10,-120"):
        s.path(d, stroke=BURLAP_D, stroke_width=ow * 1.4, opacity=0.7, stroke_linecap="round")
    # A faded stencil of a potato on its side: the sack says what it holds.
    s.path("M-80,-200 C-60,-240 60,-240 80,-200 C90,-160 40,-140 0,-144 C-40,-140 -94,-160 -80,-200 Z",
           stroke="#7a4a2a", stroke_width=ow * 1.6, opacity=0.45)
    # The rolled mouth, dark inside.
    s.ellipse(0, -392, 190, 56, fill=s.radial([(0, "#2a1c10"), (1, "#4a3420")]), stroke=INK, stroke_width=ow)
    s.path("M-200,-392 C-200,-430 200,-430 200,-392 C200,-360 -200,-360 -200,-392 Z", fill="none", stroke=BURLAP_D,
           stroke_width=26)
    s.path("M-200,-392 C-200,-430 200,-430 200,-392 C200,-360 -200,-360 -200,-392 Z", fill="none", stroke=BURLAP,
           stroke_width=18)
    s.path("M-190,-370 C-100,-346 100,-346 190,-370", stroke=INK, stroke_width=ow)
    s.path("M-196,-414 C-100,-440 100,-440 196,-414", stroke=INK, stroke_width=ow * 0.8)
    if potato:
        items.place(s, "item001", 0, -412, 190, rotate=-8, ow_px=ow)
    s.close()


def corn_bin(s, x, y, k, state="shut", ow=None, coin=False):
    """The corn bin: a plank chest with a sloping lid hinged at the back, local 600 x 720 ((x, y) the
    floor under its front's middle). state 'shut' (the hasp over the staple, the padlock locked),
    'open' (the lid up against the wall, the corn inside; the padlock hangs open)."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 0, 330, 26, 0.5)
    wood = s.linear([(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    rim = -290            # the front rim of the mouth
    back = -510           # the hinge line at the back
    if state == "open":
        # The lid standing up behind, its underside towards us, then the inside and the corn.
        s.path("M-250,%s L250,%s L236,%s L-236,%s Z" % (back, back, back - 220, back - 220),
               fill=s.linear([(0, WOOD_D), (1, WOOD)]), stroke=INK, stroke_width=ow)
        for i in range(1, 5):
            s.line(-250 + i * 100, back - 4, -238 + i * 95.2, back - 216, stroke=shade(WOOD_D, -0.3), width=2.4)
        s.rect(-240, back - 130, 480, 26, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
        s.path("M-250,%s L250,%s L290,%s L-290,%s Z" % (back, back, rim, rim), fill="#1e140c", stroke=INK,
               stroke_width=ow)
        _corn(s, rim, back)
        if coin:
            s.glow(0, -400, 110, "#ffffff", 0.5)
            items.place(s, "item012", 0, -400, 130, ow_px=ow)
    else:
        s.path("M-250,%s L250,%s L290,%s L-290,%s Z" % (back, back, rim, rim), fill=s.linear([(0, WOOD), (1, WOOD_L)]),
               stroke=INK, stroke_width=ow, stroke_linejoin="round")
        for i in range(1, 6):
            s.line(-250 + i * 500 / 6.0, back + 2, -290 + i * 580 / 6.0, rim - 2, stroke=WOOD_D, width=2.4)
        grain(s, -240, back + 6, 480, rim - back - 12, WOOD_D, n=5, opacity=0.3)
        s.path("M-290,%s L290,%s" % (rim, rim), stroke=WOOD_L, stroke_width=10)
    # The front of planks with iron corner straps.
    s.path("M-290,%s L290,%s L290,0 L-290,0 Z" % (rim, rim), fill=wood, stroke=INK, stroke_width=ow)
    for i in range(1, 4):
        yy = rim + i * (-rim) / 4.0
        s.line(-286, yy, 286, yy, stroke=WOOD_D, width=2.6)
    grain(s, -280, rim + 6, 560, -rim - 12, WOOD_D, n=6, vertical=False, opacity=0.3)
    for side in (-1, 1):
        s.path("M%s,%s L%s,0 L%s,0 L%s,%s Z" % (fmt(side * 290), rim, fmt(side * 290), fmt(side * 250), fmt(side * 250),
                                               rim), fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK,
               stroke_width=ow * 0.8)
        for yy in (rim + 30, -130, -30):
            s.circle(side * 270, yy, 6, fill=IRON_D)
    # A word-less painted sheaf on the front: the bin holds grain.
    s.path("M0,-70 L0,-200 M-20,-80 L-8,-200 M20,-80 L8,-200", stroke=WHEAT_D, stroke_width=6, opacity=0.6)
    for a in (-30, 0, 30):
        s.ellipse(30 * math.sin(math.radians(a)), -214 + 10 * abs(math.sin(math.radians(a))), 9, 20, fill=WHEAT,
                  opacity=0.6, transform="rotate(%s %s %s)" % (a, fmt(30 * math.sin(math.radians(a))), -214))
    # Hasp, staple and padlock at the rim's middle.
    if state == "open":
        s.rect(-16, rim - 6, 32, 40, rx=4, fill=IRON, stroke=INK, stroke_width=ow * 0.8)
        _padlock(s, 0, rim + 60, ow, shut=False)
    else:
        s.path("M-22,%s L22,%s L22,%s L-22,%s Z" % (rim - 90, rim - 90, rim + 40, rim + 40), fill=s.linear([(0, IRON_L),
                                                                                                   (1, IRON)]),
               stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.circle(0, rim - 70, 6, fill=IRON_D)
        _padlock(s, 0, rim + 60, ow, shut=True)
    s.close()


def _padlock(s, x, y, ow, shut=True):
    """A small iron padlock; (x, y) is the top of its body."""
    d = "M-26,0 L-26,-30 C-26,-66 26,-66 26,-30 L26,0" if shut else "M-26,0 L-26,-30 C-26,-66 26,-66 26,-30 L26,-12"
    t = "translate(%s,%s)" % (fmt(x), fmt(y)) if shut else "translate(%s,%s) rotate(-24 26 -30)" % (fmt(x), fmt(y))
    s.open("translate(%s,%s)" % (fmt(x), fmt(y)))
    s.open(None if shut else "translate(0,-14) rotate(-30 26 -20)")
    s.path(d, stroke=INK, stroke_width=14 + 2 * ow)
    s.path(d, stroke=s.linear([(0, IRON), (0.5, "#a0a6ae"), (1, IRON)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke_width=14)
    s.close()
    s.rect(-44, -4, 88, 76, rx=12, fill=s.linear([(0, "#8a9098"), (0.3, IRON_L), (1, IRON_D)]), stroke=INK,
           stroke_width=ow)
    s.rect(-38, 2, 76, 8, rx=4, fill="#ffffff", opacity=0.3)
    s.circle(0, 28, 9, fill=INK)
    s.path("M-4,30 L-7,52 L7,52 L4,30 Z", fill=INK)
    s.close()
    del t


def _corn(s, rim, back):
    """Golden corn heaped in the bin's mouth."""
    r = rng("corn_heap")
    s.path("M-250,%s L250,%s L290,%s L-290,%s Z" % (back + 30, back + 30, rim, rim),
           fill=s.linear([(0, WHEAT_D), (0.5, WHEAT), (1, shade(WHEAT, 0.1))]))
    kernels = []
    for i in range(260):
        t = r.random()
        yy = back + 34 + (rim - back - 40) * t
        half = 250 + 40 * t
        xx = r.uniform(-half + 10, half - 10)
        kernels.append((yy, xx, t))
    kernels.sort()
    d_light, d_dark = [], []
    for yy, xx, t in kernels:
        rr = 5 + 6 * t
        (d_light if r.random() < 0.55 else d_dark).append("M%s,%s a%s,%s 0 1 0 0.1,0 Z" % (
            fmt(xx - rr), fmt(yy), fmt(rr), fmt(rr * 0.75)))
    s.path(" ".join(d_dark), fill=WHEAT_D, stroke="#8a6a2a", stroke_width=1)
    s.path(" ".join(d_light), fill="#f6d684", stroke=WHEAT_D, stroke_width=1)
    s.path("M-250,%s L250,%s" % (back + 30, back + 30), stroke="#000000", stroke_width=24, opacity=0.3)


L02 = dict(key=(560, 170, 360), fill=(40, 440, 300), shafts=[([(548, 200), (640, 200), (470, 800), (240, 800)],
                                                                "#eef4f8", 0.36)],
           pools=[(360, 700, 160, "#eef4f8", 0.18)])
SACK_FRAME = frame_on((SACK_IN["02"][0], SACK_IN["02"][1], SACK_IN["02"][2]), SACK_IN["02_01"][:2], 1.0)
BIN_FRAME = frame_on((BIN_IN["02"][0], BIN_IN["02"][1], BIN_IN["02"][2]), BIN_IN["02_02"][:2], 1.0)


def _storeroom_shell(s, f=1.0):
    """The storeroom's stone wall, the kitchen door at its left, the flags and the door's warm spill,
    in view 02's pixels; a detail draws them enlarged f times (its outlines still 3.2 px, its joints
    a little finer than enlarged)."""
    ow, line = (2.2, None) if f == 1 else (3.2 / f, 1.4 / f)
    _wall(s, 0, 70, VIEW_W, FLOOR_02, seed=1, line=line)
    # The kitchen door at the left, open on the warm kitchen.
    s.rect(-10, 190, 92, FLOOR_02 - 190, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.rect(-10, 200, 80, FLOOR_02 - 200, fill=s.linear([(0, "#efd8b0"), (1, "#d8b888")]))
    s.rect(-10, FLOOR_02 - 60, 80, 60, fill=s.linear([(0, "#c8704a"), (1, "#a0583a")]))
    s.rect(30, 250, 40, FLOOR_02 - 250 - 56, fill=DRESSER_BLUE_D, stroke=INK, stroke_width=ow * 0.73)
    s.rect(-10, 200, 80, FLOOR_02 - 200, fill=s.radial([(0, "#ffd890", 0.7), (1, "#ffb060", 0.15)], cx="10%", cy="70%"))
    s.path("M70,200 L110,214 L110,%s L70,%s Z" % (FLOOR_02 + 10, FLOOR_02), fill=s.linear([(0, WOOD), (1, WOOD_D)],
                                                                                           x1="0%", y1="0%", x2="100%",
                                                                                           y2="0%"),
           stroke=INK, stroke_width=ow)
    # The floor of flags, the kitchen's warm light spilling over it.
    flag_floor(s, FLOOR_02, cx=330, seed=2, line=None if line is None else 2.6 * line)
    s.path("M-10,%s L80,%s L190,800 L-10,800 Z" % (FLOOR_02, FLOOR_02), fill=s.linear([(0, "#ffc880", 0.35),
                                                                                        (1, "#ffc880", 0)]))


def _room():
    v = "02"
    s = picture("rooms/02_base")
    _storeroom_shell(s)
    # The low ceiling: boards and one heavy beam.
    s.rect(0, 0, VIEW_W, 70, fill=s.linear([(0, "#2e2018"), (1, "#4a3828")]))
    for xx in range(0, VIEW_W, 90):
        s.line(xx, 0, xx, 60, stroke="#1e140c", width=2)
    timber(s, -10, 52, VIEW_W + 20, 48, colour=WOOD_D, vertical=False, seed=2)
    # The small high window, misty daylight.
    window(s, 540, 120, 100, 80, view="mist", panes=(2, 1), seed=2)
    # Shelves along the back wall: preserves, crocks, cheeses, a crate of apples.
    for sy in (236, 332):
        s.rect(130, sy, 400, 12, rx=2, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=2.2)
        for bx in (150, 510):
            s.path("M%s,%s l0,22 l-14,0 Z" % (bx, sy + 12), fill=WOOD_D, stroke=INK, stroke_width=1.6)
    r = rng("jars")
    for i, jx in enumerate(range(150, 500, 42)):
        colour = (APPLE_D, "#e0a040", "#8a5a8a", "#c8603a", "#7a9a4a")[i % 5]
        h = 50 + (i % 3) * 6
        s.rect(jx, 236 - h, 32, h, rx=6, fill=s.linear([(0, shade(colour, 0.2)), (1, shade(colour, -0.3))], x1="0%",
                                                       y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=2)
        s.path("M%s,%s q16,-10 34,0 l-2,10 q-15,-6 -30,0 Z" % (jx - 1, 236 - h + 2), fill="#f4ecdc", stroke=INK,
               stroke_width=1.6)
        s.rect(jx + 5, 236 - h + 16, 5, h - 22, fill="#ffffff", opacity=0.35)
    for i, (cx, rr) in enumerate(((180, 36), (262, 30), (340, 40))):
        s.ellipse(cx, 332 - rr * 0.7, rr, rr * 0.7, fill=s.linear([(0, "#f6dc8a"), (1, "#c89a3a")]), stroke=INK,
                  stroke_width=2)
        s.ellipse(cx, 332 - rr * 1.3, rr, rr * 0.25, fill="#f8e8a8", stroke=INK, stroke_width=1.6)
    for i, cx in enumerate((410, 470)):
        s.path("M%s,332 C%s,300 %s,286 %s,284 L%s,284 C%s,286 %s,300 %s,332 Z" % (cx - 26, cx - 30, cx - 20, cx - 14,
                                                                               cx + 14, cx + 20, cx + 30, cx + 26),
               fill=s.linear([(0, "#e8d8b8"), (1, "#a89070")], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
               stroke_width=2)
        s.path("M%s,300 h52" % (cx - 26), stroke=DUSK, stroke_width=3, opacity=0.6)
    # Strings of onions and a bunch of herbs hanging from the beam.
    for hx, n in ((200, 6), (640, 5)):
        s.line(hx, 100, hx, 120, stroke="#8a7a5a", width=2)
        for i in range(n):
            s.ellipse(hx + (i % 2) * 10 - 5, 128 + i * 20, 11, 12, fill=s.radial([(0, "#f4d8a8"), (1, "#c89050")],
                                                                               cx="35%", cy="30%"),
                      stroke=INK, stroke_width=1.6)
    s.line(420, 100, 420, 118, stroke="#6a5040", width=2)
    s.path(" ".join("M420,116 l%s,%s" % ((j - 2) * 8, 46 - abs(j - 2) * 4) for j in range(5)), stroke=SAGE_D,
           stroke_width=6, stroke_linecap="round")
    # Foreground: flour sacks at the left, a sack and a broom at the right.
    pieces.sack(s, 30, 850, 153, 200, 2.2)
    pieces.sack(s, 132, 870, 122, 160, 2.2)
    pieces.sack(s, 700, 860, 144, 189, 2.2)
    _broom(s, 676, 770)
    # The potato sack and the corn bin, the two things here a hand reaches for.
    sack(s, *SACK_IN[v], potato=False, ow=2.2)
    light_layer("rooms/02_light", "storeroom", **L02)
    # Dust in the window's shaft of light.
    s = picture("rooms/02_motes")
    r = rng("motes")
    s.path(" ".join("M%s,%s h0.1" % (fmt(r.uniform(300, 600)), fmt(r.uniform(220, 760))) for _ in range(30)),
           stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.55)
    for state in ("shut", "open"):
        s = picture("rooms/02_bin_" + state)
        corn_bin(s, *BIN_IN[v], state=state, ow=2.2)
    sprite("02_room", ["rooms/02_base", "rooms/02_bin_shut", "rooms/02_light", "rooms/02_motes"])
    sprite("02_bin_open", ["rooms/02_bin_open"])
    hotspot(v, "`Sack`: zoom 02_01", 110, 440, 200, 230, arrows=LEFT_RIGHT_DOWN)
    hotspot(v, "`Bin`: zoom 02_02", 430, 410, 200, 260, arrows=LEFT_RIGHT_DOWN)


def _broom(s, x, y):
    limb(s, [(x + 40, y - 470), (x, y - 110)], 10, WOOD_L, 2.2, highlight="#f4dcae")
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x - 16, y - 120, x + 14, y - 116, x + 36, y, x - 40, y - 4),
           fill=s.linear([(0, STRAW), (1, STRAW_D)]), stroke=INK, stroke_width=2.2, stroke_linejoin="round")
    s.path(" ".join("M%s,%s L%s,%s" % (x - 12 + i * 5, y - 110, x - 34 + i * 13, y - 4) for i in range(6)),
           stroke=STRAW_D, stroke_width=1.6)
    s.rect(x - 18, y - 126, 34, 12, rx=3, fill="#8a3a2a", stroke=INK, stroke_width=2)
    contact_shadow(s, x, y, 40, 6, 0.4)


def _sack_view():
    v = "02_01"
    s = picture("rooms/02_01_base")
    # The storeroom round the sack, closer: the wall, the kitchen door's edge, the warm spill.
    SACK_FRAME.open(s)
    _storeroom_shell(s, SACK_FRAME.f)
    s.close()
    light_layer("rooms/02_01_light", "storeroom", vignette=0.36, **frame_light(SACK_FRAME, **L02))
    for name, potato in (("potato", True), ("empty", False)):
        s = picture("rooms/02_01_sack_" + name)
        sack(s, *SACK_IN[v], potato=potato)
        sprite("02_01_" + name, ["rooms/02_01_base", "rooms/02_01_sack_" + name, "rooms/02_01_light"])
    hotspot(v, "`Potato`: pick-up Item001", 270, 300, 180, 160, sound='"item"')


def _bin_view():
    v = "02_02"
    s = picture("rooms/02_02_base")
    BIN_FRAME.open(s)
    _storeroom_shell(s, BIN_FRAME.f)
    s.close()
    # The window's shaft of light falls across the bin as it does in the room.
    light_layer("rooms/02_02_light", "storeroom", vignette=0.36, **frame_light(BIN_FRAME, **L02))
    for name, state, coin in (("locked", "shut", False), ("open_coin", "open", True), ("open", "open", False)):
        s = picture("rooms/02_02_bin_" + name)
        corn_bin(s, *BIN_IN[v], state=state, coin=coin)
        sprite("02_02_" + name, ["rooms/02_02_base", "rooms/02_02_bin_" + name, "rooms/02_02_light"])
    s = picture("rooms/02_02_key")
    x, y, k = BIN_IN[v]
    s.glow(x, y - 290 * k + 100, 90, "#fff4c8", 0.6)
    items.place(s, "item015", x + 22, y - 290 * k + 118, 110, rotate=70, ow_px=3.2)
    sprite("02_02_unlock", ["rooms/02_02_base", "rooms/02_02_bin_locked", "rooms/02_02_key", "rooms/02_02_light"])
    hotspot(v, "`Padlock`: use Item015", 300, 468, 120, 140, sound='"unlock"')
    hotspot(v, "`Coin`: pick-up Item012", 290, 305, 140, 110, sound='"item"')


def build():
    _room()
    _sack_view()
    _bin_view()
