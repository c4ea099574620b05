"""Room 4, Nan Tansy's cottage, and its details: the cuckoo clock through the window (04_01) and
Nan on her porch (04_02).

The cottage is drawn once, in the room view's pixels; 04_02 draws the same functions through a
Frame (room3's), enlarged round Nan. 04_01 looks in at the open window: close to it, over the
half curtain, the whole clock shows that the curtain hides from the garden.

Light: the evening sun breaking through the mist at the right. It warms the right of every view,
throws long soft shadows to the left and lays a shaft across Nan's parlour wall.
"""

import math

from art import (picture, sprite, hotspot, rng, group, smooth, limb, blob, grain, contact_shadow, plaster_wall,
                 stones, bricks, timber, tiled_roof, sky, hills, tree_line, mist_band, ground, hedge, light_layer,
                 Frame, frame_on, shade, mix, fmt, INK, INK_SOFT, MIST_D, DUSK, STONE, STONE_D, TERRACOTTA,
                 TERRACOTTA_D, WHEAT, WHEAT_D, WHEAT_L, SAGE, SAGE_D, SAGE_L, WOOD, WOOD_D, WOOD_L, BRASS, BRASS_D,
                 BRASS_L, APPLE, APPLE_D, STRAW, STRAW_D, SHAWL, SHAWL_D, PINK, VIEW_W, VIEW_H)
import characters
import items
import pieces

ROOM = "cottage"

# Where things stand in view 04 (garden pixels) ------------------------------------------------
PORCH_Y = 655                     # the porch boards Nan's chair stands on
NAN_AT = (262, PORCH_Y, 0.6)      # Nan in her rocking chair
DOOR = (204, 328, 116, PORCH_Y - 328)
POSTS = (108, 414)
GLASS = (452, 222, 136, 176)      # the window's glass
ROD_Y = 314                       # the half curtain's rod across the glass
CLOCK_04 = (520, 282, 0.19)       # the clock's face centre and scale, through the glass
SUN = (640, 74)
EAVE = 204

NAN_VIEW = frame_on(NAN_AT, (360, 770), 1.2)
GARDEN = Frame()
NAN_DOOR = "#8ea47c"


# The sky and the sun breaking through ---------------------------------------------------------
def evening_sky(s, fr):
    x0, y0, x1, y1 = fr.box()
    sky(s, 330, x0=min(0, x0) - 20, x1=max(VIEW_W, x1) + 20, top="#a29cb4", horizon="#f6d9a0")
    s.glow(SUN[0], SUN[1], 300, "#ffd890", 0.75)
    s.glow(SUN[0], SUN[1], 120, "#fff4d0", 0.8)
    s.circle(SUN[0], SUN[1], 30, fill="#fffbe8", opacity=0.95)
    # Rays fanning out from the sun through the thinning mist.
    rays = []
    for i in range(9):
        a = math.radians(100 + i * 16)
        rays.append("M%s,%s L%s,%s L%s,%s Z" % (fmt(SUN[0]), fmt(SUN[1]), fmt(SUN[0] + 900 * math.cos(a - 0.03)),
                                              fmt(SUN[1] + 900 * math.sin(a - 0.03)),
                                              fmt(SUN[0] + 900 * math.cos(a + 0.03)),
                                              fmt(SUN[1] + 900 * math.sin(a + 0.03))))
    s.path(" ".join(rays), fill="#fff2c8", opacity=0.22)
    mist_band(s, 130, 70, -20, VIEW_W + 20, opacity=0.35, seed=11, wave=12)
    hills(s, 250, 12, mix(MIST_D, DUSK, 0.15), seed=12, opacity=0.5)
    tree_line(s, 290, 60, mix(SAGE_D, MIST_D, 0.5), seed=13, opacity=0.7)


# The cottage -----------------------------------------------------------------------------------
HIP_TOP, HIP_FOOT = (420, -40), (690, EAVE + 10)   # the thatch's hipped end, against the sky
CORNER = 672                                         # the cottage's right-hand corner


def hip_x(y):
    """Where the thatch's hipped end is at height y (its bulge included)."""
    t = (y - HIP_TOP[1]) / float(HIP_FOOT[1] - HIP_TOP[1])
    return HIP_TOP[0] + (HIP_FOOT[0] - HIP_TOP[0]) * t + 60 * 4 * t * (1 - t)


