"""The people of Ombrey and Pottle: model sheets as drawing functions.

Every character is drawn by one function at (x, y) = the point on the ground (or the seat)
under its middle, at scale k (1 = the size of its close-up), in a mood of the design page; the
outline is 2.2 px in room views and 3.2 px in close-ups unless ow is given. Arms are set by the
pose's elbow and hand points, so a room module can draw a pose of its own with the same parts
(see the *_parts functions), and anything held is an item picture placed at the hand.

Sizes at k = 1 (local units): Pottle 300 wide, 250 tall without its lid; Hobb 560 tall; Nan in
her chair 580 tall; Wick 620 tall; Posy sitting 330 tall.
"""

import math

from art import (fmt, shade, mix, smooth, limb, group, outline, contact_shadow, rng, INK, PAPER, IRON, IRON_L,
                 IRON_D, RUST, FIRE, FIRE_L, EMBER, SKIN, SKIN_D, CHEEK, APPLE, APPLE_D, WATER, WATER_D, STEW,
                 STEW_D, CARROT, SAGE, SAGE_D, WHEAT, WHEAT_D, BRASS, BRASS_D, BRASS_L, WOOD, WOOD_D, WOOD_L,
                 DRESSER_BLUE, DRESSER_BLUE_D, DRESSER_BLUE_L, SHAWL, SHAWL_D, COAT, COAT_D, PINAFORE, PINAFORE_D,
                 CHECK, CHECK_D, STRAW, STRAW_D, HAIR_WHITE, DOLL_DRESS, SILVER_L)
import items

LOOK_AHEAD = (0, 0)


# Faces ---------------------------------------------------------------------------------
def eye(s, cx, cy, r, ow, look=(0, 0), state="open", skin=SKIN):
    """A big round eye: white, a black pupil, one white highlight. look (-1..1, -1..1) moves the
    pupil. state: 'open', 'wide', 'half' (a drowsy lid), 'closed' (asleep), 'happy' (a crescent),
    'squeeze' (a tight arc), 'teary' (open with a tear at the rim)."""
    if state in ("open", "wide", "half", "teary"):
        rr = r * (1.08 if state == "wide" else 1.0)
        s.circle(cx, cy, rr, fill="#ffffff", stroke=INK, stroke_width=ow)
        pr = rr * (0.5 if state == "wide" else 0.56)
        px, py = cx + look[0] * rr * 0.36, cy + look[1] * rr * 0.36
        s.circle(px, py, pr, fill=INK)
        s.circle(px - pr * 0.38, py - pr * 0.4, pr * 0.36, fill="#ffffff")
        if state == "half":
            s.path("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (fmt(cx - rr - ow * 0.3), fmt(cy + rr * 0.05), fmt(rr), fmt(rr),
                                                    fmt(cx + rr + ow * 0.3), fmt(cy + rr * 0.05)),
                   fill=skin, stroke=INK, stroke_width=ow)
        if state == "teary":
            s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                fmt(cx + rr * 0.55), fmt(cy + rr * 0.75), fmt(cx + rr * 0.25), fmt(cy + rr * 1.2), fmt(cx + rr * 0.5),
                fmt(cy + rr * 1.55), fmt(cx + rr * 0.7), fmt(cy + rr * 1.5), fmt(cx + rr * 0.95), fmt(cy + rr * 1.45),
                fmt(cx + rr * 0.9), fmt(cy + rr * 1.1), fmt(cx + rr * 0.55), fmt(cy + rr * 0.75)),
                fill="#bfe4f6", stroke=INK, stroke_width=ow * 0.6)
            s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (fmt(cx - rr * 0.8), fmt(cy + rr * 0.55), fmt(rr), fmt(rr),
                                                  fmt(cx + rr * 0.8), fmt(cy + rr * 0.55)),
                   stroke="#9fd6f2", stroke_width=ow * 1.2, opacity=0.9)
    elif state == "closed":
        s.path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - r), fmt(cy), fmt(cx), fmt(cy + r * 0.75), fmt(cx + r), fmt(cy)),
               stroke=INK, stroke_width=ow * 1.3, stroke_linecap="round")
        s.path("M%s,%s l%s,%s M%s,%s l%s,%s" % (fmt(cx - r * 0.6), fmt(cy + r * 0.3), fmt(-r * 0.15), fmt(r * 0.3),
                                                fmt(cx + r * 0.6), fmt(cy + r * 0.3), fmt(r * 0.15), fmt(r * 0.3)),
               stroke=INK, stroke_width=ow * 0.8, stroke_linecap="round")
    elif state == "happy":
        s.path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - r), fmt(cy + r * 0.3), fmt(cx), fmt(cy - r * 0.85), fmt(cx + r),
                                        fmt(cy + r * 0.3)), stroke=INK, stroke_width=ow * 1.6, stroke_linecap="round")
    elif state == "squeeze":
        s.path("M%s,%s L%s,%s L%s,%s" % (fmt(cx - r * 0.9), fmt(cy - r * 0.5), fmt(cx + r * 0.5), fmt(cy),
                                         fmt(cx - r * 0.9), fmt(cy + r * 0.5)), stroke=INK, stroke_width=ow * 1.4,
               stroke_linecap="round", stroke_linejoin="round")


def mouth(s, cx, cy, w, ow, kind="smile", inside="#8e2c27"):
    """smile, grin (open, wide), beam (a big open D), o (surprise, talk), flat, frown, wobble (about
    to cry), yawn (a tall oval)."""
    h = w * 0.5
    if kind == "smile":
        s.path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - w / 2.0), fmt(cy), fmt(cx), fmt(cy + h * 0.8), fmt(cx + w / 2.0), fmt(cy)),
               stroke=INK, stroke_width=ow * 1.2, stroke_linecap="round")
    elif kind in ("grin", "beam"):
        hh = h * (1.3 if kind == "beam" else 0.9)
        d = "M%s,%s Q%s,%s %s,%s Z" % (fmt(cx - w / 2.0), fmt(cy), fmt(cx), fmt(cy + hh * 2), fmt(cx + w / 2.0), fmt(cy))
        s.path(d, fill=inside, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - w * 0.22), fmt(cy + hh * 0.85), fmt(cx), fmt(cy + hh * 0.55),
                                        fmt(cx + w * 0.22), fmt(cy + hh * 0.85)), fill="#e97a6e")
        s.path("M%s,%s L%s,%s" % (fmt(cx - w * 0.4), fmt(cy + ow * 0.6), fmt(cx + w * 0.4), fmt(cy + ow * 0.6)),
               stroke="#ffffff", stroke_width=ow * 1.2, opacity=0.9)
    elif kind == "o":
        s.ellipse(cx, cy + h * 0.3, w * 0.2, w * 0.25, fill=inside, stroke=INK, stroke_width=ow)
    elif kind == "yawn":
        s.ellipse(cx, cy + h * 0.5, w * 0.36, w * 0.5, fill=inside, stroke=INK, stroke_width=ow)
        s.ellipse(cx, cy + h * 0.85, w * 0.2, w * 0.14, fill="#e97a6e")
    elif kind == "flat":
        s.path("M%s,%s L%s,%s" % (fmt(cx - w * 0.3), fmt(cy), fmt(cx + w * 0.3), fmt(cy)), stroke=INK,
               stroke_width=ow * 1.2, stroke_linecap="round")
    elif kind == "frown":
        s.path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - w * 0.35), fmt(cy + h * 0.3), fmt(cx), fmt(cy - h * 0.35),
                                        fmt(cx + w * 0.35), fmt(cy + h * 0.3)), stroke=INK, stroke_width=ow * 1.2,
               stroke_linecap="round")
    elif kind == "wobble":
        s.path("M%s,%s q%s,%s %s,0 q%s,%s %s,0 q%s,%s %s,0" % (
            fmt(cx - w * 0.3), fmt(cy + h * 0.2), fmt(w * 0.1), fmt(-h * 0.3), fmt(w * 0.2), fmt(w * 0.1),
            fmt(h * 0.3), fmt(w * 0.2), fmt(w * 0.1), fmt(-h * 0.3), fmt(w * 0.2)), stroke=INK,
            stroke_width=ow * 1.1, stroke_linecap="round")


def cheeks(s, cx, cy, dx, r, colour=CHEEK, opacity=0.55):
    for x in (cx - dx, cx + dx):
        s.ellipse(x, cy, r, r * 0.7, fill=colour, opacity=opacity)


def brow(s, cx, cy, w, ow, tilt=0, colour=INK, width=None):
    """tilt > 0 raises the right end, < 0 the left: -side * t with t > 0 is a worried brow (inner
    ends up), t < 0 a frown."""
    wd = width if width is not None else ow * 1.4
    s.path("M%s,%s Q%s,%s %s,%s" % (fmt(cx - w / 2.0), fmt(cy + tilt), fmt(cx), fmt(cy - w * 0.18), fmt(cx + w / 2.0),
                                    fmt(cy - tilt)), stroke=colour, stroke_width=wd, stroke_linecap="round")


def zzz(s, x, y, size, ow, n=3):
    """Sleep: little Zs drawn as strokes, rising to the right."""
    for i in range(n):
        k = size * (0.6 + 0.25 * i)
        zx, zy = x + i * size * 0.8, y - i * size * 0.9
        d = "M%s,%s h%s l%s,%s h%s" % (fmt(zx), fmt(zy), fmt(k), fmt(-k), fmt(k), fmt(k))
        s.path(d, stroke=INK, stroke_width=ow * 1.8 + 2, stroke_linecap="round", stroke_linejoin="round")
        s.path(d, stroke="#ffffff", stroke_width=ow * 1.8, stroke_linecap="round", stroke_linejoin="round")


def hand(s, x, y, r, ow, colour=SKIN, fist=False):
    s.circle(x, y, r, fill=colour, stroke=INK, stroke_width=ow)
    if not fist:
        s.path("M%s,%s q%s,%s %s,%s" % (fmt(x - r * 0.2), fmt(y - r * 0.7), fmt(r * 0.4), fmt(r * 0.2), fmt(r * 0.5),
                                        fmt(r * 0.7)), stroke=shade(colour, -0.3), stroke_width=ow * 0.6,
               stroke_linecap="round")


