"""Room 2, the hall's loft wall, and its details 02_01 to 02_04_01."""

from art import (picture, sprite, hotspot, outline, wall, floor, wainscot, beam, skirting,
                 light_layer, night_window, group, INK, WOOD, WOOD_D, WOOD_L, WALNUT, WALNUT_D,
                 BRASS, BRASS_D, BRASS_L, IRON, CREAM, GREEN, GREEN_D, LAMP, NIGHT, shade, fmt,
                 VIEW_W, VIEW_H)
from glyphs import symbol
import pieces

CUPBOARD_CODE = "471"   # the lamp's shade throws it on the wall


def railing(s, y0, y1, x0=0, x1=VIEW_W, k=1.0, step=46):
    ow = outline(k)
    s.rect(x0, y0, x1 - x0, 14 * k, fill=WOOD_L, stroke=INK, stroke_width=ow)
    x = x0 + step / 2.0
    while x < x1:
        s.rect(x - 6 * k, y0 + 14 * k, 12 * k, y1 - y0 - 14 * k, rx=4 * k, fill=WOOD, stroke=INK,
               stroke_width=ow * 0.7)
        x += step


def ladder(s, x0, y0, x1, y1, width, ow, rungs=7):
    """An open ladder leaning from the floor (x0, y0) to the top (x1, y1)."""
    import math
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    px, py = -dy / n * width / 2.0, dx / n * width / 2.0
    for sx, sy in ((px, py), (-px, -py)):
        s.line(x0 + sx, y0 + sy, x1 + sx * 0.8, y1 + sy * 0.8, stroke=INK, width=ow + 12,
               stroke_linecap="round")
        s.line(x0 + sx, y0 + sy, x1 + sx * 0.8, y1 + sy * 0.8, stroke=WOOD_L, width=12,
               stroke_linecap="round")
    for i in range(1, rungs + 1):
        t = i / (rungs + 1.0)
        cx, cy = x0 + dx * t, y0 + dy * t
        w = 1 - 0.2 * t
        s.line(cx + px * w, cy + py * w, cx - px * w, cy - py * w, stroke=INK, width=ow + 7)
        s.line(cx + px * w, cy + py * w, cx - px * w, cy - py * w, stroke=WOOD, width=7)


def pot(s, cx, top, w, h, ow):
    s.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(cx - w / 2.0), fmt(top), fmt(cx + w / 2.0), fmt(top),
                                              fmt(cx + w * 0.36), fmt(top + h), fmt(cx - w * 0.36),
                                              fmt(top + h)),
           fill=s.linear([(0, "#b65a3c"), (0.45, "#e08a5c"), (1, "#8e4029")], x1="0%", y1="0%",
                         x2="100%", y2="0%"), stroke=INK, stroke_width=ow, stroke_linejoin="round")
    s.rect(cx - w * 0.54, top - h * 0.12, w * 1.08, h * 0.2, rx=h * 0.05, fill="#c86a48", stroke=INK,
           stroke_width=ow)
    s.ellipse(cx, top - h * 0.1, w * 0.46, h * 0.06, fill="#4a3122")


def sprout(s, cx, top, k, ow):
    group(s, cx, top, k)
    w = ow / k
    s.path("M0,0 C2,-30 -4,-50 0,-70", stroke=GREEN_D, stroke_width=8, stroke_linecap="round")
    s.path("M0,-56 C-30,-70 -46,-56 -50,-40 C-30,-36 -12,-44 0,-56 Z", fill=GREEN, stroke=INK,
           stroke_width=w)
    s.path("M0,-64 C28,-82 46,-70 52,-54 C32,-48 14,-54 0,-64 Z", fill=GREEN, stroke=INK,
           stroke_width=w)
    s.close()


