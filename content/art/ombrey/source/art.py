"""Registry, palette, light and the room-view helpers of the Ombrey pictures.

Every picture is registered under its path below content/art/ombrey/ (without the extension);
composed sprites (base + overlays + light layer) are registered in SPRITES and written to
ombrey.sprites.json. A view's states share one base drawing: the base holds what never changes,
each changing thing is an overlay of the full view size, and a light layer on top gives the room
its light.

Overlays that a scene shows as child images (a LogicRoomManager's params, child behaviours) lie
above the view's light layer, so they are drawn lit already: the light layers of Ombrey are
gentle (a little dusk, warm pools, a cool fill, a vignette) and never darken a room by much.
"""

import math
import os
import random
import re
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common", "source"))

from svgkit import Svg, shade, mix, fmt, star_points, rot, digits  # noqa: E402,F401

PICTURES = {}   # "rooms/01_base" -> Svg
SPRITES = {}    # "01_p0" -> ["rooms/01_base", ...]
HOTSPOTS = {}   # view -> [(what, x, y, w, h)] in view pixels, for the design page
SHELL = {}      # pictures of the shell drawn with Ombrey's art: "title/ombrey" -> Svg
SHEETS = {}     # model sheets, written only on request (build.py --sheets DIR)

VIEW_W, VIEW_H = 720, 800

# The controls every view may show, in view pixels: nothing tappable lies under them.
ARROW_LEFT = (4, 340, 80, 120)
ARROW_RIGHT = (636, 340, 80, 120)
ARROW_DOWN = (300, 710, 120, 80)


def picture(name, w=VIEW_W, h=VIEW_H):
    assert name not in PICTURES, name
    s = Svg(w, h)
    PICTURES[name] = s
    return s


def shell_picture(name, w, h):
    """A picture under content/art/shell/ (the stage's title background)."""
    assert name not in SHELL, name
    s = Svg(w, h)
    SHELL[name] = s
    return s


def sheet(name, w, h):
    """A model-sheet picture: never part of the game's content."""
    assert name not in SHEETS, name
    s = Svg(w, h)
    SHEETS[name] = s
    return s


def sprite(name, layers):
    assert name not in SPRITES, name
    for layer in layers:
        assert layer in PICTURES, (name, layer)
    SPRITES[name] = list(layers)


def hotspot(view, what, x, y, w, h, sound="—", arrows=("down",), image=False):
    """Records a hotspot (or, with image, a balloon or window that is only a picture) for the design
    page's table and checks the rules every hotspot keeps: at least 64 x 64, inside the view, clear
    of the arrows the view shows (arrows: the ones it shows)."""
    assert image or (w >= 64 and h >= 64), (view, what, w, h)
    assert x >= 0 and y >= 0 and x + w <= VIEW_W and y + h <= VIEW_H, (view, what)
    for a in (() if image else arrows):
        ax, ay, aw, ah = {"left": ARROW_LEFT, "right": ARROW_RIGHT, "down": ARROW_DOWN}[a]
        assert x + w <= ax or ax + aw <= x or y + h <= ay or ay + ah <= y, (view, what, "under", a)
    HOTSPOTS.setdefault(view, []).append((what, x, y, w, h, sound))


# Palette -------------------------------------------------------------------------------
INK = "#2b1e18"          # outlines, shared with Tarnwell
INK_SOFT = "#4a3a30"
PAPER = "#fbf4e2"        # balloons, paper, shared with Tarnwell
CREAM = "#f1e4c6"

MIST, MIST_D = "#e3e6de", "#aeb8b2"
SKY_GOLD = "#f1dcae"
DUSK = "#8e8aa6"         # the evening sky above the mist
PLASTER, PLASTER_D = "#efe2c8", "#cbb793"
STONE, STONE_D = "#a8a092", "#726b63"
TERRACOTTA = "#c46a45"
TERRACOTTA_D = "#8f4a30"
WHEAT, WHEAT_D = "#e2b85a", "#b48a36"
WHEAT_L = "#f2d68c"
SAGE, SAGE_D = "#90a77f", "#5d7856"
SAGE_L = "#b9c9a2"
DRESSER_BLUE, DRESSER_BLUE_D = "#5f86a8", "#3e5e7d"
DRESSER_BLUE_L = "#8fb0cc"
IRON, IRON_L = "#3a3a41", "#5f636c"
IRON_D = "#24242a"
RUST = "#b5653e"
APPLE = "#c7423a"
APPLE_D = "#8e2c27"
CARROT = "#e9822e"
CARROT_D = "#b45a1c"
FIRE, FIRE_L = "#ff9f43", "#ffd98a"
EMBER = "#e2562a"
WOOD, WOOD_D = "#a47447", "#6d4a2e"
WOOD_L = "#c89a68"
SKIN, CHEEK = "#f2c9a2", "#e58f7c"
SKIN_D = "#d9a47c"

# Further colours of things the page names.
BRASS, BRASS_D, BRASS_L = "#d6a743", "#9c7426", "#f3d27c"
COPPER, COPPER_D, COPPER_L = "#c8743e", "#8d4b24", "#eeaa72"
SILVER, SILVER_D, SILVER_L = "#c4c8cc", "#878c93", "#eef1f3"
TIN, TIN_D = "#b8bec2", "#7d858b"
WATER, WATER_D = "#7fa3b4", "#4b6f82"
STEW, STEW_D = "#c8773a", "#8a4a22"
SHAWL, SHAWL_D = "#7d5a94", "#553c69"   # Nan's purple shawl
COAT, COAT_D = "#3f6250", "#273f33"     # Wick's long green coat
PINAFORE, PINAFORE_D = "#f0c24e", "#c99a2a"   # Posy's yellow pinafore and ribbons
CHECK, CHECK_D = "#c9503f", "#8f3328"   # Hobb's red-checked shirt
STRAW, STRAW_D = "#ecca72", "#b8923e"   # Hobb's hat, baskets
HAIR_WHITE = "#f4f1ea"
GINGER = CARROT
MOUSE_GREY, MOUSE_GREY_D = "#a3a0a8", "#6d6a74"
PINK = "#eea6a6"

# The dyes of the shirts on the farmyard's line and of the ladder box's dials, and the dolls'
# dresses: one set of colours wherever they appear.
UNDYED = "#f4efe2"
DYE_RED = "#c8503c"
DYE_YELLOW = "#e8b84a"
DYE_BLUE = "#4f7fb8"
DYE_GREEN = "#6d9b5a"
DOLL_DRESS = {"bun": APPLE, "button": DYE_BLUE, "bobbin": DYE_GREEN}


def outline(k, close_up=None):
    """Outline width in local units for a piece drawn at scale k: 2.2 px in the room views,
    3.2 px in close-ups (k >= 0.6 unless said), so silhouettes read at phone size."""
    px = 3.2 if (close_up if close_up is not None else k >= 0.6) else 2.2
    return px / k


