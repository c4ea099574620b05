"""Writes the shared interface pictures of content/art/common/.

Run: python3 content/art/common/source/common_art.py
Arrows, inventory slots, dialog panels, buttons, bars, icons and the title picture. They use
the warm wood-and-brass palette of the stages, so the frame around every room looks the same.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import Svg, fmt, shade, star_points  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, ".."))
INK = "#2b1e18"
WOOD, WOOD_D, WOOD_L, WALNUT = "#9a6a44", "#6e4a2f", "#c08a5c", "#5e3d2a"
BRASS, BRASS_D, BRASS_L = "#d6a743", "#9c7426", "#f3d27c"
CREAM, PAPER = "#f1e4c6", "#fbf4e2"
GREEN, RED = "#5d9a63", "#c4553f"

PICTURES = {}


def picture(name, w, h):
    s = Svg(w, h)
    PICTURES[name] = s
    return s


def round_button(s, size, fill=None):
    """The dark translucent disc behind the arrows and icons: readable over any room."""
    c = size / 2.0
    s.circle(c, c + 3, c - 4, fill=INK, opacity=0.35)
    s.circle(c, c, c - 5, fill=fill or s.radial([(0, "#4a3a30"), (1, "#2b1e18")]), opacity=0.72)
    s.circle(c, c, c - 5, stroke=BRASS_L, stroke_width=3, opacity=0.9)


def arrows():
    shapes = {
        "left": "M62,22 L34,50 L62,78",
        "right": "M38,22 L66,50 L38,78",
        "down": "M22,40 L50,68 L78,40",
    }
    for name, d in shapes.items():
        s = picture("arrow_" + name, 100, 100)
        round_button(s, 100)
        s.path(d, stroke=INK, stroke_width=17, stroke_linecap="round", stroke_linejoin="round")
        s.path(d, stroke=PAPER, stroke_width=10, stroke_linecap="round", stroke_linejoin="round")


def slots():
    for name, selected in (("slot_frame", False), ("slot_selected", True)):
        s = picture(name, 110, 110)
        s.rect(3, 3, 104, 104, rx=16, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=3)
        s.rect(12, 12, 86, 86, rx=10, fill=s.radial([(0, "#f8efd9"), (1, "#dccba3")]), stroke=WALNUT,
               stroke_width=2)
        if selected:
            s.rect(5, 5, 100, 100, rx=15, stroke=BRASS_L, stroke_width=7)
            s.rect(12, 12, 86, 86, rx=10, fill=s.radial([(0, "#fff6c8", 0.7), (1, "#ffd86a", 0.25)]))


def panels():
    for name, w, h in (("dialog_panel", 640, 800), ("dialog_panel_small", 600, 400)):
        s = picture(name, w, h)
        s.rect(6, 10, w - 12, h - 12, rx=34, fill=INK, opacity=0.35)
        s.rect(4, 4, w - 8, h - 12, rx=32, fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK,
               stroke_width=4)
        s.rect(22, 22, w - 44, h - 48, rx=20, fill=s.linear([(0, PAPER), (1, CREAM)]), stroke=WALNUT,
               stroke_width=3)
        for (cx, cy) in ((40, 40), (w - 40, 40), (40, h - 56), (w - 40, h - 56)):
            s.circle(cx, cy, 8, fill=BRASS, stroke=INK, stroke_width=2)
    s = picture("dim", 10, 10)
    s.rect(0, 0, 10, 10, fill="#120c08", opacity=0.6)


def buttons():
    for name, top, bottom in (("button", "#7dbb7f", "#3f7d49"), ("button_secondary", "#d8c9a8", "#9c8a68"),
                              ("button_warning", "#e08a6a", "#a8442f")):
        s = picture(name, 320, 100)
        s.rect(4, 10, 312, 86, rx=40, fill=INK, opacity=0.35)
        s.rect(4, 4, 312, 86, rx=40, fill=s.linear([(0, top), (1, bottom)]), stroke=INK, stroke_width=4)
        s.rect(24, 12, 272, 24, rx=12, fill="#ffffff", opacity=0.25)
    s = picture("button_close", 80, 80)
    round_button(s, 80)
    s.path("M28,28 L52,52 M52,28 L28,52", stroke=INK, stroke_width=13, stroke_linecap="round")
    s.path("M28,28 L52,52 M52,28 L28,52", stroke=PAPER, stroke_width=7, stroke_linecap="round")


def bars():
    s = picture("bar_top", 720, 130)
    s.rect(0, 0, 720, 130, fill=s.linear([(0, WALNUT), (1, WOOD_D)]))
    s.rect(0, 122, 720, 8, fill=BRASS_D)
    s.rect(0, 0, 720, 130, fill=s.linear([(0, "#ffffff", 0.08), (1, "#000000", 0.1)]))
    s = picture("bar_items", 720, 180)
    s.rect(0, 0, 720, 180, fill=s.linear([(0, WOOD_D), (1, WALNUT)]))
    s.rect(0, 0, 720, 8, fill=BRASS_D)
    for x in range(0, 720, 90):
        s.line(x, 10, x + 40, 180, stroke=WALNUT, width=2, opacity=0.4)


def icon(name, draw):
    s = picture("icon_" + name, 100, 100)
    round_button(s, 100)
    draw(s)


def icons():
    def home(s):
        s.path("M24,50 L50,26 L76,50", stroke=INK, stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
        s.path("M33,48 L33,74 L67,74 L67,48 L50,33 Z", fill=PAPER, stroke=INK, stroke_width=4, stroke_linejoin="round")
        s.path("M24,50 L50,26 L76,50", stroke=RED, stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
        s.rect(44, 56, 12, 18, fill=WOOD, stroke=INK, stroke_width=2)

    def hint(s):
        s.circle(50, 44, 22, fill=s.radial([(0, "#fffbe6"), (1, "#ffd86a")]), stroke=INK, stroke_width=4)
        s.rect(40, 64, 20, 14, rx=3, fill="#c9ccd2", stroke=INK, stroke_width=3)
        s.path("M43,46 C43,36 57,36 57,44 C57,50 50,50 50,56", stroke=INK, stroke_width=5, stroke_linecap="round")
        s.circle(50, 20, 2, fill=BRASS_L)
        for a in (-60, -30, 30, 60, 0):
            r0, r1 = 27, 34
            x0 = 50 + r0 * math.sin(math.radians(a))
            y0 = 44 - r0 * math.cos(math.radians(a))
            x1 = 50 + r1 * math.sin(math.radians(a))
            y1 = 44 - r1 * math.cos(math.radians(a))
            if a != 0:
                s.line(x0, y0, x1, y1, stroke=BRASS_L, width=4, stroke_linecap="round")

    def options(s):
        teeth = []
        for i in range(16):
            r = 30 if i % 2 == 0 else 22
            a = math.radians(i * 22.5)
            teeth.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        s.poly(teeth, fill=BRASS_L, stroke=INK, stroke_width=4, stroke_linejoin="round")
        s.circle(50, 50, 10, fill="#4a3a30", stroke=INK, stroke_width=3)

    def speaker(s):
        s.path("M24,40 L36,40 L52,26 L52,74 L36,60 L24,60 Z", fill=PAPER, stroke=INK, stroke_width=4,
               stroke_linejoin="round")

    def sound_on(s):
        speaker(s)
        for r in (12, 22):
            s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (56, 50 - r, r, r, 56, 50 + r), stroke=PAPER, stroke_width=5,
                   stroke_linecap="round", transform="translate(0,0)")

    def sound_off(s):
        speaker(s)
        s.path("M60,38 L80,62 M80,38 L60,62", stroke=RED, stroke_width=7, stroke_linecap="round")

    def language(s):
        s.circle(50, 50, 26, fill=s.radial([(0, "#8fc3d8"), (1, "#3f7d9e")]), stroke=INK, stroke_width=4)
        s.ellipse(50, 50, 11, 26, stroke=INK, stroke_width=3)
        s.line(24, 50, 76, 50, stroke=INK, width=3)
        s.path("M28,36 C42,42 58,42 72,36 M28,64 C42,58 58,58 72,64", stroke=INK, stroke_width=3)

    def cleared(s):
        s.path("M36,56 L28,84 L40,78 L46,90 L50,64 Z", fill=RED, stroke=INK, stroke_width=3)
        s.path("M64,56 L72,84 L60,78 L54,90 L50,64 Z", fill=RED, stroke=INK, stroke_width=3)
        s.circle(50, 44, 26, fill=s.radial([(0, BRASS_L), (1, BRASS)]), stroke=INK, stroke_width=4)
        s.poly(star_points(50, 45, 16, 7), fill=PAPER, stroke=INK, stroke_width=2.5)

    def video(s):
        s.rect(24, 30, 52, 40, rx=8, fill=PAPER, stroke=INK, stroke_width=4)
        s.path("M44,40 L60,50 L44,60 Z", fill=GREEN, stroke=INK, stroke_width=3, stroke_linejoin="round")

    for name, draw in (("home", home), ("hint", hint), ("options", options), ("sound_on", sound_on),
                       ("sound_off", sound_off), ("language", language), ("cleared", cleared), ("video", video)):
        icon(name, draw)


def title_background():
    """Tarnwell: Bram's stone cottage on the shore of its mountain tarn at dusk. The title and
    its line are labels over the sky (y 190 to 390); the buttons stand on the water (y 760 to
    1080); the bottom row of icons on the near shore."""
    import random
    r = random.Random(7)
    s = picture("title_background", 720, 1280)
    s.rect(0, 0, 720, 1280, fill=s.linear([(0, "#161a36"), (0.22, "#2c2c58"), (0.4, "#5a4272"),
                                           (0.5, "#a8647a"), (0.56, "#e8976e"), (0.6, "#f4c08a")]))
    stars = " ".join("M%s,%s h0.1" % (fmt(r.uniform(10, 710)), fmt(r.uniform(10, 420) ** 1.0 * (0.9 if i % 3 else 0.6)))
                     for i in range(46))
    s.path(stars, stroke="#fff7d6", stroke_width=3, stroke_linecap="round", opacity=0.8)
    s.circle(560, 142, 70, fill=s.radial([(0, "#fff6da", 0.55), (1, "#fff6da", 0)]))
    s.circle(560, 142, 28, fill=s.radial([(0, "#fffbea"), (1, "#f2e2b0")], cx="40%", cy="40%"))
    s.circle(550, 134, 6, fill="#e6d49e", opacity=0.6)
    s.circle(568, 152, 4, fill="#e6d49e", opacity=0.5)
    # Far ridge with snow on its peaks, a saddle where the afterglow shows, a nearer ridge.
    far = "M0,520 L70,470 L130,500 L210,420 L280,488 L330,560 L400,540 L470,600 L540,470 L610,430 L680,490 L720,470 L720,700 L0,700 Z"
    s.path(far, fill=s.linear([(0, "#6d6a9a"), (1, "#8f7c9e")]))
    s.path("M180,452 L210,420 L236,446 L222,444 L210,456 L198,446 Z M582,450 L610,430 L640,458 L622,452 L610,462 L598,452 Z",
           fill="#f4e8f0", opacity=0.85)
    s.path("M0,600 L90,560 L170,590 L250,548 L330,610 L420,600 L520,640 L600,590 L720,620 L720,700 L0,700 Z",
           fill=s.linear([(0, "#4a4670"), (1, "#3a3658")]))
    # The tarn: the sky again, darker towards us, the mountains mirrored, glitter of the glow.
    s.rect(0, 690, 720, 460, fill=s.linear([(0, "#d9a27e"), (0.08, "#9a6e86"), (0.3, "#4a4a78"), (1, "#1c2244")]))
    s.path("M0,690 L90,730 L170,708 L250,750 L330,700 L420,706 L520,690 L600,722 L720,706 L720,690 Z",
           fill="#3a3658", opacity=0.5)
    for i in range(9):
        y = 712 + i * 26 + i * i * 2
        x = 170 + r.uniform(-30, 30)
        s.line(x, y, x + 120 + r.uniform(0, 80), y, stroke="#ffd9a8", width=3, opacity=0.55 - i * 0.05)
    for i in range(7):
        y = 740 + i * 40
        s.line(540 - i * 4, y, 580 + i * 4, y, stroke="#fff3d0", width=2.5, opacity=0.45 - i * 0.05)
    # The near bank of the promontory, with a birch and two pines.
    s.path("M150,700 C210,660 300,640 420,646 C520,650 600,670 660,700 Z", fill="#2e3a2e")
    s.path("M150,700 C230,688 560,688 660,700 C600,708 220,708 150,700 Z", fill="#1d261e")
    for px, h in ((560, 150), (600, 120), (186, 110)):
        pine = "M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
            px, 690 - h, px + 16, 690 - h * 0.62, px + 8, 690 - h * 0.62, px + 26, 690 - h * 0.22,
            px - 26, 690 - h * 0.22, px - 8, 690 - h * 0.62, px - 16, 690 - h * 0.62)
        s.path(pine, fill="#1f2b24", stroke="#141c17", stroke_width=2)
        s.rect(px - 4, 690 - h * 0.22, 8, h * 0.22, fill="#2a1e18")
    # Smoke from the chimney, drifting up into the glow.
    for i, (dx, dy, rr) in enumerate(((0, 0, 12), (12, -26, 16), (34, -50, 20), (64, -68, 24), (100, -80, 26))):
        s.circle(452 + dx, 516 + dy, rr, fill="#d8cce0", opacity=0.32 - i * 0.05)
    # The cottage: rough stone walls, slate roof, warm windows, the door under its lamp.
    stone, stone_d = "#9a8c7a", "#6e6254"
    s.path("M250,690 L250,600 L470,600 L470,690 Z", fill=s.linear([(0, stone), (1, stone_d)]), stroke=INK,
           stroke_width=3)
    s.path("M470,690 L470,620 L540,620 L540,690 Z", fill=s.linear([(0, stone_d), (1, "#54493e")]), stroke=INK,
           stroke_width=3)
    joints = []
    for row, yy in enumerate(range(606, 690, 14)):
        x = 250 + (row % 2) * 12
        while x < 540:
            w = r.uniform(18, 34)
            joints.append("M%s,%s h%s" % (fmt(x + 2), fmt(yy + 12), fmt(w - 4)))
            x += w
    s.path(" ".join(joints), stroke="#4a4036", stroke_width=2, opacity=0.55)
    s.path("M236,606 L360,520 L484,606 Z", fill=s.linear([(0, "#4a5268"), (1, "#2c3244")]), stroke=INK,
           stroke_width=3, stroke_linejoin="round")
    s.path("M462,622 L500,594 L552,622 Z", fill="#363e52", stroke=INK, stroke_width=3, stroke_linejoin="round")
    slates = " ".join("M%s,%s L%s,%s" % (fmt(360 - (yy - 520) * 1.44), fmt(yy), fmt(360 + (yy - 520) * 1.44), fmt(yy))
                      for yy in range(536, 606, 12))
    s.path(slates, stroke="#1e2432", stroke_width=2, opacity=0.6)
    s.rect(436, 516, 30, 50, fill=stone_d, stroke=INK, stroke_width=3)
    s.rect(432, 510, 38, 10, fill="#54493e", stroke=INK, stroke_width=2.5)
    s.circle(360, 640, 120, fill=s.radial([(0, "#ffcf7a", 0.35), (1, "#ffcf7a", 0)]))
    for (x, y, w, h) in ((272, 626, 40, 36), (408, 626, 40, 36), (490, 640, 28, 26)):
        s.rect(x - 4, y - 4, w + 8, h + 8, rx=3, fill="#3a3028", stroke=INK, stroke_width=2)
        s.rect(x, y, w, h, fill=s.radial([(0, "#fff0b8"), (1, "#f2a94e")]))
        s.line(x + w / 2.0, y, x + w / 2.0, y + h, stroke="#3a3028", width=3)
        s.line(x, y + h / 2.0, x + w, y + h / 2.0, stroke="#3a3028", width=3)
    s.path("M340,690 L340,644 C340,628 380,628 380,644 L380,690 Z", fill="#5e3d2a", stroke=INK, stroke_width=3)
    s.circle(372, 664, 3, fill="#f3d27c")
    s.circle(392, 636, 5, fill="#fff0b8")
    s.circle(392, 636, 22, fill="#ffcf7a", opacity=0.3)
    # Its warm windows, wobbling in the water.
    for x, w in ((292, 40), (428, 40), (504, 28)):
        for i in range(4):
            s.line(x - w / 2.0 + r.uniform(-4, 4), 716 + i * 12, x + w / 2.0 + r.uniform(-4, 4), 716 + i * 12,
                   stroke="#ffcf7a", width=3, opacity=0.5 - i * 0.1)
    # The near shore: stones, reeds and the path down to the water.
    s.path("M0,1110 C120,1080 260,1096 380,1088 C520,1080 620,1096 720,1084 L720,1280 L0,1280 Z",
           fill=s.linear([(0, "#2a3324"), (1, "#141a12")]))
    s.path("M300,1280 C320,1200 360,1150 420,1096 L470,1094 C420,1150 400,1210 410,1280 Z", fill="#4a4234",
           opacity=0.8)
    for (x, y, rx_, ry_) in ((90, 1120, 40, 16), (150, 1134, 22, 10), (620, 1110, 46, 18), (560, 1126, 20, 9)):
        s.ellipse(x, y, rx_, ry_, fill=s.linear([(0, "#6a6a6a"), (1, "#3a3a3a")]), stroke="#141414", stroke_width=2)
    reeds = []
    for i in range(26):
        x = r.uniform(0, 200) if i < 14 else r.uniform(520, 720)
        h = r.uniform(60, 130)
        bend = r.uniform(-16, 16)
        reeds.append("M%s,1130 q%s,%s %s,%s" % (fmt(x), fmt(bend), fmt(-h * 0.6), fmt(bend * 1.6), fmt(-h)))
    s.path(" ".join(reeds), stroke="#10160f", stroke_width=4, stroke_linecap="round")
    for i in range(6):
        x = r.uniform(20, 180) if i < 3 else r.uniform(540, 700)
        s.rect(x - 3, 1130 - r.uniform(90, 130), 6, 22, rx=3, fill="#3a2a1c")
    s.rect(0, 0, 720, 1280, fill=s.radial([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.4)],
                                           cx=360, cy=640, r=820, user=True))


def transparent():
    picture("transparent", 10, 10)


def main():
    arrows()
    slots()
    panels()
    buttons()
    bars()
    icons()
    title_background()
    transparent()
    for name, svg in PICTURES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg.text())
    print("%d common pictures" % len(PICTURES))


if __name__ == "__main__":
    main()
