"""Room 3, the farmyard, and its details: the well (03_01) and down its shaft (03_01_01), the tool
shed (03_02) and its lock (03_02_01), the hen coop (03_03).

The yard is drawn once, in the room view's pixels; a detail draws the same functions inside a
group that enlarges a window of the yard (Frame), so it shows exactly what the yard shows, closer.
Outlines are given in the yard's units: 2.2 px in the room view, 3.2 px on screen in a detail.

Light: soft overcast from the top left (the open sky over the farmhouse roof), mist for a fill;
contact shadows only, nothing casts a long shadow.
"""

import math

from art import (glint, picture, sprite, hotspot, rng, group, smooth, limb, blob, grain, contact_shadow, plaster_wall,
                 stones, tiled_roof, plank_wall, sky, hills, tree_line, mist_band, ground, tufts, hedge, fence,
                 light_layer, Frame, frame_on, shade, mix, fmt, star_points, INK, INK_SOFT, MIST, MIST_D, DUSK,
                 SKY_GOLD, STONE, STONE_D, TERRACOTTA, TERRACOTTA_D, WHEAT, WHEAT_D, WHEAT_L, SAGE, SAGE_D,
                 DRESSER_BLUE, DRESSER_BLUE_L, IRON, IRON_L, WOOD, WOOD_D, WOOD_L, FIRE, FIRE_L, BRASS, BRASS_D,
                 BRASS_L, DYE_BLUE, DYE_RED, DYE_YELLOW, VIEW_W, VIEW_H)
import animals
import items
import pieces

ROOM = "farmyard"

# Where things stand in view 03 (yard pixels) -------------------------------------------------
HORIZON = 468                    # the far edge of the yard, under the fence
WELL_AT = (330, 600, 0.6)        # the well piece's origin (the ground under its middle) and scale
SHED_AT = (537, 530, 0.48)       # the shed piece's origin and scale
COOP_AT = (532, 735, 0.27)       # the coop's origin (ground under its middle) and scale, local 700 wide
DOOR = (104, 262, 108, 312)      # the back door's leaf (x, y, w, h)
HOUSE_RIGHT = 240                # the farmhouse's corner
LINE = ((240, 150), (447, 238))  # the washing line: the hook on the farmhouse, the hook on the shed
SHIRTS = ((276, DYE_BLUE), (336, DYE_RED), (396, DYE_YELLOW))   # left to right: the ladder box's clue
HENS_OUT = ((452, 778, 1, "speckled", "peck"), (574, 786, -1, "russet", "peck"), (612, 770, -1, "white", "stand"))

SHED_INK = "#4a3a2c"


YARD = Frame()
WELL_VIEW = frame_on(WELL_AT, (330, 765), 1.7)
SHED_VIEW = frame_on(SHED_AT, (360, 775), 1.45)
COOP_VIEW = frame_on(COOP_AT, (360, 640), 0.85)


# The far side: sky, mist, fields, the mill across the river ---------------------------------------
def far_side(s, fr):
    x0, y0, x1, y1 = fr.box()
    x0, x1 = min(x0, 0) - 20, max(x1, VIEW_W) + 20
    sky(s, HORIZON + 10, x0=x0, x1=x1, top="#aea6b8", horizon="#f2dcb0")
    # A pale patch where the hidden sun brightens the overcast, soft banks of cloud.
    s.glow(120, 40, 460, "#fff6e0", 0.45)
    clouds(s, x0, x1)
    mist_band(s, 70, 120, x0, x1, opacity=0.3, seed=1, wave=14)
    hills(s, 400, 16, mix(MIST_D, DUSK, 0.2), x0, x1, seed=3, opacity=0.5)
    elm(s, 648, 300, 1.0, mix(SAGE_D, MIST_D, 0.45))
    tree_line(s, 432, 44, mix(MIST_D, SAGE_D, 0.4), x0, x1, seed=5, opacity=0.75)
    hills(s, 442, 8, mix(SAGE_D, MIST_D, 0.5), x0, x1, seed=6, opacity=0.85)
    mist_band(s, 404, 66, x0, x1, opacity=0.55, seed=2)
    hedge(s, 236, 470, HORIZON + 4, 26, k=0.5, colour=mix(SAGE_D, MIST_D, 0.2), seed=4)
    mist_band(s, 440, 40, x0, x1, opacity=0.3, seed=7, wave=6)
    fence(s, 236, 470, HORIZON + 8, 34, k=0.4, colour="#a89882", step=70)
    rooks(s)


def clouds(s, x0, x1):
    """Soft banks of overcast, lit from the top left."""
    r = rng("clouds")
    for (cx, cy, w, h) in ((420, 60, 260, 46), (640, 120, 220, 40), (300, 200, 200, 30), (700, 260, 160, 26)):
        d = []
        for i in range(5):
            bx = cx - w / 2.0 + w * (i + 0.5) / 5.0 + r.uniform(-10, 10)
            br = h * r.uniform(0.55, 1.0)
            d.append("M%s,%s a%s,%s 0 1 1 %s,0 Z" % (fmt(bx - br), fmt(cy), fmt(br), fmt(br * 0.8), fmt(2 * br)))
        s.path(" ".join(d), fill="#f6efe4", opacity=0.35)
        s.path(" ".join(d), fill="#8e8aa6", opacity=0.12, transform="translate(6,8)")


def elm(s, x, y, k, colour):
    """A big old elm behind the shed, half lost in the mist."""
    group(s, x, y, k)
    s.path("M-14,160 C-10,80 -30,40 -60,0 M10,160 C14,90 40,40 70,-10 M0,160 L0,-20", stroke=colour,
           stroke_width=14, stroke_linecap="round", opacity=0.8)
    r = rng("elm", x, y)
    d = []
    for i in range(14):
        a = r.uniform(0, 2 * math.pi)
        rr = r.uniform(20, 120)
        bx, by = rr * math.cos(a) * 1.1, -60 + rr * math.sin(a) * 0.8
        br = r.uniform(40, 70)
        d.append("M%s,%s a%s,%s 0 1 1 %s,0 a%s,%s 0 1 1 %s,0 Z" % (fmt(bx - br), fmt(by), fmt(br), fmt(br * 0.85),
                                                               fmt(2 * br), fmt(br), fmt(br * 0.85), fmt(-2 * br)))
    s.path(" ".join(d), fill=colour, opacity=0.75)
    s.path(" ".join(d), fill="#ffffff", opacity=0.1, transform="translate(-8,-10)")
    s.close()