def shoe(s, cx, y, w, h, side, colour, ow):
    """A shoe or boot seen from the front-side, its toe turned outwards (side -1 left, 1 right)."""
    d = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        fmt(cx - side * w * 0.45), fmt(y - h), fmt(cx + side * w * 0.3), fmt(y - h), fmt(cx + side * w * 0.85),
        fmt(y - h * 0.8), fmt(cx + side * w * 1.0), fmt(y - h * 0.2), fmt(cx + side * w * 0.9), fmt(y),
        fmt(cx - side * w * 0.5), fmt(y))
    s.path(d, fill=s.linear([(0, shade(colour, 0.25)), (1, colour)]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.path("M%s,%s L%s,%s" % (fmt(cx - side * w * 0.5), fmt(y - 3), fmt(cx + side * w * 0.9), fmt(y - 3)),
           stroke=shade(colour, -0.4), stroke_width=ow * 1.2)


def gingham(s, pts, step, colour, opacity=0.35, offset=(0, 0)):
    """Checks laid inside the polygon pts: the squares of every other row and column whose middle
    lies inside it (no clip paths in the game's reader, so the pattern is cut cell by cell)."""
    def inside(px, py):
        c = False
        for i in range(len(pts)):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % len(pts)]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / float(y2 - y1) + x1:
                c = not c
        return c
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    rows, cols = [], []
    y = min(ys) + offset[1]
    j = 0
    while y < max(ys):
        x = min(xs) + offset[0]
        i = 0
        while x < max(xs):
            cx, cy = x + step / 2.0, y + step / 2.0
            if inside(cx, cy):
                d = "M%s,%s h%s v%s h%s Z" % (fmt(x + 1), fmt(y + 1), fmt(step - 2), fmt(step - 2), fmt(-(step - 2)))
                if j % 2 == 0:
                    rows.append(d)
                if i % 2 == 0:
                    cols.append(d)
            x += step
            i += 1
        y += step
        j += 1
    s.path(" ".join(rows), fill=colour, opacity=opacity)
    s.path(" ".join(cols), fill=colour, opacity=opacity)


def arm(s, shoulder, elbow, hand_at, sleeve, width, ow, skin=SKIN, hand_r=None, cuff=None, fist=False, bands=None):
    """An arm in a sleeve from shoulder to elbow to hand; the hand is a soft round mitten."""
    d = limb(s, [shoulder, elbow, hand_at], width, sleeve, ow)
    if bands:
        s.path(d, stroke=bands, stroke_width=width, stroke_dasharray="7,7", opacity=0.28)
        s.path(d, stroke=bands, stroke_width=width * 0.2, opacity=0.28)
    if cuff:
        dx, dy = hand_at[0] - elbow[0], hand_at[1] - elbow[1]
        ln = math.hypot(dx, dy) or 1
        cx, cy = hand_at[0] - dx / ln * width * 0.55, hand_at[1] - dy / ln * width * 0.55
        s.circle(cx, cy, width * 0.5, fill=cuff, stroke=INK, stroke_width=ow * 0.8)
    hand(s, hand_at[0], hand_at[1], hand_r or width * 0.55, ow, skin, fist=fist)


# Pottle ------------------------------------------------------------------------------------
# Local points of Pottle: the rim's middle, the eyes, the belly's middle (for steam, balloons
# and lids drawn by the rooms).
POTTLE_RIM = (0, -232)
POTTLE_BELLY = (0, -130)


def pottle(s, x, y, k, mood="waiting", contents="water", lid="off", look=(0, 0), warm=0.6, ow=None, legs=True):
    """Pottle, the round iron pot with three stubby legs and loop handles like ears.

    mood: 'asleep', 'waiting', 'eager' (eyes up, mouth open), 'beaming' (crescent eyes, wide smile)
    and the opening's 'dark' (asleep, no glow), 'flutter' (lids half up), 'one_eye', 'awake'
    (both eyes wide), 'yawn'. contents: 'empty', 'water', 'stew' (seen when the lid is off).
    lid: 'off' or 'on' (worn slightly tilted like a cap, the ring of four windows on it).
    warm (0..1): how much the fire under it lights its belly from below."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 2, 150, 16, 0.45)
    iron = s.radial([(0, "#7d828c"), (0.35, IRON_L), (0.75, IRON), (1, IRON_D)], cx="34%", cy="30%")
    if legs:
        for lx, ly in ((-96, -8), (96, -8)):
            s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
                fmt(lx - 20), fmt(ly - 46), fmt(lx - 16), fmt(ly), fmt(lx - 10), fmt(ly + 8), fmt(lx + 10), fmt(ly + 8),
                fmt(lx + 16), fmt(ly), fmt(lx + 20), fmt(ly - 46)), fill=IRON, stroke=INK, stroke_width=ow,
                stroke_linejoin="round")
    # Ear handles, behind the belly's edge.
    for side in (-1, 1):
        d = "M%s,-214 C%s,-236 %s,-196 %s,-168" % (fmt(side * 120), fmt(side * 182), fmt(side * 186), fmt(side * 138))
        s.path(d, stroke=INK, stroke_width=16 + 2 * ow, stroke_linecap="round")
        s.path(d, stroke=IRON, stroke_width=16, stroke_linecap="round")
        s.path("M%s,-216 C%s,-230 %s,-210 %s,-196" % (fmt(side * 134), fmt(side * 168), fmt(side * 176), fmt(side * 172)),
               stroke="#8a8f98", stroke_width=4, stroke_linecap="round", opacity=0.7)
    # The belly.
    belly = "M-112,-226 C-182,-200 -190,-96 -128,-44 C-84,-10 84,-10 128,-44 C190,-96 182,-200 112,-226 Z"
    s.path(belly, fill=iron, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    if warm > 0 and mood != "dark":
        s.path(belly, fill=s.linear([(0, FIRE, 0), (0.6, FIRE, 0.05 * warm), (1, FIRE, 0.55 * warm)]))
        s.path("M-132,-70 C-110,-34 -40,-20 0,-20 C40,-20 110,-34 132,-70", stroke=FIRE_L, stroke_width=4,
               opacity=0.55 * warm, stroke_linecap="round")
    s.path("M-130,-180 C-142,-150 -140,-110 -126,-84", stroke="#9aa0aa", stroke_width=6, opacity=0.45,
           stroke_linecap="round")
    s.path("M-96,-206 C-80,-214 -60,-218 -40,-218", stroke="#b4bac2", stroke_width=5, opacity=0.5,
           stroke_linecap="round")
    # A band cast round its middle.
    s.path("M-160,-120 C-100,-100 100,-100 160,-120", stroke=IRON_D, stroke_width=ow * 1.6, opacity=0.6)
    if legs:
        s.path("M-20,-30 L-16,6 C-10,14 10,14 16,6 L20,-30 Z", fill=IRON, stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
    # The rim and what is inside.
    s.ellipse(0, -230, 122, 22, fill=s.linear([(0, "#8a8f98"), (1, IRON)]), stroke=INK, stroke_width=ow)
    if lid == "off":
        inside = {"empty": ("#17171b", "#2a2a30"), "water": (WATER, WATER_D), "stew": (STEW, STEW_D)}[contents]
        s.ellipse(0, -229, 104, 15, fill=s.linear([(0, inside[1]), (1, inside[0])]), stroke=INK, stroke_width=ow * 0.8)
        if contents == "water":
            s.path("M-60,-232 C-30,-236 10,-236 30,-232", stroke="#d8ecf2", stroke_width=3, opacity=0.7,
                   stroke_linecap="round")
        elif contents == "stew":
            for (bx, by, c) in ((-50, -230, CARROT), (-10, -226, "#e8d6a0"), (34, -231, CARROT), (60, -227, SAGE)):
                s.ellipse(bx, by, 9, 4, fill=c, stroke=INK, stroke_width=ow * 0.4)
            s.path("M-70,-233 C-40,-237 0,-237 20,-233", stroke=FIRE_L, stroke_width=3, opacity=0.6,
                   stroke_linecap="round")
    else:
        pottle_lid(s, 0, -236, 1.0, ow * k, tilt=-7)
    _pottle_face(s, mood, look, ow)
    s.close()


def _pottle_face(s, mood, look, ow):
    ex, ey, er = 52, -158, 31
    states = {"asleep": ("closed", "closed"), "dark": ("closed", "closed"), "waiting": ("open", "open"),
              "eager": ("wide", "wide"), "beaming": ("happy", "happy"), "flutter": ("half", "half"),
              "one_eye": ("open", "closed"), "awake": ("wide", "wide"), "yawn": ("squeeze", "squeeze")}[mood]
    if mood == "eager" and look == (0, 0):
        look = (-0.5, -0.8)
    sk = "#52545c"   # the lids are iron
    for side, st in zip((-1, 1), states):
        if st == "squeeze":
            s.path("M%s,%s L%s,%s L%s,%s" % (fmt(side * ex - side * er * 0.8), fmt(ey - er * 0.45), fmt(side * ex + side * er * 0.4),
                                             fmt(ey), fmt(side * ex - side * er * 0.8), fmt(ey + er * 0.45)),
                   stroke=INK, stroke_width=ow * 1.6, stroke_linecap="round", stroke_linejoin="round")
        else:
            eye(s, side * ex, ey, er, ow, look=look, state=st, skin=sk)
    glow = 0.0 if mood == "dark" else 0.6
    cheeks(s, 0, -116, 96, 22, RUST, glow + 0.1 if mood != "dark" else 0.25)
    if mood in ("beaming",):
        mouth(s, 0, -112, 84, ow, "beam")
        brow(s, -ex, ey - 46, 36, ow, tilt=-3, colour=IRON_D, width=ow * 2)
        brow(s, ex, ey - 46, 36, ow, tilt=3, colour=IRON_D, width=ow * 2)
    elif mood == "eager":
        mouth(s, 0, -110, 64, ow, "grin")
        brow(s, -ex, ey - 48, 34, ow, tilt=4, colour=IRON_D, width=ow * 2)
        brow(s, ex, ey - 48, 34, ow, tilt=-4, colour=IRON_D, width=ow * 2)
    elif mood == "yawn":
        mouth(s, 0, -122, 70, ow, "yawn")
    elif mood == "awake":
        mouth(s, 0, -108, 50, ow, "o")
        brow(s, -ex, ey - 48, 34, ow, tilt=6, colour=IRON_D, width=ow * 2)
        brow(s, ex, ey - 48, 34, ow, tilt=-6, colour=IRON_D, width=ow * 2)
    elif mood in ("asleep", "dark", "flutter", "one_eye"):
        mouth(s, 0, -108, 46, ow, "smile")
    else:
        mouth(s, 0, -110, 76, ow, "smile")


def pottle_lid(s, x, y, k, ow_px=3.2, tilt=0, windows=True, lit=0.0):
    """Pottle's lid seen from the front and a little above: a low dome with a knob and a ring of
    four small windows with the carved roundel border. (x, y) is the middle of its rim."""
    ow = ow_px / k
    t = "translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(k))
    if tilt:
        t += " rotate(%s)" % fmt(tilt)
    s.open(t)
    s.path("M-128,6 C-128,-78 128,-78 128,6 C128,22 -128,22 -128,6 Z",
           fill=s.radial([(0, "#8a8f98"), (0.5, IRON_L), (1, IRON_D)], cx="36%", cy="20%"), stroke=INK,
           stroke_width=ow)
    s.path("M-126,6 C-100,20 100,20 126,6", stroke="#8a8f98", stroke_width=ow, opacity=0.8)
    if windows:
        for wx, wy in ((-80, -14), (-30, -38), (30, -38), (80, -14)):
            s.ellipse(wx, wy, 19, 14, fill=s.linear([(0, "#cfa868"), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.8)
            s.ellipse(wx, wy, 12, 8.5, fill=IRON_D, stroke=INK, stroke_width=ow * 0.5)
    s.path("M-92,-40 C-66,-58 -30,-62 0,-62", stroke="#c4cad2", stroke_width=5, opacity=0.45, stroke_linecap="round")
    s.rect(-14, -80, 28, 26, rx=5, fill=IRON, stroke=INK, stroke_width=ow)
    s.ellipse(0, -86, 34, 17, fill=s.radial([(0, "#9aa0aa"), (1, IRON)], cx="35%", cy="30%"), stroke=INK,
              stroke_width=ow)
    if lit > 0:
        s.path("M-128,6 C-128,22 128,22 128,6", stroke=FIRE_L, stroke_width=6, opacity=lit)
    s.close()


def lid_leaning(s, x, y, k, ow_px=2.2):
    """The lid stood on its edge against the hearth, seen from the front: a disc with its knob."""
    ow = ow_px / k
    group(s, x, y, k, rotate=-12)
    contact_shadow(s, 0, 0, 60, 8, 0.4)
    s.ellipse(0, -70, 70, 72, fill=s.radial([(0, "#8a8f98"), (0.55, IRON_L), (1, IRON_D)], cx="36%", cy="30%"),
              stroke=INK, stroke_width=ow)
    s.ellipse(0, -70, 56, 58, stroke=IRON_D, stroke_width=ow * 0.8, opacity=0.7)
    for a in (-135, -45, 45, 135):
        wx, wy = 36 * math.cos(math.radians(a)), -70 + 36 * math.sin(math.radians(a))
        s.circle(wx, wy, 9, fill=IRON_D, stroke=BRASS_D, stroke_width=ow * 0.6)
    s.circle(0, -70, 16, fill=s.radial([(0, "#9aa0aa"), (1, IRON)], cx="35%", cy="30%"), stroke=INK, stroke_width=ow)
    s.path("M-44,-110 C-30,-124 -10,-130 8,-128", stroke="#c4cad2", stroke_width=4, opacity=0.5, stroke_linecap="round")
    s.close()


def steam(s, x, y, k, colour="white", phase=0, height=260, spread=1.0, opacity=1.0):
    """Steam rising from (x, y): three soft plumes that swell and fade as they rise, each a
    column of overlapping puffs round a curling core. colour 'white' or 'gold'; phase (0..3)
    shifts the curls so frames can make it drift."""
    col, edge = {"white": ("#ffffff", "#e4ecee"), "gold": ("#ffe8a8", "#ffb84e")}[colour]
    group(s, x, y, k)
    for i, dx in enumerate((-44, 4, 48)):
        n = 14 + int(height / 40)
        pts = []
        for j in range(n):
            t = (j + 0.5) / n
            sway = math.sin(t * 4.2 + phase * 1.3 + i * 2.1) * 26 * spread
            pts.append((dx * spread * (1 + t * 0.5) + sway, -t * height * (0.82 + 0.18 * ((i + phase) % 2)), t))
        for px, py, t in pts:
            rr = (14 + 34 * t) * spread * (0.95 if i == 1 else 0.78)
            a = 0.42 * (1 - t) ** 0.9 * opacity
            s.circle(px, py, rr * 1.3, fill=s.radial([(0, edge, min(1, a * 0.7)), (1, edge, 0)]))
            s.circle(px, py, rr, fill=s.radial([(0, col, min(1, a * 1.3)), (0.6, col, min(1, a * 0.8)), (1, col, 0)]))
    s.close()


def fire(s, x, y, k, level="low", ow=None, logs=True):
    """The hearth fire under Pottle or in the oven: logs, embers and flames. level: 'embers',
    'low', 'high'."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    s.glow(0, -30, 170 if level != "embers" else 110, FIRE, 0.5 if level != "embers" else 0.35)
    if logs:
        for (x0, y0, x1, y1) in ((-110, -10, 60, -26), (-50, -30, 110, -8)):
            s.path("M%s,%s L%s,%s" % (x0, y0, x1, y1), stroke=INK, stroke_width=26 + 2 * ow, stroke_linecap="round")
            s.path("M%s,%s L%s,%s" % (x0, y0, x1, y1), stroke=WOOD_D, stroke_width=26, stroke_linecap="round")
            s.path("M%s,%s L%s,%s" % (x0 + 10, y0 - 6, x1 - 10, y1 - 6), stroke=EMBER, stroke_width=5, opacity=0.7,
                   stroke_linecap="round")
        s.ellipse(-112, -10, 10, 13, fill="#e6c08a", stroke=INK, stroke_width=ow * 0.7)
        s.ellipse(112, -8, 10, 13, fill="#e6c08a", stroke=INK, stroke_width=ow * 0.7)
    r = rng("embers", level)
    for i in range(14):
        s.circle(r.uniform(-90, 90), r.uniform(-14, 4), r.uniform(4, 8), fill=r.choice((EMBER, FIRE, FIRE_L)), opacity=0.9)
    if level in ("low", "high"):
        hgt = 90 if level == "low" else 160
        for (fx, fw, fh) in ((-50, 34, 0.7), (0, 46, 1.0), (48, 36, 0.8)):
            h = hgt * fh
            d = "M%s,-14 C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,-14 Z" % (
                fmt(fx - fw), fmt(fx - fw), fmt(-h * 0.5), fmt(fx - fw * 0.2), fmt(-h * 0.7), fmt(fx), fmt(-h),
                fmt(fx + fw * 0.3), fmt(-h * 0.6), fmt(fx + fw), fmt(-h * 0.4), fmt(fx + fw))
            s.path(d, fill=s.linear([(0, "#ffe8a8"), (0.5, FIRE), (1, EMBER)], x1="0%", y1="100%", x2="0%", y2="0%"),
                   opacity=0.95)
            s.path("M%s,-16 C%s,%s %s,%s %s,%s" % (fmt(fx - fw * 0.3), fmt(fx - fw * 0.3), fmt(-h * 0.3), fmt(fx),
                                                  fmt(-h * 0.4), fmt(fx + fw * 0.05), fmt(-h * 0.6)),
                   stroke="#fff6d8", stroke_width=fw * 0.35, opacity=0.8, stroke_linecap="round")
    s.close()


# Dolls ---------------------------------------------------------------------------------
DOLL_HAIR = {"bun": "#e2a04a", "button": "#4a3428", "bobbin": "#c8643a"}


def doll(s, x, y, height, which, ow=None, pose="stand", k=None):
    """A rag doll with button eyes, a stitched smile and yarn hair, in its own dress colour:
    Bun (red, hair in a bun), Button (blue, a dark bob), Bobbin (green, two orange plaits).
    (x, y) is under its feet; height is its full height in the caller's units. pose: 'stand',
    'sit' (legs forward), 'lie' (asleep on its back, for the mice's nest)."""
    kk = height / 200.0
    ow = (outline(kk) if k is None else outline(k)) if ow is None else ow
    w = ow / kk
    if pose == "lie":
        t = "translate(%s,%s) rotate(-90) scale(%s) translate(0,-40)" % (fmt(x), fmt(y), fmt(kk))
    else:
        t = "translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(kk))
    s.open(t)
    dress = DOLL_DRESS[which]
    hair = DOLL_HAIR[which]
    cloth = "#f4e6d0"
    if pose != "lie":
        contact_shadow(s, 0, 0, 56, 8, 0.3)
    # Legs: striped stockings.
    for side in (-1, 1):
        if pose == "sit":
            d = "M%s,-58 C%s,-30 %s,-14 %s,-6" % (fmt(side * 16), fmt(side * 22), fmt(side * 34), fmt(side * 46))
        else:
            d = "M%s,-60 L%s,-8" % (fmt(side * 16), fmt(side * 18))
        s.path(d, stroke=INK, stroke_width=18 + 2 * w, stroke_linecap="round")
        s.path(d, stroke=cloth, stroke_width=18, stroke_linecap="round")
        s.path(d, stroke=shade(dress, 0.2), stroke_width=18, stroke_dasharray="6,6", opacity=0.8)
    # Arms.
    for side in (-1, 1):
        d = "M%s,-118 C%s,-104 %s,-90 %s,-76" % (fmt(side * 26), fmt(side * 40), fmt(side * 46), fmt(side * 48))
        s.path(d, stroke=INK, stroke_width=16 + 2 * w, stroke_linecap="round")
        s.path(d, stroke=cloth, stroke_width=16, stroke_linecap="round")
    # Dress: a bell with a white collar and a patch.
    s.path("M-26,-128 C-34,-104 -54,-70 -56,-50 C-30,-40 30,-40 56,-50 C54,-70 34,-104 26,-128 Z",
           fill=s.linear([(0, shade(dress, 0.25)), (1, shade(dress, -0.25))]), stroke=INK, stroke_width=w,
           stroke_linejoin="round")
    s.path("M-52,-54 C-30,-46 30,-46 52,-54", stroke=shade(dress, 0.45), stroke_width=w * 1.4, stroke_dasharray="4,5")
    s.path("M-22,-128 C-12,-118 12,-118 22,-128 L18,-134 L-18,-134 Z", fill="#ffffff", stroke=INK, stroke_width=w * 0.8)
    s.rect(10, -92, 18, 16, rx=3, fill=shade(dress, -0.2), stroke=INK, stroke_width=w * 0.6, transform="rotate(12 19 -84)")
    s.path("M13,-88 l12,2 M12,-82 l12,2", stroke="#ffffff", stroke_width=1.4, opacity=0.7)
    # Head.
    if which == "bun":
        s.circle(0, -206, 22, fill=hair, stroke=INK, stroke_width=w)
        s.path("M-14,-212 q14,-8 28,0 M-16,-204 q16,-8 32,0", stroke=shade(hair, -0.3), stroke_width=2)
    elif which == "bobbin":
        for side in (-1, 1):
            d = "M%s,-168 C%s,-150 %s,-132 %s,-118" % (fmt(side * 36), fmt(side * 46), fmt(side * 46), fmt(side * 40))
            s.path(d, stroke=INK, stroke_width=14 + 2 * w, stroke_linecap="round")
            s.path(d, stroke=hair, stroke_width=14, stroke_linecap="round")
            s.path(d, stroke=shade(hair, -0.3), stroke_width=14, stroke_dasharray="3,6", opacity=0.7)
            s.circle(side * 40, -120, 6, fill=DOLL_DRESS["bobbin"], stroke=INK, stroke_width=w * 0.6)
    s.circle(0, -166, 40, fill=s.radial([(0, "#fff4e4"), (1, "#ecd8bc")], cx="40%", cy="35%"), stroke=INK,
             stroke_width=w)
    # Yarn hair over the brow: a cap of loops with a scalloped fringe.
    if which == "button":
        s.path("M-44,-150 C-50,-200 50,-200 44,-150 C40,-166 30,-176 20,-178 C12,-170 -12,-170 -22,-178 "
               "C-32,-174 -40,-164 -44,-150 Z", fill=hair, stroke=INK, stroke_width=w, stroke_linejoin="round")
        s.path("M-30,-190 q10,-6 20,0 M4,-192 q10,-6 20,0", stroke=shade(hair, 0.3), stroke_width=2, opacity=0.8)
    else:
        fringe = "M-40,-176 C-42,-214 42,-214 40,-176"
        for i in range(6):
            x0 = 40 - i * 80 / 6.0
            fringe += " A%s,%s 0 0 1 %s,-176" % (fmt(80 / 12.0), fmt(80 / 12.0 * 0.9), fmt(x0 - 80 / 6.0))
        s.path(fringe + " Z", fill=hair, stroke=INK, stroke_width=w * 0.9, stroke_linejoin="round")
        loops = " ".join("M%s,%s a7,6 0 1 1 0.1,0" % (fmt(-24 + i * 16), fmt(-198 + abs(i - 1.5) * 3)) for i in range(4))
        s.path(loops, stroke=shade(hair, -0.3), stroke_width=1.6, opacity=0.7)
        if which == "bun":
            for side in (-1, 1):
                s.path("M%s,-182 q%s,14 %s,26" % (fmt(side * 38), fmt(side * 10), fmt(side * 4)), stroke=INK,
                       stroke_width=9 + 2 * w, stroke_linecap="round")
                s.path("M%s,-182 q%s,14 %s,26" % (fmt(side * 38), fmt(side * 10), fmt(side * 4)), stroke=hair,
                       stroke_width=9, stroke_linecap="round")
    # Button eyes, stitched smile, rosy cheeks.
    for side in (-1, 1):
        s.circle(side * 15, -166, 8, fill="#2b2b35", stroke=INK, stroke_width=w * 0.6)
        s.path("M%s,-169 l5,5 M%s,-164 l5,-5" % (fmt(side * 15 - 2.5), fmt(side * 15 - 2.5)), stroke="#d8d8e0",
               stroke_width=1.4)
    s.path("M-12,-148 q12,10 24,0", stroke=APPLE_D, stroke_width=2.6, stroke_dasharray="3,2", stroke_linecap="round")
    cheeks(s, 0, -152, 24, 7, "#f2a0a0", 0.8)
    s.close()


def pocket_doll(s, x, y, k, ow=None):
    """Bobbin peeping head first out of a pocket whose top edge is at (x, y): only the doll, the
    pocket is the wearer's."""
    group(s, x, y, k)
    w = outline(k) if ow is None else ow / k
    hair = DOLL_HAIR["bobbin"]
    for side in (-1, 1):
        d = "M%s,-40 C%s,-26 %s,-12 %s,0" % (fmt(side * 26), fmt(side * 34), fmt(side * 34), fmt(side * 30))
        s.path(d, stroke=INK, stroke_width=10 + 2 * w, stroke_linecap="round")
        s.path(d, stroke=hair, stroke_width=10, stroke_linecap="round")
    s.circle(0, -36, 30, fill=s.radial([(0, "#fff4e4"), (1, "#ecd8bc")], cx="40%", cy="35%"), stroke=INK, stroke_width=w)
    s.path("M-28,-50 C-22,-72 22,-72 28,-50 C14,-58 -14,-58 -28,-50 Z", fill=hair, stroke=INK, stroke_width=w * 0.8)
    for side in (-1, 1):
        s.circle(side * 11, -36, 6, fill="#2b2b35", stroke=INK, stroke_width=w * 0.6)
    s.path("M-9,-22 q9,7 18,0", stroke=APPLE_D, stroke_width=2.2, stroke_dasharray="3,2")
    s.path("M-22,-4 L-34,-20 C-30,-26 -24,-24 -20,-16 Z", fill=DOLL_DRESS["bobbin"], stroke=INK, stroke_width=w * 0.7)
    s.close()


def _check(s, d_or_shape, colour, dark, step, ow, bbox):
    """A checked pattern laid over a shape already drawn: stripes both ways inside bbox."""
    x0, y0, x1, y1 = bbox
    d = []
    x = x0
    while x < x1:
        d.append("M%s,%s V%s" % (fmt(x), fmt(y0), fmt(y1)))
        x += step
    y = y0
    while y < y1:
        d.append("M%s,%s H%s" % (fmt(x0), fmt(y), fmt(x1)))
        y += step
    return " ".join(d)


# Farmer Hobb -------------------------------------------------------------------------------
# Pear-shaped, blue overalls over a red-checked shirt, a wide straw hat, a round nose and a
# bushy moustache. Local points: the bib pocket's top edge, the hands of each pose.
HOBB_POCKET = (0, -296)
HOBB_SHOULDERS = ((-64, -362), (64, -362))

# Poses: arms as (elbow, hand) for the left and the right side of the picture, how the body
# leans, where the eyes look and the face.
HOBB_POSES = {
    "waiting": dict(left=((-96, -270), (-14, -196)), right=((92, -272), (18, -190)), lean=-7, look=(0.1, 0.9),
                    eyes="open", mouth="flat", brows=-5),
    "asking": dict(left=((-118, -302), (-168, -232)), right=((116, -292), (96, -226)), lean=0, look=(0, 0),
                   eyes="open", mouth="o", brows=7, point=True),
    "pleased": dict(left=((-100, -286), (-50, -318)), right=((118, -300), (132, -356)), lean=2, look=(0, 0),
                    eyes="happy", mouth="beam", brows=-2),
    "hoeing": dict(left=((-70, -268), (20, -250)), right=((96, -300), (70, -330)), lean=8, look=(0.3, 0.9),
                   eyes="open", mouth="flat", brows=-4),
    "pouring": dict(left=((-100, -300), (-40, -330)), right=((104, -300), (96, -246)), lean=4, look=(-0.5, 0.7),
                    eyes="open", mouth="smile", brows=0),
    "offering": dict(left=((-100, -278), (-78, -222)), right=((96, -318), (54, -330)), lean=0, look=(0, 0),
                     eyes="open", mouth="grin", brows=3),
    "patting": dict(left=((-96, -282), (-30, -286)), right=((108, -300), (96, -228)), lean=-2, look=(0, 0),
                    eyes="happy", mouth="grin", brows=-2),
    "sitting": dict(left=((-112, -260), (-122, -330)), right=((112, -262), (124, -334)), lean=0, look=(0, 0),
                    eyes="happy", mouth="beam", brows=2, sit=True),
}


def hobb(s, x, y, k, mood="asking", ow=None, holding=None, doll_in_pocket=False, hat=True, pose=None):
    """Farmer Hobb standing (or, in 'sitting', sat down hard in the furrow) at (x, y).

    mood: 'waiting' (both hands tugging carrot leaves, eyes on the carrot), 'asking' (turned to you,
    pointing at the ground), 'pleased' (leaning on his hoe and beaming), and the frames' 'hoeing',
    'pouring', 'sitting', 'offering', 'patting' (his pocket). holding: {'left'|'right': (item, size,
    rotate)} item pictures at the hands; 'pleased' holds the hoe unless told otherwise. pose: a
    dict in the form of HOBB_POSES's entries, for a pose of the caller's own."""
    P = pose or HOBB_POSES[mood]
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    sit = P.get("sit")
    contact_shadow(s, 0, 0, 140 if not sit else 170, 18, 0.4)
    if holding is None:
        holding = {}
        if mood == "pleased":
            holding = {"right": ("item003", 330, -36)}
    drop = 110 if sit else 0
    if mood == "pleased" and "right" in holding:
        _hobb_held(s, holding, P, ow)
    if sit:
        _hobb_sitting_legs(s, ow)
    s.open("rotate(%s 0 0)" % fmt(P["lean"]) if P["lean"] else None)
    s.open("translate(0,%s)" % fmt(drop) if drop else None)
    _hobb_body(s, ow, sit, doll_in_pocket)
    _hobb_head(s, ow, P, hat)
    for side, key in ((-1, "left"), (1, "right")):
        elbow, hand_at = P[key]
        arm(s, HOBB_SHOULDERS[0 if side < 0 else 1], elbow, hand_at, CHECK, 34, ow, hand_r=20, bands="#fff0e0")
        if key == "left" and P.get("point"):
            limb(s, [hand_at, (hand_at[0] - 22, hand_at[1] + 18)], 9, SKIN, ow)
    s.close()
    s.close()
    if not (mood == "pleased" and "right" in holding):
        _hobb_held(s, holding, P, ow)
    s.close()


def _hobb_sitting_legs(s, ow):
    """Sat down hard: his legs stick out towards us, boot soles showing."""
    for side in (-1, 1):
        d = "M%s,-40 C%s,-30 %s,-20 %s,-14" % (fmt(side * 40), fmt(side * 70), fmt(side * 90), fmt(side * 100))
        s.path(d, stroke=INK, stroke_width=60 + 2 * ow, stroke_linecap="round")
        s.path(d, stroke=DRESSER_BLUE, stroke_width=60, stroke_linecap="round")
        s.ellipse(side * 118, -30, 30, 38, fill=s.radial([(0, "#8a6446"), (1, "#4a3020")], cx="40%", cy="35%"),
                  stroke=INK, stroke_width=ow)
        s.ellipse(side * 118, -24, 17, 24, fill="#3a2618", opacity=0.6)
        s.path("M%s,-12 h%s" % (fmt(side * 104), fmt(side * 26)), stroke="#2a1a10", stroke_width=3)


def _hobb_held(s, holding, P, ow):
    for key, (item, size, rotate) in holding.items():
        hx, hy = P[key][1]
        items.place(s, item, hx, hy + (110 if P.get("sit") else 0), size, rotate=rotate, ow_px=ow)


def _hobb_body(s, ow, sit, doll_in_pocket):
    """Shirt, overalls, legs and boots (not in 'sitting': its legs are drawn apart)."""
    blue = s.linear([(0, DRESSER_BLUE_L), (0.35, DRESSER_BLUE), (1, DRESSER_BLUE_D)], x1="0%", y1="0%", x2="100%",
                    y2="0%")
    # Legs and boots.
    if not sit:
        for side in (-1, 1):
            s.path("M%s,-180 L%s,-40 L%s,-40 L%s,-180 Z" % (fmt(side * 10), fmt(side * 14), fmt(side * 78), fmt(side * 84)),
                   fill=blue, stroke=INK, stroke_width=ow, stroke_linejoin="round")
            s.path("M%s,-44 C%s,-72 %s,-72 %s,-44" % (fmt(side * 12), fmt(side * 20), fmt(side * 76), fmt(side * 84)),
                   fill="#6e4a30", stroke=INK, stroke_width=ow)
            shoe(s, side * 48, 0, 56, 46, side, "#5a3a24", ow)
    # The shirt: shoulders and chest, red checks.
    shirt = "M-64,-376 C-100,-360 -120,-290 -118,-226 L118,-226 C120,-290 100,-360 64,-376 C30,-384 -30,-384 -64,-376 Z"
    s.path(shirt, fill=s.linear([(0, shade(CHECK, 0.15)), (1, CHECK_D)]), stroke=INK, stroke_width=ow)
    gingham(s, [(-64, -376), (-100, -350), (-116, -290), (-118, -226), (118, -226), (116, -290), (100, -350),
                (64, -376), (0, -384)], 16, "#fff0e0", 0.26)
    s.path(shirt, stroke=INK, stroke_width=ow)
    # Overalls: the belly of the pear, the bib with its pocket, the straps.
    belly = "M-112,-250 C-132,-190 -118,-150 -88,-150 L88,-150 C118,-150 132,-190 112,-250 C60,-236 -60,-236 -112,-250 Z"
    s.path(belly, fill=blue, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M-54,-330 C-54,-340 54,-340 54,-330 L62,-240 L-62,-240 Z", fill=blue, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    for side in (-1, 1):
        s.path("M%s,-334 L%s,-378" % (fmt(side * 48), fmt(side * 58)), stroke=INK, stroke_width=18 + 2 * ow)
        s.path("M%s,-334 L%s,-378" % (fmt(side * 48), fmt(side * 58)), stroke=DRESSER_BLUE, stroke_width=18)
        s.circle(side * 44, -326, 8, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)
    s.path("M-54,-246 C-30,-240 30,-240 54,-246", stroke=DRESSER_BLUE_L, stroke_width=2.4, stroke_dasharray="5,4")
    px, py = HOBB_POCKET
    if doll_in_pocket:
        pocket_doll(s, px, py + 6, 0.62, ow=ow * 0.62)
    s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(px - 30), fmt(py), fmt(px + 30), fmt(py), fmt(px + 28),
                                                        fmt(py + 40), fmt(px + 20), fmt(py + 48), fmt(px - 20),
                                                        fmt(py + 48), fmt(px - 28), fmt(py + 40)),
           fill=shade(DRESSER_BLUE, -0.08), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s H%s" % (fmt(px - 26), fmt(py + 6), fmt(px + 26)), stroke=DRESSER_BLUE_L, stroke_width=2.2,
           stroke_dasharray="4,3")
    s.path("M-70,-210 C-60,-176 -40,-162 -20,-160", stroke=DRESSER_BLUE_L, stroke_width=5, opacity=0.5,
           stroke_linecap="round")


