"""Room 5, the barn: Bess's stall, the hay store behind it and the hayloft over the store.

The barn view, the stall and the hay store door are one drawing: the stall is drawn once in the
stall view's own pixels (stall_scene) and the barn and the door views show it through a scale and
an offset, so a detail shows exactly what its parent shows, closer. The hay store and the loft are
rooms of their own behind the door and up the ladder.

Light: the barn's lantern hangs top left (warm), the big sliding door lets in the misty daylight
at the right (cool); the hay store is lit only by the door gap behind you and, once the ladder
stands, through the hatch; the loft by its gable window.
"""

import math

from art import (glint, picture, sprite, hotspot, light_layer, straw, f1, group, contact_shadow, rng, grain, smooth, limb,
                 blob, timber, plank_wall, earth_floor, plank_floor, mist_band, tree_line, star_points, shade, mix,
                 fmt, INK, WOOD, WOOD_D, WOOD_L, WHEAT, WHEAT_D, WHEAT_L, IRON, IRON_L, IRON_D, BRASS, BRASS_L,
                 BRASS_D, MIST, MIST_D, SKY_GOLD, SAGE, SAGE_D, SAGE_L, DUSK, FIRE, FIRE_L, TIN, TIN_D, SILVER_L,
                 DYE_BLUE)
import animals
import items
import pieces


ROOM = ("left", "right")
DETAIL = ("down",)

BARN = shade(mix(WOOD, "#7a6a5a", 0.35), -0.12)     # weathered barn boards
BARN_D = shade(BARN, -0.35)


# Small things that recur in these rooms --------------------------------------------------------------
def _heap_top(t):
    u = 2 * t - 1
    return max(0.0, 1 - u * u) ** 0.55


def hay_heap(s, cx, base, w, h, ow, seed=0, lit=0.0):
    """A heap of loose hay standing on base: a soft dome, darker at its foot, wisps over it and a
    few poking out of its outline."""
    r = rng(cx, base, w, h, seed, "heap")
    n = 14
    pts = []
    for i in range(n + 1):
        t = i / float(n)
        inner = 0 < i < n
        pts.append((cx - w / 2.0 + w * t + (r.uniform(-1, 1) * w * 0.012 if inner else 0),
                    base - h * _heap_top(t) * (r.uniform(0.9, 1.04) if inner else 1)))
    s.path(smooth(pts) + " Z", fill=s.linear([(0, mix(WHEAT_L, "#ffffff", lit * 0.3)), (0.55, WHEAT),
                                              (1, shade(WHEAT_D, -0.25))]))
    scale = (w / 300.0) ** 0.5
    # Clumps: soft darker hollows between the tufts.
    clumps = []
    for i in range(int(w * h / 9000) + 3):
        t = r.uniform(0.15, 0.85)
        top = base - h * _heap_top(t)
        y = r.uniform(top + h * 0.15, base - h * 0.1)
        clumps.append(blob(s, cx - w / 2.0 + w * t, y, w * r.uniform(0.05, 0.1), h * r.uniform(0.04, 0.08), r, n=6))
    s.path(" ".join(clumps), fill=WHEAT_D, opacity=0.35)
    wisps = []
    for i in range(int(w * h / 450) + 8):
        t = r.uniform(0.05, 0.95)
        top = base - h * _heap_top(t)
        y = r.uniform(top + 8 * scale, base - 4)
        x = cx - w / 2.0 + w * t
        a = r.uniform(-0.7, 0.7) + (0.5 - t) * 1.4 * (1 - (y - top) / max(1.0, base - top))
        ln = r.uniform(10, 24) * scale
        wisps.append("M%s,%s l%s,%s" % (f1(x), f1(y), f1(ln * math.cos(a)), f1(ln * math.sin(a))))
    s.path(" ".join(wisps[::2]), stroke=WHEAT_D, stroke_width=max(1.2, ow * 0.7), opacity=0.7, stroke_linecap="round")
    s.path(" ".join(wisps[1::2]), stroke=WHEAT_L, stroke_width=max(1.0, ow * 0.6), opacity=0.8, stroke_linecap="round")
    s.path(smooth(pts[1:-1]), stroke=WHEAT_L, stroke_width=ow * 1.4, opacity=0.35 + lit * 0.3,
           transform="translate(0,%s)" % f1(ow * 1.6))
    s.path(smooth(pts), stroke=INK, stroke_width=ow, stroke_linejoin="round", stroke_linecap="round")
    out = []
    for i in range(14):
        t = r.uniform(0.08, 0.92)
        top = base - h * _heap_top(t)
        a = -math.pi / 2 + (t - 0.5) * 2.2 + r.uniform(-0.5, 0.5)
        ln = r.uniform(8, 18) * scale
        x = cx - w / 2.0 + w * t
        out.append("M%s,%s l%s,%s" % (f1(x), f1(top + 3), f1(ln * math.cos(a)), f1(ln * math.sin(a))))
    s.path(" ".join(out), stroke=INK, stroke_width=ow * 0.6 + 1.6, opacity=0.6, stroke_linecap="round")
    s.path(" ".join(out), stroke=WHEAT_L, stroke_width=1.6, stroke_linecap="round")


