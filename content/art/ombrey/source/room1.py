"""Room 1, the farm kitchen: the room (01), the hearth (01_01), the bread oven (01_01_01), Pottle
(01_01_02) with the opening, its plates (01_01_02_02), its lid and the lid lock with the ending
(01_01_02_03, 01_01_02_03_01), and the blue dresser (01_02).

The hearth is drawn once, in the hearth view's own pixels (pieces.HEARTH); every view of it is
the same drawing placed by one mapping (position and scale), so a detail shows exactly what its
parent shows, closer. The kitchen's light is the hearth's fire (warm, from the centre-bottom)
with the misty window's cool fill from the right, in every view.
"""

import math

from art import (COAT, COAT_D, PINAFORE, SHAWL, CHECK, SKIN, STRAW, TERRACOTTA_D, sky, hills, tree_line, hedge, tufts, reeds, ripples, blob, smooth, mix, tiled_roof,
                 plank_wall, SAGE_L, MIST_D, WATER, WHEAT_D, WHEAT_L, TERRACOTTA_D, DYE_BLUE, DYE_RED, DYE_YELLOW,
                 picture, sprite, hotspot, light_layer, group, outline, contact_shadow, grain, rng, limb,
                 plaster_wall, stones, ceiling_beams, tile_floor, window, mist_band, fmt, shade, INK, PLASTER,
                 PLASTER_D, STONE, STONE_D, TERRACOTTA, WOOD, WOOD_D, WOOD_L, WHEAT, SAGE, SAGE_D, DRESSER_BLUE,
                 DRESSER_BLUE_D, DRESSER_BLUE_L, IRON, IRON_L, IRON_D, FIRE, FIRE_L, APPLE, CARROT, BRASS, BRASS_D,
                 BRASS_L, MIST, SKY_GOLD, STRAW, STRAW_D, VIEW_W, VIEW_H)
import animals
import art
import characters
import items
import pieces

H = pieces.HEARTH
LEFT_RIGHT_DOWN = ("left", "right", "down")

# Where the hearth stands in each view: (x, y, k) maps hearth units to view pixels.
HEARTH_IN = {
    "01": (250 - H["left"] * 0.388, 580 - H["floor"] * 0.388, 0.388),
    "01_01": (0, 0, 1.0),
    "01_01_01": (60, -268.5, 1.667),
    "01_01_02": (-372, -331, 1.5),
}


def in_view(view, x, y):
    hx, hy, k = HEARTH_IN[view]
    return hx + x * k, hy + y * k


def _open_kitchen(s, view):
    """Opens a group that draws view 01's pixels into a hearth view, so the room round the hearth is
    01's own drawing, closer; returns the enlargement."""
    hx1, hy1, k1 = HEARTH_IN["01"]
    hx, hy, k = HEARTH_IN[view]
    f = k / k1
    s.open("translate(%s,%s) scale(%s)" % (fmt(hx - hx1 * f), fmt(hy - hy1 * f), fmt(f)))
    return f


def _hearth_group(s, view):
    hx, hy, k = HEARTH_IN[view]
    s.open("translate(%s,%s) scale(%s)" % (fmt(hx), fmt(hy), fmt(k)))
    return outline(k) if view != "01" else 2.2 / k


def _pottle(s, view, mood, contents="water", lid="off", look=(0, 0), warm=0.7):
    px, py, pk = H["pottle"]
    hx, hy, k = HEARTH_IN[view]
    characters.pottle(s, hx + px * k, hy + py * k, pk * k, mood, contents=contents, lid=lid, look=look, warm=warm,
                      ow=2.2 if view == "01" else 3.2)


def _steam(s, view, colour, phase=0, strength=1.0):
    px, py, pk = H["pottle"]
    hx, hy, k = HEARTH_IN[view]
    rim = py - 232 * pk
    characters.steam(s, hx + px * k, hy + rim * k, pk * k * 1.1, colour=colour, phase=phase, height=300,
                     opacity=strength)


# The kitchen, 01 --------------------------------------------------------------------------------
FLOOR_01 = 580
DRESSER_01 = (96, 180, 140, 420)   # x, y, w, h in view 01


def dresser(s, x, y, k, state="shut", ow=None):
    """The blue painted dresser in a local 140 x 420 box (view 01's size at k = 1): a plate rack
    with jugs and cups, two drawers, two lower doors with a keyhole. state 'shut', 'open' (the
    lower doors stand open on the cupboard's dim inside), 'key' (the key in the keyhole)."""
    ow = outline(k, close_up=k > 1.2) if ow is None else ow / k
    group(s, x, y, k)
    blue = s.linear([(0, DRESSER_BLUE_L), (0.3, DRESSER_BLUE), (1, DRESSER_BLUE_D)], x1="0%", y1="0%", x2="100%", y2="0%")
    contact_shadow(s, 70, 420, 86, 8, 0.5)
    # Cornice and the rack's back boards.
    s.rect(6, 18, 128, 262, fill=shade(DRESSER_BLUE_D, -0.25), stroke=INK, stroke_width=ow)
    for i in range(1, 6):
        s.line(6 + i * 128 / 6.0, 20, 6 + i * 128 / 6.0, 278, stroke=shade(DRESSER_BLUE_D, -0.45), width=1.2)
    s.path("M0,20 L140,20 L134,6 L6,6 Z", fill=blue, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.rect(-2, 0, 144, 8, rx=2, fill=DRESSER_BLUE_L, stroke=INK, stroke_width=ow)
    for side in (0, 128):
        s.rect(side, 18, 12, 264, fill=blue, stroke=INK, stroke_width=ow)
    # Three shelves: plates standing on edge with blue rims, jugs and hanging cups.
    r = rng("dresser")
    for j, sy in enumerate((92, 170, 250)):
        s.rect(10, sy, 120, 7, fill=DRESSER_BLUE_L, stroke=INK, stroke_width=ow * 0.8)
        if j < 2:
            for i in range(4):
                cx = 26 + i * 29
                s.ellipse(cx, sy - 24, 13, 24, fill=s.radial([(0, "#fffdf6"), (1, "#e0d0b0")]), stroke=INK,
                          stroke_width=ow * 0.7)
                s.ellipse(cx, sy - 24, 9, 18, stroke=(APPLE, "#e2b85a", "#7a9a5a", DRESSER_BLUE_D)[(i + j) % 4],
                          stroke_width=2.4)
                s.line(cx - 12, sy - 12, cx + 12, sy - 12, stroke=WOOD_D, width=2)
        else:
            for i, (cx, c) in enumerate(((30, "#e8dcc0"), (70, TERRACOTTA), (108, "#e8dcc0"))):
                s.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
                    cx - 11, sy, cx - 15, sy - 18, cx - 9, sy - 30, cx - 6, sy - 34, cx + 6, sy - 34, cx + 9, sy - 30,
                    cx + 15, sy - 18, cx + 11, sy), fill=s.linear([(0, shade(c, 0.2)), (1, shade(c, -0.2))], x1="0%",
                                                                   y1="0%", x2="100%", y2="0%"),
                    stroke=INK, stroke_width=ow * 0.7)
                s.path("M%s,%s q9,2 6,14" % (cx + 9, sy - 26), stroke=INK, stroke_width=ow * 0.8)
        if j == 0:
            for i in range(5):
                s.path("M%s,%s v5" % (18 + i * 26, sy + 7), stroke=BRASS_D, stroke_width=1.6)
                s.path("M%s,%s a6,5 0 0 0 12,0 Z" % (12 + i * 26, sy + 12), fill="#fbf4e2", stroke=INK,
                       stroke_width=ow * 0.5)
    # The base: worktop, two drawers, two doors.
    s.rect(-4, 276, 148, 12, rx=2, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.rect(2, 288, 136, 122, fill=blue, stroke=INK, stroke_width=ow)
    for dx in (8, 72):
        s.rect(dx, 294, 60, 22, rx=2, fill=shade(DRESSER_BLUE, 0.08), stroke=INK, stroke_width=ow * 0.8)
        s.circle(dx + 30, 305, 3.5, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    dy0, dh = 322, 84
    if state == "open":
        s.rect(8, dy0, 124, dh, fill=s.linear([(0, "#1c1e28"), (1, "#2c2a30")]), stroke=INK, stroke_width=ow * 0.8)
        s.rect(8, dy0 + 44, 124, 5, fill=shade(DRESSER_BLUE_D, -0.3))
        for (x0, x1) in ((8, -22), (132, 162)):
            s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x0, dy0, x1, dy0 + 6, x1, dy0 + dh - 6, x0, dy0 + dh),
                   fill=s.linear([(0, DRESSER_BLUE_D), (1, DRESSER_BLUE)], x1="0%", y1="0%", x2="100%", y2="0%"),
                   stroke=INK, stroke_width=ow, stroke_linejoin="round")
    else:
        for dx in (8, 72):
            s.rect(dx, dy0, 60, dh, rx=2, fill=shade(DRESSER_BLUE, 0.05), stroke=INK, stroke_width=ow * 0.8)
            s.rect(dx + 8, dy0 + 8, 44, dh - 16, rx=6, stroke=DRESSER_BLUE_D, stroke_width=ow * 0.8)
            # A painted tulip on each door.
            cx = dx + 30
            s.path("M%s,%s v22" % (cx, dy0 + 36), stroke=SAGE_D, stroke_width=2)
            s.path("M%s,%s c-8,-4 -8,-16 0,-20 c8,4 8,16 0,20 Z" % (cx, dy0 + 38), fill=APPLE, opacity=0.85)
            s.path("M%s,%s q-8,-2 -10,-10 M%s,%s q8,-2 10,-10" % (cx, dy0 + 56, cx, dy0 + 56), stroke=SAGE_D,
                   stroke_width=2)
        s.line(70, dy0 + 2, 70, dy0 + dh - 2, stroke=INK, width=ow)
        s.rect(64, dy0 + 34, 12, 16, rx=3, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
               stroke_width=ow * 0.6)
        s.path("M70,%s a2.2,2.2 0 1 1 0.1,0 l-1,5 h2 Z" % (dy0 + 40), fill=INK)
        if state == "key":
            s.rect(67, dy0 + 24, 6, 18, rx=2, fill=BRASS, stroke=INK, stroke_width=ow * 0.5)
    s.rect(-2, 408, 144, 12, rx=2, fill=shade(DRESSER_BLUE_D, -0.2), stroke=INK, stroke_width=ow)
    s.close()


