"""Symbols, animal faces and small figures drawn in a 100 x 100 box.

The same drawings serve the dials, the clues that point at them and the item pictures, so a
player sees exactly the same shape wherever it matters.
"""

import math

from art import (INK, BRASS, BRASS_D, BRASS_L, CREAM, RED, BLUE, GREEN, YELLOW, PURPLE, PINK,
                 WOOD, WOOD_D, GREEN_D, shade, star_points, fmt)

SYMBOLS = ["sun", "moon", "star", "heart", "cloud", "leaf"]   # dial order, index 0..5
FACES = ["dog", "cat", "parrot", "mouse"]                      # dial order, index 0..3


def symbol(s, name, x, y, size, ow=3.0, colour=None):
    """Draws one symbol in the box (x, y, size, size); ow is the outline width in pixels."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(k)))
    w = ow / k
    if name == "sun":
        c = colour or "#f2b640"
        for i in range(8):
            a = math.radians(i * 45)
            s.line(50 + 28 * math.cos(a), 50 + 28 * math.sin(a), 50 + 44 * math.cos(a),
                   50 + 44 * math.sin(a), stroke=INK, width=w + 7, stroke_linecap="round")
            s.line(50 + 28 * math.cos(a), 50 + 28 * math.sin(a), 50 + 44 * math.cos(a),
                   50 + 44 * math.sin(a), stroke=c, width=7, stroke_linecap="round")
        s.circle(50, 50, 22, fill=c, stroke=INK, stroke_width=w)
        s.circle(44, 44, 7, fill="#fff1b8", opacity=0.7)
    elif name == "moon":
        c = colour or "#e9dca0"
        s.path("M62,10 A40,40 0 1 0 90,66 A32,32 0 1 1 62,10 Z", fill=c, stroke=INK,
               stroke_width=w, stroke_linejoin="round")
    elif name == "star":
        c = colour or "#f0c94e"
        s.poly(star_points(50, 53, 44, 19), fill=c, stroke=INK, stroke_width=w,
               stroke_linejoin="round")
    elif name == "heart":
        c = colour or "#d9534f"
        s.path("M50,88 C20,66 6,50 8,32 C10,14 34,8 50,28 C66,8 90,14 92,32 C94,50 80,66 50,88 Z",
               fill=c, stroke=INK, stroke_width=w, stroke_linejoin="round")
        s.path("M26,30 C28,22 36,20 40,24", stroke="#ffffff", stroke_width=4, opacity=0.5,
               stroke_linecap="round")
    elif name == "cloud":
        c = colour or "#e8eef5"
        s.path("M22,72 A16,16 0 0 1 20,42 A20,20 0 0 1 52,26 A20,20 0 0 1 84,44 A14,14 0 0 1 "
               "80,72 Z", fill=c, stroke=INK, stroke_width=w, stroke_linejoin="round")
    elif name == "leaf":
        c = colour or "#6fae5c"
        s.path("M14,86 C14,40 44,12 88,12 C88,56 60,86 14,86 Z", fill=c, stroke=INK,
               stroke_width=w, stroke_linejoin="round")
        s.path("M18,82 C40,60 60,38 80,20", stroke=shade(c, -0.35), stroke_width=4,
               stroke_linecap="round")
    s.close()


def face(s, name, x, y, size, ow=3.0):
    """Animal faces of the porch lock and of the photo."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(k)))
    w = ow / k
    if name == "dog":
        fur, ear = "#c8945c", "#7a5232"
        s.ellipse(20, 48, 13, 26, fill=ear, stroke=INK, stroke_width=w, transform="rotate(18 20 48)")
        s.ellipse(80, 48, 13, 26, fill=ear, stroke=INK, stroke_width=w, transform="rotate(-18 80 48)")
        s.ellipse(50, 52, 30, 32, fill=fur, stroke=INK, stroke_width=w)
        s.ellipse(50, 70, 17, 13, fill="#f0d9b5", stroke=INK, stroke_width=w * 0.7)
        s.ellipse(50, 62, 7, 5, fill=INK)
        s.circle(39, 46, 4.5, fill=INK)
        s.circle(61, 46, 4.5, fill=INK)
        s.path("M50,67 L50,74 M43,76 C47,80 53,80 57,76", stroke=INK, stroke_width=w * 0.7,
               stroke_linecap="round")
    elif name == "cat":
        fur = "#9aa3ad"
        s.poly([(20, 44), (24, 10), (46, 30)], fill=fur, stroke=INK, stroke_width=w,
               stroke_linejoin="round")
        s.poly([(80, 44), (76, 10), (54, 30)], fill=fur, stroke=INK, stroke_width=w,
               stroke_linejoin="round")
        s.poly([(26, 36), (27, 20), (38, 30)], fill=PINK)
        s.poly([(74, 36), (73, 20), (62, 30)], fill=PINK)
        s.ellipse(50, 56, 32, 28, fill=fur, stroke=INK, stroke_width=w)
        s.ellipse(38, 52, 5, 6.5, fill="#c7e07a", stroke=INK, stroke_width=w * 0.6)
        s.ellipse(62, 52, 5, 6.5, fill="#c7e07a", stroke=INK, stroke_width=w * 0.6)
        s.ellipse(38, 52, 1.6, 5, fill=INK)
        s.ellipse(62, 52, 1.6, 5, fill=INK)
        s.poly([(46, 62), (54, 62), (50, 67)], fill=PINK, stroke=INK, stroke_width=w * 0.5)
        for dy in (-3, 3):
            s.line(34, 66 + dy, 12, 62 + dy * 2.5, stroke=INK, width=w * 0.45)
            s.line(66, 66 + dy, 88, 62 + dy * 2.5, stroke=INK, width=w * 0.45)
    elif name == "parrot":
        body = "#4fae6a"
        s.path("M50,12 C74,12 84,34 82,56 C80,80 64,92 48,92 C30,92 18,78 20,56 C22,30 30,12 50,12 Z",
               fill=body, stroke=INK, stroke_width=w)
        s.path("M50,14 C60,4 70,6 72,14 C64,12 58,14 54,20 Z", fill="#e0533f", stroke=INK,
               stroke_width=w * 0.7)
        s.ellipse(38, 44, 12, 12, fill="#ffffff", stroke=INK, stroke_width=w * 0.7)
        s.circle(39, 44, 5, fill=INK)
        s.path("M56,42 C80,40 88,54 78,70 C74,62 66,58 56,58 Z", fill="#f2b640", stroke=INK,
               stroke_width=w, stroke_linejoin="round")
        s.path("M56,58 C64,60 70,64 72,70 C64,70 58,66 56,62 Z", fill="#c98a22", stroke=INK,
               stroke_width=w * 0.7)
        s.path("M24,70 C34,80 46,84 58,82", stroke="#e0533f", stroke_width=6, opacity=0.8,
               stroke_linecap="round")
    elif name == "mouse":
        fur = "#b9a79a"
        s.circle(24, 30, 19, fill=fur, stroke=INK, stroke_width=w)
        s.circle(76, 30, 19, fill=fur, stroke=INK, stroke_width=w)
        s.circle(24, 30, 11, fill=PINK)
        s.circle(76, 30, 11, fill=PINK)
        s.path("M50,92 C34,92 22,70 24,54 C26,40 38,34 50,34 C62,34 74,40 76,54 C78,70 66,92 50,92 Z",
               fill=fur, stroke=INK, stroke_width=w)
        s.circle(40, 56, 4.5, fill=INK)
        s.circle(60, 56, 4.5, fill=INK)
        s.circle(50, 80, 5, fill="#d9707f", stroke=INK, stroke_width=w * 0.6)
        for dy in (-3, 3):
            s.line(42, 78 + dy, 20, 74 + dy * 2.5, stroke=INK, width=w * 0.45)
            s.line(58, 78 + dy, 80, 74 + dy * 2.5, stroke=INK, width=w * 0.45)
    s.close()