def rooks(s):
    """A few rooks flying home over the mist."""
    d = []
    for (x, y, sz) in ((520, 60, 9), (548, 48, 7), (572, 70, 8), (600, 54, 6)):
        d.append("M%s,%s q%s,%s %s,%s q%s,%s %s,%s" % (fmt(x - sz), fmt(y - 2), fmt(sz * 0.5), fmt(-sz * 0.5),
                                                     fmt(sz), fmt(sz * 0.3), fmt(sz * 0.5), fmt(-sz * 0.8),
                                                     fmt(sz), fmt(-sz * 0.3)))
    s.path(" ".join(d), stroke="#5a5466", stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round")


# The farmhouse's back wall and its door ---------------------------------------------------------
def farmhouse(s, ow):
    """The back of the farmhouse at the left: limewashed wall, a pantiled roof with its chimney, the
    stable door with its top half open on the kitchen's firelight, a stone step, a water butt."""
    right, fl = HOUSE_RIGHT, 598
    # Chimney behind the roof, a thin breath of smoke from the kitchen fire.
    s.path(smooth([(70, 10), (60, -20), (78, -50), (66, -90)]), stroke="#f4f1ea", stroke_width=16, opacity=0.35,
           stroke_linecap="round")
    stones(s, 46, -10, 96, 70, course=16, fill=STONE, seed=8, min_w=18, max_w=30)
    s.rect(46, -10, 50, 80, stroke=INK, stroke_width=ow)
    s.rect(40, -16, 62, 12, rx=2, fill=STONE_D, stroke=INK, stroke_width=ow)
    plaster_wall(s, -30, 128, right, fl, seed=31)
    # Corner quoins and the stone plinth the wall stands on.
    for i, yy in enumerate(range(140, fl - 40, 34)):
        w = 24 if i % 2 else 16
        s.rect(right - w, yy, w, 30, rx=3, fill=s.linear([(0, shade(STONE, 0.15)), (1, STONE_D)]), stroke=INK,
               stroke_width=ow * 0.7)
    stones(s, -30, fl - 44, right, fl, course=22, fill=shade(STONE, -0.05), seed=9, min_w=26, max_w=54)
    s.rect(-30, 128, right + 30, fl - 128, stroke=INK, stroke_width=ow)
    s.rect(right - 12, 128, 12, fl - 128, fill=s.linear([(0, "#2a1a14", 0), (1, "#2a1a14", 0.25)], x1="0%", y1="0%",
                                                        x2="100%", y2="0%"))
    # The roof: its eaves along the wall's top, a hip at the corner.
    tiled_roof(s, [(-40, 14), (206, 14), (262, 142), (-40, 142)], k=0.55, rows=6, ow=ow)
    s.rect(-40, 140, 302, 8, fill="#1a0e08", opacity=0.3)
    # The stable door: the frame, the lower half shut, the top half open on the warm kitchen.
    x, y, w, h = DOOR
    half = y + h * 0.46
    s.rect(x - 10, y - 10, w + 20, h + 10, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    s.rect(x, y, w, half - y, fill=s.radial([(0, "#ffe2a0"), (0.5, FIRE), (1, "#8a3e1a")], cx="60%", cy="80%"))
    # Inside: the kitchen's beam and the hearth's glow on the far wall.
    s.rect(x, y + 16, w, 10, fill="#5a3420", opacity=0.6)
    s.glow(x + w * 0.62, half - 10, 60, "#fff0c0", 0.6)
    s.rect(x, y, w, half - y, stroke=INK, stroke_width=ow * 0.8)
    door = s.linear([(0, "#6f8f7e"), (1, "#4f6b5e")], x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(x, half, w, y + h - half, fill=door, stroke=INK, stroke_width=ow)
    for i in range(1, 4):
        s.line(x + w * i / 4.0, half + 3, x + w * i / 4.0, y + h - 3, stroke="#3f574c", width=1.6)
    s.rect(x + 4, half + 16, w - 8, 12, rx=2, fill="#7f9f8e", stroke=INK, stroke_width=ow * 0.6)
    s.rect(x + 4, y + h - 30, w - 8, 12, rx=2, fill="#7f9f8e", stroke=INK, stroke_width=ow * 0.6)
    s.rect(x + w - 22, half + 60, 14, 6, rx=2, fill=IRON_L, stroke=INK, stroke_width=ow * 0.5)
    # The top leaf stands open into the kitchen, seen edge on against the jamb.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x), fmt(y), fmt(x + 18), fmt(y + 12), fmt(x + 18), fmt(half - 6),
                                              fmt(x), fmt(half)), fill="#4f6b5e", stroke=INK, stroke_width=ow * 0.8)
    # A little tiled hood over the door.
    tiled_roof(s, [(x - 22, y - 34), (x + w + 22, y - 34), (x + w + 30, y - 10), (x - 30, y - 10)], k=0.4, rows=2,
               ow=ow)
    for bx in (x - 16, x + w + 10):
        s.path("M%s,%s l6,0 l0,24 Z" % (fmt(bx), fmt(y - 10)), fill=WOOD_D, stroke=INK, stroke_width=ow * 0.6)
    # The firelight spills over the step.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x), fmt(half), fmt(x + w), fmt(half), fmt(x + w + 40), fmt(fl + 60),
                                              fmt(x - 24), fmt(fl + 60)),
           fill=s.linear([(0, FIRE_L, 0.22), (1, FIRE_L, 0)]))
    # The stone step.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - 18), fmt(fl - 18), fmt(x + w + 18), fmt(fl - 18),
                                              fmt(x + w + 26), fmt(fl + 2), fmt(x - 26), fmt(fl + 2)),
           fill=s.linear([(0, shade(STONE, 0.2)), (1, STONE_D)]), stroke=INK, stroke_width=ow)
    # A water butt at the corner of the house, under the downpipe.
    s.rect(40, 142, 8, 380, fill=s.linear([(0, IRON_L), (1, IRON)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow * 0.7)
    butt(s, 46, fl + 4, 0.9, ow)
    # The washing line's hook.
    s.path("M%s,%s h-8" % (fmt(LINE[0][0] - 1), fmt(LINE[0][1])), stroke=INK, stroke_width=3)


def butt(s, x, y, k, ow):
    """An oak water butt with iron hoops."""
    group(s, x, y, k)
    contact_shadow(s, 0, 0, 44, 7, 0.45)
    w = ow / k
    s.path("M-34,-96 C-42,-60 -42,-30 -32,0 L32,0 C42,-30 42,-60 34,-96 Z",
           fill=s.linear([(0, WOOD_D), (0.35, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=w)
    for yy, hw in ((-84, 37), (-48, 40), (-14, 37)):
        s.path("M%s,%s Q0,%s %s,%s" % (fmt(-hw), fmt(yy), fmt(yy + 5), fmt(hw), fmt(yy)), stroke=INK, stroke_width=6 + w)
        s.path("M%s,%s Q0,%s %s,%s" % (fmt(-hw), fmt(yy), fmt(yy + 5), fmt(hw), fmt(yy)), stroke=IRON_L, stroke_width=6)
    s.ellipse(0, -96, 34, 8, fill="#3e4a50", stroke=INK, stroke_width=w)
    s.ellipse(-6, -97, 20, 3, fill=MIST, opacity=0.5)
    s.close()


# The washing line: the ladder box's clue, blue, red, yellow from the left -----------------------------
def line_y(x, sag=20.0):
    (ax, ay), (bx, by) = LINE
    t = (x - ax) / float(bx - ax)
    return ay + (by - ay) * t + sag * 4 * t * (1 - t)


def washing_line(s, ow):
    (ax, ay), (bx, by) = LINE
    pts = [(ax + (bx - ax) * i / 8.0, line_y(ax + (bx - ax) * i / 8.0)) for i in range(9)]
    s.path(smooth(pts), stroke=INK, stroke_width=3.2)
    s.path(smooth(pts), stroke="#e8e0cc", stroke_width=1.4)
    for x, colour in SHIRTS:
        top = line_y(x)
        s.open("rotate(%s %s %s)" % (fmt((by - ay) / float(bx - ax) * 30), fmt(x), fmt(top)))
        pieces.shirt(s, x, top + 34, 58, 68, colour, ow)
        s.close()


# The hen coop -------------------------------------------------------------------------------------
# Local units (k = 1 is the coop's close-up): the ground under its middle is the origin; the body
# 620 wide on four stubby legs, a row of three arched nest holes, a pantiled gable.
COOP = dict(body=(-310, -580, 620, 450), holes=(-165, 0, 165), hole_w=150, hole_top=-470, hole_bottom=-272,
            legs=130)
COOP_BOARD = "#eadfc6"


def coop(s, x, y, k, ow, holes="empty"):
    """The whitewashed hen house. holes: 'empty' (dark), 'heads' (a hen sitting in each hole, seen at
    the yard's distance) -- the close-up draws its hens itself."""
    C = COOP
    w = ow / k
    group(s, x, y, k)
    bx, by, bw, bh = C["body"]
    contact_shadow(s, 0, 4, 380, 30, 0.4)
    # Legs and the ramp up to the pop hole at the left.
    for lx in (-280, 250):
        s.rect(lx, -C["legs"] - 10, 34, C["legs"] + 10, rx=4, fill=s.linear([(0, WOOD), (1, WOOD_D)], x1="0%", y1="0%",
                                                                         x2="100%", y2="0%"), stroke=INK, stroke_width=w)
    s.rect(bx + 30, -C["legs"], bw - 60, C["legs"], fill="#1a120c", opacity=0.35)
    # The body's boards, painted cream, darker at the foot.
    plank_wall(s, bx, by, bx + bw, by + bh, k=1, colour=COOP_BOARD, board=52, seed=21)
    s.rect(bx, by, bw, bh, fill=s.linear([(0, "#000000", 0), (0.6, "#000000", 0.04), (1, "#2a1a10", 0.22)]))
    s.rect(bx, by, bw, bh, stroke=INK, stroke_width=w)
    # Corner posts and a sill under the nest holes.
    for cx in (bx, bx + bw - 26):
        s.rect(cx, by, 26, bh, fill=s.linear([(0, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=w)
    s.rect(bx - 10, C["hole_bottom"], bw + 20, 26, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
           stroke_width=w)
    s.rect(bx + 4, C["hole_bottom"] + 26, bw - 8, 10, fill="#1a0e08", opacity=0.25)
    # The egg flap below the holes: a board on two strap hinges, a wooden turn-button.
    s.rect(bx + 60, -250, bw - 120, 92, rx=6, fill=s.linear([(0, "#f4ead4"), (1, "#d2c4a4")]), stroke=INK,
           stroke_width=w)
    for hx in (bx + 110, bx + bw - 170):
        s.path("M%s,-246 l60,0" % fmt(hx), stroke=INK, stroke_width=12 + w, stroke_linecap="round")
        s.path("M%s,-246 l60,0" % fmt(hx), stroke=IRON_L, stroke_width=12, stroke_linecap="round")
    # The nest holes.
    for hx in C["holes"]:
        hole(s, hx, w, inside=(holes == "heads"))
    # A heart cut in the gable board, and the pantiled gable roof over all.
    tiled_roof(s, [(bx - 46, by + 16), (0, by - 138), (bx + bw + 46, by + 16)], k=1.2, rows=4, ow=w)
    s.path("M%s,%s L0,%s L%s,%s" % (fmt(bx - 46), fmt(by + 16), fmt(by - 138), fmt(bx + bw + 46), fmt(by + 16)),
           stroke=INK, stroke_width=w * 1.4, stroke_linejoin="round")
    s.rect(bx - 20, by + 14, bw + 40, 12, fill="#1a0e08", opacity=0.3)
    # The ramp from the ground up to the sill, with its cleats.
    s.path("M-470,0 L-300,-%s" % fmt(C["legs"]), stroke=INK, stroke_width=34 + 2 * w, stroke_linecap="round")
    s.path("M-470,0 L-300,-%s" % fmt(C["legs"]), stroke=WOOD_L, stroke_width=34, stroke_linecap="round")
    for t in (0.2, 0.45, 0.7):
        px, py = -470 + 170 * t, -C["legs"] * t
        s.path("M%s,%s l10,-12" % (fmt(px - 4), fmt(py + 8)), stroke=WOOD_D, stroke_width=5, stroke_linecap="round")
    s.close()


def hole_path(hx):
    C = COOP
    hw = C["hole_w"] / 2.0
    top, bottom = C["hole_top"], C["hole_bottom"]
    return "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (fmt(hx - hw), fmt(bottom), fmt(hx - hw), fmt(top + hw),
                                                         fmt(hw), fmt(hw), fmt(hx + hw), fmt(top + hw), fmt(hx + hw),
                                                         fmt(bottom))


def hole(s, hx, w, inside=False):
    """One nest hole: a dark straw-lined box behind an arched opening with a moulded frame; inside, a
    hen sitting on her nest."""
    C = COOP
    s.path(hole_path(hx), fill=s.radial([(0, "#4a3624"), (0.7, "#24180e"), (1, "#120c08")], cx="50%", cy="75%"))
    # Straw on the box floor.
    s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(hx - 70), fmt(C["hole_bottom"]), fmt(hx - 40), fmt(C["hole_bottom"] - 26),
                                           fmt(hx + 40), fmt(C["hole_bottom"] - 26), fmt(hx + 70), fmt(C["hole_bottom"])),
           fill=WHEAT_D, opacity=0.7)
    if inside:
        animals.hen(s, hx - 4, C["hole_bottom"] - 2, 0.94, ("russet", "white", "speckled")[C["holes"].index(hx)],
                    "nest", facing=1 if hx <= 0 else -1, ow=w * 0.94)
    s.path(hole_path(hx), stroke=INK, stroke_width=12 + w)
    s.path(hole_path(hx), stroke=WOOD_L, stroke_width=12)
    s.path(hole_path(hx), stroke=INK, stroke_width=w * 0.8, transform="translate(0,0)")


# Set dressing of the yard -----------------------------------------------------------------------
def wheelbarrow(s, x, y, k, ow):
    """A wooden barrow heaped with the harvest's pumpkins, its handles towards the left."""
    w = ow / k
    group(s, x, y, k)
    contact_shadow(s, 10, 4, 150, 16, 0.45)
    wood = s.linear([(0, WOOD_L), (1, WOOD_D)])
    # Legs and handles.
    for lx in (-70, 40):
        s.path("M%s,-60 L%s,0" % (fmt(lx), fmt(lx - 6)), stroke=INK, stroke_width=12 + 2 * w, stroke_linecap="round")
        s.path("M%s,-60 L%s,0" % (fmt(lx), fmt(lx - 6)), stroke=WOOD_D, stroke_width=12, stroke_linecap="round")
    s.path("M-200,-110 L-80,-84", stroke=INK, stroke_width=14 + 2 * w, stroke_linecap="round")
    s.path("M-200,-110 L-80,-84", stroke=WOOD, stroke_width=14, stroke_linecap="round")
    # The pumpkins, piled above the tray.
    r = rng("barrow", x, y)
    for (px, py, rx, ry, c) in ((-30, -150, 50, 38, "#d9822b"), (40, -160, 46, 36, "#e2963a"), (5, -196, 42, 32, "#cf7626"),
                                (80, -130, 36, 28, "#e8b050"), (-70, -128, 34, 26, "#b9c07a")):
        # Foreground dressing: the pumpkins a little muted, so the yard's tappable things stay the
        # brightest in it.
        c = mix(c, "#8a6a50", 0.28)
        s.ellipse(px, py, rx, ry, fill=s.radial([(0, shade(c, 0.2)), (0.7, c), (1, shade(c, -0.35))], cx="40%", cy="35%"),
                  stroke=INK, stroke_width=w)
        ribs = " ".join("M%s,%s Q%s,%s %s,%s" % (fmt(px + dx), fmt(py - ry + 4), fmt(px + dx * 1.5), fmt(py),
                                                 fmt(px + dx), fmt(py + ry - 4)) for dx in (-rx * 0.45, 0, rx * 0.45))
        s.path(ribs, stroke=shade(c, -0.35), stroke_width=2.4, opacity=0.7)
        s.path("M%s,%s q-4,-12 6,-18" % (fmt(px), fmt(py - ry + 2)), stroke=INK, stroke_width=7 + w, stroke_linecap="round")
        s.path("M%s,%s q-4,-12 6,-18" % (fmt(px), fmt(py - ry + 2)), stroke="#7a8a4a", stroke_width=7, stroke_linecap="round")
    # The tray in front of them.
    s.path("M-110,-120 L130,-130 L110,-58 L-90,-54 Z", fill=wood, stroke=INK, stroke_width=w, stroke_linejoin="round")
    grain(s, -90, -120, 200, 60, WOOD_D, n=3, vertical=False, opacity=0.4, width=2)
    s.path("M-104,-100 L126,-108", stroke=WOOD_D, stroke_width=2.4, opacity=0.7)
    # The wheel at the front.
    s.circle(140, -44, 44, fill=s.radial([(0, WOOD_L), (0.8, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=w)
    s.circle(140, -44, 44, stroke=IRON, stroke_width=7)
    s.path(" ".join("M140,-44 l%s,%s" % (fmt(38 * math.cos(a)), fmt(38 * math.sin(a)))
                    for a in [i * math.pi / 3 for i in range(6)]), stroke=WOOD_D, stroke_width=5)
    s.circle(140, -44, 9, fill=IRON_L, stroke=INK, stroke_width=w * 0.7)
    s.close()


def puddle(s, cx, cy, rx, ry, seed=0):
    """A rain puddle holding the pale sky."""
    r = rng("puddle", cx, cy, seed)
    d = blob(s, cx, cy, rx, ry, r, n=8, jitter=0.18)
    s.path(d, fill="#4a3a2a", opacity=0.35, transform="translate(0,2)")
    s.path(d, fill=s.linear([(0, mix(DUSK, STONE_D, 0.3)), (0.5, mix(MIST_D, DUSK, 0.3)), (1, mix(MIST, SKY_GOLD, 0.5))]),
           opacity=0.8)
    s.path(d, stroke="#4a3a2a", stroke_width=1.6, opacity=0.4)
    s.path("M%s,%s l%s,0 M%s,%s l%s,0" % (fmt(cx - rx * 0.5), fmt(cy - ry * 0.2), fmt(rx * 0.5), fmt(cx - rx * 0.1),
                                           fmt(cy + ry * 0.25), fmt(rx * 0.6)), stroke="#ffffff", stroke_width=2,
           opacity=0.55, stroke_linecap="round")


def yard_ground(s, fr):
    """The trodden earth of the yard, cobbles in front of the back door, straw and tufts, puddles."""
    ground(s, HORIZON, kind="earth", seed=2)
    r = rng("cobbles")
    d = []
    for row in range(6):
        yy = 602 + row * 14 + row * row * 1.2
        hh = 10 + row * 2
        x = 40 - row * 14 + r.uniform(0, 12)
        while x < 270 + row * 10:
            ww = hh * r.uniform(1.3, 1.8)
            d.append("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (fmt(x), fmt(yy), fmt(ww / 2), fmt(hh / 2),
                                                                    fmt(ww), fmt(ww / 2), fmt(hh / 2), fmt(-ww)))
            x += ww + 3
    s.path(" ".join(d), fill="#b0a898", stroke="#5e574e", stroke_width=1.4, opacity=0.85)
    # Wheel ruts towards the shed.
    s.path("M250,640 C360,600 430,570 480,540 M270,660 C380,620 450,585 500,552", stroke="#5e4a34", stroke_width=4,
           opacity=0.35, stroke_linecap="round")
    puddle(s, 300, 724, 70, 16)
    puddle(s, 214, 672, 30, 8, seed=1)
    puddle(s, 470, 600, 34, 7, seed=2)
    tufts(s, 0, VIEW_W, HORIZON + 8, 560, n=26, colour=SAGE_D, k=0.7, seed=3)
    tufts(s, 600, VIEW_W, 560, 800, n=14, colour=SAGE_D, k=1.1, seed=4)
    # Straw blown about the yard.
    d = []
    for i in range(70):
        x, y = r.uniform(0, VIEW_W), r.uniform(HORIZON + 30, VIEW_H)
        ln = 4 + 12 * (y - HORIZON) / 330.0
        a = r.uniform(-0.7, 0.7)
        d.append("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(ln * math.cos(a)), fmt(ln * math.sin(a) * 0.5)))
    s.path(" ".join(d), stroke=WHEAT, stroke_width=1.6, opacity=0.6, stroke_linecap="round")


def fine_ground(s, fr):
    """What a close-up shows of the trodden earth that the yard is too far to show: pebbles, straw
    and small tufts, sized in screen pixels (drawn in yard units, so divided by the frame's f)."""
    bx0, by0, bx1, by1 = fr.box()
    top = max(HORIZON + 6, by0)
    if top >= by1:
        return
    f = fr.f
    r = rng("fine", bx0, by0, f)
    area = (bx1 - bx0) * (by1 - top) * f * f
    pebbles, straw = [], []
    for i in range(int(area / 2600)):
        x, y = r.uniform(bx0, bx1), r.uniform(top, by1)
        depth = (y - HORIZON) / float(VIEW_H - HORIZON)
        sz = (2.5 + 6 * depth * r.uniform(0.5, 1.2)) / f
        if i % 3 == 0:
            pebbles.append("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (
                fmt(x), fmt(y), fmt(sz), fmt(sz * 0.6), fmt(2 * sz), fmt(sz), fmt(sz * 0.6), fmt(-2 * sz)))
        else:
            ln = sz * r.uniform(2.2, 4)
            a = r.uniform(-0.8, 0.8)
            straw.append("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(ln * math.cos(a)), fmt(ln * math.sin(a) * 0.45)))
    s.path(" ".join(pebbles), fill="#b8ad9c", stroke="#5e574e", stroke_width=1.2 / f, opacity=0.8)
    s.path(" ".join(straw), stroke=WHEAT, stroke_width=2 / f, opacity=0.7, stroke_linecap="round")
    tufts(s, bx0, bx1, top + 4 / f, by1, n=int(area / 9000), colour=SAGE_D, k=1.3 / f, seed=int(f * 10))


def yard(s, fr, well=True):
    """The whole yard as the room view shows it, drawn in yard units (the caller opens fr); what
    lies outside fr's window is left out. well False leaves the well to the caller's layers."""
    ow = fr.ow

    def seen(x0, y0, x1, y1):
        bx0, by0, bx1, by1 = fr.box()
        return x1 > bx0 and x0 < bx1 and y1 > by0 and y0 < by1
    far_side(s, fr)
    yard_ground(s, fr)
    if fr.f > 1:
        fine_ground(s, fr)
    if seen(-40, -20, HOUSE_RIGHT + 30, 610):
        farmhouse(s, ow)
    x, y, k = SHED_AT
    pieces.shed(s, x, y, k, door="shut", ow=ow)
    if well:
        x, y, k = WELL_AT
        pieces.well(s, x, y, k, ow=ow)
        group(s, x, y, k)
        ferns(s, ow / k)
        s.close()
    if seen(200, 100, 460, 330):
        washing_line(s, ow)
    x, y, k = COOP_AT
    coop(s, x, y, k, ow, holes="empty")
    if seen(400, 740, 660, 800):
        coop_front(s, ow)
    pieces.bale(s, 594, 500, 108, 40, ow, side=-1, seed=3)
    if seen(0, 640, 260, 800):
        wheelbarrow(s, 128, 800, 0.62, ow)
    if seen(640, 700, 720, 800):
        corner_weeds(s, ow)


def corner_weeds(s, ow):
    """Nettles and dock in the yard's front right corner, a stone half sunk."""
    s.path(blob(s, 690, 786, 26, 12, rng("stone")), fill=s.linear([(0, shade(STONE, 0.1)), (1, STONE_D)]),
           stroke=INK, stroke_width=ow)
    r = rng("weeds")
    for i in range(6):
        bx, by = 652 + i * 12 + r.uniform(-5, 5), 800
        hgt = r.uniform(34, 70)
        tip = (bx + r.uniform(-16, 16), by - hgt)
        limb(s, [(bx, by), ((bx + tip[0]) / 2.0 + r.uniform(-6, 6), by - hgt * 0.55), tip], 2.4, SAGE_D, ow * 0.5)
        for j in range(3):
            t = 0.35 + j * 0.2
            lx, ly = bx + (tip[0] - bx) * t, by - hgt * t
            side = 1 if (i + j) % 2 else -1
            s.path("M%s,%s q%s,%s %s,%s q%s,%s %s,%s Z" % (fmt(lx), fmt(ly), fmt(side * 7), fmt(-7), fmt(side * 16),
                                                         fmt(-3), fmt(-side * 7), fmt(7), fmt(-side * 16), fmt(3)),
                   fill=s.linear([(0, shade(SAGE, -0.1)), (1, SAGE_D)]), stroke=INK, stroke_width=ow * 0.5)


def coop_front(s, ow):
    """Before the coop: a clump of dandelions, a few moulted feathers, a flat stone."""
    r = rng("coopfront")
    for (fx, fy, a, c) in ((474, 758, -30, "#c8743e"), (590, 748, 20, "#f6f1e6"), (506, 774, 60, "#5a5052")):
        s.open("rotate(%s %s %s)" % (fmt(a), fmt(fx), fmt(fy)))
        s.path("M%s,%s q6,-3 12,0 q-6,3 -12,0 Z" % (fmt(fx - 6), fmt(fy)), fill=c, stroke=INK, stroke_width=ow * 0.3)
        s.path("M%s,%s h14" % (fmt(fx - 7), fmt(fy)), stroke=INK, stroke_width=0.5, opacity=0.6)
        s.close()
    s.path(blob(s, 628, 782, 14, 5, r), fill=s.linear([(0, shade(STONE, 0.15)), (1, STONE_D)]), stroke=INK,
           stroke_width=ow * 0.5)
    for (dx, dy) in ((426, 786), (438, 780), (420, 774)):
        s.path("M%s,%s q-2,-10 0,-16" % (fmt(dx), fmt(dy)), stroke=SAGE_D, stroke_width=1.2)
        s.circle(dx, dy - 17, 3.2, fill="#f2c94e", stroke=INK, stroke_width=ow * 0.3)
    s.path(" ".join("M%s,%s q4,-4 8,0 q-4,3 -8,0" % (fmt(418 + i * 6), fmt(790 - (i % 2) * 3)) for i in range(5)),
           fill=SAGE, stroke=INK, stroke_width=ow * 0.3)


# View 03 -----------------------------------------------------------------------------------------
def hens_heads_overlay(name):
    """The hens sitting in the coop's three nest holes, drawn lit."""
    s = picture(name)
    x, y, k = COOP_AT
    group(s, x, y, k)
    w = YARD.ow / k
    for hx in COOP["holes"]:
        hole(s, hx, w, inside=True)
    s.close()
    return s


def hens_out_overlay(s, ow):
    for (hx, hy, facing, colour, pose) in HENS_OUT:
        animals.hen(s, hx, hy, 0.26, colour, pose, facing=facing, ow=ow)
    corn(s, 520, 784, 110, 12, n=26)


def corn(s, cx, cy, rx, ry, n=20, seed=0):
    """Golden corn scattered on the ground."""
    r = rng("corn", cx, cy, seed)
    for i in range(n):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0, 1) ** 0.6
        x, y = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a)
        s.ellipse(x, y, 2.6, 2, fill="#ffe08a", stroke=WHEAT_D, stroke_width=0.8)


def build_yard():
    base = picture("rooms/03_base")
    YARD.open(base)
    yard(base, YARD)
    base.close()
    light_layer("rooms/03_light", ROOM, key=(80, 20, 620), fill=(720, 520, 420))
    sprite("03_yard", ["rooms/03_base", "rooms/03_light"])

    s = picture("rooms/03_rope")
    x, y, k = WELL_AT
    rope_on_winch(s, x, y, k, YARD.ow)
    sprite("03_rope", ["rooms/03_rope"])

    s = picture("rooms/03_shed_open")
    x, y, k = SHED_AT
    shed_open(s, x, y, k, YARD.ow, inside=None)
    sprite("03_shed_open", ["rooms/03_shed_open"])

    hens_heads_overlay("rooms/03_hens_in")
    sprite("03_hens_in", ["rooms/03_hens_in"])
    s = picture("rooms/03_hens_out")
    hens_out_overlay(s, YARD.ow)
    sprite("03_hens_out", ["rooms/03_hens_out"])

    arrows = ("left", "right")
    hotspot("03", "`BackDoor`: zoom 01", DOOR[0] - 12, DOOR[1] - 8, DOOR[2] + 24, DOOR[3] + 16, arrows=arrows)
    hotspot("03", "`Well`: zoom 03_01", 232, 318, 184, 290, arrows=arrows)
    hotspot("03", "`Shed`: zoom 03_02", 444, 205, 192, 330, arrows=arrows)
    hotspot("03", "`Coop`: zoom 03_03", 418, 548, 222, 244, arrows=arrows)


# The well's rope and the shed's open door, drawn as the pieces draw them ---------------------------
def rope_on_winch(s, x, y, k, ow, hook=True, length=0.0):
    """The rope wound on the well's winch drum, hanging down to its hook (as the well piece draws
    it with rope=True), for an overlay over the bare well. length lowers the hook by that many
    local units (a bucket or the magnet on its way down)."""
    W = pieces.WELL
    w = ow / k
    group(s, x, y, k)
    ay = W["axle_y"]
    turns = " ".join("M%s,%s q4,18 0,36" % (fmt(-W["post_x"] + 24 + i * 9), fmt(ay - 18))
                     for i in range(int((2 * W["post_x"] - 48) / 9)))
    s.rect(-W["post_x"] + 16, ay - 20, 2 * W["post_x"] - 32, 40, rx=10, fill="#d4b27a", stroke=INK, stroke_width=w)
    s.path(turns, stroke="#8e6e3e", stroke_width=2.4)
    s.rect(-W["post_x"] + 20, ay - 16, 2 * W["post_x"] - 40, 8, rx=4, fill="#fff0d0", opacity=0.35)
    if hook:
        rx, hy = W["rope_x"], W["hook_y"] + length
        s.path("M%s,%s L%s,%s" % (fmt(rx), fmt(ay + 18), fmt(rx), fmt(hy - 16)), stroke=INK, stroke_width=6 + 2 * w)
        s.path("M%s,%s L%s,%s" % (fmt(rx), fmt(ay + 18), fmt(rx), fmt(hy - 16)), stroke="#d4b27a", stroke_width=6)
        s.path("M%s,%s v10 c0,16 -20,16 -20,2" % (fmt(rx), fmt(hy - 16)), stroke=INK, stroke_width=6 + 2 * w,
               stroke_linecap="round")
        s.path("M%s,%s v10 c0,16 -20,16 -20,2" % (fmt(rx), fmt(hy - 16)), stroke=IRON_L, stroke_width=6,
               stroke_linecap="round")
    s.close()


def shed_open(s, x, y, k, ow, inside=None):
    """The shed's door swung open to the left on the dark inside (as the shed piece draws it open);
    inside(s, w) draws what hangs in there, in the piece's local units."""
    S = pieces.SHED
    w = ow / k
    dw, dh = S["door_w"], S["door_h"]
    group(s, x, y, k)
    s.rect(-dw / 2.0 - 12, -dh - 12, dw + 24, dh + 12, fill=WOOD_D, stroke=INK, stroke_width=w)
    s.rect(-dw / 2.0, -dh, dw, dh, fill=s.linear([(0, "#1a120c"), (1, "#2e2218")]))
    if inside:
        inside(s, w)
    s.rect(-dw / 2.0, -dh, dw, 40, fill=s.linear([(0, "#000000", 0.45), (1, "#000000", 0)]))
    s.rect(-dw / 2.0, -dh, 30, dh, fill=s.linear([(0, "#000000", 0.4), (1, "#000000", 0)], x1="0%", y1="0%", x2="100%",
                                                 y2="0%"))
    # The door leaf, swung out and seen edge on at the left, its lock plate turned away.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(-dw / 2.0), fmt(-dh), fmt(-dw / 2.0 - 90), fmt(-dh + 30),
                                              fmt(-dw / 2.0 - 90), fmt(-20), fmt(-dw / 2.0), fmt(0)),
           fill=s.linear([(0, WOOD), (1, WOOD_L)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
           stroke_width=w, stroke_linejoin="round")
    grain(s, -dw / 2.0 - 86, -dh + 40, 80, dh - 70, WOOD_D, n=3, opacity=0.4, width=1.6)
    for yy in (-dh + 73, -67):
        s.path("M%s,%s l-84,%s" % (fmt(-dw / 2.0 - 2), fmt(yy), fmt(18 if yy < -200 else -4)), stroke=INK,
               stroke_width=12 + w, stroke_linecap="round")
        s.path("M%s,%s l-84,%s" % (fmt(-dw / 2.0 - 2), fmt(yy), fmt(18 if yy < -200 else -4)), stroke=IRON_L,
               stroke_width=12, stroke_linecap="round")
    s.close()


# View 03_01, the well ---------------------------------------------------------------------------
def well_point(lx, ly, fr=WELL_VIEW):
    """The view pixel of the well piece's local point (lx, ly)."""
    x, y, k = WELL_AT
    return fr.pt(x + lx * k, y + ly * k)


def well_layer(name, rope=True, hook_length=0.0, bucket=None, tie=False):
    """The well in 03_01: the piece itself, and what hangs on its rope. bucket: None, 'down' (the
    empty bucket sinking into the mouth), 'up' (the full bucket coming up over the rim)."""
    s = picture(name)
    fr = WELL_VIEW
    fr.open(s)
    x, y, k = WELL_AT
    pieces.well(s, x, y, k, ow=fr.ow)
    group(s, x, y, k)
    well_stonework(s, fr.ow / k)
    well_front_rim(s, fr.ow / k)
    ferns(s, fr.ow / k)
    s.close()
    W = pieces.WELL
    if tie:
        tie_rope(s, x, y, k, fr.ow)
    elif rope:
        rope_on_winch(s, x, y, k, fr.ow, length=hook_length)
    if bucket:
        group(s, x, y, k)
        w = fr.ow / k
        hx, hy = W["rope_x"], W["hook_y"] + hook_length
        if bucket == "down":
            items.place(s, "item002", hx - 4, hy + 52, 120, ow_px=w)
            well_front(s, w, sink=True)
        else:
            items.place(s, "item005", hx - 4, hy + 52, 120, ow_px=w)
            drips(s, hx - 4, hy + 110, w)
        s.close()
    s.close()
    return s


def tie_rope(s, x, y, k, ow):
    """The rope's end knotted round the drum, a few turns on, the rest of the coil lying on the rim."""
    W = pieces.WELL
    w = ow / k
    group(s, x, y, k)
    ay = W["axle_y"]
    x0 = -W["post_x"] + 16
    s.rect(x0, ay - 20, 90, 40, rx=10, fill="#d4b27a", stroke=INK, stroke_width=w)
    s.path(" ".join("M%s,%s q4,18 0,36" % (fmt(x0 + 8 + i * 9), fmt(ay - 18)) for i in range(9)), stroke="#8e6e3e",
           stroke_width=2.4)
    # From the drum down to the coil on the rim's left.
    d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x0 + 80), fmt(ay + 18), fmt(x0 + 90), fmt(ay + 80), fmt(-70), fmt(-170),
                                       fmt(-60), fmt(W["rim_y"] - 16))
    s.path(d, stroke=INK, stroke_width=6 + 2 * w)
    s.path(d, stroke="#d4b27a", stroke_width=6)
    items.place(s, "item004", -70, W["rim_y"] - 18, 110, rotate=-8, ow_px=w)
    # A few strokes of motion round the crank.
    cx = W["post_x"] + 36
    s.path("M%s,%s a34,34 0 0 1 30,40 M%s,%s a44,44 0 0 1 38,52" % (fmt(cx - 8), fmt(ay - 20), fmt(cx - 12),
                                                                     fmt(ay - 30)), stroke="#ffffff", stroke_width=3,
           opacity=0.7, stroke_linecap="round")
    s.close()


def well_front(s, w, sink=False):
    """The near half of the well's round wall and rim, drawn again over what sinks into the mouth
    (in the piece's local units: the caller opens the well's group)."""
    W = pieces.WELL
    rim_y, rx_, ry_ = W["rim_y"], W["rim_rx"], W["rim_ry"]
    mx, my = rx_ - 18, ry_ - 8
    if sink:
        # The mouth's darkness swallows what goes down.
        s.path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % (fmt(-mx), fmt(rim_y + 2), fmt(mx), fmt(my), fmt(mx), fmt(rim_y + 2)),
               fill=s.linear([(0, "#0a0a0c", 0.2), (1, "#0a0a0c", 0.9)]))
    s.path("M%s,%s L%s,0 C%s,%s %s,%s %s,0 L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        fmt(-rx_), fmt(rim_y), fmt(-rx_), fmt(-rx_ * 0.6), fmt(ry_), fmt(rx_ * 0.6), fmt(ry_), fmt(rx_), fmt(rx_),
        fmt(rim_y), fmt(rx_), fmt(ry_), fmt(-rx_), fmt(rim_y)),
        fill=s.linear([(0, STONE_D), (0.3, STONE), (0.7, shade(STONE, -0.1)), (1, STONE_D)], x1="0%", y1="0%",
                      x2="100%", y2="0%"), stroke=INK, stroke_width=w)
    wall_stones(s, w, rng("stonework", 0))
    well_front_rim(s, w)


def well_front_rim(s, w):
    """The rim's coping stones all round, over the stonework's top course (local units)."""
    W = pieces.WELL
    rim_y, rx_, ry_ = W["rim_y"], W["rim_rx"], W["rim_ry"]
    mx, my = rx_ - 18, ry_ - 8
    ring = "M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        fmt(-rx_), fmt(rim_y), fmt(rx_), fmt(ry_), fmt(rx_), fmt(rim_y), fmt(mx), fmt(rim_y + 2), fmt(mx), fmt(my),
        fmt(-mx), fmt(rim_y + 2))
    s.path(ring, fill=s.linear([(0, shade(STONE, 0.12)), (1, STONE_D)]), stroke=INK, stroke_width=w * 0.8)
    r = rng("coping")
    d = []
    for i in range(11):
        a = math.pi * (i + r.uniform(0.2, 0.8)) / 11.0
        d.append("M%s,%s L%s,%s" % (fmt(-rx_ * math.cos(a)), fmt(rim_y + ry_ * math.sin(a)), fmt(-mx * math.cos(a)),
                                    fmt(rim_y + 2 + my * math.sin(a))))
    s.path(" ".join(d), stroke=INK_SOFT, stroke_width=1.4, opacity=0.7)
    s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (fmt(-rx_), fmt(rim_y), fmt(rx_), fmt(ry_), fmt(rx_), fmt(rim_y)), stroke=INK,
           stroke_width=w)


