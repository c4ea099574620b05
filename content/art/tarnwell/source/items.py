"""Item pictures for the inventory bar and the item dialog, and the combination frames.

Each item is a 200 x 200 picture, centred, on a soft shadow; the same props as in the rooms.
"""

from art import picture, sprite, INK, LAMP, fmt, star_points, BRASS_L
import pieces

OW = 4.0

ITEMS = {
    "item001": lambda s: pieces.envelope(s, 100, 100, 1.0, OW, rotate=-6),
    "item002": lambda s: pieces.scissors(s, 100, 100, 1.05, OW, rotate=-35),
    "item003": lambda s: pieces.seeds(s, 100, 104, 1.1, OW),
    "item004": lambda s: pieces.crank(s, 104, 124, 0.88, OW / 0.88, rotate=-10),
    "item005": lambda s: pieces.pendulum_item(s, 104, 96, 1.0, OW),
    "item006": lambda s: pieces.bulb(s, 100, 112, 1.0, OW),
    "item007": lambda s: pieces.watering_can(s, 92, 110, 0.8, OW / 0.8),
    "item008": lambda s: pieces.photo(s, 100, 100, 1.1, OW / 1.1, rotate=-5),
    "item009": lambda s: pieces.front_key(s, 104, 100, 0.95, OW / 0.95, rotate=-30),
    "item010": lambda s: pieces.spring(s, 100, 100, 1.2, OW / 1.2, rotate=-20),
    "item011": lambda s: pieces.trick_box(s, 100, 110, 1.0, OW),
    "item012": lambda s: pieces.paper_flower(s, 100, 70, 0.85, OW / 0.85),
    "item013": lambda s: pieces.top_hat(s, 100, 106, 1.05, OW / 1.05, rotate=-6),
    "item014": lambda s: pieces.folded_ladder(s, 100, 10, 0.47, OW / 0.47),
    "item015": lambda s: _bone(s),
    "item016": lambda s: pieces.toy_fish(s, 96, 100, 1.0, OW, rotate=-10),
    "item017": lambda s: pieces.cracker(s, 100, 100, 1.2, OW / 1.2),
    "item018": lambda s: pieces.matchbox(s, 100, 110, 1.05, OW / 1.05),
    "item019": lambda s: pieces.lit_match(s, 100, 118, 1.0, OW, rotate=-20),
    "item020": lambda s: pieces.candle_stub(s, 100, 104, 1.2, OW / 1.2),
    "item021": lambda s: pieces.small_key(s, 104, 100, 1.05, OW / 1.05, rotate=-25),
    "item022": lambda s: pieces.paper_packet(s, 100, 100, 1.0, OW),
    "item023": lambda s: pieces.power_cable(s, 104, 118, 0.85, OW / 0.85),
    "item025": lambda s: pieces.doorknob(s, 84, 100, 46, OW),
    "item026": lambda s: _record(s, "Item026"),
    "item027": lambda s: _record(s, "Item027"),
    "item028": lambda s: _record(s, "Item028"),
    "item029": lambda s: _record(s, "Item029"),
    "item030": lambda s: pieces.cane(s, 110, 100, 0.95, OW / 0.95, rotate=20),
    "item031": lambda s: pieces.open_ladder(s, 100, 100, 1.0, OW),
}


def _bone(s):
    s.open("translate(100,100) rotate(-28)")
    pieces.bone(s, -80, -30, 160, 60, OW)
    s.close()


def _record(s, item):
    pieces.record(s, 100, 100, 1.15, OW / 1.15, *pieces.RECORDS[item])


def shadow(s):
    s.ellipse(100, 182, 70, 10, fill=INK, opacity=0.18)


def item_picture(name, draw):
    s = picture("items/" + name, 200, 200)
    shadow(s)
    draw(s)
    return s


def build():
    for name, draw in ITEMS.items():
        item_picture(name, draw)
    # Combination frames, played on the item dialog's picture.
    s = item_picture("cut_1", lambda s: pieces.envelope(s, 100, 110, 1.0, OW, rotate=-6))
    pieces.scissors(s, 120, 56, 0.8, OW / 0.8, rotate=-8, open_deg=34)
    s = item_picture("cut_2", lambda s: None)
    s.path("M30,150 L40,80 L160,74 L170,150 Z", fill="#fbf4e2", stroke=INK, stroke_width=OW)
    s.path("M40,80 L70,50 L140,46 L160,74", fill="#efe4c8", stroke=INK, stroke_width=OW)
    for (x, y) in ((80, 70), (104, 54), (126, 66)):
        pieces.seed(s, x, y, 14, OW)
    for (x, y) in ((50, 40), (150, 30)):
        s.poly(star_points(x, y, 10, 4), fill=BRASS_L, stroke=INK, stroke_width=2)
    s = item_picture("box_1", lambda s: pieces.trick_box(s, 100, 120, 0.9, OW / 0.9))
    pieces.spring(s, 100, 62, 0.5, OW / 0.5, rotate=-80)
    s = item_picture("box_2", lambda s: pieces.trick_box(s, 100, 128, 0.8, OW / 0.8, part="open"))
    s = item_picture("match_1", lambda s: pieces.matchbox(s, 100, 130, 0.9, OW / 0.9))
    s.open("translate(60,70) rotate(-50)")
    s.rect(-5, -40, 10, 90, rx=3, fill="#f3e2c0", stroke=INK, stroke_width=OW * 0.8)
    s.circle(0, -42, 8, fill="#c4553f", stroke=INK, stroke_width=OW * 0.6)
    s.close()
    for (x, y) in ((92, 86), (104, 76), (86, 70)):
        s.poly(star_points(x, y, 8, 3), fill="#ffcf6a")
    s = item_picture("match_2", lambda s: pieces.matchbox(s, 100, 140, 0.75, OW / 0.75))
    pieces.lit_match(s, 100, 96, 0.85, OW / 0.85, rotate=-20)
    for name in ("cut_1", "cut_2", "box_1", "box_2", "match_1", "match_2"):
        sprite("dialog_" + name, ["items/" + name])
