"""Model sheets: every character in every mood, the dolls, the animals and the recurring props,
side by side on plain paper, for the artists to look at (build.py --sheets DIR)."""

from art import (sheet, PAPER)
import characters


def _paper(name, w=720, h=800):
    s = sheet(name, w, h)
    s.rect(0, 0, w, h, fill=PAPER)
    return s


def build():
    s = _paper("pottle")
    moods = ["asleep", "waiting", "eager", "beaming", "dark", "flutter", "one_eye", "awake", "yawn"]
    for i, mood in enumerate(moods):
        x, y = 120 + (i % 3) * 240, 250 + (i // 3) * 260
        characters.pottle(s, x, y, 0.6, mood, contents=("water", "stew", "empty")[i % 3],
                          lid="on" if mood == "beaming" else "off")
    s = _paper("dolls")
    for i, which in enumerate(("bun", "button", "bobbin")):
        characters.doll(s, 130 + i * 230, 300, (200, 100, 150)[i], which)
        characters.doll(s, 130 + i * 230, 560, (200, 100, 150)[i], which, pose="sit")
    characters.pocket_doll(s, 360, 720, 1.0)
    s = _paper("hobb", 1440, 1300)
    for i, mood in enumerate(("waiting", "asking", "pleased", "hoeing", "pouring", "offering", "patting", "sitting")):
        x, y = 180 + (i % 4) * 360, 620 + (i // 4) * 640
        hold = {"pouring": {"left": ("item005", 130, 40)}, "offering": {"right": ("item006", 110, 30)},
                "hoeing": {"left": ("item003", 320, 95)}}.get(mood)
        characters.hobb(s, x, y, 0.95, mood, holding=hold, doll_in_pocket=(mood == "patting"))
    s = _paper("nan", 1440, 1300)
    for i, mood in enumerate(("asleep", "waiting", "asking", "pleased", "sniff", "talk", "take", "give")):
        x, y = 180 + (i % 4) * 360, 610 + (i // 4) * 640
        characters.nan(s, x, y, 0.95, mood)
    s = _paper("wick", 1440, 1400)
    for i, mood in enumerate(("waiting", "asking", "pleased", "clink", "tick", "lift")):
        x, y = 240 + (i % 3) * 480, 680 + (i // 3) * 700
        characters.wick(s, x, y, 1.0, mood)
    s = _paper("posy", 1440, 900)
    for i, mood in enumerate(("waiting", "asking", "pleased", "jump", "hug_dolls", "give_ladle")):
        x, y = 130 + i * 236, 420 if i < 3 else 760
        characters.posy(s, x, y, 0.9, mood)
    import animals
    s = _paper("animals", 1440, 1300)
    for i, (colour, pose) in enumerate((("russet", "nest"), ("white", "stand"), ("speckled", "peck"), ("russet", "flap"))):
        animals.hen(s, 120 + i * 190, 250, 1.0, colour, pose)
    animals.cow(s, 1080, 330, 0.9, "rest", "down")
    animals.cow(s, 420, 700, 0.9, "moo", "swish")
    animals.cow(s, 1080, 700, 0.9, "look", "down")
    for i, head in enumerate(("stare", "eat", "chew")):
        animals.goat(s, 220 + i * 340, 1000, 0.8, head)
    animals.goat(s, 1250, 1000, 0.6, "stare", lying=False)
    for i, pose in enumerate(("curled", "jump", "eat", "sit")):
        animals.cat(s, 150 + i * 330, 1250, 0.8, pose)
    for i, pose in enumerate(("asleep", "nibble", "peek", "run")):
        animals.mouse(s, 840 + i * 130, 240, 1.2, pose)
    import pieces
    s = _paper("props", 1440, 1600)
    pieces.well(s, 200, 560, 0.8, rope=True, hook="bucket")
    pieces.well(s, 560, 560, 0.8)
    pieces.shed(s, 940, 680, 0.8)
    pieces.shed(s, 1260, 680, 0.7, door="open")
    pieces.haystore_door(s, 200, 1180, 0.8)
    pieces.footbridge(s, 380, 820, 1050, 0.8)
    pieces.barrier(s, 400, 1050, 0.8)
    pieces.barrier(s, 640, 1050, 0.8, state="up")
    pieces.keeper_hut(s, 900, 1100, 0.8)
    pieces.apple_tree(s, 1200, 1200, 0.7)
    pieces.gate_posts(s, 200, 480, 1560, 0.8)
    pieces.gate_leaf(s, 224, 456, 1560, 0.8)
    pieces.windmill(s, 760, 1560, 0.55, sails=20)
    pieces.windmill(s, 1180, 1560, 0.4, sails=50, door="open")
    s = _paper("icons", 1440, 900)
    for i, name in enumerate(pieces.ANIMALS):
        pieces.animal_icon(s, name, 100 + i * 130, 90, 100, 3)
    for i, name in enumerate(pieces.HARVEST):
        pieces.harvest_relief(s, name, 100 + i * 130, 240, 100, 3, "iron")
        pieces.harvest_relief(s, name, 100 + i * 130, 380, 100, 3, "oak", lit=1.0 if i % 2 else 0.3)
    for i, name in enumerate(pieces.FRUITS):
        pieces.fruit_icon(s, name, 100 + i * 130, 520, 100, 3)
    for i, c in enumerate(("#f4efe2", "#c8503c", "#e8b84a", "#4f7fb8", "#6d9b5a")):
        pieces.shirt(s, 100 + i * 130, 690, 100, 110, c, 3)
    pieces.cuckoo_bird(s, 900, 100, 120, 3)
    pieces.roundel_border(s, 1100, 100, 50, 3)
    for i, (an, dots) in enumerate((("cow", 3), ("hen", 1), ("sheep", 4), ("pig", 2))):
        pieces.plate(s, 880 + (i % 2) * 230, 320 + (i // 2) * 230, 100, 3, an, dots)
    pieces.plate(s, 1000, 780, 90, 3, face_down=True, tilt=0.5)
    pieces.balloon(s, 1180, 620, 200, 200, (1170, 860), 3.2, item="item001")
    s = _paper("hearth", 1440, 800)
    for i, (oven, lit, mood) in enumerate((("shut", 0.0, "waiting"), ("burning", 1.0, "beaming"))):
        s.open("translate(%s,0)" % (i * 720))
        pieces.hearth_breast(s, 2.2, top=0)
        pieces.carved_beam(s, 2.2, lit=lit)
        pieces.oven_door(s, 2.2, oven)
        px, py, pk = pieces.HEARTH["pottle"]
        pieces.hearth_fire(s, 2.2, "low")
        characters.pottle(s, px, py, pk, mood, lid="on" if i else "off")
        if not i:
            pieces.hearth_plates(s, 2.2)
            characters.lid_leaning(s, *pieces.HEARTH["lid"])
        s.close()
