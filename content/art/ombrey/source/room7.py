"""Room 7, the river bank: Wick's footbridge, his barrier and hut, the landing stage with the
bucket, and the pool in the shadow under the bridge.

The bridge runs from the bridge end on this bank (right) over the river to the far bank (left),
where the low sun sits behind the mist: the room is backlit from the far bank in every view, and
the mist lies on the water.
"""

import math

import art
from art import (birds, sprite, hotspot, light_layer, paint_light, view_layer, crop_picture, reeds, ripples, pebbles,
                 flowers, grass_blades, fmt, shade, mix, limb, contact_shadow, rng, INK, MIST, MIST_D, SKY_GOLD, DUSK,
                 SAGE, SAGE_D, SAGE_L, WOOD, WOOD_D, WOOD_L, STONE_D, WATER, WATER_D, WHEAT, FIRE_L, APPLE, SILVER_L,
                 IRON)
import characters
import items
import pieces


def scatter_ripples(r, x0, x1, y0, y1, n, scale=1.0):
    out = []
    for i in range(n):
        y = r.uniform(y0, y1)
        t = (y - y0) / float(max(1, y1 - y0))
        out.append((r.uniform(x0, x1), y, (6 + 20 * t) * scale * r.uniform(0.6, 1.2)))
    return out