def music_note(s, x, y, size, colour=BRASS, ow=3.0):
    """A quaver: the note that drops out of the bells and the notes on record labels."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(k)))
    w = ow / k
    s.path("M40,76 L40,10 C52,22 74,26 80,44 C72,34 58,32 50,30 L50,76 Z", fill=colour,
           stroke=INK, stroke_width=w, stroke_linejoin="round")
    s.ellipse(32, 78, 18, 13, fill=colour, stroke=INK, stroke_width=w, transform="rotate(-20 32 78)")
    s.close()


def bell(s, cx, top, width, height, metal, ow=3.0, tilt=0):
    """A hanging bell with its mouth at (cx, top + height); tilt turns it about its hanger."""
    s.open("rotate(%s %s %s)" % (fmt(tilt), fmt(cx), fmt(top)))
    hw = width / 2.0
    d = ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(cx - hw * 0.34), fmt(top + height * 0.12),
        fmt(cx - hw * 0.62), fmt(top + height * 0.2), fmt(cx - hw * 0.62), fmt(top + height * 0.6),
        fmt(cx - hw * 0.86), fmt(top + height * 0.86),
        fmt(cx - hw), fmt(top + height),
        fmt(cx - hw * 0.4), fmt(top + height * 1.06), fmt(cx + hw * 0.4), fmt(top + height * 1.06),
        fmt(cx + hw), fmt(top + height),
        fmt(cx + hw * 0.62), fmt(top + height * 0.6), fmt(cx + hw * 0.62), fmt(top + height * 0.2),
        fmt(cx + hw * 0.34), fmt(top + height * 0.12)))
    s.rect(cx - 8, top - 14, 16, 26, rx=6, fill=shade(metal, -0.3), stroke=INK, stroke_width=ow)
    s.path(d, fill=s.linear([(0, shade(metal, -0.35)), (0.35, shade(metal, 0.35)),
                             (0.6, metal), (1, shade(metal, -0.45))], x1="0%", y1="0%",
                            x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (
        fmt(cx - hw * 0.9), fmt(top + height * 0.93), fmt(cx - hw * 0.3), fmt(top + height * 0.99),
        fmt(cx + hw * 0.3), fmt(top + height * 0.99), fmt(cx + hw * 0.9), fmt(top + height * 0.93)),
        stroke=shade(metal, -0.5), stroke_width=ow)
    s.circle(cx, top + height * 1.02, width * 0.07, fill=shade(metal, -0.4), stroke=INK,
             stroke_width=ow * 0.8)
    s.close()


def cake(s, x, y, size, ow=3.0):
    """The birthday cake sticker of the calendar and of the login screen."""
    k = size / 100.0
    s.open("translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(k)))
    w = ow / k
    s.rect(14, 50, 72, 38, rx=6, fill="#f6d7e0", stroke=INK, stroke_width=w)
    s.path("M14,62 C24,70 34,56 44,64 C54,72 64,56 74,64 C80,68 84,64 86,62 L86,54 L14,54 Z",
           fill="#fbf0f3")
    s.rect(10, 84, 80, 8, rx=4, fill=BRASS, stroke=INK, stroke_width=w * 0.8)
    for cx in (34, 50, 66):
        s.rect(cx - 3, 30, 6, 20, fill=[BLUE, YELLOW, PINK][(cx // 16) % 3], stroke=INK,
               stroke_width=w * 0.5)
        s.path("M%s,29 C%s,22 %s,18 %s,14 C%s,20 %s,24 %s,29 Z" % (
            cx, cx - 5, cx - 1, cx, cx + 4, cx + 5, cx), fill="#ffb648")
    s.close()


COLOURS = {"red": RED, "blue": BLUE, "green": GREEN, "yellow": YELLOW, "purple": PURPLE,
           "pink": PINK, "cream": CREAM, "wood": WOOD, "wood_d": WOOD_D, "brass": BRASS,
           "brass_d": BRASS_D, "brass_l": BRASS_L, "green_d": GREEN_D}