def rng(*seed):
    """A random source fixed by the drawing's place, so the files come out the same each run."""
    key = ",".join(("%.1f" % v) if isinstance(v, (int, float)) else str(v) for v in seed)
    return random.Random(zlib.crc32(key.encode()))


def group(s, x, y, k=1.0, rotate=None, flip=False):
    """Opens a group whose origin is (x, y) and whose unit is k; close it with s.close()."""
    t = "translate(%s,%s)" % (fmt(x), fmt(y))
    if rotate:
        t += " rotate(%s)" % fmt(rotate)
    if flip:
        t += " scale(%s,%s)" % (fmt(-k), fmt(k))
    elif k != 1:
        t += " scale(%s)" % fmt(k)
    s.open(t)


def contact_shadow(s, cx, cy, rx, ry, opacity=0.4):
    """The soft shadow a standing thing casts on the ground under it."""
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, "#24160e", opacity), (0.6, "#24160e", opacity * 0.55),
                                             (1, "#24160e", 0)]))


def grain(s, x, y, w, h, colour, n=4, vertical=True, opacity=0.35, width=1.4, seed=0):
    """A few wavy grain strokes across a wooden surface, one path for all of them."""
    r = rng(x, y, w, h, seed)
    d = []
    for i in range(n):
        if vertical:
            gx = x + w * (i + 0.5 + r.uniform(-0.3, 0.3)) / n
            sway = w / n * 0.35
            d.append("M%s,%s C%s,%s %s,%s %s,%s" % (
                fmt(gx), fmt(y + 2), fmt(gx + r.uniform(-sway, sway)), fmt(y + h * 0.35),
                fmt(gx + r.uniform(-sway, sway)), fmt(y + h * 0.65), fmt(gx + r.uniform(-sway, sway) * 0.5),
                fmt(y + h - 2)))
        else:
            gy = y + h * (i + 0.5 + r.uniform(-0.3, 0.3)) / n
            sway = h / n * 0.35
            d.append("M%s,%s C%s,%s %s,%s %s,%s" % (
                fmt(x + 2), fmt(gy), fmt(x + w * 0.35), fmt(gy + r.uniform(-sway, sway)),
                fmt(x + w * 0.65), fmt(gy + r.uniform(-sway, sway)), fmt(x + w - 2),
                fmt(gy + r.uniform(-sway, sway) * 0.5)))
    s.path(" ".join(d), stroke=colour, stroke_width=width, opacity=opacity, stroke_linecap="round")