def thatch(s, ow):
    """A deep thatched roof, its eaves cut in a soft wave with an eyebrow over the window, ending in
    a rounded hip at the right against the evening sky; a brick chimney at the left."""
    gx, gy, gw, gh = GLASS
    eave = [(-30, EAVE - 6), (120, EAVE + 4), (300, EAVE), (gx - 20, EAVE - 4), (gx + gw / 2.0, gy - 24),
            (gx + gw + 24, EAVE - 2), (HIP_FOOT[0], HIP_FOOT[1])]
    hip = [(hip_x(y), y) for y in range(int(HIP_FOOT[1]), int(HIP_TOP[1]) - 1, -20)]
    body = smooth(eave) + " " + " ".join("L%s,%s" % (fmt(x), fmt(y)) for x, y in hip) + " L-30,-40 Z"
    s.path(body, fill=s.linear([(0, WHEAT_L), (0.5, WHEAT), (1, WHEAT_D)]), stroke=INK, stroke_width=ow)
    r = rng("thatch")
    # Courses of bundles: each a wavy edge with the shade of the next course under it.
    for j, yy in enumerate((EAVE - 52, EAVE - 104, EAVE - 156, EAVE - 208)):
        x1 = hip_x(yy) - 6
        pts = []
        x = -30
        while x < x1:
            pts.append((x, yy + r.uniform(-5, 5) + 6 * math.sin(x / 40.0 + j)))
            x += 30
        pts.append((x1, yy))
        edge = smooth(pts)
        s.path(edge, stroke="#8a6a2a", stroke_width=9, opacity=0.22, transform="translate(0,7)")
        s.path(edge, stroke="#fff4c8", stroke_width=3, opacity=0.45)
    strands = []
    for i in range(520):
        y = r.uniform(-30, EAVE - 10)
        x = r.uniform(-20, hip_x(y) - 8)
        ln = r.uniform(10, 24)
        strands.append("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(r.uniform(-2, 2)), fmt(ln)))
    s.path(" ".join(strands), stroke=WHEAT_D, stroke_width=1.6, opacity=0.55, stroke_linecap="round")
    s.path(" ".join(strands[::4]), stroke="#fff0c0", stroke_width=1.2, opacity=0.55, stroke_linecap="round",
           transform="translate(2,-3)")
    # The sun catches the hip's edge; the eaves' thick lip and the shadow under it.
    s.path("M" + " L".join("%s,%s" % (fmt(x - 4), fmt(y)) for x, y in hip), stroke="#fff0b8", stroke_width=8,
           opacity=0.55, stroke_linecap="round")
    lip = [(x, y - 12) for x, y in eave]
    s.path(smooth(lip), stroke=shade(WHEAT_D, -0.1), stroke_width=12, opacity=0.45)
    s.path(smooth(eave), stroke="#1a0e08", stroke_width=16, opacity=0.25, transform="translate(0,9)")
    s.path(body, stroke=INK, stroke_width=ow)
    # The chimney stack rising out of the thatch at the left, a wisp from Nan's fire.
    s.path(smooth([(146, -10), (136, -34), (152, -60)]), stroke="#f4f1ea", stroke_width=12, opacity=0.35,
           stroke_linecap="round")
    bricks(s, 118, -10, 172, 52, bw=18, bh=10, fill=TERRACOTTA, seed=14)
    s.rect(118, -10, 54, 62, stroke=INK, stroke_width=ow)
    s.rect(112, -14, 66, 12, rx=2, fill=TERRACOTTA_D, stroke=INK, stroke_width=ow)
    s.path(smooth([(104, 56), (114, 48), (130, 50), (145, 44), (160, 50), (176, 48), (186, 56)]) + " Z",
           fill=s.linear([(0, WHEAT_L), (1, WHEAT)]), stroke=INK, stroke_width=ow)


def cottage_wall(s, ow):
    # Beyond the corner: the orchard hedge and a damson tree in the mist.
    hedge(s, CORNER - 10, VIEW_W + 20, PORCH_Y + 8, 120, k=0.7, colour=mix(SAGE_D, MIST_D, 0.2), seed=19)
    plaster_wall(s, -20, EAVE - 10, CORNER, PORCH_Y + 10, top="#f3e4c6", bottom="#d6bf98", seed=15)
    # The evening sun warms the wall towards the right.
    s.rect(-20, EAVE - 10, CORNER + 20, PORCH_Y - EAVE + 20,
           fill=s.linear([(0, "#ffd58a", 0), (0.6, "#ffd58a", 0.08), (1, "#ffd58a", 0.3)], x1="0%", y1="0%",
                         x2="100%", y2="0%"))
    for i, yy in enumerate(range(EAVE + 4, PORCH_Y - 30, 32)):
        w = 22 if i % 2 else 14
        s.rect(CORNER - w, yy, w, 28, rx=3, fill=s.linear([(0, shade(STONE, 0.3)), (1, STONE)]), stroke=INK,
               stroke_width=ow * 0.7)
    s.rect(-20, EAVE - 10, CORNER + 20, PORCH_Y - EAVE + 20, stroke=INK, stroke_width=ow)
    stones(s, -20, PORCH_Y - 30, CORNER, PORCH_Y + 14, course=20, fill=shade(STONE, 0.05), seed=16, min_w=24,
           max_w=50)


def door(s, ow):
    """Nan's front door: ledged boards painted sage, a brass knocker shaped like a hen, a step."""
    x, y, w, h = DOOR
    s.rect(x - 12, y - 12, w + 24, h + 12, fill=s.linear([(0, "#fbf2dc"), (1, "#d8c8a6")], x1="0%", y1="0%",
                                                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.rect(x, y, w, h, fill=s.linear([(0, shade(NAN_DOOR, 0.12)), (1, shade(NAN_DOOR, -0.2))], x1="0%", y1="0%",
                                     x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    for i in range(1, 4):
        s.line(x + w * i / 4.0, y + 3, x + w * i / 4.0, y + h - 3, stroke=shade(NAN_DOOR, -0.35), width=1.6)
    for yy in (y + 36, y + h * 0.5, y + h - 44):
        s.rect(x + 4, yy, w - 8, 12, rx=2, fill=shade(NAN_DOOR, 0.2), stroke=INK, stroke_width=ow * 0.6)
    s.circle(x + w - 16, y + h * 0.56, 5, fill=BRASS, stroke=INK, stroke_width=ow * 0.6)
    # A little glazed light at the top.
    s.path("M%s,%s a%s,%s 0 0 1 %s,0 Z" % (fmt(x + 14), fmt(y + 30), fmt(w / 2.0 - 14), fmt(20), fmt(w - 28)),
           fill="#3a3a48", stroke=INK, stroke_width=ow * 0.7)
    s.path("M%s,%s a%s,%s 0 0 1 %s,0" % (fmt(x + 22), fmt(y + 26), fmt(w / 2.0 - 22), fmt(14), fmt(w - 44)),
           stroke="#ffd58a", stroke_width=2, opacity=0.5)


def porch(s, ow):
    """The porch: boards raised a step, two posts under a little pantiled roof, a basket of lavender
    hung up to dry, a shelf with a teapot beside the door."""
    x0, x1 = POSTS[0] - 30, POSTS[1] + 30
    # The boards, seen from a little above, and the step down to the path.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0 - 10), fmt(PORCH_Y - 14), fmt(x1 + 10), fmt(PORCH_Y - 14),
                                              fmt(x1 + 30), fmt(PORCH_Y + 22), fmt(x0 - 30), fmt(PORCH_Y + 22)),
           fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.path(" ".join("M%s,%s L%s,%s" % (fmt(x0 - 10 + i * 28), fmt(PORCH_Y - 14), fmt(x0 - 30 + i * 30.4),
                                       fmt(PORCH_Y + 22)) for i in range(1, 13)),
           stroke=WOOD_D, stroke_width=1.4, opacity=0.6)
    s.rect(x0 - 30, PORCH_Y + 22, x1 - x0 + 60, 18, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK,
           stroke_width=ow)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(210), fmt(PORCH_Y + 40), fmt(330), fmt(PORCH_Y + 40), fmt(344),
                                              fmt(PORCH_Y + 62), fmt(196), fmt(PORCH_Y + 62)),
           fill=s.linear([(0, shade(STONE, 0.2)), (1, STONE_D)]), stroke=INK, stroke_width=ow)
    # The shelf and teapot at the right of the door, the drying lavender at the left.
    s.rect(340, 420, 58, 8, fill=WOOD, stroke=INK, stroke_width=ow * 0.7)
    pot = s.radial([(0, "#fbf0f4"), (0.6, "#d8c0d8"), (1, "#a088a8")], cx="38%", cy="35%")
    s.path("M388,404 C398,400 402,392 408,384 L412,388 C406,400 400,410 390,414 Z", fill="#c8b0c8", stroke=INK,
           stroke_width=ow * 0.7)
    s.path("M356,398 C340,396 340,414 354,414", stroke=INK, stroke_width=4 + ow * 0.8)
    s.path("M356,398 C340,396 340,414 354,414", stroke="#c8b0c8", stroke_width=4)
    s.path("M352,420 C346,400 356,390 372,390 C388,390 398,400 392,420 Z", fill=pot, stroke=INK, stroke_width=ow * 0.8)
    s.path("M360,392 C362,384 382,384 384,392 Z", fill="#c8b0c8", stroke=INK, stroke_width=ow * 0.6)
    s.circle(372, 383, 3.4, fill="#c8b0c8", stroke=INK, stroke_width=ow * 0.5)
    s.path("M358,404 q14,6 28,0", stroke="#7a9a6a", stroke_width=2.4)
    for i, dx in enumerate((-8, 0, 8)):
        s.path("M168,%s l%s,40" % (fmt(380), fmt(dx)), stroke=SAGE_D, stroke_width=2.2)
        s.path("M%s,%s l0,14" % (fmt(168 + dx * 0.7), fmt(408)), stroke="#9a86c0", stroke_width=5,
               stroke_linecap="round")
    s.path("M160,380 h16", stroke="#c8a06a", stroke_width=4)
    s.line(168, 370, 168, 380, stroke=INK, width=1.5)


def porch_roof(s, ow):
    """The porch's posts and its little roof, drawn over Nan."""
    x0, x1 = POSTS[0] - 30, POSTS[1] + 30
    for px in POSTS:
        s.rect(px - 9, 262, 18, PORCH_Y - 262, fill=s.linear([(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], x1="0%",
                                                            y1="0%", x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
        s.path("M%s,282 l-26,0 l26,30 Z M%s,282 l26,0 l-26,30 Z" % (fmt(px - 9), fmt(px + 9)), fill=WOOD,
               stroke=INK, stroke_width=ow * 0.7)
    tiled_roof(s, [(x0 - 16, 236), (x0, EAVE - 4), (x1, EAVE - 4), (x1 + 16, 236)], k=0.45, rows=3, ow=ow)
    timber(s, x0 - 18, 236, x1 - x0 + 36, 26, ow=ow, colour=WOOD, seed=17)


def window_outside(s, ow, clock_state="stopped", cuckoo=False):
    """The window onto Nan's parlour from the garden: its casements open, the clock on the far wall
    over the half curtain, a box of geraniums under the sill, a climbing rose round it."""
    gx, gy, gw, gh = GLASS
    s.rect(gx - 14, gy - 14, gw + 28, gh + 28, rx=3, fill="#f8f0dc", stroke=INK, stroke_width=ow)
    parlour(s, gx, gy, gw, gh, ow)
    clock_through(s, ow, clock_state, cuckoo)
    curtain(s, gx, ROD_Y, gw, gy + gh - ROD_Y, ow)
    s.rect(gx, gy, gw, gh, stroke=INK, stroke_width=ow)
    # The casements, swung out against the wall, glazed in small panes.
    for side in (-1, 1):
        ex = gx if side < 0 else gx + gw
        far = ex + side * 30
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(ex), fmt(gy - 4), fmt(far), fmt(gy - 14), fmt(far),
                                                  fmt(gy + gh + 14), fmt(ex), fmt(gy + gh + 4)),
               fill="#f8f0dc", stroke=INK, stroke_width=ow)
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(ex + side * 5), fmt(gy + 6), fmt(far - side * 5), fmt(gy - 2),
                                                  fmt(far - side * 5), fmt(gy + gh + 2), fmt(ex + side * 5),
                                                  fmt(gy + gh - 6)),
               fill=s.linear([(0, "#c8d4dc"), (1, "#8a9aa8")]), stroke=INK, stroke_width=ow * 0.6)
        for t in (0.33, 0.66):
            s.line(ex + side * 5, gy + 6 + (gh - 12) * t, far - side * 5, gy - 2 + (gh + 4) * t, stroke="#f8f0dc",
                   width=3)
    # The sill and the window box.
    s.rect(gx - 24, gy + gh + 8, gw + 48, 12, rx=2, fill=s.linear([(0, "#fbf4e2"), (1, "#cbb793")]), stroke=INK,
           stroke_width=ow)
    window_box(s, gx - 14, gy + gh + 20, gw + 28, 32, ow)


def window_box(s, x, y, w, h, ow):
    """A wooden box of red geraniums and trailing ivy under the sill."""
    r = rng("geraniums", x, y)
    for i in range(9):
        lx = x + 8 + i * (w - 16) / 8.0
        s.path(smooth([(lx, y + 4), (lx + r.uniform(-6, 6), y + h * 0.8), (lx + r.uniform(-8, 8), y + h * 1.6)]),
               stroke=SAGE_D, stroke_width=2.4, opacity=0.8)
    leaves = []
    for i in range(16):
        lx, ly = x + r.uniform(4, w - 4), y - r.uniform(0, 16)
        leaves.append("M%s,%s a%s,%s 0 1 0 0.1,0" % (fmt(lx), fmt(ly), fmt(7), fmt(6)))
    s.path(" ".join(leaves), fill=SAGE, stroke=INK, stroke_width=ow * 0.5)
    for i in range(6):
        fx, fy = x + 12 + i * (w - 24) / 5.0 + r.uniform(-4, 4), y - 18 - r.uniform(0, 10)
        s.circle(fx, fy, 8, fill=s.radial([(0, "#f07a6a"), (1, "#c0403a")]), stroke=INK, stroke_width=ow * 0.5)
        s.path(" ".join("M%s,%s h0.1" % (fmt(fx + 4 * math.cos(a)), fmt(fy + 4 * math.sin(a)))
                        for a in (0, 2.1, 4.2)), stroke="#ffd0c0", stroke_width=2.4, stroke_linecap="round")
    s.rect(x, y, w, h, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    grain(s, x + 2, y + 2, w - 4, h - 4, WOOD_D, n=2, vertical=False, opacity=0.4)


def parlour(s, x, y, w, h, ow, k=1.0):
    """Nan's parlour wall seen through the window: rose-sprigged paper in the dusk indoors, the
    sun's shaft falling across it."""
    s.rect(x, y, w, h, fill=s.linear([(0, "#d8c4b0"), (1, "#a8907c")]))
    r = rng("paper", x, y, w)
    d = []
    step = 26 * k
    yy = y + step * 0.4
    row = 0
    while yy < y + h:
        xx = x + (step / 2.0 if row % 2 else 0) + step * 0.3
        while xx < x + w:
            d.append("M%s,%s a%s,%s 0 1 0 0.1,0" % (fmt(xx), fmt(yy), fmt(2.6 * k), fmt(2.6 * k)))
            xx += step
        yy += step
        row += 1
    s.path(" ".join(d), fill="#c87a7a", opacity=0.45)
    s.path(" ".join(d), stroke=SAGE_D, stroke_width=1.2 * k, opacity=0.35, transform="translate(%s,%s)" % (
        fmt(3 * k), fmt(3 * k)))
    # The sun's shaft across the wall, from the right.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x + w * 0.5), fmt(y), fmt(x + w), fmt(y), fmt(x + w * 0.6),
                                              fmt(y + h), fmt(x + w * 0.05), fmt(y + h)),
           fill=s.linear([(0, "#ffd58a", 0.4), (1, "#ffd58a", 0.12)]))
    s.rect(x, y, w, h, fill=s.linear([(0, "#2a1a20", 0.3), (0.3, "#2a1a20", 0.05), (1, "#2a1a20", 0.2)]))


