"""Room 6, the field: Farmer Hobb in his carrot patch, the haystack with the ginger cat on top, the
ball of red wool in the furrow, and Hobb himself close up.

The field is one world, laid out in the field view's own pixels, and every view of the room looks
at it through a scale and an offset (a Field): the patch, the haystack and the furrow are the field
view's places, closer. Shapes are placed in the world and drawn in the view's pixels, so outlines
and textures keep their width at any scale. Hobb's close-up looks from lower down: its far field
(sky, mist, hedge) has its own scale, so the hedge and the mist stand behind him.

Light: a low gold sun behind the mist at the top right, in every view.
"""

import math

from art import (picture, sprite, hotspot, light_layer, crop_picture, scratch, straw, f1, group, contact_shadow, rng,
                 smooth, blob, shade, mix, fmt, INK, WOOD, WOOD_D, WOOD_L, SAGE, SAGE_D, SAGE_L, MIST, MIST_D,
                 SKY_GOLD, DUSK, WHEAT, WHEAT_D, WHEAT_L, CARROT, CARROT_D, STONE, STONE_D)
import animals
import characters
import items
import pieces


ROOM = ("left", "right")

# The world: the field view's pixels.
HORIZON = 360
HEDGE_Y = 426
SUN = (566, 150, 30)
HOBB = (408, 476, 0.132)                    # Hobb's feet and his scale in the field view
STACK = (556, 479, 0.528)                   # the haystack's foot, its scale (1 = the patch view's size)
WOOL = (355, 470, 21)                       # the ball of wool at Hobb's feet, and its size
VP = (400, 330)                             # where the patch's rows run to
PATCH_NEAR = 640                            # the patch's near edge
PATCH_FAR = 447
PATCH_ROWS = [130 + i * 48 for i in range(10)]     # the rows' near ends at PATCH_NEAR
CRACKS = [(366, 470), (392, 463), (440, 462), (462, 472), (448, 490), (400, 496), (362, 488)]
EARTH, EARTH_D, EARTH_L = "#7a5638", "#4e3422", "#a07a52"
DRY, DRY_D = "#c8a878", "#8a6a48"

# Where the cat is, in the haystack's own units (250 wide, 230 tall at scale 1).
CAT_TOP = (-14, -222, 0.34)
CAT_BALE = (-112, -58, 0.34)
BALE = (-156, -66, 92, 66)                 # the bale at the haystack's foot: x, y, w, h (its front face)
DISC = (-31, -226, 62, 118)                # the pendulum under the sleeping cat's paws: x, y, size, rotate
PENDULUM = (-16, -216, 72, 100)            # the pendulum left lying in the hay


class Field:
    """A view of the field: world (x, y) -> view (x0 + (x - X) * K, y0 + (y - Y) * K). far, if given,
    is (X, Y, K) for the sky, the mist and the hedge (a camera nearer the ground)."""

    def __init__(self, X, Y, K, px=2.2, far=None):
        self.X, self.Y, self.K, self.px = X, Y, K, px
        self.far = far or (X, Y, K)

    def v(self, x, y):
        return ((x - self.X) * self.K, (y - self.Y) * self.K)

    def f(self, x, y):
        X, Y, K = self.far
        return ((x - X) * K, (y - Y) * K)

    def path(self, pts, closed=False, far=False):
        m = self.f if far else self.v
        return smooth([m(x, y) for x, y in pts], closed=closed)

    def poly(self, pts, far=False):
        m = self.f if far else self.v
        return [m(x, y) for x, y in pts]

    def depth(self, y):
        """How big a thing standing at world y looks here, relative to one at Hobb's feet."""
        return max(0.05, (y - HORIZON) / float(HOBB[1] - HORIZON))


F06 = Field(0, 0, 1.0, 2.2)
F0601 = Field(250, 262, 720 / 380.0, 3.0)
_K2 = 720 / 380.0 * 2.5
F060101 = Field(STACK[0] - 400 / _K2, STACK[1] - 885 / _K2, _K2, 3.2,
                far=(STACK[0] - 480 / 2.4, HORIZON - 250 / 2.4, 2.4))
_K3 = 720 / 380.0 * 720 / 290.0
F060102 = Field(HOBB[0] - 430 / _K3, HOBB[1] - 620 / _K3, _K3, 3.2,
                far=(HOBB[0] - 430 / 3.03, HORIZON - 130 / 3.03, 3.03))
_K4 = 0.92 / HOBB[2]
_KF = 2.77
F06010201 = Field(HOBB[0] - 360 / _K4, HOBB[1] - 662 / _K4, _K4, 3.2,
                  far=(HOBB[0] - 360 / _KF, HORIZON - 150 / _KF, _KF))


# The far field: sky, mist, the hills, the mill and the barn far off, the hedge -----------------------------
def sky_and_far(s, F):
    X, Y, K = F.far
    hz = F.f(0, HORIZON)[1]
    if hz > 0:
        s.rect(0, 0, 720, hz + 4, fill=s.linear([(0, DUSK), (0.5, mix(DUSK, SKY_GOLD, 0.7)), (1, SKY_GOLD)], x1=0,
                                                 y1=fmt(F.f(0, 0)[1]), x2=0, y2=fmt(hz), user=True))
        sx, sy = F.f(SUN[0], SUN[1])
        s.glow(sx, sy, SUN[2] * 7 * K, "#fff2d0", 0.6)
        s.circle(sx, sy, SUN[2] * K, fill="#fff6de", opacity=0.85)
        # Long clouds lit gold from below.
        for (cx, cy, w, h) in ((150, 120, 260, 14), (420, 86, 200, 10), (640, 220, 240, 12), (300, 250, 300, 12)):
            x0, y0 = F.f(cx - w / 2.0, cy)
            x1, _ = F.f(cx + w / 2.0, cy)
            s.ellipse((x0 + x1) / 2.0, y0, (x1 - x0) / 2.0, h * K, fill=s.linear([(0, "#f6e6d0", 0.1), (1, "#ffe2a8", 0.6)]))
        # Geese flying home in a wavering line.
        geese = []
        for i, (gx, gy) in enumerate(((236, 196), (252, 188), (268, 182), (222, 204), (284, 178), (206, 210))):
            vx, vy = F.f(gx, gy)
            w = 5 * K
            geese.append("M%s,%s q%s,%s %s,%s q%s,%s %s,%s" % (fmt(vx - w), fmt(vy - w * 0.3), fmt(w * 0.5), fmt(w * 0.2),
                                                              fmt(w), fmt(w * 0.4), fmt(w * 0.5), fmt(-w * 0.6), fmt(w),
                                                              fmt(-w * 0.4)))
        s.path(" ".join(geese), stroke="#5a4a5a", stroke_width=max(1.2, 0.5 * K), opacity=0.7, stroke_linecap="round")
        # Far hills and the trees along the river, the mill on its rise across it, the barn's roof.
        s.path(F.path([(-40, 352), (60, 340), (180, 348), (300, 336), (430, 346), (560, 332), (680, 342), (780, 336)],
                      far=True) + " L%s,%s L%s,%s Z" % (fmt(F.f(780, 0)[0]), fmt(hz + 20), fmt(F.f(-40, 0)[0]),
                                                      fmt(hz + 20)), fill=mix(MIST_D, DUSK, 0.25), opacity=0.8)
        mx, my = F.f(690, 347)
        pieces.windmill(s, mx, my, 0.085 * K, sails=28, ow=1.2, lit=True)
        s.path(F.path([(-40, 358), (40, 350), (120, 356), (220, 350), (330, 357), (460, 351), (600, 356), (780, 352)],
                      far=True) + " L%s,%s L%s,%s Z" % (fmt(F.f(780, 0)[0]), fmt(hz + 20), fmt(F.f(-40, 0)[0]),
                                                      fmt(hz + 20)), fill=MIST_D, opacity=0.75)
        trees(s, F, 0, 720, HORIZON + 2, 16, seed=3)
        bx, by = F.f(84, HORIZON + 4)
        barn_far(s, bx, by, K)
    # The far fields between the horizon and the hedge: strips of stubble and grass in the mist.
    top = max(0, hz)
    hedge_y = F.f(0, HEDGE_Y)[1]
    if hedge_y > 0:
        s.rect(0, top, 720, hedge_y - top + 2, fill=s.linear([(0, mix(SAGE_L, MIST, 0.55)), (1, mix(SAGE, WHEAT, 0.3))],
                                                            x1=0, y1=fmt(hz), x2=0, y2=fmt(hedge_y), user=True))
        for i, (y0, y1, c) in enumerate(((HORIZON + 6, HORIZON + 16, WHEAT_L), (HORIZON + 26, HORIZON + 40, WHEAT),
                                         (HORIZON + 48, HEDGE_Y - 4, mix(WHEAT, SAGE, 0.4)))):
            a = F.f(-40, y0)
            b = F.f(760, y1)
            s.poly([(a[0], a[1]), (b[0], a[1] + (b[1] - a[1]) * 0.3), (b[0], b[1]), (a[0], b[1] - (b[1] - a[1]) * 0.2)],
                   fill=c, opacity=0.45)
        mist(s, F, HORIZON - 10, 46, 0.75, seed=1)
        mist(s, F, HORIZON + 34, 30, 0.5, seed=2)
        hedge(s, F)
        mist(s, F, HEDGE_Y - 30, 34, 0.42, seed=3)