def smooth(pts, closed=False):
    """A smooth path through points (Catmull-Rom turned into cubic Beziers)."""
    if len(pts) < 3:
        return "M%s,%s L%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]), fmt(pts[-1][0]), fmt(pts[-1][1]))
    p = list(pts)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = ["M%s,%s" % (fmt(p[1][0]), fmt(p[1][1]))]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d.append("C%s,%s %s,%s %s,%s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def limb(s, pts, width, colour, ow, cap="round", highlight=None):
    """A limb, tail, rope or stem: a smooth stroke through pts with an ink rim of width ow."""
    d = smooth(pts) if len(pts) > 2 else "M%s,%s L%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]), fmt(pts[1][0]),
                                                             fmt(pts[1][1]))
    s.path(d, stroke=INK, stroke_width=width + 2 * ow, stroke_linecap=cap, stroke_linejoin="round")
    s.path(d, stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round")
    if highlight:
        s.path(d, stroke=highlight, stroke_width=width * 0.3, stroke_linecap=cap, opacity=0.45,
               transform="translate(%s,%s)" % (fmt(-width * 0.18), fmt(-width * 0.18)))
    return d


def blob(s, cx, cy, rx, ry, r, n=9, jitter=0.12):
    """A lumpy closed outline (a potato, a stone, a bush) as a path string."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + r.uniform(-0.15, 0.15)
        f = 1 + r.uniform(-jitter, jitter)
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return smooth(pts, closed=True)


# Light ---------------------------------------------------------------------------------
# One source per room, kept in all its views (see the design page): the key light's colour
# and strength, the fill's, the evening tint over everything and the vignette.
LIGHTS = {
    "kitchen": dict(key=FIRE, key_a=0.4, fill="#cfe0e8", fill_a=0.22, tint="#4a3350", dim=0.1, vignette=0.42),
    "storeroom": dict(key="#dce8ee", key_a=0.26, fill=FIRE, fill_a=0.22, tint="#3a3550", dim=0.12, vignette=0.42),
    "farmyard": dict(key="#fff6e2", key_a=0.22, fill=MIST, fill_a=0.25, tint="#6a6a86", dim=0.05, vignette=0.22),
    "cottage": dict(key="#ffd58a", key_a=0.3, fill=MIST, fill_a=0.15, tint="#5a4a66", dim=0.05, vignette=0.26),
    "barn": dict(key=FIRE_L, key_a=0.34, fill="#d8e6ee", fill_a=0.22, tint="#3e3448", dim=0.1, vignette=0.38),
    "haystore": dict(key=FIRE_L, key_a=0.3, fill="#d8e6ee", fill_a=0.12, tint="#2a2030", dim=0.22, vignette=0.5),
    "field": dict(key="#ffd78e", key_a=0.32, fill=MIST, fill_a=0.25, tint="#6a6480", dim=0.04, vignette=0.2),
    "river": dict(key="#fff0c8", key_a=0.3, fill=MIST, fill_a=0.3, tint="#5a6680", dim=0.06, vignette=0.24),
    "orchard": dict(key="#fff2bf", key_a=0.28, fill="#f4f1e0", fill_a=0.18, tint="#6a6a70", dim=0.03, vignette=0.2),
    "mill": dict(key="#ffd58a", key_a=0.32, fill="#f0c8a0", fill_a=0.16, tint="#4a3448", dim=0.07, vignette=0.32),
    "sunset": dict(key="#ffc27a", key_a=0.36, fill="#f6b9a0", fill_a=0.18, tint="#5a3a5a", dim=0.04, vignette=0.26),
}


def paint_light(s, room, key=None, fill=None, pools=(), shafts=(), w=VIEW_W, h=VIEW_H, vignette=None):
    """Paints the room's light into s in view coordinates. key and fill are (cx, cy, r) pools of
    the room's key and fill colours, placed where the source is in this view; pools are further
    (cx, cy, r, colour, opacity); shafts are polygons of light (brightest at their first two
    points) as (points, colour, opacity)."""
    L = LIGHTS[room]
    if L["dim"] > 0:
        s.rect(0, 0, w, h, fill=L["tint"], opacity=L["dim"])
    for pts, colour, a in shafts:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        f = s.linear([(0, colour, a), (1, colour, 0)], x1=fmt((pts[0][0] + pts[1][0]) / 2.0),
                     y1=fmt((pts[0][1] + pts[1][1]) / 2.0), x2=fmt(sum(xs[2:]) / (len(xs) - 2)),
                     y2=fmt(sum(ys[2:]) / (len(ys) - 2)), user=True)
        s.poly(pts, fill=f)
    if fill:
        s.glow(fill[0], fill[1], fill[2], L["fill"], L["fill_a"])
    if key:
        s.glow(key[0], key[1], key[2], L["key"], L["key_a"])
    for (cx, cy, r, colour, a) in pools:
        s.glow(cx, cy, r, colour, a)
    v = L["vignette"] if vignette is None else vignette
    if v > 0:
        f = s.radial([(0, "#000000", 0), (0.6, "#000000", 0), (1, "#1a1018", v)],
                     cx=w / 2.0, cy=h * 0.47, r=max(w, h) * 0.7, user=True)
        s.rect(0, 0, w, h, fill=f)


def light_layer(name, room, key=None, fill=None, pools=(), shafts=(), w=VIEW_W, h=VIEW_H, vignette=None):
    """The top layer of a view, in the room's light (see paint_light); returns the picture."""
    s = picture(name, w, h)
    paint_light(s, room, key=key, fill=fill, pools=pools, shafts=shafts, w=w, h=h, vignette=vignette)
    return s


# Pictures made of other pictures ----------------------------------------------------------
def view_layer(name, draw, *args, **kw):
    """A full-view picture rooms/<name> drawn by draw(s, *args, **kw); returns its registered name."""
    s = picture("rooms/" + name)
    draw(s, *args, **kw)
    return "rooms/" + name


def scratch(w=VIEW_W, h=VIEW_H):
    """A full-view drawing that is not a picture of its own (it only goes into crops)."""
    return Svg(w, h)


_EMBEDS = [0]


def embed(dst, src):
    """Copies the shapes of src into dst (inside whatever group dst has open), renaming src's
    gradients so they cannot clash with dst's own."""
    _EMBEDS[0] += 1
    tag = "e%d" % _EMBEDS[0]
    ren = lambda text: re.sub(r'(id="|url\(#)(g\d+)', lambda m: m.group(1) + tag + m.group(2), text)
    dst.defs.extend(ren(d) for d in src.defs)
    dst.body.extend(ren(b) for b in src.body)


def crop_picture(name, rect, layers):
    """A hotspot's own picture: what the full view shows inside rect (x, y, w, h), made from the
    view's own layers, so it lines up exactly with the view under it. A layer is a registered
    picture's name, an Svg of the full view (scratch()), or a painter f(s) drawing in view
    coordinates (the light: lambda s: paint_light(s, room, ...)). Registers the sprite too."""
    x, y, w, h = rect
    s = picture("rooms/" + name, w, h)
    s.open("translate(%s,%s)" % (fmt(-x), fmt(-y)))
    for layer in layers:
        if callable(layer):
            layer(s)
        else:
            embed(s, PICTURES[layer] if isinstance(layer, str) else layer)
    s.close()
    sprite(name, ["rooms/" + name])
    return s


def frame_light(fr, key=None, fill=None, pools=(), shafts=()):
    """A view's light (light_layer's key, fill, pools and shafts) seen through a detail's Frame: the
    same sources where the parent has them, enlarged, so the detail is lit as its parent shows it."""
    m = lambda c: fr.pt(c[0], c[1]) + (c[2] * fr.f,)
    return dict(key=key and m(key), fill=fill and m(fill), pools=[m(p[:3]) + tuple(p[3:]) for p in pools],
                shafts=[([fr.pt(*p) for p in pts], colour, a) for pts, colour, a in shafts])


class Frame:
    """A window of a drawing enlarged f times into a 720 x 800 view, with its top-left corner at
    the drawing's (x0, y0): a detail drawn through the frame shows exactly what its parent shows,
    closer. ow is the outline in drawing units: 2.2 px on screen in the room view (f = 1), 3.2 px
    in a close-up."""

    def __init__(self, x0=0.0, y0=0.0, f=1.0):
        self.x0, self.y0, self.f = x0, y0, f
        self.ow = (2.2 if f == 1 else 3.2) / f

    def open(self, s):
        s.open("translate(%s,%s) scale(%s)" % (fmt(-self.x0 * self.f), fmt(-self.y0 * self.f), fmt(self.f)))

    def pt(self, x, y):
        return (x - self.x0) * self.f, (y - self.y0) * self.f

    def yard(self, x, y):
        """The drawing's point under the view's pixel (x, y)."""
        return self.x0 + x / self.f, self.y0 + y / self.f

    def box(self):
        """The drawing's rect this view shows: x0, y0, x1, y1."""
        return self.x0, self.y0, self.x0 + VIEW_W / self.f, self.y0 + VIEW_H / self.f


def frame_on(place, at, k):
    """The frame that draws the piece standing at place = (x, y, k0) at scale k with its origin at
    the view's pixel at = (x, y)."""
    x, y, k0 = place
    f = k / float(k0)
    return Frame(x - at[0] / f, y - at[1] / f, f)


def f1(v):
    """One decimal is plenty for texture strokes (straws, stubble, leaves): smaller files."""
    r = round(float(v), 1)
    return str(int(r)) if r == int(r) else "%.1f" % r


def glint(s, x, y, r, opacity=1.0):
    """A four-pointed glint of light on something small and shiny (a coin in the straw, the key
    under the water)."""
    s.glow(x, y, r * 2.3, "#fff4c8", 0.65 * opacity)
    s.poly(star_points(x, y, r, r * 0.22, n=4, rot=-90), fill="#fffbe8", opacity=opacity)
    s.poly(star_points(x, y, r * 0.55, r * 0.14, n=4, rot=-45), fill="#fff4c0", opacity=0.85 * opacity)


# Room-view helpers: walls ------------------------------------------------------------------
def corners(s, x0, y0, x1, y1, strength=0.2, colour="#2a1a14"):
    """Walls darken towards the corners of the room."""
    f = s.linear([(0, colour, strength), (0.2, colour, 0), (0.8, colour, 0), (1, colour, strength)],
                 x1="0%", y1="0%", x2="100%", y2="0%")
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=f)