def drips(s, x, y, w):
    """Water dripping from the bucket as it comes up."""
    for (dx, dy, rr) in ((-30, 10, 5), (8, 26, 4), (26, 6, 3.5), (-10, 44, 3)):
        s.path("M%s,%s q%s,%s 0,%s q%s,0 0,%s Z" % (fmt(x + dx), fmt(y + dy - rr * 2), fmt(rr), fmt(rr * 1.6),
                                                  fmt(rr * 2.4), fmt(-rr), fmt(-rr * 2.4)),
               fill="#cfe4ee", stroke=INK, stroke_width=w * 0.5)


def well_stonework(s, w, seed=0, inner=True):
    """Field stones laid round the well's wall and the far inside of its mouth, for the close-up (in
    the piece's local units, over the piece's own wall): courses that narrow towards the sides as
    the wall turns away, lit from the top left."""
    W = pieces.WELL
    rim_y, rx_, ry_ = W["rim_y"], W["rim_rx"], W["rim_ry"]
    mx, my = rx_ - 18, ry_ - 8
    r = rng("stonework", seed)
    # The far inside of the shaft, seen over the front rim: stone fading into the dark.
    if inner:
        well_inside(s, mx, my, rim_y)
    wall_stones(s, w, r)


def well_inside(s, mx, my, rim_y):
    """The far inside of the shaft, seen over the front rim: stone fading into the dark."""
    inner = "M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" % (fmt(-mx), fmt(rim_y + 2), fmt(mx), fmt(my), fmt(mx),
                                                              fmt(rim_y + 2), fmt(mx), fmt(my * 0.12), fmt(-mx),
                                                              fmt(rim_y + 2))
    s.path(inner, fill=s.linear([(0, "#8a8378"), (0.5, "#4a453e"), (1, "#141212")]), opacity=0.9)
    joints = []
    for j in range(7):
        a0 = math.pi * (j / 7.0)
        joints.append("M%s,%s L%s,%s" % (fmt(-mx * math.cos(a0)), fmt(rim_y + 2 - my * math.sin(a0)),
                                         fmt(-mx * 0.96 * math.cos(a0)), fmt(rim_y + 2 - my * 0.6 * math.sin(a0))))
    s.path(" ".join(joints), stroke="#241f1c", stroke_width=1.6, opacity=0.7)
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(-mx * 0.98), fmt(rim_y), fmt(mx * 0.98), fmt(my * 0.6),
                                          fmt(mx * 0.98), fmt(rim_y)), stroke="#2a2420", stroke_width=1.6, opacity=0.7)