def _hobb_head(s, ow, P, hat):
    hx, hy = 0, -432
    # Ears and grey tufts of hair.
    for side in (-1, 1):
        s.ellipse(side * 64, hy + 6, 14, 18, fill=SKIN, stroke=INK, stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(side * 56), fmt(hy - 30), fmt(side * 76), fmt(hy - 24), fmt(side * 76),
                                              fmt(hy - 4), fmt(side * 62), fmt(hy + 2)), fill="#b8aa9a", stroke=INK,
               stroke_width=ow * 0.8)
    s.circle(hx, hy, 64, fill=s.radial([(0, "#f8dcbc"), (0.7, SKIN), (1, SKIN_D)], cx="42%", cy="38%"), stroke=INK,
             stroke_width=ow)
    cheeks(s, hx, hy + 14, 38, 14, CHEEK, 0.55)
    look = P["look"]
    for side in (-1, 1):
        eye(s, hx + side * 25, hy - 14, 15, ow, look=look, state=P["eyes"])
        brow(s, hx + side * 27, hy - 40, 30, ow, tilt=-side * P["brows"], colour="#7a6452", width=8)
    # Mouth under the moustache, then the moustache and the round nose.
    m = P["mouth"]
    if m in ("beam", "grin", "o"):
        mouth(s, hx, hy + 30, 44 if m != "o" else 48, ow, m)
    moust = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx), fmt(hy + 10), fmt(hx - 20), fmt(hy + 4), fmt(hx - 48), fmt(hy + 10), fmt(hx - 54), fmt(hy + 30),
        fmt(hx - 40), fmt(hy + 26), fmt(hx - 24), fmt(hy + 32), fmt(hx), fmt(hy + 22),
        fmt(hx + 24), fmt(hy + 32), fmt(hx + 40), fmt(hy + 26), fmt(hx + 54), fmt(hy + 30),
        fmt(hx + 48), fmt(hy + 10), fmt(hx + 20), fmt(hy + 4), fmt(hx), fmt(hy + 10)))
    s.path(moust, fill=s.linear([(0, "#a88a70"), (1, "#6e5442")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s q10,6 20,4 M%s,%s q-10,6 -20,4" % (fmt(hx - 40), fmt(hy + 20), fmt(hx + 40), fmt(hy + 20)),
           stroke="#5a4436", stroke_width=2, opacity=0.7)
    s.circle(hx, hy + 2, 17, fill=s.radial([(0, "#f7c4a4"), (1, "#e2927a")], cx="38%", cy="35%"), stroke=INK,
             stroke_width=ow)
    s.circle(hx - 5, hy - 3, 5, fill="#ffffff", opacity=0.6)
    if m == "flat":
        s.path("M%s,%s q8,-3 16,0" % (fmt(hx - 8), fmt(hy + 40)), stroke=INK, stroke_width=ow, stroke_linecap="round")
    if hat:
        _straw_hat(s, hx, hy - 52, ow)


def _straw_hat(s, x, y, ow):
    """Hobb's wide straw hat; (x, y) is the middle of the brim."""
    straw = s.linear([(0, "#f6dc92"), (0.5, STRAW), (1, STRAW_D)])
    s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(x - 60), fmt(y + 2), fmt(x - 62), fmt(y - 80), fmt(x + 62), fmt(y - 80),
                                           fmt(x + 60), fmt(y + 2)), fill=straw, stroke=INK, stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 60), fmt(y - 12), fmt(x - 30), fmt(y - 4), fmt(x + 30), fmt(y - 4),
                                         fmt(x + 60), fmt(y - 12)), stroke=APPLE, stroke_width=12)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 60), fmt(y - 12), fmt(x - 30), fmt(y - 4), fmt(x + 30), fmt(y - 4),
                                         fmt(x + 60), fmt(y - 12)), stroke=INK, stroke_width=ow * 0.6,
           transform="translate(0,6)", opacity=0.5)
    brim = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - 132), fmt(y + 8), fmt(x - 120), fmt(y - 22), fmt(x + 120), fmt(y - 22), fmt(x + 132), fmt(y + 8),
        fmt(x + 110), fmt(y + 30), fmt(x - 110), fmt(y + 30), fmt(x - 132), fmt(y + 8))
    s.path(brim, fill=straw, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    weave = " ".join("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 124 + i * 4), fmt(y + 8 + i * 2), fmt(x - 60), fmt(y - 4 + i * 4),
                                                   fmt(x + 60), fmt(y - 4 + i * 4), fmt(x + 124 - i * 4), fmt(y + 8 + i * 2))
                     for i in (1, 4, 7))
    s.path(weave, stroke=STRAW_D, stroke_width=2, opacity=0.7)
    # The sheen sits on the crown's lit shoulder, a few units inside its outline (the crown
    # peaks 60 above the brim's middle).
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x - 40), fmt(y - 26), fmt(x - 36), fmt(y - 42), fmt(x - 22), fmt(y - 50),
                                         fmt(x - 4), fmt(y - 51)), stroke="#fff4c8", stroke_width=4, opacity=0.7,
           stroke_linecap="round")