def pitchfork(s, x0, y0, x1, y1, ow, k=1.0):
    """A pitchfork from its handle's end (x0, y0) to its tines' tips (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    hx, hy = x1 - ux * 60 * k, y1 - uy * 60 * k
    limb(s, [(x0, y0), (hx, hy)], 7 * k, "#c8a06a", ow, highlight="#f4dcae")
    s.path("M%s,%s L%s,%s" % (fmt(hx - nx * 14 * k), fmt(hy - ny * 14 * k), fmt(hx + nx * 14 * k),
                              fmt(hy + ny * 14 * k)), stroke=INK, stroke_width=5 * k + 2 * ow, stroke_linecap="round")
    s.path("M%s,%s L%s,%s" % (fmt(hx - nx * 14 * k), fmt(hy - ny * 14 * k), fmt(hx + nx * 14 * k),
                              fmt(hy + ny * 14 * k)), stroke=IRON_L, stroke_width=5 * k, stroke_linecap="round")
    tines = " ".join("M%s,%s Q%s,%s %s,%s" % (
        fmt(hx + nx * o * k), fmt(hy + ny * o * k), fmt(hx + nx * o * 1.1 * k + ux * 30 * k),
        fmt(hy + ny * o * 1.1 * k + uy * 30 * k), fmt(x1 + nx * o * 0.9 * k), fmt(y1 + ny * o * 0.9 * k))
        for o in (-13, 0, 13))
    s.path(tines, stroke=INK, stroke_width=3.4 * k + 2 * ow, stroke_linecap="round")
    s.path(tines, stroke=IRON_L, stroke_width=3.4 * k, stroke_linecap="round")


def cobweb(s, x, y, r, dx=1, dy=1, opacity=0.35):
    """A corner cobweb: spokes and sagging threads from the corner (x, y)."""
    d = []
    for i in range(5):
        a = math.radians(i * 22.5)
        d.append("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(dx * r * math.cos(a)), fmt(dy * r * math.sin(a))))
    for f in (0.35, 0.6, 0.85):
        pts = []
        for i in range(5):
            a = math.radians(i * 22.5)
            pts.append((x + dx * r * f * math.cos(a), y + dy * r * f * math.sin(a)))
        d.append("M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1])) + "".join(
            " Q%s,%s %s,%s" % (fmt((pts[i][0] + pts[i + 1][0]) / 2.0 - dx * 4), fmt((pts[i][1] + pts[i + 1][1]) / 2.0 - dy * 4),
                               fmt(pts[i + 1][0]), fmt(pts[i + 1][1])) for i in range(4)))
    s.path(" ".join(d), stroke="#f4efe2", stroke_width=1.1, opacity=opacity)


def pigeon(s, x, y, k, ow, facing=1, colour="#9aa0aa"):
    """A plump pigeon perched on a beam, at rest."""
    group(s, x, y, k, flip=facing < 0)
    w = ow / k
    s.path("M-26,0 C-30,-20 -10,-30 8,-28 C20,-40 36,-36 36,-24 C36,-16 30,-12 24,-10 C22,-2 12,2 0,2 Z",
           fill=s.radial([(0, shade(colour, 0.3)), (1, shade(colour, -0.2))], cx="40%", cy="35%"), stroke=INK,
           stroke_width=w, stroke_linejoin="round")
    s.path("M-26,-4 L-40,2 L-24,4 Z", fill=shade(colour, -0.3), stroke=INK, stroke_width=w * 0.8,
           stroke_linejoin="round")
    s.path("M-14,-16 C-4,-22 10,-18 14,-8", stroke=shade(colour, -0.35), stroke_width=w, stroke_linecap="round")
    s.path("M14,-20 C18,-16 22,-14 26,-16", stroke="#8fb59a", stroke_width=3, opacity=0.8, stroke_linecap="round")
    s.circle(26, -28, 3, fill=INK)
    s.path("M35,-27 l7,2 l-7,2 Z", fill="#e8c8a0", stroke=INK, stroke_width=w * 0.5)
    s.path("M-2,2 v5 M8,2 v5", stroke="#d87a6a", stroke_width=2.4, stroke_linecap="round")
    s.close()


# The stall: one drawing for 05, 05_01 and 05_01_01 ---------------------------------------------------
# Its own pixels are the stall view's (720 x 800): the back wall's foot at y 530, the hay store door
# at the right of the back wall, Bess lying in front of the hay rack.
STALL_FLOOR = 530
STALL_DOOR = (540, 530, 0.62)            # hay store door: its middle, its foot, its scale
STALL_BESS = (238, 664, 0.66)            # where Bess lies, and her scale
STALL_IN_BARN = (100, 290, 300 / 720.0)  # where the barn view shows the stall: offset and scale
DOOR_ZOOM = 1.0 / 0.62                   # the door view is the stall at this scale...
DOOR_ORIGIN = (STALL_DOOR[0] - 360 / DOOR_ZOOM, STALL_DOOR[1] - 680 / DOOR_ZOOM)   # ...from this corner


def stall_back(s, ow, wide=False):
    """Everything of the stall but Bess: the back wall, the hay rack and manger, the partitions, the
    straw floor, the hay store door with its harness and lantern, the sill in front. wide carries the
    right partition and the floor on past the stall's frame, for the door view, which looks past it."""
    fl = STALL_FLOOR
    right = 900 if wide else 720
    plank_wall(s, 0, 30, 720, fl, colour=BARN, board=52, seed=5)
    s.rect(0, 30, 720, fl - 30, fill=s.linear([(0, "#1a1008", 0.35), (0.5, "#1a1008", 0.1), (1, "#1a1008", 0.25)]))
    # The loft's beam over the stall, wisps of hay hanging from its boards.
    timber(s, -10, -30, 740, 62, ow=ow, colour=shade(WOOD_D, -0.1), vertical=False, seed=12)
    straw(s, 0, 34, 720, 52, 40, seed=13, width=2, slant=1.5, colours=(WHEAT_D, WHEAT, WHEAT_D))
    # A girt across the back wall, and the stall's corner posts against it.
    timber(s, 0, 120, 720, 26, ow=ow, colour=shade(BARN, -0.1), vertical=False, seed=2)
    for px in (56, 664):
        timber(s, px - 14, 30, 28, fl - 30 + 6, ow=ow, colour=shade(BARN, -0.15), vertical=True, seed=px)
    # The hay rack on the back wall over the manger: slats leaning out, hay stuffed behind them.
    rx0, rx1, ry0, ry1 = 86, 330, 176, 306
    hay_heap(s, (rx0 + rx1) / 2.0, ry1 - 10, rx1 - rx0 - 10, 120, ow, seed=3)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(rx0), fmt(ry0), fmt(rx1), fmt(ry0), fmt(rx1 - 10), fmt(ry1),
                                              fmt(rx0 + 10), fmt(ry1)), stroke=INK, stroke_width=ow)
    for i in range(9):
        x = rx0 + 8 + i * (rx1 - rx0 - 16) / 8.0
        s.line(x, ry0, x + (4 if i > 4 else -4), ry1, stroke=INK, width=9 + 2 * ow, stroke_linecap="round")
        s.line(x, ry0, x + (4 if i > 4 else -4), ry1, stroke=WOOD_L, width=9, stroke_linecap="round")
    timber(s, rx0 - 10, ry0 - 14, rx1 - rx0 + 20, 18, ow=ow, colour=WOOD, vertical=False, seed=4)
    timber(s, rx0 - 4, ry1 - 6, rx1 - rx0 + 8, 16, ow=ow, colour=WOOD, vertical=False, seed=6)
    straw(s, rx0, ry1 + 6, rx1, ry1 + 40, 18, seed=1, colours=(WHEAT, WHEAT_L, WHEAT_D), width=2, slant=1.3)
    # The manger under it: a plank trough on two legs, hay in it.
    mx0, mx1, my = 76, 346, 390
    for lx in (mx0 + 24, mx1 - 24):
        s.rect(lx - 8, my + 30, 16, fl - my - 30, fill=shade(BARN, -0.2), stroke=INK, stroke_width=ow)
    hay_heap(s, (mx0 + mx1) / 2.0, my + 6, mx1 - mx0 - 30, 40, ow, seed=8)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(mx0), fmt(my), fmt(mx1), fmt(my), fmt(mx1 - 14), fmt(my + 44),
                                              fmt(mx0 + 14), fmt(my + 44)),
           fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    grain(s, mx0 + 16, my + 4, mx1 - mx0 - 32, 36, WOOD_D, n=3, vertical=False, opacity=0.5)
    s.path("M%s,%s H%s" % (fmt(mx0 + 4), fmt(my + 3), fmt(mx1 - 4)), stroke=WOOD_L, stroke_width=3, opacity=0.7)
    # The hay store door, ajar on darkness, the harness and the old lantern on their pegs.
    dx, dy, dk = STALL_DOOR
    pieces.haystore_door(s, dx, dy, dk, state="ajar", ow=ow)
    _door_ironwork(s, dx, dy, dk, ow)
    _store_sign(s, dx, dy - 575 * dk, dk, ow)
    # Bess's prize rosette pinned to the corner post, and a swallow's nest up under the beam.
    _rosette(s, 376, 212, 1.0, ow)
    _swallow_nest(s, 600, 44, 1.4, ow)
    # The floor: trodden earth under a deep bed of straw.
    s.rect(0, fl, right, 800 - fl, fill=s.linear([(0, "#8a6a48"), (1, "#5a4230")]))
    s.poly([(0, fl + 6), (right, fl + 6), (right, 800), (0, 800)],
           fill=s.linear([(0, "#b89450"), (1, "#8a6a3a")]))
    straw(s, 20, fl + 10, right - 20, 790, 420 if not wide else 520, seed=2, k=1.2, width=2.0, opacity=0.75)
    s.rect(0, fl, right, 14, fill=INK, opacity=0.25)
    # The partitions: plank walls coming forward at both sides, their joints running to the back.
    for side in (-1, 1):
        xb = 360 + side * 304
        xf = 360 + side * 372
        u = (right - xb) / float(xf - xb) if (wide and side > 0) else 1.0
        at = lambda yb, yf: yb + (yf - yb) * u
        xe = xb + (xf - xb) * u
        s.poly([(xb, 30), (xe, at(30, -10)), (xe, at(fl + 6, 820)), (xb, fl + 6)],
               fill=s.linear([(0, shade(BARN, 0.06)), (1, shade(BARN, -0.3))]), stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
        for f in (0.2, 0.4, 0.6, 0.8):
            ya, yb = 30 + (fl + 6 - 30) * f, -10 + 830 * f
            s.line(xb, ya, xe, at(ya, yb), stroke=BARN_D, width=2.2, opacity=0.7)
        s.line(xb, 78, xe, at(78, 56), stroke=INK, width=12 + 2 * ow)
        s.line(xb, 78, xe, at(78, 56), stroke=WOOD, width=12)
    # Bess's halter hung on the partition's rail.
    _halter(s, 702, 66, 1.0, ow)
    # A three-legged milking stool in the front corner, and the sill along the front.
    _stool(s, 618, 760, 1.0, ow)
    timber(s, -10, 782, right + 20, 40, ow=ow, colour=WOOD_D, vertical=False, seed=9)
    # A cobweb in the top corner the lantern's light catches.
    cobweb(s, 664, 146, 60, dx=-1, dy=1)


def _door_ironwork(s, x, y, k, ow):
    """Strap hinges and a latch on the hay store door's leaf (the shared door is plain planks), and
    the pegs its harness and lantern hang from."""
    group(s, x, y, k)
    w = ow / k
    for yy in (-450, -70):
        s.path("M110,%s H10 l-14,6 l14,6 H110 Z" % fmt(yy - 6), fill=IRON, stroke=INK, stroke_width=w * 0.8)
        s.circle(90, yy, 4, fill=IRON_L)
        s.circle(40, yy, 4, fill=IRON_L)
    s.rect(-44, -268, 26, 14, rx=3, fill=IRON, stroke=INK, stroke_width=w * 0.7)
    s.path("M-40,-261 h44", stroke=INK, stroke_width=6 + 2 * w, stroke_linecap="round")
    s.path("M-40,-261 h44", stroke=IRON_L, stroke_width=6, stroke_linecap="round")
    s.rect(-188, -378, 16, 12, rx=3, fill=WOOD_D, stroke=INK, stroke_width=w * 0.7)
    s.path("M-180,-372 v10", stroke=INK, stroke_width=3)
    s.close()


def _sieve(s, x, y, r, ow):
    """A round riddle hung on a nail: a wooden hoop over a wire mesh."""
    s.circle(x, y - r - 4, 3, fill=IRON_L)
    s.circle(x, y, r, fill="#3a2a1e", stroke=INK, stroke_width=ow)
    d = " ".join("M%s,%s h%s M%s,%s v%s" % (fmt(x - r * 0.8), fmt(y + i * 6), fmt(r * 1.6), fmt(x + i * 6),
                                          fmt(y - r * 0.8), fmt(r * 1.6)) for i in range(-3, 4))
    s.path(d, stroke="#8a8f98", stroke_width=1, opacity=0.6)
    s.circle(x, y, r, stroke="#b08a5a", stroke_width=6)
    s.circle(x, y, r + 3, stroke=INK, stroke_width=ow * 0.6)


def _store_sign(s, x, y, k, ow):
    """A plank over the hay store door, a wheat sheaf painted on it (no words in the rooms)."""
    group(s, x, y, k)
    w = ow / k
    s.rect(-70, -24, 140, 48, rx=6, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=w)
    grain(s, -64, -20, 128, 40, WOOD_D, n=3, vertical=False, opacity=0.4)
    for nx in (-58, 58):
        s.circle(nx, -10, 3.5, fill=IRON_L, stroke=INK, stroke_width=w * 0.5)
    stalks = " ".join("M%s,18 L%s,-8" % (fmt(dx * 0.5), fmt(dx)) for dx in (-12, -6, 0, 6, 12))
    s.path(stalks, stroke=WHEAT_D, stroke_width=3, stroke_linecap="round")
    for dx in (-14, -7, 0, 7, 14):
        s.ellipse(dx * 1.1, -12, 4, 8, fill=WHEAT, stroke=INK, stroke_width=w * 0.5,
                  transform="rotate(%s %s -12)" % (fmt(dx * 1.6), fmt(dx * 1.1)))
    s.rect(-12, 4, 24, 6, rx=2, fill="#8a5a2a")
    s.close()


def _halter(s, x, y, k, ow):
    """A leather halter hung by its crown strap from a nail, a brass ring at its nose."""
    group(s, x, y, k)
    w = ow / k
    s.circle(0, 0, 4, fill=IRON_L, stroke=INK, stroke_width=w * 0.5)
    for d in ("M0,0 C-30,10 -34,60 -16,96", "M0,0 C30,10 34,60 16,96", "M-26,40 L26,40", "M-16,96 L16,96"):
        s.path(d, stroke=INK, stroke_width=9 + 2 * w, stroke_linecap="round")
        s.path(d, stroke="#7a4424", stroke_width=9, stroke_linecap="round")
    s.path("M0,96 v26", stroke=INK, stroke_width=9 + 2 * w, stroke_linecap="round")
    s.path("M0,96 v26", stroke="#7a4424", stroke_width=9, stroke_linecap="round")
    s.circle(0, 100, 8, stroke=INK, stroke_width=5 + 2 * w * 0.5)
    s.circle(0, 100, 8, stroke=BRASS, stroke_width=5)
    s.rect(-32, 34, 12, 12, rx=2, stroke=BRASS_D, stroke_width=3)
    s.close()


def _rosette(s, x, y, k, ow):
    """A blue prize rosette with two tails: Bess won it at the fair."""
    group(s, x, y, k)
    w = ow / k
    for dx, a in ((-7, 8), (7, -8)):
        s.path("M%s,0 L%s,46 L%s,38 L%s,48 L%s,0 Z" % (fmt(dx - 6), fmt(dx - 8 + a * 0.3), fmt(dx), fmt(dx + 8 + a * 0.3),
                                                      fmt(dx + 6)), fill=DYE_BLUE, stroke=INK, stroke_width=w * 0.8,
               stroke_linejoin="round")
    pts = []
    for i in range(24):
        rr = 22 if i % 2 == 0 else 17
        a = math.radians(i * 15)
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    s.poly(pts, fill=s.radial([(0, "#8fb0dc"), (1, DYE_BLUE)]), stroke=INK, stroke_width=w * 0.8)
    s.circle(0, 0, 10, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=w * 0.7)
    s.close()


def _swallow_nest(s, x, y, k, ow):
    """A mud swallow's nest under the beam, a swallow's forked tail sticking out of it."""
    group(s, x, y, k)
    w = ow / k
    s.path("M-30,0 C-30,26 30,26 30,0 Z", fill=s.linear([(0, "#a88a6a"), (1, "#6a5038")]), stroke=INK, stroke_width=w)
    s.path("M-22,8 q8,4 16,0 M0,14 q8,4 16,0 M-12,18 q8,3 14,0", stroke="#5a4030", stroke_width=1.6, opacity=0.7)
    s.path("M22,4 L44,-2 L36,6 L46,12 L24,10 Z", fill="#2a3040", stroke=INK, stroke_width=w * 0.7, stroke_linejoin="round")
    s.close()


def _stool(s, x, y, k, ow):
    group(s, x, y, k)
    w = ow / k
    contact_shadow(s, 0, 0, 56, 9, 0.4)
    for lx, ex in ((-20, -40), (0, 2), (20, 40)):
        s.path("M%s,-46 L%s,0" % (lx, ex), stroke=INK, stroke_width=9 + 2 * w, stroke_linecap="round")
        s.path("M%s,-46 L%s,0" % (lx, ex), stroke=WOOD, stroke_width=9, stroke_linecap="round")
    s.ellipse(0, -50, 44, 13, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=w)
    s.ellipse(-10, -53, 20, 5, fill="#ffffff", opacity=0.2)
    s.close()


def stall_bess(s, ow, head="rest", tail="down"):
    bx, by, bk = STALL_BESS
    # Her bed of straw heaped round her.
    hay_heap(s, bx + 20, by + 14, 420, 56, ow, seed=4)
    animals.cow(s, bx, by, bk, head=head, tail=tail, ow=ow)
    straw(s, bx - 200, by - 10, bx + 240, by + 20, 60, seed=5, width=2.2)


def stall_scene(s, ow, head="rest", tail="down", wide=False):
    stall_back(s, ow, wide)
    stall_bess(s, ow, head, tail)


# 05, the barn ---------------------------------------------------------------------------------------
BARN_FLOOR = STALL_IN_BARN[1] + STALL_FLOOR * STALL_IN_BARN[2]     # the back wall's foot, y 511
BIG_DOOR = (440, 300, 250, BARN_FLOOR - 300)                         # the sliding door's opening
LANTERN = (150, 66)


def barn_base(s):
    ow = 2.2
    fl = BARN_FLOOR
    # The roof: boards and trusses in the dark over the loft, a few chinks of evening light.
    s.rect(0, 0, 720, 300, fill=s.linear([(0, "#1e1612"), (1, "#3a2a20")]))
    chinks = " ".join("M%s,0 L%s,%s" % (fmt(x), fmt(x + 40), fmt(120)) for x in (230, 520, 610))
    s.path(chinks, stroke="#f4dcae", stroke_width=2, opacity=0.25)
    for x0, x1 in ((-40, 360), (360, 760)):
        s.line(x0, 150 if x0 < 0 else 0, x1, 0 if x0 < 0 else 150, stroke=INK, width=26 + 2 * ow)
        s.line(x0, 150 if x0 < 0 else 0, x1, 0 if x0 < 0 else 150, stroke=shade(WOOD_D, -0.2), width=26)
    timber(s, -10, 60, 740, 22, ow=ow, colour=shade(WOOD_D, -0.05), vertical=False, seed=1)
    timber(s, 350, -10, 22, 74, ow=ow, colour=shade(WOOD_D, -0.1), vertical=True, seed=2)
    # The loft: hay heaped to the rafters all along it, its floor beam over the stall and the door.
    hay_heap(s, 200, 276, 470, 150, ow, seed=11)
    hay_heap(s, 520, 276, 430, 170, ow, seed=12)
    hay_heap(s, 700, 276, 200, 120, ow, seed=13)
    pieces.bale(s, 36, 212, 96, 60, ow, seed=1, side=1)
    pieces.bale(s, 590, 206, 100, 66, ow, seed=2, side=-1)
    for x in range(20, 720, 70):
        s.rect(x - 9, 268, 18, 16, fill=shade(WOOD_D, -0.1), stroke=INK, stroke_width=ow * 0.8)
    straw(s, 0, 262, 720, 290, 80, seed=3, k=0.8, width=1.8, slant=1.4)
    # The back wall under the loft.
    plank_wall(s, 0, 292, 720, fl, colour=BARN, board=24, seed=7)
    s.rect(0, 292, 720, fl - 292, fill=s.linear([(0, "#1a1008", 0.45), (1, "#1a1008", 0.15)]))
    timber(s, 0, 290 + 120 * STALL_IN_BARN[2], 720, 11, ow=ow, colour=shade(BARN, -0.1), vertical=False, seed=4)
    # The big sliding door, open on the misty field; its leaf pushed to the right on its track.
    x, y, w, h = BIG_DOOR
    _big_door_view(s, x, y, w, h, ow)
    timber(s, x - 16, y - 8, 16, h + 10, ow=ow, colour=WOOD_D, vertical=True, seed=5)
    timber(s, x + w, y - 8, 14, h + 10, ow=ow, colour=WOOD_D, vertical=True, seed=6)
    timber(s, x - 20, y - 14, w + 40, 14, ow=ow, colour=WOOD_D, vertical=False, seed=7)
    s.rect(x - 30, y - 26, w + 120, 8, rx=3, fill=IRON, stroke=INK, stroke_width=ow * 0.8)
    lx = x + w + 14
    s.rect(lx, y - 18, 720 - lx + 10, h + 18, fill=s.linear([(0, shade(BARN, 0.05)), (1, BARN_D)], x1="0%", y1="0%",
                                                           x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    for xx in range(int(lx) + 14, 730, 14):
        s.line(xx, y - 16, xx, y + h - 2, stroke=BARN_D, width=1.6, opacity=0.8)
    s.path("M%s,%s L720,%s M%s,%s L720,%s" % (fmt(lx), fmt(y + 20), fmt(y + h - 20), fmt(lx), fmt(y + h - 20),
                                               fmt(y + 20)), stroke=shade(BARN, -0.3), stroke_width=7)
    s.circle(lx + 10, y - 22, 6, fill=IRON_L, stroke=INK, stroke_width=ow * 0.6)
    # The barn floor: earth and straw, worn paler where the daylight falls.
    earth_floor(s, fl, 800, 0, 720, colour="#9a7a56", seed=3)
    straw(s, 0, fl + 6, 720, 800, 260, seed=4, width=2.0, opacity=0.7)
    s.poly([(x + 6, fl + 2), (x + w - 6, fl + 2), (x + w + 70, 800), (x - 60, 800)], fill="#e8eef0", opacity=0.08)
    # Left of the stall: a horse collar on its peg, a pitchfork against the wall.
    s.circle(50, 306, 4, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.6)
    s.ellipse(50, 340, 26, 34, stroke=INK, stroke_width=16 + 2 * ow)
    s.ellipse(50, 340, 26, 34, stroke="#6a3a20", stroke_width=16)
    s.ellipse(50, 340, 26, 34, stroke="#9a5a34", stroke_width=5, opacity=0.8)
    _sieve(s, 46, 440, 30, ow)


def _big_door_view(s, x, y, w, h, ow):
    """The field seen through the barn door: the low sun in the mist, the haystack, furrows."""
    s.rect(x, y, w, h, fill=s.linear([(0, mix(DUSK, SKY_GOLD, 0.55)), (0.6, SKY_GOLD), (1, "#f6e8c8")]))
    s.glow(x + w * 0.8, y + h * 0.3, 120, "#fff4d8", 0.7)
    hy = y + h * 0.55
    tree_line(s, hy, 40, MIST_D, x, x + w, seed=4, opacity=0.55)
    s.rect(x, hy, w, y + h - hy, fill=s.linear([(0, mix(SAGE_L, MIST, 0.5)), (1, SAGE)]))
    # Furrows running away to the mist.
    vx = x + w * 0.6
    d = " ".join("M%s,%s L%s,%s" % (fmt(vx + (i - 3) * 8), fmt(hy), fmt(vx + (i - 3) * 70), fmt(y + h))
                 for i in range(8))
    s.path(d, stroke=SAGE_D, stroke_width=2, opacity=0.5)
    # The haystack, small and soft in the mist.
    sx, sy = x + w * 0.3, hy + 20
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(sx - 30), fmt(sy), fmt(sx - 33), fmt(sy - 24), fmt(sx - 28), fmt(sy - 40), fmt(sx - 16), fmt(sy - 50),
        fmt(sx - 4), fmt(sy - 58), fmt(sx + 4), fmt(sy - 58), fmt(sx + 16), fmt(sy - 50), fmt(sx + 28), fmt(sy - 40),
        fmt(sx + 33), fmt(sy - 24), fmt(sx + 30), fmt(sy)), fill=mix(WHEAT, MIST, 0.35), stroke=mix(INK, MIST, 0.5),
        stroke_width=1.4)
    s.path("M%s,%s q%s,4 %s,0 M%s,%s q%s,4 %s,0" % (fmt(sx - 28), fmt(sy - 18), fmt(28), fmt(56), fmt(sx - 22),
                                                  fmt(sy - 36), fmt(22), fmt(44)), stroke=mix(WHEAT_D, MIST, 0.4),
           stroke_width=1.4)
    mist_band(s, hy - 30, 70, x, x + w, opacity=0.7, seed=5)
    s.rect(x, y, w, h, stroke=INK, stroke_width=ow)


def barn_front(s):
    """The barn's foreground and the things standing on its floor (drawn over the stall)."""
    ow = 2.2
    fl = BARN_FLOOR
    # Posts at the stall's corners and the loft's beam over them.
    for px in (100, 400):
        timber(s, px - 9, 284, 18, 348, ow=ow, colour=WOOD_D, vertical=True, seed=px)
    timber(s, -10, 276, 740, 18, ow=ow, colour=shade(WOOD_D, 0.05), vertical=False, seed=8)
    # Milk churns by the stall's post, sacks by the door.
    for i, (cx, h) in enumerate(((428, 64), (458, 56))):
        cy = 640 - i * 22
        contact_shadow(s, cx, cy, 22, 5)
        s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            fmt(cx - 16), fmt(cy), fmt(cx - 16), fmt(cy - h + 22), fmt(cx - 16), fmt(cy - h + 8), fmt(cx - 8), fmt(cy - h + 4),
            fmt(cx + 8), fmt(cy - h + 4), fmt(cx + 16), fmt(cy)), fill=s.linear([(0, TIN_D), (0.35, SILVER_L), (1, TIN_D)],
                                                                             x1="0%", y1="0%", x2="100%", y2="0%"),
            stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.rect(cx - 9, cy - h - 4, 18, 10, rx=3, fill=TIN, stroke=INK, stroke_width=ow * 0.8)
        s.path("M%s,%s h32" % (fmt(cx - 16), fmt(cy - 14)), stroke=TIN_D, stroke_width=2)
    for i, (cx, cy, h) in enumerate(((494, 568, 58), (530, 562, 50))):
        pieces.sack(s, cx, cy, h * 0.8, h, ow)
    # The lantern hung from the tie beam: the barn's warm light.
    lx, ly = LANTERN
    s.line(lx, ly + 12, lx, ly + 60, stroke=INK, width=2.4)
    pieces.lantern(s, lx, ly + 60, 0.9, ow, lit=True)
    pigeon(s, 470, 60, 0.8, ow)
    pigeon(s, 512, 60, 0.72, ow, facing=-1, colour="#b0a8a4")
    # Foreground: bales at the left with a pitchfork in them, the hay cart at the right.
    pieces.bale(s, -20, 690, 200, 110, ow, seed=3, side=1)
    pieces.bale(s, 10, 636, 150, 70, ow, seed=4, side=1)
    straw(s, 0, 630, 200, 690, 30, seed=6, width=2, slant=1.2)
    pitchfork(s, 210, 790, 120, 626, ow, k=1.0)
    _cart(s, ow)
    straw(s, 200, 740, 520, 800, 60, seed=7, k=1.4, width=2.4)


