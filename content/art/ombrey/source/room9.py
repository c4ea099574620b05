"""Room 9, Posy's windmill: the mill against the sunset with its sails turning, the floor inside
with her crayon drawings pinned on the wall, her corner (bed, the dolls' tea shelf, the toy chest),
and Posy herself.

Light: outside, the sunset behind the sails; inside, the warm evening light of the little arched
window in the corner's back wall, above the head of Posy's bed. Each detail view is drawn in its
own units and its parents draw the same functions through a frame (x, y, f), so a view shows
exactly what its parent shows, closer.
"""

import math

import art
from art import (picture, sprite, hotspot, light_layer, paint_light, view_layer, crop_picture, flowers, grass_blades,
                 fmt, shade, group, contact_shadow, rng, INK, SAGE, SAGE_D, WOOD, WOOD_D, WOOD_L, STONE, STONE_D,
                 WHEAT, WHEAT_D, WHEAT_L, STRAW, STRAW_D, FIRE_L, APPLE_D, IRON, IRON_L, BRASS, PLASTER_D, DOLL_DRESS,
                 DYE_RED, DYE_BLUE, DYE_GREEN, DYE_YELLOW)
import characters
import items
import pieces

INSIDE = "mill"
OUTSIDE = "sunset"


def frame_open(s, F):
    s.open("translate(%s,%s) scale(%s)" % (fmt(F[0]), fmt(F[1]), fmt(F[2])))


def chain(*frames):
    """The frame of a frame seen through others (innermost first)."""
    x, y, f = 0.0, 0.0, 1.0
    for (fx, fy, ff) in frames:
        x, y, f = fx + ff * x, fy + ff * y, ff * f
    return (x, y, f)


# Frames: the bed view and the shelf view inside the corner view, the corner inside the mill floor,
# the drawings inside the mill floor.
FB = (64, 250, 0.5)
FS = (398, 275, 0.5)
F1 = (350, 160, 0.5)
FD = (64, 112, 0.3)
ID = (0, 0, 1.0)


# Set dressing of the mill ---------------------------------------------------------------------
def mill_wall(s, x0, y0, x1, y1, k=1.0, seed=0, posts=()):
    """The round tower's inside: limewash on the curve of the wall, darker towards both sides,
    with oak posts standing against it."""
    art.plaster_wall(s, x0, y0, x1, y1, k=k, top="#f2e4c6", bottom="#d2bc94", seed=seed)
    s.rect(x0, y0, x1 - x0, y1 - y0, fill=s.linear([(0, "#3a2418", 0.35), (0.3, "#3a2418", 0.05),
                                                    (0.7, "#3a2418", 0.05), (1, "#3a2418", 0.35)],
                                                   x1="0%", y1="0%", x2="100%", y2="0%"))
    for (px, w) in posts:
        art.timber(s, px - w / 2.0, y0 - 10, w, y1 - y0 + 10, k=k, colour=WOOD_D, seed=int(px))


def arched_window(s, x, y, w, h, ow, glow=1.0):
    """The small arched window of the mill, the sunset behind its panes."""
    s.path("M%s,%s v%s a%s,%s 0 0 1 %s,0 v%s Z" % (fmt(x - 10), fmt(y + h + 10), fmt(-(h - w / 2.0) - 10),
                                                 fmt(w / 2.0 + 10), fmt(w / 2.0 + 10), fmt(w + 20), fmt(h - w / 2.0 + 10)),
           fill=shade(PLASTER_D, -0.3), stroke=INK, stroke_width=ow)
    arch = "M%s,%s v%s a%s,%s 0 0 1 %s,0 v%s Z" % (fmt(x), fmt(y + h), fmt(-(h - w / 2.0)), fmt(w / 2.0),
                                                 fmt(w / 2.0), fmt(w), fmt(h - w / 2.0))
    s.path(arch, fill=s.linear([(0, "#f6b07a"), (0.5, "#ffd59a"), (1, "#fff0c0")]), stroke=INK, stroke_width=ow)
    s.circle(x + w * 0.6, y + h * 0.62, w * 0.2, fill="#fff6dc", opacity=0.9 * glow)
    s.path("M%s,%s h%s M%s,%s v%s" % (fmt(x), fmt(y + h * 0.55), fmt(w), fmt(x + w / 2.0), fmt(y), fmt(h)),
           stroke=WOOD_D, stroke_width=ow * 1.6)
    s.path(arch, stroke=WOOD, stroke_width=ow * 1.6)
    s.path(arch, stroke=INK, stroke_width=ow * 0.6)
    s.rect(x - 16, y + h + 4, w + 32, 12, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    # A pot of marigolds on the sill.
    px, py = x + w * 0.78, y + h + 4
    for (fx, fy) in ((px - 10, py - 40), (px + 8, py - 46), (px + 2, py - 30)):
        s.circle(fx, fy, 8, fill="#f0a030", stroke=INK, stroke_width=ow * 0.6)
        s.circle(fx, fy, 3, fill="#8a4a1c")
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(px - 16), fmt(py - 24), fmt(px + 16), fmt(py - 24), fmt(px + 12),
                                              fmt(py), fmt(px - 12), fmt(py)),
           fill=s.linear([(0, "#d88a62"), (1, "#9a5230")]), stroke=INK, stroke_width=ow)


def rag_rug(s, cx, cy, rx, ry, ow):
    """A round braided rag rug."""
    for i, c in enumerate(("#c8503c", "#e8b84a", "#6d9b5a", "#4f7fb8", "#d8c8a8")):
        f = 1 - i * 0.18
        s.ellipse(cx, cy, rx * f, ry * f, fill=shade(c, -0.05), stroke=INK if i == 0 else shade(c, -0.3),
                  stroke_width=ow if i == 0 else ow * 0.6)
    s.ellipse(cx, cy, rx, ry, stroke="#ffffff", stroke_width=ow * 0.6, stroke_dasharray="4,6", opacity=0.4)


def toy_horse(s, x, y, k, ow):
    """A little wooden horse on wheels."""
    group(s, x, y, k)
    w = ow / k
    contact_shadow(s, 0, 0, 60, 8, 0.3)
    s.rect(-50, -34, 100, 12, rx=4, fill=WOOD_D, stroke=INK, stroke_width=w)
    for wx in (-36, 36):
        s.circle(wx, -10, 12, fill=DYE_RED, stroke=INK, stroke_width=w)
        s.circle(wx, -10, 4, fill=BRASS)
    s.path("M-40,-40 C-42,-80 30,-84 36,-60 L54,-92 C60,-104 74,-100 72,-88 L60,-56 C58,-44 40,-40 30,-40 Z",
           fill=s.linear([(0, "#f4e0b8"), (1, "#d8b880")]), stroke=INK, stroke_width=w, stroke_linejoin="round")
    s.path("M48,-96 C40,-90 34,-78 36,-66", stroke="#8a4a28", stroke_width=8, stroke_linecap="round")
    s.circle(62, -88, 3, fill=INK)
    s.path("M-40,-60 C-56,-56 -62,-40 -58,-30", stroke="#8a4a28", stroke_width=6, stroke_linecap="round")
    s.close()


# Posy's drawings -----------------------------------------------------------------------------------
def crayon(s, d, colour, width, seed=0, passes=2, opacity=0.9):
    """A crayon line: the path drawn twice, a little offset, with a grainy dash."""
    r = rng("crayon", d[:20], seed)
    for i in range(passes):
        dx, dy = r.uniform(-1.2, 1.2), r.uniform(-1.2, 1.2)
        s.path(d, stroke=colour, stroke_width=width * (1.0 if i == 0 else 0.7), stroke_linecap="round",
               stroke_linejoin="round", opacity=opacity * (1.0 if i == 0 else 0.7),
               transform="translate(%s,%s)" % (fmt(dx), fmt(dy)))