# Nan Tansy -----------------------------------------------------------------------------------
# Small and round in a purple shawl, a white bun, round glasses over big eyes, in her rocking
# chair. Her parts are drawn separately too, because her waiting picture is only her hands.
NAN_HEAD = (0, -382)
NAN_LAP = (0, -226)
NAN_SKIRT = "#5e6a8a"

NAN_HANDS = {
    "lap": ((-22, -226), (24, -222)),
    "needles_out": ((-40, -282), (40, -282)),
    "knitting": ((-36, -270), (36, -268)),
    "take": ((-30, -300), (30, -300)),
    "key_out": ((-26, -228), (56, -300)),
}

NAN_HEADS = {
    "asleep": dict(eyes="closed", mouth="o", tilt=12, brows=0, look=(0, 0)),
    "awake": dict(eyes="open", mouth="smile", tilt=0, brows=0, look=(0, 0)),
    "asking": dict(eyes="open", mouth="wobble", tilt=-4, brows=7, look=(0, -0.2)),
    "sniff": dict(eyes="open", mouth="flat", tilt=-8, brows=4, look=(0, -0.7)),
    "talk": dict(eyes="open", mouth="o", tilt=0, brows=3, look=(0, 0)),
    "smile": dict(eyes="open", mouth="grin", tilt=4, brows=-2, look=(0, 0)),
    "pleased": dict(eyes="happy", mouth="grin", tilt=6, brows=-2, look=(0, 0)),
}