def fish_shadow(s, cx, cy, length, angle=0, opacity=0.55, colour=SILVER_L):
    """A fish seen under the water: a pale spindle with a tail and a darker back, no outline."""
    k = length / 100.0
    s.open("translate(%s,%s) rotate(%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(angle), fmt(k)), opacity=opacity)
    s.path("M-50,0 C-30,-16 20,-16 36,-2 L54,-14 C50,-4 50,4 54,14 L36,2 C20,16 -30,16 -50,0 Z", fill=colour)
    s.path("M-40,-4 C-20,-12 12,-12 30,-4", stroke="#4a6a7a", stroke_width=5, opacity=0.6, stroke_linecap="round")
    s.close()


def lily_pads(s, pts, ow_px=2.2, flower=None):
    for i, (x, y, rr) in enumerate(pts):
        s.path("M%s,%s A%s,%s 0 1 1 %s,%s L%s,%s Z" % (fmt(x + rr * 0.2), fmt(y - rr * 0.38), fmt(rr), fmt(rr * 0.42),
                                                     fmt(x + rr * 0.4), fmt(y - rr * 0.2), fmt(x), fmt(y)),
               fill=s.linear([(0, SAGE_L), (1, SAGE_D)]), stroke=INK, stroke_width=ow_px * 0.8)
        if flower == i:
            for j in range(6):
                a = math.radians(-90 + (j - 2.5) * 26)
                s.ellipse(x + 7 * math.cos(a) * rr / 30.0, y - 6 * rr / 30.0 + 5 * math.sin(a) * rr / 30.0,
                          4 * rr / 30.0, 8 * rr / 30.0, fill="#f8e0e4", stroke=INK, stroke_width=ow_px * 0.5,
                          transform="rotate(%s %s %s)" % (fmt(math.degrees(a) + 90), fmt(x), fmt(y - 6 * rr / 30.0)))
            s.circle(x, y - 6 * rr / 30.0, 3 * rr / 30.0, fill=WHEAT)


def ducks(s, pts, ow_px=2.2):
    """Little brown ducks swimming (x, y, scale, facing)."""
    for (x, y, k, f) in pts:
        s.open("translate(%s,%s) scale(%s,%s)" % (fmt(x), fmt(y), fmt(k * f), fmt(k)))
        s.ellipse(0, 2, 20, 4, fill="#ffffff", opacity=0.25)
        s.path("M-16,0 C-18,-10 -6,-14 6,-10 C10,-18 20,-18 22,-10 L28,-8 L22,-5 C20,0 12,2 -16,0 Z",
               fill=s.linear([(0, "#a88a62"), (1, "#6a5034")]), stroke=INK, stroke_width=ow_px / k)
        s.path("M10,-16 C14,-20 20,-18 21,-13", fill="#3f6a4a", stroke="none")
        s.circle(16, -13, 1.4, fill=INK)
        s.close()


def barrier_at(s, x, y, k, state, ow_px=2.2):
    """Wick's barrier with its pivot post at (x, y), the pole lying to the left across the bridge
    (the bridge runs off to the left in every view of the room)."""
    s.open("translate(%s,%s) scale(-1,1)" % (fmt(x), fmt(y)))
    pieces.barrier(s, 0, 0, k, state, ow=ow_px)
    s.close()


def wick_at(s, x, y, k, mood=None, ow_px=None, **changes):
    """Wick at (x, y): a mood of his model sheet, or that mood with some of its entries changed."""
    P = dict(characters.WICK_POSES[mood], **changes)
    characters.wick(s, x, y, k, ow=ow_px, pose=P)


# Wick standing guard at the bridge end, seen from a distance: arms folded, awake.
GUARD = dict(eyes="open", zzz=False, lean=0, mouth="flat", look=(-0.3, 0.1), brows=(2, 2))
# Waving from the raised barrier: the lift pose with a beaming face.
WAVE = dict(eyes="happy", mouth="grin", look=(0, 0))


# The river under the evening sky ----------------------------------------------------------------
def sky_and_far_bank(s, horizon, sun, mill=None, seed=0, far_bank=None):
    """The dusky sky, the low sun behind the mist on the far bank, far hills and trees fading
    into it, and (mill = (x, y, k)) the windmill's misty outline across the river."""
    art.sky(s, horizon + 40, top=DUSK, horizon=SKY_GOLD, sun=sun)
    r = rng("clouds", horizon, seed)
    for i in range(4):
        cx, cy = r.uniform(40, 680), r.uniform(40, horizon * 0.55)
        w = r.uniform(160, 300)
        s.ellipse(cx, cy, w, r.uniform(10, 18), fill=s.radial([(0, "#f6dcc8", 0.45), (1, "#f6dcc8", 0)]))
    art.mist_band(s, horizon - 120, 120, opacity=0.35, colour="#fff4dc", seed=seed + 1, wave=14)
    birds(s, [(r.uniform(260, 660), r.uniform(60, horizon * 0.5), r.uniform(0.7, 1.2)) for i in range(3)])
    art.hills(s, horizon - 26, 14, mix(MIST_D, DUSK, 0.35), seed=seed, bottom=horizon + 60, opacity=0.7)
    art.tree_line(s, horizon - 6, 64, mix(MIST_D, DUSK, 0.2), seed=seed + 2, opacity=0.7)
    if mill:
        mx, my, mk = mill
        s.open(opacity=0.6)
        pieces.windmill(s, mx, my, mk, sails=24, ow=1.2)
        s.close()
        s.ellipse(mx, my - 360 * mk, 420 * mk, 520 * mk, fill=s.radial([(0, MIST, 0.6), (0.6, MIST, 0.4), (1, MIST, 0)]))
    art.tree_line(s, horizon + 8, 46, mix(MIST_D, SAGE_D, 0.25), seed=seed + 3, opacity=0.75)
    art.mist_band(s, horizon - 30, 80, opacity=0.75, seed=seed + 4)


def river_water(s, pts, top_y, bottom_y, seed=0, sun_x=None):
    """The river's surface inside the polygon pts: gold where it mirrors the low sky, darker and
    bluer towards us, a path of sun glitter under the sun, ripples."""
    s.poly(pts, fill=s.linear([(0, mix(SKY_GOLD, MIST, 0.4)), (0.25, mix(WATER, MIST, 0.45)), (0.7, WATER),
                               (1, WATER_D)], x1=0, y1=top_y, x2=0, y2=bottom_y, user=True))
    r = rng("river", seed, top_y)
    xs = [p[0] for p in pts]
    if sun_x is not None:
        d = []
        for i in range(26):
            y = r.uniform(top_y + 4, top_y + (bottom_y - top_y) * 0.6)
            t = (y - top_y) / float(bottom_y - top_y)
            x = sun_x + r.uniform(-30, 30) * (1 + 2 * t)
            l = (8 + 26 * t) * r.uniform(0.6, 1.2)
            d.append("M%s,%s h%s" % (fmt(x - l), fmt(y), fmt(2 * l)))
        s.path(" ".join(d), stroke="#fff6dc", stroke_width=2.4, opacity=0.55, stroke_linecap="round")
    ripples(s, scatter_ripples(r, min(xs), max(xs), top_y + 10, bottom_y, 40), opacity=0.25)
    ripples(s, scatter_ripples(r, min(xs), max(xs), top_y + 30, bottom_y, 26), colour=WATER_D, opacity=0.35)


# View 07: the river bank ----------------------------------------------------------------------
# The bridge's deck runs from the far bank (x 70) to the bridge end on this bank (x 570).
B07 = dict(x0=64, x1=572, y=452, k=0.74, rise=44)
WATER07 = [(232, 336), (400, 336), (470, 380), (545, 452), (600, 520), (610, 570), (540, 612), (420, 648),
           (300, 664), (150, 690), (0, 712), (0, 470), (90, 430), (170, 380)]


def _07_base(s):
    sky_and_far_bank(s, 330, (176, 262, 22), mill=(118, 318, 0.13), seed=7)
    # The far bank: a soft meadow on the left running down to the water, the orchard's trees on it.
    s.path("M-10,318 C60,318 150,326 232,338 C200,352 170,380 120,410 C80,436 40,452 -10,466 Z",
           fill=s.linear([(0, mix(SAGE_L, MIST, 0.5)), (1, mix(SAGE, MIST, 0.25))]))
    for (tx, ty, tr) in ((40, 340, 22), (78, 346, 18), (154, 338, 16)):
        s.path("M%s,%s v%s" % (fmt(tx), fmt(ty), fmt(-tr * 0.9)), stroke=mix(WOOD_D, MIST, 0.5), stroke_width=4)
        s.circle(tx, ty - tr * 1.5, tr, fill=mix(SAGE_D, MIST, 0.45))
    art.mist_band(s, 318, 60, opacity=0.5, seed=71)
    # The river, then the bridge's reflection and the darker shade under its arch.
    river_water(s, WATER07, 336, 712, seed=7, sun_x=240)
    B = B07
    s.open(opacity=0.16)
    s.path("M%s,%s Q%s,%s %s,%s" % (fmt(B["x0"]), fmt(B["y"] + 26), fmt((B["x0"] + B["x1"]) / 2.0),
                                    fmt(B["y"] + 26 + 2 * B["rise"]), fmt(B["x1"]), fmt(B["y"] + 26)),
           stroke="#3a4a50", stroke_width=14, stroke_dasharray="38,10")
    s.close()
    s.ellipse(396, 506, 116, 48, fill=s.radial([(0, "#16242a", 0.7), (0.7, "#16242a", 0.4), (1, "#16242a", 0)]))
    # Fish glinting in the pool under the arch: why one would look there.
    for (fx, fy, fl, fa) in ((356, 500, 34, -8), (420, 522, 28, 170), (386, 484, 22, 10), (448, 498, 20, 190)):
        fish_shadow(s, fx, fy, fl, fa, opacity=0.7)
    ripples(s, [(336, 532, 16), (446, 540, 14), (400, 552, 20)], opacity=0.45)
    ducks(s, [(118, 520, 1.0, 1), (156, 536, 0.8, 1)])
    art.mist_band(s, 356, 70, x0=120, x1=560, opacity=0.5, seed=72)
    art.mist_band(s, 430, 70, x0=-20, x1=300, opacity=0.35, seed=73)
    # This bank: the grassy slope on the right, the path down to the bridge end, the shore along
    # the front where the landing stage is.
    shore = "M470,368 C505,392 528,420 545,452 C570,500 600,520 610,570 C560,612 440,646 300,664 C200,676 90,694 -10,714"
    bank = "M400,330 C430,334 452,350 470,368 " + shore[len("M470,368 "):] + " L-10,810 L730,810 L730,330 Z"
    s.path(bank, fill=s.linear([(0, mix(SAGE_L, MIST, 0.3)), (0.35, SAGE), (1, SAGE_D)]))
    s.path(shore, stroke=INK, stroke_width=2.2)
    s.path(shore, stroke="#ffffff", stroke_width=2, opacity=0.25, transform="translate(0,4)")
    pieces.willow(s, 640, 440, 0.9, seed=7)
    s.path("M560,470 C600,520 640,600 650,700 L730,700 L730,560 C700,520 640,480 600,462 Z",
           fill=s.linear([(0, "#c8ae84"), (1, "#9a7e5a")]), opacity=0.8)
    art.tufts(s, 420, 720, 360, 800, n=50, colour=shade(SAGE_D, -0.2), seed=71)
    pebbles(s, [(560, 598, 14), (500, 622, 10), (612, 566, 12), (440, 644, 12), (250, 672, 10), (40, 704, 12)],
            seed=7)
    # The bridge, its shadowed piers standing in the water.
    pieces.footbridge(s, B["x0"], B["x1"], B["y"], B["k"], rise=B["rise"])
    # The keeper's hut up the bank, its window lit, a lantern at its door.
    pieces.keeper_hut(s, 672, 446, 0.62)
    # The landing stage on the front shore: planks on posts, a mooring post with a rope ring.
    _landing_stage(s)
    # Foreground: reeds at both corners, lily pads by the stage, long grass at the front.
    lily_pads(s, [(92, 650, 22), (126, 668, 16), (360, 640, 18)], flower=0)
    reeds(s, 40, 760, 1.2, n=12, seed=1, heads=3, height=210, lean=0.15)
    reeds(s, 690, 790, 1.1, n=10, seed=2, heads=2, height=200, lean=-0.2)
    reeds(s, 470, 640, 0.6, n=7, seed=3, heads=2, height=150)
    grass_blades(s, 110, 660, 804, 44, k=1.0, seed=7, height=40, colour=SAGE)


def _landing_stage(s):
    ow = 2.2
    # Posts into the water, then the deck seen a little from above.
    for (px, py) in ((150, 612), (318, 600)):
        s.rect(px - 7, py - 26, 14, 70, rx=3, fill=s.linear([(0, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                                                            y2="0%"), stroke=INK, stroke_width=ow)
    s.ellipse(234, 690, 130, 16, fill="#1a2a30", opacity=0.25)
    deck = "M142,612 L326,600 L346,686 L128,702 Z"
    s.path(deck, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    for i in range(1, 6):
        t = i / 6.0
        s.path("M%s,%s L%s,%s" % (fmt(142 + 184 * t), fmt(612 - 12 * t), fmt(128 + 218 * t), fmt(702 - 16 * t)),
               stroke=WOOD_D, stroke_width=1.6, opacity=0.7)
    s.path("M128,702 L346,686 L346,694 L128,710 Z", fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.path("M150,618 L318,607", stroke="#ffffff", stroke_width=2, opacity=0.3)
    # The mooring post at the corner, with a ring and a coil of old rope.
    s.rect(322, 560, 18, 60, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow)
    s.ellipse(331, 560, 9, 4, fill=WOOD_L, stroke=INK, stroke_width=ow * 0.7)
    s.circle(331, 588, 7, stroke=IRON, stroke_width=3)


def _07_bucket(s):
    items.place(s, "item002", 228, 630, 108, ow_px=2.2, shadow=True)


def _07_keeper(s, state):
    barrier_at(s, 548, 452, 0.42, state, ow_px=2.2)
    if state == "down":
        wick_at(s, 594, 458, 0.23, "waiting", ow_px=2.2, **GUARD)
    else:
        wick_at(s, 594, 458, 0.23, "lift", ow_px=2.2, **WAVE)


L07 = dict(key=(176, 270, 430), fill=(560, 430, 320),
           pools=((610, 350, 90, FIRE_L, 0.3), (398, 506, 140, "#1e2c30", 0.12)))


def build_07():
    base = view_layer("07_base", _07_base)
    bucket = view_layer("07_bucket", _07_bucket)
    down = view_layer("07_keeper_down", _07_keeper, "down")
    up = view_layer("07_keeper_up", _07_keeper, "up")
    light = "rooms/07_light"
    light_layer(light, "river", **L07)
    sprite("07_bucket", [base, down, bucket, light])
    sprite("07_before", [base, down, light])
    sprite("07_after", [base, up, light])
    arrows = ("left", "right")
    hotspot("07", "`Bucket`: pick-up Item002", 160, 560, 140, 140, '"item"', arrows=arrows)
    hotspot("07", "`BridgeEnd`: zoom 07_01", 430, 220, 195, 280, arrows=arrows)
    hotspot("07", "`Pool`: zoom 07_02", 310, 440, 170, 130, arrows=arrows)


# View 07_01: the bridge end ---------------------------------------------------------------------
B0701 = dict(x0=-440, x1=356, y=616, k=1.05, rise=78)
WATER0701 = [(0, 420), (330, 420), (352, 470), (356, 600), (330, 660), (250, 700), (120, 724), (0, 734)]


def bank_slope(s, pts, ow_px=2.2, seed=0, path=None):
    """This bank's grass inside pts, a trodden path (a polygon) on it."""
    s.poly(pts, fill=s.linear([(0, mix(SAGE_L, MIST, 0.35)), (0.4, SAGE), (1, SAGE_D)]))
    if path:
        s.poly(path, fill=s.linear([(0, "#cdb48a"), (1, "#9a7e5a")]), opacity=0.85)


def _07_01_base(s):
    sky_and_far_bank(s, 420, (150, 352, 26), mill=(112, 412, 0.2), seed=71)
    s.path("M-10,404 C80,406 200,410 330,420 L330,440 L-10,452 Z", fill=mix(SAGE, MIST, 0.45))
    river_water(s, WATER0701, 420, 734, seed=71, sun_x=170)
    # This bank, under the hut and the bridge end, the trodden path onto the deck.
    bank_slope(s, [(318, 404), (420, 396), (730, 384), (730, 810), (-10, 810), (-10, 736), (120, 724), (250, 700),
                   (330, 660), (356, 600), (352, 470)],
               path=[(300, 660), (400, 604), (470, 620), (560, 700), (600, 810), (230, 810), (250, 720)])
    s.path("M352,470 C358,540 360,600 330,660 C300,690 250,700 120,724 C80,730 30,734 -10,736", stroke=INK,
           stroke_width=2.2)
    pieces.willow(s, 650, 430, 1.0, seed=71)
    art.mist_band(s, 400, 70, opacity=0.55, seed=711)
    ripples(s, [(60, 690, 20), (200, 676, 16), (300, 640, 12)], opacity=0.4)
    B = B0701
    pieces.footbridge(s, B["x0"], B["x1"], B["y"], B["k"], rise=B["rise"])
    art.mist_band(s, 470, 80, x0=-20, x1=200, opacity=0.4, seed=712)
    pieces.keeper_hut(s, 600, 642, 1.05)
    pieces.lantern(s, 468, 404, 0.5, 2.2, lit=True)
    _hut_dressing(s, 1.0)
    # Foreground: reeds in the water by the deck, a pot of geraniums at the hut's door, the bank's
    # edge with pebbles and daisies.
    reeds(s, 30, 800, 1.1, n=10, seed=11, heads=2, height=210, lean=0.1)
    pebbles(s, [(300, 740, 16), (350, 770, 12), (420, 786, 18), (200, 776, 14)], seed=71)
    flowers(s, [(470, 760), (512, 744), (640, 770), (560, 786), (690, 740)], r=6)
    grass_blades(s, 150, 720, 806, 40, seed=71, height=44, colour=SAGE)


def _hut_dressing(s, k):
    """The things at Wick's door in 07_01 (drawn at the hut's scale there): an oar leaning on the
    wall, a bench with his tin mug, a pot of geraniums."""
    ow = 2.2
    limb(s, [(686, 650), (712, 420)], 10, WOOD_L, ow, cap="butt", highlight="#f4dcae")
    s.path("M706,414 C700,380 716,350 728,352 L730,420 Z", fill=WOOD, stroke=INK, stroke_width=ow)
    contact_shadow(s, 560, 666, 70, 8, 0.35)
    for lx in (512, 604):
        s.rect(lx - 5, 630, 10, 36, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.rect(496, 620, 128, 14, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.rect(520, 598, 20, 22, rx=3, fill=s.linear([(0, "#9ab0c0"), (1, "#5a7080")], x1="0%", y1="0%", x2="100%",
                                                  y2="0%"), stroke=INK, stroke_width=ow)
    s.path("M540,604 q10,2 0,12", stroke=INK, stroke_width=3)
    contact_shadow(s, 668, 668, 30, 6, 0.35)
    s.path("M648,632 L688,632 L682,668 L654,668 Z", fill=s.linear([(0, "#d88a62"), (1, "#9a5230")]), stroke=INK,
           stroke_width=ow)
    s.rect(644, 626, 48, 10, rx=3, fill="#c46a45", stroke=INK, stroke_width=ow)
    for (fx, fy) in ((656, 606), (672, 598), (684, 612), (664, 620)):
        s.circle(fx, fy + 10, 9, fill=SAGE_D, stroke=INK, stroke_width=ow * 0.6)
    for (fx, fy) in ((656, 604), (674, 596), (686, 612)):
        s.circle(fx, fy, 7, fill=APPLE, stroke=INK, stroke_width=ow * 0.7)
        s.circle(fx - 2, fy - 2, 2, fill="#f4a090")


def _07_01_keeper(s, state):
    barrier_at(s, 300, 640, 0.95, state, ow_px=2.2)
    if state == "down":
        wick_at(s, 386, 648, 0.66, "waiting", **GUARD)
    else:
        wick_at(s, 386, 648, 0.66, "pleased")


L0701 = dict(key=(150, 360, 470), fill=(600, 520, 300),
             pools=((578, 480, 150, FIRE_L, 0.32), (468, 450, 110, FIRE_L, 0.3)))


def build_07_01():
    base = view_layer("07_01_base", _07_01_base)
    down = view_layer("07_01_barrier_down", _07_01_keeper, "down")
    up = view_layer("07_01_barrier_up", _07_01_keeper, "up")
    light = "rooms/07_01_light"
    light_layer(light, "river", **L0701)
    sprite("07_01_before", [base, down, light])
    sprite("07_01_after", [base, up, light])
    hotspot("07_01", "`Keeper`: zoom 07_01_01", 280, 220, 190, 430)


# View 07_01_01: Wick ----------------------------------------------------------------------------
# Wick stands in front of his hut; the barrier's post is at his right hand (our left) and the
# bridge runs off to the left into the mist, where his balloons float.
WICK0701 = (472, 702, 0.9)
B070101 = dict(x0=-330, x1=322, y=704, k=1.4, rise=150)
TALK070101 = (330, 120, 300, 580)
TIN070101 = (452, 350, 150, 140)
BRIDGE070101 = (20, 380, 290, 320)
COIN_BALLOONS = ((20, 40), (20, 210), (20, 380))


def _07_01_01_base(s):
    sky_and_far_bank(s, 470, (140, 410, 30), mill=(96, 466, 0.22), seed=72)
    s.path("M-10,452 C100,456 200,462 320,470 L320,490 L-10,500 Z", fill=mix(SAGE, MIST, 0.45))
    river_water(s, [(0, 470), (330, 470), (330, 760), (0, 760)], 470, 760, seed=72, sun_x=150)
    bank_slope(s, [(310, 460), (730, 440), (730, 810), (-10, 810), (-10, 770), (200, 742), (300, 716)],
               path=[(250, 730), (330, 700), (560, 704), (640, 810), (180, 810)])
    s.path("M-10,770 C80,760 200,742 300,716 L318,470", stroke=INK, stroke_width=3.2)
    pieces.willow(s, 790, 470, 1.5, seed=72)
    B = B070101
    pieces.footbridge(s, B["x0"], B["x1"], B["y"], B["k"], rise=B["rise"])
    pieces.keeper_hut(s, 720, 706, 1.6, ow=3.2)
    pieces.lantern(s, 514, 342, 0.8, 3.2, lit=True)
    reeds(s, 40, 806, 1.6, n=12, seed=21, heads=3, height=230, ow_px=3.2, lean=0.15)
    pebbles(s, [(250, 770, 20), (360, 790, 16), (610, 780, 22)], seed=72, ow_px=3.2)
    flowers(s, [(560, 770), (660, 750), (700, 790)], r=8, ow_px=2.2)


def _07_01_01_mist(s, thin=False):
    """The mist the bridge runs into: thick until the barrier goes up, thinning after."""
    a = 0.35 if thin else 0.85
    art.mist_band(s, 440, 120, x0=-20, x1=330, opacity=a, seed=721)
    art.mist_band(s, 540, 110, x0=-20, x1=200, opacity=a * 0.8, seed=722)
    if thin:
        s.glow(150, 420, 260, "#fff0c8", 0.25)


def _07_01_01_barrier(s, state):
    barrier_at(s, 318, 706, 1.25, state, ow_px=3.2)


def _07_01_01_wick(s, mood, **changes):
    x, y, k = WICK0701
    wick_at(s, x, y, k, mood, **changes)


# The keeper's own poses in this view: the model sheet's, his looks turned to the balloons at
# our left, dozing leant towards his barrier.
WICK_LOOKS = {
    "waiting": dict(lean=-4),
    "asking": dict(look=(-0.35, -0.1)),
    "clink": dict(),
    "tick": dict(look=(-0.85, -0.7), right=((120, -400), (112, -470))),
    "lift": dict(),
    "pleased": dict(),
}

L070101 = dict(key=(140, 420, 520), fill=(640, 560, 320), pools=((666, 440, 190, FIRE_L, 0.3),
                                                                  (514, 420, 130, FIRE_L, 0.3)))


def _070101_painters(mood, barrier="down", thin=False):
    return [_07_01_01_base, lambda s: _07_01_01_mist(s, thin), lambda s: _07_01_01_barrier(s, barrier),
            lambda s: _07_01_01_wick(s, mood, **WICK_LOOKS[mood]), lambda s: paint_light(s, "river", **L070101)]


def build_07_01_01():
    base = view_layer("07_01_01_base", _07_01_01_base)
    mist = view_layer("07_01_01_mist", _07_01_01_mist)
    thin = view_layer("07_01_01_mist_thin", _07_01_01_mist, True)
    down = view_layer("07_01_01_barrier_down", _07_01_01_barrier, "down")
    up = view_layer("07_01_01_barrier_up", _07_01_01_barrier, "up")
    wick = {m: view_layer("07_01_01_wick_" + m, _07_01_01_wick, m, **WICK_LOOKS[m])
            for m in ("asking", "pleased", "clink", "tick", "lift")}
    light = "rooms/07_01_01_light"
    light_layer(light, "river", **L070101)
    sprite("07_01_01_before", [base, mist, down, wick["asking"], light])
    sprite("07_01_01_after", [base, thin, up, wick["pleased"], light])
    sprite("07_01_01_pay_1", [base, mist, down, wick["clink"], light])
    sprite("07_01_01_pay_2", [base, mist, down, wick["tick"], light])
    sprite("07_01_01_pay_3", [base, thin, up, wick["lift"], light])
    crop_picture("07_01_01_waiting", TALK070101, _070101_painters("waiting"))
    coins = ("item011", "item012", "item013")
    tails = ((204, 118), (204, 66), (204, 36))
    for i, ((bx, by), item, tail) in enumerate(zip(COIN_BALLOONS, coins, tails)):
        pieces.balloon_picture("balloon_coin%d" % (i + 1), 210, 160, item, tail)
    hotspot("07_01_01", "`Talk`: talkButton (image 07_01_01_waiting)", *TALK070101, sound='"talk"')
    hotspot("07_01_01", "`Tin`: coinButton (his palm and tin)", *TIN070101, sound='"coin"')
    hotspot("07_01_01", "`Bridge`: zoomBridge → 08", *BRIDGE070101)
    for i, (bx, by) in enumerate(COIN_BALLOONS):
        hotspot("07_01_01", "balloon_coin%d (image)" % (i + 1), bx, by, 210, 160, image=True)


# View 07_02: the pool under the bridge ------------------------------------------------------------
POST0702 = (150, 600)     # the stump the rod is propped on: its top's middle


def _07_02_base(s):
    # Through the arch: the bright river, the far bank and the sun in the mist.
    sky_and_far_bank(s, 250, (250, 190, 30), seed=73)
    s.path("M-10,236 C120,240 300,246 560,252 L560,280 L-10,290 Z", fill=mix(SAGE, MIST, 0.5))
    river_water(s, [(0, 250), (600, 250), (600, 820), (0, 820)], 250, 820, seed=73, sun_x=250)
    art.mist_band(s, 240, 90, opacity=0.7, seed=731)
    # The pool in the arch's shadow: the near water darkens under the deck.
    s.rect(0, 250, 720, 570, fill=s.linear([(0, "#0e1a1e", 0), (0.25, "#0e1a1e", 0.25), (0.7, "#0e1a1e", 0.5),
                                            (1, "#0e1a1e", 0.6)]))
    s.path("M0,250 C120,300 180,300 300,290 C420,282 480,300 560,330 L560,820 L0,820 Z", fill="#0e1a1e",
           opacity=0.18)
    r = rng("pool", 73)
    # The fish: silver backs under the surface, one turning near the top.
    for (fx, fy, fl, fa) in ((250, 420, 90, -12), (410, 470, 76, 190), (320, 530, 100, 8), (470, 380, 60, 170),
                             (200, 560, 70, -20)):
        fish_shadow(s, fx, fy, fl, fa, opacity=0.75)
    ripples(s, scatter_ripples(r, 40, 560, 300, 650, 30, 1.6), opacity=0.3)
    ripples(s, [(250, 402, 30), (470, 368, 22)], opacity=0.5)
    # The underside of the deck: planks seen from below, two cross beams, the rail's posts.
    deck = "M-10,0 L730,0 L730,96 C560,130 420,150 300,150 C180,150 80,138 -10,120 Z"
    s.path(deck, fill=s.linear([(0, "#2e2218"), (1, "#4a3624")]), stroke=INK, stroke_width=3.2)
    d = " ".join("M%s,0 L%s,%s" % (fmt(x), fmt(x * 0.95 + 10), fmt(150 - abs(x - 300) * 0.06)) for x in
                 range(30, 720, 46))
    s.path(d, stroke="#1a120c", stroke_width=3, opacity=0.7)
    for (y0, y1) in ((60, 92), (110, 142)):
        s.path("M-10,%s C200,%s 480,%s 730,%s L730,%s C480,%s 200,%s -10,%s Z" % (
            y0, y0 + 20, y0 + 6, y0 - 40, y0 - 40 + 22, y0 + 26, y0 + 40, y0 + 22), fill=WOOD_D, stroke=INK,
            stroke_width=3.2)
    s.path("M-10,120 C80,138 180,150 300,150 C420,150 560,130 730,96", stroke="#c8a070", stroke_width=3,
           opacity=0.5, transform="translate(0,4)")
    # The stone pier at the right, its foot in the water, green with weed at the waterline.
    pier = "M560,60 L730,40 L730,700 L548,680 C540,520 546,300 560,60 Z"
    s.path(pier, fill=s.linear([(0, "#5e5850"), (0.3, STONE_D), (1, "#4a453f")], x1="0%", y1="0%", x2="100%",
                                y2="0%"), stroke=INK, stroke_width=3.2)
    art.stones(s, 566, 60, 730, 640, course=58, fill=shade(STONE_D, -0.05), seed=73, min_w=60, max_w=110, k=1.4)
    s.path(pier, stroke=INK, stroke_width=3.2)
    s.path("M548,600 C600,616 660,612 730,606 L730,660 C660,668 600,664 548,650 Z", fill=SAGE_D, opacity=0.7)
    s.path("M548,680 C600,700 660,704 730,700", stroke="#ffffff", stroke_width=2.4, opacity=0.3)
    s.rect(548, 60, 30, 620, fill=s.linear([(0, "#000000", 0.3), (1, "#000000", 0)], x1="0%", y1="0%", x2="100%",
                                           y2="0%"))
    # The near bank: stones, moss and reeds, the stump of an old mooring post.
    s.path("M-10,640 C100,630 220,650 330,676 C420,700 520,720 730,714 L730,810 L-10,810 Z",
           fill=s.linear([(0, "#6a7a54"), (1, "#3e4a34")]), stroke=INK, stroke_width=3.2)
    pebbles(s, [(90, 668, 26), (240, 690, 22), (380, 716, 28), (520, 738, 24), (660, 742, 30), (170, 760, 20)],
            seed=73, ow_px=3.2)
    lily_pads(s, [(330, 606, 36), (270, 628, 26), (96, 520, 32)], ow_px=3.2, flower=0)
    px, py = POST0702
    s.ellipse(px, py + 78, 40, 10, fill="#0e1a1e", opacity=0.35)
    s.rect(px - 26, py, 52, 80, fill=s.linear([(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                                              y2="0%"), stroke=INK, stroke_width=3.2)
    s.ellipse(px, py, 26, 8, fill=s.radial([(0, WOOD_L), (0.6, "#b08458"), (1, WOOD)]), stroke=INK,
              stroke_width=3.2)
    s.ellipse(px, py, 14, 4, stroke=WOOD_D, stroke_width=1.6)
    reeds(s, 30, 700, 1.6, n=10, seed=31, heads=2, height=300, ow_px=3.2, lean=0.1)
    reeds(s, 690, 806, 1.4, n=10, seed=32, heads=2, height=240, ow_px=3.2, lean=-0.15)
    grass_blades(s, 150, 640, 806, 30, k=1.3, seed=73, height=50, colour=SAGE_D)


# The rod in the scene: the fishing-rod item placed with its butt by the stump and its float on the
# pool (its own line hangs from the tip to the float).
def _rod(s, cx, cy, size, rotate=0):
    items.place(s, "item024", cx, cy, size, rotate=rotate, ow_px=3.2)


def _07_02_rod(s):
    """Propped on the stump, its float riding on the pool."""
    _rod(s, 330, 430, 480, rotate=6)
    ripples(s, [(488, 560, 26), (488, 570, 40)], opacity=0.6, width=2.4)


def _07_02_cast(s):
    """The rod swung up, its line and float flying out over the pool."""
    _rod(s, 300, 330, 500, rotate=-14)
    s.path("M120,300 C200,180 340,110 470,100", stroke="#ffffff", stroke_width=4, opacity=0.45,
           stroke_dasharray="14,12", stroke_linecap="round")
    for (x, y, r_) in ((500, 520, 6), (520, 500, 4), (470, 506, 5)):
        s.circle(x, y, r_, fill="#e8f2f6", stroke=INK, stroke_width=1.6)


def _07_02_bite(s):
    """The float jerks under: rings spread, a fish tugs below."""
    _rod(s, 330, 430, 480, rotate=6)
    s.ellipse(488, 566, 22, 10, fill=mix(WATER_D, "#0e1a1e", 0.4))
    ripples(s, [(488, 562, 30), (488, 572, 50), (488, 584, 70)], opacity=0.7, width=2.6)
    fish_shadow(s, 500, 610, 90, 150, opacity=0.85)
    for (x, y) in ((466, 540), (512, 536), (488, 528)):
        s.circle(x, y, 4, fill="#e8f2f6", stroke=INK, stroke_width=1.4)


def _07_02_catch(s):
    """Out it comes: the silver fish on the line over a splash."""
    _rod(s, 300, 330, 500, rotate=-14)
    s.ellipse(470, 600, 80, 18, fill="#ffffff", opacity=0.45)
    for (x, y, r_) in ((420, 560, 7), (446, 530, 5), (510, 548, 6), (532, 580, 5), (396, 588, 4)):
        s.circle(x, y, r_, fill="#e8f2f6", stroke=INK, stroke_width=1.6)
    items.place(s, "item021", 470, 470, 190, rotate=-60, ow_px=3.2)


L0702 = dict(key=(250, 200, 420), fill=(420, 300, 300), pools=((250, 250, 300, "#fff6de", 0.2),))


def build_07_02():
    base = view_layer("07_02_base", _07_02_base)
    rod = view_layer("07_02_rod_propped", _07_02_rod)
    cast = view_layer("07_02_rod_cast", _07_02_cast)
    bite = view_layer("07_02_rod_bite", _07_02_bite)
    catch = view_layer("07_02_rod_catch", _07_02_catch)
    light = "rooms/07_02_light"
    light_layer(light, "river", **L0702)
    sprite("07_02_pool", [base, light])
    sprite("07_02_rod", [base, rod, light])
    sprite("07_02_cast", [base, cast, light])
    sprite("07_02_bite", [base, bite, light])
    sprite("07_02_catch", [base, catch, light])
    hotspot("07_02", "`Water`: use Item024", 130, 300, 460, 300, '"water"')


def build():
    build_07()
    build_07_01()
    build_07_01_01()
    build_07_02()