def curtain(s, x, y, w, h, ow, k=1.0):
    """The half curtain: red gingham gathered on a brass rod."""
    folds = 7
    d = "M%s,%s " % (fmt(x), fmt(y))
    for i in range(folds):
        x0 = x + w * i / float(folds)
        x1 = x + w * (i + 1) / float(folds)
        d += "Q%s,%s %s,%s " % (fmt((x0 + x1) / 2.0), fmt(y + 6 * k), fmt(x1), fmt(y))
    d += "L%s,%s " % (fmt(x + w), fmt(y + h))
    for i in range(folds, 0, -1):
        x0 = x + w * i / float(folds)
        x1 = x + w * (i - 1) / float(folds)
        d += "Q%s,%s %s,%s " % (fmt((x0 + x1) / 2.0), fmt(y + h + 5 * k), fmt(x1), fmt(y + h))
    d += "Z"
    s.path(d, fill="#f8f2e6", stroke=INK, stroke_width=ow * 0.8)
    pts = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    characters.gingham(s, pts, 8 * k, APPLE, opacity=0.28)
    s.path(" ".join("M%s,%s l0,%s" % (fmt(x + w * (i + 0.5) / folds), fmt(y + 4 * k), fmt(h - 4 * k))
                    for i in range(folds)), stroke="#8a4a3a", stroke_width=2 * k, opacity=0.25)
    s.path(d, stroke=INK, stroke_width=ow * 0.8)
    s.rect(x - 6 * k, y - 4 * k, w + 12 * k, 6 * k, rx=3 * k, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]),
           stroke=INK, stroke_width=ow * 0.6)


def clock_through(s, ow, state, cuckoo):
    x, y, k = CLOCK_04
    clock(s, x, y, k, ow / k, state=state, cuckoo=("out" if cuckoo else "in"))


# The cuckoo clock --------------------------------------------------------------------------------
# Local units are the close-up's pixels (k = 1): the origin is the face's middle.
CLOCK = dict(face_r=74, hole=(0, 40), hook=(0, 176), drawer=(-64, 92, 128, 28), doors=(0, -114), case=(-150, -160,
                                                                                                       300, 282))
BANNER_FRUITS = ("pear", "cherry", "apple", "plum")
CLOCK_WOOD = "#7a4e30"