def barn_far(s, x, y, K):
    """The barn and the farmhouse far off at the left, soft in the mist."""
    c = mix(MIST_D, "#7a6a70", 0.35)
    s.path("M%s,%s l0,%s l%s,%s l%s,%s l0,%s Z" % (fmt(x - 40 * K), fmt(y), fmt(-22 * K), fmt(40 * K), fmt(-22 * K),
                                                   fmt(40 * K), fmt(22 * K), fmt(22 * K)), fill=c, opacity=0.7)
    s.path("M%s,%s l0,%s l%s,%s l%s,%s l0,%s Z" % (fmt(x + 34 * K), fmt(y), fmt(-14 * K), fmt(22 * K), fmt(-14 * K),
                                                   fmt(22 * K), fmt(14 * K), fmt(14 * K)), fill=c, opacity=0.6)
    s.rect(x + 60 * K, y - 40 * K, 6 * K, 14 * K, fill=c, opacity=0.6)
    s.rect(x + 44 * K, y - 12 * K, 6 * K, 6 * K, fill="#ffd98a", opacity=0.8)


def trees(s, F, x0, x1, y, h, seed=0):
    """Far trees along a line of the world: round crowns, world-anchored so every view agrees."""
    r = rng("fieldtrees", seed)
    d = []
    x = x0 - 20
    while x < x1 + 20:
        rr = h * r.uniform(0.35, 0.6)
        cx, cy = F.f(x, y - rr * 0.7)
        rx, ry = rr * F.far[2], rr * 1.05 * F.far[2]
        d.append("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(2 * rx),
                                                                  fmt(rx), fmt(ry), fmt(-2 * rx)))
        x += rr * r.uniform(1.2, 2.2)
    s.path(" ".join(d), fill=mix(MIST_D, SAGE_D, 0.35), opacity=0.55)


def mist(s, F, y, h, opacity, seed=0):
    """A band of mist lying on the world at y, h deep."""
    r = rng("fieldmist", seed)
    pts = [(x, y + r.uniform(-6, 6)) for x in range(-60, 800, 70)]
    top = F.path(pts, far=True)
    (xa, _), (xb, yb) = F.f(-60, 0), F.f(800, y + h)
    d = top + " L%s,%s L%s,%s Z" % (fmt(xb), fmt(yb), fmt(xa), fmt(yb))
    y0, y1 = F.f(0, y - 6)[1], F.f(0, y + h)[1]
    s.path(d, fill=s.linear([(0, MIST, 0), (0.35, MIST, opacity), (0.7, MIST, opacity * 0.7), (1, MIST, 0)], x1=0,
                            y1=fmt(y0), x2=0, y2=fmt(y1), user=True))


def hedge(s, F):
    """The hawthorn hedge across the field, world-anchored lumps, leaves drawn at the view's size."""
    r = rng("fieldhedge")
    pts = []
    x = -60
    while x < 800:
        pts.append((x, HEDGE_Y - 20 + r.uniform(-4, 4)))
        x += r.uniform(18, 30)
    K = F.far[2]
    top = F.path(pts, far=True)
    (xa, ya), (xb, yb) = F.f(-60, HEDGE_Y), F.f(800, HEDGE_Y + 4)
    d = top + " L%s,%s L%s,%s Z" % (f1(xb), f1(yb), f1(xa), f1(yb))
    yt = F.f(0, HEDGE_Y - 24)[1]
    s.path(d, fill=s.linear([(0, shade(SAGE_D, 0.15)), (1, shade(SAGE_D, -0.35))], x1=0, y1=f1(yt), x2=0, y2=f1(yb),
                            user=True), stroke=INK, stroke_width=max(1.2, min(F.px, 1.0 * K)))
    # Leaves: little lit lumps on its sunny side, more of them the closer it is.
    rl = rng("hedgeleaves", K)
    leaves = []
    n = int(min(900, 60 * K))
    for i in range(n):
        wx = rl.uniform(-60, 800)
        wy = HEDGE_Y - rl.uniform(2, 19)
        vx, vy = F.f(wx, wy)
        if -20 < vx < 740 and vy > -20:
            sz = min(1.6 * K, 3.2)
            leaves.append("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0" % (f1(vx), f1(vy), f1(sz), f1(sz * 0.7),
                                                                         f1(2 * sz), f1(sz), f1(sz * 0.7), f1(-2 * sz)))
    if leaves:
        s.path(" ".join(leaves), fill=SAGE_L, opacity=0.22)
    # A few hawthorn berries.
    berries = []
    for i in range(int(min(120, 8 * K))):
        wx, wy = rl.uniform(-60, 800), HEDGE_Y - rl.uniform(4, 16)
        vx, vy = F.f(wx, wy)
        if -10 < vx < 730:
            berries.append("M%s,%s a%s,%s 0 1 0 0.1,0" % (f1(vx), f1(vy), f1(0.9 * K), f1(0.9 * K)))
    if berries:
        s.path(" ".join(berries), fill="#b8402e", opacity=0.8)