def _kitchen_shell(s, ow=2.2, f=1.0):
    """The kitchen's plaster wall, the storeroom door at its far left, the tiles and the rag rug, in
    view 01's pixels; a detail draws them enlarged f times (_open_kitchen), its outlines ow and its
    hairlines a little finer than enlarged."""
    line = 1.0 if f == 1 else 1.4 / f
    plaster_wall(s, 0, 86, VIEW_W, FLOOR_01, seed=1, line=1.2 * line)
    # The door to the storeroom at the far left, ajar on its warm lamplight.
    s.rect(-10, 206, 78, FLOOR_01 - 206, fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.rect(-10, 214, 66, FLOOR_01 - 214, fill="#3a2a1e")
    s.path("M-10,214 L40,224 L40,%s L-10,%s Z" % (FLOOR_01 - 6, FLOOR_01), fill=s.linear([(0, WOOD), (1, WOOD_D)]),
           stroke=INK, stroke_width=ow)
    grain(s, -6, 226, 44, FLOOR_01 - 240, WOOD_D, n=3)
    s.circle(32, 410, 4, fill=BRASS, stroke=INK, stroke_width=ow * 0.55)
    # Tiles, and the rag rug in front of the hearth.
    tile_floor(s, FLOOR_01, cx=380, seed=1, line=2.2 * line)
    s.rect(0, FLOOR_01 - 12, VIEW_W, 12, fill=s.linear([(0, shade(PLASTER_D, -0.2)), (1, shade(PLASTER_D, -0.45))]))
    for i, (rx, ry, c) in enumerate(((170, 42, "#8a5a6a"), (150, 34, "#c8a050"), (126, 26, "#6a8a9a"),
                                     (100, 19, APPLE), (70, 12, "#c8a050"))):
        s.ellipse(386, 646, rx, ry, fill=c, stroke=INK if i == 0 else shade(c, -0.3),
                  stroke_width=ow if i == 0 else ow * 0.73)


def _kitchen_base():
    s = picture("rooms/01_base")
    ceiling_beams(s, 86, step=170)
    _kitchen_shell(s)
    # The window onto the mist, copper pans beside it, a string of onions.
    window(s, 556, 168, 120, 196, view="hamlet", seed=3)
    s.path("M512,120 h40", stroke=WOOD_D, stroke_width=5)
    for i, (px, py, r) in enumerate(((520, 168, 22), (540, 214, 18))):
        s.line(px, 124, px, py - r, stroke=INK, width=1.6)
        s.circle(px, py, r, fill=s.radial([(0, "#f0a070"), (0.6, "#c06a3a"), (1, "#7a3a1a")], cx="35%", cy="30%"),
                 stroke=INK, stroke_width=2.2)
    s.line(690, 120, 690, 160, stroke="#8a7a5a", width=2)
    for i in range(5):
        oy = 168 + i * 22
        s.ellipse(690 + (i % 2) * 8 - 4, oy, 11, 12, fill=s.radial([(0, "#f4d8a8"), (1, "#c89050")], cx="35%", cy="30%"),
                  stroke=INK, stroke_width=1.6)
    # The hearth (its changing parts are overlays).
    ow = _hearth_group(s, "01")
    pieces.hearth_breast(s, ow)
    pieces.oven_door(s, ow, "shut")
    pieces.hearth_fire(s, ow, "low")
    _stool(s, *STOOL, ow_px=ow)
    s.close()
    # The table under the window and a bench in front; a basket of onions in the front left.
    _table(s)
    _onion_basket(s, 82, 740, 1.0)
    # The dresser.
    dresser(s, *DRESSER_01[:2], k=1.0)
    return s


def _table(s, bowls=False):
    ow = 2.2
    contact_shadow(s, 640, 646, 130, 14, 0.45)
    for lx in (556, 712):
        s.rect(lx - 8, 546, 16, 100, fill=s.linear([(0, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
    s.path("M530,520 L740,520 L740,548 L530,548 Z", fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.path("M546,494 L740,494 L740,520 L530,520 Z", fill=s.linear([(0, "#e8d4b0"), (1, "#d0b688")]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    grain(s, 540, 496, 190, 22, WOOD, n=2, vertical=False, opacity=0.35)
    # A jug and a loaf on the table's far end: the table is bare of anything that could be taken.
    s.path("M700,494 C694,480 698,470 704,466 L716,466 C722,470 726,480 720,494 Z", fill=s.linear([(0, "#f0e4cc"),
                                                                                                 (1, "#c8b898")]),
           stroke=INK, stroke_width=ow)
    # The bench in front, cut by the frame.
    contact_shadow(s, 600, 760, 170, 14, 0.45)
    s.path("M430,690 L740,690 L740,712 L430,712 Z", fill=s.linear([(0, WOOD_L), (1, WOOD_D)]), stroke=INK, stroke_width=ow)
    for lx in (452, 690):
        s.rect(lx - 9, 712, 18, 52, fill=WOOD_D, stroke=INK, stroke_width=ow)


def _onion_basket(s, x, y, k, ow_px=2.2):
    ow = ow_px / k
    group(s, x, y, k)
    contact_shadow(s, 0, 0, 80, 10, 0.5)
    r = rng("onions")
    for i in range(9):
        ox, oy = -50 + (i % 5) * 25 + (i // 5) * 12, -70 - (i // 5) * 16 + r.uniform(-4, 4)
        # Red onions with their skin lines and dry tops: brown bulbs here would read as potatoes,
        # and the potato Pottle asks for is in the storeroom.
        s.path("M%s,%s c-16,0 -20,-22 0,-32 c20,10 16,32 0,32 Z" % (fmt(ox), fmt(oy + 14)),
               fill=s.radial([(0, "#e9a3c0"), (0.55, "#a8406e"), (1, "#5e1c3e")], cx="35%", cy="30%"), stroke=INK,
               stroke_width=ow)
        s.path("M%s,%s q-7,-14 0,-26 M%s,%s q7,-14 0,-26" % (fmt(ox - 4), fmt(oy + 12), fmt(ox + 4), fmt(oy + 12)),
               stroke="#f2c4d8", stroke_width=1.6, opacity=0.7)
        s.path("M%s,%s q2,-12 7,-18" % (fmt(ox), fmt(oy - 17)), stroke="#9a7a48", stroke_width=2.6,
               stroke_linecap="round")
    s.path("M-70,-60 L70,-60 L58,0 L-58,0 Z", fill=s.linear([(0, STRAW), (1, STRAW_D)]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    weave = " ".join("M%s,-56 L%s,-4" % (fmt(-64 + i * 14), fmt(-54 + i * 12)) for i in range(10))
    s.path(weave, stroke=STRAW_D, stroke_width=2.4, opacity=0.8)
    s.path("M-66,-40 L66,-40 M-62,-20 L62,-20", stroke=STRAW_D, stroke_width=2.4, opacity=0.8)
    s.path("M-56,-62 C-50,-110 50,-110 56,-62", stroke=INK, stroke_width=9 + 2 * ow)
    s.path("M-56,-62 C-50,-110 50,-110 56,-62", stroke=STRAW, stroke_width=9)
    s.close()


def _kitchen_overlays():
    # Pottle as the room first sees it: cold water, the lid leaning on the hearth, the plates on the shelf.
    s = picture("rooms/01_pottle_cold")
    ow = _hearth_group(s, "01")
    pieces.hearth_plates(s, ow)
    characters.lid_leaning(s, *H["lid"], ow_px=ow * H["lid"][2])
    s.close()
    _pottle(s, "01", "waiting")
    s = picture("rooms/01_pottle_simmer")
    ow = _hearth_group(s, "01")
    pieces.hearth_plates(s, ow)
    characters.lid_leaning(s, *H["lid"], ow_px=ow * H["lid"][2])
    s.close()
    _pottle(s, "01", "eager", contents="stew")
    _steam(s, "01", "white")
    s = picture("rooms/01_pottle_done")
    _pottle(s, "01", "beaming", lid="on")
    _steam(s, "01", "gold", phase=1, strength=1.8)
    s = picture("rooms/01_dresser_open")
    dresser(s, *DRESSER_01[:2], k=1.0, state="open")
    s = picture("rooms/01_oven_lit")
    ow = _hearth_group(s, "01")
    pieces.oven_door(s, ow, "burning")
    pieces.carved_beam(s, ow, lit=1.0)
    s.close()
    s = picture("rooms/01_oven_cold")
    ow = _hearth_group(s, "01")
    pieces.carved_beam(s, ow, lit=0.0)
    s.close()
    s = picture("rooms/01_bowls")
    for i, bx in enumerate((566, 608, 650, 692)):
        by = 500 + (i % 2) * 8
        s.ellipse(bx, by + 10, 24, 6, fill=INK, opacity=0.25)
        s.path("M%s,%s C%s,%s %s,%s %s,%s Z" % (bx - 19, by, bx - 17, by + 17, bx + 17, by + 17, bx + 19, by),
               fill=s.linear([(0, "#fbf4e2"), (1, "#d8c8a8")]), stroke=INK, stroke_width=2)
        s.ellipse(bx, by, 19, 5, fill="#fbf4e2", stroke=INK, stroke_width=2)
        s.ellipse(bx, by, 15, 3.5, stroke=DRESSER_BLUE, stroke_width=2)
    light_layer("rooms/01_light", "kitchen", key=(430, 560, 400), fill=(640, 270, 300))
    light_layer("rooms/01_light_oven", "kitchen", key=(430, 560, 400), fill=(640, 270, 300),
                pools=[(320, 470, 170, FIRE, 0.3)])


def _kitchen():
    _kitchen_base()
    _kitchen_overlays()
    cold = ["rooms/01_base", "rooms/01_oven_cold"]
    sprite("01_p0", cold + ["rooms/01_pottle_cold", "rooms/01_light"])
    sprite("01_p1", cold + ["rooms/01_pottle_simmer", "rooms/01_light"])
    sprite("01_p2", cold + ["rooms/01_pottle_simmer", "rooms/01_dresser_open", "rooms/01_light"])
    sprite("01_p3", ["rooms/01_base", "rooms/01_oven_lit", "rooms/01_pottle_simmer", "rooms/01_dresser_open",
                     "rooms/01_light_oven"])
    sprite("01_p4", ["rooms/01_base", "rooms/01_oven_lit", "rooms/01_pottle_done", "rooms/01_dresser_open",
                     "rooms/01_bowls", "rooms/01_light_oven"])
    hotspot("01", "`Hearth`: zoom 01_01", 250, 140, 260, 440, arrows=LEFT_RIGHT_DOWN)
    hotspot("01", "`Dresser`: zoom 01_02", 96, 180, 140, 420, arrows=LEFT_RIGHT_DOWN)


# The hearth, 01_01 --------------------------------------------------------------------------------
def _hearth_view():
    s = picture("rooms/01_01_base")
    f = _open_kitchen(s, "01_01")
    _kitchen_shell(s, ow=3.2 / f, f=f)
    s.close()
    ow = _hearth_group(s, "01_01")
    pieces.hearth_breast(s, ow)
    pieces.oven_door(s, ow, "shut")
    pieces.carved_beam(s, ow, lit=0.0)
    pieces.hearth_fire(s, ow, "low")
    s.close()
    _pottle(s, "01_01", "waiting", contents="water")
    # Foreground: the stool with a folded cloth by the fire (the kitchen's, seen closer).
    ow = _hearth_group(s, "01_01")
    _stool(s, *STOOL, ow_px=ow)
    s.close()
    light_layer("rooms/01_01_light", "kitchen", key=(488, 640, 420), fill=(760, 200, 360))
    sprite("01_01_base", ["rooms/01_01_base", "rooms/01_01_light"])
    # Overlays above the light: drawn lit.
    s = picture("rooms/01_01_steam")
    _pottle(s, "01_01", "eager", contents="stew")
    _steam(s, "01_01", "white")
    sprite("01_01_steam", ["rooms/01_01_steam"])
    s = picture("rooms/01_01_oven_lit")
    pieces.carved_beam(s, outline(1.0), lit=1.0)
    pieces.oven_door(s, outline(1.0), "burning")
    s.glow(180, 330, 230, FIRE, 0.28)
    sprite("01_01_oven_lit", ["rooms/01_01_oven_lit"])
    s = picture("rooms/01_01_lid_off")
    pieces.hearth_plates(s, outline(1.0))
    characters.lid_leaning(s, *H["lid"], ow_px=3.2)
    sprite("01_01_lid_off", ["rooms/01_01_lid_off"])
    s = picture("rooms/01_01_stew_done")
    _pottle(s, "01_01", "beaming", lid="on")
    _steam(s, "01_01", "gold", phase=0, strength=1.3)
    sprite("01_01_stew_done", ["rooms/01_01_stew_done"])
    hotspot("01_01", "`Oven`: zoom 01_01_01 (oven and carved beam)", 50, 170, 260, 380)
    hotspot("01_01", "`Pottle`: zoom 01_01_02 (Pottle and the hearth shelf)", 310, 240, 390, 420)


STOOL = (640, 800, 1.0)   # the stool by the fire, in hearth units


def _stool(s, x, y, k, ow_px=3.2):
    """The kitchen stool with a folded cloth on it."""
    ow = ow_px / k
    group(s, x, y, k)
    contact_shadow(s, 0, -6, 90, 12, 0.45)
    for dx, ex in ((-50, -70), (0, 0), (50, 70)):
        s.path("M%s,-110 L%s,0" % (dx, ex), stroke=INK, stroke_width=14 + 2 * ow, stroke_linecap="round")
        s.path("M%s,-110 L%s,0" % (dx, ex), stroke=WOOD_D, stroke_width=14, stroke_linecap="round")
    s.ellipse(0, -116, 80, 22, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
    s.path("M-60,-124 C-30,-140 40,-140 66,-126 L70,-98 C40,-108 -30,-108 -62,-98 Z", fill=s.linear([(0, "#f4ece0"),
                                                                                                  (1, "#d8ccbc")]),
           stroke=INK, stroke_width=ow * 0.8)
    s.path("M-50,-118 h110 M-50,-108 h112", stroke=APPLE, stroke_width=3, opacity=0.7)
    s.close()


# The bread oven, 01_01_01 ----------------------------------------------------------------------
def _oven_view():
    v = "01_01_01"
    s = picture("rooms/01_01_01_base")
    f = _open_kitchen(s, v)
    _kitchen_shell(s, ow=3.2 / f, f=f)
    s.close()
    ow = _hearth_group(s, v)
    pieces.hearth_breast(s, ow, top=-200)
    pieces.oven_door(s, ow, "shut")
    pieces.carved_beam(s, ow, lit=0.0)
    pieces.hearth_fire(s, ow, "low")
    s.close()
    _pottle(s, v, "waiting")
    # The oven's own light (it glows only when it burns) and the hearth's from the right.
    light_layer("rooms/01_01_01_light", "kitchen", key=(760, 640, 380), fill=(900, 100, 300))
    light_layer("rooms/01_01_01_light_oven", "kitchen", key=(760, 640, 380), fill=(900, 100, 300),
                pools=[(360, 470, 330, FIRE, 0.3), (360, 190, 300, FIRE_L, 0.18)])
    for name, state in (("sticks", "sticks"), ("burning", "burning"), ("glowing", "glowing")):
        s = picture("rooms/01_01_01_oven_" + name)
        ow = _hearth_group(s, v)
        pieces.oven_door(s, ow, state)
        s.close()
    s = picture("rooms/01_01_01_beam_lit")
    ow = _hearth_group(s, v)
    pieces.carved_beam(s, ow, lit=1.0)
    s.close()
    for colour in ("white", "gold"):
        s = picture("rooms/01_01_01_steam_" + colour)
        characters.steam(s, 700, 560, 1.3, colour=colour, phase=2, height=420, spread=1.2,
                         opacity=1.0 if colour == "white" else 1.5)
    # The pie on the peel: sliding in, and out again golden.
    s = picture("rooms/01_01_01_pie_in")
    _peel_with(s, 410, 548, "item028", 0.95, into=True)
    s = picture("rooms/01_01_01_pie_out")
    _peel_with(s, 420, 630, "item029", 1.1, into=False)
    base = "rooms/01_01_01_base"
    steam_w, steam_g = "rooms/01_01_01_steam_white", "rooms/01_01_01_steam_gold"
    light, lit = "rooms/01_01_01_light", "rooms/01_01_01_light_oven"
    burning = ["rooms/01_01_01_oven_burning", "rooms/01_01_01_beam_lit"]
    sprite("01_01_01_p0", [base, light])
    sprite("01_01_01_p1", [base, steam_w, light])
    sprite("01_01_01_p2", [base] + burning + [steam_w, lit])
    sprite("01_01_01_p3", [base] + burning + [steam_g, lit])
    sprite("01_01_01_light_1", [base, "rooms/01_01_01_oven_sticks", steam_w, light])
    sprite("01_01_01_light_2", [base] + burning + [steam_w, lit])
    sprite("01_01_01_bake_1", [base] + burning + ["rooms/01_01_01_pie_in", steam_w, lit])
    sprite("01_01_01_bake_2", [base, "rooms/01_01_01_oven_glowing", "rooms/01_01_01_beam_lit", steam_w, lit])
    sprite("01_01_01_bake_3", [base] + burning + ["rooms/01_01_01_pie_out", steam_w, lit])
    hotspot(v, "`Firewood/OvenMouth`: use Item007", 210, 360, 300, 260, sound='"fire"')
    hotspot(v, "`Bake/OvenMouth`: use Item028 (after LogicFlag004)", 210, 360, 300, 260, sound='"put"')


def _peel_with(s, cx, cy, item, k, into):
    """The baker's peel held out of the oven's mouth with the pie on its blade."""
    ow = 3.2
    if into:
        # Going in: the blade in the mouth, the handle reaching out to the lower right.
        limb(s, [(cx + 60, cy + 30), (cx + 300, cy + 250)], 16, WOOD_L, ow)
        s.ellipse(cx, cy + 14, 130 * k, 34 * k, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        items.place(s, item, cx - 10, cy - 6, 200 * k, ow_px=ow)
    else:
        limb(s, [(cx + 70, cy + 30), (cx + 300, cy + 170)], 16, WOOD_L, ow)
        s.ellipse(cx, cy + 16, 140 * k, 38 * k, fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow)
        items.place(s, item, cx, cy - 8, 210 * k, ow_px=ow)
        s.glow(cx, cy - 30, 160, FIRE_L, 0.35)


# Pottle, 01_01_02 ---------------------------------------------------------------------------------
P2 = "01_01_02"
BALLOON_POTATO = (515, 300, 205, 280)
BALLOON_LEFT = (20, 170, 200, 200)


def _pottle_at():
    px, py, pk = H["pottle"]
    hx, hy, k = HEARTH_IN[P2]
    return hx + px * k, hy + py * k, pk * k


def _pottle_view():
    v = P2
    s = picture("rooms/01_01_02_base")
    f = _open_kitchen(s, v)
    _kitchen_shell(s, ow=3.2 / f, f=f)
    s.close()
    ow = _hearth_group(s, v)
    pieces.hearth_breast(s, ow, top=-60)
    pieces.oven_door(s, ow, "shut")
    _stool(s, *STOOL, ow_px=ow)
    s.close()
    for name, level in (("fire", "low"), ("embers", "embers"), ("cold", None)):
        s = picture("rooms/01_01_02_" + name)
        ow = _hearth_group(s, v)
        pieces.hearth_fire(s, ow, level)
        s.close()
    s = picture("rooms/01_01_02_lid_leaning")
    lx, ly = in_view(v, H["lid"][0], H["lid"][1])
    characters.lid_leaning(s, lx, ly, H["lid"][2] * 1.5, ow_px=3.2)
    s = picture("rooms/01_01_02_plates")
    ow = _hearth_group(s, v)
    pieces.hearth_plates(s, ow)
    s.close()
    x, y, k = _pottle_at()
    moods = {
        "waiting": dict(mood="waiting"), "eager": dict(mood="eager", contents="stew"),
        "eager_water": dict(mood="eager", look=(0.3, -0.9)), "eager_stew": dict(mood="eager", contents="stew",
                                                                                look=(0.2, -0.9)),
        "beaming": dict(mood="beaming", lid="on"), "beaming_open": dict(mood="beaming", contents="stew"),
        "dark": dict(mood="dark", warm=0.0), "asleep": dict(mood="asleep", warm=0.3),
        "flutter": dict(mood="flutter", warm=0.35), "one_eye": dict(mood="one_eye", warm=0.6),
        "awake": dict(mood="awake", warm=0.7), "yawn": dict(mood="yawn", warm=0.7),
        "happy_water": dict(mood="beaming"),
    }
    for name, kw in moods.items():
        s = picture("rooms/01_01_02_pottle_" + name)
        characters.pottle(s, x, y, k, ow=3.2, **kw)
    rim = y - 232 * k
    for name, colour, strength, height in (("steam", "white", 1.0, 300), ("steam_gold", "gold", 1.5, 330),
                                           ("steam_start", "white", 0.55, 160), ("puff_gold", "gold", 2.2, 420)):
        s = picture("rooms/01_01_02_" + name)
        characters.steam(s, x, rim, k * (1.5 if name == "puff_gold" else 1.15), colour=colour, height=height,
                         opacity=strength, spread=1.4 if name == "puff_gold" else 1.0)
    # The opening: mist creeping in along the floor; a puff of ash at the yawn.
    s = picture("rooms/01_01_02_mist")
    mist_band(s, 610, 230, opacity=0.32, seed=3, wave=26)
    mist_band(s, 650, 170, x0=-20, x1=460, opacity=0.3, seed=4, wave=20)
    s = picture("rooms/01_01_02_ash")
    r = rng("ash")
    for i in range(14):
        s.circle(x + r.uniform(-150, 150), rim - r.uniform(20, 200), r.uniform(8, 26), fill="#b8b2aa",
                 opacity=r.uniform(0.25, 0.5))
    # What goes in: the potato falling and its splash, the carrot, the ladle stirring, the lid coming down.
    s = picture("rooms/01_01_02_potato_fall")
    items.place(s, "item001", x + 10, rim - 110, 160, rotate=20, ow_px=3.2)
    _motion(s, x + 10, rim - 190, 50)
    s = picture("rooms/01_01_02_splash")
    _splash(s, x, rim)
    s = picture("rooms/01_01_02_carrot_fall")
    items.place(s, "item006", x - 10, rim - 120, 150, rotate=100, ow_px=3.2)
    _motion(s, x - 10, rim - 210, 50)
    s = picture("rooms/01_01_02_ladle_stir")
    items.place(s, "item008", x + 70, rim - 100, 250, rotate=20, ow_px=3.2)
    s.path("M%s,%s a70,14 0 1 0 40,-6" % (fmt(x - 60), fmt(rim + 6)), stroke="#ffffff", stroke_width=4, opacity=0.7,
           stroke_linecap="round")
    s = picture("rooms/01_01_02_lid_coming")
    characters.pottle_lid(s, x, rim - 90, k, 3.2, tilt=-14)
    _motion(s, x, rim - 200, 80)
    # Balloons, each the wanted item's own picture.
    pieces.balloon_picture("balloon_potato", BALLOON_POTATO[2], BALLOON_POTATO[3], "item001", tail=(8, 162))
    pieces.balloon_picture("balloon_carrot", BALLOON_LEFT[2], BALLOON_LEFT[3], "item006", tail=(194, 192))
    pieces.balloon_picture("balloon_ladle", BALLOON_LEFT[2], BALLOON_LEFT[3], "item008", tail=(194, 192))
    light_layer("rooms/01_01_02_light", "kitchen", key=(360, 700, 420), fill=(900, 120, 360))
    s = light_layer("rooms/01_01_02_light_dark", "storeroom", fill=(-60, 500, 360), vignette=0.7)
    s.rect(0, 0, VIEW_W, VIEW_H, fill="#141a28", opacity=0.45)
    s = light_layer("rooms/01_01_02_light_ember", "kitchen", fill=(900, 120, 360), vignette=0.6)
    s.rect(0, 0, VIEW_W, VIEW_H, fill="#141a28", opacity=0.32)
    s.glow(360, 690, 200, FIRE, 0.4)

    base, fire, lidl, plates = "rooms/01_01_02_base", "rooms/01_01_02_fire", "rooms/01_01_02_lid_leaning", \
        "rooms/01_01_02_plates"
    light = "rooms/01_01_02_light"

    def pot(n):
        return "rooms/01_01_02_pottle_" + n
    sprite("01_01_02_p0", [base, fire, lidl, pot("waiting"), plates, light])
    sprite("01_01_02_p1", [base, fire, lidl, pot("eager"), plates, "rooms/01_01_02_steam", light])
    sprite("01_01_02_p2", [base, fire, pot("beaming"), "rooms/01_01_02_steam_gold", light])
    sprite("01_01_02_open_1", [base, "rooms/01_01_02_cold", lidl, pot("dark"), plates, "rooms/01_01_02_mist",
                               "rooms/01_01_02_light_dark"])
    sprite("01_01_02_open_2", [base, "rooms/01_01_02_embers", lidl, pot("asleep"), plates, "rooms/01_01_02_mist",
                               "rooms/01_01_02_light_ember"])
    sprite("01_01_02_open_3", [base, "rooms/01_01_02_embers", lidl, pot("flutter"), plates,
                               "rooms/01_01_02_light_ember"])
    sprite("01_01_02_open_4", [base, fire, lidl, pot("one_eye"), plates, light])
    sprite("01_01_02_open_5", [base, fire, lidl, pot("awake"), plates, light])
    sprite("01_01_02_open_6", [base, fire, lidl, pot("yawn"), plates, "rooms/01_01_02_ash", light])
    sprite("01_01_02_potato_1", [base, fire, lidl, pot("eager_water"), plates, "rooms/01_01_02_potato_fall", light])
    sprite("01_01_02_potato_2", [base, fire, lidl, pot("happy_water"), plates, "rooms/01_01_02_splash", light])
    sprite("01_01_02_carrot_1", [base, fire, lidl, pot("eager_water"), plates, "rooms/01_01_02_carrot_fall", light])
    sprite("01_01_02_carrot_2", [base, fire, lidl, pot("eager"), plates, "rooms/01_01_02_splash",
                                 "rooms/01_01_02_steam_start", light])
    sprite("01_01_02_ladle_1", [base, fire, lidl, pot("eager_stew"), plates, "rooms/01_01_02_ladle_stir",
                                "rooms/01_01_02_steam", light])
    sprite("01_01_02_ladle_2", [base, fire, pot("beaming_open"), "rooms/01_01_02_lid_coming", "rooms/01_01_02_steam",
                                light])
    sprite("01_01_02_ladle_3", [base, fire, pot("beaming"), "rooms/01_01_02_puff_gold", light])
    hotspot(v, "`Potato` / `Carrot` / `Ladle`: use hotspots (Pottle's open top and belly)", 190, 340, 340, 270,
            sound='"water"')
    hotspot(v, "`Plates`: zoomDishes \u2192 01_01_02_02 (the plate stack)", 530, 290, 180, 130)
    # The lid sits on the pot's rim: the spot covers its dome and windows, and so the top of the
    # use spot, which is gone once the ladle is in and the lid on.
    hotspot(v, "`Lid`: zoomLogic \u2192 01_01_02_03 (the lid's knob and dome)", 240, 250, 240, 150)
    hotspot(v, "balloon_potato (image, over the plate stack)", *BALLOON_POTATO, image=True)
    hotspot(v, "balloon_carrot, balloon_ladle (images)", *BALLOON_LEFT, image=True)


def _motion(s, x, y, w):
    """Three short strokes above something falling."""
    for dx in (-w * 0.5, 0, w * 0.5):
        s.path("M%s,%s v-40" % (fmt(x + dx), fmt(y - abs(dx) * 0.3)), stroke="#ffffff", stroke_width=5, opacity=0.7,
               stroke_linecap="round")


def _splash(s, x, rim):
    r = rng("splash")
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        dx, dy = 130 * math.cos(a), 90 * math.sin(a)
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            fmt(x + dx * 0.5), fmt(rim + dy * 0.2), fmt(x + dx * 0.8 - 6), fmt(rim + dy * 0.7), fmt(x + dx - 8),
            fmt(rim + dy - 4), fmt(x + dx), fmt(rim + dy - 12), fmt(x + dx + 8), fmt(rim + dy - 4), fmt(x + dx * 0.8 + 6),
            fmt(rim + dy * 0.7), fmt(x + dx * 0.5), fmt(rim + dy * 0.2)),
            fill="#cfe6f0", stroke=INK, stroke_width=2.2, opacity=0.9)
    for i in range(6):
        s.circle(x + r.uniform(-150, 150), rim - r.uniform(60, 150), r.uniform(5, 9), fill="#cfe6f0", stroke=INK,
                 stroke_width=1.6)


# The plates, 01_01_02_02 --------------------------------------------------------------------------
PLATES = [("cow", 3), ("hen", 1), ("sheep", 4), ("pig", 2)]   # front to back: the shed lock's clue


def _plates_view():
    v = "01_01_02_02"
    s = picture("rooms/01_01_02_02_base")
    # The hearth's sooty stones behind, the breast's edge at the right, the shelf's slab in front.
    stones(s, 0, 0, VIEW_W, 560, course=70, fill="#4a3a30", mortar="#20160f", seed=21, min_w=80, max_w=170,
           joint="#120c08", k=2.0)
    s.rect(0, 0, VIEW_W, 560, fill=s.linear([(0, "#0c0806", 0.5), (1, "#0c0806", 0.1)]))
    stones(s, 640, 0, VIEW_W, 560, course=80, fill=STONE, seed=22, min_w=90, max_w=160, k=2.0)
    s.rect(640, 0, 8, 560, fill=INK, opacity=0.6)
    s.path("M-10,520 L730,520 L730,800 L-10,800 Z", fill=s.linear([(0, shade(STONE, 0.25)), (0.15, STONE),
                                                                   (1, STONE_D)]), stroke=INK, stroke_width=3.2)
    r = rng("slab")
    s.path(" ".join("M%s,%s q20,6 40,0" % (fmt(r.uniform(0, 680)), fmt(r.uniform(560, 780))) for _ in range(9)),
           stroke=STONE_D, stroke_width=2.4, opacity=0.6)
    s.rect(-10, 520, 740, 10, fill="#ffffff", opacity=0.25)
    light_layer("rooms/01_01_02_02_light", "kitchen", key=(-80, 700, 520), fill=(800, -100, 400))
    for n in range(4):
        s = picture("rooms/01_01_02_02_plates_%d" % (n + 1))
        # The plates set aside so far lie face down on the left, a pile that grows.
        for i in range(n):
            pieces.plate(s, 96, 640 - i * 16, 84, 3.2, face_down=True, tilt=0.42)
        # The rest of the stack, the front plate on top, face up.
        left = 4 - n
        for i in range(left - 1):
            pieces.plate(s, 370, 420 - i * 8 + (left - 2 - i) * 0, 200, 3.2, face_down=True, tilt=0.92)
        animal, dots = PLATES[n]
        pieces.plate(s, 370, 360 - (left - 1) * 2, 190, 3.2, animal=animal, dots=dots)
        sprite("01_01_02_02_plate%d" % (n + 1), ["rooms/01_01_02_02_base", "rooms/01_01_02_02_plates_%d" % (n + 1),
                                                  "rooms/01_01_02_02_light"])
    hotspot(v, "`FrontPlate`: tapButton", 170, 160, 400, 400, sound='"switch"')


# Pottle's lid and its lock, 01_01_02_03 and 01_01_02_03_01 ----------------------------------------
LID_WINDOWS = [(170, 350), (300, 350), (430, 350), (560, 350)]   # the lock's four windows (middles)


def _lid_top(s, cx, cy, r, ow, lit=1.0):
    """Pottle's lid seen from straight above: a dished iron disc, the knob in its middle ringed by
    four small windows in carved roundel borders."""
    s.circle(cx + 8, cy + 14, r, fill=INK, opacity=0.3)
    s.circle(cx, cy, r, fill=s.radial([(0, "#8a8f98"), (0.55, IRON_L), (0.9, IRON), (1, IRON_D)], cx="40%", cy="36%"),
             stroke=INK, stroke_width=ow)
    s.circle(cx, cy, r * 0.93, stroke=IRON_D, stroke_width=ow * 1.4)
    s.circle(cx, cy, r * 0.93, stroke="#8a8f98", stroke_width=ow * 0.6, transform="translate(-2,-2)")
    for a in (-135, -45, 45, 135):
        wx, wy = cx + r * 0.56 * math.cos(math.radians(a)), cy + r * 0.56 * math.sin(math.radians(a))
        s.circle(wx, wy, r * 0.15, fill=IRON_D, stroke=INK, stroke_width=ow * 0.8)
        pieces.roundel_border(s, wx, wy, r * 0.17, ow * 0.8, material="iron", lit=lit)
    s.circle(cx, cy, r * 0.24, fill=s.radial([(0, "#a8aeb6"), (0.6, IRON_L), (1, IRON_D)], cx="38%", cy="34%"),
             stroke=INK, stroke_width=ow)
    s.circle(cx, cy, r * 0.15, fill=s.radial([(0, "#c4cad2"), (1, IRON)], cx="38%", cy="34%"), stroke=INK,
             stroke_width=ow * 0.8)
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - r * 0.8), fmt(cy - r * 0.3), fmt(r * 0.85), fmt(r * 0.85),
                                          fmt(cx - r * 0.2), fmt(cy - r * 0.82)), stroke="#c4cad2",
           stroke_width=ow * 2, opacity=0.4, stroke_linecap="round")


def _lid_views():
    v = "01_01_02_03"
    s = picture("rooms/01_01_02_03_base")
    # Pottle's rim and the stew's golden steam round the lid, the hearth's dark behind.
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.radial([(0, "#4a3020"), (1, "#120c08")], cx="50%", cy="55%"))
    s.circle(360, 400, 340, fill=s.radial([(0, IRON_L), (1, IRON_D)]), stroke=INK, stroke_width=3.2)
    characters.steam(s, 10, 800, 1.5, colour="gold", height=320, spread=0.9, opacity=1.0)
    characters.steam(s, 710, 820, 1.5, colour="gold", phase=2, height=320, spread=0.9, opacity=1.0)
    _lid_top(s, 360, 400, 300, 3.2)
    light_layer("rooms/01_01_02_03_light", "kitchen", key=(360, 860, 520), fill=(820, 0, 380))
    sprite("01_01_02_03_lid", ["rooms/01_01_02_03_base", "rooms/01_01_02_03_light"])
    hotspot(v, "`Knob`: zoom 01_01_02_03_01", 180, 180, 360, 360)

    v = "01_01_02_03_01"
    s = picture("rooms/01_01_02_03_01_base")
    # Close on the lid: its band of four windows in a row, the knob below.
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.radial([(0, "#8a8f98"), (0.6, IRON_L), (1, IRON_D)], cx="50%", cy="20%"))
    for i in range(6):
        s.path("M-20,%s C200,%s 520,%s 740,%s" % (fmt(150 + i * 110), fmt(110 + i * 110), fmt(110 + i * 110),
                                                   fmt(150 + i * 110)), stroke=IRON_D, stroke_width=2, opacity=0.3)
    s.path("M-20,250 C200,220 520,220 740,250 L740,450 C520,420 200,420 -20,450 Z", fill=s.linear([(0, IRON_L),
                                                                                              (1, IRON)]),
           stroke=INK, stroke_width=3.2)
    for cx, cy in LID_WINDOWS:
        s.circle(cx, cy, 58, fill=IRON_D, stroke=INK, stroke_width=3.2)
        pieces.roundel_border(s, cx, cy, 62, 3.2, material="iron", lit=1.0)
        s.circle(cx, cy, 50, fill=s.radial([(0, "#2a2a30"), (1, "#141418")]), stroke=INK, stroke_width=2.4)
    # The knob, tall, to press once the rhyme is set.
    s.ellipse(360, 600, 150, 40, fill=INK, opacity=0.3)
    s.ellipse(360, 586, 110, 30, fill=s.linear([(0, IRON_L), (1, IRON_D)]), stroke=INK, stroke_width=3.2)
    s.path("M300,586 L312,530 L408,530 L420,586 Z", fill=s.linear([(0, IRON_D), (0.4, IRON_L), (1, IRON_D)],
                                                                 x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=3.2)
    s.ellipse(360, 520, 74, 30, fill=s.radial([(0, "#fff0b8"), (0.5, BRASS_L), (1, BRASS_D)], cx="40%", cy="30%"),
              stroke=INK, stroke_width=3.2)
    s.ellipse(360, 518, 50, 18, stroke=BRASS_D, stroke_width=2.4)
    s.path("M320,512 C340,500 370,498 392,504", stroke="#ffffff", stroke_width=4, opacity=0.6, stroke_linecap="round")
    characters.steam(s, -30, 860, 1.6, colour="gold", height=260, spread=0.8, opacity=0.9)
    characters.steam(s, 750, 880, 1.6, colour="gold", phase=2, height=260, spread=0.8, opacity=0.9)
    light_layer("rooms/01_01_02_03_01_light", "kitchen", key=(360, 900, 560), fill=(820, 0, 380))
    sprite("01_01_02_03_01_logic", ["rooms/01_01_02_03_01_base", "rooms/01_01_02_03_01_light"])
    for name in pieces.HARVEST:
        s = picture("puzzles/harvest_" + name, 100, 100)
        s.circle(50, 50, 48, fill=s.radial([(0, "#5a5e66"), (1, IRON_D)], cx="40%", cy="35%"), stroke=INK,
                 stroke_width=3)
        pieces.harvest_relief(s, name, 50, 52, 78, 2.6, material="iron", lit=1.0)
        s.path("M16,36 A36,36 0 0 1 44,12", stroke="#c4cad2", stroke_width=3, opacity=0.45, stroke_linecap="round")
        sprite("dial_harvest_" + name, ["puzzles/harvest_" + name])
    for i, (cx, cy) in enumerate(LID_WINDOWS):
        hotspot(v, "`Inputs/Window%d`: dial" % (i + 1), cx - 50, cy - 50, 100, 100, sound='"input"')
    hotspot(v, "`Inputs/Knob`: check button", 300, 470, 120, 120)
    _ending()


def _ending():
    x, y, k = _pottle_at()
    rim = y - 232 * k
    # 1: the lid lifts on a golden glow.
    s = picture("rooms/ending_lift")
    s.glow(x, rim, 300, FIRE_L, 0.8)
    characters.pottle(s, x, y, k, "beaming", contents="stew", ow=3.2)
    s.glow(x, rim - 10, 180, "#fff4c8", 0.9)
    characters.pottle_lid(s, x + 20, rim - 120, k, 3.2, tilt=-18, lit=1.0)
    characters.steam(s, x, rim, k * 1.2, colour="gold", height=260, opacity=1.6)
    sprite("ending_1", ["rooms/01_01_02_base", "rooms/01_01_02_fire", "rooms/ending_lift", "rooms/01_01_02_light"])
    # 2: the golden steam pours up and fills the hearth.
    s = picture("rooms/ending_pour")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, FIRE_L, 0.55), (0.6, FIRE_L, 0.25), (1, FIRE_L, 0)]))
    characters.pottle(s, x, y, k, "beaming", contents="stew", ow=3.2)
    characters.pottle_lid(s, 560, 180, 0.8, 3.2, tilt=24, lit=1.0)
    for i, (dx, ph) in enumerate(((-120, 0), (0, 1), (120, 2), (-40, 3), (60, 1))):
        characters.steam(s, x + dx, rim + 10, k * 1.8, colour="gold", phase=ph, height=420, spread=1.3, opacity=1.6)
    sprite("ending_2", ["rooms/01_01_02_base", "rooms/01_01_02_fire", "rooms/ending_pour", "rooms/01_01_02_light"])
    # 3: it rolls across the kitchen and out of the window into the mist.
    s = picture("rooms/ending_window")
    px, py = in_view("01", H["pottle"][0], H["pottle"][1] - 232 * H["pottle"][2])
    for i in range(22):
        t = i / 21.0
        cx = px + (640 - px) * t + math.sin(t * 7) * 24
        cy = py - 170 * math.sin(t * math.pi) - (py - 250) * t
        rr = 34 + 46 * math.sin(t * math.pi)
        s.circle(cx, cy, rr * 1.35, fill=s.radial([(0, "#ffb84e", 0.6), (1, "#ffb84e", 0)]))
        s.circle(cx, cy, rr, fill=s.radial([(0, "#fff0b8", 0.95), (0.6, "#ffe08a", 0.6), (1, "#ffe08a", 0)]))
    # Beyond the glass the mist itself turns gold.
    s.rect(556, 168, 120, 196, fill=s.linear([(0, "#fff0b8", 0.75), (1, FIRE, 0.45)]))
    for (cx, cy, rr) in ((640, 230, 60), (600, 300, 50), (660, 320, 44)):
        s.circle(cx, cy, rr, fill=s.radial([(0, "#ffffff", 0.8), (1, "#ffe8a8", 0)]))
    sprite("ending_3", ["rooms/01_base", "rooms/01_oven_lit", "rooms/01_pottle_done", "rooms/01_dresser_open",
                        "rooms/01_bowls", "rooms/ending_window", "rooms/01_light_oven"])
    _ending_hamlet()
    _ending_table()
    _ending_road()


def _ending_hamlet():
    """Ombrey from above, the mist parting: the golden steam rolls out of the farmhouse over the
    roofs and the hollow comes out of the mist round it, the places of the ring lit by the low sun
    (the farmyard with its well, shed, coop and washing line, Nan's thatched cottage, the barn, the
    field with its haystack, the river bank with Wick's footbridge), and across the river the orchard
    and the windmill; the neighbours are on their way to the kitchen."""
    s = picture("rooms/ending_hamlet")
    sun = (566, 150, 24)
    ow = 1.6
    # The sky, the far hills and the sea of mist in the hollows beyond them, pink and gold.
    sky(s, 300, top="#8c84aa", horizon="#ffe2a6", sun=sun)
    for i in range(7):
        a = math.radians(-172 + i * 27)
        s.path("M%s,%s L%s,%s L%s,%s Z" % (fmt(sun[0]), fmt(sun[1]), fmt(sun[0] + 760 * math.cos(a)),
                                           fmt(sun[1] + 760 * math.sin(a)), fmt(sun[0] + 760 * math.cos(a + 0.06)),
                                           fmt(sun[1] + 760 * math.sin(a + 0.06))), fill="#fff2d0", opacity=0.1)
    art.birds(s, [(150, 96, 0.8), (176, 84, 0.6), (198, 100, 0.7)], colour="#6a5a70")
    hills(s, 196, 12, mix("#a890a8", MIST_D, 0.4), seed=41, bottom=300, opacity=0.8)
    mist_band(s, 190, 56, opacity=0.65, colour="#fde6cc", seed=42, wave=8)
    hills(s, 226, 14, mix("#9a98a4", SAGE_D, 0.3), seed=43, bottom=320, opacity=0.85)
    tree_line(s, 250, 22, mix(SAGE_D, "#8a7a90", 0.45), seed=44, opacity=0.8)
    mist_band(s, 222, 64, opacity=0.7, colour="#fbe4c6", seed=45, wave=10)

    # The far bank: the orchard's meadow rising to the mill's knoll at the right.
    s.path(smooth([(-20, 258), (150, 262), (330, 270), (470, 262), (620, 250), (740, 256)]) +
           " L740,430 L-20,430 Z", fill=s.linear([(0, mix(SAGE_L, "#f2d8a2", 0.4)), (1, SAGE)]))
    s.path("M430,320 C480,290 540,272 600,268 C650,266 700,272 740,280 L740,430 L430,430 Z",
           fill=s.linear([(0, mix(SAGE_L, "#f6dcaa", 0.5)), (1, mix(SAGE, SAGE_D, 0.2))]), opacity=0.9)
    _patchwork(s, [((-10, 278), (150, 272), (140, 330), (-10, 336), mix(SAGE_L, WHEAT_L, 0.45), 6),
                   ((150, 272), (330, 282), (310, 334), (140, 330), mix(SAGE_L, SAGE, 0.4), 0),
                   ((-10, 336), (140, 330), (124, 396), (-10, 400), mix(SAGE, SAGE_D, 0.35), 0),
                   ((140, 330), (310, 334), (300, 404), (124, 396), mix(WHEAT, SAGE_L, 0.45), 7)], ow=1.2)
    tufts(s, 0, 720, 280, 400, n=70, colour=SAGE_D, k=0.45, seed=46, opacity=0.45)
    lane = mix("#e8d2a2", SAGE_L, 0.12)
    s.path("M322,402 C360,384 420,366 470,352 C500,344 520,338 532,332 C556,322 580,306 598,298",
           stroke=lane, stroke_width=6, stroke_linecap="round")
    # The mill on its knoll, then the orchard in front of it: its hedge with the gate, the hives,
    # the trees in rows (the old one by the gate the biggest), the goat on its bundle of sticks.
    pieces.windmill(s, 598, 298, 0.15, sails=16, ow=1.3)
    hedge(s, 330, 524, 340, 9, k=0.28, seed=47)
    hedge(s, 544, 640, 334, 9, k=0.28, seed=48)
    pieces.gate_posts(s, 526, 542, 340, 0.08, ow=1.2)
    for (tx, ty, tk) in ((356, 358, 0.04), (408, 352, 0.038), (462, 356, 0.04), (500, 346, 0.036),
                         (384, 378, 0.046), (440, 380, 0.046), (560, 360, 0.04)):
        pieces.apple_tree(s, tx, ty, tk, apple=False, ow=1.1)
    pieces.apple_tree(s, 506, 384, 0.056, apple=True, ow=1.2)
    for hx in (330, 342):
        s.path("M%s,390 c0,-11 10,-11 10,0 Z" % fmt(hx - 5), fill=STRAW, stroke=INK, stroke_width=1)
    animals.goat(s, 470, 396, 0.04, head="chew", ow=1.0)
    hedge(s, 610, 740, 362, 8, k=0.26, seed=54)
    for (tx, ty, tr) in ((150, 304, 8), (312, 306, 9), (132, 366, 9), (36, 336, 8), (648, 380, 11), (700, 372, 10),
                         (684, 396, 12)):
        _round_tree(s, tx, ty, tr, 1.1)

    # The river winding through the hollow, the low sun glittering in it, reeds along its banks.
    top = [(-20, 392), (110, 398), (250, 410), (400, 416), (540, 420), (640, 414), (740, 402)]
    bottom = [(740, 450), (640, 464), (540, 472), (400, 468), (250, 460), (110, 446), (-20, 440)]
    s.path(smooth(top) + " L" + smooth(bottom)[1:] + " Z",
           fill=s.linear([(0, "#f4dcaa"), (0.4, mix(WATER, "#f4dcaa", 0.4)), (1, WATER)]), stroke=INK,
           stroke_width=ow)
    s.path("M%s,414 L%s,470 L%s,470 L%s,414 Z" % (fmt(sun[0] - 12), fmt(sun[0] - 36), fmt(sun[0] + 36),
                                                  fmt(sun[0] + 12)), fill="#fff4d2", opacity=0.28)
    r = rng("hamlet river")
    ripples(s, [(r.uniform(0, 720), r.uniform(414, 460), r.uniform(6, 14)) for _ in range(28)], colour="#fff8e4",
            opacity=0.55, width=1.4)
    ripples(s, [(sun[0] + r.uniform(-24, 24), r.uniform(420, 466), r.uniform(4, 10)) for _ in range(10)],
            colour="#ffffff", opacity=0.8, width=1.6)
    for (rx, ry) in ((60, 396), (640, 416), (700, 406)):
        reeds(s, rx, ry, 0.13, n=6, seed=rx, heads=1, ow_px=1.0)

    # This side of the river: the meadows and the lanes of the ring.
    s.path(smooth(bottom[::-1]) + " L740,820 L-20,820 Z",
           fill=s.linear([(0, mix(SAGE_L, "#f0d8a0", 0.3)), (0.45, SAGE), (1, SAGE_D)]))
    _patchwork(s, [((-10, 460), (150, 466), (150, 530), (-10, 534), mix(SAGE_L, SAGE, 0.3), 0),
                   ((150, 466), (300, 474), (300, 522), (150, 530), mix(WHEAT_L, SAGE_L, 0.5), 8),
                   ((-10, 534), (150, 530), (200, 590), (-10, 600), mix(SAGE, SAGE_D, 0.3), 0),
                   ((150, 530), (300, 522), (300, 580), (200, 590), mix(SAGE_L, WHEAT, 0.35), 0)], ow=1.4)
    tufts(s, 0, 720, 470, 800, n=120, colour=shade(SAGE_D, -0.1), k=0.6, seed=49, opacity=0.5)
    for (rx, ry) in ((120, 450), (206, 458), (272, 464), (430, 472), (600, 472), (690, 460)):
        reeds(s, rx, ry, 0.2, n=9, seed=rx, heads=2, ow_px=1.0, spread=90)
    _hamlet_field(s, ow)
    for d, wdt in (("M346,478 C344,520 320,560 318,600 C316,640 310,670 300,700", 9),
                   ("M318,600 C380,604 430,620 474,660", 7), ("M324,556 C400,548 470,560 540,600", 6),
                   ("M330,520 C250,524 160,540 -20,552", 6)):
        s.path(d, stroke=shade(lane, -0.25), stroke_width=wdt + 2.4, stroke_linecap="round", opacity=0.45)
        s.path(d, stroke=lane, stroke_width=wdt, stroke_linecap="round")
    # The river bank: the willow behind Wick's hut, the hut and its raised barrier, the bridge.
    pieces.willow(s, 410, 486, 0.2, seed=73, ow_px=1.2)
    _hamlet_bridge(s, (346, 476), (318, 404), ow)
    pieces.keeper_hut(s, 384, 494, 0.15, ow=ow)
    pieces.barrier(s, 360, 486, 0.13, state="up", length=220, ow=ow)
    hedge(s, -10, 200, 582, 14, k=0.34, seed=50)
    for (tx, ty, tr) in ((40, 520, 20), (130, 504, 16), (232, 530, 18), (190, 592, 16), (690, 640, 22),
                         (470, 560, 14)):
        _round_tree(s, tx, ty, tr, ow)
    # The barn, Nan's cottage in front of it, the farmyard and, nearest, the farmhouse.
    _hamlet_building(s, 512, 640, 144, 80, 64, 52, wall="#8c6a4e", roof="#7a6258", kind="boards", ow=ow,
                     door=(44, 0, 52, 52, "barn"), windows=((14, 34, 14, 12), (116, 34, 14, 12)))
    _hamlet_building(s, 462, 742, 132, 70, 54, 54, wall=PLASTER, roof=STRAW, kind="thatch", ow=ow,
                     door=(18, 0, 22, 38, "#8ea47c"), windows=((70, 14, 32, 22),), chimney=(0.8, 14),
                     porch=(10, 52), flowers=True)
    _cottage_garden(s, 462, 742, ow)
    _hamlet_yard(s, ow)
    _hamlet_building(s, 8, 798, 252, 120, 100, 76, wall=PLASTER, roof=TERRACOTTA, kind="tiles", ow=ow,
                     door=(196, 0, 34, 68, "#6f9a7a"), windows=((30, 42, 40, 34), (110, 42, 40, 34)),
                     chimney=(0.24, 30), glow=True, quoins=True)
    _hamlet_folk(s)
    # The golden steam rolls out of the chimney and the kitchen window, up over the roofs, and the
    # mist draws back before it.
    _hamlet_steam(s)
    _hamlet_mist(s)
    light_layer("rooms/ending_hamlet_light", "sunset", key=(sun[0], sun[1], 520), fill=(120, 720, 320),
                pools=[(140, 600, 260, FIRE_L, 0.2)], vignette=0.22)
    sprite("ending_4", ["rooms/ending_hamlet", "rooms/ending_hamlet_light"])


def _patchwork(s, patches, ow):
    """Fields and meadows seen from above, each its own green or gold, with plough lines (rows > 0)
    and hedgerows along their edges."""
    edges = []
    for (a, b, c, d, colour, rows) in patches:
        s.poly([a, b, c, d], fill=s.linear([(0, shade(colour, 0.06)), (1, shade(colour, -0.08))]))
        if rows:
            lines = []
            for i in range(1, rows * 2):
                t = i / float(rows * 2)
                p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                q = (d[0] + (c[0] - d[0]) * t, d[1] + (c[1] - d[1]) * t)
                lines.append("M%s,%s L%s,%s" % (fmt(p[0]), fmt(p[1]), fmt(q[0]), fmt(q[1])))
            s.path(" ".join(lines), stroke=shade(colour, -0.25), stroke_width=1.1, opacity=0.5)
        edges.append("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1]), fmt(c[0]),
                                                         fmt(c[1]), fmt(d[0]), fmt(d[1])))
    d = " ".join(edges)
    s.path(d, stroke=INK, stroke_width=4.4 + 2 * ow * 0.6, opacity=0.55, stroke_linejoin="round")
    s.path(d, stroke=SAGE_D, stroke_width=4.4, stroke_linejoin="round")
    s.path(d, stroke=SAGE, stroke_width=1.6, stroke_linejoin="round", opacity=0.7, transform="translate(0,-1)")


def _round_tree(s, x, y, r, ow):
    """A field tree seen from above: a round crown lit from the low sun, its shadow on the grass."""
    s.ellipse(x - r * 0.5, y + r * 0.1, r * 1.2, r * 0.42, fill="#2a2a1a", opacity=0.22)
    s.rect(x - r * 0.12, y - r * 0.6, r * 0.24, r * 0.7, fill=WOOD_D, stroke=INK, stroke_width=ow * 0.8)
    crown = s.radial([(0, SAGE_L), (0.6, SAGE), (1, SAGE_D)], cx="62%", cy="30%")
    for (dx, dy, f) in ((-0.45, -0.7, 0.62), (0.45, -0.72, 0.6), (0, -1.25, 0.66), (0, -0.85, 0.8)):
        s.circle(x + dx * r, y + dy * r, r * f, fill=crown, stroke=INK, stroke_width=ow)
    s.path("M%s,%s a%s,%s 0 0 1 %s,%s" % (fmt(x + r * 0.2), fmt(y - r * 1.72), fmt(r * 0.8), fmt(r * 0.8),
                                         fmt(r * 0.6), fmt(r * 0.7)), stroke="#fff2c8", stroke_width=2, opacity=0.5,
           stroke_linecap="round")


def _oblique(x, y):
    """The hamlet's projection: a building's front corner at (x, y); X along its front, Y away into
    the picture (up and to the right), Z up."""
    return lambda X, Y, Z: (x + X + 0.42 * Y, y - 0.5 * Y - 0.78 * Z)


def _hamlet_building(s, x, y, w, d, h, rh, wall, roof, kind, ow, door=None, windows=(), chimney=None, glow=False,
                     porch=None, quoins=False, flowers=False):
    """A building of the hamlet seen from above: its front wall, its right gable end and the front
    slope of its roof. door and windows are (u, v, w, h) on the front wall (v up from the ground)."""
    P = _oblique(x, y)
    e = 8
    foot = [P(-4, -4, 0), P(w + 4, -4, 0), P(w + 4, d, 0), P(-4, d, 0)]
    s.poly([(px - 12, py + 6) for px, py in foot], fill="#2a2418", opacity=0.24)
    # The right end wall with its gable, in the low sun.
    side = [P(w, 0, 0), P(w, d, 0), P(w, d, h), P(w, d / 2.0, h + rh), P(w, 0, h)]
    if kind == "boards":
        s.poly(side, fill=shade(wall, 0.08), stroke=INK, stroke_width=ow, stroke_linejoin="round")
        d1 = []
        for i in range(1, 9):
            (ax, ay), (bx, by) = P(w, d * i / 9.0, 0), P(w, d * i / 9.0, h + rh * (1 - abs(2 * i / 9.0 - 1)))
            d1.append("M%s,%s L%s,%s" % (fmt(ax), fmt(ay), fmt(bx), fmt(by)))
        s.path(" ".join(d1), stroke=shade(wall, -0.35), stroke_width=1, opacity=0.7)
    else:
        s.poly(side, fill=s.linear([(0, shade(wall, 0.06)), (1, shade(wall, -0.16))]), stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
    (gx0, gy0), (gx1, gy1) = P(w, 0, h), P(w, d, h)
    s.line(gx0, gy0, gx1, gy1, stroke="#fff2c8", width=1.4, opacity=0.6)
    # The front wall, in the soft shade of the sun behind the roofs.
    fx0, fy0 = P(0, 0, h)
    fx1, fy1 = P(w, 0, 0)
    if kind == "boards":
        plank_wall(s, fx0, fy0, fx1, fy1, colour=shade(wall, -0.06), board=12, seed=int(x))
    else:
        s.rect(fx0, fy0, fx1 - fx0, fy1 - fy0, fill=s.linear([(0, shade(wall, -0.04)), (1, shade(wall, -0.2))]))
    if quoins:
        for i in range(int(h / 12)):
            for qx in (fx0, fx1 - 10):
                s.rect(qx + (3 if i % 2 else 0), fy1 - (i + 1) * 12 * 0.78, 7, 12 * 0.78 - 1.4,
                       fill=STONE, stroke=INK, stroke_width=0.8, opacity=0.9)
    s.rect(fx0, fy0, fx1 - fx0, fy1 - fy0, stroke=INK, stroke_width=ow)
    for (u, v, ww, wh) in windows:
        wx, wy = P(u, 0, v + wh)
        s.glow(wx + ww / 2.0, wy + wh * 0.4, ww * 1.3, FIRE_L, 0.3)
        s.rect(wx, wy, ww, wh * 0.78, fill=s.linear([(0, "#fff2c0"), (1, "#ffc870")]), stroke=INK,
               stroke_width=ow)
        s.line(wx + ww / 2.0, wy, wx + ww / 2.0, wy + wh * 0.78, stroke=WOOD_D, width=1.4)
        if ww > 20:
            s.line(wx, wy + wh * 0.39, wx + ww, wy + wh * 0.39, stroke=WOOD_D, width=1.4)
        s.rect(wx - 2, wy + wh * 0.78, ww + 4, 3, fill=shade(wall, -0.3), stroke=INK, stroke_width=0.8)
        if flowers:
            s.rect(wx - 1, wy + wh * 0.78 + 3, ww + 2, 5, fill=WOOD, stroke=INK, stroke_width=0.8)
            for j in range(5):
                s.circle(wx + 2 + j * (ww - 4) / 4.0, wy + wh * 0.78 + 2, 2, fill=(APPLE, "#f4efe2")[j % 2],
                         stroke=INK, stroke_width=0.5)
    if door:
        u, v, ww, wh, colour = door
        dx, dy = P(u, 0, wh)
        dh = wh * 0.78
        if colour == "barn":
            s.rect(dx, dy, ww, dh, fill="#3a2a1c", stroke=INK, stroke_width=ow)
            s.glow(dx + ww * 0.3, dy + dh * 0.5, ww * 0.8, FIRE_L, 0.5)
            s.rect(dx + ww * 0.16, dy + 2, ww * 0.3, dh - 2, fill="#ffd890", opacity=0.6)
            s.rect(dx + ww * 0.5, dy, ww * 0.5, dh, fill=shade(wall, -0.1), stroke=INK, stroke_width=ow)
            s.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(dx + ww * 0.5), fmt(dy), fmt(dx + ww), fmt(dy + dh),
                                                   fmt(dx + ww), fmt(dy), fmt(dx + ww * 0.5), fmt(dy + dh)),
                   stroke=shade(wall, -0.45), stroke_width=2)
        else:
            s.rect(dx, dy, ww, dh, fill=colour, stroke=INK, stroke_width=ow)
            if glow:
                # The back door's top half stands open on the firelight.
                s.glow(dx + ww / 2.0, dy + dh * 0.25, ww * 1.5, FIRE, 0.4)
                s.rect(dx + 2, dy + 2, ww - 4, dh * 0.46, fill=s.linear([(0, "#ffe6a0"), (1, "#ffb04e")]))
            s.line(dx, dy + dh * 0.5, dx + ww, dy + dh * 0.5, stroke=INK, width=ow)
            s.circle(dx + ww - 5, dy + dh * 0.7, 1.4, fill=BRASS)
    if porch:
        u, pw = porch
        px0, py0 = P(u - 4, 0, 46)
        for pu in (u - 2, u + pw - 7):
            qx, qy = P(pu, 0, 46)
            s.rect(qx, qy, 3.4, 46 * 0.78, fill=WOOD, stroke=INK, stroke_width=ow * 0.6)
        s.path("M%s,%s l%s,-7 l%s,0 l%s,7 Z" % (fmt(px0 - 4), fmt(py0 + 1), fmt(8), fmt(pw - 8), fmt(8)),
               fill=TERRACOTTA, stroke=INK, stroke_width=ow * 0.8, stroke_linejoin="round")
        # Nan's rocking chair on the porch, waiting for her to come home.
        cx, cy = P(u + pw * 0.62, 0, 0)
        s.rect(cx - 5, cy - 16, 10, 12, rx=2, fill="#e8a0b0", stroke=INK, stroke_width=0.8)
        s.path("M%s,%s q7,3 14,0" % (fmt(cx - 7), fmt(cy - 2)), stroke=WOOD_D, stroke_width=1.6)
    # The roof's front slope, its ridge, the verge over the gable.
    slope = [P(-e, -e, h - 4), P(w + e, -e, h - 4), P(w + e, d / 2.0, h + rh), P(-e, d / 2.0, h + rh)]
    verge = [P(w + e, -e, h - 4), P(w + e, d / 2.0, h + rh), P(w + e, d + e, h - 4)]
    if kind == "thatch":
        s.poly(slope, fill=s.linear([(0, STRAW_D), (1, shade(STRAW, 0.12))]), stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
        r = rng("thatch", x, y)
        d1 = []
        for i in range(60):
            t = r.uniform(0.02, 0.98)
            (ax, ay), (bx, by) = P(-e + (w + 2 * e) * t, d / 2.0, h + rh), P(-e + (w + 2 * e) * t, -e, h - 4)
            f = r.uniform(0.1, 0.85)
            d1.append("M%s,%s L%s,%s" % (fmt(ax + (bx - ax) * f), fmt(ay + (by - ay) * f), fmt(bx), fmt(by)))
        s.path(" ".join(d1), stroke=STRAW_D, stroke_width=1.1, opacity=0.55)
        (ex0, ey0), (ex1, ey1) = P(-e, -e, h - 4), P(w + e, -e, h - 4)
        s.line(ex0, ey0, ex1, ey1, stroke=INK, width=8 + 2 * ow, stroke_linecap="round")
        s.line(ex0, ey0, ex1, ey1, stroke=shade(STRAW, -0.12), width=8, stroke_linecap="round")
        s.path(smooth(verge), stroke=INK, stroke_width=9 + 2 * ow, stroke_linecap="round")
        s.path(smooth(verge), stroke=STRAW, stroke_width=9, stroke_linecap="round")
        s.path(smooth(verge), stroke="#fff2c0", stroke_width=2.4, stroke_linecap="round", opacity=0.6)
    elif kind == "tiles":
        tiled_roof(s, slope, colour=roof, rows=max(3, int(rh / 11)), ow=ow)
        s.poly(verge, closed=False, stroke=INK, stroke_width=5 + 2 * ow, stroke_linejoin="round")
        s.poly(verge, closed=False, stroke=shade(roof, 0.1), stroke_width=5, stroke_linejoin="round")
    else:
        s.poly(slope, fill=s.linear([(0, shade(roof, -0.2)), (1, shade(roof, 0.15))]), stroke=INK, stroke_width=ow,
               stroke_linejoin="round")
        d1 = []
        for i in range(1, 7):
            t = i / 7.0
            zz = h - 4 + (rh + 4) * t
            (ax, ay), (bx, by) = P(-e, -e + (d / 2.0 + e) * t, zz), P(w + e, -e + (d / 2.0 + e) * t, zz)
            d1.append("M%s,%s L%s,%s" % (fmt(ax), fmt(ay), fmt(bx), fmt(by)))
        s.path(" ".join(d1), stroke=shade(roof, -0.35), stroke_width=1.4, opacity=0.7)
        s.poly(verge, closed=False, stroke=INK, stroke_width=5 + 2 * ow, stroke_linejoin="round")
        s.poly(verge, closed=False, stroke=shade(roof, 0.05), stroke_width=5, stroke_linejoin="round")
    (ax, ay), (bx, by) = P(-e, d / 2.0, h + rh), P(w + e, d / 2.0, h + rh)
    s.line(ax, ay, bx, by, stroke=INK, width=3 + 2 * ow, stroke_linecap="round")
    s.line(ax, ay, bx, by, stroke="#fff0c8", width=3, stroke_linecap="round")
    if chimney:
        t, cw = chimney
        cx, cy = P(w * t, d * 0.5, h + rh)
        ch = cw * 0.9
        brick = kind == "thatch"
        s.rect(cx - cw / 2.0, cy - ch, cw, ch + 4, fill=s.linear([(0, TERRACOTTA if brick else STONE),
                                                                  (1, TERRACOTTA_D if brick else STONE_D)],
                                                                 x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
        s.rect(cx - cw / 2.0 - 2, cy - ch - 4, cw + 4, 6, fill=STONE_D, stroke=INK, stroke_width=ow)
        if brick:
            characters.steam(s, cx, cy - ch - 4, 0.1, colour="white", height=160, opacity=0.45)


def _cottage_garden(s, x, y, ow):
    """Nan's front garden: marigolds along the path, hollyhocks against the wall, a bench."""
    r = rng("hamlet garden")
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x + 30), fmt(y + 2), fmt(x + 26), fmt(y + 24), fmt(x + 10),
                                         fmt(y + 40), fmt(x - 4), fmt(y + 58)), stroke="#d8c8a8", stroke_width=7,
           stroke_linecap="round")
    for i in range(16):
        fx, fy = x + 44 + i * 8 + r.uniform(-2, 2), y + 8 + r.uniform(-2, 3)
        s.circle(fx, fy, 2.6, fill=("#f0a030", "#f6c040")[i % 2], stroke=INK, stroke_width=0.6)
    for i in range(5):
        hx = x + 112 + i * 7
        s.line(hx, y - 2, hx, y - 24, stroke=SAGE_D, width=1.6)
        for j in range(4):
            s.circle(hx + (1 if j % 2 else -1), y - 8 - j * 5, 2.2, fill=("#f0a0b8", "#f8e8f0")[i % 2], stroke=INK,
                     stroke_width=0.5)
    s.rect(x + 150, y + 14, 24, 4, fill=WOOD, stroke=INK, stroke_width=0.9)
    s.path("M%s,%s v5 M%s,%s v5" % (fmt(x + 153), fmt(y + 18), fmt(x + 171), fmt(y + 18)), stroke=INK,
           stroke_width=1.4)


def _hamlet_bridge(s, near, far, ow):
    """Wick's footbridge seen from above the near bank: the plank deck humping over the river, a
    handrail on either side, the stone piers in the water."""
    (ax, ay), (bx, by) = near, far
    n = 10
    left, right = [], []
    for i in range(n + 1):
        t = i / float(n)
        cx, cy = ax + (bx - ax) * t, ay + (by - ay) * t - 12 * math.sin(math.pi * t)
        wd = 8 * (1 - 0.3 * t)
        left.append((cx - wd, cy))
        right.append((cx + wd, cy))
    for t in (0.3, 0.68):
        px, py = ax + (bx - ax) * t, ay + (by - ay) * t
        top = py - 12 * math.sin(math.pi * t) + 2
        s.poly([(px - 6, top), (px + 7, top), (px + 9, py + 10), (px - 8, py + 10)],
               fill=s.linear([(0, STONE), (1, STONE_D)]), stroke=INK, stroke_width=ow)
    # The arch's side under the deck's right edge, catching the sun.
    s.poly(right + [(bx + 6, by + 6), (ax + 8, ay + 6)], fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.poly(left + right[::-1], fill=s.linear([(0, WOOD_L), (1, WOOD)]), stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    s.path(" ".join("M%s,%s L%s,%s" % (fmt(l[0]), fmt(l[1]), fmt(r[0]), fmt(r[1])) for l, r in zip(left, right)),
           stroke=WOOD_D, stroke_width=1, opacity=0.6)
    for side in (left, right):
        rail = [(px, py - 10) for px, py in side]
        for (px, py) in side[::2]:
            s.line(px, py, px, py - 10, stroke=INK, width=2.6)
            s.line(px, py, px, py - 10, stroke=WOOD_D, width=1.2)
        s.path(smooth(rail), stroke=INK, stroke_width=3.6, stroke_linecap="round")
        s.path(smooth(rail), stroke=WOOD_L, stroke_width=1.8, stroke_linecap="round")


def _hamlet_field(s, ow):
    """Hobb's field between the river and the barn: stubble with stooks, the carrot patch in its
    rows, the haystack with the ginger cat asleep on top."""
    s.path("M430,484 C540,484 640,480 740,472 L740,600 L452,580 Z",
           fill=s.linear([(0, mix(WHEAT_L, SAGE_L, 0.3)), (1, WHEAT)]), stroke=INK, stroke_width=ow * 0.8)
    s.path(" ".join("M%s,%s L%s,%s" % (fmt(452 + i * 32), fmt(484 - i * 0.6), fmt(470 + i * 36), fmt(580 + i * 2.2))
                    for i in range(9)), stroke=WHEAT_D, stroke_width=1.2, opacity=0.45)
    # The carrot patch: dug rows with their leaves.
    patch = [(456, 498), (556, 496), (572, 548), (464, 552)]
    s.poly(patch, fill=s.linear([(0, "#8a6240"), (1, "#6a4a30")]), stroke=INK, stroke_width=ow * 0.8)
    for i in range(5):
        t = (i + 0.5) / 5.0
        ya, yb = 498 + 54 * t, 496 + 52 * t
        xa, xb = 456 + 8 * t + 4, 556 + 16 * t - 4
        s.line(xa, ya, xb, yb, stroke="#4a3220", width=2)
        s.path(" ".join("M%s,%s l-2,-5 M%s,%s l2,-5 M%s,%s v-6" % (
            fmt(x), fmt(ya + (yb - ya) * (x - xa) / (xb - xa) - 1), fmt(x), fmt(ya + (yb - ya) * (x - xa) / (xb - xa) - 1),
            fmt(x), fmt(ya + (yb - ya) * (x - xa) / (xb - xa) - 1)) for x in range(int(xa) + 3, int(xb), 8)),
            stroke=SAGE, stroke_width=1.6, stroke_linecap="round")
    for (x, y, k) in ((600, 504, 0.19), (640, 500, 0.19), (690, 502, 0.18), (716, 530, 0.22), (604, 560, 0.24)):
        pieces.stook(s, x, y, k, ow=ow * 0.8)
    # The haystack, the bale at its foot, the cat curled on top.
    hx, hy = 660, 586
    s.ellipse(hx - 10, hy + 2, 42, 7, fill="#2a2418", opacity=0.25)
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(hx - 34), fmt(hy), fmt(hx - 38), fmt(hy - 44), fmt(hx - 16), fmt(hy - 66), fmt(hx), fmt(hy - 66),
        fmt(hx + 16), fmt(hy - 66), fmt(hx + 38), fmt(hy - 44), fmt(hx + 34), fmt(hy)),
        fill=s.linear([(0, WHEAT_L), (0.55, WHEAT), (1, WHEAT_D)], x1="100%", y1="0%", x2="0%", y2="100%"),
        stroke=INK, stroke_width=ow)
    s.path("M%s,%s q34,6 64,0 M%s,%s q28,5 52,0" % (fmt(hx - 32), fmt(hy - 22), fmt(hx - 26), fmt(hy - 44)),
           stroke=WHEAT_D, stroke_width=1.4, opacity=0.7)
    pieces.bale(s, hx - 50, hy - 14, 22, 14, ow * 0.8, depth=0.3, side=1, k=0.5)
    animals.cat(s, hx + 2, hy - 64, 0.055, pose="curled", ow=1.0)


def _hamlet_yard(s, ow):
    """The farmyard beside the farmhouse: the well, the tool shed, the hen coop, the washing line
    with the blue, red and yellow shirts, puddles and the wheelbarrow of pumpkins."""
    yard = "M266,650 C320,630 400,640 440,666 C456,710 440,770 404,810 L266,810 Z"
    s.path(yard, fill=s.linear([(0, "#c8b08a"), (1, "#9a8262")]), stroke=shade("#9a8262", -0.3), stroke_width=1.2)
    r = rng("hamlet yard")
    for (px, py, rx) in ((318, 770, 16), (400, 730, 11), (352, 796, 10)):
        s.path(blob(s, px, py, rx, rx * 0.4, r, n=7), fill=s.linear([(0, "#f4e4c0"), (1, WATER)]), opacity=0.9)
    _hamlet_building(s, 386, 704, 42, 30, 42, 18, wall="#8a6a4c", roof=TERRACOTTA, kind="tiles", ow=ow,
                     door=(11, 0, 20, 34, WOOD_L))
    # The well: its stone ring and little roof on two posts.
    wx, wy = 344, 744
    s.ellipse(wx - 5, wy + 3, 22, 6, fill="#2a2418", opacity=0.25)
    s.rect(wx - 16, wy - 14, 32, 16, fill=s.linear([(0, STONE), (1, STONE_D)], x1="0%", y1="0%", x2="100%", y2="0%"),
           stroke=INK, stroke_width=ow)
    s.ellipse(wx, wy - 14, 16, 6, fill="#1e1a18", stroke=INK, stroke_width=ow)
    for px in (wx - 15, wx + 13):
        s.rect(px, wy - 44, 2.6, 30, fill=WOOD_D, stroke=INK, stroke_width=0.8)
    s.rect(wx - 13, wy - 38, 26, 5, rx=2, fill=WOOD_L, stroke=INK, stroke_width=0.8)
    s.poly([(wx - 22, wy - 40), (wx, wy - 54), (wx + 22, wy - 40)], fill=TERRACOTTA, stroke=INK, stroke_width=ow,
           stroke_linejoin="round")
    # The washing line from the farmhouse's gable to the shed, the three shirts on it.
    a, b = (312, 664), (400, 650)
    s.path("M%s,%s Q%s,%s %s,%s" % (fmt(a[0]), fmt(a[1]), fmt((a[0] + b[0]) / 2.0), fmt((a[1] + b[1]) / 2.0 + 12),
                                    fmt(b[0]), fmt(b[1])), stroke=INK, stroke_width=1.2)
    for (t, colour) in ((0.27, DYE_BLUE), (0.5, DYE_RED), (0.73, DYE_YELLOW)):
        x = a[0] + (b[0] - a[0]) * t
        y = a[1] + (b[1] - a[1]) * t + 24 * t * (1 - t)
        pieces.shirt(s, x, y + 8, 16, 17, colour, 1.0, pegs=False)
    # The hen coop at the yard's front edge, its hens out pecking the corn.
    _hamlet_building(s, 380, 800, 54, 26, 30, 16, wall="#eadfc6", roof=TERRACOTTA, kind="tiles", ow=ow,
                     windows=())
    for (hx, hy, c) in ((446, 782, "#b5653e"), (432, 792, "#f4f1ea"), (456, 796, "#9a8a7a")):
        s.ellipse(hx, hy, 5, 3.6, fill=c, stroke=INK, stroke_width=1)
        s.circle(hx - 4, hy - 3, 2.2, fill=c, stroke=INK, stroke_width=0.8)
        s.path("M%s,%s l-1.4,-1.8" % (fmt(hx - 4), fmt(hy - 5.2)), stroke=APPLE, stroke_width=1.4)
    # The wheelbarrow of pumpkins.
    s.path("M290,778 l26,0 l-4,10 l-18,0 Z", fill=WOOD, stroke=INK, stroke_width=1.2)
    for (px, py) in ((298, 776), (307, 775)):
        s.circle(px, py, 4.6, fill=CARROT, stroke=INK, stroke_width=1)
    s.circle(318, 790, 3.4, fill=WOOD_D, stroke=INK, stroke_width=1)


def _walker(s, x, y, coat, head_top, ow=0.9, bowl=True):
    """One of the neighbours, tiny, on the way to the kitchen with a bowl: legs, a coat, a head
    and what they wear on it (head_top(s, x, y))."""
    s.ellipse(x - 2, y + 1, 6, 1.8, fill="#2a2418", opacity=0.3)
    s.path("M%s,%s l-1.6,-6 M%s,%s l1.6,-6" % (fmt(x - 1.6), fmt(y), fmt(x + 1.6), fmt(y)), stroke=INK, stroke_width=1.6,
           stroke_linecap="round")
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - 4.4), fmt(y - 5), fmt(x - 2.6), fmt(y - 15), fmt(x + 2.6),
                                              fmt(y - 15), fmt(x + 4.4), fmt(y - 5)), fill=coat, stroke=INK,
           stroke_width=ow, stroke_linejoin="round")
    s.circle(x, y - 18, 3.2, fill=SKIN, stroke=INK, stroke_width=ow)
    head_top(s, x, y - 18)
    if bowl:
        s.path("M%s,%s q3,3 6,0 Z" % (fmt(x + 2), fmt(y - 11)), fill="#fbf4e2", stroke=INK, stroke_width=0.7)


