"""Dial faces and puzzle pieces: the pictures the dials cycle through, hands, knobs, petals.

Each piece is sized to the window it sits in (the windows are drawn in the view pictures and
listed with their rectangles on the design page).
"""

from art import (picture, sprite, INK, CREAM, PAPER, BRASS, BRASS_D, BRASS_L, WOOD, WOOD_D, IRON,
                 fmt, digits)
from glyphs import SYMBOLS, FACES, symbol, face, music_note
import pieces


def tile(name, w, h, fill, rim):
    s = picture("puzzles/" + name, w, h)
    tile_body(s, w, h, fill, rim)
    return s


def tile_body(s, w, h, fill, rim):
    r = min(w, h) * 0.1
    s.rect(2, 2, w - 4, h - 4, rx=r, fill=s.linear([(0, fill), (1, rim)]), stroke=INK, stroke_width=3)
    # A little bevel: light along the top edge, shade along the bottom, as on a turned drum.
    s.rect(6, 5, w - 12, h * 0.16, rx=r * 0.8, fill="#ffffff", opacity=0.35)
    s.rect(4, h - 4 - h * 0.14, w - 8, h * 0.14, rx=r * 0.8, fill="#000000", opacity=0.08)


def symbol_tile(s, name, w=100, h=110):
    tile_body(s, w, h, "#fff3d0", "#e6c98a")
    symbol(s, name, 12, 17, 76, ow=3)


def face_tile(s, name, w=88, h=88):
    tile_body(s, w, h, "#fff3d0", "#e6c98a")
    face(s, name, 8, 8, 72, ow=2.5)


def answer_tiles(s, draw, names, windows, size):
    """The dial tiles standing at a solved lock's answer, drawn into the lock's own picture: the
    dials are hidden once the lock opens, and their windows must not go blank as it does."""
    tw, th = size
    for name, (x, y, w, h) in zip(names, windows):
        s.open("translate(%s,%s) scale(%s,%s)" % (fmt(x), fmt(y), fmt(w / float(tw)), fmt(h / float(th))))
        draw(s, name)
        s.close()


def build():
    # Digits on cream tiles for the wooden locks (box, cupboard): 100 x 120.
    for d in "0123456789":
        s = tile("digit_%s" % d, 100, 120, "#fff8e6", CREAM)
        digits(s, d, 27, 18, 84, INK, weight=12)
        sprite("dial_digit_%s" % d, ["puzzles/digit_%s" % d])
    # Digits on the computer's login screen: light on dark blue, 80 x 100.
    for d in "0123456789":
        s = picture("puzzles/screen_digit_%s" % d, 80, 100)
        s.rect(2, 2, 76, 96, rx=8, fill="#1d3252", stroke="#6f8fb8", stroke_width=3)
        digits(s, d, 20, 16, 68, "#e9f5ff", weight=12)
        sprite("dial_screen_digit_%s" % d, ["puzzles/screen_digit_%s" % d])
    # Symbols on brass tiles (the little door, the wall cupboard): 100 x 110.
    for name in SYMBOLS:
        symbol_tile(picture("puzzles/symbol_%s" % name, 100, 110), name)
        sprite("dial_symbol_%s" % name, ["puzzles/symbol_%s" % name])
    # Animal faces for the porch lock: 88 x 88.
    for name in FACES:
        face_tile(picture("puzzles/face_%s" % name, 88, 88), name)
        sprite("dial_face_%s" % name, ["puzzles/face_%s" % name])
    # The workbench's arrow dial: a round face with an arrow pointing up (turned by the dial).
    s = picture("puzzles/arrow", 110, 110)
    s.circle(55, 55, 52, fill=s.radial([(0, BRASS_L), (1, BRASS)]), stroke=INK, stroke_width=3)
    s.path("M55,14 L80,46 L64,46 L64,92 L46,92 L46,46 L30,46 Z", fill=INK, stroke=INK, stroke_width=2,
           stroke_linejoin="round")
    sprite("dial_arrow", ["puzzles/arrow"])
    # Clock hands of the desk drawer: 300 x 300 with the pivot at the centre, pointing up.
    for name, length, width in (("hour", 82, 20), ("minute", 126, 13)):
        s = picture("puzzles/hand_%s" % name, 300, 300)
        pieces.hand(s, 150, 150, 0, length, width)
        s.circle(150, 150, 12, fill=INK)
        s.circle(150, 150, 5, fill=BRASS)
        sprite("dial_hand_%s" % name, ["puzzles/hand_%s" % name])
    # The trunk's slider knob: 70 x 70.
    s = picture("puzzles/slider_knob", 70, 70)
    s.circle(35, 35, 30, fill=s.radial([(0, BRASS_L), (0.7, BRASS), (1, BRASS_D)], cx="40%", cy="40%"),
             stroke=INK, stroke_width=3)
    s.line(20, 35, 50, 35, stroke=BRASS_D, width=4, stroke_linecap="round")
    sprite("dial_slider_knob", ["puzzles/slider_knob"])
    # The cracker tin's petals: white with soft grey shading, tinted by the colour dial.
    boxes = {"top": (180, 210, 90, 210), "bottom": (180, 210, 90, 0), "left": (210, 180, 210, 90),
             "right": (210, 180, 0, 90)}
    for d, (w, h, cx, cy) in boxes.items():
        s = picture("puzzles/petal_%s" % d, w, h)
        s.path(pieces.petal_path(d, cx, cy, 200, 88), fill=s.linear([(0, "#ffffff"), (1, "#d8d8d8")]),
               stroke=INK, stroke_width=3, stroke_linejoin="round")
        sprite("dial_petal_%s" % d, ["puzzles/petal_%s" % d])
    # The lid's gold heart, the check button: the petal images lie over the lid's own heart, so
    # the button carries its own copy above them, drawn as the lid draws it.
    s = picture("puzzles/flower_heart", 100, 100)
    s.circle(50, 50, 47, fill=s.radial([(0, "#fff3c4"), (0.5, BRASS_L), (1, BRASS_D)], cx="38%", cy="35%"), stroke=INK,
             stroke_width=3.2)
    sprite("dial_flower_heart", ["puzzles/flower_heart"])
    # The music box's progress circle (tinted by the order puzzle) and the flying note.
    s = picture("puzzles/order_circle", 48, 48)
    s.circle(24, 24, 21, fill=s.radial([(0, "#ffffff"), (1, "#d0d0d0")], cx="40%", cy="40%"), stroke=INK,
             stroke_width=3)
    sprite("order_circle", ["puzzles/order_circle"])
    s = picture("puzzles/music_note", 80, 80)
    music_note(s, 4, 2, 76, colour=BRASS_L, ow=3)
    sprite("music_tone", ["puzzles/music_note"])