def lily(s, cx, top, k, ow):
    """The grown tarn-lily: a tall stem, broad leaves and the bloom at the top (top = pot rim)."""
    group(s, cx, top, k)
    w = ow / k
    s.path("M0,0 C10,-120 -20,-220 0,-330", stroke=GREEN_D, stroke_width=14, stroke_linecap="round")
    for (lx, ly, d) in ((0, -60, -1), (4, -130, 1), (-6, -200, -1), (0, -250, 1)):
        s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            lx, ly, lx + 40 * d, ly - 40, lx + 110 * d, ly - 30, lx + 130 * d, ly + 10,
            lx + 90 * d, ly + 20, lx + 40 * d, ly + 14, lx, ly), fill=GREEN, stroke=INK,
            stroke_width=w)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (lx, ly, lx + 50 * d, ly - 14, lx + 90 * d, ly - 8,
                                               lx + 120 * d, ly + 6), stroke=GREEN_D, stroke_width=w)
    pieces.lily_bloom(s, 0, -360, 0.9, w / 0.9)
    s.close()


# View 02 -----------------------------------------------------------------------------------
POT_02 = (570, 198, 56, 40)


def view_02():
    s = picture("rooms/02_base")
    # The loft: its back wall, the attic door and a round window, behind the railing.
    wall(s, "hall", 0, 250)
    s.rect(0, 0, VIEW_W, 250, fill=NIGHT, opacity=0.25)
    s.path("M150,250 L150,110 C150,60 240,60 240,110 L240,250 Z", fill=WOOD_D, stroke=INK,
           stroke_width=2.2)
    s.circle(228, 176, 5, fill=BRASS)
    night_window(s, 380, 60, 90, 90, arch=True, bars=True)
    wall(s, "hall", 270, 600)
    wainscot(s, 430, 600)
    floor(s, 600)
    # Cupboard under the loft.
    s.rect(60, 300, 180, 300, rx=4, fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%",
                                                     y1="0%", x2="100%", y2="0%"), stroke=INK,
           stroke_width=2.2)
    s.line(150, 304, 150, 596, stroke=INK, width=2.2)
    s.rect(120, 420, 60, 24, rx=3, fill=BRASS, stroke=INK, stroke_width=1.6)
    for i in range(3):
        s.rect(124 + i * 18, 424, 14, 16, fill="#2b1e18")
    s.rect(50, 292, 200, 12, fill=WOOD_L, stroke=INK, stroke_width=2)
    # Where a ladder once stood: two pale marks on the beam.
    s.rect(320, 276, 14, 10, fill=CREAM, opacity=0.5)
    s.rect(372, 276, 14, 10, fill=CREAM, opacity=0.5)
    # The little door into the workshop.
    s.path("M430,600 L430,500 C430,450 540,450 540,500 L540,600 Z", fill=WALNUT_D, stroke=INK,
           stroke_width=2.2)
    s.path("M440,600 L440,502 C440,462 530,462 530,502 L530,600 Z", fill=WOOD, stroke=INK,
           stroke_width=1.5)
    s.rect(508, 530, 16, 24, rx=3, fill=BRASS, stroke=INK, stroke_width=1.4)
    skirting(s, 600)
    beam(s, 240, 282)
    railing(s, 170, 240, k=0.55)
    # Pot on the loft's edge.
    pot(s, POT_02[0], POT_02[1], POT_02[2], POT_02[3], 2.2)
    o = picture("rooms/02_ladder")
    ladder(o, 350, 640, 362, 236, 70, 2.2, rungs=8)
    o = picture("rooms/02_sprout")
    sprout(o, POT_02[0], POT_02[1] - 4, 0.5, 2.2)
    o = picture("rooms/02_lily")
    lily(o, POT_02[0], POT_02[1] - 4, 0.38, 2.2)
    pieces.vines(o, 610, 246, 0.8, side="right")
    pieces.vines(o, 540, 246, 0.7, side="left")
    light_layer("rooms/02_light_dim", [(420, 110, 160, "#9fb4d6", 0.15)], dim=0.26)
    light_layer("rooms/02_light_warm", [(140, 420, 320, LAMP, 0.18), (570, 160, 200, LAMP, 0.12)],
                dim=0.06)
    base = ["rooms/02_base"]
    sprite("02_before", base + ["rooms/02_light_dim"])
    sprite("02_after1", base + ["rooms/02_ladder", "rooms/02_light_dim"])
    sprite("02_after2", base + ["rooms/02_ladder", "rooms/02_sprout", "rooms/02_light_dim"])
    sprite("02_after3", base + ["rooms/02_ladder", "rooms/02_lily", "rooms/02_light_warm"])
    hotspot("02", "zoom 02_01 cupboard", 50, 292, 200, 308)
    hotspot("02", "zoomLadderBefore -> 02_02 (the bare wall under the loft edge)", 290, 280, 130, 320)
    hotspot("02", "zoomLadderAfter -> 02_02 (the ladder)", 300, 280, 110, 360)
    hotspot("02", "zoomSecondFloor -> 02_04 (the loft above the beam)", 90, 40, 560, 200)
    hotspot("02", "zoom 02_03 little door", 425, 450, 120, 150)