def _hamlet_folk(s):
    """The neighbours coming to the kitchen with their bowls: Wick off his bridge, Posy running
    ahead of him, Hobb up the lane from his field, Nan from her cottage."""
    cap = lambda s, x, y: s.path("M%s,%s h7 l-1,-3 h-5 Z" % (fmt(x - 3.6), fmt(y - 1.6)), fill=COAT_D, stroke=INK,
                                 stroke_width=0.7)
    hat = lambda s, x, y: s.ellipse(x, y - 2.4, 5.6, 1.8, fill=STRAW, stroke=INK, stroke_width=0.7)
    plaits = lambda s, x, y: s.path("M%s,%s l-2,3 M%s,%s l2,3" % (fmt(x - 3), fmt(y), fmt(x + 3), fmt(y)),
                                    stroke=PINAFORE, stroke_width=1.6, stroke_linecap="round")
    bun = lambda s, x, y: s.circle(x, y - 3.4, 2, fill="#f4f1ea", stroke=INK, stroke_width=0.6)
    _walker(s, 340, 524, COAT, cap)
    _walker(s, 330, 560, PINAFORE, plaits)
    _walker(s, 460, 604, DRESSER_BLUE, hat)
    _walker(s, 452, 756, SHAWL, bun)


def _hamlet_steam(s):
    """The golden steam rolling out of the chimney and the kitchen window, up over the roofs towards
    the river and the low sun, in billows that grow as they go."""
    for (x0, y0, x1, y1, n, r0, r1) in ((98, 606, 470, 246, 26, 13, 74), (56, 708, 250, 470, 14, 10, 44)):
        for i in range(n):
            t = i / float(n - 1)
            cx = x0 + (x1 - x0) * t + 30 * math.sin(t * 6.5)
            cy = y0 + (y1 - y0) * (1 - (1 - t) ** 1.5) - 24 * math.sin(t * math.pi)
            rr = r0 + (r1 - r0) * t
            s.circle(cx, cy, rr * 1.4, fill=s.radial([(0, "#ffb84e", 0.3), (1, "#ffb84e", 0)]))
            s.circle(cx, cy, rr, fill=s.radial([(0, "#fff6d0", 0.95 - 0.3 * t), (0.6, "#ffe08a", 0.6 - 0.25 * t),
                                                (1, "#ffe08a", 0)]))