def plaster_wall(s, x0, y0, x1, y1, k=1.0, top=PLASTER, bottom=PLASTER_D, seed=0, cracks=True, line=None):
    """Limewashed farmhouse plaster: a soft gradient, cloudy patches where the wash is thin, a few
    hairline cracks. k enlarges the texture in close-ups; line, if given, is the cracks' width (for a
    wall drawn enlarged by its caller)."""
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, top), (1, bottom)]))
    r = rng(x0, y0, x1, y1, seed, "plaster")
    light, dark = [], []
    n = int((x1 - x0) * (y1 - y0) / (22000 * k * k)) + 3
    for i in range(n):
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1)
        rx, ry = r.uniform(30, 80) * k, r.uniform(18, 44) * k
        (light if i % 2 else dark).append(blob(s, cx, cy, rx, ry, r, n=7, jitter=0.25))
    s.path(" ".join(light), fill="#ffffff", opacity=0.12)
    s.path(" ".join(dark), fill=shade(bottom, -0.3), opacity=0.08)
    if cracks:
        d = []
        for i in range(max(2, n // 3)):
            x, y = r.uniform(x0 + 20, x1 - 20), r.uniform(y0 + 20, y1 - 20)
            seg = ["M%s,%s" % (fmt(x), fmt(y))]
            for j in range(3):
                x += r.uniform(-14, 14) * k
                y += r.uniform(8, 20) * k
                seg.append("L%s,%s" % (fmt(x), fmt(y)))
            d.append(" ".join(seg))
        s.path(" ".join(d), stroke=shade(bottom, -0.45), stroke_width=1.2 * k if line is None else line, opacity=0.35,
               stroke_linecap="round", stroke_linejoin="round")
    corners(s, x0, y0, x1, y1)


def stone_path(r, x0, y0, x1, y1):
    """One rough stone inside (x0, y0, x1, y1): a rounded outline through jittered points."""
    w, h = x1 - x0, y1 - y0
    j = min(w, h) * 0.14
    pts = [(x0 + w * 0.5, y0 + r.uniform(-j, j) * 0.4), (x1 - r.uniform(0, j), y0 + r.uniform(0, j)),
           (x1 + r.uniform(-j, j) * 0.3, y0 + h * 0.5), (x1 - r.uniform(0, j), y1 - r.uniform(0, j)),
           (x0 + w * 0.5, y1 + r.uniform(-j, j) * 0.4), (x0 + r.uniform(0, j), y1 - r.uniform(0, j)),
           (x0 + r.uniform(-j, j) * 0.3, y0 + h * 0.5), (x0 + r.uniform(0, j), y0 + r.uniform(0, j))]
    return smooth(pts, closed=True)


def stones(s, x0, y0, x1, y1, course=44, fill=STONE, mortar=None, joint=INK_SOFT, seed=0, min_w=50,
           max_w=120, k=1.0, light_from="top"):
    """Courses of rounded field stones on a mortar ground: the hearth, the well, the bridge piers.
    The stones catch the light on the side it comes from."""
    r = rng(x0, y0, x1, y1, seed, "stones")
    mortar = mortar or shade(fill, -0.38)
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=mortar)
    outlines, light, dark = [], [], []
    y = y0
    while y < y1 - 4:
        h = min(course * r.uniform(0.8, 1.2), y1 - y)
        x = x0 - r.uniform(0, max_w * 0.8)
        while x < x1:
            w = r.uniform(min_w, max_w)
            gap = course * 0.07
            bx0, bx1 = max(x, x0 - 6) + gap, min(x + w, x1 + 6) - gap
            if bx1 - bx0 > course * 0.3:
                d = stone_path(r, bx0, y + gap, bx1, y + h - gap)
                outlines.append(d)
                v = r.random()
                (light if v < 0.3 else dark if v > 0.7 else []).append(d)
            x += w
        y += h
    s.path(" ".join(outlines), fill=fill)
    if light:
        s.path(" ".join(light), fill="#ffffff", opacity=0.13)
    if dark:
        s.path(" ".join(dark), fill="#1a1410", opacity=0.12)
    dy = -1.6 * k if light_from == "top" else 1.6 * k
    s.path(" ".join(outlines), stroke="#fff8ea", stroke_width=1.8 * k, opacity=0.3,
           transform="translate(0,%s)" % fmt(dy))
    s.path(" ".join(outlines), stroke=joint, stroke_width=1.8 * k, opacity=0.55, stroke_linejoin="round")


def bricks(s, x0, y0, x1, y1, bw=44, bh=18, fill=TERRACOTTA, seed=0, k=1.0):
    """Courses of soft red brick (the bread oven, the chimney)."""
    r = rng(x0, y0, x1, y1, seed, "bricks")
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=shade(fill, -0.4))
    faces, light, dark = [], [], []
    row = 0
    y = y0
    while y < y1:
        x = x0 - (bw / 2.0 if row % 2 else 0)
        while x < x1:
            bx0, bx1 = max(x, x0) + 1.5 * k, min(x + bw, x1) - 1.5 * k
            if bx1 - bx0 > 4:
                d = "M%s,%s h%s v%s h%s Z" % (fmt(bx0), fmt(y + 1.5 * k), fmt(bx1 - bx0),
                                              fmt(min(bh, y1 - y) - 3 * k), fmt(-(bx1 - bx0)))
                faces.append(d)
                v = r.random()
                (light if v < 0.3 else dark if v > 0.7 else []).append(d)
            x += bw
        y += bh
        row += 1
    s.path(" ".join(faces), fill=fill)
    if light:
        s.path(" ".join(light), fill="#ffe0c0", opacity=0.16)
    if dark:
        s.path(" ".join(dark), fill="#3a1a10", opacity=0.16)


def timber(s, x, y, w, h, k=1.0, colour=WOOD, vertical=None, ow=None, seed=0):
    """A squared beam or post of old oak: grain along its length, a lit upper edge."""
    ow = outline(k) * k if ow is None else ow
    vertical = h > w if vertical is None else vertical
    if vertical:
        f = s.linear([(0, shade(colour, -0.25)), (0.35, colour), (1, shade(colour, -0.35))], x1="0%", y1="0%",
                     x2="100%", y2="0%")
    else:
        f = s.linear([(0, shade(colour, 0.12)), (0.4, colour), (1, shade(colour, -0.35))])
    s.rect(x, y, w, h, fill=f, stroke=INK, stroke_width=ow)
    n = max(2, int((w if vertical else h) / (12 * k)))
    grain(s, x + 2, y + 2, w - 4, h - 4, shade(colour, -0.45), n=n, vertical=vertical, opacity=0.45,
          width=1.3 * k, seed=seed)


def ceiling_beams(s, y1, x0=0, x1=VIEW_W, k=1.0, step=150, colour=WOOD_D, board="#4e3a2c"):
    """The kitchen's low ceiling: boards between the ends of heavy joists, seen from below."""
    s.rect(x0, 0, x1 - x0, y1, fill=s.linear([(0, shade(board, -0.3)), (1, board)]))
    d = []
    yy = 10 * k
    while yy < y1:
        d.append("M%s,%s H%s" % (fmt(x0), fmt(yy), fmt(x1)))
        yy += 14 * k
    s.path(" ".join(d), stroke="#000000", stroke_width=1, opacity=0.15)
    x = x0 + step * 0.3 * k
    while x < x1 + step * k:
        timber(s, x - 22 * k, -4, 44 * k, y1 + 6, k=k, colour=colour, vertical=True, seed=int(x))
        x += step * k
    s.rect(x0, y1, x1 - x0, 14 * k, fill=s.linear([(0, "#1a1008", 0.35), (1, "#1a1008", 0)]))


# Floors --------------------------------------------------------------------------------
def _perspective_rows(y0, y1, n, power=1.6):
    """Row edges of a floor seen from a standing eye: rows grow towards the front."""
    return [y0 + (y1 - y0) * (i / float(n)) ** power for i in range(n + 1)]