def clock(s, x, y, k, w, state="stopped", cuckoo="in", swing=0.0, key=None):
    """Nan's cuckoo clock: a carved chalet of dark wood with a gabled roof, the cuckoo's little doors
    over a cream face, a drawer in its foot and the pendulum's hook under it. w is the outline in
    local units. state: 'stopped' (no pendulum, drawer shut), 'hang' (the pendulum going on),
    'drawer' (swinging, the drawer sprung open with the key in it), 'ticking' (swinging, the drawer
    open and empty). cuckoo: 'in', 'doors' (flying open), 'out' (on its perch with Posy's banner).
    key: the winding key's turn in its hole (degrees), None for no key."""
    C = CLOCK
    group(s, x, y, k)
    cx0, cy0, cw, ch = C["case"]
    wood = s.linear([(0, shade(CLOCK_WOOD, 0.2)), (0.5, CLOCK_WOOD), (1, shade(CLOCK_WOOD, -0.35))], x1="0%", y1="0%",
                    x2="100%", y2="0%")
    s.rect(cx0 + 14, cy0 + 20, cw, ch, rx=8, fill="#1a0e08", opacity=0.35)
    # Carved leaves down both sides.
    for side in (-1, 1):
        for i in range(4):
            lx, ly = side * (cw / 2.0 + 12), cy0 + 40 + i * 62
            s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                fmt(side * (cw / 2.0 - 6)), fmt(ly + 20), fmt(lx + side * 40), fmt(ly + 10), fmt(lx + side * 30),
                fmt(ly - 40), fmt(lx + side * 4), fmt(ly - 30), fmt(lx - side * 10), fmt(ly - 10), fmt(lx - side * 14),
                fmt(ly + 10), fmt(side * (cw / 2.0 - 6)), fmt(ly + 20)),
                fill=s.linear([(0, shade(CLOCK_WOOD, 0.1)), (1, shade(CLOCK_WOOD, -0.4))]), stroke=INK,
                stroke_width=w * 0.8)
            s.path("M%s,%s q%s,%s %s,%s" % (fmt(side * (cw / 2.0)), fmt(ly + 14), fmt(side * 20), fmt(-10),
                                            fmt(side * 30), fmt(-38)), stroke=shade(CLOCK_WOOD, -0.5),
                   stroke_width=w * 0.6)
    # The case.
    s.rect(cx0, cy0, cw, ch, rx=6, fill=wood, stroke=INK, stroke_width=w)
    s.rect(cx0 + 14, cy0 + 14, cw - 28, ch - 28, rx=4, stroke=shade(CLOCK_WOOD, -0.45), stroke_width=w * 0.8)
    # The roof: a steep gable with scalloped bargeboards and a carved leaf spray on top.
    s.path("M%s,%s L0,%s L%s,%s Z" % (fmt(cx0 - 30), fmt(cy0 + 10), fmt(cy0 - 100), fmt(cx0 + cw + 30), fmt(cy0 + 10)),
           fill=s.linear([(0, shade(CLOCK_WOOD, 0.15)), (1, shade(CLOCK_WOOD, -0.3))]), stroke=INK, stroke_width=w,
           stroke_linejoin="round")
    for side in (-1, 1):
        pts = []
        for i in range(8):
            t = (i + 0.5) / 8.0
            pts.append((side * (cw / 2.0 + 30) * (1 - t), cy0 + 10 - 110 * t))
        s.path(" ".join("M%s,%s a9,9 0 1 0 0.1,0" % (fmt(px), fmt(py + 12)) for px, py in pts),
               fill=shade(CLOCK_WOOD, 0.25), stroke=INK, stroke_width=w * 0.6)
    s.path("M-20,%s C-40,%s -10,%s 0,%s C10,%s 40,%s 20,%s Z" % (fmt(cy0 - 96), fmt(cy0 - 130), fmt(cy0 - 150),
                                                               fmt(cy0 - 128), fmt(cy0 - 150), fmt(cy0 - 130),
                                                               fmt(cy0 - 96)),
           fill=s.linear([(0, shade(CLOCK_WOOD, 0.3)), (1, CLOCK_WOOD)]), stroke=INK, stroke_width=w * 0.8)
    # The cuckoo's doors under the gable.
    dx, dy = C["doors"]
    arch = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z"
    s.path(arch % (fmt(dx - 42), fmt(dy + 32), fmt(dx - 42), fmt(dy - 4), fmt(42), fmt(42), fmt(dx + 42), fmt(dy - 4),
                   fmt(dx + 42), fmt(dy + 32)), fill=shade(CLOCK_WOOD, -0.45), stroke=INK, stroke_width=w)
    s.path(arch % (fmt(dx - 34), fmt(dy + 26), fmt(dx - 34), fmt(dy - 4), fmt(34), fmt(34), fmt(dx + 34), fmt(dy - 4),
                   fmt(dx + 34), fmt(dy + 26)), fill="#1a0e08")
    leaf = s.linear([(0, shade(CLOCK_WOOD, 0.3)), (1, shade(CLOCK_WOOD, 0.05))])
    if cuckoo == "in":
        s.path("M%s,%s L%s,%s A34,34 0 0 1 %s,%s L%s,%s Z" % (fmt(dx - 34), fmt(dy + 26), fmt(dx - 34), fmt(dy - 4),
                                                            fmt(dx), fmt(dy - 38), fmt(dx), fmt(dy + 26)),
               fill=leaf, stroke=INK, stroke_width=w * 0.8)
        s.path("M%s,%s L%s,%s A34,34 0 0 0 %s,%s L%s,%s Z" % (fmt(dx + 34), fmt(dy + 26), fmt(dx + 34), fmt(dy - 4),
                                                            fmt(dx), fmt(dy - 38), fmt(dx), fmt(dy + 26)),
               fill=leaf, stroke=INK, stroke_width=w * 0.8)
        for side in (-1, 1):
            s.circle(dx + side * 8, dy + 6, 3, fill=BRASS, stroke=INK, stroke_width=w * 0.4)
    else:
        # Flung open: each leaf seen edge on against the case.
        for side in (-1, 1):
            ex = dx + side * 34
            s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(ex), fmt(dy + 26), fmt(ex + side * 22), fmt(dy + 20),
                                                      fmt(ex + side * 22), fmt(dy - 26), fmt(ex), fmt(dy - 38)),
                   fill=leaf, stroke=INK, stroke_width=w * 0.8)
    # The face: a brass bezel, twelve ticks, the hands, the winding hole.
    r = C["face_r"]
    s.circle(0, 0, r + 10, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=w)
    s.circle(0, 0, r, fill=s.radial([(0, "#fffaf0"), (0.8, "#f2e6cc"), (1, "#d8c8a6")], cx="42%", cy="38%"),
             stroke=INK, stroke_width=w * 0.7)
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        r0 = r * (0.72 if i % 3 == 0 else 0.8)
        ticks.append("M%s,%s L%s,%s" % (fmt(r0 * math.sin(a)), fmt(-r0 * math.cos(a)), fmt(r * 0.9 * math.sin(a)),
                                        fmt(-r * 0.9 * math.cos(a))))
    s.path(" ".join(ticks), stroke=INK, stroke_width=max(2.4, w * 0.9), stroke_linecap="round")
    hx, hy = C["hole"]
    s.circle(hx, hy, 11, fill=s.radial([(0, "#000000"), (1, "#3a3030")]), stroke=BRASS_D, stroke_width=w * 0.9)
    s.circle(hx, hy, 15, stroke=BRASS, stroke_width=w * 0.5, opacity=0.8)
    going = state in ("drawer", "ticking")
    hour, minute = (140, 300) if not going else (150, 0)
    for ang, ln, wd in ((hour, r * 0.48, 7), (minute, r * 0.72, 5)):
        a = math.radians(ang)
        d = "M0,0 L%s,%s" % (fmt(ln * math.sin(a)), fmt(-ln * math.cos(a)))
        s.path(d, stroke=INK, stroke_width=wd + w * 0.8, stroke_linecap="round")
        s.path(d, stroke="#3a2a20", stroke_width=wd, stroke_linecap="round")
    s.circle(0, 0, 7, fill=BRASS_D, stroke=INK, stroke_width=w * 0.6)
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(-r * 0.7), fmt(-r * 0.45), fmt(r * 0.85), fmt(r * 0.85),
                                          fmt(-r * 0.1), fmt(-r * 0.82)), stroke="#ffffff", stroke_width=w * 1.4,
           opacity=0.6, stroke_linecap="round")
    # The drawer in the foot of the case.
    ddx, ddy, ddw, ddh = C["drawer"]
    if state in ("drawer", "ticking"):
        s.rect(ddx, ddy, ddw, ddh, fill="#1a0e08")
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(ddx), fmt(ddy + ddh), fmt(ddx - 12), fmt(ddy + ddh + 36),
                                                  fmt(ddx + ddw + 12), fmt(ddy + ddh + 36), fmt(ddx + ddw),
                                                  fmt(ddy + ddh)), fill=shade(CLOCK_WOOD, -0.3), stroke=INK,
               stroke_width=w * 0.8)
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(ddx + 4), fmt(ddy + 4), fmt(ddx - 8), fmt(ddy + ddh + 30),
                                                  fmt(ddx + ddw + 8), fmt(ddy + ddh + 30), fmt(ddx + ddw - 4),
                                                  fmt(ddy + 4)), fill="#2a1a10", opacity=0.9)
        if state == "drawer":
            items.place(s, "item019", 0, ddy + ddh - 4, 84, rotate=10, ow_px=w)
            s.path("M-50,%s l-14,-20 M50,%s l14,-20 M0,%s l0,-24" % (fmt(ddy + ddh + 8), fmt(ddy + ddh + 8),
                                                                     fmt(ddy - 34)), stroke="#ffffff", stroke_width=4,
                   opacity=0.7, stroke_linecap="round")
        s.rect(ddx - 12, ddy + ddh + 30, ddw + 24, 22, rx=3, fill=s.linear([(0, shade(CLOCK_WOOD, 0.2)),
                                                                            (1, CLOCK_WOOD)]),
               stroke=INK, stroke_width=w * 0.8)
        s.circle(0, ddy + ddh + 41, 6, fill=BRASS, stroke=INK, stroke_width=w * 0.5)
    else:
        s.rect(ddx, ddy, ddw, ddh, rx=3, fill=s.linear([(0, shade(CLOCK_WOOD, 0.2)), (1, CLOCK_WOOD)]), stroke=INK,
               stroke_width=w * 0.8)
        s.circle(0, ddy + ddh / 2.0, 6, fill=BRASS, stroke=INK, stroke_width=w * 0.5)
    # The bracket under the case and the pendulum's hook.
    hkx, hky = C["hook"]
    s.path("M-40,%s L40,%s L14,%s L-14,%s Z" % (fmt(cy0 + ch), fmt(cy0 + ch), fmt(hky - 26), fmt(hky - 26)),
           fill=s.linear([(0, shade(CLOCK_WOOD, 0.1)), (1, shade(CLOCK_WOOD, -0.35))]), stroke=INK, stroke_width=w)
    hook = "M%s,%s v16 c0,14 -16,14 -16,2" % (fmt(hkx), fmt(hky - 26))
    s.path(hook, stroke=INK, stroke_width=6 + 2 * w * 0.7, stroke_linecap="round")
    s.path(hook, stroke=BRASS, stroke_width=6, stroke_linecap="round")
    if state != "stopped":
        a = {"hang": 14, "drawer": -12, "ticking": 7}[state] + swing
        s.open("rotate(%s %s %s)" % (fmt(a), fmt(hkx - 8), fmt(hky - 6)))
        # The item's hook is 86 units above the middle of its box, the bob's middle 50 below.
        size = 272
        items.place(s, "item018", hkx - 8, hky - 6 + 86 * size / 200.0, size, rotate=28, ow_px=w)
        s.close()
        if state == "hang":
            s.path("M-60,%s a70,70 0 0 0 30,60" % fmt(hky + 200), stroke="#ffffff", stroke_width=4, opacity=0.6,
                   stroke_linecap="round")
        else:
            for sgn in (-1, 1):
                s.path("M%s,%s q%s,%s %s,%s" % (fmt(sgn * 70), fmt(hky + 250), fmt(sgn * 14), fmt(30), fmt(sgn * 4),
                                                fmt(60)), stroke="#ffffff", stroke_width=3.4, opacity=0.5,
                       stroke_linecap="round")
    if key is not None:
        s.open("rotate(%s %s %s)" % (fmt(key), fmt(hx), fmt(hy)))
        size = 110
        items.place(s, "item019", hx - 30.4 * size / 200.0, hy - 65.3 * size / 200.0, size, ow_px=w)
        s.close()
    if cuckoo == "doors":
        pieces.cuckoo_bird(s, dx + 10, dy - 4, 70, w, beak_open=True)
        s.path("M%s,%s l-30,-20 M%s,%s l30,-20 M%s,%s l0,-30" % (fmt(dx - 60), fmt(dy - 30), fmt(dx + 60), fmt(dy - 30),
                                                               fmt(dx), fmt(dy - 50)), stroke="#ffffff",
               stroke_width=4, opacity=0.8, stroke_linecap="round")
    elif cuckoo == "out":
        # The perch, the bird on it and Posy's banner unrolled from under it.
        s.rect(dx - 16, dy + 18, 32, 60, fill=WOOD_D, stroke=INK, stroke_width=w * 0.8)
        banner(s, 0, dy + 64, w)
        pieces.cuckoo_bird(s, dx + 6, dy - 2, 96, w, beak_open=True)
    s.close()