# The near field: stubble, the carrot patch and its rows, the cracked ground, the foreground furrows --------
def ground(s, F):
    hedge_y = F.f(0, HEDGE_Y)[1]
    y0 = max(0, hedge_y - 2)
    a, b = F.v(0, HEDGE_Y), F.v(0, 800)
    s.rect(0, y0, 720, 800 - y0, fill=s.linear([(0, mix(WHEAT, SAGE, 0.35)), (0.5, shade(WHEAT_D, -0.05)),
                                                (1, shade(WHEAT_D, -0.35))], x1=0, y1=f1(a[1]), x2=0, y2=f1(b[1]),
                                               user=True))
    # Stubble: short upright strokes, bigger towards the front.
    r = rng("stubble", F.K)
    d = [[], []]
    n = 900
    for i in range(n):
        vx = r.uniform(-10, 730)
        vy = r.uniform(y0 + 2, 800)
        wy = F.Y + vy / F.K
        sz = 5 * F.depth(wy) * F.K
        if sz < 1.2:
            continue
        sz = min(sz, 26)
        d[i % 2].append("M%s,%s l%s,%s" % (f1(vx), f1(vy), f1(r.uniform(-0.25, 0.25) * sz), f1(-sz)))
    s.path(" ".join(d[0]), stroke=WHEAT_L, stroke_width=1.4, opacity=0.55, stroke_linecap="round")
    s.path(" ".join(d[1]), stroke=shade(WHEAT_D, -0.3), stroke_width=1.4, opacity=0.45, stroke_linecap="round")


def row_x(near_x, y):
    """Where a patch row whose near end is near_x crosses world y."""
    t = (y - VP[1]) / float(PATCH_NEAR - VP[1])
    return VP[0] + (near_x - VP[0]) * t


def patch(s, F, cracked=True):
    """The carrot patch: dark worked soil between the first and the last row, the rows ridged, each
    with its feathery carrot tops; round Hobb the ground baked hard and cracked."""
    x0, x1 = PATCH_ROWS[0] - 30, PATCH_ROWS[-1] + 30
    pts = [(row_x(x0, PATCH_FAR), PATCH_FAR), (row_x(x1, PATCH_FAR), PATCH_FAR), (x1, PATCH_NEAR), (x0, PATCH_NEAR)]
    vp = F.poly(pts)
    a, b = F.v(0, PATCH_FAR), F.v(0, PATCH_NEAR)
    s.poly(vp, fill=s.linear([(0, mix(EARTH, MIST_D, 0.3)), (1, EARTH_D)], x1=0, y1=fmt(a[1]), x2=0, y2=fmt(b[1]),
                             user=True), stroke=INK, stroke_width=F.px * 0.6, stroke_linejoin="round")
    # Ridges along the rows, lit on their sunny side.
    for nx in PATCH_ROWS:
        p0, p1 = F.v(row_x(nx, PATCH_FAR), PATCH_FAR), F.v(nx, PATCH_NEAR)
        w0, w1 = 3 * F.K * F.depth(PATCH_FAR), 10 * F.K * F.depth(PATCH_NEAR)
        s.poly([(p0[0] - w0, p0[1]), (p0[0] + w0, p0[1]), (p1[0] + w1, p1[1]), (p1[0] - w1, p1[1])], fill=EARTH_L,
               opacity=0.35)
        s.line(p0[0] + w0 * 0.6, p0[1], p1[0] + w1 * 0.6, p1[1], stroke=shade(EARTH_L, 0.3), width=max(1, 1.6 * F.K * 0.5),
               opacity=0.5)
    if cracked:
        dry(s, F)
    # The carrot tops: a tuft every so often along each row, near ones bigger; none where Hobb's
    # carrots are stuck in the baked ground (his one is drawn with him).
    r = rng("tops")
    tops = CarrotTops()
    for i, nx in enumerate(PATCH_ROWS):
        y = PATCH_FAR + 4
        while y < PATCH_NEAR - 4:
            x = row_x(nx, y) + r.uniform(-2, 2)
            if not (_in_dry(x, y)):
                vx, vy = F.v(x, y)
                size = 11 * F.depth(y) * F.K
                if -40 < vx < 760 and -40 < vy < 840 and size > 2:
                    tops.add(vx, vy, size, seed=int(x * 7 + y))
            y += 9 * F.depth(y) + r.uniform(2, 5)
    tops.draw(s)


def _in_dry(x, y):
    """Inside the baked patch round Hobb."""
    inside = False
    pts = CRACKS
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / float(y2 - y1) + x1:
            inside = not inside
    return inside


def _crack_net(F, step=7.0, seed="cracks"):
    """The web of cracks in the baked ground: a jittered grid of world points inside the patch, each
    joined to its neighbours to the right and below; returns the path in the view's pixels."""
    r = rng(seed)
    xs = [p[0] for p in CRACKS]
    ys = [p[1] for p in CRACKS]
    grid = {}
    i = 0
    y = min(ys)
    while y <= max(ys):
        j = 0
        x = min(xs) + (step * 0.5 if i % 2 else 0)
        while x <= max(xs):
            grid[(i, j)] = (x + r.uniform(-step, step) * 0.45, y + r.uniform(-step, step) * 0.28)
            x += step
            j += 1
        y += step * 0.5
        i += 1
    d = []
    for (i, j), p in grid.items():
        for q in (grid.get((i, j + 1)), grid.get((i + 1, j)), grid.get((i + 1, j + (1 if i % 2 else -1)))):
            if q and _in_dry(*p) and _in_dry(*q) and r.random() < 0.62:
                a, b = F.v(*p), F.v(*q)
                m = ((a[0] + b[0]) / 2.0 + r.uniform(-1, 1) * F.K * 0.6, (a[1] + b[1]) / 2.0 + r.uniform(-1, 1) * F.K * 0.3)
                d.append("M%s,%s L%s,%s L%s,%s" % (f1(a[0]), f1(a[1]), f1(m[0]), f1(m[1]), f1(b[0]), f1(b[1])))
    return " ".join(d)


def dry(s, F):
    """The baked, cracked ground round Hobb's feet: pale crust broken into plates."""
    d = F.path(CRACKS, closed=True)
    s.path(d, fill=s.radial([(0, shade(DRY, 0.1)), (0.75, DRY), (1, mix(DRY, EARTH, 0.55))]))
    net = _crack_net(F)
    w = max(0.7, 0.32 * F.K)
    s.path(net, stroke="#fbecc8", stroke_width=w * 1.2, opacity=0.45, stroke_linecap="round", stroke_linejoin="round",
           transform="translate(%s,%s)" % (fmt(-w * 0.7), fmt(-w * 0.7)))
    s.path(net, stroke=shade(DRY_D, -0.4), stroke_width=w, stroke_linecap="round", stroke_linejoin="round",
           opacity=0.9)
    s.path(d, stroke=shade(DRY_D, -0.25), stroke_width=max(1, F.px * 0.6), opacity=0.8)