NAN_MOODS = {
    "asleep": ("asleep", "lap"), "waiting": ("awake", "lap"), "asking": ("asking", "needles_out"),
    "pleased": ("pleased", "knitting"), "sniff": ("sniff", "lap"), "talk": ("talk", "lap"),
    "smile": ("smile", "lap"), "take": ("smile", "take"), "give": ("pleased", "key_out"),
}


def nan(s, x, y, k, mood="waiting", ow=None, chair=True, head=None, hands=None):
    """Nan Tansy in her rocking chair at (x, y) (the floor under the chair's middle).

    mood: 'asleep' (nodding, eyes shut, Zs, hands in her lap), 'waiting' (awake, hands in her lap),
    'asking' (holding out her empty knitting needles), 'pleased' (knitting the red wool, smiling),
    the talk frames 'sniff', 'talk', 'smile', and the give frames 'take' (her hands out for the wool)
    and 'give' (holding out the dresser key). head and hands override the mood's parts."""
    h_name, hands_name = NAN_MOODS[mood]
    h_name = head or h_name
    hands_name = hands or hands_name
    ow_ = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    if chair:
        rocking_chair(s, ow_, part="back")
    nan_body(s, ow_)
    nan_head(s, ow_, h_name)
    if chair:
        rocking_chair(s, ow_, part="arms")
    nan_hands(s, ow_, hands_name)
    if h_name == "asleep":
        zzz(s, 70, -470, 26, ow_)
    s.close()