def tile_floor(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, cx=None, k=1.0, colour=TERRACOTTA, rows=6, seed=0, line=None):
    """Worn terracotta quarry tiles in perspective (the kitchen), darker towards the front; line, if
    given, is the joints' width (for a floor drawn enlarged by its caller)."""
    cx = (x0 + x1) / 2.0 if cx is None else cx
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, shade(colour, -0.12)), (1, shade(colour, -0.4))]))
    r = rng(y0, y1, x0, cx, seed, "tiles")
    ys = _perspective_rows(y0, y1, rows)
    joints, light, dark = [], [], []
    for i in range(rows):
        ya, yb = ys[i], ys[i + 1]
        ta, tb = (ya - y0) / float(y1 - y0), (yb - y0) / float(y1 - y0)
        wa, wb = (70 + 90 * ta) * k, (70 + 90 * tb) * k
        off = 0.5 if i % 2 else 0
        for j in range(-8, 9):
            xa0, xa1 = cx + (j + off) * wa, cx + (j + off + 1) * wa
            xb0, xb1 = cx + (j + off) * wb, cx + (j + off + 1) * wb
            q = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(xa0 + 2), fmt(ya + 1.5), fmt(xa1 - 2), fmt(ya + 1.5),
                                                   fmt(xb1 - 2), fmt(yb - 1.5), fmt(xb0 + 2), fmt(yb - 1.5))
            joints.append(q)
            v = r.random()
            (light if v < 0.3 else dark if v > 0.72 else []).append(q)
    if light:
        s.path(" ".join(light), fill="#ffd9b8", opacity=0.12)
    if dark:
        s.path(" ".join(dark), fill="#3a1408", opacity=0.14)
    s.path(" ".join(joints), stroke="#5a3020", stroke_width=2.2 * k if line is None else line, opacity=0.55,
           stroke_linejoin="round")
    _floor_front(s, x0, y0, x1, y1)


def flag_floor(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, cx=None, k=1.0, colour=STONE, rows=5, seed=0, line=None):
    """Uneven stone flags in perspective (the storeroom); line, if given, is the joints' width (for a
    floor drawn enlarged by its caller)."""
    cx = (x0 + x1) / 2.0 if cx is None else cx
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, shade(colour, -0.05)), (1, shade(colour, -0.45))]))
    r = rng(y0, y1, x0, cx, seed, "flags")
    ys = _perspective_rows(y0, y1, rows, 1.4)
    joints, light, dark = [], [], []
    for i in range(rows):
        ya, yb = ys[i], ys[i + 1]
        ta, tb = (ya - y0) / float(y1 - y0), (yb - y0) / float(y1 - y0)
        wa, wb = (90 + 110 * ta) * k, (90 + 110 * tb) * k
        off = r.uniform(0, 1)
        j = -7.0
        while j < 7:
            span = r.choice((1, 1, 1.4, 0.8))
            xa0, xa1 = cx + (j + off) * wa, cx + (j + off + span) * wa
            xb0, xb1 = cx + (j + off) * wb, cx + (j + off + span) * wb
            jj = r.uniform(-3, 3) * k
            q = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(xa0 + 3), fmt(ya + 3), fmt(xa1 - 3), fmt(ya + 3 + jj),
                                                   fmt(xb1 - 4), fmt(yb - 3), fmt(xb0 + 4), fmt(yb - 3 - jj))
            joints.append(q)
            v = r.random()
            (light if v < 0.3 else dark if v > 0.7 else []).append(q)
            j += span
    if light:
        s.path(" ".join(light), fill="#ffffff", opacity=0.08)
    if dark:
        s.path(" ".join(dark), fill="#000000", opacity=0.1)
    s.path(" ".join(joints), stroke="#3e3830", stroke_width=2.6 * k if line is None else line, opacity=0.65,
           stroke_linejoin="round")
    _floor_front(s, x0, y0, x1, y1)


def plank_floor(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, cx=None, k=1.0, colour=WOOD, seed=0):
    """Boards running into the room (the mill, the hayloft)."""
    cx = (x0 + x1) / 2.0 if cx is None else cx
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, shade(colour, -0.1)), (1, shade(colour, -0.45))]))
    back, front = 60 * k, 120 * k
    r = rng(y0, y1, x0, cx, seed, "planks")
    joints, tints = [], []
    for i in range(-10, 11):
        xa, xb = cx + i * back, cx + i * front
        joints.append("M%s,%s L%s,%s" % (fmt(xa), fmt(y0), fmt(xb), fmt(y1)))
        if r.random() < 0.35:
            tints.append("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(xa), fmt(y0), fmt(xa + back), fmt(y0),
                                                            fmt(xb + front), fmt(y1), fmt(xb), fmt(y1)))
    if tints:
        s.path(" ".join(tints), fill="#000000", opacity=0.07)
    s.path(" ".join(joints), stroke=shade(colour, -0.55), stroke_width=2 * k, opacity=0.6)
    _floor_front(s, x0, y0, x1, y1)


def earth_floor(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, k=1.0, colour="#9a7a56", straw=True, seed=0):
    """Trodden earth strewn with straw (the barn, the hen coop)."""
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, shade(colour, 0.05)), (1, shade(colour, -0.4))]))
    r = rng(y0, y1, x0, seed, "earth")
    if straw:
        d = []
        for i in range(int((x1 - x0) * (y1 - y0) / 900)):
            x, y = r.uniform(x0, x1), r.uniform(y0 + 4, y1)
            t = (y - y0) / float(max(1, y1 - y0))
            ln = (8 + 18 * t) * k
            a = r.uniform(-0.6, 0.6)
            d.append("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(ln * math.cos(a)), fmt(ln * math.sin(a) * 0.4)))
        s.path(" ".join(d), stroke=WHEAT, stroke_width=1.6 * k, opacity=0.55, stroke_linecap="round")
    _floor_front(s, x0, y0, x1, y1)


def _floor_front(s, x0, y0, x1, y1):
    s.rect(x0, y0, x1 - x0, 6, fill=INK, opacity=0.22)
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, "#1a0e08", 0), (0.55, "#1a0e08", 0.05),
                                                    (1, "#1a0e08", 0.3)]))


# Mist, sky and outdoor ground -------------------------------------------------------------
def _rolling_edge(r, x0, x1, y, sway, step):
    """Points of a gently rolling edge from x0 to x1 exactly (the last one on x1), so a shape
    filled under it keeps to its range."""
    pts = []
    x = x0
    while x < x1 - step[0] * 0.5:
        pts.append((x, y + r.uniform(-sway, sway)))
        x += r.uniform(*step)
    pts.append((x1, y + r.uniform(-sway, sway)))
    return pts


def mist_band(s, y, h, x0=-20, x1=VIEW_W + 20, opacity=0.6, colour=MIST, seed=0, wave=10):
    """A soft band of mist from x0 to x1: densest at its middle, a gently rolling upper edge."""
    r = rng(y, h, x0, seed, "mist")
    pts = _rolling_edge(r, x0, x1, y, wave, (70, 120))
    d = smooth(pts) + " L%s,%s L%s,%s Z" % (fmt(x1), fmt(y + h), fmt(x0), fmt(y + h))
    s.path(d, fill=s.linear([(0, colour, 0), (0.35, colour, opacity), (0.7, colour, opacity * 0.8),
                             (1, colour, 0)]))