def _cart(s, ow):
    """The hay cart at the front right, cut by the frame: a slatted box heaped with hay, its big wheel,
    its shafts resting on the floor; dark against the door's daylight, the hay's edge lit by it."""
    wood = shade(WOOD_D, -0.12)
    plank = s.linear([(0, shade(wood, 0.15)), (1, shade(wood, -0.3))])
    # The shafts, resting on the floor towards the left.
    for (x0, y0, x1, y1) in ((500, 664, 388, 772), (530, 676, 430, 790)):
        s.line(x0, y0, x1, y1, stroke=INK, width=12 + 2 * ow, stroke_linecap="round")
        s.line(x0, y0, x1, y1, stroke=wood, width=12, stroke_linecap="round")
        s.line(x0 - 2, y0 - 4, x1 - 2, y1 - 4, stroke="#f4dcae", width=2, opacity=0.35)
    contact_shadow(s, 630, 790, 150, 16, 0.5)
    # The heaped hay, then the box's sides over its foot.
    hay_heap(s, 626, 630, 250, 120, ow, seed=14, lit=0.5)
    box = [(492, 618), (740, 602), (740, 716), (500, 712)]
    s.poly(box, fill=plank, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    for f in (0.33, 0.66):
        s.line(492 + 248 * f, 618 - 16 * f, 500 + 240 * f, 712 + 4 * f, stroke=shade(wood, -0.35), width=3)
    for f in (0.3, 0.62):
        y0, y1 = 618 + 94 * f, 602 + 114 * f
        s.line(496, y0, 740, y1, stroke=shade(wood, -0.35), width=2.4)
    s.line(492, 618, 740, 602, stroke="#f4dcae", width=3, opacity=0.5)
    s.rect(484, 612, 18, 104, rx=3, fill=shade(wood, 0.1), stroke=INK, stroke_width=ow)
    # The wheel.
    cx, cy, r = 628, 726, 66
    s.circle(cx, cy, r, stroke=INK, stroke_width=16 + 2 * ow)
    s.circle(cx, cy, r, stroke=wood, stroke_width=16)
    s.circle(cx, cy, r + 7, stroke=IRON, stroke_width=3)
    spokes = " ".join("M%s,%s L%s,%s" % (fmt(cx), fmt(cy), fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a)))
                      for a in [i * math.pi / 5 + 0.2 for i in range(10)])
    s.path(spokes, stroke=INK, stroke_width=8 + 2 * ow)
    s.path(spokes, stroke=wood, stroke_width=8)
    s.circle(cx, cy, 17, fill=shade(wood, 0.1), stroke=INK, stroke_width=ow)
    s.circle(cx, cy, 6, fill=IRON_L)
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - r), fmt(cy - 6), fmt(r), fmt(r), fmt(cx + r * 0.3), fmt(cy - r)),
           stroke="#f4dcae", stroke_width=3, opacity=0.45)