def _hamlet_mist(s):
    """What is left of the mist: banks drawing back to the picture's edges, their inner sides lit
    gold where the steam has cleared the air."""
    banks = ((-50, 430, 120, 70), (-70, 560, 120, 60), (800, 620, 110, 80), (800, 760, 150, 100),
             (200, 860, 260, 70), (760, 330, 110, 50))
    for (cx, cy, rx, ry) in banks:
        r = rng("hamlet mist", cx, cy)
        for j in range(8):
            a = r.uniform(0, 2 * math.pi)
            px, py = cx + rx * 0.6 * math.cos(a), cy + ry * 0.5 * math.sin(a)
            rr = r.uniform(0.5, 0.8) * max(rx, ry)
            s.circle(px, py, rr, fill=s.radial([(0, MIST, 0.75), (0.5, MIST, 0.45), (1, MIST, 0)]))
        s.ellipse(cx, cy, rx * 1.1, ry, fill=s.radial([(0, "#fff0d8", 0.5), (1, "#fff0d8", 0)]))
    mist_band(s, 446, 44, x0=-20, x1=300, opacity=0.3, colour="#fff0dc", seed=52, wave=8)
    mist_band(s, 396, 40, x0=600, x1=740, opacity=0.3, colour="#fff0dc", seed=53, wave=8)