def crayon_fill(s, x0, y0, x1, y1, colour, width, inside=None, seed=0, opacity=0.75):
    """Zig-zag crayon strokes filling a box (clipped by a test function inside(x, y))."""
    r = rng("fill", x0, y0, seed)
    pts = []
    y = y0
    step = width * 1.3
    left = True
    d = []
    while y < y1:
        xa, xb = (x0, x1) if left else (x1, x0)
        seg = []
        n = 8
        for i in range(n + 1):
            x = xa + (xb - xa) * i / float(n)
            yy = y + r.uniform(-0.6, 0.6) * width
            if inside is None or inside(x, yy):
                seg.append((x, yy))
            elif seg:
                d.append(seg)
                seg = []
        if seg:
            d.append(seg)
        y += step
        left = not left
    path = " ".join("M" + " L".join("%s,%s" % (fmt(x), fmt(yy)) for x, yy in seg) for seg in d if len(seg) > 1)
    if path:
        s.path(path, stroke=colour, stroke_width=width, opacity=opacity, stroke_linecap="round",
               stroke_linejoin="round")


def crayon_doll(s, cx, ground, height, which, seed=0):
    """One of Posy's dolls as she draws it: a triangle dress in its colour, a round head with two
    button eyes, the doll's own hair."""
    h = height
    dress = DOLL_DRESS[which]
    hair = characters.DOLL_HAIR[which]
    head_r = h * 0.17
    hy = ground - h + head_r
    top = hy + head_r
    dw = h * 0.34
    # Legs, then the dress.
    crayon(s, "M%s,%s v%s M%s,%s v%s" % (fmt(cx - dw * 0.35), fmt(ground - h * 0.22), fmt(h * 0.22),
                                        fmt(cx + dw * 0.35), fmt(ground - h * 0.22), fmt(h * 0.22)), "#6a4a3a",
           max(2.5, h * 0.035), seed)

    def in_dress(x, y):
        t = (y - top) / float(ground - h * 0.22 - top)
        return 0 <= t <= 1 and abs(x - cx) <= dw * (0.25 + 0.75 * t)
    crayon_fill(s, cx - dw, top, cx + dw, ground - h * 0.22, dress, max(3, h * 0.05), in_dress, seed)
    crayon(s, "M%s,%s L%s,%s L%s,%s Z" % (fmt(cx - dw * 0.25), fmt(top), fmt(cx - dw), fmt(ground - h * 0.22),
                                          fmt(cx + dw), fmt(ground - h * 0.22)), shade(dress, -0.35),
           max(2.5, h * 0.03), seed)
    crayon(s, "M%s,%s L%s,%s" % (fmt(cx + dw * 0.25), fmt(top), fmt(cx + dw), fmt(ground - h * 0.22)),
           shade(dress, -0.35), max(2.5, h * 0.03), seed + 1)
    # Arms out.
    crayon(s, "M%s,%s l%s,%s M%s,%s l%s,%s" % (fmt(cx - dw * 0.35), fmt(top + h * 0.1), fmt(-dw * 0.6), fmt(h * 0.08),
                                              fmt(cx + dw * 0.35), fmt(top + h * 0.1), fmt(dw * 0.6), fmt(h * 0.08)),
           "#e0b890", max(2.5, h * 0.04), seed)
    # Hair behind the head.
    if which == "bobbin":
        crayon(s, "M%s,%s q%s,%s %s,%s M%s,%s q%s,%s %s,%s" % (
            fmt(cx - head_r), fmt(hy), fmt(-head_r * 0.5), fmt(head_r), fmt(-head_r * 0.2), fmt(head_r * 1.8),
            fmt(cx + head_r), fmt(hy), fmt(head_r * 0.5), fmt(head_r), fmt(head_r * 0.2), fmt(head_r * 1.8)),
            hair, max(3, h * 0.05), seed)
    elif which == "bun":
        s.circle(cx, hy - head_r * 1.1, head_r * 0.5, fill=hair, opacity=0.85)
    s.circle(cx, hy, head_r, fill="#f6e2c8", opacity=0.9)
    crayon(s, "M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0" % (fmt(cx - head_r), fmt(hy), fmt(head_r), fmt(head_r),
                                                            fmt(2 * head_r), fmt(head_r), fmt(head_r), fmt(-2 * head_r)),
           "#8a5a3a", max(2, h * 0.025), seed)
    if which == "button":
        crayon(s, "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(cx - head_r * 1.05), fmt(hy + head_r * 0.3),
                                                fmt(cx - head_r * 1.1), fmt(hy - head_r * 1.3),
                                                fmt(cx + head_r * 1.1), fmt(hy - head_r * 1.3),
                                                fmt(cx + head_r * 1.05), fmt(hy + head_r * 0.3)),
               hair, max(3, h * 0.06), seed)
    else:
        crayon(s, "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(cx - head_r), fmt(hy - head_r * 0.2), fmt(cx - head_r * 0.8),
                                                fmt(hy - head_r * 1.2), fmt(cx + head_r * 0.8), fmt(hy - head_r * 1.2),
                                                fmt(cx + head_r), fmt(hy - head_r * 0.2)), hair, max(3, h * 0.05),
               seed)
    for side in (-1, 1):
        s.circle(cx + side * head_r * 0.38, hy + head_r * 0.05, max(1.6, head_r * 0.13), fill="#2b2b35")
    crayon(s, "M%s,%s q%s,%s %s,0" % (fmt(cx - head_r * 0.35), fmt(hy + head_r * 0.45), fmt(head_r * 0.35),
                                      fmt(head_r * 0.3), fmt(head_r * 0.7)), "#c8503c", max(1.6, h * 0.02), seed)


def paper(s, x, y, w, h, ow, tilt=0):
    """A sheet of paper pinned to the board, slightly curled, its pin at the top."""
    s.open("rotate(%s %s %s)" % (fmt(tilt), fmt(x + w / 2.0), fmt(y)) if tilt else None)
    s.rect(x + 4, y + 6, w, h, fill=INK, opacity=0.22)
    s.path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(x), fmt(y), fmt(x + w), fmt(y), fmt(x + w),
                                                         fmt(y + h - 8), fmt(x + w * 0.7), fmt(y + h + 4),
                                                         fmt(x + w * 0.3), fmt(y + h - 2), fmt(x), fmt(y + h)),
           fill=s.linear([(0, "#fffdf4"), (1, "#efe4cc")]), stroke=INK, stroke_width=ow)
    s.close()


def pin_at(s, x, y, ow, colour="#c8503c"):
    s.circle(x, y, 7, fill=colour, stroke=INK, stroke_width=ow * 0.7)
    s.circle(x - 2, y - 2, 2.4, fill="#ffffff", opacity=0.7)