def build_barn():
    s = picture("rooms/05_base")
    barn_base(s)
    ox, oy, k = STALL_IN_BARN
    group(s, ox, oy, k)
    stall_scene(s, 2.2 / k)
    s.close()
    barn_front(s)
    x, y, w, h = BIG_DOOR
    light_layer("rooms/05_light", "barn", key=(LANTERN[0], LANTERN[1] + 100, 430), fill=(x + w / 2.0, y + h / 2.0, 360),
                pools=[(LANTERN[0], LANTERN[1] + 100, 130, FIRE_L, 0.45), (LANTERN[0] + 40, 250, 200, FIRE, 0.16),
                       (250, 420, 220, FIRE_L, 0.12)],
                shafts=[([(x + 10, BARN_FLOOR), (x + w - 10, BARN_FLOOR), (x + w + 90, 800), (x - 80, 800)], "#e4eef2",
                         0.28)])
    sprite("05_barn", ["rooms/05_base", "rooms/05_light"])
    hotspot("05", "`Stall`: zoom 05_01", 100, 290, 300, 370, arrows=ROOM)


# 05_01, Bess's stall ---------------------------------------------------------------------------------
def stall_light(name, K=1.0, origin=(0, 0)):
    """The stall's light in a view showing it at scale K from origin (in stall pixels): the lantern
    beyond the top left corner, the big door's cool light from the right."""
    ox, oy = origin
    at = lambda x, y: ((x - ox) * K, (y - oy) * K)
    kx, ky = at(-20, 40)
    fx, fy = at(760, 420)
    return light_layer(name, "barn", key=(kx, ky, 560 * K), fill=(fx, fy, 520 * K),
                       pools=[(at(664, 200)[0], at(664, 200)[1], 160 * K, FIRE_L, 0.12)])