def rocking_chair(s, ow, part="back"):
    wood = s.linear([(0, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    if part == "back":
        contact_shadow(s, 0, 0, 170, 16, 0.4)
        for side in (-1, 1):
            s.rect(side * 104 - 9, -560, 18, 390, rx=8, fill=wood, stroke=INK, stroke_width=ow)
            s.circle(side * 104, -566, 14, fill=WOOD_L, stroke=INK, stroke_width=ow)
        s.path("M-112,-540 C-60,-580 60,-580 112,-540 L112,-500 C60,-530 -60,-530 -112,-500 Z", fill=wood, stroke=INK,
               stroke_width=ow)
        for i in range(-2, 3):
            s.rect(i * 36 - 6, -530, 12, 300, rx=5, fill=shade(WOOD, -0.1), stroke=INK, stroke_width=ow * 0.8)
        # Rockers and legs.
        s.path("M-170,-20 C-100,6 100,6 170,-20", stroke=INK, stroke_width=16 + 2 * ow, stroke_linecap="round")
        s.path("M-170,-20 C-100,6 100,6 170,-20", stroke=WOOD, stroke_width=16, stroke_linecap="round")
        for side in (-1, 1):
            s.rect(side * 96 - 8, -190, 16, 186, rx=6, fill=wood, stroke=INK, stroke_width=ow)
        s.path("M-118,-198 L118,-198 L108,-170 L-108,-170 Z", fill=shade(WOOD, 0.1), stroke=INK, stroke_width=ow)
        # A patchwork cushion.
        s.path("M-100,-420 C-100,-470 100,-470 100,-420 L100,-220 L-100,-220 Z", fill=s.linear([(0, "#d8a0a0"),
                                                                                             (1, "#b07070")]),
               stroke=INK, stroke_width=ow * 0.8, opacity=0.9)
    else:
        for side in (-1, 1):
            s.path("M%s,-300 C%s,-310 %s,-312 %s,-300" % (fmt(side * 118), fmt(side * 140), fmt(side * 150), fmt(side * 148)),
                   stroke=INK, stroke_width=18 + 2 * ow, stroke_linecap="round")
            s.path("M%s,-300 L%s,-300" % (fmt(side * 112), fmt(side * 150)), stroke=INK, stroke_width=18 + 2 * ow,
                   stroke_linecap="round")
            s.path("M%s,-300 L%s,-300" % (fmt(side * 112), fmt(side * 150)), stroke=WOOD_L, stroke_width=18,
                   stroke_linecap="round")
            s.rect(side * 140 - 7, -300, 14, 110, rx=5, fill=wood, stroke=INK, stroke_width=ow)


def nan_body(s, ow):
    """Her skirt over her knees, little shoes, the round body under the shawl (no head, no hands)."""
    for side in (-1, 1):
        s.rect(side * 30 - 12, -140, 24, 110, rx=10, fill="#ece2d2", stroke=INK, stroke_width=ow)
        s.path("M%s,-36 C%s,-52 %s,-52 %s,-36 L%s,-20 C%s,-8 %s,-8 %s,-20 Z" % (
            fmt(side * 30 - 20), fmt(side * 30 - 16), fmt(side * 30 + 20), fmt(side * 30 + 22), fmt(side * 30 + 26),
            fmt(side * 30 + 20), fmt(side * 30 - 22), fmt(side * 30 - 24)), fill="#3a2a2a", stroke=INK, stroke_width=ow)
    skirt = "M-96,-250 C-112,-200 -104,-150 -90,-130 C-40,-116 40,-116 90,-130 C104,-150 112,-200 96,-250 Z"
    s.path(skirt, fill=s.linear([(0, shade(NAN_SKIRT, 0.2)), (1, shade(NAN_SKIRT, -0.3))]), stroke=INK, stroke_width=ow)
    s.path("M-30,-240 C-36,-190 -40,-150 -44,-124 M30,-240 C36,-190 40,-150 44,-124", stroke=shade(NAN_SKIRT, -0.35),
           stroke_width=2.4, opacity=0.7)
    # A white apron over the lap.
    s.path("M-58,-262 L58,-262 C62,-210 60,-160 54,-132 C20,-124 -20,-124 -54,-132 C-60,-160 -62,-210 -58,-262 Z",
           fill=s.linear([(0, "#fffaf0"), (1, "#e2d8c8")]), stroke=INK, stroke_width=ow * 0.9)
    s.path("M-50,-140 C-20,-132 20,-132 50,-140", stroke="#c8b8a0", stroke_width=2, stroke_dasharray="4,4")
    # The round body and the shawl over the shoulders, knotted at the front, fringed.
    s.path("M-84,-330 C-110,-300 -104,-262 -84,-246 L84,-246 C104,-262 110,-300 84,-330 C40,-350 -40,-350 -84,-330 Z",
           fill="#e8dccc", stroke=INK, stroke_width=ow)
    shawl = "M-96,-334 C-118,-300 -110,-268 -90,-250 L0,-206 L90,-250 C110,-268 118,-300 96,-334 C50,-360 -50,-360 -96,-334 Z"
    s.path(shawl, fill=s.linear([(0, shade(SHAWL, 0.25)), (0.6, SHAWL), (1, SHAWL_D)]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    fringe = " ".join("M%s,%s l%s,14" % (fmt(-88 + i * 11), fmt(-250 + i * 5.5 if i < 8 else -250 + (16 - i) * 5.5),
                                       fmt(-2 if i < 8 else 2)) for i in range(17))
    s.path(fringe, stroke=SHAWL_D, stroke_width=3.4, stroke_linecap="round")
    s.path("M-70,-320 C-40,-300 40,-300 70,-320", stroke=shade(SHAWL, 0.4), stroke_width=2.4, stroke_dasharray="2,6",
           opacity=0.9)
    s.path("M-10,-290 C-20,-280 -10,-262 0,-262 C10,-262 20,-280 10,-290 Z", fill=SHAWL_D, stroke=INK,
           stroke_width=ow * 0.8)


def nan_head(s, ow, name="awake"):
    H = NAN_HEADS[name]
    hx, hy = NAN_HEAD
    s.open("rotate(%s %s %s)" % (fmt(H["tilt"]), fmt(hx), fmt(hy + 50)) if H["tilt"] else None)
    s.circle(hx, hy - 66, 28, fill=HAIR_WHITE, stroke=INK, stroke_width=ow)
    s.path("M%s,%s q10,-12 24,-4" % (fmt(hx - 14), fmt(hy - 70)), stroke="#c8c2b8", stroke_width=2.4)
    s.circle(hx, hy, 62, fill=s.radial([(0, "#f8dcbc"), (0.7, SKIN), (1, SKIN_D)], cx="42%", cy="38%"), stroke=INK,
             stroke_width=ow)
    # White hair swept back from a middle parting.
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 64), fmt(hy + 4), fmt(hx - 72), fmt(hy - 60), fmt(hx - 20), fmt(hy - 72), fmt(hx), fmt(hy - 60),
        fmt(hx + 20), fmt(hy - 72), fmt(hx + 72), fmt(hy - 60), fmt(hx + 64), fmt(hy + 4),
        fmt(hx + 50), fmt(hy - 30), fmt(hx + 24), fmt(hy - 44), fmt(hx), fmt(hy - 52),
        fmt(hx - 24), fmt(hy - 44), fmt(hx - 50), fmt(hy - 30), fmt(hx - 64), fmt(hy + 4)),
        fill=s.linear([(0, "#ffffff"), (1, "#dcd6cc")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s M%s,%s C%s,%s %s,%s %s,%s" % (
        fmt(hx - 8), fmt(hy - 56), fmt(hx - 30), fmt(hy - 50), fmt(hx - 50), fmt(hy - 36), fmt(hx - 58), fmt(hy - 10),
        fmt(hx + 8), fmt(hy - 56), fmt(hx + 30), fmt(hy - 50), fmt(hx + 50), fmt(hy - 36), fmt(hx + 58), fmt(hy - 10)),
        stroke="#c8c2b8", stroke_width=2.2)
    cheeks(s, hx, hy + 18, 36, 13, CHEEK, 0.6)
    for side in (-1, 1):
        ex = hx + side * 24
        eye(s, ex, hy - 4, 15, ow, look=H["look"], state=H["eyes"])
        brow(s, ex, hy - 32, 22, ow, tilt=-side * H["brows"], colour="#b8b0a4", width=5)
    # Round glasses over the big eyes.
    s.circle(hx - 24, hy - 4, 22, stroke=BRASS_D, stroke_width=ow * 1.1)
    s.circle(hx + 24, hy - 4, 22, stroke=BRASS_D, stroke_width=ow * 1.1)
    s.path("M%s,%s q4,-5 8,0" % (fmt(hx - 4), fmt(hy - 8)), stroke=BRASS_D, stroke_width=ow)
    s.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(hx - 46), fmt(hy - 8), fmt(hx - 60), fmt(hy - 12), fmt(hx + 46),
                                            fmt(hy - 8), fmt(hx + 60), fmt(hy - 12)), stroke=BRASS_D, stroke_width=ow)
    for side in (-1, 1):
        s.path("M%s,%s a14,14 0 0 1 12,-6" % (fmt(hx + side * 24 - 14), fmt(hy - 12)), stroke="#ffffff",
               stroke_width=2.4, opacity=0.7)
    s.path("M%s,%s q5,8 0,12" % (fmt(hx + 1), fmt(hy + 6)), stroke=SKIN_D, stroke_width=ow, stroke_linecap="round")
    mouth(s, hx, hy + 30, 30, ow, H["mouth"])
    s.close()


def nan_hands(s, ow, pose="lap", skin=SKIN):
    """Nan's hands in one of NAN_HANDS's poses, with what they hold; her sleeves come out from under
    the shawl."""
    (lx, ly), (rx, ry) = NAN_HANDS[pose]
    sleeve = "#b49ac4"
    for (sx, sy), (hx, hy) in (((-70, -290), (lx, ly)), ((70, -290), (rx, ry))):
        limb(s, [(sx, sy), ((sx + hx) / 2.0, max(sy, hy) + 8), (hx, hy)], 24, sleeve, ow)
    if pose == "needles_out":
        for d in ("M-60,-250 L20,-330", "M60,-250 L-20,-330"):
            s.path(d, stroke=INK, stroke_width=6 + 2 * ow * 0.6, stroke_linecap="round")
            s.path(d, stroke="#c8ccd4", stroke_width=6, stroke_linecap="round")
        s.circle(-60, -250, 7, fill=APPLE_D, stroke=INK, stroke_width=ow * 0.6)
        s.circle(60, -250, 7, fill=APPLE_D, stroke=INK, stroke_width=ow * 0.6)
    elif pose == "knitting":
        items.place(s, "item014", 0, -200, 64, ow_px=ow)
        s.path("M-20,-210 C-40,-240 -30,-258 -10,-262", stroke=APPLE, stroke_width=3)
        s.path("M-30,-268 L-26,-226 C-8,-216 12,-216 30,-226 L30,-266 Z", fill=APPLE, stroke=INK, stroke_width=ow * 0.8)
        rows = " ".join("M-28,%s h56" % fmt(-258 + i * 8) for i in range(5))
        s.path(rows, stroke=APPLE_D, stroke_width=2, stroke_dasharray="4,3")
        for d in ("M-70,-300 L10,-250", "M70,-300 L-10,-250"):
            s.path(d, stroke=INK, stroke_width=6 + 2 * ow * 0.6, stroke_linecap="round")
            s.path(d, stroke="#c8ccd4", stroke_width=6, stroke_linecap="round")
    for hx, hy in ((lx, ly), (rx, ry)):
        hand(s, hx, hy, 15, ow, skin)
    if pose == "key_out":
        items.place(s, "item010", rx + 10, ry - 30, 90, rotate=10, ow_px=ow)
    elif pose == "take":
        pass


# Wick the bridge keeper -----------------------------------------------------------------------
# Tall and thin in a long dark-green coat with brass buttons, a peaked cap, a long nose under
# bushy brows, a money tin on a strap at his hip.
WICK_SHOULDERS = ((-50, -432), (50, -432))
WICK_TIN = (54, -300)          # the middle of the tin's slot
WICK_HEAD = (0, -508)

WICK_POSES = {
    "waiting": dict(left=((-56, -330), (34, -360)), right=((58, -336), (-30, -366)), lean=5, look=(0, 0),
                    eyes="closed", mouth="flat", brows=(0, 0), zzz=True, folded=True),
    "asking": dict(left=((-72, -330), (-40, -290)), right=((100, -380), (104, -346)), lean=0, look=(0.1, 0),
                   eyes="open", mouth="smile", brows=(0, 9), palm=True),
    "pleased": dict(left=((-86, -350), (-112, -300)), right=((30, -372), (-8, -380)), lean=0, bow=28, look=(0, 0.4),
                    eyes="happy", mouth="grin", brows=(0, 0)),
    "clink": dict(left=((-72, -330), (-40, -290)), right=((96, -366), (64, -338)), lean=0, look=(0.4, 0.9),
                  eyes="open", mouth="smile", brows=(2, 2), coin=True),
    "tick": dict(left=((-72, -330), (-40, -290)), right=((110, -400), (120, -470)), lean=-2, look=(0.8, -0.8),
                 eyes="open", mouth="o", brows=(4, 4), finger=True),
    "lift": dict(left=((-92, -470), (-96, -560)), right=((72, -360), (50, -312)), lean=-4, look=(-0.6, -0.8),
                 eyes="open", mouth="grin", brows=(3, 3)),
}


def wick(s, x, y, k, mood="asking", ow=None, pose=None):
    """Wick standing at (x, y). mood: 'waiting' (arms folded, eyes shut, dozing), 'asking' (palm
    held out over his money tin, one eyebrow up), 'pleased' (bowing), and the pay frames 'clink'
    (a penny into the tin), 'tick' (ticking it off, looking up), 'lift' (swinging the barrier up;
    his left hand is raised where the barrier's pole would be). pose: a dict in the form of
    WICK_POSES's entries, for a pose of the caller's own."""
    P = pose or WICK_POSES[mood]
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    contact_shadow(s, 0, 0, 90, 14, 0.42)
    s.open("rotate(%s 0 0)" % fmt(P["lean"]) if P["lean"] else None)
    _wick_legs(s, ow)
    bow = P.get("bow", 0)
    s.open("rotate(%s 0 -250)" % fmt(bow) if bow else None)
    _wick_coat(s, ow)
    if not P.get("folded"):
        _wick_arm(s, ow, "left", P)
    _wick_head(s, ow, P)
    if P.get("folded"):
        _wick_arm(s, ow, "left", P)
        _wick_arm(s, ow, "right", P)
    else:
        _wick_arm(s, ow, "right", P)
    s.close()
    s.close()
    if P.get("zzz"):
        zzz(s, 60, -600, 24, ow)
    s.close()


def _wick_legs(s, ow):
    for side in (-1, 1):
        s.rect(side * 24 - 13, -170, 26, 150, rx=8, fill="#3a3440", stroke=INK, stroke_width=ow)
        shoe(s, side * 26, 0, 40, 30, side, "#2a2424", ow)


def _wick_coat(s, ow):
    coat = s.linear([(0, shade(COAT, 0.2)), (0.4, COAT), (1, COAT_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    s.path("M-52,-444 C-66,-420 -70,-300 -82,-140 C-40,-128 40,-128 82,-140 C70,-300 66,-420 52,-444 "
           "C20,-456 -20,-456 -52,-444 Z", fill=coat, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M0,-436 L-4,-136", stroke=COAT_D, stroke_width=ow * 1.2)
    # Lapels and a high collar.
    s.path("M-34,-450 L-6,-380 L-30,-396 Z M34,-450 L6,-380 L30,-396 Z", fill=shade(COAT, 0.12), stroke=INK,
           stroke_width=ow * 0.8, stroke_linejoin="round")
    s.path("M-36,-452 C-20,-470 20,-470 36,-452 L24,-440 C10,-450 -10,-450 -24,-440 Z", fill=COAT_D, stroke=INK,
           stroke_width=ow * 0.8)
    for i in range(5):
        for side in (-1, 1):
            s.circle(side * 14 - 2, -380 + i * 44, 5.5, fill=s.radial([(0, BRASS_L), (1, BRASS_D)], cx="35%", cy="35%"),
                     stroke=INK, stroke_width=ow * 0.6)
    s.path("M-60,-230 L-24,-230 M24,-230 L60,-230", stroke=COAT_D, stroke_width=3)
    # The strap across him and the money tin at his hip.
    s.path("M-46,-440 L64,-310", stroke=INK, stroke_width=12 + 2 * ow)
    s.path("M-46,-440 L64,-310", stroke="#7a4a2a", stroke_width=12)
    tx, ty = WICK_TIN
    s.rect(tx - 32, ty - 10, 64, 56, rx=8, fill=s.linear([(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)], x1="0%", y1="0%",
                                                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow)
    s.rect(tx - 34, ty - 14, 68, 14, rx=5, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.8)
    s.rect(tx - 14, ty - 10, 28, 5, rx=2, fill=INK)
    s.path("M%s,%s v40" % (fmt(tx - 24), fmt(ty + 2)), stroke="#fff0b8", stroke_width=3, opacity=0.6)


def _wick_arm(s, ow, key, P):
    elbow, hand_at = P[key]
    shoulder = WICK_SHOULDERS[0 if key == "left" else 1]
    limb(s, [shoulder, elbow, hand_at], 26, COAT, ow)
    dx, dy = hand_at[0] - elbow[0], hand_at[1] - elbow[1]
    ln = math.hypot(dx, dy) or 1
    s.circle(hand_at[0] - dx / ln * 12, hand_at[1] - dy / ln * 12, 14, fill=COAT_D, stroke=INK, stroke_width=ow * 0.8)
    if key == "right" and P.get("palm"):
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(hand_at[0] - 18), fmt(hand_at[1]), fmt(hand_at[0] - 16), fmt(hand_at[1] + 16), fmt(hand_at[0] + 28),
            fmt(hand_at[1] + 16), fmt(hand_at[0] + 32), fmt(hand_at[1] - 2), fmt(hand_at[0] + 18), fmt(hand_at[1] + 2),
            fmt(hand_at[0] - 4), fmt(hand_at[1] + 2), fmt(hand_at[0] - 18), fmt(hand_at[1])),
            fill=SKIN, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.path("M%s,%s l10,-8" % (fmt(hand_at[0] - 12), fmt(hand_at[1] + 2)), stroke=INK, stroke_width=ow)
    else:
        hand(s, hand_at[0], hand_at[1], 15, ow)
    if key == "right" and P.get("finger"):
        limb(s, [hand_at, (hand_at[0] + 2, hand_at[1] - 24)], 7, SKIN, ow)
    if key == "right" and P.get("coin"):
        items.place(s, "item013", hand_at[0] - 6, hand_at[1] + 16, 34, ow_px=ow)


def _wick_head(s, ow, P):
    hx, hy = WICK_HEAD
    s.rect(hx - 14, hy + 40, 28, 24, fill=SKIN_D, stroke=INK, stroke_width=ow)
    for side in (-1, 1):
        s.ellipse(hx + side * 44, hy + 4, 10, 15, fill=SKIN, stroke=INK, stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx + side * 36), fmt(hy - 26), fmt(hx + side * 50), fmt(hy - 10),
                                              fmt(hx + side * 50), fmt(hy + 16), fmt(hx + side * 40), fmt(hy + 28)),
               stroke="#b8b0a6", stroke_width=9, stroke_linecap="round")
    s.ellipse(hx, hy, 42, 56, fill=s.radial([(0, "#f8dcbc"), (0.7, SKIN), (1, SKIN_D)], cx="42%", cy="38%"),
              stroke=INK, stroke_width=ow)
    cheeks(s, hx, hy + 18, 26, 9, CHEEK, 0.45)
    for side, b in zip((-1, 1), P["brows"]):
        eye(s, hx + side * 19, hy - 12, 13, ow, look=P["look"], state=P["eyes"])
        # Bushy brows: a thick grey tuft each, one of them raised when he asks.
        s.path("M%s,%s q%s,%s %s,%s" % (fmt(hx + side * 6), fmt(hy - 30 - b * 0.4), fmt(side * 14), fmt(-10 - b),
                                        fmt(side * 30), fmt(-2 - b * 0.3)), stroke="#8a847c", stroke_width=14,
               stroke_linecap="round")
        s.path("M%s,%s q%s,%s %s,%s" % (fmt(hx + side * 6), fmt(hy - 30 - b * 0.4), fmt(side * 14), fmt(-10 - b),
                                        fmt(side * 30), fmt(-2 - b * 0.3)), stroke="#d8d2c8", stroke_width=5,
               stroke_linecap="round")
    # The long nose.
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 5), fmt(hy - 2), fmt(hx - 8), fmt(hy + 16), fmt(hx + 8), fmt(hy + 32), fmt(hx + 22), fmt(hy + 34),
        fmt(hx + 28), fmt(hy + 24), fmt(hx + 14), fmt(hy + 10), fmt(hx + 6), fmt(hy - 2)),
        fill=s.linear([(0, "#f6c8a8"), (1, "#e0987c")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    mouth(s, hx - 2, hy + 40, 30, ow, P["mouth"])
    # The peaked cap with its brass badge: a crown wider at the top, a band, a black peak.
    s.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        fmt(hx - 42), fmt(hy - 40), fmt(hx - 56), fmt(hy - 82), fmt(hx - 30), fmt(hy - 96), fmt(hx + 30), fmt(hy - 96),
        fmt(hx + 56), fmt(hy - 82), fmt(hx + 42), fmt(hy - 40)),
        fill=s.linear([(0, shade(COAT, 0.2)), (1, COAT_D)]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 50), fmt(hy - 84), fmt(hx - 20), fmt(hy - 76), fmt(hx + 20),
                                         fmt(hy - 76), fmt(hx + 50), fmt(hy - 84)), stroke=COAT_D, stroke_width=ow)
    s.rect(hx - 44, hy - 54, 88, 16, rx=4, fill="#1e2a24", stroke=INK, stroke_width=ow * 0.8)
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 46), fmt(hy - 40), fmt(hx - 20), fmt(hy - 30), fmt(hx + 20), fmt(hy - 30), fmt(hx + 46), fmt(hy - 40),
        fmt(hx + 42), fmt(hy - 24), fmt(hx - 42), fmt(hy - 24), fmt(hx - 46), fmt(hy - 40)),
        fill="#1e1e22", stroke=INK, stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 30), fmt(hy - 34), fmt(hx - 10), fmt(hy - 30), fmt(hx + 10),
                                         fmt(hy - 30), fmt(hx + 24), fmt(hy - 34)), stroke="#6a6a74", stroke_width=2.4)
    s.circle(hx, hy - 64, 9, fill=s.radial([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow * 0.7)


# Posy ----------------------------------------------------------------------------------------
# Small, a big round head, two plaits with yellow ribbons, freckles, a yellow pinafore.
POSY_HEAD = (0, -250)
POSY_HAIR = "#9a5a32"

POSY_POSES = {
    "waiting": dict(eyes=None, mouth=None, look=(0, 0), hands="knees", legs="knees"),
    "asking": dict(eyes="teary", mouth="wobble", look=(0, -0.7), hands="hug_ladle", legs="hang", brows=6),
    "pleased": dict(eyes="happy", mouth="beam", look=(0, 0), hands="clap", legs="hang", brows=-2),
    "jump": dict(eyes="happy", mouth="beam", look=(0, 0), hands="up", legs="stand", brows=-2),
    "hug_dolls": dict(eyes="happy", mouth="grin", look=(0, 0), hands="hug_dolls", legs="stand", brows=-2),
    "give_ladle": dict(eyes="open", mouth="grin", look=(0, 0), hands="give_ladle", legs="stand", brows=0),
}


def posy(s, x, y, k, mood="asking", ow=None, pose=None):
    """Posy at (x, y): the edge of the seat she sits on, or the floor in the standing frames.

    mood: 'waiting' (face buried in her knees), 'asking' (looking up, teary, hugging Pottle's ladle),
    'pleased' (beaming, clapping), and the hug frames 'jump' (she jumps up), 'hug_dolls' (all three
    dolls in her arms), 'give_ladle' (holding the ladle out). pose: a dict in the form of
    POSY_POSES's entries (eyes, mouth, look, hands, legs, brows) mixing the existing parts."""
    P = pose or POSY_POSES[mood]
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k)
    standing = P["legs"] == "stand"
    lift = -104 if standing else 0
    if standing:
        contact_shadow(s, 0, 0, 80, 12, 0.4)
        for side in (-1, 1):
            s.rect(side * 20 - 10, -110, 20, 90, rx=8, fill="#f4eee4", stroke=INK, stroke_width=ow)
            shoe(s, side * 21, 0, 26, 24, side, APPLE_D, ow)
    s.open("translate(0,%s)" % fmt(lift) if lift else None)
    if P["legs"] == "hang":
        for side in (-1, 1):
            s.rect(side * 22 - 10, -14, 20, 96, rx=8, fill="#f4eee4", stroke=INK, stroke_width=ow)
            shoe(s, side * 23, 100, 26, 24, side, APPLE_D, ow)
    _posy_body(s, ow, P)
    if P["hands"] == "knees":
        _posy_bowed(s, ow)
    else:
        _posy_head(s, ow, P)
        _posy_hands(s, ow, P)
    s.close()
    s.close()


def _posy_body(s, ow, P):
    if P["legs"] == "knees":
        # Knees drawn up under the skirt's hem.
        s.path("M-70,-10 C-80,-60 -60,-150 -36,-160 L36,-160 C60,-150 80,-60 70,-10 Z",
               fill=s.linear([(0, shade(PINAFORE, 0.2)), (1, PINAFORE_D)]), stroke=INK, stroke_width=ow)
        for side in (-1, 1):
            s.ellipse(side * 30, -6, 22, 12, fill=APPLE_D, stroke=INK, stroke_width=ow)
        return
    s.path("M-48,-170 C-60,-130 -80,-40 -86,-8 C-40,4 40,4 86,-8 C80,-40 60,-130 48,-170 Z",
           fill="#f8f4ec", stroke=INK, stroke_width=ow)
    pin = "M-40,-150 L40,-150 C50,-100 70,-40 78,-10 C40,0 -40,0 -78,-10 C-70,-40 -50,-100 -40,-150 Z"
    s.path(pin, fill=s.linear([(0, shade(PINAFORE, 0.25)), (1, PINAFORE_D)]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.path("M-72,-18 C-30,-8 30,-8 72,-18", stroke="#ffffff", stroke_width=3, stroke_dasharray="6,5", opacity=0.8)
    s.rect(-20, -110, 40, 30, rx=6, fill=shade(PINAFORE, -0.1), stroke=INK, stroke_width=ow * 0.8)
    s.circle(0, -96, 7, fill=APPLE, stroke=INK, stroke_width=ow * 0.5)
    for side in (-1, 1):
        s.path("M%s,-150 L%s,-176" % (fmt(side * 32), fmt(side * 40)), stroke=INK, stroke_width=12 + 2 * ow)
        s.path("M%s,-150 L%s,-176" % (fmt(side * 32), fmt(side * 40)), stroke=PINAFORE, stroke_width=12)


def _plait(s, side, ow, top=(0, 0), droop=0):
    x0, y0 = top
    d = [(x0, y0), (x0 + side * 18, y0 + 40), (x0 + side * 20, y0 + 80 + droop)]
    limb(s, d, 22, POSY_HAIR, ow)
    s.path(smooth(d), stroke=shade(POSY_HAIR, -0.35), stroke_width=22, stroke_dasharray="4,9", opacity=0.6)
    ex, ey = d[-1]
    # Yellow ribbon bow.
    s.path("M%s,%s l%s,-14 l0,28 Z M%s,%s l%s,-14 l0,28 Z" % (fmt(ex), fmt(ey), fmt(-18), fmt(ex), fmt(ey), fmt(18)),
           fill=PINAFORE, stroke=INK, stroke_width=ow * 0.8, stroke_linejoin="round")
    s.circle(ex, ey, 6, fill=PINAFORE_D, stroke=INK, stroke_width=ow * 0.6)
    s.path("M%s,%s q%s,14 %s,22" % (fmt(ex - 4), fmt(ey + 4), fmt(-4), fmt(-2)), stroke=POSY_HAIR, stroke_width=8,
           stroke_linecap="round")


def _posy_head(s, ow, P):
    hx, hy = POSY_HEAD
    for side in (-1, 1):
        _plait(s, side, ow, top=(hx + side * 68, hy + 10))
    s.circle(hx, hy, 82, fill=s.radial([(0, "#fbe0c4"), (0.7, SKIN), (1, SKIN_D)], cx="42%", cy="40%"), stroke=INK,
             stroke_width=ow)
    # Hair: a cap with a side parting and a soft fringe.
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 84), fmt(hy + 6), fmt(hx - 92), fmt(hy - 86), fmt(hx + 20), fmt(hy - 118), fmt(hx + 70), fmt(hy - 60),
        fmt(hx + 86), fmt(hy - 40), fmt(hx + 88), fmt(hy - 10), fmt(hx + 84), fmt(hy + 8),
        fmt(hx + 70), fmt(hy - 36), fmt(hx + 40), fmt(hy - 50), fmt(hx - 10), fmt(hy - 52),
        fmt(hx - 40), fmt(hy - 40), fmt(hx - 70), fmt(hy - 30), fmt(hx - 84), fmt(hy + 6)),
        fill=s.linear([(0, shade(POSY_HAIR, 0.2)), (1, shade(POSY_HAIR, -0.2))]), stroke=INK, stroke_width=ow,
        stroke_linejoin="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 44), fmt(hy - 62), fmt(hx - 14), fmt(hy - 76), fmt(hx + 26),
                                         fmt(hy - 74), fmt(hx + 46), fmt(hy - 58)), stroke="#c88a5a", stroke_width=5,
           opacity=0.7, stroke_linecap="round")
    cheeks(s, hx, hy + 24, 46, 15, CHEEK, 0.6)
    for side in (-1, 1):
        fx = hx + side * 46
        for (dx, dy) in ((-8, 14), (0, 20), (8, 14), (4, 26)):
            s.circle(fx + dx, hy + dy, 2.4, fill="#b86a4a", opacity=0.8)
        eye(s, hx + side * 30, hy - 2, 20, ow, look=P["look"], state=P["eyes"])
        b = P.get("brows", 0)
        brow(s, hx + side * 30, hy - 34, 24, ow, tilt=-side * b, colour=shade(POSY_HAIR, -0.2), width=5)
    s.path("M%s,%s q4,6 0,9" % (fmt(hx + 1), fmt(hy + 14)), stroke=SKIN_D, stroke_width=ow, stroke_linecap="round")
    mouth(s, hx, hy + 38, 32, ow, P["mouth"])