def drawings(s, ow=3.2):
    """Posy's drawings on their board, in the drawings view's units: the big one of her three dolls
    (Bun big in red, Button small in blue, Bobbin middle-sized in green, left to right), and beside
    it, smaller, Pottle steaming and the mill with its sails."""
    # The cork board.
    s.rect(46, 70, 628, 600, rx=10, fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    s.rect(64, 88, 592, 564, rx=4, fill=s.linear([(0, "#c89a62"), (1, "#a87a46")]), stroke=INK, stroke_width=ow * 0.7)
    r = rng("cork")
    d = " ".join("M%s,%s l1.5,1" % (fmt(r.uniform(70, 650)), fmt(r.uniform(94, 646))) for i in range(260))
    s.path(d, stroke="#7a5430", stroke_width=2.4, opacity=0.5, stroke_linecap="round")
    # The big drawing.
    paper(s, 92, 118, 400, 330, ow, tilt=-1.5)
    s.open("rotate(-1.5 292 118)")
    crayon(s, "M110,420 C200,410 300,424 480,414", SAGE_D, 6, 1)
    crayon_fill(s, 104, 404, 484, 436, SAGE, 5, seed=2, opacity=0.55)
    crayon(s, "M430,160 m-26,0 a26,26 0 1 1 52,0 a26,26 0 1 1 -52,0", "#e8a830", 5, 3)
    crayon_fill(s, 408, 138, 452, 182, "#f2c640", 5, lambda x, y: (x - 430) ** 2 + (y - 160) ** 2 < 520, seed=4)
    for a in range(0, 360, 45):
        ra = math.radians(a)
        crayon(s, "M%s,%s l%s,%s" % (fmt(430 + 34 * math.cos(ra)), fmt(160 + 34 * math.sin(ra)), fmt(12 * math.cos(ra)),
                                     fmt(12 * math.sin(ra))), "#e8a830", 4, a)
    crayon_doll(s, 170, 414, 250, "bun", seed=11)
    crayon_doll(s, 290, 414, 126, "button", seed=12)
    crayon_doll(s, 400, 414, 188, "bobbin", seed=13)
    for (hx, hy) in ((240, 200), (350, 230)):
        crayon(s, "M%s,%s c-6,-8 -18,-2 -12,6 l12,10 l12,-10 c6,-8 -6,-14 -12,-6 Z" % (fmt(hx), fmt(hy)), "#e8607a", 3.5,
               hx)
    s.close()
    pin_at(s, 292, 124, ow)
    # Pottle, steaming, with his big eyes and a smile.
    paper(s, 510, 110, 130, 150, ow, tilt=3)
    s.open("rotate(3 575 110)")
    crayon_fill(s, 530, 180, 620, 240, "#3a3a41", 5, lambda x, y: (x - 575) ** 2 / 2025.0 + (y - 212) ** 2 / 900.0 < 1,
                seed=21)
    crayon(s, "M530,212 a45,30 0 1 0 90,0 a45,30 0 1 0 -90,0", "#24242a", 4, 22)
    crayon(s, "M540,246 l-6,10 M610,246 l6,10 M575,244 v12", "#24242a", 4, 23)
    for ex in (560, 590):
        s.circle(ex, 206, 7, fill="#ffffff")
        s.circle(ex, 207, 3.5, fill=INK)
    crayon(s, "M562,222 q13,10 26,0", "#e8607a", 3, 24)
    crayon(s, "M556,170 c-8,-12 8,-18 0,-30 M578,168 c-8,-12 8,-18 0,-30 M600,170 c-8,-12 8,-18 0,-30", "#9aa8b0",
           3.5, 25)
    s.close()
    pin_at(s, 575, 116, ow, "#4f7fb8")
    # The mill, its sails crossed, the sun behind.
    paper(s, 512, 300, 124, 170, ow, tilt=-4)
    s.open("rotate(-4 574 300)")
    crayon_fill(s, 548, 380, 600, 456, "#f0e0c0", 5, lambda x, y: abs(x - 574) < 18 + (y - 380) * 0.12, seed=31)
    crayon(s, "M556,380 L546,456 L602,456 L592,380 Z", "#a47447", 3.5, 32)
    crayon(s, "M552,382 q22,-30 44,0 Z", "#c46a45", 4, 33)
    crayon(s, "M574,372 l-40,-40 M574,372 l40,-40 M574,372 l-40,40 M574,372 l40,40", "#6d4a2e", 5, 34)
    crayon(s, "M568,456 v-20 a6,6 0 0 1 12,0 v20", "#6d4a2e", 3, 35)
    s.close()
    pin_at(s, 574, 306, ow, "#6d9b5a")
    # A scrap with hearts and a little rainbow.
    paper(s, 96, 478, 200, 150, ow, tilt=2.5)
    s.open("rotate(2.5 196 478)")
    for i, c in enumerate(("#c8503c", "#e8b84a", "#6d9b5a", "#4f7fb8")):
        crayon(s, "M%s,590 a%s,%s 0 0 1 %s,0" % (fmt(126 + i * 12), fmt(70 - i * 12), fmt(70 - i * 12),
                                                fmt(140 - i * 24)), c, 6, i)
    s.close()
    pin_at(s, 196, 484, ow, DYE_YELLOW)
    paper(s, 330, 486, 170, 140, ow, tilt=-2)
    s.open("rotate(-2 415 486)")
    crayon(s, "M360,590 C380,540 420,520 470,560", "#6d9b5a", 5, 41)
    for (fx, fy, c) in ((372, 560, "#e8607a"), (420, 538, DYE_YELLOW), (462, 556, "#c8503c")):
        for j in range(5):
            a = j * 2 * math.pi / 5
            s.circle(fx + 8 * math.cos(a), fy + 8 * math.sin(a), 6, fill=c, opacity=0.85)
        s.circle(fx, fy, 4, fill="#e8a830")
    s.close()
    pin_at(s, 415, 492, ow, "#e8607a")


# Posy's corner: the bed (bed view units), the shelf and the chest (shelf view units) --------------
def bed(s, ow):
    """Posy's little bed: a headboard with a heart cut in it, a pillow, a patchwork quilt hanging
    over the side, the mattress top at y 540."""
    contact_shadow(s, 380, 744, 360, 18, 0.4)
    # The headboard at the left.
    s.path("M20,744 L20,380 C20,340 130,320 150,360 L150,744 Z", fill=s.linear([(0, WOOD_L), (1, WOOD_D)], x1="0%",
                                                                             y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow)
    s.path("M85,416 c-10,-14 -30,-4 -20,10 l20,18 l20,-18 c10,-14 -10,-24 -20,-10 Z", fill="#3a2418", stroke=INK,
           stroke_width=ow * 0.8)
    art.grain(s, 26, 450, 118, 280, shade(WOOD_D, -0.3), n=3, opacity=0.4, width=1.6)
    # The foot post at the right.
    s.rect(676, 520, 34, 224, rx=6, fill=s.linear([(0, WOOD_L), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow)
    s.circle(693, 514, 20, fill=s.radial([(0, WOOD_L), (1, WOOD_D)], cx="35%", cy="30%"), stroke=INK, stroke_width=ow)
    # The mattress and the quilt hanging over its side.
    s.rect(140, 540, 540, 40, rx=16, fill="#f4eee0", stroke=INK, stroke_width=ow)
    quilt = "M150,560 L690,560 L690,680 C600,696 520,688 420,696 C320,704 240,692 150,700 Z"
    s.path(quilt, fill="#e8dcc4", stroke=INK, stroke_width=ow)
    colours = ("#c8503c", "#e8b84a", "#6d9b5a", "#4f7fb8", "#f0e0c8", "#d87aa0")
    d_by_colour = {}
    for i in range(9):
        for j in range(2):
            x = 150 + i * 60
            y = 564 + j * 62
            c = colours[(i * 2 + j * 3) % len(colours)]
            d_by_colour.setdefault(c, []).append("M%s,%s h56 v%s h-56 Z" % (fmt(x + 2), fmt(y), fmt(58 if j == 0 else
                                                                                            min(58, 128 - 62 - 2))))
    for c, ds in d_by_colour.items():
        s.path(" ".join(ds), fill=c, opacity=0.85)
    s.path(" ".join("M%s,562 v132" % fmt(150 + i * 60) for i in range(1, 9)) + " M150,624 H690", stroke="#ffffff",
           stroke_width=2.4, stroke_dasharray="5,4", opacity=0.7)
    s.path(quilt, stroke=INK, stroke_width=ow)
    # The pillow against the headboard.
    s.path("M150,540 C140,490 170,470 230,476 C290,472 310,490 300,540 Z", fill=s.radial([(0, "#ffffff"), (1, "#e4dccc")],
                                                                                       cx="40%", cy="35%"),
           stroke=INK, stroke_width=ow)
    s.path("M180,508 q40,-10 90,0", stroke="#d8ccb4", stroke_width=ow)
    # The bed's side rail and legs under the quilt.
    s.rect(150, 696, 540, 20, fill=WOOD_D, stroke=INK, stroke_width=ow)
    for lx in (170, 670):
        s.rect(lx - 10, 714, 20, 30, fill=WOOD_D, stroke=INK, stroke_width=ow)


def tea_set(s, ow, dolls=False):
    """The dolls' tea party on the wall shelf: a round table with a cloth, a teapot and three cups,
    three little chairs; dolls: Bun, Button and Bobbin sitting in them."""
    s.open("translate(0,-30)")
    # The shelf and its brackets.
    s.rect(70, 246, 580, 20, rx=3, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.rect(70, 266, 580, 8, fill="#1a0e08", opacity=0.25)
    for bx in (110, 610):
        s.path("M%s,266 v50 l30,-50 Z" % fmt(bx - 15), fill=WOOD_D, stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
    # Three chairs: left, behind the table, right.
    for (cx, base, hgt, flip) in ((176, 246, 130, 1), (360, 206, 100, 1), (544, 246, 130, -1)):
        s.rect(cx - 30, base - hgt * 0.5, 60, 10, rx=3, fill=WOOD, stroke=INK, stroke_width=ow)
        for lx in (cx - 24, cx + 20):
            s.rect(lx, base - hgt * 0.5 + 8, 6, hgt * 0.5 - 8, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.7)
        bxs = cx - 30 if flip > 0 else cx + 22
        s.rect(bxs, base - hgt, 8, hgt * 0.5, fill=WOOD, stroke=INK, stroke_width=ow * 0.8)
        s.rect(bxs - (0 if flip > 0 else 0), base - hgt, 8, 8, fill=WOOD_L)
        s.path("M%s,%s h%s" % (fmt(bxs + 4), fmt(base - hgt * 0.8), fmt(flip * 22)), stroke=WOOD, stroke_width=6)
    if dolls:
        characters.doll(s, 178, 220, 150, "bun", ow=ow, pose="sit")
        characters.doll(s, 360, 192, 80, "button", ow=ow, pose="sit")
        characters.doll(s, 542, 222, 118, "bobbin", ow=ow, pose="sit")
    # The table: a round top with a checked cloth, a pedestal.
    s.rect(352, 200, 16, 46, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.ellipse(360, 246, 40, 6, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
    s.path("M262,196 L458,196 L470,222 L250,222 Z", fill=s.linear([(0, "#fbf4e4"), (1, "#e8d8b8")]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    characters.gingham(s, [(262, 196), (458, 196), (470, 222), (250, 222)], 8, "#c8503c", 0.4)
    s.path("M250,222 L470,222", stroke=INK, stroke_width=ow)
    # Teapot and cups.
    s.path("M340,196 C330,170 344,156 360,156 C376,156 390,170 380,196 Z", fill=s.radial([(0, "#fbf4e4"), (1, "#b8c8d8")],
                                                                                       cx="35%", cy="30%"),
           stroke=INK, stroke_width=ow)
    s.path("M382,180 C396,176 398,168 404,160", stroke=INK, stroke_width=5 + ow)
    s.path("M382,180 C396,176 398,168 404,160", stroke="#d8e0e8", stroke_width=5)
    s.path("M338,176 C324,170 326,188 340,190", stroke=INK, stroke_width=ow * 1.4)
    s.circle(360, 152, 5, fill=DYE_BLUE, stroke=INK, stroke_width=ow * 0.6)
    s.path("M346,176 q14,8 28,0", stroke=DYE_BLUE, stroke_width=ow)
    for (cx, c) in ((290, DYE_RED), (428, DYE_GREEN), (318, DYE_BLUE)):
        s.path("M%s,196 l-8,-16 h16 Z" % fmt(cx), fill="#fbf4e4", stroke=INK, stroke_width=ow * 0.8,
               stroke_linejoin="round")
        s.path("M%s,186 h10" % fmt(cx - 5), stroke=c, stroke_width=3)
    s.close()


# The toy chest (shelf view units): the lid's front with three painted dresses (green, red, blue),
# the body's front with a knob under each dress and the heart latch.
CHEST = dict(x0=140, x1=580, lid_top=292, lid_front=350, body=440, floor=690)
KNOBS = [(170 + 135 * i, 440, 110, 110) for i in range(3)]
HEART = (310, 580, 100, 90)
DRESSES = ("bobbin", "bun", "button")        # left to right: green, red, blue
KNOB_SCALES = (0.6, 0.8, 1.0)
ANSWER_KNOBS = (1, 2, 0)                     # green middle, red big, blue small
START_KNOBS = [KNOB_SCALES[0]] * 3           # as the dials start
SOLVED_KNOBS = [KNOB_SCALES[i] for i in ANSWER_KNOBS]


def knob(s, cx, cy, r, ow):
    """A turned wooden bobble, seen from the front."""
    s.circle(cx + r * 0.12, cy + r * 0.16, r, fill=INK, opacity=0.25)
    s.circle(cx, cy, r, fill=s.radial([(0, "#f4d8a8"), (0.45, "#c8945a"), (1, "#7a4e2a")], cx="36%", cy="32%"),
             stroke=INK, stroke_width=ow)
    s.circle(cx, cy, r * 0.62, stroke="#7a4e2a", stroke_width=ow * 0.6, opacity=0.6)
    s.ellipse(cx - r * 0.32, cy - r * 0.36, r * 0.26, r * 0.16, fill="#ffffff", opacity=0.6,
              transform="rotate(-30 %s %s)" % (fmt(cx - r * 0.32), fmt(cy - r * 0.36)))


def little_dress(s, cx, cy, h, colour, ow):
    """A doll's dress as painted on the chest's lid."""
    w = h * 0.8
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        fmt(cx - w * 0.18), fmt(cy - h / 2.0), fmt(cx - w * 0.42), fmt(cy - h * 0.34), fmt(cx - w * 0.3),
        fmt(cy - h * 0.2), fmt(cx - w * 0.5), fmt(cy + h / 2.0), fmt(cx + w * 0.5), fmt(cy + h / 2.0),
        fmt(cx + w * 0.3), fmt(cy - h * 0.2), fmt(cx + w * 0.42), fmt(cy - h * 0.34)) + " L%s,%s Z" % (
        fmt(cx + w * 0.18), fmt(cy - h / 2.0)),
        fill=s.linear([(0, shade(colour, 0.25)), (1, shade(colour, -0.2))]), stroke=INK, stroke_width=ow,
        stroke_linejoin="round")
    s.path("M%s,%s q%s,%s %s,0" % (fmt(cx - w * 0.18), fmt(cy - h / 2.0), fmt(w * 0.18), fmt(h * 0.14), fmt(w * 0.36)),
           fill="#ffffff", stroke=INK, stroke_width=ow * 0.7)
    s.path("M%s,%s L%s,%s" % (fmt(cx - w * 0.46), fmt(cy + h * 0.4), fmt(cx + w * 0.46), fmt(cy + h * 0.4)),
           stroke="#ffffff", stroke_width=ow, stroke_dasharray="4,4", opacity=0.8)


def chest(s, ow, state="shut", knobs=None):
    """The toy chest. state: 'shut' (the lid down, the knob sockets for the dials), 'ajar' (the heart
    latch sprung, the lid lifted a crack, the pie's glow under it), 'open' (the lid thrown back),
    'lifting' (open, the pie rising out of it). knobs: their sizes (0.6 .. 1) drawn on the chest
    when the dials are gone."""
    C = CHEST
    x0, x1 = C["x0"], C["x1"]
    contact_shadow(s, (x0 + x1) / 2.0, C["floor"] + 4, (x1 - x0) * 0.56, 16, 0.45)
    if state == "ajar":
        # Under the lifted lid: the dark inside, the pie's golden rim and its glow.
        s.rect(x0 + 6, C["lid_front"] - 20, x1 - x0 - 12, C["body"] - C["lid_front"] + 40, fill="#2a1a10")
        s.glow((x0 + x1) / 2.0, C["body"] - 30, 200, "#ffd98a", 0.6)
        items.place(s, "item028", (x0 + x1) / 2.0, C["body"] + 10, 260, ow_px=ow)
    # The body.
    s.rect(x0, C["body"], x1 - x0, C["floor"] - C["body"], rx=8, fill=s.linear([(0, "#6f96b8"), (1, "#3e5e7d")]),
           stroke=INK, stroke_width=ow)
    s.rect(x0 + 14, C["body"] + 14, x1 - x0 - 28, C["floor"] - C["body"] - 28, rx=6, stroke="#f4efe2",
           stroke_width=ow, stroke_dasharray="10,8", opacity=0.6)
    for (kx, ky, kw, kh) in KNOBS:
        cx, cy = kx + kw / 2.0, ky + kh / 2.0
        s.circle(cx, cy, 44, fill="#2e4a64", stroke=INK, stroke_width=ow * 0.8)
        for j in range(8):
            a = j * math.pi / 4 + math.pi / 8
            s.circle(cx + 44 * math.cos(a), cy + 44 * math.sin(a), 6, fill="#f4efe2", stroke=INK, stroke_width=ow * 0.5)
    for (bx0, bx1) in ((x0 + 4, x0 + 26), (x1 - 26, x1 - 4)):
        s.rect(bx0, C["body"] + 4, bx1 - bx0, C["floor"] - C["body"] - 8, rx=3, fill=IRON_L, stroke=INK,
               stroke_width=ow * 0.8)
    hx, hy, hw, hh = HEART
    cx = hx + hw / 2.0
    s.path("M%s,%s c-14,-20 -44,-6 -30,16 l30,28 l30,-28 c14,-22 -16,-36 -30,-16 Z" % (fmt(cx), fmt(hy + 26)),
           fill=s.radial([(0, "#f08a8a"), (1, "#b8303a")], cx="35%", cy="30%"), stroke=INK, stroke_width=ow)
    if state != "shut":
        s.path("M%s,%s l-8,-8 M%s,%s l8,-8" % (fmt(cx - 30), fmt(hy + 10), fmt(cx + 30), fmt(hy + 10)), stroke="#ffffff",
               stroke_width=3, stroke_linecap="round")
    if knobs:
        for (kx, ky, kw, kh), sc in zip(KNOBS, knobs):
            knob(s, kx + kw / 2.0, ky + kh / 2.0, 45 * sc, ow)
    if state == "shut":
        _chest_lid(s, ow, 0)
    elif state == "ajar":
        _chest_lid(s, ow, -56)
    else:
        # Thrown back against the wall: the lid's inside to us, the chest's inside lit.
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0), fmt(C["body"]), fmt(x1), fmt(C["body"]), fmt(x1 - 20),
                                                  fmt(C["lid_top"] + 10), fmt(x0 + 20), fmt(C["lid_top"] + 10)),
               fill=s.linear([(0, "#2a1a10"), (1, "#5a3e26")]), stroke=INK, stroke_width=ow)
        s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0 + 20), fmt(C["lid_top"] + 10), fmt(x1 - 20),
                                                  fmt(C["lid_top"] + 10), fmt(x1 - 8), fmt(C["lid_top"] - 54),
                                                  fmt(x0 + 8), fmt(C["lid_top"] - 54)),
               fill=s.linear([(0, "#b8a88a"), (1, "#d8c8a8")]), stroke=INK, stroke_width=ow)
        s.path("M%s,%s L%s,%s" % (fmt(x0 + 30), fmt(C["lid_top"] - 24), fmt(x1 - 30), fmt(C["lid_top"] - 24)),
               stroke="#a8987a", stroke_width=2)
        s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % (
            fmt(x0 + 40), fmt(C["body"] - 20), fmt(x0 + 120), fmt(C["body"] - 70), fmt(x1 - 120), fmt(C["body"] - 50),
            fmt(x1 - 40), fmt(C["body"] - 24), fmt(x1 - 26), fmt(C["body"] - 2), fmt(x0 + 26), fmt(C["body"] - 2)),
            fill="#f0e0e8", stroke=INK, stroke_width=ow * 0.8)
        characters.gingham(s, [(x0 + 40, C["body"] - 40), (x1 - 40, C["body"] - 40), (x1 - 26, C["body"] - 4),
                               (x0 + 26, C["body"] - 4)], 14, "#d87aa0", 0.45)
        s.rect(x0, C["body"] - 8, x1 - x0, 18, rx=4, fill=s.linear([(0, "#8fb0cc"), (1, "#4f7fb8")]), stroke=INK,
               stroke_width=ow)
        if state == "pie":
            items.place(s, "item028", (x0 + x1) / 2.0, C["body"] - 60, 250, ow_px=ow)
        elif state == "lifting":
            items.place(s, "item028", (x0 + x1) / 2.0, C["body"] - 170, 250, ow_px=ow)
            for (dx, dy) in ((-150, -230), (140, -250), (170, -140), (-170, -120)):
                sx, sy = (x0 + x1) / 2.0 + dx, C["body"] + dy
                s.path("M%s,%s v-24 M%s,%s h-24" % (fmt(sx), fmt(sy + 12), fmt(sx + 12), fmt(sy)), stroke="#fff6c8",
                       stroke_width=5, stroke_linecap="round")


def _chest_lid(s, ow, lift):
    """The lid, lifted by lift (negative: up) at its front: a top face and a deep front edge with
    the three painted dresses."""
    C = CHEST
    x0, x1 = C["x0"], C["x1"]
    s.open("translate(0,%s)" % fmt(lift) if lift else None)
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x0 + 16), fmt(C["lid_top"]), fmt(x1 - 16), fmt(C["lid_top"]),
                                              fmt(x1 + 8), fmt(C["lid_front"]), fmt(x0 - 8), fmt(C["lid_front"])),
           fill=s.linear([(0, "#9ec4dc"), (1, "#6f96b8")]), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.rect(x0 - 8, C["lid_front"], x1 - x0 + 16, C["body"] - C["lid_front"] + 4, rx=8,
           fill=s.linear([(0, "#8fb0cc"), (1, "#5f86a8")]), stroke=INK, stroke_width=ow)
    for i, which in enumerate(DRESSES):
        kx, ky, kw, kh = KNOBS[i]
        cx = kx + kw / 2.0
        s.ellipse(cx, C["lid_front"] + 46, 44, 38, fill="#f4efe2", stroke=INK, stroke_width=ow * 0.6)
        little_dress(s, cx, C["lid_front"] + 46, 60, DOLL_DRESS[which], ow * 0.9)
    s.path("M%s,%s h%s" % (fmt(x0 + 30), fmt(C["lid_top"] + 8), fmt(x1 - x0 - 60)), stroke="#ffffff", stroke_width=3,
           opacity=0.4)
    s.close()


