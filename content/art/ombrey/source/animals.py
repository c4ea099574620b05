"""The animals of Ombrey, in the characters' style (a few large shapes, big round eyes) but with
no balloons: three hens, Bess the cow, the ginger cat, the white goat and three grey mice.

Each function draws at (x, y) = the ground under the animal's middle, at scale k; facing 1 looks
right, -1 left.
"""

import math

from art import fmt, shade, smooth, limb, group, outline, contact_shadow, rng, INK, SKIN, CHEEK, WHEAT, WHEAT_D, \
    STRAW, STRAW_D, SAGE_D, APPLE, GINGER, CARROT_D, MOUSE_GREY, MOUSE_GREY_D, PINK, BRASS, BRASS_D, BRASS_L
from characters import eye, mouth, cheeks, zzz
import items

HEN_COLOURS = {
    "russet": ("#c8743e", "#8a4a24", "#e8a070"),
    "white": ("#f6f1e6", "#c8beb0", "#ffffff"),
    "speckled": ("#5a5052", "#2e2828", "#8a8084"),
}


def hen(s, x, y, k, colour="russet", pose="nest", facing=1, ow=None, eyes="open", look=(0.3, 0)):
    """A plump hen. pose: 'nest' (sitting tight, body low, feet hidden), 'stand', 'peck' (head down
    to the ground), 'flap' (wings up, as when the corn flies)."""
    body, dark, light = HEN_COLOURS[colour]
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k, flip=(facing < 0))
    if pose != "nest":
        contact_shadow(s, 0, 0, 60, 9, 0.4)
        for dx in (-14, 14):
            s.path("M%s,-34 L%s,-4 M%s,-4 l-10,4 M%s,-4 l10,2 M%s,-4 l2,6" % (dx, dx, dx, dx, dx), stroke=INK,
                   stroke_width=7 + ow, stroke_linecap="round")
            s.path("M%s,-34 L%s,-4 M%s,-4 l-10,4 M%s,-4 l10,2 M%s,-4 l2,6" % (dx, dx, dx, dx, dx), stroke="#e8b040",
                   stroke_width=7, stroke_linecap="round")
    lift = 0 if pose != "nest" else 26
    tilt = 42 if pose == "peck" else 0
    s.open("translate(0,%s) rotate(%s 10 -50)" % (fmt(lift), fmt(tilt)))
    # Tail feathers, then the round body.
    s.path("M-46,-76 C-70,-100 -80,-130 -66,-146 C-56,-124 -40,-112 -30,-104 Z", fill=dark, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.path("M-40,-70 C-60,-110 -56,-140 -40,-150 C-38,-124 -26,-108 -18,-98 Z", fill=shade(body, -0.1), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M-58,-60 C-66,-96 -40,-112 -4,-108 C20,-120 44,-112 52,-90 C62,-60 50,-30 14,-26 C-20,-22 -52,-30 -58,-60 Z",
           fill=s.radial([(0, light), (0.6, body), (1, dark)], cx="45%", cy="35%"), stroke=INK, stroke_width=ow)
    if colour == "speckled":
        r = rng("speckle", x, y)
        s.path(" ".join("M%s,%s h0.1" % (fmt(r.uniform(-44, 40)), fmt(r.uniform(-96, -36))) for _ in range(18)),
               stroke="#e8e0d8", stroke_width=4, stroke_linecap="round", opacity=0.8)
    # The wing.
    if pose == "flap":
        s.path("M-20,-70 C-40,-120 -10,-150 30,-136 C10,-118 4,-94 6,-72 Z", fill=shade(body, -0.08), stroke=INK,
               stroke_width=ow, stroke_linejoin="round")
    else:
        s.path("M-32,-64 C-30,-86 0,-92 20,-78 C28,-62 14,-44 -8,-44 C-22,-46 -32,-54 -32,-64 Z", fill=shade(body, -0.1),
               stroke=INK, stroke_width=ow * 0.9)
        s.path("M-22,-58 q10,6 20,2 M-18,-50 q12,5 24,0", stroke=dark, stroke_width=ow * 0.6, opacity=0.7)
    # Head: comb, beak, wattle, a big round eye.
    hx, hy = 42, -108
    s.path("M%s,%s q4,-18 10,-4 q6,-16 11,-2 q8,-12 10,4 Z" % (fmt(hx - 14), fmt(hy - 20), ), fill=APPLE, stroke=INK,
           stroke_width=ow * 0.8, stroke_linejoin="round")
    s.circle(hx, hy, 24, fill=s.radial([(0, light), (1, body)], cx="40%", cy="35%"), stroke=INK, stroke_width=ow)
    s.path("M%s,%s l18,6 l-18,6 Z" % (fmt(hx + 20), fmt(hy - 2)), fill="#f2b640", stroke=INK, stroke_width=ow * 0.8,
           stroke_linejoin="round")
    s.path("M%s,%s c6,4 6,16 -2,18 c-6,-2 -6,-12 2,-18 Z" % (fmt(hx + 14), fmt(hy + 10)), fill=APPLE, stroke=INK,
           stroke_width=ow * 0.7)
    eye(s, hx + 4, hy - 4, 9, ow * 0.8, look=look, state=eyes)
    s.close()
    if pose == "nest":
        nest(s, 0, 0, 1.0, ow)
    s.close()


def nest(s, x, y, k, ow):
    """A round straw nest, its front rim over whatever sits in it."""
    r = rng("nest", x, y)
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - 74 * k), fmt(y - 30 * k), fmt(x - 70 * k), fmt(y + 6 * k), fmt(x + 70 * k), fmt(y + 6 * k),
        fmt(x + 74 * k), fmt(y - 30 * k), fmt(x + 40 * k), fmt(y - 18 * k), fmt(x - 40 * k), fmt(y - 18 * k),
        fmt(x - 74 * k), fmt(y - 30 * k)), fill=s.linear([(0, STRAW), (1, STRAW_D)]), stroke=INK, stroke_width=ow)
    d = []
    for i in range(22):
        a = r.uniform(-70, 70)
        px = x + a * k
        py = y - 10 * k + r.uniform(-14, 4) * k
        d.append("M%s,%s l%s,%s" % (fmt(px), fmt(py), fmt(r.uniform(-14, 14) * k), fmt(r.uniform(-6, 6) * k)))
    s.path(" ".join(d), stroke=WHEAT_D, stroke_width=2.2 * k, stroke_linecap="round", opacity=0.8)