def build_stall():
    s = picture("rooms/05_01_base")
    stall_back(s, 3.2)
    for name, head, tail in (("rest", "rest", "down"), ("moo", "moo", "down"), ("swish", "look", "swish")):
        o = picture("rooms/05_01_bess_" + name)
        stall_bess(o, 3.2, head, tail)
    stall_light("rooms/05_01_light")
    sprite("05_01_stall", ["rooms/05_01_base", "rooms/05_01_bess_rest", "rooms/05_01_light"])
    sprite("05_01_moo_1", ["rooms/05_01_base", "rooms/05_01_bess_moo", "rooms/05_01_light"])
    sprite("05_01_moo_2", ["rooms/05_01_base", "rooms/05_01_bess_swish", "rooms/05_01_light"])
    hotspot("05_01", "`Bess`: animeButton", 60, 410, 385, 270, "\"moo\"")
    hotspot("05_01", "`HayStoreDoor`: zoom 05_01_01", 455, 190, 170, 340)


# 05_01_01, the hay store door ---------------------------------------------------------------------------
def build_door():
    s = picture("rooms/05_01_01_base")
    K = DOOR_ZOOM
    ox, oy = DOOR_ORIGIN
    s.open("scale(%s) translate(%s,%s)" % (fmt(K), fmt(-ox), fmt(-oy)))
    stall_scene(s, 3.2 / K, wide=True)
    s.close()
    stall_light("rooms/05_01_01_light", K, DOOR_ORIGIN)
    sprite("05_01_01_door", ["rooms/05_01_01_base", "rooms/05_01_01_light"])
    hotspot("05_01_01", "`Doorway`: zoom 05_01_01_01", 250, 150, 220, 530)


# 05_01_01_01, the hay store ---------------------------------------------------------------------------
# Its corners: the back wall from x 120 to 500 and y 105 to 540, side walls out to the frame.
HS_BACK = (120, 105, 500, 540)
HS_HATCH = [(292, 92), (428, 92), (446, 58), (274, 58)]   # far edge, near edge of the hatch in the ceiling
HS_HOLE = (506, 692, 542, 593)                            # the mouse hole: left x, right x, their floor y
HS_GLINT = (356, 632)
HS_BUTTON = (490, 650)
HS_PIE = (598, 664)


def _hs_floor_y(x):
    """The foot of the right wall at x (it runs down towards the front)."""
    return 540 + (x - 500) * 60.0 / 220


def hay_store_base(s, ow=3.2):
    x0, y0, x1, y1 = HS_BACK
    old = shade(BARN, -0.18)
    # Ceiling: the loft's boards seen from below, joists running back.
    s.rect(0, 0, 720, y0, fill=s.linear([(0, "#140c08"), (1, shade(old, -0.35))]))
    for t in (-0.9, -0.55, -0.2, 0.2, 0.55, 0.9):
        xb = 310 + t * 190
        xf = 310 + t * 470
        s.line(xb, y0, xf, -10, stroke=INK, width=18 + 2 * ow)
        s.line(xb, y0, xf, -10, stroke=shade(old, -0.25), width=18)
    # The hatch frame in the ceiling: its trap door shut.
    hatch_trap(s, ow)
    # Back wall.
    plank_wall(s, x0, y0, x1, y1, colour=old, board=40, seed=21)
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, "#0c0806", 0.45), (1, "#0c0806", 0.2)]))
    timber(s, x0, 290, x1 - x0, 20, ow=ow, colour=shade(old, -0.1), vertical=False, seed=3)
    # Side walls in perspective: boards whose joints run to the back corners.
    for side in (-1, 1):
        xb = x0 if side < 0 else x1
        xe = 0 if side < 0 else 720
        top_e = 60 if side < 0 else 40
        bot_e = 584 if side < 0 else 600
        poly = [(xb, y0), (xe, top_e), (xe, bot_e), (xb, y1)]
        s.poly(poly, fill=s.linear([(0, shade(old, -0.3)), (1, shade(old, -0.05))], x1="100%" if side < 0 else "0%",
                                   y1="0%", x2="0%" if side < 0 else "100%", y2="0%"), stroke=INK, stroke_width=ow)
        d = []
        for i in range(1, 9):
            t = (i / 9.0) ** 1.3
            x = xb + (xe - xb) * t
            ya = y0 + (top_e - y0) * t
            yb = y1 + (bot_e - y1) * t
            d.append("M%s,%s L%s,%s" % (fmt(x), fmt(ya), fmt(x), fmt(yb)))
        s.path(" ".join(d), stroke=shade(old, -0.5), stroke_width=2.4, opacity=0.7)
        gy = 0.42
        s.path("M%s,%s L%s,%s" % (fmt(xb), fmt(y0 + (y1 - y0) * gy), fmt(xe), fmt(top_e + (bot_e - top_e) * gy)),
               stroke=INK, stroke_width=16 + 2 * ow)
        s.path("M%s,%s L%s,%s" % (fmt(xb), fmt(y0 + (y1 - y0) * gy), fmt(xe), fmt(top_e + (bot_e - top_e) * gy)),
               stroke=shade(old, -0.12), stroke_width=16)
    # The mouse hole at the foot of the right wall: broken boards over a dark nest of hay.
    hole(s, ow)
    # Floor: straw over boards.
    fl = [(0, 584), (x0, y1), (x1, y1), (720, 600), (720, 800), (0, 800)]
    s.poly(fl, fill=s.linear([(0, "#6a5234"), (1, "#3e2e1e")]))
    straw(s, 0, y1 + 4, 720, 800, 520, seed=9, k=1.3, width=2.0, opacity=0.75)
    s.poly(fl, stroke=INK, stroke_width=ow * 0.8)
    # Hay: a deep heap along the left wall and bales at the back.
    hay_heap(s, 40, 690, 330, 360, ow, seed=22)
    hay_heap(s, 190, 716, 170, 80, ow, seed=23)
    pieces.bale(s, 384, 470, 110, 66, ow, seed=5, side=-1)
    pieces.bale(s, 402, 414, 88, 56, ow, seed=6, side=-1)
    pieces.bale(s, 128, 480, 120, 62, ow, seed=7, side=1)
    straw(s, 140, 530, 500, 600, 70, seed=10, k=1.2, width=2.2)
    # An old scythe blade hung high on the back wall, a sieve on a nail.
    s.path("M150,180 C200,150 270,150 320,176 C270,166 210,170 160,196 Z", fill=s.linear([(0, IRON_L), (1, IRON_D)]),
           stroke=INK, stroke_width=ow, stroke_linejoin="round")
    # The two wall pegs it rests on, so that it hangs rather than floats.
    for px, py in ((204, 184), (282, 174)):
        s.circle(px, py, 7, fill=s.radial([(0, "#9a7a52"), (1, "#4a3424")], cx="35%", cy="35%"), stroke=INK,
                 stroke_width=ow)
    s.circle(440, 200, 34, fill=s.radial([(0, "#8a6a4a"), (1, "#4a3424")]), stroke=INK, stroke_width=ow)
    s.circle(440, 200, 26, stroke="#b08a5a", stroke_width=2, stroke_dasharray="3,3")
    s.circle(440, 160, 3, fill=IRON_L)
    cobweb(s, x0, y0, 70)
    cobweb(s, x1, y0, 60, dx=-1)
    # Foreground: straw thick at the front edge.
    hay_heap(s, 650, 830, 260, 90, ow, seed=24)
    straw(s, 0, 760, 720, 800, 60, seed=11, k=1.8, width=2.6)