def dial_knob():
    s = picture("puzzles/dial_knob", 90, 90)
    knob(s, 44, 43, 40, 3.2)
    sprite("dial_knob", ["puzzles/dial_knob"])


# View 09: the windmill at sunset ------------------------------------------------------------------
MILL09 = (360, 690, 0.9)
SAILS = (15, 45, 75)          # the three frames of the turning sails; 105 is 15 again


def _09_base(s):
    # The sunset: the sky glows orange behind the mill, the hollow below full of mist.
    s.rect(0, 0, 720, 640, fill=s.linear([(0, "#6e5a8e"), (0.37, "#d88a8a"), (0.65, "#f6b27a"), (0.82, "#ffd59a"),
                                          (1, "#ffd59a")]))
    s.glow(470, 360, 360, "#fff0c0", 0.7)
    s.circle(470, 372, 46, fill="#fff4d6", opacity=0.95)
    r = rng("sunset clouds")
    for i in range(6):
        cx, cy = r.uniform(0, 720), r.uniform(40, 300)
        s.ellipse(cx, cy, r.uniform(120, 260), r.uniform(8, 16), fill=s.radial([(0, "#ffd0b0", 0.55),
                                                                               (1, "#ffd0b0", 0)]))
    art.hills(s, 470, 16, "#b88a8a", seed=9, bottom=560, opacity=0.7)
    art.tree_line(s, 500, 50, "#9a7a80", seed=91, opacity=0.7)
    art.mist_band(s, 470, 90, opacity=0.65, colour="#fbe6d2", seed=92)
    # The mill's rise: a grassy knoll with stooks of wheat, the path up to the door.
    s.path("M-10,600 C120,520 260,500 360,500 C470,500 600,520 730,580 L730,810 L-10,810 Z",
           fill=s.linear([(0, "#b8b070"), (0.4, SAGE), (1, SAGE_D)]))
    s.path("M330,690 C300,740 250,780 200,810 L520,810 C470,780 420,740 390,690 Z",
           fill=s.linear([(0, "#d8c098"), (1, "#b09070")]))
    for (x, y, k) in ((80, 600, 0.7), (150, 580, 0.55), (620, 600, 0.7), (560, 575, 0.5)):
        pieces.stook(s, x, y, k * 1.15, ow=2.2)
    art.tufts(s, 0, 720, 520, 800, n=60, colour=shade(SAGE_D, -0.2), seed=9)