def _ending_table():
    """The neighbours at the kitchen table with their bowls, Posy's dolls sitting among them,
    Pottle beaming in the middle."""
    s = picture("rooms/ending_table")
    plaster_wall(s, 0, 0, VIEW_W, 560, k=1.4, seed=8)
    window(s, 470, 96, 120, 180, view="fields", seed=8, glow=0.5)
    ceiling_beams(s, 50, step=200)
    tile_floor(s, 560, seed=8)
    # Behind the table: Hobb, Nan in her chair, Posy on a stool, Wick; then the table covers them.
    characters.nan(s, 250, 716, 0.6, "pleased")
    characters.posy(s, 524, 696, 0.68, "jump")
    characters.hobb(s, 92, 800, 0.74, "patting", holding={})
    cheer = dict(characters.WICK_POSES["lift"], eyes="happy", mouth="grin", look=(0, 0))
    characters.wick(s, 660, 800, 0.7, pose=cheer)
    s.path("M40,560 L700,560 L700,612 L40,612 Z", fill=s.linear([(0, "#ecdab8"), (1, "#cdae80")]), stroke=INK,
           stroke_width=2.6)
    grain(s, 46, 562, 650, 48, WOOD, n=3, vertical=False, opacity=0.35)
    s.path("M40,612 L700,612 L700,650 L40,650 Z", fill=s.linear([(0, WOOD), (1, WOOD_D)]), stroke=INK, stroke_width=2.6)
    for lx in (80, 660):
        s.rect(lx - 14, 650, 28, 160, fill=WOOD_D, stroke=INK, stroke_width=2.6)
    for bx in (140, 262, 520, 626):
        contact_shadow(s, bx, 600, 40, 7, 0.4)
        s.path("M%s,586 C%s,612 %s,612 %s,586 Z" % (bx - 32, bx - 28, bx + 28, bx + 32), fill="#fbf4e2", stroke=INK,
               stroke_width=2.4)
        s.ellipse(bx, 586, 32, 8, fill=STEW_COLOUR, stroke=INK, stroke_width=2.4)
        s.ellipse(bx - 8, 585, 6, 3, fill=CARROT)
        characters.steam(s, bx, 580, 0.22, colour="gold", height=220, opacity=1.3)
    characters.pottle(s, 390, 596, 0.44, "beaming", lid="on", ow=2.6)
    characters.steam(s, 390, 596 - 250 * 0.44, 0.55, colour="gold", height=300, opacity=1.5)
    characters.doll(s, 462, 598, 64, "bobbin", pose="sit", k=0.7)
    characters.doll(s, 574, 600, 84, "bun", pose="sit", k=0.7)
    characters.doll(s, 686, 598, 48, "button", pose="sit", k=0.7)
    light_layer("rooms/ending_table_light", "kitchen", key=(390, 560, 520), fill=(530, 190, 300))
    sprite("ending_5", ["rooms/ending_table", "rooms/ending_table_light"])