def hatch_trap(s, ow, open_=False):
    """The hatch in the ceiling; shut, its trap door of boards with an iron ring; open, the loft's
    rafters and a little of its window light beyond."""
    far_l, far_r, near_r, near_l = HS_HATCH
    frame = [(far_l[0] - 12, far_l[1] + 6), (far_r[0] + 12, far_r[1] + 6), (near_r[0] + 18, near_r[1] - 12),
             (near_l[0] - 18, near_l[1] - 12)]
    s.poly(frame, fill=shade(WOOD_D, -0.35), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    if not open_:
        s.poly(HS_HATCH, fill=s.linear([(0, shade(BARN, -0.25)), (1, shade(BARN, -0.5))]), stroke=INK, stroke_width=ow)
        for t in (0.25, 0.5, 0.75):
            s.line(far_l[0] + (far_r[0] - far_l[0]) * t, far_l[1], near_l[0] + (near_r[0] - near_l[0]) * t, near_l[1],
                   stroke=shade(BARN, -0.6), width=2.4)
        s.ellipse(360, 78, 12, 5, stroke=INK, stroke_width=5 + 2 * ow * 0.5)
        s.ellipse(360, 78, 12, 5, stroke=IRON_L, stroke_width=4)
        # A thin line of light round the trap.
        s.poly(HS_HATCH, stroke="#f4dcae", stroke_width=1.4, opacity=0.35)
    else:
        s.poly(HS_HATCH, fill=s.linear([(0, "#f1dcae"), (1, "#6a5034")]))
        s.line(300, 60, 340, 92, stroke=WOOD_D, width=8, opacity=0.8)
        s.line(420, 60, 380, 92, stroke=WOOD_D, width=8, opacity=0.8)
        s.poly(HS_HATCH, stroke=INK, stroke_width=ow)
        # The trap door pushed up and over, its edge showing above the near rim.
        s.poly([(near_l[0] + 6, near_l[1] + 2), (near_l[0] - 20, near_l[1] - 30), (near_l[0] + 70, near_l[1] - 44),
                (near_l[0] + 70, near_l[1] + 2)], fill=shade(BARN, -0.3), stroke=INK, stroke_width=ow,
               stroke_linejoin="round")


def hole(s, ow):
    """The mouse hole at the foot of the right wall: a ragged gap in the boards over a nest."""
    xl, xr, yl, yr = HS_HOLE
    top_l, top_r = yl - 134, yr - 150
    d = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(xl), fmt(yl), fmt(xl + 2), fmt(top_l + 40), fmt(xl + 10), fmt(top_l - 4), fmt(xl + 60), fmt(top_l - 14),
        fmt((xl + xr) / 2.0 + 10), fmt((top_l + top_r) / 2.0 - 16), fmt(xr - 6), fmt(top_r - 10), fmt(xr - 4),
        fmt(top_r + 36), fmt(xr), fmt(yr))
    s.path(d, fill=s.radial([(0, "#2e2014"), (1, "#0a0604")], cx="50%", cy="75%"), stroke=INK, stroke_width=ow)
    # Splintered board ends round the gap.
    splinters = "M%s,%s l-4,-12 M%s,%s l3,-13 M%s,%s l9,-9 M%s,%s l8,10" % (
        fmt(xl + 12), fmt(top_l + 4), fmt(xl + 70), fmt(top_l - 10), fmt(xr - 22), fmt(top_r - 4), fmt(xr - 3),
        fmt(top_r + 46))
    s.path(splinters, stroke=INK, stroke_width=3 + ow, stroke_linecap="round", stroke_linejoin="round")
    s.path(splinters, stroke=shade(BARN, 0.15), stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    # The nest's hay at the back of the hole.
    s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (fmt(xl + 4), fmt(yl - 10), fmt(xl + 40), fmt(yl - 60), fmt(xr - 40),
                                                   fmt(yr - 70), fmt(xr - 2), fmt(yr - 10), fmt(xl), fmt(yl)),
           fill=s.linear([(0, WHEAT_D), (1, shade(WHEAT_D, -0.4))]), opacity=0.9)


def nest_rim(s, ow):
    """The front of the nest, a roll of hay over the sill of the hole, in front of what lies in it."""
    xl, xr, yl, yr = HS_HOLE
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(xl - 8), fmt(yl + 4), fmt(xl + 30), fmt(yl - 26), fmt(xr - 40), fmt(yr - 30), fmt(xr + 6), fmt(yr + 2),
        fmt(xr - 30), fmt(yr + 16), fmt(xl + 30), fmt(yl + 14), fmt(xl - 8), fmt(yl + 4)),
        fill=s.linear([(0, WHEAT_L), (1, WHEAT_D)]), stroke=INK, stroke_width=ow * 0.8)
    straw(s, xl - 10, yl - 14, xr + 6, yr + 10, 46, seed=31, width=2.4, slant=0.9)


def sleepers(s, ow, awake=False):
    """Three grey mice asleep in the hole on two rag dolls slumped in the nest: Bun, big in red, and
    Button, small in blue; awake, the mice sit up with their noses out towards the pie."""
    items.place(s, "item025", 566, 496, 140, rotate=-16, ow_px=ow)
    items.place(s, "item026", 644, 508, 136, rotate=14, ow_px=ow)
    if not awake:
        animals.mouse(s, 562, 538, 0.5, "asleep", ow=ow, facing=-1)
        animals.mouse(s, 652, 540, 0.42, "asleep", ow=ow, facing=1)
        animals.mouse(s, 606, 470, 0.4, "asleep", ow=ow, facing=-1)
        from characters import zzz
        zzz(s, 626, 432, 11, ow * 0.7)
    nest_rim(s, ow)
    if awake:
        for (mx, my, k) in ((560, 580, 0.62), (610, 588, 0.6), (660, 598, 0.62)):
            animals.mouse(s, mx, my, k, "peek", ow=ow)


def feast(s, ow):
    """The mice out on the floor nibbling the warm pie."""
    px, py = HS_PIE
    contact_shadow(s, px, py + 30, 74, 12, 0.5)
    animals.mouse(s, px + 6, py - 30, 0.6, "nibble", ow=ow, facing=1)
    items.place(s, "item029", px, py, 140, ow_px=ow)
    animals.mouse(s, px - 72, py + 34, 0.72, "nibble", ow=ow, facing=1)
    animals.mouse(s, px + 74, py + 36, 0.72, "nibble", ow=ow, facing=-1)


def ladder_standing(s, ow, angle=0.0, foot=(360, 566)):
    """The unfolded ladder (its own picture) standing with its foot at foot, leaning back by angle
    degrees from upright towards the left; upright, its top goes into the open hatch."""
    L = 540
    fx, fy = foot
    a = math.radians(angle)
    cx, cy = fx - math.sin(a) * L / 2.0, fy - math.cos(a) * L / 2.0
    # The item's ladder runs from its lower left to its upper right at -49.4 degrees.
    base = math.degrees(math.atan2(-168, 144))
    size = L / (math.hypot(144, 168) / 200.0)
    contact_shadow(s, fx, fy + 4, 70, 10, 0.5)
    items.place(s, "item023", cx, cy, size, rotate=-90 - base - angle, ow_px=ow)


def build_hay_store():
    ow = 3.2
    s = picture("rooms/05_01_01_01_base")
    hay_store_base(s, ow)
    o = picture("rooms/05_01_01_01_glint")
    gx, gy = HS_GLINT
    items.place(o, "item011", gx, gy, 56, rotate=-20, ow_px=ow)
    straw(o, gx - 34, gy + 2, gx + 30, gy + 18, 14, seed=41, width=2.4, slant=0.4)
    glint(o, gx + 14, gy - 12, 22)
    o = picture("rooms/05_01_01_01_sparkle")
    glint(o, gx, gy - 6, 30)
    glint(o, gx + 26, gy - 30, 14, 0.8)
    glint(o, gx - 24, gy - 24, 10, 0.7)
    o = picture("rooms/05_01_01_01_sleepers")
    sleepers(o, ow)
    o = picture("rooms/05_01_01_01_waking")
    sleepers(o, ow, awake=True)
    px, py = HS_PIE
    contact_shadow(o, px, py + 26, 70, 12, 0.5)
    items.place(o, "item029", px, py, 140, ow_px=ow)
    o = picture("rooms/05_01_01_01_ladder")
    hatch_trap(o, ow, open_=True)
    ladder_standing(o, ow)
    near = HS_HATCH[3], HS_HATCH[2]
    o.poly([(near[0][0] - 18, near[0][1] - 12), (near[1][0] + 18, near[1][1] - 12), (near[1][0] + 18, near[1][1] - 2),
            (near[0][0] - 18, near[0][1] - 2)], fill=shade(WOOD_D, -0.35), stroke=INK, stroke_width=ow)
    o = picture("rooms/05_01_01_01_swing")
    ladder_standing(o, ow, angle=38, foot=(420, 610))
    o = picture("rooms/05_01_01_01_empty_hole")
    nest_rim(o, ow)
    o = picture("rooms/05_01_01_01_feast")
    feast(o, ow)
    o = picture("rooms/05_01_01_01_pulled")
    items.place(o, "item025", 560, 420, 190, rotate=-12, ow_px=ow)
    for (x, y, r) in ((486, 360, 12), (640, 380, 16), (600, 310, 10)):
        glint(o, x, y, r, 0.9)
    motion = "M530,520 q-6,-30 0,-60 M590,520 q6,-30 0,-60"
    o.path(motion, stroke="#fff4c8", stroke_width=4, opacity=0.6, stroke_linecap="round")
    o = picture("rooms/05_01_01_01_doll2")
    bx, by = HS_BUTTON
    contact_shadow(o, bx + 4, by + 34, 34, 7, 0.5)
    items.place(o, "item026", bx, by - 6, 160, rotate=-14, ow_px=ow)
    # Light: the door gap behind you throws a narrow wedge over the floor; the open hatch a shaft
    # down the ladder.
    gap = ([(318, 800), (378, 800), (470, 540), (300, 540)], FIRE_L, 0.42)
    wall_strip = ([(340, 540), (384, 540), (396, 300), (352, 300)], FIRE_L, 0.12)
    light_layer("rooms/05_01_01_01_light", "haystore", key=(HS_GLINT[0], HS_GLINT[1] + 30, 240),
                fill=(720, 200, 300), shafts=[gap, wall_strip],
                pools=[(HS_BUTTON[0], HS_BUTTON[1], 150, FIRE_L, 0.22), (590, 580, 140, FIRE_L, 0.16)])
    hatch = ([(290, 70), (430, 70), (500, 600), (230, 600)], "#fff0c8", 0.34)
    light_layer("rooms/05_01_01_01_light_hatch", "haystore", key=(HS_GLINT[0], HS_GLINT[1] + 30, 240),
                fill=(720, 200, 300), shafts=[gap, wall_strip, hatch],
                pools=[(HS_BUTTON[0], HS_BUTTON[1], 150, FIRE_L, 0.22), (590, 580, 140, FIRE_L, 0.16),
                       (360, 90, 160, "#fff0c8", 0.4)])
    B, L1, L2 = "rooms/05_01_01_01_base", "rooms/05_01_01_01_light", "rooms/05_01_01_01_light_hatch"
    P = lambda n: "rooms/05_01_01_01_" + n
    sprite("05_01_01_01_before", [B, P("glint"), P("sleepers"), L1])
    sprite("05_01_01_01_after1", [B, P("sleepers"), L1])
    sprite("05_01_01_01_after2", [B, P("ladder"), P("sleepers"), L2])
    sprite("05_01_01_01_after3", [B, P("ladder"), P("empty_hole"), P("feast"), L2])
    sprite("05_01_01_01_coin_1", [B, P("sparkle"), P("sleepers"), L1])
    sprite("05_01_01_01_ladder_1", [B, P("swing"), P("sleepers"), L1])
    sprite("05_01_01_01_mice_1", [B, P("ladder"), P("waking"), L2])
    sprite("05_01_01_01_mice_2", [B, P("ladder"), P("empty_hole"), P("feast"), P("doll2"), P("pulled"), L2])
    sprite("05_01_01_01_doll2", [P("doll2")])
    hotspot("05_01_01_01", "`Coin/Glint`: pick-up Item011", 300, 580, 110, 100, "\"item\"")
    hotspot("05_01_01_01", "`Ladder/UnderHatch`: use Item023 (the hatch and the wall under it)", 270, 40, 180, 500, "\"put\"")
    hotspot("05_01_01_01", "`Ladder/Climb`: zoom 05_01_01_01_01 (after the ladder)", 270, 20, 180, 520)
    hotspot("05_01_01_01", "`Mice/MouseHole`: use Item029", 500, 390, 200, 210, "\"put\"")
    hotspot("05_01_01_01", "`Doll2/Button`: pick-up Item026 (after LogicFlag012)", 430, 600, 120, 100, "\"item\"")