def wall_stones(s, w, r):
    """The courses of the well's round wall (local units)."""
    W = pieces.WELL
    rim_y, rx_, ry_ = W["rim_y"], W["rim_rx"], W["rim_ry"]

    def at(th, v):
        top = rim_y + ry_ * math.cos(th)
        bottom = ry_ * 0.75 * math.cos(th)
        return rx_ * math.sin(th), top + (bottom - top) * v
    rows = 5
    faces, light, dark = [], [], []
    for i in range(rows):
        v0, v1 = i / float(rows) + 0.02, (i + 1) / float(rows) - 0.02
        th = -math.pi / 2 + r.uniform(0.04, 0.2) * (i % 2)
        while th < math.pi / 2 - 0.05:
            span = r.uniform(0.22, 0.34)
            t0, t1 = th + 0.025, min(th + span, math.pi / 2) - 0.025
            pts = [at(t0, v0), at((t0 + t1) / 2, v0 - 0.01), at(t1, v0), at(t1, (v0 + v1) / 2), at(t1, v1),
                   at((t0 + t1) / 2, v1 + 0.01), at(t0, v1), at(t0, (v0 + v1) / 2)]
            pts = [(x + r.uniform(-1.5, 1.5), y + r.uniform(-1.2, 1.2)) for x, y in pts]
            d = smooth(pts, closed=True)
            faces.append(d)
            (light if t0 < -0.5 and r.random() < 0.6 else dark if t0 > 0.6 or r.random() < 0.2 else []).append(d)
            th += span
    s.path(" ".join(faces), fill=STONE)
    s.path(" ".join(light), fill="#ffffff", opacity=0.16)
    s.path(" ".join(dark), fill="#1a1410", opacity=0.16)
    s.path(" ".join(faces), stroke="#fff8ea", stroke_width=1.6, opacity=0.3, transform="translate(-0.6,-1.2)")
    s.path(" ".join(faces), stroke=INK_SOFT, stroke_width=1.6, opacity=0.6)
    # The wall rounds away from the light.
    s.path("M%s,%s L%s,0 C%s,%s %s,%s %s,0 L%s,%s Z" % (fmt(-rx_), fmt(rim_y), fmt(-rx_), fmt(-rx_ * 0.6), fmt(ry_),
                                                       fmt(rx_ * 0.6), fmt(ry_), fmt(rx_), fmt(rx_), fmt(rim_y)),
           fill=s.linear([(0, "#ffffff", 0.1), (0.3, "#ffffff", 0), (0.65, "#1a1008", 0.05), (1, "#1a1008", 0.35)],
                         x1="0%", y1="0%", x2="100%", y2="0%"))
    # Moss in the joints low down on the shady side.
    for (mx_, my_, rr) in ((70, -22, 10), (96, -40, 7), (-96, -10, 8), (40, -8, 9)):
        s.ellipse(mx_, my_, rr * 1.6, rr * 0.7, fill=SAGE_D, opacity=0.55)