STEW_COLOUR = "#c8773a"


def _ending_road():
    """The road home out of the hollow, clear in the evening sun."""
    from art import sky, hills, tree_line, hedge, tufts, SAGE_L, SAGE, SAGE_D
    s = picture("rooms/ending_road")
    sky(s, 420, top="#e8b890", horizon="#fff0c0", sun=(470, 330, 46))
    for i in range(8):
        a = math.radians(-170 + i * 20)
        s.path("M470,330 L%s,%s L%s,%s Z" % (fmt(470 + 900 * math.cos(a)), fmt(330 + 900 * math.sin(a)),
                                             fmt(470 + 900 * math.cos(a + 0.08)), fmt(330 + 900 * math.sin(a + 0.08))),
               fill="#fff4d0", opacity=0.18)
    hills(s, 380, 26, "#c8b8a0", seed=11)
    hills(s, 440, 30, "#a8b890", seed=12)
    tree_line(s, 470, 60, "#7a9070", seed=3)
    hills(s, 520, 34, SAGE, seed=13)
    s.rect(0, 560, VIEW_W, 240, fill=s.linear([(0, SAGE_L), (1, SAGE_D)]))
    road = "M300,800 C320,700 440,640 420,560 C410,510 450,470 470,440 L480,440 C470,480 446,520 452,560 C470,640 420,720 480,800 Z"
    s.path(road, fill=s.linear([(0, "#e8d0a0"), (1, "#c8a878")]), stroke=INK, stroke_width=2.2)
    hedge(s, -10, 300, 640, 40)
    hedge(s, 540, 730, 660, 44)
    tufts(s, 0, 720, 600, 800, n=40)
    for (bx, by) in ((180, 200), (214, 186), (250, 210)):
        s.path("M%s,%s q8,-8 16,0 q8,-8 16,0" % (bx - 16, by), stroke=INK, stroke_width=2.4, stroke_linecap="round")
    # A signpost at the road's side, pointing home.
    s.rect(560, 560, 12, 130, fill=WOOD_D, stroke=INK, stroke_width=2.2)
    s.path("M520,572 L620,572 L640,588 L620,604 L520,604 Z", fill=WOOD_L, stroke=INK, stroke_width=2.2)
    light_layer("rooms/ending_road_light", "sunset", key=(470, 330, 600), fill=(100, 700, 300))
    sprite("ending_6", ["rooms/ending_road", "rooms/ending_road_light"])