# 05_01_01_01_01, the hayloft ----------------------------------------------------------------------------
LOFT_VP = (360, 420)                        # the vanishing point of the loft's perspective
LOFT_GABLE = [(150, 470), (150, 262), (360, 96), (570, 262), (570, 470)]
LOFT_WINDOW = (318, 190, 84, 84)
TRUNK = (360, 612)                          # the trunk's front foot middle


def _about(p, f):
    """p scaled by f about the vanishing point: the same outline nearer the eye."""
    vx, vy = LOFT_VP
    return (vx + (p[0] - vx) * f, vy + (p[1] - vy) * f)


def loft_base(s, ow=3.2):
    old = shade(BARN, -0.05)
    apex = LOFT_GABLE[2]
    s.rect(0, 0, 720, 800, fill="#2a1e16")
    # The gable wall at the far end.
    plank_wall(s, 150, 96, 570, 470, colour=old, board=36, seed=31)
    s.rect(150, 96, 420, 374, fill=s.linear([(0, "#0c0806", 0.35), (1, "#0c0806", 0.05)]))
    # The roof's underside: two planes from the gable's edges out to the frame, boarded, the rafters
    # fanning out from the gable towards you; the low knee walls under them.
    for side in (-1, 1):
        eave = LOFT_GABLE[0] if side < 0 else LOFT_GABLE[4]
        shoulder = LOFT_GABLE[1] if side < 0 else LOFT_GABLE[3]
        s.poly([_about(apex, 6), apex, shoulder, _about(shoulder, 6)],
               fill=s.linear([(0, "#120c08"), (1, shade(old, -0.4))]))
        boards = []
        for f in (1.15, 1.35, 1.6, 1.9, 2.3, 2.8, 3.5):
            a2, b2 = _about(apex, f), _about(shoulder, f)
            boards.append("M%s,%s L%s,%s" % (fmt(a2[0]), fmt(a2[1]), fmt(b2[0]), fmt(b2[1])))
        s.path(" ".join(boards), stroke="#0c0806", stroke_width=2, opacity=0.6)
        fe, fs = _about(eave, 4), _about(shoulder, 4)
        s.poly([shoulder, eave, fe, fs], fill=s.linear([(0, shade(old, -0.35)), (1, shade(old, -0.12))]),
               stroke=INK, stroke_width=ow)
        for f in (0.25, 0.5, 0.75):
            p = (shoulder[0], shoulder[1] + (eave[1] - shoulder[1]) * f)
            q = _about(p, 4)
            s.line(p[0], p[1], q[0], q[1], stroke=shade(old, -0.5), width=2, opacity=0.7)
        for f in (0.12, 0.32, 0.52, 0.72, 0.92):
            p = (apex[0] + (shoulder[0] - apex[0]) * f, apex[1] + (shoulder[1] - apex[1]) * f)
            q = _about(p, 5)
            s.line(p[0], p[1], q[0], q[1], stroke=INK, width=20 + 2 * ow)
            s.line(p[0], p[1], q[0], q[1], stroke=shade(WOOD_D, -0.15), width=20)
            s.line(p[0], p[1], q[0], q[1], stroke=WOOD, width=4, opacity=0.35,
                   transform="translate(%s,0)" % fmt(-side * 6))
        a2, b2 = _about(apex, 1.7), _about(shoulder, 1.7)
        s.line(a2[0], a2[1], b2[0], b2[1], stroke=INK, width=24 + 2 * ow)
        s.line(a2[0], a2[1], b2[0], b2[1], stroke=shade(WOOD_D, -0.05), width=24)
    s.line(360, 96, 360, -10, stroke=INK, width=24 + 2 * ow)
    s.line(360, 96, 360, -10, stroke=shade(WOOD_D, -0.1), width=24)
    s.poly(LOFT_GABLE, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    for a2, b2 in ((LOFT_GABLE[1], apex), (LOFT_GABLE[3], apex)):
        s.line(a2[0], a2[1], b2[0], b2[1], stroke=INK, width=18 + 2 * ow, stroke_linecap="round")
        s.line(a2[0], a2[1], b2[0], b2[1], stroke=WOOD_D, width=18, stroke_linecap="round")
    wx, wy, ww, wh = LOFT_WINDOW
    s.rect(wx - 10, wy - 10, ww + 20, wh + 20, rx=3, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.rect(wx, wy, ww, wh, fill=s.linear([(0, mix(DUSK, SKY_GOLD, 0.6)), (0.6, SKY_GOLD), (1, MIST)]))
    s.glow(wx + ww * 0.7, wy + wh * 0.35, 50, "#fff4d8", 0.8)
    tree_line(s, wy + wh * 0.78, 20, MIST_D, wx, wx + ww, seed=3, opacity=0.6)
    s.rect(wx, wy + wh * 0.55, ww, wh * 0.45, fill=s.linear([(0, MIST, 0), (0.5, MIST, 0.75), (1, MIST, 0.5)]))
    s.rect(wx + ww / 2.0 - 3, wy, 6, wh, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.5)
    s.rect(wx, wy + wh / 2.0 - 3, ww, 6, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.5)
    s.rect(wx, wy, ww, wh, stroke=INK, stroke_width=ow)
    cobweb(s, wx - 10, wy - 10, 40, opacity=0.3)
    # The floor: broad boards running to the gable.
    plank_floor(s, 470, 800, 0, 720, cx=360, colour=shade(WOOD, -0.15), seed=5)
    s.poly([(0, 470), (150, 470), (0, 560)], fill="#1e1610")
    s.poly([(720, 470), (570, 470), (720, 560)], fill="#1e1610")
    straw(s, 40, 480, 680, 780, 160, seed=12, k=1.2, width=2, opacity=0.6)
    # Hay: a deep heap along the left, bales stacked on the right, a pitchfork left in the heap.
    pitchfork(s, 236, 330, 150, 540, ow, k=1.2)
    hay_heap(s, 60, 640, 330, 300, ow, seed=32)
    pieces.bale(s, 560, 520, 170, 84, ow, seed=8, side=-1)
    pieces.bale(s, 590, 436, 140, 76, ow, seed=9, side=-1)
    pieces.bale(s, 610, 366, 110, 64, ow, seed=10, side=-1)
    pigeon(s, 520, 196, 1.0, ow, facing=-1)
    # An old cart wheel against the right knee wall.
    cx, cy, r = 556, 500, 60
    s.circle(cx, cy, r, stroke=INK, stroke_width=12 + 2 * ow)
    s.circle(cx, cy, r, stroke=WOOD_D, stroke_width=12)
    spokes = " ".join("M%s,%s L%s,%s" % (fmt(cx), fmt(cy), fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a)))
                      for a in [i * math.pi / 4 for i in range(8)])
    s.path(spokes, stroke=INK, stroke_width=6 + 2 * ow)
    s.path(spokes, stroke=WOOD_D, stroke_width=6)
    s.circle(cx, cy, 12, fill=WOOD, stroke=INK, stroke_width=ow)
    # Foreground: the hatch you came up by, the ladder's top through it.
    s.poly([(276, 712), (444, 712), (470, 800), (250, 800)], fill=s.linear([(0, "#0e0a08"), (1, "#2a1e14")]),
           stroke=INK, stroke_width=ow)
    for lx in (300, 420):
        s.rect(lx - 9, 680, 18, 130, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
    s.rect(292, 760, 136, 12, rx=4, fill=WOOD, stroke=INK, stroke_width=ow)
    s.poly([(276, 712), (444, 712), (448, 722), (272, 722)], fill=WOOD_L, stroke=INK, stroke_width=ow * 0.8)
    hay_heap(s, 690, 850, 240, 130, ow, seed=33)
    straw(s, 0, 740, 260, 800, 40, seed=13, k=1.6, width=2.6)


def trunk(s, state, ow=3.2, rod=False):
    """The old trunk: a plank chest with iron bands and a domed lid. state 'shut', 'opening' (the lid
    half up on its hinges), 'open' (the lid stood back, the inside showing); rod: the fishing rod
    lies in it, poking out over the rim."""
    cx, fy = TRUNK
    w, h = 300, 130
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    top = fy - h
    contact_shadow(s, cx, fy + 4, w * 0.62, 16, 0.55)
    wood = s.linear([(0, shade(WOOD, 0.08)), (1, WOOD_D)])
    band = s.linear([(0, IRON_L), (1, IRON_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    back_top = top - 34
    if state != "shut":
        # The lid stood up on its hinges at the back edge: its inside, the planks under the dome.
        lid_h = 136 if state == "open" else 70
        bulge = 12 if state == "open" else 6
        yt = back_top - lid_h
        inner = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(x0 + 6), fmt(back_top), fmt(x0 + 6 - bulge), fmt(back_top - lid_h * 0.5), fmt(x0 + 2), fmt(yt + 10),
            fmt(x0 + 26), fmt(yt), fmt(x1 - 26), fmt(yt), fmt(x1 - 2), fmt(yt + 10), fmt(x1 - 6 + bulge),
            fmt(back_top - lid_h * 0.5), fmt(x1 - 6), fmt(back_top))
        s.path(inner, fill=s.linear([(0, shade(WOOD, -0.2)), (1, shade(WOOD_D, -0.35))]), stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
        n = 4 if state == "open" else 2
        s.path(" ".join("M%s,%s H%s" % (fmt(x0 + 8), fmt(yt + lid_h * i / float(n + 1)), fmt(x1 - 8))
                        for i in range(1, n + 1)), stroke=shade(WOOD_D, -0.4), stroke_width=2.4)
        grain(s, x0 + 12, yt + 6, w - 24, lid_h - 10, shade(WOOD_D, -0.3), n=4, vertical=False, opacity=0.4)
        for f in (0.2, 0.8):
            bx = x0 + w * f
            s.rect(bx - 7, yt + 2, 14, lid_h - 2, fill=band, stroke=INK, stroke_width=ow * 0.8)
        # Its rim, lit along the top by the window.
        s.path("M%s,%s L%s,%s" % (fmt(x0 + 26), fmt(yt), fmt(x1 - 26), fmt(yt)), stroke="#f4dcae", stroke_width=4,
               opacity=0.6, stroke_linecap="round")
        for f in (0.28, 0.72):
            hx = x0 + w * f
            s.rect(hx - 12, back_top - 10, 24, 14, rx=3, fill=IRON, stroke=INK, stroke_width=ow * 0.8)
        # The inside: the top opening seen from above, dark, an old blanket folded at the back.
        s.poly([(x0, top), (x1, top), (x1 - 8, back_top), (x0 + 8, back_top)], fill="#1a120c", stroke=INK,
               stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % (
            fmt(x0 + 16), fmt(back_top + 4), fmt(x0 + 80), fmt(back_top - 6), fmt(cx), fmt(back_top + 10), fmt(x1 - 20),
            fmt(back_top + 2), fmt(x1 - 20), fmt(back_top + 18), fmt(x0 + 18), fmt(back_top + 20)),
            fill="#7a4e5e", stroke=INK, stroke_width=ow * 0.6)
        s.path("M%s,%s H%s" % (fmt(x0 + 30), fmt(back_top + 12), fmt(x1 - 40)), stroke="#b08090", stroke_width=2,
               stroke_dasharray="6,5")
        if state == "opening":
            s.glow(cx, top - 10, 120, "#000000", 0.35)
        if rod:
            items.place(s, "item024", 392, 430, 330, rotate=12, ow_px=ow)
    else:
        # The lid shut: a low dome over the top.
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            fmt(x0 - 4), fmt(top), fmt(x0 - 2), fmt(top - 60), fmt(x0 + 60), fmt(back_top - 44), fmt(cx), fmt(back_top - 46),
            fmt(x1 - 60), fmt(back_top - 44), fmt(x1 + 2), fmt(top - 60), fmt(x1 + 4), fmt(top), fmt(x0 - 4), fmt(top)),
            fill=s.linear([(0, shade(WOOD, 0.15)), (0.6, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow,
            stroke_linejoin="round")
        grain(s, x0 + 10, back_top - 40, w - 20, 80, WOOD_D, n=4, vertical=False, opacity=0.5)
        for f in (0.2, 0.8):
            bx = x0 + w * f
            d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(bx), fmt(top), fmt(bx), fmt(top - 50), fmt(bx + (cx - bx) * 0.1),
                                              fmt(back_top - 40), fmt(bx + (cx - bx) * 0.15), fmt(back_top - 44))
            s.path(d, stroke=INK, stroke_width=14 + 2 * ow)
            s.path(d, stroke=IRON, stroke_width=14)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x0 + 40), fmt(top - 44), fmt(x0 + 90), fmt(back_top - 36), fmt(cx - 40),
                                             fmt(back_top - 40), fmt(cx + 20), fmt(back_top - 40)),
               stroke="#f4dcae", stroke_width=5, opacity=0.45, stroke_linecap="round")
        s.rect(cx - 18, top - 12, 36, 30, rx=4, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.circle(cx, top + 4, 4, fill=INK)
    # The front: planks, iron bands, a handle at each end.
    s.rect(x0, top, w, h, fill=wood, stroke=INK, stroke_width=ow)
    for i in (1, 2):
        s.line(x0 + 2, top + h * i / 3.0, x1 - 2, top + h * i / 3.0, stroke=shade(WOOD_D, -0.3), width=2.4)
    grain(s, x0 + 4, top + 4, w - 8, h - 8, WOOD_D, n=5, vertical=False, opacity=0.45)
    for t in (0.2, 0.8):
        bx = x0 + w * t
        s.rect(bx - 7, top, 14, h, fill=band, stroke=INK, stroke_width=ow * 0.8)
        for yy in (top + 16, top + h - 16):
            s.circle(bx, yy, 3, fill=IRON_L)
    s.rect(x0, top, w, 14, fill=band, stroke=INK, stroke_width=ow * 0.8)
    if state == "shut":
        s.rect(cx - 14, top + 6, 28, 34, rx=4, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
        s.rect(cx - 3, top + 18, 6, 12, rx=2, fill=INK)
    for side in (-1, 1):
        hx = cx + side * (w / 2.0 + 8)
        s.path("M%s,%s q%s,14 0,28" % (fmt(hx), fmt(top + 40), fmt(side * 16)), stroke=INK, stroke_width=6 + 2 * ow)
        s.path("M%s,%s q%s,14 0,28" % (fmt(hx), fmt(top + 40), fmt(side * 16)), stroke=IRON_L, stroke_width=6)
    s.path("M%s,%s L%s,%s" % (fmt(x0 + 6), fmt(top + 20), fmt(x0 + 6), fmt(fy - 10)), stroke="#f4dcae", stroke_width=3,
           opacity=0.35)


def build_loft():
    ow = 3.2
    s = picture("rooms/05_01_01_01_01_base")
    loft_base(s, ow)
    for state, rod in (("shut", False), ("opening", False), ("open_rod", True), ("open", False)):
        o = picture("rooms/05_01_01_01_01_trunk_" + state)
        trunk(o, "open" if state.startswith("open_") or state == "open" else state, ow, rod=rod)
    wx, wy, ww, wh = LOFT_WINDOW
    light_layer("rooms/05_01_01_01_01_light", "barn", key=(wx + ww / 2.0, wy + wh / 2.0, 420), fill=(720, 420, 380),
                pools=[(TRUNK[0], TRUNK[1] - 80, 220, FIRE_L, 0.16)],
                shafts=[([(wx, wy + wh), (wx + ww, wy + wh), (560, 640), (160, 640)], "#fff0c8", 0.26)])
    for name in ("shut", "opening", "open_rod", "open"):
        sprite("05_01_01_01_01_" + name, ["rooms/05_01_01_01_01_base", "rooms/05_01_01_01_01_trunk_" + name,
                                          "rooms/05_01_01_01_01_light"])
    hotspot("05_01_01_01_01", "`TrunkLid`: openButton", 190, 360, 340, 260, "\"door\"")
    hotspot("05_01_01_01_01", "`Rod`: pick-up Item024", 290, 320, 250, 180, "\"item\"")


def build():
    build_barn()
    build_stall()
    build_door()
    build_hay_store()
    build_loft()