class CarrotTops:
    """Carrot tops gathered into a few paths (one per stroke width), so a patch of hundreds stays a
    small file: add() each tuft, then draw()."""

    def __init__(self):
        self.strokes = {}     # (layer, width) -> [path data]
        self.crowns = []

    def _add(self, layer, width, d):
        key = (layer, round(width * 2) / 2.0)
        self.strokes.setdefault(key, []).append(d)

    def add(self, x, y, size, seed=0):
        """A carrot's feathery leaves standing at (x, y) in the soil, size tall."""
        r = rng("ctop", seed)
        n = 3 if size < 13 else 5
        w = max(1.0, size * 0.07)
        for i in range(n):
            a = math.radians(-90 + (i - (n - 1) / 2.0) * 22 + r.uniform(-8, 8))
            ln = size * r.uniform(0.75, 1.0)
            ex, ey = x + math.cos(a) * ln, y + math.sin(a) * ln
            mx, my = x + math.cos(a) * ln * 0.5 + r.uniform(-1, 1) * size * 0.08, y + math.sin(a) * ln * 0.5
            d = "M%s,%s Q%s,%s %s,%s" % (f1(x), f1(y), f1(mx), f1(my), f1(ex), f1(ey))
            if size >= 18:
                self._add(0, w + 1.6, d)
            self._add(1, w, d)
            if i >= n - 2:
                self._add(3, max(0.8, w * 0.4), d)
            if size >= 13:
                for f in ((0.45, 0.65, 0.85) if size >= 24 else (0.5, 0.8)):
                    fx, fy = x + math.cos(a) * ln * f, y + math.sin(a) * ln * f
                    fl = size * 0.16
                    for side in (-1, 1):
                        b = a + side * 0.9
                        self._add(2, max(1.0, w * 0.8), "M%s,%s l%s,%s" % (f1(fx), f1(fy), f1(math.cos(b) * fl),
                                                                           f1(math.sin(b) * fl)))
        if size >= 14:
            rx, ry = size * 0.14, size * 0.06
            self.crowns.append(("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (
                f1(x - rx), f1(y), f1(rx), f1(ry), f1(2 * rx), f1(rx), f1(ry), f1(-2 * rx)), max(0.8, size * 0.03)))

    def draw(self, s):
        colours = {0: (INK, 0.6), 1: (SAGE_D, 1.0), 2: (SAGE, 1.0), 3: (SAGE_L, 0.7)}
        for layer in range(4):
            for (l, w), ds in sorted(self.strokes.items()):
                if l == layer:
                    c, o = colours[l]
                    s.path(" ".join(ds), stroke=c, stroke_width=w, stroke_linecap="round", opacity=o)
        if self.crowns:
            w = max(cw for _, cw in self.crowns)
            s.path(" ".join(d for d, _ in self.crowns), fill=CARROT, stroke=INK, stroke_width=w)


def foreground(s, F):
    """The field view's front: ploughed ridges curving off to the left, a fence with the crow on a post,
    a few poppies and stones."""
    vy0 = F.v(0, PATCH_NEAR + 8)[1]
    if vy0 >= 800:
        return
    # The ploughed land from the patch to the front, then its ridges: a lit crest, a dark trough.
    a, b = F.v(0, PATCH_NEAR), F.v(0, 800)
    s.poly(F.poly([(-40, PATCH_NEAR + 6), (760, PATCH_NEAR - 6), (760, 810), (-40, 810)]),
           fill=s.linear([(0, EARTH), (1, shade(EARTH_D, -0.2))], x1=0, y1=fmt(a[1]), x2=0, y2=fmt(b[1]), user=True))
    for i in range(6):
        y = PATCH_NEAR + 14 + i * (20 + i * 5)
        pts = [(-40, y + 12), (180, y - 2), (440, y + 6), (760, y - 12)]
        sz = F.depth(y) * F.K
        hh = 7 * sz
        crest = F.path(pts)
        under = F.path([(x, yy + hh / F.K) for x, yy in pts[::-1]])
        s.path(crest + " L" + under[1:] + " Z", fill=s.linear([(0, shade(EARTH_L, 0.1)), (1, EARTH)]), opacity=0.85)
        s.path(crest, stroke=shade(EARTH_L, 0.35), stroke_width=max(1.5, 1.6 * sz), opacity=0.7, stroke_linecap="round")
        s.path(F.path([(x, yy + hh * 1.6 / F.K) for x, yy in pts]), stroke="#2a1a10", stroke_width=max(2, 3 * sz),
               opacity=0.45, stroke_linecap="round")
    r = rng("clods")
    clods = []
    for i in range(30):
        x, y = r.uniform(120, 720), r.uniform(PATCH_NEAR + 20, 800)
        sz = 2.6 * F.depth(y) * F.K
        vx, vy = F.v(x, y)
        clods.append(blob(s, vx, vy, sz * 1.3, sz * 0.75, r, n=6))
    s.path(" ".join(clods), fill=shade(EARTH_L, 0.05), opacity=0.8)
    s.path(" ".join(clods), fill="#2a1a10", opacity=0.25, transform="translate(2,3)")
    # The fence at the front left with the crow on a post, poppies at its foot.
    post = []
    for i, x in enumerate((-10, 70, 150)):
        y = 716 - i * 16
        bx, by = F.v(x, y)
        h = 116 - i * 18
        contact_shadow(s, bx - 10, by, 22, 5)
        s.rect(bx - 9, by - h, 18, h + 4, rx=3, fill=s.linear([(0, WOOD_D), (0.4, WOOD), (1, WOOD_D)], x1="0%",
                                                              y1="0%", x2="100%", y2="0%"), stroke=INK,
               stroke_width=F.px)
        s.ellipse(bx, by - h, 9, 3, fill=WOOD_L, stroke=INK, stroke_width=F.px * 0.6)
        post.append((bx, by - h))
    for f in (0.22, 0.58):
        a, b = post[0], post[-1]
        s.line(a[0] - 20, a[1] + 116 * f, b[0] + 40, b[1] + 82 * f, stroke=INK, width=10 + 2 * F.px)
        s.line(a[0] - 20, a[1] + 116 * f, b[0] + 40, b[1] + 82 * f, stroke=shade(WOOD, 0.1), width=10)
    for (x, y) in ((30, 744), (96, 730), (120, 752), (196, 716), (10, 770)):
        vx, vy = F.v(x, y)
        s.path("M%s,%s q2,-14 -2,-26" % (fmt(vx), fmt(vy)), stroke=SAGE_D, stroke_width=2.2)
        s.circle(vx - 2, vy - 28, 6, fill="#d8402e", stroke=INK, stroke_width=1.4)
        s.circle(vx - 2, vy - 28, 2, fill="#2a1a10")
    cx, cy = post[1]
    crow(s, cx, cy + 2, 1.0, F.px)
    for (x, y, rr) in ((560, 744, 14), (604, 772, 9), (330, 784, 11)):
        vx, vy = F.v(x, y)
        s.path(blob(s, vx, vy, rr * 1.4, rr, rng("stone", x), n=7), fill=s.linear([(0, STONE), (1, STONE_D)]),
               stroke=INK, stroke_width=F.px)