def sky(s, y1, x0=0, x1=VIEW_W, top=DUSK, horizon=SKY_GOLD, sun=None):
    """An evening sky above the mist: dusky at the top, gold at the horizon, the low sun a pale
    disc behind the haze (sun = (cx, cy, r))."""
    s.rect(x0, 0, x1 - x0, y1, fill=s.linear([(0, top), (0.55, mix(top, horizon, 0.6)), (1, horizon)]))
    if sun:
        cx, cy, r = sun
        s.glow(cx, cy, r * 5, "#fff4d8", 0.55)
        s.circle(cx, cy, r, fill="#fff6de", opacity=0.85)


def hills(s, y, amplitude, colour, x0=-10, x1=VIEW_W + 10, seed=0, bottom=VIEW_H, opacity=1.0):
    """A rolling line of hills from x0 to x1 whose top sways around y, filled down to bottom."""
    r = rng(y, amplitude, seed, "hills")
    pts = _rolling_edge(r, x0, x1, y, amplitude, (90, 170))
    d = smooth(pts) + " L%s,%s L%s,%s Z" % (fmt(x1), fmt(bottom), fmt(x0), fmt(bottom))
    s.path(d, fill=colour, opacity=opacity)


def tree_line(s, y, h, colour, x0=0, x1=VIEW_W, seed=0, opacity=1.0):
    """Far trees as soft round crowns along y (their bases), h their height, from x0 to x1: the
    crowns run on behind whatever frames the range (a window, a doorway), so the line is one
    silhouette cut at x0 and x1."""
    r = rng(y, h, x0, seed, "trees")
    crowns = []
    x = x0 - 20
    while x < x1 + 20:
        rr = h * r.uniform(0.3, 0.55)
        crowns.append((x, y - rr * 0.4, rr, rr * 1.1))
        x += rr * r.uniform(1.1, 1.7)
    foot = y + h * 0.02
    step = max(0.5, min(3.0, h * 0.06))
    n = max(2, int(math.ceil((x1 - x0) / step)))
    pts = []
    for i in range(n + 1):
        px = x0 + (x1 - x0) * i / float(n)
        top = y - h * 0.1
        for cx, cy, rx, ry in crowns:
            u = (px - cx) / rx
            if -1 < u < 1:
                top = min(top, cy - ry * math.sqrt(1 - u * u))
        pts.append("%s,%s" % (fmt(px), fmt(top)))
    s.path("M%s,%s L%s L%s,%s Z" % (fmt(x0), fmt(foot), " ".join(pts), fmt(x1), fmt(foot)), fill=colour,
           opacity=opacity)


def ground(s, y0, y1=VIEW_H, x0=0, x1=VIEW_W, kind="grass", k=1.0, seed=0):
    """Outdoor ground from the horizon line y0 to the front: 'grass', 'earth' (a trodden yard) or
    'cobbles'; darker towards the front, with tufts."""
    top, bottom = {"grass": (SAGE_L, SAGE_D), "earth": ("#b89a72", "#7a6044"),
                   "cobbles": ("#b0a898", "#6e675c")}[kind]
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, top), (1, bottom)]))
    r = rng(y0, y1, x0, kind, seed, "ground")
    if kind == "cobbles":
        ys = _perspective_rows(y0, y1, 9, 1.5)
        d = []
        for i in range(9):
            ya, yb = ys[i], ys[i + 1]
            hh = yb - ya
            ww = hh * 1.5
            x = x0 - r.uniform(0, ww)
            while x < x1:
                d.append("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (
                    fmt(x + 2), fmt(ya + hh / 2.0), fmt(ww / 2.0 - 2), fmt(hh / 2.0 - 1.5), fmt(ww - 4),
                    fmt(ww / 2.0 - 2), fmt(hh / 2.0 - 1.5), fmt(-(ww - 4))))
                x += ww * r.uniform(0.95, 1.1)
        s.path(" ".join(d), fill="#ffffff", opacity=0.08, stroke="#4a443c", stroke_width=1.6 * k)
    tufts(s, x0, x1, y0 + 10, y1, n=int((x1 - x0) / 18), colour=shade(bottom, -0.2) if kind == "grass" else SAGE_D,
          k=k, seed=seed)
    _floor_front(s, x0, y0, x1, y1)


def tufts(s, x0, x1, y0, y1, n=20, colour=SAGE_D, k=1.0, seed=0, opacity=0.7):
    """Little tufts of grass scattered between y0 and y1, bigger towards the front."""
    r = rng(x0, x1, y0, y1, seed, "tufts")
    d = []
    for i in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        t = (y - y0) / float(max(1, y1 - y0))
        hgt = (6 + 16 * t) * k
        for j in (-1, 0, 1):
            d.append("M%s,%s q%s,%s %s,%s" % (fmt(x + j * 2 * k), fmt(y), fmt(j * 2 * k), fmt(-hgt * 0.6),
                                              fmt(j * 5 * k), fmt(-hgt)))
    s.path(" ".join(d), stroke=colour, stroke_width=1.8 * k, opacity=opacity, stroke_linecap="round")