# The dresser, 01_02 ---------------------------------------------------------------------------------
DRESSER_02 = (210, -212, 300 / 140.0)   # where the dresser's local box lies in the detail


def _dresser_view():
    v = "01_02"
    x, y, k = DRESSER_02
    s = picture("rooms/01_02_base")
    # The kitchen round the dresser, enlarged: the storeroom door at the left, the chimney breast
    # with the dark bread oven at the right, the rug's edge and the onion basket in front.
    fx, fy = x - DRESSER_01[0] * k, y - DRESSER_01[1] * k
    s.open("translate(%s,%s) scale(%s)" % (fmt(fx), fmt(fy), fmt(k)))
    _kitchen_shell(s, ow=3.2 / k, f=k)
    hx, hy, hk = HEARTH_IN["01"]
    s.open("translate(%s,%s) scale(%s)" % (fmt(hx), fmt(hy), fmt(hk)))
    ow = 3.2 / (k * hk)
    pieces.hearth_breast(s, ow)
    pieces.oven_door(s, ow, "shut")
    s.close()
    _onion_basket(s, 82, 740, 1.0, ow_px=3.2 / k)
    s.close()
    s = picture("rooms/01_02_dresser_shut")
    dresser(s, x, y, k, ow=3.2)
    s = picture("rooms/01_02_dresser_key")
    dresser(s, x, y, k, state="key", ow=3.2)
    items.place(s, "item010", x + 70 * k + 30, y + 362 * k + 40, 110, rotate=60, ow_px=3.2)
    s.glow(x + 70 * k, y + 362 * k, 80, "#fff4c8", 0.5)
    s = picture("rooms/01_02_dresser_open")
    dresser(s, x, y, k, state="open", ow=3.2)
    s = picture("rooms/01_02_magnet")
    items.place(s, "item016", 360, 560, 130, rotate=0, ow_px=3.2)
    light_layer("rooms/01_02_light", "kitchen", key=(900, 760, 520), fill=(900, 100, 300))
    sprite("01_02_shut", ["rooms/01_02_base", "rooms/01_02_dresser_shut", "rooms/01_02_light"])
    sprite("01_02_unlock", ["rooms/01_02_base", "rooms/01_02_dresser_key", "rooms/01_02_light"])
    sprite("01_02_open_magnet", ["rooms/01_02_base", "rooms/01_02_dresser_open", "rooms/01_02_magnet",
                                 "rooms/01_02_light"])
    sprite("01_02_open", ["rooms/01_02_base", "rooms/01_02_dresser_open", "rooms/01_02_light"])
    hotspot(v, "`Keyhole`: use Item010 (the lower doors)", 230, 430, 260, 240, sound='"unlock"')
    hotspot(v, "`Magnet`: pick-up Item016", 270, 500, 180, 130, sound='"item"')


def build():
    _kitchen()
    _hearth_view()
    _oven_view()
    _pottle_view()
    _plates_view()
    _lid_views()
    _dresser_view()