def crow(s, x, y, k, px):
    """A black crow on a fence post, head cocked towards the patch."""
    group(s, x, y, k)
    ow = px / k
    s.path("M-30,-8 C-36,-30 -14,-46 8,-44 C20,-58 40,-54 42,-40 C44,-30 36,-24 28,-22 C28,-12 18,-2 0,-2 Z",
           fill=s.radial([(0, "#4a4a58"), (1, "#16161c")], cx="45%", cy="30%"), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.path("M-28,-10 L-54,-2 L-50,6 L-26,0 Z", fill="#1e1e26", stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-16,-30 C-4,-36 12,-32 16,-20", stroke="#5a5a6a", stroke_width=ow * 1.2, stroke_linecap="round")
    s.path("M40,-44 L56,-38 L40,-34 Z", fill="#3a3430", stroke=INK, stroke_width=ow * 0.8, stroke_linejoin="round")
    s.circle(32, -44, 4.5, fill="#ffffff", stroke=INK, stroke_width=ow * 0.5)
    s.circle(33, -44, 2.4, fill=INK)
    s.path("M-4,-2 v8 M8,-2 v8", stroke="#3a3430", stroke_width=3, stroke_linecap="round")
    s.close()


def track(s, F):
    """The cart track at the right, running from the front to the gap in the hedge (to the river)."""
    pts = [(760, 800), (700, 640), (664, 520), (652, 440), (660, HEDGE_Y)]
    left = [(x - 26 * F.depth(y) - 10, y) for x, y in pts]
    right = [(x + 26 * F.depth(y) + 10, y) for x, y in pts]
    d = F.path(left) + " L" + F.path(right[::-1])[1:] + " Z"
    s.path(d, fill=s.linear([(0, mix(DRY, MIST, 0.3)), (1, DRY_D)]), opacity=0.85)
    for side in (left, right):
        s.path(F.path(side), stroke=shade(DRY_D, -0.2), stroke_width=max(1, F.px * 0.6), opacity=0.6)
    s.path(F.path([(x, y) for x, y in pts]), stroke=mix(SAGE, DRY, 0.3), stroke_width=max(1.5, 6 * F.K * 0.5),
           opacity=0.6)


# The haystack and the cat -----------------------------------------------------------------------------
def haystack(s, x, y, k, px):
    """The round haystack standing on y: its base wide, its top a soft dome (where the cat sleeps), the
    sun on its right side; a bale at its foot on the left. Local size 250 x 230 at k = 1."""
    ow = px / k
    group(s, x, y, k)
    sw = 1.0 / max(k, 0.3)
    # Its long shadow on the stubble, away from the low sun.
    s.path("M-120,0 C-180,8 -300,20 -330,14 C-300,2 -200,-6 -110,-8 Z", fill="#3a2a1a", opacity=0.25)
    contact_shadow(s, 0, 2, 140, 14, 0.45)
    body = ("M-126,0 C-134,-60 -128,-120 -108,-160 C-90,-200 -50,-228 0,-230 C50,-228 90,-200 108,-160 "
            "C128,-120 134,-60 126,0 C60,8 -60,8 -126,0 Z")
    s.path(body, fill=s.linear([(0, shade(WHEAT_D, -0.2)), (0.45, WHEAT), (0.8, WHEAT_L), (1, "#fbe6b0")], x1="0%", y1="0%",
                               x2="100%", y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path(body, fill=s.linear([(0, "#ffffff", 0.12), (0.5, "#ffffff", 0), (1, "#2a1a0a", 0.25)]))
    # Courses of straw laid round it, and loose straws, more of them the bigger it is drawn.
    r = rng("stack")
    for yy in (-40, -86, -130, -170, -204):
        half = _stack_half(yy)
        d = "M%s,%s Q0,%s %s,%s" % (fmt(-half + 6), fmt(yy), fmt(yy + 12), fmt(half - 6), fmt(yy))
        s.path(d, stroke=WHEAT_D, stroke_width=3 * sw * max(1.0, k * 0.8), opacity=0.45, stroke_linecap="round")
    n = int(40 + 260 * min(1.0, k / 2.5))
    strokes = [[], [], []]
    for i in range(n):
        yy = r.uniform(-222, -6)
        half = _stack_half(yy)
        xx = r.uniform(-half + 4, half - 4)
        ln = r.uniform(8, 18)
        a = r.uniform(-0.5, 0.5) + xx / half * 0.6
        strokes[i % 3].append("M%s,%s l%s,%s" % (fmt(xx), fmt(yy), fmt(ln * math.cos(a)), fmt(ln * math.sin(a))))
    for d, c, o in zip(strokes, (WHEAT_D, WHEAT_L, "#fff0c0"), (0.55, 0.7, 0.5)):
        s.path(" ".join(d), stroke=c, stroke_width=1.6 * sw * max(1.0, k * 0.7), opacity=o, stroke_linecap="round")
    # Clumps: soft hollows between the courses, where the straw is packed less tight.
    clumps = []
    for i in range(int(8 + 22 * min(1.0, k / 2.5))):
        yy = r.uniform(-200, -20)
        half = _stack_half(yy)
        clumps.append(blob(s, r.uniform(-half + 30, half - 30), yy, r.uniform(22, 40), r.uniform(3, 5), r, n=7,
                           jitter=0.25))
    s.path(" ".join(clumps), fill=WHEAT_D, opacity=0.2)
    # Wisps sticking out of its outline, and a tuft on top.
    wisps = []
    for i in range(22):
        yy = r.uniform(-220, -10)
        half = _stack_half(yy)
        side = r.choice((-1, 1))
        a = math.radians(r.uniform(-40, 40)) + (0 if side > 0 else math.pi)
        wisps.append("M%s,%s l%s,%s" % (fmt(side * (half - 2)), fmt(yy), fmt(10 * math.cos(a)), fmt(10 * math.sin(a))))
    for i in range(7):
        a = math.radians(-90 + (i - 3) * 18)
        wisps.append("M%s,%s l%s,%s" % (fmt((i - 3) * 8), fmt(-226), fmt(14 * math.cos(a)), fmt(14 * math.sin(a))))
    s.path(" ".join(wisps), stroke=INK, stroke_width=2.2 * sw + 1.6 * sw, opacity=0.5, stroke_linecap="round")
    s.path(" ".join(wisps), stroke=WHEAT_L, stroke_width=2.2 * sw, stroke_linecap="round")
    # The sun's rim light along its right side.
    s.path("M108,-160 C128,-120 134,-60 126,-4", stroke="#fff4d0", stroke_width=5 * sw * max(1.0, k * 0.6), opacity=0.5,
           stroke_linecap="round")
    # The bale at its foot.
    bx, by, bw, bh = BALE
    pieces.bale(s, bx, by, bw, bh, ow, depth=0.22, k=sw)
    s.close()


def _stack_half(yy):
    """The haystack's half width at local height yy (yy < 0 upwards)."""
    t = -yy / 230.0
    return 128 * math.sqrt(max(0.0, 1 - max(0.0, t - 0.25) ** 2 / 0.5625)) if t > 0.25 else 128 + (0.25 - t) * 8


def cat_on_stack(s, x, y, k, px, pose):
    """The cat where the haystack (drawn at x, y, k) has it: 'curled' on top with the pendulum's disc
    under its paws, 'eat' on the bale with its fish."""
    group(s, x, y, k)
    ow = px / k
    if pose == "curled":
        dx, dy, size, rot = DISC
        items.place(s, "item018", dx, dy, size, rotate=rot, ow_px=ow)
        cx, cy, ck = CAT_TOP
        animals.cat(s, cx, cy, ck, "curled", ow=ow)
    else:
        cx, cy, ck = CAT_BALE
        animals.cat(s, cx, cy, ck, "eat", ow=ow, facing=1)
    s.close()


def pendulum_in_hay(s, x, y, k, px):
    group(s, x, y, k)
    ow = px / k
    px_, py_, size, rot = PENDULUM
    s.ellipse(px_ + 4, py_ + 10, size * 0.5, size * 0.14, fill="#6a4a1a", opacity=0.35)
    items.place(s, "item018", px_, py_, size, rotate=rot, ow_px=ow)
    straw(s, px_ - size * 0.5, py_ + size * 0.05, px_ + size * 0.3, py_ + size * 0.25, 8, seed=5, k=size / 120.0,
          width=2.0 / k, colours=(WHEAT, WHEAT_L, WHEAT_D))
    s.close()


def stack_at(F):
    x, y = F.v(STACK[0], STACK[1])
    return x, y, STACK[2] * F.K


# Hobb in the field ------------------------------------------------------------------------------------------
PLEASED = dict(characters.HOBB_POSES["pleased"], left=((-122, -300), (-150, -372)))
TUGGING = dict(characters.HOBB_POSES["waiting"], left=((-104, -254), (-34, -152)), right=((102, -256), (26, -148)),
               lean=-5)
PATTING = dict(PLEASED, left=((-110, -290), (-86, -250)), eyes="happy", mouth="grin")
GRINNING = dict(PLEASED, left=((-126, -290), (-118, -226)), eyes="open", mouth="grin", brows=4)


def hobb_at(F):
    x, y = F.v(HOBB[0], HOBB[1])
    return x, y, HOBB[2] * F.K


def tug_leaves(s, x, y, k, px):
    """The carrot Hobb tugs at: its orange shoulder just out of the baked ground, its leaves in his
    fists, a bead of sweat on his brow."""
    group(s, x, y, k)
    ow = px / k
    top = (-6, -40)
    for (hx, hy), bend in (((-34, -150), -14), ((-16, -152), -4), ((4, -150), 6), ((24, -146), 12)):
        d = "M%s,%s Q%s,%s %s,%s" % (fmt(top[0]), fmt(top[1]), fmt((hx + top[0]) / 2.0 + bend), fmt((hy + top[1]) / 2.0),
                                     fmt(hx), fmt(hy))
        s.path(d, stroke=INK, stroke_width=8 + 2 * ow, stroke_linecap="round")
        s.path(d, stroke=SAGE_D, stroke_width=8, stroke_linecap="round")
        s.path(d, stroke=SAGE_L, stroke_width=2.6, stroke_linecap="round", opacity=0.6)
    for (fx, fy, a) in ((-40, -158, -1), (-10, -166, 0), (28, -156, 1)):
        d = "M%s,%s l%s,-18 M%s,%s l%s,-22" % (fmt(fx), fmt(fy), fmt(a * 12 - 8), fmt(fx), fmt(fy), fmt(a * 10 + 6))
        s.path(d, stroke=INK, stroke_width=6 + 2 * ow, stroke_linecap="round")
        s.path(d, stroke=SAGE, stroke_width=6, stroke_linecap="round")
    s.path("M-26,0 C-28,-26 -20,-42 -6,-44 C10,-42 16,-26 14,0 Z", fill=s.linear([(0, "#f7a45a"), (0.6, CARROT),
                                                                                 (1, CARROT_D)], x1="0%", y1="0%",
                                                                              x2="100%", y2="0%"), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M-18,-18 q6,3 12,0 M-18,-8 q6,3 14,0", stroke=CARROT_D, stroke_width=ow * 0.7, opacity=0.8)
    s.path("M-56,2 C-34,-8 14,-8 40,2", stroke=shade(DRY_D, -0.3), stroke_width=ow * 1.3, opacity=0.85)
    # Effort: a bead of sweat and strain lines round the stuck carrot.
    s.path("M74,-486 c-6,10 -6,16 0,18 c6,-2 6,-8 0,-18 Z", fill="#cfe8f4", stroke=INK, stroke_width=ow * 0.7)
    s.path("M-52,-34 l-14,-6 M-50,-16 l-16,0 M30,-34 l14,-6 M32,-16 l16,0", stroke=INK, stroke_width=ow * 0.9,
           stroke_linecap="round", opacity=0.7)
    s.close()


def hobb_tugging(s, F, px=None):
    x, y, k = hobb_at(F)
    px = px or F.px
    characters.hobb(s, x, y, k, "waiting", ow=px, pose=TUGGING)
    tug_leaves(s, x, y, k, px)


def dug_ground(s, F):
    """After the hoe and the water: the baked crust broken into dark wet clods, the soil turned."""
    d = F.path([(x + (x - 410) * 0.04, y + (y - 478) * 0.08) for x, y in CRACKS], closed=True)
    s.path(d, fill=s.radial([(0, "#3e2818"), (0.7, "#54381f"), (1, EARTH)]))
    r = rng("dug")
    lit, dark = [], []
    for i in range(60):
        x, y = r.uniform(366, 462), r.uniform(462, 497)
        if _in_dry(x, y):
            vx, vy = F.v(x, y)
            sz = r.uniform(1.0, 2.0) * F.K
            b = blob(s, vx, vy, sz * 1.3, sz * 0.8, r, n=6)
            (lit if i % 3 else dark).append(b)
    s.path(" ".join(dark), fill="#2a1a10", opacity=0.6)
    s.path(" ".join(lit), fill="#6e4a2e", stroke="#24160c", stroke_width=max(0.6, F.K * 0.14))
    s.path(" ".join(lit), fill="#a07a52", opacity=0.35, transform="translate(%s,%s)" % (fmt(-F.K * 0.2), fmt(-F.K * 0.25)))
    s.path(d, stroke="#2a1a10", stroke_width=max(1, F.px * 0.5), opacity=0.6)


def pulled_carrots(s, F, px):
    """The pulled carrots lying in a heap by Hobb's boots, and the empty bucket."""
    x, y, k = hobb_at(F)
    group(s, x, y, k)
    ow = px / k
    items.place(s, "item002", -150, -56, 120, ow_px=ow)
    for (cx, cy, rot) in ((70, -12, 60), (104, -6, 78), (86, 8, 40), (130, 4, 96)):
        items.place(s, "item006", cx, cy, 96, rotate=rot, ow_px=ow)
    s.close()


def hobb_pleased(s, F, px=None, doll=False, pose=None):
    x, y, k = hobb_at(F)
    px = px or F.px
    pose = pose or PLEASED
    dug_ground(s, F)
    pulled_carrots(s, F, px)
    characters.hobb(s, x, y, k, "pleased", ow=px, pose=pose, holding={"right": ("item003", 330, -36)})
    if doll:
        pocket_bobbin(s, x, y, k, px, pose["lean"])


def pocket_bobbin(s, x, y, k, px, lean):
    """Bobbin peeping out of Hobb's bib pocket, big enough to spot at phone size (the shared pocket
    doll at a larger scale), the pocket's front drawn again over her."""
    from art import DRESSER_BLUE, DRESSER_BLUE_L
    group(s, x, y, k, rotate=lean)
    ow = px / k
    qx, qy = characters.HOBB_POCKET
    characters.pocket_doll(s, qx + 2, qy + 8, 0.9, ow=ow)
    s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(qx - 30), fmt(qy), fmt(qx + 30), fmt(qy), fmt(qx + 28),
                                                        fmt(qy + 40), fmt(qx + 20), fmt(qy + 48), fmt(qx - 20),
                                                        fmt(qy + 48), fmt(qx - 28), fmt(qy + 40)),
           fill=shade(DRESSER_BLUE, -0.08), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s H%s" % (fmt(qx - 26), fmt(qy + 6), fmt(qx + 26)), stroke=DRESSER_BLUE_L, stroke_width=2.2,
           stroke_dasharray="4,3")
    s.close()


def wool(s, F, px=None):
    x, y = F.v(WOOL[0], WOOL[1])
    size = WOOL[2] * F.K
    s.ellipse(x + size * 0.08, y + size * 0.36, size * 0.4, size * 0.1, fill="#2a1a10", opacity=0.35)
    items.place(s, "item014", x, y, size, rotate=-8, ow_px=px or F.px)


# Views ----------------------------------------------------------------------------------------------------
def stook(s, F, x, y, h):
    """A stook of wheat sheaves standing in the stubble (the shared piece); h its height in the
    field view at Hobb's distance."""
    vx, vy = F.v(x, y)
    k = h * F.depth(y) * F.K / 100.0
    if k < 0.05 or not (-80 < vx < 800):
        return
    pieces.stook(s, vx, vy, k, ow=F.px)


def field_base(s, F, stack=True):
    sky_and_far(s, F)
    ground(s, F)
    for (x, y, h) in ((150, 450, 30), (64, 462, 32), (214, 442, 28), (104, 500, 34), (28, 536, 36)):
        stook(s, F, x, y, h)
    track(s, F)
    patch(s, F)
    if stack:
        x, y, k = stack_at(F)
        haystack(s, x, y, k, F.px)
    foreground(s, F)


def field_light(name, F):
    """The low gold sun behind the mist at the top right, a cool fill of mist from the left."""
    sx, sy = F.f(SUN[0], SUN[1])
    return light_layer(name, "field", key=(min(sx, 760), max(sy, -80), 620), fill=(-60, 420, 520),
                       pools=[(min(sx, 760), max(sy, -80), 240, "#fff0c8", 0.2)])


def build_field():
    F = F06
    s = picture("rooms/06_base")
    field_base(s, F)
    field_light("rooms/06_light", F)
    sprite("06_field", ["rooms/06_base", "rooms/06_light"])
    _overlays("06", F)
    hotspot("06", "`Patch`: zoom 06_01", 250, 330, 380, 250, arrows=ROOM)


def _overlays(view, F, hobb_px=None, stack_px=None):
    o = picture("rooms/%s_farmer_tugging" % view)
    hobb_tugging(o, F, hobb_px)
    sprite("%s_farmer_tugging" % view, ["rooms/%s_farmer_tugging" % view])
    o = picture("rooms/%s_farmer_pleased" % view)
    hobb_pleased(o, F, hobb_px)
    sprite("%s_farmer_pleased" % view, ["rooms/%s_farmer_pleased" % view])
    x, y, k = stack_at(F)
    for name, pose in (("cat_up", "curled"), ("cat_eating", "eat")):
        o = picture("rooms/%s_%s" % (view, name))
        cat_on_stack(o, x, y, k, stack_px or F.px, pose)
        sprite("%s_%s" % (view, name), ["rooms/%s_%s" % (view, name)])


def build_patch():
    F = F0601
    s = picture("rooms/06_01_base")
    field_base(s, F)
    field_light("rooms/06_01_light", F)
    sprite("06_01_base", ["rooms/06_01_base", "rooms/06_01_light"])
    _overlays("06_01", F, hobb_px=2.2, stack_px=2.8)
    o = picture("rooms/06_01_wool")
    wool(o, F, 2.2)
    sprite("06_01_wool", ["rooms/06_01_wool"])
    hotspot("06_01", "`Furrow`: zoom 06_01_02", 130, 240, 290, 330)
    hotspot("06_01", "`Haystack`: zoom 06_01_01", 450, 90, 260, 430)


def build_haystack():
    F = F060101
    s = picture("rooms/06_01_01_base")
    field_base(s, F)
    field_light("rooms/06_01_01_light", F)
    x, y, k = stack_at(F)
    o = picture("rooms/06_01_01_cat_up")
    cat_on_stack(o, x, y, k, 3.2, "curled")
    o = picture("rooms/06_01_01_cat_eating")
    cat_on_stack(o, x, y, k, 3.2, "eat")
    o = picture("rooms/06_01_01_pendulum")
    pendulum_in_hay(o, x, y, k, 3.2)
    o = picture("rooms/06_01_01_jump")
    fx, fy = x + CAT_BALE[0] * k, y + CAT_BALE[1] * k
    items.place(o, "item021", fx + 10, fy - 24, 120, rotate=8, ow_px=3.2)
    group(o, 300, 470, 1.0, rotate=-24)
    animals.cat(o, 0, 0, 0.86, "jump", ow=3.2)
    o.close()
    for (ax, ay) in ((420, 300), (446, 330), (400, 340)):
        o.path("M%s,%s l24,-18" % (ax, ay), stroke="#fff4d0", stroke_width=4, opacity=0.7, stroke_linecap="round")
    B, L = "rooms/06_01_01_base", "rooms/06_01_01_light"
    sprite("06_01_01_cat", [B, "rooms/06_01_01_cat_up", L])
    sprite("06_01_01_jump", [B, "rooms/06_01_01_jump", L])
    sprite("06_01_01_pendulum", [B, "rooms/06_01_01_pendulum", "rooms/06_01_01_cat_eating", L])
    sprite("06_01_01_eating", [B, "rooms/06_01_01_cat_eating", L])
    hotspot("06_01_01", "`Cat`: use Item021", 230, 130, 280, 230, "\"put\"")
    hotspot("06_01_01", "`Pendulum`: pick-up Item018", 270, 300, 170, 130, "\"item\"")


def build_furrow():
    F = F060102
    s = picture("rooms/06_01_02_base")
    field_base(s, F)
    field_light("rooms/06_01_02_light", F)
    o = picture("rooms/06_01_02_wool_ball")
    wool(o, F, 3.2)
    sprite("06_01_02_wool", ["rooms/06_01_02_base", "rooms/06_01_02_wool_ball", "rooms/06_01_02_light"])
    sprite("06_01_02_empty", ["rooms/06_01_02_base", "rooms/06_01_02_light"])
    o = picture("rooms/06_01_02_farmer_tugging")
    hobb_tugging(o, F, 3.2)
    sprite("06_01_02_farmer_tugging", ["rooms/06_01_02_farmer_tugging"])
    o = picture("rooms/06_01_02_farmer_pleased")
    hobb_pleased(o, F, 3.2)
    sprite("06_01_02_farmer_pleased", ["rooms/06_01_02_farmer_pleased"])
    # Bobbin in his pocket: the same Hobb again with the doll, over the pleased one.
    o = picture("rooms/06_01_02_doll3")
    hobb_pleased(o, F, 3.2, doll=True)
    sprite("06_01_02_doll3", ["rooms/06_01_02_doll3"])
    hotspot("06_01_02", "`Wool`: pick-up Item014", 100, 510, 160, 150, "\"item\"")
    x, y, k = hobb_at(F)
    hotspot("06_01_02", "`Hobb`: zoom 06_01_02_01", 310, 250, 240, 400)


def build_hobb():
    F = F06010201
    px = 3.2
    s = picture("rooms/06_01_02_01_base")
    field_base(s, F, stack=False)
    field_light("rooms/06_01_02_01_light", F)
    x, y, k = hobb_at(F)
    P = lambda n: "rooms/06_01_02_01_" + n
    B, L = P("base"), P("light")
    o = picture(P("asking"))
    characters.hobb(o, x, y, k, "asking", ow=px)
    o = picture(P("pleased"))
    hobb_pleased(o, F, px)
    waiting = scratch()
    hobb_tugging(waiting, F, px)
    sprite("06_01_02_01_before", [B, P("asking"), L])
    sprite("06_01_02_01_after", [B, P("pleased"), L])
    crop_picture("06_01_02_01_waiting", TALK, [B, waiting, L])
    with_doll = scratch()
    hobb_pleased(with_doll, F, px, doll=True)
    crop_picture("06_01_02_01_doll3", DOLL3, [B, with_doll, L])
    # The dig: he hoes the baked ground, pours the water, sits down hard with a bunch of carrots,
    # holds one out to you.
    o = picture(P("dig_1"))
    characters.hobb(o, x, y, k, "hoeing", ow=px, holding={"left": ("item003", 320, 95)})
    _clods_flying(o, F)
    o = picture(P("dig_2"))
    dug_ground(o, F)
    characters.hobb(o, x, y, k, "pouring", ow=px, holding={"left": ("item005", 130, 40)})
    _pouring(o, x, y, k)
    o = picture(P("dig_3"))
    dug_ground(o, F)
    items.place(o, "item002", x - 150 * k, y - 56 * k, 120 * k, ow_px=px)
    characters.hobb(o, x, y, k, "sitting", ow=px, holding={"left": ("item006", 120, -20), "right": ("item006", 120, 20)})
    group(o, x, y, k)
    items.place(o, "item006", -104, -214, 110, rotate=-40, ow_px=px / k)
    items.place(o, "item006", 106, -222, 110, rotate=50, ow_px=px / k)
    o.close()
    o = picture(P("dig_4"))
    dug_ground(o, F)
    group(o, x, y, k)
    items.place(o, "item002", -150, -56, 120, ow_px=px / k)
    for (cx, cy, rot) in ((70, -12, 60), (104, -6, 78), (130, 4, 96)):
        items.place(o, "item006", cx, cy, 96, rotate=rot, ow_px=px / k)
    o.close()
    characters.hobb(o, x, y, k, "offering", ow=px, holding={"right": ("item006", 110, 30)})
    sprite("06_01_02_01_dig_1", [B, P("dig_1"), L])
    sprite("06_01_02_01_dig_2", [B, P("dig_2"), L])
    sprite("06_01_02_01_dig_3", [B, P("dig_3"), L])
    sprite("06_01_02_01_dig_4", [B, P("dig_4"), L])
    # The doll frames: he grins and pats his pocket (the doll's own picture stays over the pocket).
    o = picture(P("doll_1"))
    hobb_pleased(o, F, px, pose=PATTING)
    o = picture(P("doll_2"))
    hobb_pleased(o, F, px, pose=GRINNING)
    sprite("06_01_02_01_doll_1", [B, P("doll_1"), L])
    sprite("06_01_02_01_doll_2", [B, P("doll_2"), L])
    # His balloons: the hoe and the water.
    hx, hy = x, y - 432 * k
    for name, item, rect in (("balloon_hoe", "item003", BALLOON_HOE), ("balloon_water", "item005", BALLOON_WATER)):
        bx, by, bw, bh = rect
        # The tail points down at his hat's brim; its tip kept off the picture's side edges so the
        # balloon keeps its full width.
        tip = (min(max(hx + (-150 if bx < hx else 150) * k - bx, 0.22 * bw), 0.78 * bw), min(hy - by, bh - 4))
        pieces.balloon_picture(name, bw, bh, item, tip)
        hotspot("06_01_02_01", "%s (image)" % name, bx, by, bw, bh, image=True)
    hotspot("06_01_02_01", "`Talk`: talkButton (image 06_01_02_01_waiting)", *TALK, sound="\"talk\"")
    hotspot("06_01_02_01", "`Give`: itemButton", *TALK, sound="\"put\"")
    hotspot("06_01_02_01", "`Doll3`: doll3Button (image 06_01_02_01_doll3)", *DOLL3, sound="\"item\"")


TALK = (172, 140, 356, 540)
BALLOON_HOE = (20, 40, 220, 200)
BALLOON_WATER = (480, 40, 220, 200)


def _doll3_rect():
    """The doll hotspot: round Hobb's bib pocket in the close-up (he leans in his pleased pose)."""
    x, y, k = hobb_at(F06010201)
    lean = math.radians(PLEASED["lean"])
    px, py = characters.HOBB_POCKET
    cy = py + 6
    vx = x + (px * math.cos(lean) - cy * math.sin(lean)) * k
    vy = y + (px * math.sin(lean) + cy * math.cos(lean)) * k
    return (int(round(vx - 55)), int(round(vy - 78)), 110, 120)


DOLL3 = _doll3_rect()


def _clods_flying(s, F):
    """Bits of baked earth flying off the hoe's blade."""
    x, y = F.v(392, 482)
    r = rng("flying")
    for i in range(9):
        cx, cy = x + r.uniform(-90, 60), y - r.uniform(10, 110)
        s.path(blob(s, cx, cy, r.uniform(9, 16), r.uniform(6, 11), r, n=6), fill=DRY, stroke=INK, stroke_width=2.4)
    for i in range(5):
        cx, cy = x + r.uniform(-70, 40), y - r.uniform(20, 90)
        s.path("M%s,%s l%s,%s" % (fmt(cx), fmt(cy), fmt(r.uniform(-14, 14)), fmt(-r.uniform(8, 16))), stroke=INK,
               stroke_width=2.4, opacity=0.6, stroke_linecap="round")


def _pouring(s, x, y, k):
    """The water falling from the tipped bucket onto the ground, splashing."""
    P = characters.HOBB_POSES["pouring"]
    hx, hy = P["left"][1]
    lean = math.radians(P["lean"])
    bx = x + (hx * math.cos(lean) - hy * math.sin(lean) - 60) * k
    by = y + (hx * math.sin(lean) + hy * math.cos(lean) + 30) * k
    d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(bx), fmt(by), fmt(bx - 30 * k), fmt(by + 80 * k), fmt(bx - 30 * k),
                                       fmt(y - 80 * k), fmt(bx - 24 * k), fmt(y - 14 * k))
    s.path(d, stroke="#7fa3b4", stroke_width=26 * k, stroke_linecap="round", opacity=0.85)
    s.path(d, stroke="#d8ecf2", stroke_width=8 * k, stroke_linecap="round", opacity=0.9)
    for (dx, dy) in ((-60, -20), (-20, -34), (20, -24), (-40, -44)):
        s.circle(bx - 24 * k + dx * k, y - 10 * k + dy * k, 7 * k, fill="#b9d6e2", stroke=INK, stroke_width=2, opacity=0.9)


def build():
    build_field()
    build_patch()
    build_haystack()
    build_furrow()
    build_hobb()