# Set dressing that recurs outdoors and in the farm buildings ------------------------------------
def reeds(s, x, y, k, n=7, seed=0, heads=2, ow_px=2.2, colour=SAGE_D, spread=60, height=180, lean=0.0):
    """A clump of reeds and bulrushes standing on y: long blades and a few brown heads."""
    r = rng("reeds", x, y, seed)
    ow = ow_px
    blades = []
    for i in range(n):
        bx = x + r.uniform(-spread, spread) * k * 0.5
        hgt = height * k * r.uniform(0.6, 1.1)
        tip_x = bx + (r.uniform(-0.45, 0.45) + lean) * hgt * 0.5
        wdt = r.uniform(4, 7) * k
        blades.append((bx, hgt, tip_x, wdt))
    stems = []
    for j in range(heads):
        bx = x + r.uniform(-spread, spread) * k * 0.35
        hgt = height * k * r.uniform(0.95, 1.25)
        stems.append((bx, hgt, bx + (r.uniform(-0.15, 0.15) + lean * 0.6) * hgt * 0.4))
    for (bx, hgt, tx) in stems:
        d = "M%s,%s Q%s,%s %s,%s" % (fmt(bx), fmt(y), fmt(bx), fmt(y - hgt * 0.6), fmt(tx), fmt(y - hgt))
        s.path(d, stroke=INK, stroke_width=3 * k + 2 * ow, stroke_linecap="round")
        s.path(d, stroke=shade(colour, 0.1), stroke_width=3 * k, stroke_linecap="round")
    for (bx, hgt, tx, wdt) in blades:
        cx, cy = bx + (tx - bx) * 0.2, y - hgt * 0.55
        d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(bx - wdt), fmt(y), fmt(cx - wdt * 0.6), fmt(cy), fmt(tx),
                                                 fmt(y - hgt), fmt(cx + wdt * 0.8), fmt(cy), fmt(bx + wdt), fmt(y))
        s.path(d, fill=s.linear([(0, shade(colour, 0.35)), (1, shade(colour, -0.25))]), stroke=INK,
               stroke_width=ow * 0.8, stroke_linejoin="round")
    for (bx, hgt, tx) in stems:
        hx, hy = bx + (tx - bx) * 0.82, y - hgt * 0.82
        s.rect(hx - 6 * k, hy - 16 * k, 12 * k, 34 * k, rx=6 * k, fill=s.linear([(0, "#8a5a34"), (1, "#4e301c")],
                                                                            x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow, transform="rotate(%s %s %s)" % (fmt((tx - bx) / hgt * 30), fmt(hx),
                                                                          fmt(hy)))
        s.path("M%s,%s v%s" % (fmt(hx - 2 * k), fmt(hy - 10 * k), fmt(20 * k)), stroke="#c08a5a",
               stroke_width=2 * k, opacity=0.6, stroke_linecap="round")


def ripples(s, pts, colour="#ffffff", opacity=0.35, width=1.6):
    """Short flat arcs on a water surface, (x, y, half length) each."""
    d = " ".join("M%s,%s q%s,%s %s,0" % (fmt(x - l), fmt(y), fmt(l), fmt(-l * 0.12), fmt(2 * l)) for x, y, l in pts)
    s.path(d, stroke=colour, stroke_width=width, opacity=opacity, stroke_linecap="round")


def grass_blades(s, x0, x1, y, n, k=1.0, seed=0, colour=SAGE_D, height=40, ow_px=None):
    """A fringe of long grass standing on y (the foreground's edge)."""
    r = rng("blades", x0, x1, y, seed)
    d = []
    for i in range(n):
        bx = r.uniform(x0, x1)
        h = height * k * r.uniform(0.5, 1.2)
        tx = bx + r.uniform(-0.5, 0.5) * h
        w = r.uniform(2.5, 4.5) * k
        d.append("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(bx - w), fmt(y), fmt(bx), fmt(y - h * 0.6), fmt(tx),
                                                       fmt(y - h), fmt(bx + w * 0.5), fmt(y - h * 0.5), fmt(bx + w),
                                                       fmt(y)))
    if ow_px:
        s.path(" ".join(d), fill=s.linear([(0, shade(colour, 0.3)), (1, shade(colour, -0.3))]), stroke=INK,
               stroke_width=ow_px * 0.7, stroke_linejoin="round")
    else:
        s.path(" ".join(d), fill=s.linear([(0, shade(colour, 0.3)), (1, shade(colour, -0.3))]))


def flowers(s, pts, colour="#f4efe2", centre=WHEAT, r=5, ow_px=1.4):
    """Little meadow flowers (daisies, buttercups) at (x, y) points."""
    for (x, y) in pts:
        for i in range(5):
            a = i * 2 * math.pi / 5
            s.circle(x + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a), r * 0.6, fill=colour, stroke=INK,
                     stroke_width=ow_px * 0.5)
        s.circle(x, y, r * 0.45, fill=centre)


def pebbles(s, pts, seed=0, colour=STONE, ow_px=2.2):
    r = rng("pebbles", seed, len(pts))
    for (x, y, rr) in pts:
        d = blob(s, x, y, rr, rr * 0.6, r, n=7, jitter=0.15)
        s.path(d, fill=s.linear([(0, shade(colour, 0.2)), (1, shade(colour, -0.3))]), stroke=INK,
               stroke_width=ow_px)
        s.path("M%s,%s q%s,%s %s,0" % (fmt(x - rr * 0.5), fmt(y - rr * 0.25), fmt(rr * 0.4), fmt(-rr * 0.2),
                                       fmt(rr * 0.8)), stroke="#ffffff", stroke_width=ow_px * 0.8, opacity=0.35,
               stroke_linecap="round")


def straw(s, x0, y0, x1, y1, n, seed, k=1.0, colours=(WHEAT, WHEAT_L, WHEAT_D), width=1.8, opacity=0.8, slant=0.5):
    """Loose straws strewn over an area: short strokes in the hay's three colours."""
    r = rng(x0, y0, x1, y1, seed, "straw")
    groups = [[], [], []]
    for i in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        ln = r.uniform(8, 22) * k
        a = r.uniform(-slant, slant) + (math.pi if r.random() < 0.5 else 0)
        groups[i % 3].append("M%s,%s l%s,%s" % (f1(x), f1(y), f1(ln * math.cos(a)), f1(ln * math.sin(a) * 0.6)))
    for d, c in zip(groups, colours):
        if d:
            s.path(" ".join(d), stroke=c, stroke_width=width * k, opacity=opacity, stroke_linecap="round")


def birds(s, pts, colour="#5a5066"):
    """Far birds flying home: little curved Vs."""
    d = " ".join("M%s,%s q%s,%s %s,%s q%s,%s %s,%s" % (fmt(x - 10 * k), fmt(y), fmt(5 * k), fmt(-6 * k), fmt(10 * k),
                                                    fmt(0), fmt(5 * k), fmt(-6 * k), fmt(10 * k), fmt(0))
                 for (x, y, k) in pts)
    s.path(d, stroke=colour, stroke_width=2.2, opacity=0.7, stroke_linecap="round", stroke_linejoin="round")


def hedge(s, x0, x1, y, h, k=1.0, colour=SAGE_D, seed=0):
    """A clipped hawthorn hedge standing on y: a lumpy top, darker at the foot."""
    r = rng(x0, x1, y, seed, "hedge")
    pts = [(x0, y)]
    x = x0
    while x < x1:
        pts.append((x, y - h + r.uniform(-h * 0.12, h * 0.12)))
        x += r.uniform(30, 60) * k
    pts.append((x1, y - h))
    pts.append((x1, y))
    d = smooth(pts[1:-1]) + " L%s,%s L%s,%s Z" % (fmt(x1), fmt(y), fmt(x0), fmt(y))
    s.path(d, fill=s.linear([(0, shade(colour, 0.25)), (1, shade(colour, -0.35))]), stroke=INK,
           stroke_width=outline(k) * k)
    leaves = []
    for i in range(int((x1 - x0) / (14 * k))):
        lx, ly = r.uniform(x0 + 6, x1 - 6), r.uniform(y - h * 0.9, y - 6)
        leaves.append("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0" % (
            fmt(lx), fmt(ly), fmt(5 * k), fmt(3 * k), fmt(10 * k), fmt(5 * k), fmt(3 * k), fmt(-10 * k)))
    s.path(" ".join(leaves), fill=shade(colour, 0.35), opacity=0.35)


