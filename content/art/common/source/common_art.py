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
    """Tarnwell cottage by its tarn at dusk; the title words are labels laid over the sky."""
    s = picture("title_background", 720, 1280)
    s.rect(0, 0, 720, 1280, fill=s.linear([(0, "#1f3456"), (0.45, "#6a5a8a"), (0.7, "#e8a27a"), (1, "#f3c98b")]))
    for i, (x, y) in enumerate(((80, 120), (200, 60), (620, 90), (520, 200), (320, 150), (660, 300),
                                (60, 320), (420, 40))):
        s.circle(x, y, 2 + i % 2, fill="#fff7d6", opacity=0.9)
    s.circle(560, 170, 46, fill="#fff3c4", opacity=0.95)
    s.path("M0,760 L140,600 L260,700 L400,560 L540,700 L640,620 L720,690 L720,820 L0,820 Z", fill="#4a4f78")
    s.path("M0,820 L180,700 L320,790 L460,720 L600,800 L720,760 L720,860 L0,860 Z", fill="#3b3f63")
    s.rect(0, 850, 720, 200, fill=s.linear([(0, "#8fa8c8"), (1, "#4f6f98")]))
    for i in range(6):
        s.line(420 - i * 8, 880 + i * 26, 560 + i * 8, 880 + i * 26, stroke="#fff3c4", width=3, opacity=0.6 - i * 0.08)
    s.path("M0,1040 C180,990 520,1000 720,1050 L720,1280 L0,1280 Z", fill="#3f5f3a")
    # The cottage: stone walls, a warm window, smoke from the chimney.
    s.rect(120, 800, 300, 230, fill="#8a7a6a", stroke=INK, stroke_width=4)
    s.path("M100,810 L270,690 L440,810 Z", fill="#5e3d2a", stroke=INK, stroke_width=4, stroke_linejoin="round")
    s.rect(340, 700, 40, 80, fill="#6a5a4a", stroke=INK, stroke_width=4)
    for i in range(3):
        s.circle(360 + i * 14, 680 - i * 40, 16 + i * 6, fill="#c8c0d0", opacity=0.45 - i * 0.1)
    s.rect(240, 900, 60, 130, rx=28, fill="#5e3d2a", stroke=INK, stroke_width=4)
    for (x, y) in ((160, 860), (340, 860)):
        s.rect(x, y, 56, 56, rx=6, fill="#ffd98a", stroke=INK, stroke_width=4)
        s.circle(x + 28, y + 28, 60, fill="#ffd98a", opacity=0.18)
    s.path("M270,1030 C300,1100 380,1150 360,1280 L440,1280 C450,1160 380,1100 300,1030 Z", fill="#c8b48a")
    s.rect(0, 0, 720, 1280, fill=s.radial([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.35)],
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