def banner(s, x, y, w):
    """Posy's painted banner hanging from its roller: pear, cherry, apple, plum, left to right."""
    bw, bh = 396, 118
    x0 = x - bw / 2.0
    s.rect(x0 + 8, y + 10, bw, bh, fill="#1a0e08", opacity=0.3)
    s.path("M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(x0), fmt(y), fmt(x0 + bw), fmt(y), fmt(x0 + bw), fmt(y + bh), fmt(x0 + bw * 0.75), fmt(y + bh - 8),
        fmt(x + 0), fmt(y + bh), fmt(x0 + bw * 0.25), fmt(y + bh + 8), fmt(x0), fmt(y + bh)),
        fill=s.linear([(0, "#fffaf0"), (1, "#f0e4c8")]), stroke=INK, stroke_width=w)
    s.rect(x0 + 8, y + 8, bw - 16, bh - 16, rx=6, stroke=APPLE, stroke_width=3, stroke_dasharray="10,6", opacity=0.7)
    for i, name in enumerate(BANNER_FRUITS):
        pieces.fruit_icon(s, name, x0 + 54 + i * 96, y + bh / 2.0 + 4, 80, w)
    for ry in (y, y + bh):
        s.rect(x0 - 16, ry - 8, bw + 32, 16, rx=8, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
               stroke_width=w)
        for ex in (x0 - 16, x0 + bw + 16):
            s.circle(ex, ry, 10, fill=APPLE, stroke=INK, stroke_width=w * 0.7)


# Nan, in the poses of her views -------------------------------------------------------------------
ASK_HANDS = ((-42, -268), (42, -268))


def nan_asking_hands(s, w):
    """Her empty needles held out at you, crossed low over her chest, clear of her chin (so her
    waiting picture can cover them without covering her face)."""
    (lx, ly), (rx, ry) = ASK_HANDS
    for (sx, sy), (hx, hy) in (((-70, -290), (lx, ly)), ((70, -290), (rx, ry))):
        limb(s, [(sx, sy), ((sx + hx) / 2.0, max(sy, hy) + 10), (hx, hy)], 24, "#b49ac4", w)
    for d in ("M-58,-246 L12,-304", "M58,-246 L-12,-304"):
        s.path(d, stroke=INK, stroke_width=6 + 2 * w * 0.6, stroke_linecap="round")
        s.path(d, stroke="#c8ccd4", stroke_width=6, stroke_linecap="round")
    s.circle(-58, -246, 7, fill=APPLE_D, stroke=INK, stroke_width=w * 0.6)
    s.circle(58, -246, 7, fill=APPLE_D, stroke=INK, stroke_width=w * 0.6)
    for hx, hy in ASK_HANDS:
        characters.hand(s, hx, hy, 15, w)


