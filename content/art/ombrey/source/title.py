"""The stage's title background: Ombrey in its river hollow at dusk, mist lying in the hollow, the
farmhouse's kitchen window glowing and Pottle's steam curling from the chimney
(content/art/shell/title/ombrey, 720 x 1280).

The stage's name and tagline are labels over the dusky sky (canvas y 190 to 390), so the sky there
stays dark enough for their cream letters; the buttons stand on the meadow and the mist below
(y 760 to 1080); the two icons sit in the top corners.
"""

import math

from art import (shell_picture, fmt, shade, mix, smooth, rng, hills, tree_line, mist_band, tiled_roof, INK, PLASTER,
                 PLASTER_D, STONE, STONE_D, TERRACOTTA, WOOD, WOOD_D, MIST, SKY_GOLD, FIRE_L)
import pieces

W, H = 720, 1280


def _house(s, x, y, w, h, roof, ow=2.4, windows=(), door=None, chimney=None, roof_h=None):
    """A plastered farm building with a pantile roof; windows are (x, y, w, h) in its own frame,
    lit ones glow."""
    rh = roof_h or w * 0.42
    s.rect(x, y - h, w, h, fill=s.linear([(0, shade(PLASTER, -0.05)), (1, shade(PLASTER_D, -0.25))]), stroke=INK,
           stroke_width=ow)
    s.rect(x, y - h, w, h, fill=s.linear([(0, "#2a2040", 0.05), (1, "#2a2040", 0.3)], x1="0%", y1="0%", x2="100%",
                                         y2="0%"))
    if chimney:
        cx, cw, ch = chimney
        s.rect(x + cx, y - h - rh * 0.85 - ch, cw, ch + rh * 0.5, fill=s.linear([(0, STONE), (1, STONE_D)]), stroke=INK,
               stroke_width=ow)
        s.rect(x + cx - 4, y - h - rh * 0.85 - ch - 8, cw + 8, 10, fill=STONE_D, stroke=INK, stroke_width=ow)
    tiled_roof(s, [(x - 14, y - h + 6), (x + w * 0.5, y - h - rh), (x + w + 14, y - h + 6)], colour=roof, rows=4, ow=ow)
    for (wx, wy, ww, wh, lit) in windows:
        if lit:
            s.glow(x + wx + ww / 2.0, y - h + wy + wh / 2.0, ww * 2.6, FIRE_L, 0.45)
        s.rect(x + wx - 3, y - h + wy - 3, ww + 6, wh + 6, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
        s.rect(x + wx, y - h + wy, ww, wh, fill=s.radial([(0, "#fff4c8"), (1, "#f0a050")]) if lit else "#4a4a60")
        s.line(x + wx + ww / 2.0, y - h + wy, x + wx + ww / 2.0, y - h + wy + wh, stroke=WOOD_D, width=2.6)
        s.line(x + wx, y - h + wy + wh / 2.0, x + wx + ww, y - h + wy + wh / 2.0, stroke=WOOD_D, width=2.6)
    if door:
        dx, dw, dh = door
        s.path("M%s,%s v%s a%s,%s 0 0 1 %s,0 v%s Z" % (fmt(x + dx), fmt(y), fmt(-dh + dw / 2.0), fmt(dw / 2.0),
                                                       fmt(dw / 2.0), fmt(dw), fmt(dh - dw / 2.0)),
               fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=ow)


def build():
    s = shell_picture("title/ombrey", W, H)
    r = rng("title")
    # The dusk sky: deep at the top for the title's letters, gold low down behind the mist.
    s.rect(0, 0, W, H, fill=s.linear([(0, "#27243f"), (0.22, "#45395e"), (0.36, "#7a5a78"), (0.46, "#c08a80"),
                                      (0.53, "#ecc08e"), (0.58, SKY_GOLD)]))
    stars = " ".join("M%s,%s h0.1" % (fmt(r.uniform(12, 708)), fmt(r.uniform(12, 420) ** 1.0)) for _ in range(34))
    s.path(stars, stroke="#fff7d6", stroke_width=2.6, stroke_linecap="round", opacity=0.7)
    s.circle(590, 120, 4.5, fill="#fffbe6")
    s.circle(590, 120, 22, fill=s.radial([(0, "#fff6da", 0.6), (1, "#fff6da", 0)]))
    # The low sun sinking behind the far hills, veiled.
    s.circle(250, 690, 200, fill=s.radial([(0, "#fff2c8", 0.75), (0.5, "#ffe0a0", 0.3), (1, "#ffe0a0", 0)]))
    s.circle(250, 690, 44, fill="#fff4d4", opacity=0.8)
    # Far hills, the hollow's rim, trees along it.
    hills(s, 640, 30, "#8a7a90", seed=21, bottom=H)
    hills(s, 690, 26, "#9a8a94", seed=22, bottom=H)
    mist_band(s, 640, 120, opacity=0.6, colour="#f0e0d0", seed=1)
    tree_line(s, 720, 70, "#6a6a78", seed=4, opacity=0.9)
    hills(s, 744, 20, "#7a8478", seed=23, bottom=H)
    # Across the river: the orchard and Posy's windmill, soft in the mist.
    for (tx, ty, tr) in ((560, 730, 30), (610, 724, 34), (660, 734, 28)):
        s.circle(tx, ty, tr, fill="#6a7a68", opacity=0.9)
    s.open(opacity=0.8)
    pieces.windmill(s, 150, 770, 0.16, sails=24, lit=True)
    s.close()
    mist_band(s, 720, 110, opacity=0.75, colour="#eee4dc", seed=2)
    # The near bank: meadow, the farmhouse and barn, Nan's cottage, the well.
    s.path(smooth([(-20, 820), (120, 800), (260, 806), (420, 790), (560, 800), (740, 784)]) +
           " L740,1280 L-20,1280 Z", fill=s.linear([(0, "#8a9a7a"), (0.4, "#5d7356"), (1, "#2f3e30")]))
    # The barn at the right, dark timber.
    s.path("M520,860 L520,770 L610,730 L700,770 L700,860 Z", fill=s.linear([(0, "#6a5040"), (1, "#3e2e26")]),
           stroke=INK, stroke_width=2.4, stroke_linejoin="round")
    tiled_roof(s, [(506, 776), (610, 716), (714, 776)], colour="#7a5a44", rows=4, ow=2.4)
    s.rect(582, 800, 56, 60, fill="#2a2018", stroke=INK, stroke_width=2.2)
    s.line(582, 800, 638, 860, stroke="#5a4030", width=4)
    s.line(638, 800, 582, 860, stroke="#5a4030", width=4)
    # Nan's cottage at the left, a lit window.
    _house(s, 50, 880, 130, 74, TERRACOTTA, windows=((24, 22, 26, 24, True), (82, 22, 26, 24, False)),
           door=(58, 22, 40), roof_h=52)
    # The farmhouse: the kitchen window aglow, Pottle's steam from the chimney.
    _house(s, 250, 900, 240, 130, TERRACOTTA, windows=((30, 30, 42, 40, True), (160, 30, 42, 40, True),
                                                      ),
           door=(100, 40, 76), chimney=(168, 30, 58), roof_h=96)
    # The golden-white plume curling up into the dusk.
    cx, cy = 250 + 183, 900 - 130 - 96 * 0.85 - 58
    for i in range(22):
        t = i / 21.0
        px = cx + math.sin(t * 5.2) * 30 * t + 70 * t * t
        py = cy - t * 250
        rr = 14 + 46 * t
        a = 0.62 * (1 - t) ** 0.7
        colour = mix("#fff4d8", "#ffd890", t)
        s.circle(px, py, rr * 1.3, fill=s.radial([(0, "#ffc878", a * 0.5), (1, "#ffc878", 0)]))
        s.circle(px, py, rr, fill=s.radial([(0, colour, min(1, a * 1.3)), (0.6, colour, a * 0.7), (1, colour, 0)]))
    # The well and a fence down to the lane.
    pieces.well(s, 530, 930, 0.22)
    for i in range(9):
        fx = 30 + i * 80
        fy = 990 + math.sin(i * 0.8) * 6
        s.rect(fx - 5, fy - 46, 10, 50, fill=WOOD_D, stroke=INK, stroke_width=1.8)
    s.path(smooth([(30 + i * 80, 990 + math.sin(i * 0.8) * 6 - 34) for i in range(9)]), stroke=INK, stroke_width=8)
    s.path(smooth([(30 + i * 80, 990 + math.sin(i * 0.8) * 6 - 34) for i in range(9)]), stroke=WOOD, stroke_width=5)
    # Mist lying in the hollow: over the river, round the houses' feet, across the lower meadow.
    mist_band(s, 860, 110, opacity=0.55, colour=MIST, seed=3, wave=16)
    mist_band(s, 960, 150, opacity=0.5, colour=MIST, seed=4, wave=20)
    mist_band(s, 1090, 180, opacity=0.4, colour="#dfe4dc", seed=5, wave=24)
    # The lane in the foreground, lost in the mist, tall grass and a few poppies at its sides.
    s.path("M300,1280 C330,1200 380,1140 430,1080 L470,1080 C440,1140 430,1210 450,1280 Z", fill="#b8a888", opacity=0.6)
    grass = []
    for i in range(70):
        gx = r.uniform(0, 270) if i < 35 else r.uniform(480, 720)
        gh = r.uniform(50, 120)
        bend = r.uniform(-14, 14)
        grass.append("M%s,1280 q%s,%s %s,%s" % (fmt(gx), fmt(bend), fmt(-gh * 0.6), fmt(bend * 1.8), fmt(-gh)))
    s.path(" ".join(grass), stroke="#24301f", stroke_width=4, stroke_linecap="round")
    for i in range(7):
        px = r.uniform(20, 250) if i < 4 else r.uniform(500, 700)
        py = 1280 - r.uniform(70, 120)
        s.circle(px, py, 6, fill="#c8503c", stroke=INK, stroke_width=1.4)
    s.rect(0, 0, W, H, fill=s.radial([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#100818", 0.45)], cx=360, cy=640,
                                      r=820, user=True))