def ferns(s, w):
    """Ferns growing at the foot of the well (the piece's local units)."""
    for (fx, side, ln) in ((-118, -1, 70), (-96, -1, 46), (112, 1, 64), (128, 1, 40)):
        stem = [(fx, 4), (fx + side * ln * 0.35, -ln * 0.55), (fx + side * ln * 0.75, -ln * 0.8)]
        limb(s, stem, 2.4, SAGE_D, w * 0.6)
        for j in range(6):
            t = 0.2 + j * 0.13
            px, py = fx + side * ln * 0.75 * t, -ln * 0.8 * t
            for sgn in (-1, 1):
                s.path("M%s,%s q%s,%s %s,%s" % (fmt(px), fmt(py), fmt(side * 6 + sgn * 4), fmt(-6 + sgn * 4),
                                                fmt(side * (12 - j) + sgn * 6), fmt(-4 + sgn * 8)),
                       stroke=INK, stroke_width=5 + w * 0.8, stroke_linecap="round")
                s.path("M%s,%s q%s,%s %s,%s" % (fmt(px), fmt(py), fmt(side * 6 + sgn * 4), fmt(-6 + sgn * 4),
                                                fmt(side * (12 - j) + sgn * 6), fmt(-4 + sgn * 8)),
                       stroke=SAGE if sgn > 0 else shade(SAGE, -0.15), stroke_width=5, stroke_linecap="round")


# Where the full bucket stands on the rim, and the hook, in the well's local units.
FULL_BUCKET = (108, -155, 118)