def nan_pose(s, x, y, k, ow, head, hands, wool_in_lap=False):
    """Nan in her chair at (x, y) with a head of NAN_HEADS and hands 'ask' (her own asking pose),
    a pose of NAN_HANDS or 'take_wool' (reaching for the wool ball)."""
    w = ow / k
    group(s, x, y, k)
    characters.rocking_chair(s, w, part="back")
    characters.nan_body(s, w)
    characters.nan_head(s, w, head)
    characters.rocking_chair(s, w, part="arms")
    if hands == "ask":
        nan_asking_hands(s, w)
    elif hands == "take_wool":
        characters.nan_hands(s, w, "take")
        items.place(s, "item014", 0, -296, 62, ow_px=w)
    else:
        if wool_in_lap:
            items.place(s, "item014", -4, -206, 54, ow_px=w)
        characters.nan_hands(s, w, hands)
    if head == "asleep":
        characters.zzz(s, 70, -470, 26, w)
    s.close()


def shawl_front(s, w):
    """The front of her shawl below her chin, its fringe and knot (local units): her waiting
    picture's cover over whatever her hands did before."""
    d = "M-104,-318 C-112,-290 -106,-264 -90,-250 L0,-206 L90,-250 C106,-264 112,-290 104,-318 Z"
    s.path(d, fill=s.linear([(0, shade(SHAWL, 0.25)), (0.6, SHAWL), (1, SHAWL_D)], x1=0, y1=-357, x2=0, y2=-206,
                            user=True), stroke=INK, stroke_width=w, stroke_linejoin="round")
    s.rect(-103, -320, 206, 6, fill=shade(SHAWL, 0.1))
    fringe = " ".join("M%s,%s l%s,14" % (fmt(-88 + i * 11), fmt(-250 + i * 5.5 if i < 8 else -250 + (16 - i) * 5.5),
                                       fmt(-2 if i < 8 else 2)) for i in range(17))
    s.path(fringe, stroke=SHAWL_D, stroke_width=3.4, stroke_linecap="round")
    s.path("M-10,-290 C-20,-280 -10,-262 0,-262 C10,-262 20,-280 10,-290 Z", fill=SHAWL_D, stroke=INK,
           stroke_width=w * 0.8)


# View 04 ------------------------------------------------------------------------------------------
def garden(s, ow):
    """The front garden: a flagstone path to the porch, lawn, a border of hollyhocks and lavender
    along the wall."""
    ground(s, PORCH_Y + 6, kind="grass", seed=18)
    r = rng("flags")
    d = []
    for i in range(7):
        t = i / 6.0
        cy = PORCH_Y + 80 + t * 110 + t * t * 40
        cx = 270 + 40 * t + r.uniform(-10, 10)
        rx, ry = 46 + 40 * t, 12 + 14 * t
        d.append(blob(s, cx, cy, rx, ry, r, n=8, jitter=0.1))
    s.path(" ".join(d), fill=s.linear([(0, shade(STONE, 0.2)), (1, STONE_D)]), stroke=INK_SOFT, stroke_width=1.6)
    # Hollyhocks along the wall at the left and right, lavender under the window.
    for (hx, hh, col) in ((30, 260, "#e89ab0"), (62, 200, "#f4c0c8"), (632, 250, "#e07a8a"), (676, 300, "#f0b0c0"),
                          (708, 220, "#e89ab0")):
        hollyhock(s, hx, PORCH_Y + 12, hh, col, ow)
    r = rng("lavender")
    lav = []
    for i in range(26):
        lx = 440 + i * 7 + r.uniform(-3, 3)
        lav.append("M%s,%s q%s,-30 %s,-%s" % (fmt(lx), fmt(PORCH_Y + 14), fmt(r.uniform(-6, 6)), fmt(r.uniform(-10, 10)),
                                               fmt(r.uniform(40, 60))))
    s.path(" ".join(lav), stroke=SAGE_D, stroke_width=2.2)
    s.path(" ".join("M%s,%s l0,-12" % (fmt(440 + i * 7 + r.uniform(-8, 8)), fmt(PORCH_Y - 30 - r.uniform(0, 20)))
                    for i in range(26)), stroke="#9a86c0", stroke_width=5, stroke_linecap="round")


def hollyhock(s, x, y, h, colour, ow):
    limb(s, [(x, y), (x + 4, y - h * 0.5), (x - 2, y - h)], 3, SAGE_D, ow * 0.5)
    r = rng("holly", x, h)
    for i in range(5):
        ly = y - h * (0.15 + i * 0.12)
        side = 1 if i % 2 else -1
        s.path("M%s,%s q%s,-6 %s,4 q%s,8 %s,-4 Z" % (fmt(x), fmt(ly), fmt(side * 10), fmt(side * 22), fmt(-side * 10),
                                                     fmt(-side * 22)), fill=SAGE, stroke=INK, stroke_width=ow * 0.5)
    for i in range(6):
        fy = y - h * (0.55 + i * 0.08)
        rr = 9 - i * 1.0
        s.circle(x + r.uniform(-3, 3), fy, rr, fill=s.radial([(0, "#fff0f0"), (0.4, colour), (1, shade(colour, -0.3))]),
                 stroke=INK, stroke_width=ow * 0.5)
    s.circle(x - 2, y - h - 4, 4, fill=SAGE_L, stroke=INK, stroke_width=ow * 0.5)


def bench(s, x, y, k, ow):
    """A garden bench in the front right corner, a straw hat and a trug of cut flowers on it."""
    w = ow / k
    group(s, x, y, k)
    contact_shadow(s, -80, 0, 220, 16, 0.4)
    wood = s.linear([(0, WOOD_L), (1, WOOD)])
    for lx in (-150, 130):
        s.rect(lx, -110, 18, 110, rx=3, fill=WOOD_D, stroke=INK, stroke_width=w)
    for yy in (-230, -192):
        s.rect(-170, yy, 340, 24, rx=5, fill=wood, stroke=INK, stroke_width=w)
    for lx in (-156, 134):
        s.rect(lx, -240, 20, 140, rx=4, fill=WOOD, stroke=INK, stroke_width=w)
    s.path("M-180,-112 L180,-112 L196,-84 L-196,-84 Z", fill=wood, stroke=INK, stroke_width=w)
    s.path("M-186,-98 L186,-98", stroke=WOOD_D, stroke_width=2, opacity=0.6)
    # The hat and the trug.
    s.ellipse(-70, -116, 58, 14, fill=s.linear([(0, "#f4dca0"), (1, STRAW_D)]), stroke=INK, stroke_width=w)
    s.path("M-100,-118 C-100,-150 -40,-150 -40,-118 Z", fill=STRAW, stroke=INK, stroke_width=w)
    s.path("M-100,-124 C-80,-118 -60,-118 -40,-124", stroke=SHAWL, stroke_width=6)
    s.path("M40,-112 L120,-112 L110,-84 L50,-84 Z", fill=s.linear([(0, WHEAT), (1, WHEAT_D)]), stroke=INK,
           stroke_width=w)
    s.path("M50,-112 C60,-150 100,-150 110,-112", stroke=INK, stroke_width=4 + w)
    s.path("M50,-112 C60,-150 100,-150 110,-112", stroke=WOOD_L, stroke_width=4)
    for (fx, fy, c) in ((56, -124, "#f4efe2"), (74, -130, "#e07a8a"), (92, -126, "#f2c94e"), (106, -120, "#9a86c0")):
        s.circle(fx, fy, 9, fill=c, stroke=INK, stroke_width=w * 0.6)
    s.close()