def _posy_bowed(s, ow):
    """Her head bowed onto her knees: only the top of the head and the plaits show, arms round her
    knees."""
    hx, hy = 0, -196
    for side in (-1, 1):
        _plait(s, side, ow, top=(hx + side * 60, hy + 30), droop=10)
    s.ellipse(hx, hy, 80, 70, fill=s.linear([(0, shade(POSY_HAIR, 0.2)), (1, shade(POSY_HAIR, -0.25))]), stroke=INK,
              stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 4), fmt(hy - 70), fmt(hx - 8), fmt(hy - 40), fmt(hx - 4),
                                         fmt(hy - 10), fmt(hx), fmt(hy + 10)), stroke=shade(POSY_HAIR, -0.4),
           stroke_width=3)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 50), fmt(hy - 40), fmt(hx - 30), fmt(hy - 60), fmt(hx), fmt(hy - 64),
                                         fmt(hx + 20), fmt(hy - 60)), stroke="#c88a5a", stroke_width=5, opacity=0.6)
    for side in (-1, 1):
        limb(s, [(side * 70, -150), (side * 76, -100), (side * 30, -86)], 22, "#f8f4ec", ow)
        hand(s, side * 24, -88, 13, ow)


def _posy_hands(s, ow, P):
    h = P["hands"]
    sleeve = "#f8f4ec"
    if h == "hug_ladle":
        items.place(s, "item008", 60, -158, 230, rotate=-14, ow_px=ow)
        for side in (-1, 1):
            limb(s, [(side * 48, -156), (side * 64, -120), (side * 14, -112)], 20, sleeve, ow)
            hand(s, side * 12, -114, 13, ow)
    elif h == "clap":
        for side in (-1, 1):
            limb(s, [(side * 48, -156), (side * 62, -140), (side * 12, -176)], 20, sleeve, ow)
        hand(s, -6, -180, 14, ow)
        hand(s, 8, -182, 14, ow)
        for (dx, dy) in ((-34, -210), (0, -226), (34, -210)):
            s.path("M%s,%s l%s,%s" % (fmt(dx * 0.6), fmt(dy + 10), fmt(dx * 0.3), fmt(-12)), stroke=INK, stroke_width=3,
                   stroke_linecap="round", opacity=0.7)
    elif h == "up":
        for side in (-1, 1):
            limb(s, [(side * 48, -156), (side * 90, -210), (side * 104, -276)], 20, sleeve, ow)
            hand(s, side * 104, -282, 14, ow)
    elif h == "hug_dolls":
        doll(s, -56, -70, 130, "bobbin", ow=ow)
        doll(s, 52, -66, 116, "button", ow=ow)
        doll(s, 0, -40, 160, "bun", ow=ow)
        for side in (-1, 1):
            limb(s, [(side * 48, -156), (side * 84, -110), (side * 30, -86)], 20, sleeve, ow)
            hand(s, side * 26, -88, 13, ow)
    elif h == "give_ladle":
        items.place(s, "item008", 66, -150, 200, rotate=-10, ow_px=ow)
        limb(s, [(-48, -156), (-70, -110), (-40, -90)], 20, sleeve, ow)
        hand(s, -36, -92, 13, ow)
        limb(s, [(48, -156), (80, -140), (100, -150)], 20, sleeve, ow)
        hand(s, 102, -150, 14, ow)