def build_well():
    fr = WELL_VIEW
    base = picture("rooms/03_01_base")
    fr.open(base)
    yard(base, fr, well=False)
    base.close()
    well_layer("rooms/03_01_well_bare", rope=False)
    well_layer("rooms/03_01_well_rope")
    well_layer("rooms/03_01_well_tie", tie=True)
    well_layer("rooms/03_01_well_down", hook_length=12, bucket="down")
    well_layer("rooms/03_01_well_up", hook_length=-40, bucket="up")
    key = (0, 0, 760)
    light_layer("rooms/03_01_light", ROOM, key=key, fill=(720, 560, 460))
    L = ["rooms/03_01_base"]
    sprite("03_01_bare", L + ["rooms/03_01_well_bare", "rooms/03_01_light"])
    sprite("03_01_rope", L + ["rooms/03_01_well_rope", "rooms/03_01_light"])
    sprite("03_01_tie", L + ["rooms/03_01_well_tie", "rooms/03_01_light"])
    sprite("03_01_lower_1", L + ["rooms/03_01_well_down", "rooms/03_01_light"])
    sprite("03_01_lower_2", L + ["rooms/03_01_well_up", "rooms/03_01_light"])

    # Child overlays, drawn lit: the full bucket stood on the rim, the magnet on the hook.
    s = picture("rooms/03_01_full_bucket")
    fr.open(s)
    x, y, k = WELL_AT
    group(s, x, y, k)
    bx, by, bs = FULL_BUCKET
    items.place(s, "item005", bx, by, bs, ow_px=fr.ow / k, shadow=True)
    s.close()
    s.close()
    sprite("03_01_full_bucket", ["rooms/03_01_full_bucket"])
    s = picture("rooms/03_01_magnet")
    fr.open(s)
    group(s, x, y, k)
    W = pieces.WELL
    items.place(s, "item016", W["rope_x"] - 4, W["hook_y"] + 30, 80, rotate=200, ow_px=fr.ow / k)
    s.close()
    s.close()
    sprite("03_01_magnet", ["rooms/03_01_magnet"])

    W = pieces.WELL
    x0, y0 = well_point(-W["post_x"] + 10, W["axle_y"] - 40)
    x1, y1 = well_point(W["post_x"] + 64, W["axle_y"] + 60)
    hotspot("03_01", "`Winch`: use Item004", x0, y0, x1 - x0, y1 - y0, "\"put\"")
    # The hook and the full bucket stood under it share one rect (never shown together), clear of
    # the mouth's.
    hx, hy = well_point(W["rope_x"], W["hook_y"])
    bx, by = well_point(FULL_BUCKET[0], FULL_BUCKET[1])
    size = FULL_BUCKET[2] * WELL_AT[2] * fr.f
    x0, y0 = bx - size * 0.34, min(hy - 70, by - size * 0.4)
    x1, y1 = bx + size * 0.34, by + size * 0.4
    hotspot("03_01", "`Bucket/Hook`: use Item002 (after the rope)", x0, y0, x1 - x0, y1 - y0, "\"water\"")
    hotspot("03_01", "`Bucket/FullBucket`: pick-up Item005", x0, y0, x1 - x0, y1 - y0, "\"item\"")
    mx0, my0 = well_point(-W["rim_rx"] + 18, W["rim_y"] - W["rim_ry"] + 8)
    mx1, my1 = well_point(W["rim_rx"] - 56, W["rim_y"] + W["rim_ry"])
    hotspot("03_01", "`Mouth`: zoom 03_01_01", mx0, my0, mx1 - mx0, my1 - my0)


# View 03_01_01, down the well -----------------------------------------------------------------------
SHAFT_C = (360, 470)              # where the shaft's courses close in on the water
HOOK_TOP = (452, 318)             # the rope's hook hanging at the top of the shaft
WATER_R = 34


def ring(r):
    """The centre and radii of the shaft's course r across: deeper courses are smaller and sit a
    little higher, as the far wall shows more than the near one."""
    cx, cy = SHAFT_C
    return cx, cy + r * 0.16, r, r * 0.9


def shaft(s, ow):
    """The round shaft seen from over its rim: the coping stones we lean over, courses of stone that
    sink into the dark and close in on a small disc of water holding the sky."""
    s.rect(0, 0, VIEW_W, VIEW_H, fill="#0c0b0c")
    r = rng("shaft")
    rows = [(900, 610)]
    rr = 610
    while rr > WATER_R * 1.15:
        rows.append((rr, rr * 0.86))
        rr *= 0.86
    rows.append((rr, WATER_R))
    n_rows = len(rows)
    for i, (r0, r1) in enumerate(rows):
        depth = 0 if i == 0 else (i - 1) / float(n_rows - 2)
        cx0, cy0, rx0, ry0 = ring(r0)
        cx1, cy1, rx1, ry1 = ring(r1)
        n = 13 if i == 0 else 28
        off = r.uniform(0, 2 * math.pi / n)
        if i == 0:
            col, joint = shade(STONE, 0.12), INK_SOFT
        else:
            col = mix("#9c948a", "#0e0c0b", min(1, depth ** 0.5 * 1.05))
            joint = mix("#3a342e", "#050404", depth)
        s.ellipse(cx0, cy0, rx0, ry0, fill=shade(col, -0.45))
        faces = []
        for j in range(n):
            a0 = off + 2 * math.pi * (j + (0.5 if i % 2 else 0) + r.uniform(-0.15, 0.15)) / n + 0.02
            a1 = a0 + 2 * math.pi / n - 0.04
            g0, g1 = (0.99, 1.012) if i else (0.995, 1.0)
            jit = 2.2 * (1 - depth) if i else 5
            q = []
            for a, (cx, cy, rx, ry), gg in ((a0, (cx0, cy0, rx0, ry0), g0), ((a0 + a1) / 2, (cx0, cy0, rx0, ry0), g0),
                                            (a1, (cx0, cy0, rx0, ry0), g0), (a1, (cx1, cy1, rx1, ry1), g1),
                                            ((a0 + a1) / 2, (cx1, cy1, rx1, ry1), g1), (a0, (cx1, cy1, rx1, ry1), g1)):
                q.append((cx + rx * gg * math.cos(a) + r.uniform(-jit, jit), cy + ry * gg * math.sin(a) +
                          r.uniform(-jit, jit)))

            def ctrl(p, m, n_):
                return 2 * m[0] - (p[0] + n_[0]) / 2.0, 2 * m[1] - (p[1] + n_[1]) / 2.0
            c0, c1 = ctrl(q[0], q[1], q[2]), ctrl(q[3], q[4], q[5])
            d = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (fmt(q[0][0]), fmt(q[0][1]), fmt(c0[0]), fmt(c0[1]),
                                                              fmt(q[2][0]), fmt(q[2][1]), fmt(q[3][0]), fmt(q[3][1]),
                                                              fmt(c1[0]), fmt(c1[1]), fmt(q[5][0]), fmt(q[5][1]))
            faces.append((d, a0))
        s.path(" ".join(d for d, a in faces), fill=col)
        # The far wall (top) catches the sky's light; the near wall lies in the rim's shadow.
        s.path(" ".join(d for d, a in faces if math.sin(a) < -0.2), fill="#fff4e0", opacity=0.18 * (1 - depth))
        s.path(" ".join(d for d, a in faces if math.sin(a) > 0.35), fill="#000000", opacity=0.3)
        s.path(" ".join(d for d, a in faces), stroke=joint, stroke_width=2.6 if i < 3 else 1.4, opacity=0.75)
        if i == 0:
            s.path(" ".join(d for d, a in faces), fill="#ffffff", opacity=0.08)
            s.path(" ".join(d for d, a in faces), stroke=INK, stroke_width=ow)
    # The deep dark round the water, and the lip's shadow on the first courses.
    cx, cy, rx, ry = ring(300)
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, "#000000", 0.85), (0.35, "#000000", 0.55), (1, "#000000", 0)]))
    cx, cy, rx, ry = ring(610)
    s.ellipse(cx, cy, rx, ry, stroke="#000000", stroke_width=60, opacity=0.25)
    # Damp moss and a little fern in the upper joints.
    for (mx, my, rrr) in ((150, 230, 14), (598, 290, 10), (262, 150, 9), (520, 160, 12), (90, 420, 11)):
        s.ellipse(mx, my, rrr * 1.6, rrr * 0.7, fill=SAGE_D, opacity=0.55)
    # The water, far below, holding the pale sky.
    cx, cy, rx, ry = ring(WATER_R)
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, "#6a808a"), (0.7, "#2a3a42"), (1, "#101618")]))
    s.ellipse(cx - 5, cy - 4, rx * 0.5, ry * 0.45, fill=mix(MIST, SKY_GOLD, 0.3), opacity=0.4)
    s.ellipse(cx, cy, rx, ry, stroke="#000000", stroke_width=2, opacity=0.6)


def shaft_rope(s, ow, end, hook_size=1.0, magnet=None, key=False):
    """The rope hanging from the winch over our heads down into the shaft, its hook at end; magnet
    is the magnet's size on the hook (0 for none), key the little key caught on it."""
    ex, ey = end
    top = (472, -10)
    s.path("M%s,%s L%s,%s" % (fmt(top[0]), fmt(top[1]), fmt(ex), fmt(ey - 30 * hook_size)), stroke=INK,
           stroke_width=(12 * hook_size + 2 * ow) if hook_size > 0.5 else 6 * hook_size + ow)
    s.path("M%s,%s L%s,%s" % (fmt(top[0]), fmt(top[1]), fmt(ex), fmt(ey - 30 * hook_size)), stroke="#d4b27a",
           stroke_width=12 * hook_size if hook_size > 0.5 else 6 * hook_size)
    k = hook_size
    d = "M%s,%s v%s c0,%s %s,%s %s,%s" % (fmt(ex), fmt(ey - 30 * k), fmt(18 * k), fmt(30 * k), fmt(-38 * k),
                                         fmt(30 * k), fmt(-38 * k), fmt(4 * k))
    s.path(d, stroke=INK, stroke_width=11 * k + 2 * ow * min(1, k), stroke_linecap="round")
    s.path(d, stroke=IRON_L, stroke_width=11 * k, stroke_linecap="round")
    s.path(d, stroke="#9aa0a8", stroke_width=3 * k, stroke_linecap="round", opacity=0.6,
           transform="translate(%s,%s)" % (fmt(-2 * k), fmt(-2 * k)))
    if magnet:
        mx, my = ex - 12 * k, ey + 40 * k
        items.place(s, "item016", mx, my, magnet, rotate=200, ow_px=ow * min(1, k))
        if key:
            items.place(s, "item015", mx + magnet * 0.18, my + magnet * 0.42, magnet * 0.8, rotate=60,
                        ow_px=ow * min(1, k))
        # The hook's tip passes in front of the magnet's bend.
        s.path("M%s,%s v%s" % (fmt(ex - 38 * k), fmt(ey + 4 * k), fmt(-8 * k)), stroke=INK,
               stroke_width=11 * k + 2 * ow * min(1, k), stroke_linecap="round")
        s.path("M%s,%s v%s" % (fmt(ex - 38 * k), fmt(ey + 4 * k), fmt(-8 * k)), stroke=IRON_L, stroke_width=11 * k,
               stroke_linecap="round")