def flower_box(s, x, y, w_, h, ow):
    """A big wooden planter of marigolds and trailing ivy, cut by the frame at the front."""
    r = rng("planter", x)
    for i in range(14):
        lx = x + 10 + i * (w_ - 20) / 13.0
        s.path(smooth([(lx, y + 6), (lx + r.uniform(-10, 10), y + h * 0.6), (lx + r.uniform(-14, 14), y + h * 1.2)]),
               stroke=SAGE_D, stroke_width=3, opacity=0.8)
    leaves = " ".join("M%s,%s a%s,%s 0 1 0 0.1,0" % (fmt(x + r.uniform(6, w_ - 6)), fmt(y - r.uniform(0, 30)), fmt(11),
                                                     fmt(9)) for _ in range(22))
    s.path(leaves, fill=SAGE, stroke=INK, stroke_width=ow * 0.6)
    for i in range(9):
        fx, fy = x + 16 + i * (w_ - 32) / 8.0 + r.uniform(-6, 6), y - 20 - r.uniform(0, 24)
        s.circle(fx, fy, 12, fill=s.radial([(0, "#ffe08a"), (0.6, "#f0a030"), (1, "#c86a1a")]), stroke=INK,
                 stroke_width=ow * 0.6)
    s.rect(x, y, w_, h, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    grain(s, x + 2, y + 2, w_ - 4, h - 4, WOOD_D, n=3, vertical=False, opacity=0.4, width=2)
    s.rect(x, y, w_, 10, fill="#ffffff", opacity=0.15)


def cottage(s, fr, nan_mood="waiting", clock_state="stopped", cuckoo=False):
    """The cottage front as the room view shows it, in garden units (the caller opens fr)."""
    ow = fr.ow
    evening_sky(s, fr)
    cottage_wall(s, ow)
    garden(s, ow)
    door(s, ow)
    porch(s, ow)
    window_outside(s, ow, clock_state, cuckoo)
    roses(s, ow)
    thatch(s, ow)
    # Long soft shadows thrown to the left by the low sun.
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(POSTS[1] - 9), fmt(PORCH_Y - 10), fmt(POSTS[1] + 9),
                                              fmt(PORCH_Y - 10), fmt(POSTS[1] - 110), fmt(PORCH_Y + 30),
                                              fmt(POSTS[1] - 150), fmt(PORCH_Y + 30)), fill="#2a1a20", opacity=0.18)
    porch_things(s, ow)
    if nan_mood:
        x, y, k = NAN_AT
        nan_figure(s, x, y, k, ow, nan_mood)
    porch_roof(s, ow)
    bench(s, 560, 770, 0.62, ow)
    flower_box(s, -20, 738, 220, 80, ow)


def porch_things(s, ow):
    """Her knitting basket by the chair (empty: her wool is lost) and a pot of geraniums."""
    x, y = 392, PORCH_Y - 4
    contact_shadow(s, x, y + 2, 34, 5, 0.45)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - 30), fmt(y - 34), fmt(x + 30), fmt(y - 34), fmt(x + 24), fmt(y),
                                              fmt(x - 24), fmt(y)), fill=s.linear([(0, STRAW), (1, STRAW_D)]),
           stroke=INK, stroke_width=ow)
    s.path(" ".join("M%s,%s l%s,%s" % (fmt(x - 28 + i * 8), fmt(y - 32), fmt(-1 + i * 0.3), fmt(30))
                    for i in range(8)), stroke=STRAW_D, stroke_width=1.4, opacity=0.8)
    s.path("M%s,%s h60" % (fmt(x - 30), fmt(y - 22)), stroke=WHEAT_D, stroke_width=2)
    s.ellipse(x, y - 34, 30, 6, fill="#5a4028", stroke=INK, stroke_width=ow * 0.8)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 26), fmt(y - 34), fmt(x - 22), fmt(y - 70), fmt(x + 22), fmt(y - 70),
                                         fmt(x + 26), fmt(y - 34)), stroke=INK, stroke_width=4 + ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 26), fmt(y - 34), fmt(x - 22), fmt(y - 70), fmt(x + 22), fmt(y - 70),
                                         fmt(x + 26), fmt(y - 34)), stroke=STRAW_D, stroke_width=4)
    # The pot of geraniums at the left of the porch.
    px, py = 136, PORCH_Y - 4
    contact_shadow(s, px, py + 2, 26, 4, 0.45)
    leaves = " ".join("M%s,%s a9,8 0 1 0 0.1,0" % (fmt(px + dx), fmt(py - 40 + dy))
                      for dx, dy in ((-14, 0), (12, -2), (0, -10), (-6, 6), (8, 8)))
    s.path(leaves, fill=SAGE, stroke=INK, stroke_width=ow * 0.5)
    for dx, dy in ((-8, -16), (10, -20), (2, -28)):
        s.circle(px + dx, py - 40 + dy, 7, fill=s.radial([(0, "#f07a6a"), (1, "#c0403a")]), stroke=INK,
                 stroke_width=ow * 0.5)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(px - 20), fmt(py - 32), fmt(px + 20), fmt(py - 32), fmt(px + 15),
                                              fmt(py), fmt(px - 15), fmt(py)),
           fill=s.linear([(0, TERRACOTTA), (1, TERRACOTTA_D)], x1="0%", y1="0%", x2="100%", y2="0%"), stroke=INK,
           stroke_width=ow)
    s.rect(px - 23, py - 38, 46, 9, rx=2, fill=TERRACOTTA, stroke=INK, stroke_width=ow * 0.8)


def nan_figure(s, x, y, k, ow, mood):
    if mood == "asking":
        nan_pose(s, x, y, k, ow, "asking", "ask")
    else:
        characters.nan(s, x, y, k, mood, ow=ow)


def roses(s, ow):
    """A climbing rose round the window and along the wall to the right."""
    gx, gy, gw, gh = GLASS
    stem = [(gx - 40, PORCH_Y), (gx - 46, gy + gh), (gx - 36, gy + 60), (gx - 10, gy - 30), (gx + gw * 0.5, gy - 36),
            (gx + gw + 30, gy - 24), (gx + gw + 50, gy + 80), (gx + gw + 90, gy + 150)]
    s.path(smooth(stem), stroke="#5a4a30", stroke_width=4)
    r = rng("roses")
    leaves, blooms = [], []
    for i in range(60):
        t = r.uniform(0, len(stem) - 1.001)
        j = int(t)
        f = t - j
        px = stem[j][0] + (stem[j + 1][0] - stem[j][0]) * f + r.uniform(-14, 14)
        py = stem[j][1] + (stem[j + 1][1] - stem[j][1]) * f + r.uniform(-14, 14)
        leaves.append("M%s,%s q5,-7 10,0 q-5,7 -10,0" % (fmt(px), fmt(py)))
        if i % 4 == 0:
            blooms.append((px, py))
    s.path(" ".join(leaves), fill=SAGE, stroke=INK, stroke_width=ow * 0.4)
    for px, py in blooms:
        s.circle(px, py, 6, fill=s.radial([(0, "#fff0f0"), (0.5, PINK), (1, "#c87080")]), stroke=INK,
                 stroke_width=ow * 0.5)


def nan_overlay(name, fr, mood):
    """Nan in another mood over the room's picture of her: the door behind her drawn again first,
    so that nothing of the other pose shows round a head that nods differently."""
    s = picture(name)
    fr.open(s)
    door(s, fr.ow)
    x, y, k = NAN_AT
    nan_figure(s, x, y, k, fr.ow, mood)
    porch_roof(s, fr.ow)
    s.close()
    return s


# Soft beams from the low sun, falling across the garden to the lower left.
SUNBEAMS = [([(690, 60), (720, 140), (330, 800), (190, 800)], "#ffe6b0", 0.2),
            ([(660, 110), (690, 170), (620, 800), (520, 800)], "#ffe6b0", 0.14)]


def build_cottage():
    base = picture("rooms/04_base")
    GARDEN.open(base)
    cottage(base, GARDEN)
    base.close()
    light_layer("rooms/04_light", ROOM, key=(SUN[0], SUN[1], 560), fill=(0, 500, 420), shafts=SUNBEAMS,
                vignette=0.14)
    sprite("04_cottage", ["rooms/04_base", "rooms/04_light"])
    nan_overlay("rooms/04_nan_asleep", GARDEN, "asleep")
    sprite("04_nan_asleep", ["rooms/04_nan_asleep"])
    nan_overlay("rooms/04_nan_knitting", GARDEN, "pleased")
    sprite("04_nan_knitting", ["rooms/04_nan_knitting"])
    s = picture("rooms/04_cuckoo_out")
    x, y, k = CLOCK_04
    group(s, x, y, k)
    w = GARDEN.ow / k
    dx, dy = CLOCK["doors"]
    s.rect(dx - 16, dy + 18, 32, 60, fill=WOOD_D, stroke=INK, stroke_width=w * 0.8)
    banner(s, 0, dy + 64, w)
    pieces.cuckoo_bird(s, dx + 6, dy - 2, 96, w, beak_open=True)
    s.close()
    sprite("04_cuckoo_out", ["rooms/04_cuckoo_out"])

    arrows = ("left", "right")
    x, y, k = NAN_AT
    hotspot("04", "`Nan`: zoom 04_02", x - 108, y - 342, 216, 350, arrows=arrows)
    gx, gy, gw, gh = GLASS
    hotspot("04", "`Window`: zoom 04_01", gx - 30, gy - 20, gw + 60, gh + 60, arrows=arrows)