def _09_mill(s, sails):
    x, y, k = MILL09
    pieces.windmill(s, x, y, k, sails=sails, ow=2.2)


def _09_front(s):
    ow = 2.2
    # Flour sacks by the door, an old millstone leant on the tower, Posy's doll's pram, empty.
    pieces.sack(s, 236, 700, 70, 86, ow, lean=-6)
    pieces.sack(s, 190, 716, 76, 92, ow, lean=4)
    s.ellipse(520, 700, 60, 12, fill=INK, opacity=0.3)
    s.ellipse(520, 650, 30, 56, fill=s.linear([(0, STONE), (1, STONE_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
              stroke=INK, stroke_width=ow)
    s.ellipse(526, 650, 8, 14, fill="#4a443c", stroke=INK, stroke_width=ow * 0.7)
    pram(s, 610, 760, 0.9, ow)
    flowers(s, [(60, 700), (120, 760), (300, 780), (450, 770), (680, 700), (40, 790)], r=7)
    grass_blades(s, 0, 720, 806, 50, seed=9, height=46, colour=SAGE)


def pram(s, x, y, k, ow):
    """Posy's wicker doll's pram, empty, its hood up."""
    group(s, x, y, k)
    w = ow / k
    contact_shadow(s, 0, 0, 80, 8, 0.35)
    for wx in (-44, 44):
        s.circle(wx, -20, 20, fill="none", stroke=INK, stroke_width=6 + 2 * w)
        s.circle(wx, -20, 20, fill="none", stroke="#8a8a92", stroke_width=6)
        s.circle(wx, -20, 4, fill=INK)
    s.path("M-64,-50 L64,-50 C66,-20 40,-14 0,-14 C-40,-14 -66,-20 -64,-50 Z", fill=s.linear([(0, shade(STRAW, -0.08)),
                                                                                          (1, STRAW_D)]),
           stroke=INK, stroke_width=w)
    # Its hood a faded rose, so the door stays the thing to tap here.
    s.path("M-64,-50 C-70,-100 -20,-120 10,-110 L10,-50 Z", fill=s.linear([(0, "#d8b0b0"), (1, "#a87a80")]), stroke=INK,
           stroke_width=w)
    s.path("M40,-50 L70,-96 L84,-92", stroke=INK, stroke_width=4 + 2 * w, stroke_linecap="round", stroke_linejoin="round")
    s.path("M40,-50 L70,-96 L84,-92", stroke="#8a8a92", stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
    s.path("M-56,-40 C-20,-32 20,-32 56,-40", stroke=STRAW_D, stroke_width=w)
    s.close()


L09 = dict(key=(470, 370, 520), fill=(120, 640, 300), pools=((360, 610, 120, FIRE_L, 0.25),))


def build_09():
    base = view_layer("09_base", _09_base)
    front = view_layer("09_front", _09_front)
    light = "rooms/09_light"
    light_layer(light, OUTSIDE, **L09)
    mills = [view_layer("09_mill_%d" % a, _09_mill, a) for a in SAILS]
    sprite("09_mill", [base, mills[0], front, light])
    for i, m in enumerate(mills):
        sprite("09_sails_%d" % (i + 1), [base, m, front, light])
    hotspot("09", "`Door`: zoom 09_01", 300, 500, 120, 190)


# Posy in the corner, seen through the frames ------------------------------------------------------
POSY_BED = (360, 580, 0.8)       # on the edge of her bed, in the bed view's units
POSY_STAND = (360, 776, 0.8)     # standing in front of it


def posy_in(s, F, ow_px, mood):
    frame_open(s, F)
    x, y, k = POSY_STAND if mood in ("jump", "hug_dolls", "give_ladle") else POSY_BED
    characters.posy(s, x, y, k, mood, ow=ow_px / F[2])
    s.close()


def bed_in(s, F, ow_px):
    frame_open(s, F)
    bed(s, ow_px / F[2])
    s.close()


def shelf_in(s, F, ow_px, dolls=False):
    frame_open(s, F)
    tea_set(s, ow_px / F[2], dolls=dolls)
    s.close()


def chest_in(s, F, ow_px, state="shut", knobs=None):
    frame_open(s, F)
    chest(s, ow_px / F[2], state, knobs=knobs)
    s.close()


def corner_walls(s, ow):
    """The corner's back wall and floor in the corner view's units: the curve of the tower, an oak
    post, the arched window above the bed, bunting, the floor boards."""
    mill_wall(s, -400, -300, 1120, 622, k=1.3, seed=912, posts=((420, 40),))
    arched_window(s, 20, 80, 110, 170, ow)
    # Bunting across the wall.
    s.path("M150,140 C320,190 520,190 730,130", stroke=INK, stroke_width=2)
    cols = ("#c8503c", "#e8b84a", "#6d9b5a", "#4f7fb8", "#d87aa0")
    for i in range(9):
        t = (i + 0.5) / 9.0
        x = 150 + 580 * t
        y = 140 + 4 * t * (1 - t) * 50 - t * 10
        s.path("M%s,%s l24,0 l-12,30 Z" % (fmt(x - 12), fmt(y)), fill=cols[i % 5], stroke=INK, stroke_width=ow * 0.6,
               stroke_linejoin="round")
    art.plank_floor(s, 620, 1000, x0=-400, x1=1120, cx=360, k=1.2, colour=WOOD)


def bed_wall_dressing(s, ow):
    """On the wall over the bed (bed view units): a crayon drawing pinned above the headboard, a
    peg rail with Posy's straw hat and a little basket."""
    paper(s, 170, 250, 110, 90, ow, tilt=-4)
    crayon_doll(s, 225, 330, 70, "bun", seed=51)
    pin_at(s, 225, 256, ow)
    s.rect(480, 236, 200, 16, rx=4, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    for px in (520, 580, 640):
        s.rect(px - 5, 250, 10, 18, rx=4, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.7)
    s.ellipse(530, 300, 52, 16, fill=s.linear([(0, STRAW), (1, STRAW_D)]), stroke=INK, stroke_width=ow)
    s.path("M504,300 C504,262 556,262 556,300 Z", fill=s.linear([(0, STRAW), (1, STRAW_D)]), stroke=INK, stroke_width=ow)
    s.path("M506,292 h48", stroke=DYE_YELLOW, stroke_width=8)
    s.path("M530,260 C510,236 540,220 520,268", stroke=INK, stroke_width=2)
    s.path("M622,262 C612,300 668,300 658,262", stroke=INK, stroke_width=ow)
    s.path("M612,290 L668,290 L660,330 L620,330 Z", fill=s.linear([(0, STRAW), (1, STRAW_D)]), stroke=INK,
           stroke_width=ow)
    for (fx, fy, c) in ((626, 284, "#e8607a"), (640, 278, DYE_YELLOW), (654, 286, "#f4efe2")):
        s.circle(fx, fy, 7, fill=c, stroke=INK, stroke_width=ow * 0.5)


def slippers(s, ow):
    """Posy's red slippers on the floor by her bed (bed view units)."""
    for (x, y, a) in ((540, 772, -8), (600, 780, 10)):
        s.open("rotate(%s %s %s)" % (fmt(a), fmt(x), fmt(y)))
        s.ellipse(x, y + 6, 34, 8, fill=INK, opacity=0.25)
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(x - 30), fmt(y + 4), fmt(x - 34), fmt(y - 14), fmt(x + 10), fmt(y - 18), fmt(x + 30), fmt(y - 6),
            fmt(x + 36), fmt(y), fmt(x + 20), fmt(y + 10), fmt(x - 30), fmt(y + 4)),
            fill=s.linear([(0, "#e0605a"), (1, APPLE_D)]), stroke=INK, stroke_width=ow)
        s.circle(x + 14, y - 10, 6, fill="#fbf4e4", stroke=INK, stroke_width=ow * 0.6)
        s.close()


def corner_scene(s, ow_corner=3.2):
    """Everything of the corner that never changes, in the corner view's units."""
    corner_walls(s, ow_corner)
    frame_open(s, FB)
    bed_wall_dressing(s, ow_corner / FB[2])
    s.close()
    bed_in(s, FB, ow_corner)
    frame_open(s, FB)
    slippers(s, ow_corner / FB[2])
    s.close()
    shelf_in(s, FS, ow_corner)
    rag_rug(s, 250, 700, 150, 40, ow_corner)
    toy_horse(s, 200, 716, 0.8, ow_corner)
    pieces.sack(s, 670, 780, 110, 130, ow_corner, lean=-4)


# View 09_01: inside the mill ------------------------------------------------------------------------
def crown_wheel(s, cx, cy, rx, ry, ow):
    """The mill's big wooden spur wheel under the ceiling, seen from below and a little from the
    side: a thick rim with cogs, spokes to the main shaft."""
    s.ellipse(cx, cy + 10, rx, ry, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.ellipse(cx, cy, rx, ry, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    cogs = []
    for i in range(28):
        a = 2 * math.pi * i / 28
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        if math.sin(a) > -0.2:
            cogs.append("M%s,%s v16" % (fmt(x), fmt(y)))
    s.path(" ".join(cogs), stroke=INK, stroke_width=9 + 2 * ow, stroke_linecap="round")
    s.path(" ".join(cogs), stroke=WOOD_L, stroke_width=9, stroke_linecap="round")
    s.ellipse(cx, cy, rx * 0.78, ry * 0.78, fill="#3a2a1e", stroke=INK, stroke_width=ow)
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        s.path("M%s,%s L%s,%s" % (fmt(cx), fmt(cy), fmt(cx + rx * 0.8 * math.cos(a)), fmt(cy + ry * 0.8 * math.sin(a))),
               stroke=INK, stroke_width=16 + 2 * ow)
        s.path("M%s,%s L%s,%s" % (fmt(cx), fmt(cy), fmt(cx + rx * 0.8 * math.cos(a)), fmt(cy + ry * 0.8 * math.sin(a))),
               stroke=WOOD, stroke_width=16)


def flour_motes(s, pts):
    for (x, y, r) in pts:
        s.circle(x, y, r, fill="#fff8e4", opacity=0.6)


def _09_01_base(s):
    ow = 2.2
    s.rect(0, 0, 720, 800, fill="#3a2a1e")
    mill_wall(s, -10, 70, 730, 470, k=1.0, seed=91, posts=((24, 34), (696, 34)))
    # Posy's corner on the wall at the back right, as its view shows it: the window, the bunting,
    # the bed, the shelf and the chest.
    frame_open(s, F1)
    arched_window(s, 20, 80, 110, 170, ow / F1[2])
    art.timber(s, 400, -180, 40, 800, k=1 / F1[2], colour=WOOD_D, seed=420)
    s.path("M150,140 C320,190 520,190 730,130", stroke=INK, stroke_width=2 / F1[2])
    cols = ("#c8503c", "#e8b84a", "#6d9b5a", "#4f7fb8", "#d87aa0")
    for i in range(9):
        tt = (i + 0.5) / 9.0
        x = 150 + 580 * tt
        y = 140 + 4 * tt * (1 - tt) * 50 - tt * 10
        s.path("M%s,%s l24,0 l-12,30 Z" % (fmt(x - 12), fmt(y)), fill=cols[i % 5], stroke=INK,
               stroke_width=ow / F1[2] * 0.6, stroke_linejoin="round")
    frame_open(s, FB)
    bed_wall_dressing(s, ow / F1[2] / FB[2])
    s.close()
    s.close()
    art.plank_floor(s, 470, 810, cx=400, k=1.0, colour=WOOD)
    bed_in(s, chain(FB, F1), ow)
    frame_open(s, chain(FB, F1))
    slippers(s, ow / chain(FB, F1)[2])
    s.close()
    shelf_in(s, chain(FS, F1), ow)
    chest_in(s, chain(FS, F1), ow, knobs=START_KNOBS)
    frame_open(s, F1)
    rag_rug(s, 250, 700, 150, 40, ow / F1[2])
    toy_horse(s, 200, 716, 0.8, ow / F1[2])
    s.close()
    # The drawings on the left wall.
    frame_open(s, FD)
    drawings(s, ow / FD[2])
    s.close()
    # The ceiling: joists, the big spur wheel on the main shaft, the hatch the sack chain hangs from.
    s.rect(0, 0, 720, 76, fill=s.linear([(0, "#24180f"), (1, "#46342a")]))
    for bx in (40, 170, 560, 690):
        art.timber(s, bx - 20, -6, 40, 82, colour=WOOD_D, seed=bx)
    s.rect(300, 0, 84, 60, fill="#120a06", stroke=INK, stroke_width=ow)
    crown_wheel(s, 300, 52, 130, 30, ow)
    art.timber(s, 280, 52, 40, 440, colour=WOOD_D, seed=3)
    s.rect(276, 150, 48, 14, fill=IRON, stroke=INK, stroke_width=ow)
    s.rect(276, 360, 48, 14, fill=IRON, stroke=INK, stroke_width=ow)
    s.ellipse(300, 494, 44, 9, fill=INK, opacity=0.35)
    s.path("M342,72 V300", stroke=INK, stroke_width=7, stroke_dasharray="8,3")
    s.path("M342,72 V300", stroke=IRON_L, stroke_width=4, stroke_dasharray="8,3")
    s.path("M342,296 v16 c0,16 -18,16 -18,2", stroke=INK, stroke_width=6, stroke_linecap="round")
    # Full sacks waiting against the wall under the drawings.
    pieces.sack(s, 122, 486, 86, 104, ow, lean=-4)
    pieces.sack(s, 206, 490, 80, 96, ow, lean=5)
    flour_motes(s, [(380, 300, 2), (350, 360, 1.6), (320, 420, 2.2), (300, 480, 1.8), (260, 520, 2), (330, 330, 1.4),
                    (240, 580, 2.4), (380, 460, 1.6)])
    # Grain spilt on the boards.
    r = rng("grain spill")
    s.path(" ".join("M%s,%s l3,1" % (fmt(r.uniform(330, 520)), fmt(r.uniform(600, 660))) for i in range(40)),
           stroke=WHEAT, stroke_width=3, stroke_linecap="round", opacity=0.8)
    # Foreground: flour sacks.
    pieces.sack(s, 130, 800, 150, 180, ow, lean=-5)
    pieces.sack(s, 250, 820, 130, 150, ow, lean=6)
    pieces.sack(s, 646, 806, 150, 176, ow, lean=4)
    pieces.sack(s, 540, 836, 120, 140, ow, lean=-8)


def _09_01_posy(s, mood):
    ow = 2.0
    posy_in(s, chain(FB, F1), ow, mood)
    if mood == "pleased":
        shelf_in(s, chain(FS, F1), ow, dolls=True)


def _09_01_chest(s):
    chest_in(s, chain(FS, F1), 2.0, "open", knobs=SOLVED_KNOBS)


L0901 = dict(key=(390, 250, 380), fill=(150, 300, 300),
             shafts=(([(366, 210), (414, 230), (300, 640), (130, 620)], "#ffe2a8", 0.22),),
             pools=((220, 630, 140, "#ffd58a", 0.2),))


def build_09_01():
    base = view_layer("09_01_base", _09_01_base)
    light = "rooms/09_01_light"
    light_layer(light, INSIDE, **L0901)
    sprite("09_01_base", [base, light])
    sprite("09_01_posy_sad", [view_layer("09_01_posy_sad", _09_01_posy, "asking")])
    sprite("09_01_posy_happy", [view_layer("09_01_posy_happy", _09_01_posy, "pleased")])
    sprite("09_01_chest_open", [view_layer("09_01_chest_open", _09_01_chest)])
    hotspot("09_01", "`Drawings`: zoom 09_01_01", 70, 120, 200, 250)
    hotspot("09_01", "`Corner`: zoom 09_01_02", 380, 300, 330, 190)


# View 09_01_01: Posy's drawings ---------------------------------------------------------------------
def _09_01_01(s):
    mill_wall(s, -10, -10, 730, 810, k=2.2, seed=911)
    drawings(s)


L090101 = dict(key=(820, 260, 700), fill=(0, 600, 400), shafts=(([(720, 120), (720, 420), (80, 800), (260, 800)],
                                                                  "#ffe2a8", 0.12),))


def build_09_01_01():
    light_layer("rooms/09_01_01_light", INSIDE, **L090101)
    sprite("09_01_01_drawings", [view_layer("09_01_01_drawings", _09_01_01), "rooms/09_01_01_light"])


# View 09_01_02: Posy's corner -------------------------------------------------------------------------
def _09_01_02_posy(s, mood):
    posy_in(s, FB, 3.2, mood)
    if mood == "pleased":
        shelf_in(s, FS, 3.2, dolls=True)


L090102 = dict(key=(75, 170, 420), fill=(600, 400, 300),
               shafts=(([(40, 170), (130, 200), (420, 800), (140, 800)], "#ffe2a8", 0.2),),
               pools=((250, 690, 200, "#ffd58a", 0.18),))


def build_09_01_02():
    base = view_layer("09_01_02_base", lambda s: (corner_scene(s), chest_in(s, FS, 3.2, knobs=START_KNOBS)))
    light_layer("rooms/09_01_02_light", INSIDE, **L090102)
    sprite("09_01_02_base", [base, "rooms/09_01_02_light"])
    sprite("09_01_02_posy_sad", [view_layer("09_01_02_posy_sad", _09_01_02_posy, "asking")])
    sprite("09_01_02_posy_happy", [view_layer("09_01_02_posy_happy", _09_01_02_posy, "pleased")])
    sprite("09_01_02_chest_open", [view_layer("09_01_02_chest_open", chest_in, FS, 3.2, "open", knobs=SOLVED_KNOBS)])
    hotspot("09_01_02", "`Bed`: zoom 09_01_02_01", 60, 390, 360, 240)
    hotspot("09_01_02", "`ShelfAndChest`: zoom 09_01_02_02", 430, 320, 280, 310)


# View 09_01_02_01: Posy -----------------------------------------------------------------------------
TALK09 = (170, 230, 380, 450)
DOLL_BALLOONS = ((20, 20), (255, 10), (490, 20))
INV_FB = (-FB[0] / FB[2], -FB[1] / FB[2], 1 / FB[2])


def _09_01_02_01_base(s):
    """The corner seen close: its walls and floor drawn through the bed view's frame, then the bed
    at its own size."""
    frame_open(s, INV_FB)
    corner_walls(s, 3.2 * FB[2])
    s.close()
    bed_wall_dressing(s, 3.2)
    bed(s, 3.2)
    slippers(s, 3.2)
    frame_open(s, INV_FB)
    rag_rug(s, 250, 700, 150, 40, 3.2 * FB[2])
    s.close()


def _09_01_02_01_posy(s, mood):
    posy_in(s, ID, 3.2, mood)


L09010201 = dict(key=(-40, 60, 560), fill=(640, 500, 300),
                 shafts=(([(-40, 0), (120, 0), (560, 800), (240, 800)], "#ffe2a8", 0.18),))


def _09010201_painters(mood):
    return [_09_01_02_01_base, lambda s: _09_01_02_01_posy(s, mood), lambda s: paint_light(s, INSIDE, **L09010201)]


def build_09_01_02_01():
    base = view_layer("09_01_02_01_base", _09_01_02_01_base)
    light = "rooms/09_01_02_01_light"
    light_layer(light, INSIDE, **L09010201)
    for name, mood in (("09_01_02_01_before", "asking"), ("09_01_02_01_after", "pleased"), ("09_01_02_01_hug_1", "jump"),
                       ("09_01_02_01_hug_2", "hug_dolls"), ("09_01_02_01_hug_3", "give_ladle")):
        sprite(name, [base, view_layer(name.replace("09_01_02_01_", "09_01_02_01_posy_"), _09_01_02_01_posy, mood), light])
    crop_picture("09_01_02_01_waiting", TALK09, _09010201_painters("waiting"))
    tails = ((190, 186), (105, 186), (20, 186))
    for i, (which, item, tail) in enumerate(zip(("bun", "button", "bobbin"), ("item025", "item026", "item027"), tails)):
        pieces.balloon_picture("balloon_doll%d" % (i + 1), 210, 190, item, tail)
    hotspot("09_01_02_01", "`Talk`: talkButton (image 09_01_02_01_waiting)", *TALK09, sound='"talk"')
    hotspot("09_01_02_01", "`Give`: DollButton", *TALK09, sound='"put"')
    for i, (bx, by) in enumerate(DOLL_BALLOONS):
        hotspot("09_01_02_01", "balloon_doll%d (image)" % (i + 1), bx, by, 210, 190, image=True)


# View 09_01_02_02: the tea shelf and the toy chest ----------------------------------------------------
INV_FS = (-FS[0] / FS[2], -FS[1] / FS[2], 1 / FS[2])


def _09_01_02_02_base(s):
    frame_open(s, INV_FS)
    corner_walls(s, 3.2 * FS[2])
    s.close()


def _09_01_02_02_shelf(s, dolls):
    tea_set(s, 3.2, dolls=dolls)


L09010202 = dict(key=(-200, 80, 700), fill=(600, 500, 320),
                 shafts=(([(-100, 0), (60, 0), (400, 800), (60, 800)], "#ffe2a8", 0.14),))


def build_09_01_02_02():
    base = view_layer("09_01_02_02_base", _09_01_02_02_base)
    light = "rooms/09_01_02_02_light"
    light_layer(light, INSIDE, **L09010202)
    sprite("09_01_02_02_before", [base, view_layer("09_01_02_02_tea", _09_01_02_02_shelf, False), light])
    sprite("09_01_02_02_after", [base, view_layer("09_01_02_02_tea_dolls", _09_01_02_02_shelf, True), light])
    answer = SOLVED_KNOBS
    for name, state in (("09_01_02_02_chest_shut", "shut"), ("09_01_02_02_chest_pie", "ajar"),
                        ("09_01_02_02_chest_open", "open"), ("09_01_02_02_opening", "lifting")):
        sprite(name, [view_layer(name, chest_in, ID, 3.2, state, knobs=None if state == "shut" else answer)])
    dial_knob()
    for i, rect in enumerate(KNOBS):
        hotspot("09_01_02_02", "`Chest/Inputs/Knob%d`: dial (child image `Head`, 90 x 90, centred)" % (i + 1), *rect,
                sound='"input"')
    hotspot("09_01_02_02", "`Chest/Inputs/Heart`: check button", *HEART)
    hotspot("09_01_02_02", "`Chest/Pie`: pick-up Item028", 190, 250, 340, 240, '"item"')


def build():
    build_09()
    build_09_01()
    build_09_01_01()
    build_09_01_02()
    build_09_01_02_01()
    build_09_01_02_02()