def build_shaft():
    ow = 3.2
    s = picture("rooms/03_01_01_base")
    shaft(s, ow)
    s = picture("rooms/03_01_01_glint")
    cx, cy, rx, ry = ring(WATER_R)
    glint(s, cx + 9, cy + 4, 16)
    s = picture("rooms/03_01_01_hook")
    shaft_rope(s, ow, HOOK_TOP)
    s = picture("rooms/03_01_01_magnet")
    shaft_rope(s, ow, HOOK_TOP, magnet=120)
    s = picture("rooms/03_01_01_down")
    shaft_rope(s, ow, (414, 392), hook_size=0.5, magnet=60)
    s = picture("rooms/03_01_01_clink")
    cx, cy, rx, ry = ring(WATER_R)
    shaft_rope(s, ow, (cx + 12, cy - 14), hook_size=0.22, magnet=26)
    for rr in (18, 28):
        s.ellipse(cx, cy + 2, rr, rr * 0.55, stroke="#cfe4ee", stroke_width=1.6, opacity=0.6)
    glint(s, cx + 9, cy + 4, 26)
    s = picture("rooms/03_01_01_up")
    shaft_rope(s, ow, HOOK_TOP, magnet=120, key=True)
    light_layer("rooms/03_01_01_light", ROOM, key=(120, 60, 560), fill=(700, 200, 380), vignette=0.42)
    B, G, Lt = "rooms/03_01_01_base", "rooms/03_01_01_glint", "rooms/03_01_01_light"
    sprite("03_01_01_dark", [B, G, Lt])
    sprite("03_01_01_hook", [B, G, "rooms/03_01_01_hook", Lt])
    sprite("03_01_01_magnet", [B, "rooms/03_01_01_magnet", Lt])
    sprite("03_01_01_fish_1", [B, G, "rooms/03_01_01_down", Lt])
    sprite("03_01_01_fish_2", [B, "rooms/03_01_01_clink", Lt])
    sprite("03_01_01_fish_3", [B, "rooms/03_01_01_up", Lt])
    hotspot("03_01_01", "`Shaft`: use Item016 (after the rope)", 230, 280, 300, 400, "\"water\"")


# View 03_02, the tool shed ---------------------------------------------------------------------------
# In the shed piece's local units (the ground under the door's middle; the door 240 x 420).
HOE = (-4, -192, 320, -24)        # the hoe leaning at the right: centre, size, rotation
COIL = (-74, -318, 118)           # the rope's coil on the left peg
PEGS = (-70, 0, 70)
PEG_Y = -352


def placed_box(cx, cy, size, rotate, box):
    """The bounding box, in the caller's units, of the part box = (x0, y0, x1, y1) of an item's
    200 x 200 picture once items.place(cx, cy, size, rotate) has put it there."""
    k = size / 200.0
    a = math.radians(rotate)
    xs, ys = [], []
    for bx, by in ((box[0], box[1]), (box[2], box[1]), (box[2], box[3]), (box[0], box[3])):
        x, y = (bx - 100) * k, (by - 100) * k
        xs.append(cx + x * math.cos(a) - y * math.sin(a))
        ys.append(cy + x * math.sin(a) + y * math.cos(a))
    return min(xs), min(ys), max(xs), max(ys)


def shed_point(lx, ly, fr=SHED_VIEW):
    x, y, k = SHED_AT
    return fr.pt(x + lx * k, y + ly * k)