# View 04_01, the cuckoo clock through the open window -------------------------------------------------
CLOCK_AT = (360, 298)


def window_close(s, ow):
    """Nan's parlour wall, close, framed by the open window: the jambs and lintel, the curtain's
    gathered top on its rod just under us, the sun's shaft across the paper."""
    parlour(s, 0, 0, VIEW_W, VIEW_H, ow, k=3.4)
    # A little silhouette portrait in an oval frame and a bunch of dried flowers, left and right.
    s.ellipse(104, 200, 52, 66, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.ellipse(104, 200, 40, 54, fill="#f4ead4", stroke=INK, stroke_width=ow * 0.7)
    s.path("M90,238 C84,220 90,204 98,200 C92,192 94,172 108,170 C122,170 126,186 120,196 C126,202 124,212 118,214 "
           "C126,222 128,232 122,240 Z", fill="#3a2e34")
    s.path("M104,134 l0,-20", stroke=INK, stroke_width=2)
    s.circle(104, 112, 4, fill=BRASS)
    for i, (dx, c) in enumerate(((-10, "#9a86c0"), (0, "#e8d8a0"), (12, "#c87a7a"))):
        s.path("M620,%s q%s,-60 %s,-120" % (fmt(260), fmt(dx * 2), fmt(dx * 3)), stroke=SAGE_D, stroke_width=3)
        s.circle(620 + dx * 3, 140 - i * 6, 12, fill=c, stroke=INK, stroke_width=ow * 0.6)
    s.rect(604, 250, 32, 40, rx=4, fill=s.linear([(0, "#c8d8e0"), (1, "#8aa0ac")]), stroke=INK, stroke_width=ow)
    # The window round us: lintel, jambs, and the casements' edges swung out beyond them.
    frame = s.linear([(0, "#fbf4e2"), (1, "#d8c8a6")])
    s.rect(-10, -10, VIEW_W + 20, 44, fill=frame, stroke=INK, stroke_width=ow)
    s.rect(-10, 30, VIEW_W + 20, 10, fill="#1a0e08", opacity=0.2)
    for x0, x1 in ((-10, 34), (686, 730)):
        s.rect(x0, 30, x1 - x0, VIEW_H, fill=frame, stroke=INK, stroke_width=ow)
    s.rect(34, 40, 12, VIEW_H, fill="#1a0e08", opacity=0.15)
    s.rect(674, 40, 12, VIEW_H, fill="#1a0e08", opacity=0.15)
    curtain(s, -20, 724, VIEW_W + 40, 120, ow, k=3.0)


def clock_layer(name, **state):
    s = picture(name)
    x, y = CLOCK_AT
    clock(s, x, y, 1.0, 3.2, **state)
    return s


CLOCK_STATES = {
    "stopped": dict(state="stopped"),
    "hang": dict(state="hang"),
    "drawer": dict(state="drawer"),
    "ticking": dict(state="ticking"),
    "wind_1": dict(state="ticking", key=0),
    "wind_2": dict(state="ticking", key=90, swing=-14),
    "cuckoo_1": dict(state="ticking", key=90, swing=-4, cuckoo="doors"),
    "cuckoo": dict(state="ticking", key=90, cuckoo="out"),
}


def build_window():
    s = picture("rooms/04_01_base")
    window_close(s, 3.2)
    for name, state in CLOCK_STATES.items():
        clock_layer("rooms/04_01_clock_" + name, **state)
    light_layer("rooms/04_01_light", ROOM, key=(720, 160, 620), fill=(0, 400, 360), vignette=0.3,
                shafts=[([(720, 40), (720, 300), (260, 800), (40, 800)], "#ffe2a0", 0.1)])
    for name in CLOCK_STATES:
        sprite("04_01_" + name, ["rooms/04_01_base", "rooms/04_01_clock_" + name, "rooms/04_01_light"])
    x, y = CLOCK_AT
    hx, hy = CLOCK["hole"]
    hotspot("04_01", "`WindingHole`: use Item019 (after the pendulum)", x + hx - 60, y + hy - 60, 120, 120,
            "\"switch\"")
    kx, ky = CLOCK["hook"]
    hotspot("04_01", "`PendulumHook`: use Item018", x + kx - 70, y + ky - 36, 140, 240, "\"switch\"")


# View 04_02, Nan on her porch ----------------------------------------------------------------------------
TALK = (200, 200, 320, 440)        # the talk hotspot and the rect of its picture


def nan_layer(name, head, hands, wool_in_lap=False):
    s = picture(name)
    fr = NAN_VIEW
    fr.open(s)
    x, y, k = NAN_AT
    nan_pose(s, x, y, k, fr.ow, head, hands, wool_in_lap)
    porch_roof(s, fr.ow)
    s.close()
    return s


def waiting_picture():
    """The talk hotspot's own picture: only her shawl's front and her hands resting in her lap, over
    whatever pose is under it, so the talk frames' heads show through."""
    x0, y0, w, h = TALK
    s = picture("rooms/04_02_waiting", w, h)
    s.open("translate(%s,%s)" % (fmt(-x0), fmt(-y0)))
    fr = NAN_VIEW
    fr.open(s)
    x, y, k = NAN_AT
    wl = fr.ow / k
    group(s, x, y, k)
    shawl_front(s, wl)
    characters.rocking_chair(s, wl, part="arms")
    characters.nan_hands(s, wl, "lap")
    s.close()
    s.close()
    s.close()
    sprite("04_02_waiting", ["rooms/04_02_waiting"])


def build_nan():
    fr = NAN_VIEW
    base = picture("rooms/04_02_base")
    fr.open(base)
    cottage(base, fr, nan_mood=None)
    base.close()
    light_layer("rooms/04_02_light", ROOM, key=(720, 120, 620), fill=(0, 520, 400), vignette=0.2,
                shafts=[([(720, 20), (720, 260), (330, 800), (120, 800)], "#ffe6b0", 0.12)])
    layers = {
        "nan": ("asking", "ask"), "nan_pleased": ("pleased", "knitting"),
        "talk_1": ("sniff", "ask"), "talk_2": ("talk", "ask"), "talk_3": ("smile", "ask"),
        "give_1": ("smile", "take_wool"), "give_2": ("pleased", "key_out"),
    }
    for name, (head, hands) in layers.items():
        nan_layer("rooms/04_02_" + name + "_l", head, hands, wool_in_lap=(name == "give_2"))
        sprite("04_02_" + name, ["rooms/04_02_base", "rooms/04_02_" + name + "_l", "rooms/04_02_light"])
    # Asleep: a full-view overlay over her asking picture, the door behind her drawn again first.
    nan_overlay("rooms/04_02_asleep", fr, "asleep")
    sprite("04_02_asleep", ["rooms/04_02_asleep"])
    waiting_picture()
    pieces.balloon_picture("balloon_wool", 230, 210, "item014", (16, 200))
    hotspot("04_02", "`Talk`: talkButton (image 04_02_waiting)", *TALK, sound="\"talk\"")
    hotspot("04_02", "`Lap`: use Item014 (after the talk)", 220, 400, 280, 220, "\"put\"")
    hotspot("04_02", "balloon_wool (image)", 470, 60, 230, 210, image=True)


def build():
    build_cottage()
    build_window()
    build_nan()