def fence(s, x0, x1, y, h, k=1.0, colour="#b8a286", step=60, seed=0):
    """A post-and-rail fence standing on y."""
    ow = outline(k) * k
    for yy in (y - h * 0.78, y - h * 0.4):
        s.rect(x0, yy, x1 - x0, 9 * k, fill=s.linear([(0, shade(colour, 0.15)), (1, shade(colour, -0.3))]),
               stroke=INK, stroke_width=ow)
    x = x0 + step * 0.2
    while x < x1:
        s.rect(x - 6 * k, y - h, 12 * k, h, rx=2 * k, fill=s.linear([(0, shade(colour, -0.1)), (1, shade(colour, -0.4))],
                                                                    x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
        x += step * k


def hspans(pts, y):
    """Where the horizontal line at y crosses the polygon pts: a list of (x0, x1) inside it."""
    xs = []
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > y) != (y2 > y):
            xs.append(x1 + (y - y1) * (x2 - x1) / float(y2 - y1))
    xs.sort()
    return [(xs[i], xs[i + 1]) for i in range(0, len(xs) - 1, 2)]


def tiled_roof(s, pts, k=1.0, colour=TERRACOTTA, rows=7, ow=None):
    """A pantiled roof in the polygon pts (eaves along its lowest edge): courses of curved tiles,
    each course's lower edge scalloped, all cut to the roof's outline."""
    ow = outline(k) * k if ow is None else ow
    ys = [p[1] for p in pts]
    y0, y1 = min(ys), max(ys)
    s.poly(pts, fill=s.linear([(0, shade(colour, 0.1)), (1, shade(colour, -0.25))]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    courses, joints = [], []
    step = (y1 - y0) / float(rows)
    for i in range(1, rows):
        yy = y0 + step * i
        for a, b in hspans(pts, yy):
            a, b = a + 2, b - 2
            if b - a < 4:
                continue
            courses.append("M%s,%s H%s" % (fmt(a), fmt(yy), fmt(b)))
            tw = max(8.0, step * 1.1)
            x = a + ((i % 2) * tw / 2.0)
            while x < b - 2:
                for a2, b2 in hspans(pts, yy - step * 0.8):
                    if a2 + 2 < x < b2 - 2:
                        joints.append("M%s,%s v%s" % (fmt(x), fmt(yy), fmt(-step * 0.8)))
                x += tw
    s.path(" ".join(courses), stroke=shade(colour, -0.45), stroke_width=max(1.2, 2 * k), opacity=0.6)
    s.path(" ".join(joints), stroke=shade(colour, -0.3), stroke_width=max(1, 1.4 * k), opacity=0.45)
    s.poly(pts, stroke=INK, stroke_width=ow, stroke_linejoin="round")


def plank_wall(s, x0, y0, x1, y1, k=1.0, colour=WOOD, board=40, seed=0):
    """Upright weatherboards (the shed, the coop, the barn's inside)."""
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, shade(colour, 0.05)), (1, shade(colour, -0.3))]))
    r = rng(x0, y0, x1, y1, seed, "boards")
    x = x0
    d = []
    i = 0
    while x < x1:
        w = min(board * k * r.uniform(0.85, 1.15), x1 - x)
        if i % 3 == 1:
            s.rect(x, y0, w, y1 - y0, fill="#000000", opacity=0.06)
        grain(s, x, y0, w, y1 - y0, shade(colour, -0.4), n=2, opacity=0.3, width=1.2 * k, seed=i + seed)
        d.append("M%s,%s V%s" % (fmt(x), fmt(y0), fmt(y1)))
        x += w
        i += 1
    s.path(" ".join(d), stroke=shade(colour, -0.55), stroke_width=2.2 * k, opacity=0.6)


def window(s, x, y, w, h, k=1.0, frame=WOOD_L, view="hamlet", panes=(2, 3), seed=0, glow=0.0):
    """A farmhouse window onto the misty evening: sky, roofs or trees fading into the mist, a
    sash of small panes, a deep sill. view: 'hamlet', 'fields', 'trees' or 'mist'. glow > 0 warms
    the mist gold (the ending)."""
    ow = outline(k) * k
    s.rect(x - 10 * k, y - 10 * k, w + 20 * k, h + 20 * k, rx=3 * k, fill=shade(PLASTER_D, -0.25), stroke=INK,
           stroke_width=ow)
    s.rect(x, y, w, h, fill=s.linear([(0, mix(DUSK, MIST, 0.5)), (0.5, MIST), (1, shade(MIST, -0.05))]))
    r = rng(x, y, w, h, seed, view)
    if view == "hamlet":
        for i in range(3):
            bx = x + w * r.uniform(0.05, 0.75)
            bw, bh = w * r.uniform(0.18, 0.3), h * r.uniform(0.12, 0.2)
            by = y + h * r.uniform(0.55, 0.7)
            s.rect(bx, by, bw, bh, fill=MIST_D, opacity=0.55)
            s.poly([(bx - bw * 0.1, by), (bx + bw * 0.5, by - bh * 0.7), (bx + bw * 1.1, by)], fill=MIST_D,
                   opacity=0.6)
        tree_line(s, y + h * 0.72, h * 0.3, MIST_D, x, x + w, seed=seed, opacity=0.45)
    elif view in ("fields", "trees"):
        tree_line(s, y + h * 0.62, h * 0.35, MIST_D, x, x + w, seed=seed, opacity=0.5)
        s.rect(x, y + h * 0.62, w, h * 0.38, fill=SAGE_L, opacity=0.35)
    mist_band(s, y + h * 0.5, h * 0.4, x, x + w, opacity=0.7, seed=seed)
    if glow > 0:
        s.rect(x, y, w, h, fill=s.linear([(0, FIRE_L, glow * 0.4), (1, FIRE, glow)]))
    s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(x + w * 0.1), fmt(y), fmt(x + w * 0.4), fmt(y), fmt(x + w * 0.05),
                                       fmt(y + h * 0.6)), fill="#ffffff", opacity=0.18)
    cols, rows_ = panes
    bar = 5 * k
    for i in range(1, cols):
        xx = x + w * i / float(cols)
        s.rect(xx - bar / 2.0, y, bar, h, fill=frame, stroke=INK, stroke_width=ow * 0.5)
    for j in range(1, rows_):
        yy = y + h * j / float(rows_)
        s.rect(x, yy - bar / 2.0, w, bar, fill=frame, stroke=INK, stroke_width=ow * 0.5)
    s.rect(x, y, w, h, stroke=frame, stroke_width=7 * k)
    s.rect(x - 3.5 * k, y - 3.5 * k, w + 7 * k, h + 7 * k, stroke=INK, stroke_width=ow)
    # The sill, deep as the farmhouse wall is thick.
    s.rect(x - 18 * k, y + h + 6 * k, w + 36 * k, 14 * k, rx=2 * k, fill=s.linear([(0, shade(frame, 0.15)),
                                                                                 (1, shade(frame, -0.3))]),
           stroke=INK, stroke_width=ow)
    s.rect(x - 14 * k, y + h + 20 * k, w + 28 * k, 8 * k, fill="#1a0e08", opacity=0.22)