def shed_inside(hoe):
    """What hangs in the shed, drawn by shed_open in the piece's local units: the back wall's dark
    boards, three pegs, a spade and a sieve, the hoe's outline chalked where it leans (and the hoe
    itself while it is there), a shelf of flower pots, a sack on the floor."""
    def draw(s, w):
        plank_wall(s, -120, -420, 120, 0, k=1, colour="#4a3a2a", board=34, seed=33)
        s.rect(-120, -420, 240, 420, fill=s.linear([(0, "#000000", 0.35), (0.5, "#000000", 0.1), (1, "#000000", 0.4)]))
        # The floor: beaten earth and a little straw.
        s.path("M-120,-40 L120,-40 L120,0 L-120,0 Z", fill=s.linear([(0, "#4a3a28"), (1, "#2e2218")]))
        # A shelf at the back with flower pots and a tin.
        s.rect(-118, -176, 110, 10, fill=WOOD, stroke=INK, stroke_width=w * 0.7)
        for (px, ph) in ((-100, 26), (-76, 32), (-48, 24)):
            s.path("M%s,-176 l-9,-%s h%s l-9,%s Z" % (fmt(px + 9), fmt(ph), fmt(0), fmt(ph)), fill=TERRACOTTA)
            s.path("M%s,-176 L%s,%s L%s,%s L%s,-176 Z" % (fmt(px - 8), fmt(px - 11), fmt(-176 - ph), fmt(px + 11),
                                                         fmt(-176 - ph), fmt(px + 8)),
                   fill=s.linear([(0, shade(TERRACOTTA, 0.1)), (1, TERRACOTTA_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
                   stroke=INK, stroke_width=w * 0.6)
            s.rect(px - 13, -180 - ph, 26, 6, rx=2, fill=TERRACOTTA, stroke=INK, stroke_width=w * 0.5)
        # A sack slumped on the floor at the left.
        s.path("M-116,-4 C-120,-40 -110,-80 -92,-96 C-84,-104 -70,-104 -64,-96 C-50,-80 -44,-40 -48,-4 Z",
               fill=s.linear([(0, "#c8b088"), (1, "#8a7656")]), stroke=INK, stroke_width=w * 0.8)
        s.path("M-96,-96 l8,-12 l10,12", stroke=INK, stroke_width=w * 0.6, fill="#a89068")
        # Pegs.
        for px in PEGS:
            s.rect(px - 4, PEG_Y - 2, 8, 10, fill="#1a120c", opacity=0.6)
            s.circle(px, PEG_Y, 6, fill=WOOD_L, stroke=INK, stroke_width=w * 0.6)
        # The spade on the middle peg, a garden sieve on the right one.
        sx = PEGS[1]
        s.path("M%s,%s l0,150" % (fmt(sx), fmt(PEG_Y - 6)), stroke=INK, stroke_width=10 + 2 * w, stroke_linecap="round")
        s.path("M%s,%s l0,150" % (fmt(sx), fmt(PEG_Y - 6)), stroke=WOOD, stroke_width=10, stroke_linecap="round")
        s.path("M%s,%s h24 v12 h-24 Z" % (fmt(sx - 12), fmt(PEG_Y - 16)), fill=WOOD_D, stroke=INK, stroke_width=w * 0.6)
        s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(sx - 24), fmt(PEG_Y + 144), fmt(sx + 24), fmt(PEG_Y + 144), fmt(sx + 24), fmt(PEG_Y + 210),
            fmt(sx + 20), fmt(PEG_Y + 236), fmt(sx - 20), fmt(PEG_Y + 236), fmt(sx - 24), fmt(PEG_Y + 210)),
            fill=s.linear([(0, IRON_L), (1, IRON)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=w)
        s.path("M%s,%s l0,60" % (fmt(sx - 12), fmt(PEG_Y + 156)), stroke="#9aa0a8", stroke_width=3, opacity=0.6)
        # The hoe's place: its outline chalked on the boards by a tidy farmer.
        hx, hy, hs, ha = HOE
        s.open("translate(%s,%s) rotate(%s) scale(%s) translate(-100,-100)" % (fmt(hx), fmt(hy), fmt(ha),
                                                                               fmt(hs / 200.0)))
        chalk = dict(stroke="#e8e2d2", stroke_width=2.2 * 200.0 / hs, opacity=0.55, stroke_dasharray="5,4",
                     stroke_linecap="round", stroke_linejoin="round")
        s.path("M34,180 L146,24 M48,190 L156,36", **chalk)
        s.path("M150,40 L194,44 L196,92 C180,98 160,96 146,90 Z", **chalk)
        s.close()
        if hoe:
            items.place(s, "item003", hx, hy, hs, rotate=ha, ow_px=w)
    return draw


def build_shed():
    fr = SHED_VIEW
    base = picture("rooms/03_02_base")
    fr.open(base)
    yard(base, fr)
    base.close()
    x, y, k = SHED_AT
    for name, hoe in (("rooms/03_02_open_hoe", True), ("rooms/03_02_open", False)):
        s = picture(name)
        fr.open(s)
        shed_open(s, x, y, k, fr.ow, inside=shed_inside(hoe))
        s.close()
    light_layer("rooms/03_02_light", ROOM, key=(0, 0, 700), fill=(720, 600, 400))
    B, Lt = "rooms/03_02_base", "rooms/03_02_light"
    sprite("03_02_shut", [B, Lt])
    sprite("03_02_open_hoe", [B, "rooms/03_02_open_hoe", Lt])
    sprite("03_02_open", [B, "rooms/03_02_open", Lt])
    s = picture("rooms/03_02_rope")
    fr.open(s)
    group(s, x, y, k)
    cx, cy, size = COIL
    items.place(s, "item004", cx, cy, size, ow_px=fr.ow / k)
    s.close()
    s.close()
    sprite("03_02_rope", ["rooms/03_02_rope"])

    lx, ly = pieces.SHED["lock"]
    x0, y0 = shed_point(lx - 60, ly - 54)
    x1, y1 = shed_point(lx + 60, ly + 52)
    hotspot("03_02", "`LockPlate`: zoomLogicArea \u2192 03_02_01", x0, y0, x1 - x0, y1 - y0)
    # The hoe leans to the right: its blade and the upper length of its handle; its foot, under the
    # coil, is left to the coil.
    hx, hy, hs, ha = HOE
    bx0, by0, bx1, by1 = placed_box(hx, hy, hs, ha, (146, 22, 196, 98))
    x0, y0 = shed_point(bx0, by0)
    x1, y1 = shed_point(bx1, by1)
    lx0, ly0, lx1, ly1 = placed_box(*COIL, rotate=0, box=(20, 60, 186, 196))
    cx1, _ = shed_point(lx1, ly0)
    x0 = cx1 + 6
    hotspot("03_02", "`Hoe`: pick-up Item003", x0, y0, x1 - x0, min(shed_point(0, -36)[1], 700) - y0, "\"item\"")
    x0, y0 = shed_point(lx0, ly0)
    x1, y1 = shed_point(lx1, ly1)
    hotspot("03_02", "`Rope/Coil`: pick-up Item004", x0, y0, x1 - x0, y1 - y0, "\"item\"")


# View 03_02_01, the shed lock -----------------------------------------------------------------------
LOCK_WINDOWS = [(100 + i * 140, 330) for i in range(4)]   # top-left corners, 110 x 110
LOCK_PLATE = (40, 136, 640, 540)
LATCH = (310, 506, 100, 96)


def lock_plate(s, ow, bolt="shut"):
    """Posy's lock plate on the shed door, close up: cream with a blue plate rim painted round it,
    four windows with one to four dots over them in the plates' red, the brass slide bolt below."""
    # The door's boards and its brace behind the plate.
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"))
    for x in (18, 360, 702):
        s.line(x, 0, x, VIEW_H, stroke=WOOD_D, width=6)
        s.line(x + 4, 0, x + 4, VIEW_H, stroke="#f0c890", width=2, opacity=0.4)
    for i, x in enumerate((18, 360)):
        grain(s, x + 6, 0, 336, VIEW_H, WOOD_D, n=6, opacity=0.35, width=2.4, seed=40 + i)
    s.path("M560,-40 L800,-250 L800,60 L720,140 Z", fill=WOOD, stroke=INK, stroke_width=ow)
    s.path("M-40,720 L180,520 L250,600 L40,820 Z", fill=WOOD, stroke=INK, stroke_width=ow)
    grain(s, 40, 560, 160, 200, WOOD_D, n=3, opacity=0.3, width=2.4, seed=44)
    for (nx, ny) in ((60, 60), (660, 740), (40, 770), (690, 40)):
        s.circle(nx, ny, 7, fill=IRON, stroke=INK, stroke_width=ow * 0.6)
    x, y, w, h = LOCK_PLATE
    s.rect(x + 10, y + 14, w, h, rx=70, fill=INK, opacity=0.35)
    s.rect(x, y, w, h, rx=70, fill=s.linear([(0, "#fdf6e4"), (1, "#e2d2b0")]), stroke=INK, stroke_width=ow)
    s.rect(x + 34, y + 34, w - 68, h - 68, rx=150, stroke=DRESSER_BLUE, stroke_width=34)
    s.rect(x + 34, y + 34, w - 68, h - 68, rx=150, stroke=DRESSER_BLUE_L, stroke_width=6, opacity=0.5,
           transform="translate(-3,-4)")
    s.rect(x + 14, y + 12, w * 0.5, 16, rx=8, fill="#ffffff", opacity=0.45)
    for (sx, sy) in ((x + 28, y + 28), (x + w - 28, y + 28), (x + 28, y + h - 28), (x + w - 28, y + h - 28)):
        s.circle(sx, sy, 9, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.6)
        s.line(sx - 5, sy - 5, sx + 5, sy + 5, stroke=BRASS_D, width=2)
    for i, (wx, wy) in enumerate(LOCK_WINDOWS):
        s.rect(wx - 12, wy - 12, 134, 134, rx=18, fill=s.linear([(0, "#8a8f98"), (1, IRON)]), stroke=INK,
               stroke_width=ow)
        s.rect(wx, wy, 110, 110, rx=10, fill=s.radial([(0, "#2a2a30"), (1, "#121216")]), stroke=INK,
               stroke_width=ow * 0.8)
        for j in range(i + 1):
            cx = wx + 55 + (j - i / 2.0) * 26
            s.circle(cx, wy - 40, 10.5, fill=pieces.PLATE_DOT, stroke="#fffdf6", stroke_width=2.4)
            s.circle(cx, wy - 40, 12, stroke=INK, stroke_width=1.2, opacity=0.5)
    latch(s, ow, bolt)


def latch(s, ow, bolt):
    """The slide bolt: a brass plate with a knob that shoots a bolt into a staple on the right."""
    x, y, w, h = LATCH
    s.rect(x - 90, y + 24, w + 200, 48, rx=12, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
           stroke_width=ow)
    for sx in (x - 72, x + w + 92):
        s.circle(sx, y + 48, 7, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.6)
    # The staple the bolt shoots into, on the right.
    s.rect(x + w + 40, y + 14, 34, 68, rx=8, fill=s.linear([(0, IRON_L), (1, IRON)]), stroke=INK, stroke_width=ow)
    shift = 0 if bolt == "shut" else -104
    s.rect(x - 40 + shift, y + 36, w + 150, 24, rx=12, fill=s.linear([(0, "#fff0b8"), (0.5, BRASS), (1, BRASS_D)]),
           stroke=INK, stroke_width=ow)
    # The knob: the check button.
    kx = x + w / 2.0 + shift
    s.rect(kx - 16, y + 8, 32, 44, rx=10, fill=BRASS_D, stroke=INK, stroke_width=ow)
    s.circle(kx, y + 10, 24, fill=s.radial([(0, "#fff6d0"), (0.45, BRASS_L), (1, BRASS_D)], cx="38%", cy="32%"),
             stroke=INK, stroke_width=ow)
    s.path("M%s,%s a14,14 0 0 1 14,-10" % (fmt(kx - 14), fmt(y + 6)), stroke="#ffffff", stroke_width=3, opacity=0.7)
    if bolt != "shut":
        s.path("M%s,%s h50 M%s,%s h36" % (fmt(kx + 40), fmt(y + 4), fmt(kx + 46), fmt(y + 20)), stroke="#ffffff",
               stroke_width=4, opacity=0.8, stroke_linecap="round")


def dial_animal(name):
    """A window's dial: a round-cornered porcelain tile with the animal painted on it."""
    s = picture("puzzles/dial_animal_" + name, 110, 110)
    s.rect(4, 5, 104, 104, rx=14, fill=INK, opacity=0.3)
    s.rect(2, 2, 104, 104, rx=14, fill=s.radial([(0, "#fffdf6"), (0.8, "#f2e8d2"), (1, "#d8c8a6")], cx="42%", cy="38%"),
           stroke=INK, stroke_width=3)
    s.rect(9, 9, 90, 90, rx=10, stroke=DRESSER_BLUE, stroke_width=3, opacity=0.7)
    pieces.animal_icon(s, name, 54, 54, 78, 3)
    s.path("M14,30 Q16,14 34,12", stroke="#ffffff", stroke_width=4, opacity=0.7, stroke_linecap="round")
    sprite("dial_animal_" + name, ["puzzles/dial_animal_" + name])


def build_lock():
    s = picture("rooms/03_02_01_base")
    lock_plate(s, 3.2)
    s = picture("rooms/03_02_01_slid")
    lock_plate(s, 3.2, bolt="open")
    light_layer("rooms/03_02_01_light", ROOM, key=(0, 0, 700), fill=(720, 700, 400))
    sprite("03_02_01_logic", ["rooms/03_02_01_base", "rooms/03_02_01_light"])
    sprite("03_02_01_open", ["rooms/03_02_01_slid", "rooms/03_02_01_light"])
    for name in pieces.ANIMALS:
        dial_animal(name)
    hotspot("03_02_01", "`Inputs/Window1..4`: dials (1 to 4 dots)", LOCK_WINDOWS[0][0], LOCK_WINDOWS[0][1], 110, 110,
            "\"input\"")
    for wx, wy in LOCK_WINDOWS[1:]:
        hotspot("03_02_01", "(window)", wx, wy, 110, 110, "\"input\"")
    x, y, w, h = LATCH
    hotspot("03_02_01", "`Inputs/Latch`: check button", x, y - 20, w, h)


# View 03_03, the hen coop ------------------------------------------------------------------------------
def coop_point(lx, ly, fr=COOP_VIEW):
    x, y, k = COOP_AT
    return fr.pt(x + lx * k, y + ly * k)


HEN_COLOURS = ("russet", "white", "speckled")


def coop_layer(name, state):
    """What changes at the coop, drawn over the close-up's base in the coop's local units.
    state: 'hens' (sitting tight, the glint under the middle one), 'scatter' (the corn flies, the
    hens flap out), 'pecking_coin' / 'pecking' (the hens pecking corn on the ground, the brass penny
    in the middle nest or not)."""
    fr = COOP_VIEW
    s = picture(name)
    fr.open(s)
    x, y, k = COOP_AT
    w = fr.ow / k
    group(s, x, y, k)
    C = COOP
    if state == "hens":
        for hx in C["holes"]:
            hole(s, hx, w, inside=True)
        glint(s, 40, C["hole_bottom"] - 6, 30)
    elif state == "scatter":
        for i, hx in enumerate(C["holes"]):
            animals.hen(s, hx + (-30, 10, 40)[i], C["hole_bottom"] + (40, 110, 30)[i], 0.8, HEN_COLOURS[i], "flap",
                        facing=(-1, 1, 1)[i], ow=w * 0.8)
        corn_spray(s, w)
    else:
        if state == "pecking_coin":
            items.place(s, "item013", 0, C["hole_bottom"] - 30, 96, ow_px=w)
            s.path(hole_path(0), stroke=INK, stroke_width=12 + w)
            s.path(hole_path(0), stroke=WOOD_L, stroke_width=12)
    s.close()
    if state in ("pecking_coin", "pecking"):
        hens_out_overlay(s, fr.ow)
    s.close()
    return s


def corn_spray(s, w):
    """The scoop's corn flying in an arc over the ground in front of the coop (coop units)."""
    r = rng("spray")
    for i in range(60):
        t = r.uniform(0, 1)
        x = -380 + 760 * t + r.uniform(-30, 30)
        y = -60 - 220 * math.sin(math.pi * t) * r.uniform(0.6, 1.0) + r.uniform(-20, 20)
        s.ellipse(x, y, 9, 7, fill=s.radial([(0, "#ffe79a"), (1, WHEAT)], cx="35%", cy="35%"), stroke=WHEAT_D,
                  stroke_width=2, transform="rotate(%s %s %s)" % (fmt(r.uniform(0, 180)), fmt(x), fmt(y)))
    s.path("M-380,-40 C-200,-300 200,-300 380,-40", stroke="#ffffff", stroke_width=4, opacity=0.35,
           stroke_dasharray="14,18", stroke_linecap="round")


def build_coop():
    fr = COOP_VIEW
    base = picture("rooms/03_03_base")
    fr.open(base)
    yard(base, fr)
    base.close()
    for state in ("hens", "scatter", "pecking_coin", "pecking"):
        coop_layer("rooms/03_03_" + state + "_l", state)
    light_layer("rooms/03_03_light", ROOM, key=(0, 0, 720), fill=(720, 560, 400))
    for state in ("hens", "scatter", "pecking_coin", "pecking"):
        sprite("03_03_" + state, ["rooms/03_03_base", "rooms/03_03_" + state + "_l", "rooms/03_03_light"])
    C = COOP
    x0, y0 = coop_point(C["holes"][0] - 95, C["hole_top"] - 20)
    x1, y1 = coop_point(C["holes"][2] + 95, C["hole_bottom"] + 30)
    hotspot("03_03", "`Hens`: use Item020", x0, y0, x1 - x0, y1 - y0, "\"cluck\"")
    x0, y0 = coop_point(-80, C["hole_bottom"] - 110)
    x1, y1 = coop_point(80, C["hole_bottom"] + 20)
    hotspot("03_03", "`Nest`: pick-up Item013", x0, y0, x1 - x0, y1 - y0, "\"item\"")


def build():
    build_yard()
    build_well()
    build_shaft()
    build_shed()
    build_lock()
    build_coop()