def view_02_01():
    s = picture("rooms/02_01_base")
    wall(s, "hall", 0, 800)
    def body(pic):
        return pic.linear([(0, WOOD), (0.5, WOOD_L), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%")

    s.rect(120, 30, 480, 770, rx=8, fill=WALNUT_D, stroke=INK, stroke_width=3.2)
    o = picture("rooms/02_01_closed")
    o.rect(140, 50, 440, 750, fill=body(o), stroke=INK, stroke_width=3.2)
    o.line(360, 50, 360, 800, stroke=INK, width=3.2)
    for x in (160, 380):
        o.rect(x, 90, 180, 180, rx=8, stroke=WALNUT_D, stroke_width=4)
        o.rect(x, 560, 180, 200, rx=8, stroke=WALNUT_D, stroke_width=4)
    # The brass plate with three number windows and its knob.
    o.rect(200, 300, 320, 150, rx=16, fill=o.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
           stroke_width=3.2)
    for cx in (265, 360, 455):
        o.rect(cx - 40, 322, 80, 106, rx=8, fill="#2b1e18", stroke=INK, stroke_width=3)
    o.circle(360, 500, 30, fill=BRASS, stroke=INK, stroke_width=3.2)
    o.circle(352, 492, 9, fill=BRASS_L)
    o = picture("rooms/02_01_open")
    o.rect(140, 50, 440, 750, fill="#3a271b")
    for yy in (240, 470):
        o.rect(140, yy, 440, 18, fill=WOOD_L, stroke=INK, stroke_width=2.5)
    o.path("M140,50 L60,20 L60,800 L140,800 Z", fill=body(o), stroke=INK, stroke_width=3.2)
    o.path("M580,50 L660,20 L660,800 L580,800 Z", fill=body(o), stroke=INK, stroke_width=3.2)
    o.rect(180, 140, 80, 100, rx=6, fill=CREAM, stroke=INK, stroke_width=2.5)   # an old hatbox
    o = picture("rooms/02_01_ladder")
    pieces.folded_ladder(o, 360, 300, 1.5, 3.2 / 1.5)
    light_layer("rooms/02_01_light", [(360, 200, 300, LAMP, 0.12)], dim=0.1)
    base = ["rooms/02_01_base"]
    sprite("02_01_locked", base + ["rooms/02_01_closed", "rooms/02_01_light"])
    sprite("02_01_open_item", base + ["rooms/02_01_open", "rooms/02_01_ladder", "rooms/02_01_light"])
    sprite("02_01_open_empty", base + ["rooms/02_01_open", "rooms/02_01_light"])
    for i, cx in enumerate((265, 360, 455)):
        hotspot("02_01", "dial %d (number window)" % (i + 1), cx - 40, 322, 80, 106)
    hotspot("02_01", "check button (brass knob)", 330, 470, 60, 60)
    hotspot("02_01", "getParam.GetButton (the folded ladder)", 270, 250, 180, 460)


def view_02_02():
    s = picture("rooms/02_02_base")
    wall(s, "hall", 0, 800)
    s.rect(0, 0, VIEW_W, 120, fill=NIGHT, opacity=0.3)
    wainscot(s, 520, 700)
    floor(s, 700)
    beam(s, 110, 190)
    railing(s, 0, 110, k=1.4, step=110)
    s.rect(250, 190, 40, 20, fill=CREAM, opacity=0.5)
    s.rect(430, 190, 40, 20, fill=CREAM, opacity=0.5)
    o = picture("rooms/02_02_ladder")
    ladder(o, 350, 790, 362, 160, 200, 3.2, rungs=6)
    light_layer("rooms/02_02_light", [(360, 300, 300, LAMP, 0.1)], dim=0.18)
    sprite("02_02_before", ["rooms/02_02_base", "rooms/02_02_light"])
    sprite("02_02_after", ["rooms/02_02_base", "rooms/02_02_ladder", "rooms/02_02_light"])
    sprite("02_02_use_1", ["rooms/02_02_base", "rooms/02_02_ladder", "rooms/02_02_light"])
    hotspot("02_02", "useParam.UseButton (the wall under the beam)", 180, 190, 360, 500)
    hotspot("02_02", "afterInputUI: zoom -> 02_04 (up the ladder)", 240, 150, 240, 560)


def little_door(s, k, part, x=0, y=0):
    """The little door in a local 360 x 560 box: 'door', 'ajar', 'open'."""
    ow = outline(k)
    group(s, x, y, k)
    arch = "M0,560 L0,150 C0,-40 360,-40 360,150 L360,560 Z"
    s.path(arch, fill=WALNUT_D, stroke=INK, stroke_width=ow)
    if part == "door":
        s.path("M20,560 L20,154 C20,-16 340,-16 340,154 L340,560 Z",
               fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                             y2="0%"), stroke=INK, stroke_width=ow * 0.6)
        for xx in (100, 180, 260):
            s.line(xx, 20, xx, 560, stroke=WALNUT_D, width=ow * 0.8, opacity=0.6)
        for yy in (150, 420):
            s.rect(10, yy, 200, 26, rx=6, fill="#3c3f46", stroke=INK, stroke_width=ow * 0.6)
        # The lock plate with four symbol windows.
        s.rect(236, 210, 90, 150, rx=12, fill=s.linear([(0, BRASS_L), (1, BRASS_D)]), stroke=INK,
               stroke_width=ow)
        for i in range(4):
            s.rect(252 + (i % 2) * 32, 232 + (i // 2) * 40, 26, 30, rx=4, fill="#2b1e18")
        s.circle(281, 330, 9, fill=INK)
    elif part == "ajar":
        s.path("M20,560 L20,154 C20,-16 340,-16 340,154 L340,560 Z", fill="#1b120d")
        s.path("M20,560 L20,154 C20,60 120,10 220,30 L230,590 Z",
               fill=s.linear([(0, WOOD_D), (1, WOOD)], x1="0%", y1="0%", x2="100%", y2="0%"),
               stroke=INK, stroke_width=ow)
    elif part == "open":
        s.path("M20,560 L20,154 C20,-16 340,-16 340,154 L340,560 Z",
               fill=s.linear([(0, "#5a3a26"), (0.6, "#c48a4a"), (1, "#f2c27a")]))
        s.glow(180, 260, 200, LAMP, 0.6)
        s.path("M20,560 L20,154 C20,80 50,30 80,14 L84,600 Z", fill=WOOD_D, stroke=INK, stroke_width=ow)
    s.close()


def view_02_03():
    s = picture("rooms/02_03_base")
    wall(s, "hall", 0, 780)
    wainscot(s, 520, 780)
    floor(s, 760)
    little_door(s, 1.0, "door", 180, 200)
    o = picture("rooms/02_03_ajar")
    little_door(o, 1.0, "ajar", 180, 200)
    o = picture("rooms/02_03_open")
    little_door(o, 1.0, "open", 180, 200)
    light_layer("rooms/02_03_light", [(360, 300, 300, LAMP, 0.1)], dim=0.16)
    sprite("02_03_default", ["rooms/02_03_base", "rooms/02_03_light"])
    sprite("02_03_anime_1", ["rooms/02_03_base", "rooms/02_03_ajar", "rooms/02_03_light"])
    sprite("02_03_anime_2", ["rooms/02_03_base", "rooms/02_03_open", "rooms/02_03_light"])
    hotspot("02_03", "zoomLogic -> 02_03_01 (the lock plate)", 400, 400, 120, 170)
    hotspot("02_03", "animeButton (the door)", 190, 200, 340, 560)


SYMBOL_WINDOWS = [(150 + i * 112, 300) for i in range(4)]   # top-left of each 96 x 110 window


def view_02_03_01():
    s = picture("rooms/02_03_01_base")
    s.rect(0, 0, VIEW_W, VIEW_H, fill=s.linear([(0, WOOD), (1, WOOD_D)], x1="0%", y1="0%",
                                                 x2="100%", y2="0%"))
    for xx in range(40, 720, 160):
        s.line(xx, 0, xx, 800, stroke=WALNUT_D, width=6, opacity=0.5)
    s.rect(110, 160, 500, 500, rx=40, fill=s.linear([(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)]),
           stroke=INK, stroke_width=4)
    s.rect(130, 180, 460, 460, rx=30, stroke=BRASS_D, stroke_width=4)
    for x, y in SYMBOL_WINDOWS:
        s.rect(x, y, 96, 110, rx=10, fill="#2b1e18", stroke=INK, stroke_width=4)
    # A keyhole-shaped knob that tries the symbols.
    s.circle(360, 520, 46, fill=BRASS, stroke=INK, stroke_width=4)
    s.circle(360, 510, 12, fill=INK)
    s.path("M354,516 L348,548 L372,548 L366,516 Z", fill=INK)
    # A tiny engraving of the clock's hood above the windows: look at the clock.
    s.path("M300,258 L300,230 C300,200 420,200 420,230 L420,258 Z", fill=BRASS_D, opacity=0.8)
    s.circle(360, 236, 14, fill=CREAM, opacity=0.7)
    o = picture("rooms/02_03_01_bolt")
    o.rect(590, 380, 120, 40, rx=8, fill=IRON, stroke=INK, stroke_width=3)
    light_layer("rooms/02_03_01_light", [(360, 300, 320, "#fff3d0", 0.15)], dim=0.0, vignette=0.3)
    sprite("02_03_01_logic", ["rooms/02_03_01_base", "rooms/02_03_01_light"])
    sprite("02_03_01_solved_1", ["rooms/02_03_01_base", "rooms/02_03_01_bolt", "rooms/02_03_01_light"])
    for i, (x, y) in enumerate(SYMBOL_WINDOWS):
        hotspot("02_03_01", "dial %d (symbol window)" % (i + 1), x, y, 96, 110)
    hotspot("02_03_01", "check button (keyhole knob)", 314, 474, 92, 92)


def view_02_04():
    s = picture("rooms/02_04_base")
    # Under the roof: rafters, a skylight, the attic door and the railing in front.
    wall(s, "hall", 0, 640)
    s.path("M0,0 L720,0 L720,120 L0,60 Z", fill=WOOD_D)
    for xx in (40, 200, 520, 680):
        s.path("M%s,0 L%s,640" % (xx, xx + (xx - 360) * 0.15), stroke=WALNUT, stroke_width=26)
    night_window(s, 330, 20, 230, 150, arch=False, bars=True)
    floor(s, 620)
    s.path("M40,620 L40,150 C40,110 230,110 230,150 L230,620 Z", fill=WALNUT_D, stroke=INK,
           stroke_width=3.2)
    s.path("M56,620 L56,160 C56,130 214,130 214,160 L214,620 Z",
           fill=s.linear([(0, WOOD_D), (0.5, WOOD), (1, WOOD_D)], x1="0%", y1="0%", x2="100%",
                         y2="0%"), stroke=INK, stroke_width=2)
    s.circle(196, 390, 12, fill=BRASS, stroke=INK, stroke_width=2.5)
    s.rect(90, 200, 90, 120, rx=6, stroke=WALNUT_D, stroke_width=4)
    s.rect(90, 380, 90, 180, rx=6, stroke=WALNUT_D, stroke_width=4)
    pot(s, 470, 470, 170, 150, 3.2)
    railing(s, 690, 800, k=1.5, step=120)
    o = picture("rooms/02_04_sprout")
    sprout(o, 470, 458, 1.3, 3.2)
    o = picture("rooms/02_04_lily")
    lily(o, 470, 458, 0.9, 3.2)
    o = picture("rooms/02_04_water")
    pieces.watering_can(o, 560, 250, 1.2, 3.2 / 1.2, tilt=-30)
    for i in range(5):
        o.line(510 - i * 12, 330 + i * 10, 500 - i * 14, 400 + i * 10, stroke="#9fd0f0", width=4,
               stroke_linecap="round")
    o = picture("rooms/02_04_seeds")
    for i in range(3):
        pieces.seed(o, 440 + i * 28, 430 - (i % 2) * 16, 14, 2.5)
    light_layer("rooms/02_04_light", [(445, 100, 280, "#b8cbe8", 0.2)], dim=0.2)
    light_layer("rooms/02_04_light_warm", [(470, 150, 320, LAMP, 0.2)], dim=0.06)
    base = ["rooms/02_04_base"]
    sprite("02_04_pot", base + ["rooms/02_04_light"])
    sprite("02_04_sprout", base + ["rooms/02_04_sprout", "rooms/02_04_light"])
    sprite("02_04_lily", base + ["rooms/02_04_lily", "rooms/02_04_light_warm"])
    sprite("02_04_use1_1", base + ["rooms/02_04_seeds", "rooms/02_04_light"])
    sprite("02_04_use2_1", base + ["rooms/02_04_sprout", "rooms/02_04_water", "rooms/02_04_light"])
    hotspot("02_04", "zoom -> 05 (the attic door)", 40, 120, 190, 500)
    hotspot("02_04", "useParam1/useParam2.UseButton (the pot)", 380, 440, 180, 190)
    hotspot("02_04", "zoom -> 02_04_01 (above the pot, where the plant grows)", 360, 120, 220, 310)


def view_02_04_01():
    s = picture("rooms/02_04_01_base")
    wall(s, "hall", 0, 700)
    s.rect(0, 0, VIEW_W, 700, fill=NIGHT, opacity=0.2)
    floor(s, 700)
    pot(s, 360, 580, 360, 240, 3.2)
    o = picture("rooms/02_04_01_sprout")
    sprout(o, 360, 560, 2.4, 3.2)
    o = picture("rooms/02_04_01_bloom")
    lily(o, 360, 560, 1.05, 3.2)
    light_layer("rooms/02_04_01_light", [(360, 200, 300, "#b8cbe8", 0.18)], dim=0.12)
    base = ["rooms/02_04_01_base"]
    sprite("02_04_01_before", base + ["rooms/02_04_01_light"])
    sprite("02_04_01_after1", base + ["rooms/02_04_01_sprout", "rooms/02_04_01_light"])
    sprite("02_04_01_after2", base + ["rooms/02_04_01_bloom", "rooms/02_04_01_light"])


def build():
    view_02()
    view_02_01()
    view_02_02()
    view_02_03()
    view_02_03_01()
    view_02_04()
    view_02_04_01()