COW_CREAM, COW_PATCH = "#f4ead6", "#8a5a3a"


def cow(s, x, y, k, head="rest", tail="down", ow=None, facing=1):
    """Bess, huge and gentle, lying in the straw: cream with brown patches, long lashes. head
    'rest' (eyes half shut, chewing), 'moo' (head up, mouth open), 'look' (eyes open on you);
    tail 'down' or 'swish'. Local size about 560 x 330; her head is on the left when facing 1."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k, flip=(facing < 0))
    contact_shadow(s, 20, 0, 280, 26, 0.4)
    cream = s.radial([(0, "#fffaf0"), (0.6, COW_CREAM), (1, "#d8c8b0")], cx="45%", cy="30%")
    # Tail.
    if tail == "swish":
        limb(s, [(230, -120), (280, -190), (262, -260)], 12, COW_CREAM, ow)
        s.path("M250,-262 c10,-30 30,-30 26,-4 c-6,10 -20,12 -26,4 Z", fill=COW_PATCH, stroke=INK, stroke_width=ow)
    else:
        limb(s, [(230, -110), (268, -70), (256, -20)], 12, COW_CREAM, ow)
        s.path("M246,-24 c8,-4 22,-2 22,10 c-4,14 -22,14 -24,2 Z", fill=COW_PATCH, stroke=INK, stroke_width=ow)
    # The neck, the body lying down, folded legs showing at the front.
    s.path("M-120,-40 C-170,-80 -200,-130 -216,-180 L-150,-214 C-130,-170 -110,-120 -80,-90 Z", fill=cream, stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.path("M-170,-120 C-150,-100 -120,-80 -96,-70", stroke="#d8c8b0", stroke_width=6, opacity=0.8, stroke_linecap="round")
    body = "M-170,-60 C-190,-150 -120,-220 10,-220 C140,-226 250,-190 250,-100 C252,-40 200,-10 100,-8 L-120,-8 C-160,-10 -172,-30 -170,-60 Z"
    s.path(body, fill=cream, stroke=INK, stroke_width=ow)
    for d in ("M40,-214 C80,-226 130,-210 120,-170 C110,-140 60,-150 40,-170 C26,-184 20,-204 40,-214 Z",
              "M170,-150 C200,-160 236,-140 240,-110 C230,-80 196,-90 180,-104 C166,-118 160,-140 170,-150 Z",
              "M-60,-150 C-40,-170 0,-160 -10,-130 C-20,-110 -60,-112 -66,-130 Z"):
        s.path(d, fill=COW_PATCH, stroke=INK, stroke_width=ow * 0.7, opacity=0.95)
    s.path("M-80,-180 C-20,-206 80,-210 160,-196", stroke="#ffffff", stroke_width=8, opacity=0.4, stroke_linecap="round")
    for lx in (-70, 120):
        s.path("M%s,-12 C%s,-40 %s,-40 %s,-12 Z" % (fmt(lx - 40), fmt(lx - 36), fmt(lx + 30), fmt(lx + 40)), fill=cream,
               stroke=INK, stroke_width=ow)
        s.path("M%s,-10 l14,-18 l14,18 Z" % fmt(lx + 30), fill="#5a4a3e", stroke=INK, stroke_width=ow * 0.8)
    # The neck, then the head.
    hx, hy = (-196, -200) if head != "moo" else (-206, -246)
    rot = 0 if head != "moo" else -18
    s.open("rotate(%s %s %s)" % (fmt(rot), fmt(hx), fmt(hy)))
    for side in (-1, 1):
        s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(hx + side * 50), fmt(hy - 50), fmt(hx + side * 96), fmt(hy - 70),
                                                fmt(hx + side * 110), fmt(hy - 40), fmt(hx + side * 56), fmt(hy - 28)),
               fill=COW_CREAM, stroke=INK, stroke_width=ow)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx + side * 34), fmt(hy - 72), fmt(hx + side * 40), fmt(hy - 100),
                                              fmt(hx + side * 52), fmt(hy - 104), fmt(hx + side * 58), fmt(hy - 96)),
               stroke=INK, stroke_width=12 + 2 * ow, stroke_linecap="round")
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx + side * 34), fmt(hy - 72), fmt(hx + side * 40), fmt(hy - 100),
                                              fmt(hx + side * 52), fmt(hy - 104), fmt(hx + side * 58), fmt(hy - 96)),
               stroke="#efe2c6", stroke_width=12, stroke_linecap="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 62), fmt(hy - 30), fmt(hx - 70), fmt(hy - 100), fmt(hx + 70), fmt(hy - 100), fmt(hx + 62), fmt(hy - 30),
        fmt(hx + 60), fmt(hy + 40), fmt(hx - 60), fmt(hy + 40), fmt(hx - 62), fmt(hy - 30)), fill=cream, stroke=INK,
        stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(hx + 8), fmt(hy - 86), fmt(hx + 50), fmt(hy - 90), fmt(hx + 60),
                                           fmt(hy - 40), fmt(hx + 22), fmt(hy - 40)), fill=COW_PATCH, opacity=0.9)
    # Muzzle.
    s.ellipse(hx, hy + 38, 56, 36, fill=s.linear([(0, "#f6c4bc"), (1, "#e0968c")]), stroke=INK, stroke_width=ow)
    s.ellipse(hx - 20, hy + 34, 7, 10, fill="#8a4a44")
    s.ellipse(hx + 20, hy + 34, 7, 10, fill="#8a4a44")
    if head == "moo":
        s.ellipse(hx, hy + 66, 22, 14, fill="#7a2a28", stroke=INK, stroke_width=ow)
    else:
        s.path("M%s,%s q%s,8 %s,0" % (fmt(hx - 20), fmt(hy + 58), fmt(20), fmt(40)), stroke=INK, stroke_width=ow,
               stroke_linecap="round")
    state = {"rest": "half", "moo": "closed", "look": "open"}[head]
    for side in (-1, 1):
        ex, ey = hx + side * 30, hy - 36
        eye(s, ex, ey, 17, ow, look=(0, 0.2), state=state, skin=COW_CREAM)
        for i in range(3):
            a = math.radians(-150 + i * 30) if side < 0 else math.radians(-30 - i * 30)
            r0 = 17 if state != "closed" else 12
            lift = 0 if state != "half" else 0
            s.path("M%s,%s l%s,%s" % (fmt(ex + r0 * math.cos(a)), fmt(ey + r0 * math.sin(a) * 0.4 + lift), fmt(8 * math.cos(a)),
                                      fmt(8 * math.sin(a))), stroke=INK, stroke_width=ow * 1.1, stroke_linecap="round")
    cheeks(s, hx, hy + 4, 44, 12, CHEEK, 0.4)
    # A brass bell on her collar.
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 54), fmt(hy + 56), fmt(hx - 30), fmt(hy + 80), fmt(hx + 30), fmt(hy + 80),
                                         fmt(hx + 54), fmt(hy + 56)), stroke=INK, stroke_width=12 + 2 * ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx - 54), fmt(hy + 56), fmt(hx - 30), fmt(hy + 80), fmt(hx + 30), fmt(hy + 80),
                                         fmt(hx + 54), fmt(hy + 56)), stroke=APPLE, stroke_width=12)
    s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(hx - 16), fmt(hy + 104), fmt(hx - 14), fmt(hy + 74), fmt(hx + 14),
                                           fmt(hy + 74), fmt(hx + 16), fmt(hy + 104)),
           fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK, stroke_width=ow)
    s.circle(hx, hy + 106, 5, fill=BRASS_D, stroke=INK, stroke_width=ow * 0.6)
    s.close()
    s.close()


GOAT_WHITE = "#f4f0e6"


def goat(s, x, y, k, head="stare", ow=None, facing=1, lying=True):
    """The white goat with a beard, lying down (or standing). head: 'stare' (eyes up and fixed),
    'eat' (an apple in its mouth), 'chew' (happy, eyes shut)."""
    ow = outline(k) if ow is None else ow / k
    group(s, x, y, k, flip=(facing < 0))
    contact_shadow(s, 0, 0, 170, 18, 0.4)
    white = s.radial([(0, "#ffffff"), (0.7, GOAT_WHITE), (1, "#cfc6b6")], cx="45%", cy="30%")
    s.path("M-120,-60 C-150,-100 -162,-150 -156,-196 L-100,-196 C-96,-150 -84,-120 -60,-100 Z" if lying else
           "M-110,-130 C-130,-150 -150,-180 -152,-196 L-102,-196 C-96,-170 -80,-150 -60,-140 Z", fill=white, stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    if lying:
        s.path("M-130,-40 C-150,-110 -80,-150 20,-150 C110,-150 160,-110 150,-50 C146,-16 110,-6 60,-6 L-90,-6 "
               "C-120,-8 -132,-20 -130,-40 Z", fill=white, stroke=INK, stroke_width=ow)
        s.path("M140,-110 c20,-20 30,-36 22,-52 c-10,10 -20,22 -30,34 Z", fill=white, stroke=INK, stroke_width=ow)
        for lx in (-60, 70):
            s.path("M%s,-8 C%s,-30 %s,-30 %s,-8 Z" % (fmt(lx - 30), fmt(lx - 28), fmt(lx + 24), fmt(lx + 30)), fill=white,
                   stroke=INK, stroke_width=ow)
            s.path("M%s,-6 l10,-12 l10,12 Z" % fmt(lx + 22), fill="#4a4240", stroke=INK, stroke_width=ow * 0.7)
    else:
        for lx in (-90, -60, 60, 90):
            s.rect(lx - 9, -100, 18, 96, rx=6, fill=GOAT_WHITE, stroke=INK, stroke_width=ow)
            s.rect(lx - 10, -16, 20, 16, rx=3, fill="#4a4240", stroke=INK, stroke_width=ow * 0.7)
        s.ellipse(0, -130, 140, 60, fill=white, stroke=INK, stroke_width=ow)
    s.path("M-80,-130 C-40,-146 40,-148 90,-136", stroke="#ffffff", stroke_width=7, opacity=0.6, stroke_linecap="round")
    # The head with curved horns, sideways ears, the beard.
    hx, hy = -130, -200
    for side in (-1, 1):
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx + side * 16), fmt(hy - 44), fmt(hx + side * 20), fmt(hy - 90),
                                              fmt(hx + side * 56), fmt(hy - 96), fmt(hx + side * 60), fmt(hy - 70)),
               stroke=INK, stroke_width=13 + 2 * ow, stroke_linecap="round")
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(hx + side * 16), fmt(hy - 44), fmt(hx + side * 20), fmt(hy - 90),
                                              fmt(hx + side * 56), fmt(hy - 96), fmt(hx + side * 60), fmt(hy - 70)),
               stroke="#b8a890", stroke_width=13, stroke_linecap="round")
        s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (fmt(hx + side * 40), fmt(hy - 30), fmt(hx + side * 80), fmt(hy - 40),
                                                fmt(hx + side * 90), fmt(hy - 20), fmt(hx + side * 44), fmt(hy - 10)),
               fill=GOAT_WHITE, stroke=INK, stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 46), fmt(hy - 24), fmt(hx - 52), fmt(hy - 76), fmt(hx + 52), fmt(hy - 76), fmt(hx + 46), fmt(hy - 24),
        fmt(hx + 38), fmt(hy + 44), fmt(hx - 38), fmt(hy + 44), fmt(hx - 46), fmt(hy - 24)), fill=white, stroke=INK,
        stroke_width=ow)
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 18), fmt(hy + 36), fmt(hx - 16), fmt(hy + 70), fmt(hx - 4), fmt(hy + 90), fmt(hx), fmt(hy + 96),
        fmt(hx + 4), fmt(hy + 90), fmt(hx + 16), fmt(hy + 70), fmt(hx + 18), fmt(hy + 36)), fill="#e4dccc", stroke=INK,
        stroke_width=ow)
    s.ellipse(hx, hy + 28, 26, 16, fill="#f0d4cc", stroke=INK, stroke_width=ow * 0.8)
    s.ellipse(hx - 9, hy + 26, 4, 5, fill="#8a5a54")
    s.ellipse(hx + 9, hy + 26, 4, 5, fill="#8a5a54")
    state, look = {"stare": ("open", (0.6, -0.9)), "eat": ("open", (0, 0)), "chew": ("happy", (0, 0))}[head]
    for side in (-1, 1):
        eye(s, hx + side * 22, hy - 22, 14, ow, look=look, state=state, skin=GOAT_WHITE)
    if head == "stare":
        s.path("M%s,%s h%s" % (fmt(hx - 8), fmt(hy + 40), fmt(16)), stroke=INK, stroke_width=ow, stroke_linecap="round")
    elif head == "chew":
        mouth(s, hx, hy + 38, 22, ow, "smile")
    cheeks(s, hx, hy + 4, 30, 8, CHEEK, 0.35)
    if head == "eat":
        items.place(s, "item009", hx + 4, hy + 44, 62, rotate=-10, ow_px=ow)
    s.close()


def cat(s, x, y, k, pose="curled", ow=None, facing=1):
    """The ginger cat. pose: 'curled' (asleep in a round bun, tail round its nose), 'jump' (stretched
    out in mid-leap), 'eat' (crouched over its fish), 'sit'."""
    ow = outline(k) if ow is None else ow / k
    fur = s.radial([(0, "#f8b070"), (0.6, GINGER), (1, CARROT_D)], cx="40%", cy="30%")
    stripes = shade(CARROT_D, -0.15)
    group(s, x, y, k, flip=(facing < 0))
    if pose == "curled":
        contact_shadow(s, 0, 0, 110, 12, 0.35)
        s.path("M-100,-20 C-110,-90 -40,-120 20,-116 C90,-112 118,-60 104,-20 C90,6 -90,6 -100,-20 Z", fill=fur,
               stroke=INK, stroke_width=ow)
        s.path("M-60,-96 q10,20 4,40 M-20,-112 q8,24 2,46 M30,-110 q6,24 -2,44", stroke=stripes, stroke_width=7,
               stroke_linecap="round", opacity=0.7)
        limb(s, [(100, -30), (60, -4), (-40, -4), (-86, -20)], 18, GINGER, ow)
        s.path("M-60,-8 l10,0 M-20,-6 l10,0", stroke=stripes, stroke_width=6)
        hx, hy = -60, -54
        _cat_head(s, hx, hy, ow, "closed", fur, stripes)
        zzz(s, hx + 40, hy - 60, 16, ow)
    elif pose == "jump":
        s.path("M-120,-80 C-100,-120 60,-130 110,-100 C130,-80 110,-60 80,-60 L-90,-56 C-120,-56 -130,-68 -120,-80 Z",
               fill=fur, stroke=INK, stroke_width=ow)
        for lx, ly, ex, ey in ((-80, -64, -150, -20), (-60, -62, -120, -10), (70, -66, 140, -30), (90, -70, 150, -50)):
            limb(s, [(lx, ly), (ex, ey)], 16, GINGER, ow)
        limb(s, [(110, -96), (160, -130), (190, -170)], 16, GINGER, ow)
        s.path("M-40,-112 q6,20 0,40 M10,-116 q6,22 0,44 M56,-110 q6,20 -2,40", stroke=stripes, stroke_width=7,
               stroke_linecap="round", opacity=0.7)
        _cat_head(s, -130, -110, ow, "wide", fur, stripes)
    elif pose in ("eat", "sit"):
        contact_shadow(s, 0, 0, 90, 10, 0.35)
        s.path("M-70,-10 C-90,-80 -40,-130 10,-130 C60,-130 90,-80 70,-10 Z", fill=fur, stroke=INK, stroke_width=ow)
        limb(s, [(60, -20), (110, -24), (120, -70)], 16, GINGER, ow)
        s.path("M-30,-110 q6,24 0,50 M20,-112 q6,24 0,50", stroke=stripes, stroke_width=7, stroke_linecap="round",
               opacity=0.7)
        for px in (-30, 30):
            s.ellipse(px, -8, 20, 11, fill="#f8e0c8", stroke=INK, stroke_width=ow)
        hy = -150 if pose == "sit" else -96
        _cat_head(s, 0, hy, ow, "happy" if pose == "eat" else "open", fur, stripes)
        if pose == "eat":
            items.place(s, "item021", 10, -30, 110, rotate=8, ow_px=ow)
    s.close()


def _cat_head(s, hx, hy, ow, eyes, fur, stripes):
    for side in (-1, 1):
        s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(hx + side * 20), fmt(hy - 36), fmt(hx + side * 46), fmt(hy - 66),
                                           fmt(hx + side * 50), fmt(hy - 20)), fill=GINGER, stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
        s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(hx + side * 28), fmt(hy - 36), fmt(hx + side * 42), fmt(hy - 54),
                                           fmt(hx + side * 44), fmt(hy - 30)), fill=PINK)
    s.ellipse(hx, hy - 10, 52, 44, fill=fur, stroke=INK, stroke_width=ow)
    s.path("M%s,%s l-4,12 M%s,%s l0,14 M%s,%s l4,12" % (fmt(hx - 10), fmt(hy - 52), fmt(hx), fmt(hy - 54), fmt(hx + 10),
                                                      fmt(hy - 52)), stroke=stripes, stroke_width=5, stroke_linecap="round")
    s.ellipse(hx, hy + 12, 26, 16, fill="#fbe6d0")
    for side in (-1, 1):
        eye(s, hx + side * 20, hy - 12, 12, ow, state=eyes, look=(0, 0.2), skin=GINGER)
        s.path("M%s,%s l%s,%s M%s,%s l%s,%s" % (fmt(hx + side * 22), fmt(hy + 8), fmt(side * 30), fmt(-4),
                                                fmt(hx + side * 22), fmt(hy + 14), fmt(side * 30), fmt(4)), stroke=INK,
               stroke_width=ow * 0.6, stroke_linecap="round")
    s.path("M%s,%s l5,5 l5,-5 Z" % (fmt(hx - 5), fmt(hy + 4)), fill="#d87a80", stroke=INK, stroke_width=ow * 0.5)
    s.path("M%s,%s q5,5 10,0 q5,5 10,0" % (fmt(hx - 10), fmt(hy + 12)), stroke=INK, stroke_width=ow * 0.7,
           stroke_linecap="round")


def mouse(s, x, y, k, pose="asleep", ow=None, facing=1, seed=0):
    """A little grey mouse. pose: 'asleep' (curled, nose tucked in), 'nibble' (sitting up, paws to
    its mouth), 'peek' (only head and ears out, as from a hole), 'run'."""
    ow = outline(k) if ow is None else ow / k
    fur = s.radial([(0, "#cfccd2"), (0.6, MOUSE_GREY), (1, MOUSE_GREY_D)], cx="40%", cy="30%")
    group(s, x, y, k, flip=(facing < 0))
    if pose == "asleep":
        contact_shadow(s, 0, 0, 50, 6, 0.3)
        limb(s, [(40, -10), (60, -4), (70, -16)], 4, "#d8a0a8", ow * 0.6)
        s.path("M-44,-4 C-54,-40 -20,-56 10,-54 C40,-52 54,-28 46,-4 Z", fill=fur, stroke=INK, stroke_width=ow)
        s.circle(-30, -46, 12, fill=MOUSE_GREY, stroke=INK, stroke_width=ow)
        s.circle(-30, -46, 6, fill=PINK)
        s.path("M-44,-22 q8,4 14,0", stroke=INK, stroke_width=ow, stroke_linecap="round")
        s.circle(-50, -14, 4, fill="#d87a80", stroke=INK, stroke_width=ow * 0.4)
    elif pose == "nibble":
        contact_shadow(s, 0, 0, 34, 5, 0.3)
        limb(s, [(20, -6), (50, -2), (56, -20)], 4, "#d8a0a8", ow * 0.6)
        s.ellipse(0, -30, 26, 30, fill=fur, stroke=INK, stroke_width=ow)
        s.ellipse(0, -24, 15, 18, fill="#e8e4ea")
        for side in (-1, 1):
            s.circle(side * 18, -82, 13, fill=MOUSE_GREY, stroke=INK, stroke_width=ow)
            s.circle(side * 18, -82, 7, fill=PINK)
        s.ellipse(0, -64, 22, 19, fill=fur, stroke=INK, stroke_width=ow)
        for side in (-1, 1):
            eye(s, side * 8, -68, 5, ow * 0.6, state="happy")
        s.circle(0, -56, 4, fill="#d87a80", stroke=INK, stroke_width=ow * 0.4)
        s.circle(-8, -44, 6, fill=MOUSE_GREY, stroke=INK, stroke_width=ow * 0.7)
        s.circle(8, -44, 6, fill=MOUSE_GREY, stroke=INK, stroke_width=ow * 0.7)
    elif pose == "peek":
        for side in (-1, 1):
            s.circle(side * 18, -40, 13, fill=MOUSE_GREY, stroke=INK, stroke_width=ow)
            s.circle(side * 18, -40, 7, fill=PINK)
        s.path("M-24,0 C-26,-30 26,-30 24,0 Z", fill=fur, stroke=INK, stroke_width=ow)
        for side in (-1, 1):
            eye(s, side * 8, -16, 5, ow * 0.6, state="open")
        s.circle(0, -6, 4, fill="#d87a80", stroke=INK, stroke_width=ow * 0.4)
    elif pose == "run":
        contact_shadow(s, 0, 0, 40, 5, 0.3)
        limb(s, [(-30, -14), (-60, -20), (-76, -8)], 4, "#d8a0a8", ow * 0.6)
        s.ellipse(0, -18, 34, 18, fill=fur, stroke=INK, stroke_width=ow)
        s.circle(24, -34, 11, fill=MOUSE_GREY, stroke=INK, stroke_width=ow)
        s.circle(24, -34, 6, fill=PINK)
        s.path("M26,-24 L52,-16 L28,-8 Z", fill=MOUSE_GREY, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        s.circle(52, -16, 3.5, fill="#d87a80")
        eye(s, 36, -20, 4.5, ow * 0.6)
    s.close()
