"""The captain's quarters in the stern: the door back to the deck (left), a hat stand with a spare
moustache, the ship's motto on a banner, bookshelves with a globe, a skull on a plinth, Captain
Doughnutface at his desk (a quill, his rum and a book of gibberish on it), a potted palm, and
Nibbles the shark in his tank guarding a bottle of hot sauce, with a sign on the wall. A little
table in the foreground holds a book about pirating. Wider than the screen."""

import math

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect

from . import kit
from .kit import stand, shimmer, speech

FILE = "scene_captains_quarters.json"
W, H = 1500, 768
LOW, HIGH = 20, 300
WALL_BASE = 430
FLOOR_BOTTOM = 604

WALL = "#8a5a34"
WALL_DARK = "#6a4224"
PANEL = "#a26c40"
CARPET = "#8d2a3a"
CARPET_EDGE = "#e0b35a"
ICING = "#f29ab8"
DOUGH = "#e0a35c"
DOUGH_DARK = "#b87a3a"
COAT = "#2c4f8a"
COAT_DARK = "#1d3866"
SHARK = "#8ea6b8"
SHARK_BELLY = "#e8eef2"
WATER = "#8fd0dc"


def room(s):
    items = [kit.backdrop(s, WALL, 0, WALL_BASE)]
    items += kit.planks_v(-kit.BLEED, W + kit.BLEED, 250, WALL_BASE, 60, PANEL, WALL_DARK)
    items.append(rect(-kit.BLEED, 242, W + 2 * kit.BLEED, 14, st.WOOD_DARK, st.INK, 3))
    for x in range(-200, W + 400, 360):
        items.append(rect(x - 14, 0, 28, 246, st.WOOD_DARK, st.INK, 3))
    # the stern windows, with the sea beyond
    for x in (760, 1080):
        items += [rect(x - 70, 60, 140, 130, st.WOOD_DARK, st.INK, 4), rect(x - 58, 72, 116, 106, st.SKY_LIGHT, None),
                  rect(x - 58, 132, 116, 46, st.SEA_LIGHT, None), line([(x, 72), (x, 178)], st.WOOD_DARK, 5),
                  line([(x - 58, 125), (x + 58, 125)], st.WOOD_DARK, 5)]
    items += kit.floorboards(-kit.BLEED, W + kit.BLEED, WALL_BASE, H, 4, kit.FLOORBOARD, kit.FLOORBOARD_DARK)
    items.append(rect(-kit.BLEED, WALL_BASE - 6, W + 2 * kit.BLEED, 12, st.WOOD_DARK, st.INK, 3))
    items += [ellipse(960, 530, 430, 60, CARPET_EDGE, st.INK, 3), ellipse(960, 530, 400, 48, CARPET, None),
              ellipse(960, 530, 260, 28, None, CARPET_EDGE, 3)]
    # the ceiling beams and a lantern
    items += [rect(-kit.BLEED, 0, W + 2 * kit.BLEED, 36, st.WOOD_DARK, st.INK, 3),
              line([(560, 36), (560, 80)], st.IRON, 3), rrect(542, 80, 36, 48, 8, kit.LAMPLIGHT, st.INK, 3),
              circle(560, 104, 56, st.YELLOW, None, opacity=0.18)]
    return items


def exit_door(s):
    door = kit.door(0, 0, 150, 290, st.WOOD, st.WOOD_DARK)
    kids = [S([rect(-86, -300, 172, 300, st.WOOD_DARK, st.INK, 4)] + door + kit.light_arrow(0, 40, "left", 0.7)),
            S([rrect(-60, -346, 120, 36, 6, st.WOOD_LIGHT, st.INK, 3)]),
            T("Deck", -60, -344, 120, 30, 20, st.INK, True, "center"),
            stand(40, 56), shimmer(0, -150)]
    s.put(I(s.sym("ExitDoor", kids), "decor_Exit", 130, WALL_BASE + 2))


def hat_stand(s):
    stand_items = [kit.shadow(0, 0, 40, 8), ellipse(0, -4, 34, 8, st.WOOD_DARK, st.INK, 3), rect(-6, -250, 12, 246, st.WOOD,
                                                                                                  st.INK, 3),
                   line([(0, -240), (-40, -220)], st.WOOD, 6), line([(0, -240), (40, -220)], st.WOOD, 6),
                   circle(0, -256, 10, st.WOOD_LIGHT, st.INK, 2.5)]
    s.put(S(stand_items, x=300, y=WALL_BASE + 16))
    tash = s.sym("Moustache", [kit.hit_area(-46, -26, 92, 40), I("Item_Inventory_Moustache", None, 0, -6, scale=0.7),
                               stand(0, 224), shimmer(0, -6, 0.7)])
    s.put(I(tash, "item_Moustache", 300, WALL_BASE + 16 - 190))


def banner(s):
    items = [line([(-130, -330), (130, -330)], st.WOOD_DARK, 8),
             path("M -120 -326 L 120 -326 L 120 -250 L 0 -226 L -120 -250 Z", st.RED_DARK, st.INK, 3),
             path("M -110 -318 L 110 -318 L 110 -256 L 0 -236 L -110 -256 Z", None, st.GOLD, 2)]
    kids = [S(items), T("PLUNDER", -110, -316, 220, 30, 24, st.GOLD, True, "center"),
            T("RESPONSIBLY", -110, -290, 220, 26, 18, st.CREAM, True, "center"), stand(0, 70), shimmer(0, -280)]
    s.put(I(s.sym("Banner", kids), "decor_Banner", 430, WALL_BASE))


def bookshelves(s):
    w, h = 180, 300
    items = [rect(-w / 2, -h, w, h, st.WOOD_DARK, st.INK, 4)]
    colours = [st.RED, st.BLUE, st.GREEN, st.GOLD_DARK, st.PURPLE, st.ORANGE]
    for k in range(3):
        y = -h + 86 + k * 90
        items.append(rect(-w / 2 + 8, y, w - 16, 10, st.WOOD, st.INK, 2))
        if k == 0:
            continue
        x = -w / 2 + 14
        for j in range(7):
            bw = 16 + (j * 5) % 9
            items.append(rect(x, y - 62, bw, 62, colours[(j + k) % 6], st.INK, 2))
            x += bw + 2
    globe = s.sym("Globe", [
        S([rect(-6, -10, 12, 10, st.GOLD_DARK, st.INK, 2), ellipse(0, -2, 22, 6, st.GOLD_DARK, st.INK, 2),
           circle(0, -44, 34, st.SEA_LIGHT, st.INK, 3),
           path("M -20 -62 Q -4 -70 6 -56 Q 0 -44 -16 -46 Q -26 -52 -20 -62 Z M 10 -36 Q 24 -40 26 -26 Q 14 -16 8 -24 Z",
                st.GREEN, st.INK, 2),
           path("M -36 -44 Q 0 -86 30 -20", None, st.GOLD, 4)]),
        stand(0, 266), shimmer(0, -44, 0.8)])
    kids = [S(items), I(globe, "item_Globe", 0, -h + 80)]
    s.put(I(s.sym("BookShelves", kids), "decor_BookShelves", 650, WALL_BASE + 4))


def skull_bust(s):
    items = [kit.shadow(0, 0, 46, 8), rect(-34, -120, 68, 120, st.GREY_LIGHT, st.INK, 3), rect(-44, -134, 88, 18, st.GREY,
                                                                                               st.INK, 3),
             path("M -34 -136 Q -40 -196 0 -198 Q 40 -196 34 -136 Z", st.CREAM, st.INK, 3),
             ellipse(-13, -168, 10, 11, st.INK, None), ellipse(13, -168, 10, 11, st.INK, None),
             poly([(0, -156), (-5, -146), (5, -146)], st.INK, None),
             path("M -30 -194 Q 0 -214 30 -194 L 28 -184 Q 0 -198 -28 -184 Z", st.INK, None)]
    s.put(I(s.sym("SkullBust", [S(items), stand(-80, 60), shimmer(0, -160)]), "decor_SkullBust", 768, WALL_BASE + 10))


def captain_parts(s):
    """Captain Doughnutface: a ring doughnut in a captain's coat; the hole in the middle is his
    mouth. idle, talking."""
    tl = kit.Timeline().add("idle", ["closed"]).add("talking", kit.TALK)
    body = [path("M -80 0 Q -86 -110 -50 -130 L 50 -130 Q 86 -110 80 0 Z", COAT, st.INK, 4),
            path("M -20 -130 L 0 -60 L 20 -130 Z", st.WHITE, st.INK, 2.5)]
    for y in (-100, -70, -40):
        body += [circle(-30, y, 5, st.GOLD, st.INK, 1.5), circle(30, y, 5, st.GOLD, st.INK, 1.5)]
    body += [rect(-90, -128, 30, 14, st.GOLD, st.INK, 2), rect(60, -128, 30, 14, st.GOLD, st.INK, 2)]
    head = [circle(0, -200, 72, DOUGH, st.INK, 4),
            path("M -68 -206 Q -70 -270 0 -272 Q 70 -270 68 -206 Q 60 -180 48 -196 Q 36 -170 22 -192 Q 0 -168 -20 -192 "
                 "Q -36 -172 -48 -196 Q -60 -180 -68 -206 Z", ICING, st.INK, 3)]
    # sprinkles on the icing
    for k, (x, y) in enumerate(((-40, -240), (-10, -258), (30, -246), (50, -222), (-54, -216), (14, -226))):
        head.append(rect(x - 6, y - 2, 12, 4, (st.YELLOW, st.BLUE, st.WHITE, st.GREEN)[k % 4], None))
    hat = [path("M -110 -262 Q -60 -330 0 -336 Q 60 -330 110 -262 Q 0 -290 -110 -262 Z", st.INK, st.INK, 3),
           path("M -104 -266 Q 0 -292 104 -266", None, st.GOLD, 4), circle(0, -306, 12, st.GOLD, st.INK, 2),
           path("M -6 -318 L 6 -318 L 0 -296 Z", st.RED, None)]
    kids = [S(body + head + hat)]

    def face(m):
        hole = {"closed": (14, 8), "open": (22, 20), "mid": (18, 13)}[m]
        items = [ellipse(0, -196, hole[0] + 4, hole[1] + 3, DOUGH_DARK, st.INK, 3),
                 ellipse(0, -196, hole[0], hole[1], "#3b2516", None)]
        if m != "closed":
            items.append(ellipse(0, -190 + hole[1] * 0.3, hole[0] * 0.6, hole[1] * 0.4, st.PINK, None))
        items += kit.eyes(0, -236, 36, 8, -0.2) + kit.brows(0, -252, 38, 16, "calm")
        # a grand moustache over the hole
        items += [path("M 0 -218 Q -30 -230 -64 -206 Q -40 -214 -28 -204 Q -12 -214 0 -210 Z", st.INK, None),
                  path("M 0 -218 Q 30 -230 64 -206 Q 40 -214 28 -204 Q 12 -214 0 -210 Z", st.INK, None)]
        return items
    kids += kit.by_frames(tl.poses, face)
    for side in (-1, 1):
        kids.append(S([path("M %d -120 Q %d -60 %d -30" % (side * 74, side * 96, side * 60), None, st.INK, 16),
                       path("M %d -120 Q %d -60 %d -30" % (side * 74, side * 96, side * 60), None, COAT, 11),
                       circle(side * 56, -26, 12, DOUGH, st.INK, 2.5)]))
    return s.sym("Captain_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True, comment="idle, talking")


def desk(s):
    """The captain's desk, with him behind it and a quill, his rum and a book on it."""
    w, top = 340, -170
    captain = s.sym("Captain", [I(captain_parts(s), "parts"), speech(0, -340), stand(-40, 290),
                                shimmer(0, -220)])
    front = [rect(-w / 2, top, w, -top, st.WOOD, st.INK, 4), rrect(-w / 2 - 16, top - 20, w + 32, 26, 8, st.WOOD_LIGHT,
                                                                    st.INK, 4),
             rect(-w / 2 + 20, top + 26, 120, -top - 40, st.WOOD_DARK, st.INK, 3),
             rect(w / 2 - 140, top + 26, 120, -top - 40, st.WOOD_DARK, st.INK, 3),
             circle(-w / 2 + 80, top + 80, 7, st.GOLD, st.INK, 2), circle(w / 2 - 80, top + 80, 7, st.GOLD, st.INK, 2),
             kit.shadow(0, 0, w / 2 + 20, 14)]
    quill = s.sym("Feather", [kit.hit_area(-30, -90, 60, 94),
                              S([ellipse(0, -4, 20, 7, st.INK, st.INK, 2), rect(-14, -22, 28, 20, st.INK, st.INK, 2)]),
                              I("Item_Inventory_Feather", None, 8, -60, scale=0.8, rotation=20),
                              stand(-20, 268), shimmer(6, -60, 0.7)])
    rum = s.sym("DeskRum", [kit.hit_area(-22, -80, 44, 82), I("Item_Inventory_Rum", None, 0, -40, scale=0.8),
                            stand(-30, 268), shimmer(0, -40, 0.7)])
    book = s.sym("Book03", [kit.hit_area(-40, -30, 80, 34),
                            S([rect(-40, -22, 80, 22, st.PURPLE, st.INK, 3), rect(-36, -26, 72, 6, st.PAPER_LIGHT, st.INK, 2),
                               line([(-20, -12), (20, -12)], st.GOLD, 3)]),
                            stand(-30, 268), shimmer(0, -12, 0.7)])
    kids = [I(captain, "character_Donut", 0, top + 20, scale=0.74), S(front),
            I(quill, "item_Feather", -120, top - 18), I(rum, "decor_RumBottle", 124, top - 18),
            I(book, "decor_CapQ_Book03", 40, top - 18)]
    s.put(I(s.sym("CaptainsTable", kids), "decor_TableSide", 990, 480))


def shark_parts(s):
    """Nibbles: idle, talking (snapping), eating (a fish, then sleepy: he yawns at frame 40) ...
    sleeping (belly up, snoring)."""
    tl = kit.Timeline()
    tl.add("idle", [("swim", "closed", 0)])
    tl.add("talking", [("swim", m, 0) for m in kit.TALK])
    tl.add("eating", [("eat", "open", k) for k in range(36)])
    tl.add("sleeping", [("sleep", "closed", 0)])

    def body(pose):
        kind, m, k = pose
        if kind == "sleep":
            return [S([path("M -110 -10 Q -40 30 60 0 Q 80 -6 100 -20 L 120 -50 L 110 -10 L 124 20 L 96 4 Q 60 40 -60 30 "
                             "Q -110 20 -110 -10 Z", SHARK, st.INK, 3),
                        path("M -96 -4 Q -30 26 60 2 Q 0 30 -90 14 Z", SHARK_BELLY, None),
                        path("M -10 24 L 10 60 L 30 22 Z", SHARK, st.INK, 3),
                        line([(-80, -8), (-64, -8)], st.INK, 3), path("M -100 8 Q -90 14 -80 8", None, st.INK, 3)]),
                    T("z", 0, -70, 24, 26, 20, st.BLUE_DARK, True), T("Z", 20, -100, 30, 34, 28, st.BLUE_DARK, True)]
        open_ = {"closed": 0, "mid": 0.5, "open": 1}[m]
        if kind == "eat":
            open_ = 1 if k < 6 or 28 <= k < 34 else (0.3 if (k // 3) % 2 else 0)
        jaw = 22 * open_
        items = [path("M -120 0 Q -60 -50 60 -30 Q 90 -24 100 -10 L 130 -46 L 120 0 L 130 44 L 100 10 Q 80 30 60 30 "
                      "Q -60 46 -120 0 Z", SHARK, st.INK, 3),
                 path("M -110 6 Q -40 36 60 26 Q 0 44 -100 20 Z", SHARK_BELLY, None),
                 path("M -20 -40 L 10 -90 L 30 -34 Z", SHARK, st.INK, 3),
                 path("M -30 24 L -10 52 L 10 26 Z", SHARK, st.INK, 3),
                 path("M -122 2 L -76 %g L -76 %g Z" % (6 - jaw / 2, 10 + jaw), "#7a2a2a", st.INK, 2.5)]
        for j in range(4):
            x = -112 + j * 9
            items.append(poly([(x, 4 - jaw * 0.3), (x + 4, 12 - jaw * 0.2), (x + 8, 4 - jaw * 0.3)], st.WHITE, None))
        sleepy = kind == "eat" and k >= 24
        items += kit.eyes(-80, -14, 0, 8, -0.6, "droopy" if sleepy else "open")[:2]
        items += [line([(-94, -28), (-70, -24)], st.INK, 4)]
        for g in range(3):
            items.append(line([(-50 + g * 10, -10), (-54 + g * 10, 10)], st.INK, 2))
        out = [S(items)]
        if kind == "eat" and k < 8:
            # the drugged fish sinks toward his jaws
            out.append(S([path("M 0 0 q 16 -12 34 0 q -18 12 -34 0 Z", "#8fb86a", st.INK, 2)], x=-150 + k * 4, y=-60 + k * 8))
        return out
    return s.sym("Shark_Parts", kit.children_by_frames(tl.poses, body), frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="SharkAnims: idle, talking, eating ... sleeping (the yawn at frame 40)")


def fish_tank(s):
    """The tank on its stand: Nibbles swims in it over the hot sauce on the sand."""
    w, h, legs = 320, 230, 110
    stand_items = [kit.shadow(0, 0, w / 2 + 20, 12), rect(-w / 2, -legs, w, 20, st.WOOD_DARK, st.INK, 3),
                   rect(-w / 2 + 10, -legs + 20, 20, legs - 20, st.WOOD_DARK, st.INK, 3),
                   rect(w / 2 - 30, -legs + 20, 20, legs - 20, st.WOOD_DARK, st.INK, 3)]
    water = [rect(-w / 2, -legs - h, w, h, WATER, st.INK, 4),
             rect(-w / 2 + 4, -legs - h + 4, w - 8, 20, st.SKY_LIGHT, None),
             path("M %g %g Q %g %g %g %g L %g %g L %g %g Z" % (-w / 2 + 4, -legs - 30, 0, -legs - 56, w / 2 - 4, -legs - 30,
                                                             w / 2 - 4, -legs - 4, -w / 2 + 4, -legs - 4), "#e9d39a", None),
             path("M 100 -%g Q 90 -%g 104 -%g Q 118 -%g 106 -%g" % (legs + 30, legs + 80, legs + 120, legs + 160, legs + 190),
                  None, st.GREEN, 6)]
    glass = [rect(-w / 2, -legs - h, w, h, st.WHITE, st.INK, 4, fill_alpha=0.12),
             line([(-w / 2 + 20, -legs - h + 30), (-w / 2 + 50, -legs - h + 70)], st.WHITE, 5, opacity=0.6)]
    shark = s.sym("Shark", [I(shark_parts(s), "parts"), speech(-80, -90), stand(-240, 430), shimmer(-60, -20)])
    sauce = s.sym("HotSauce", [kit.hit_area(-22, -70, 44, 72), I("Item_Inventory_HotSauce", None, 0, -34, scale=0.8),
                               stand(20, 190), shimmer(0, -34, 0.7)])
    kids = [S(stand_items + water), I(sauce, "item_HotSauce", -90, -legs - 20),
            I(shark, "character_Shark", 40, -legs - 110, scale=0.72),
            I(s.sym("TankGlass", [S(glass)], mouse_enabled=False, mouse_children=False,
                    comment="the glass front; taps go through to what swims behind it"), None)]
    s.put(I(s.sym("FishTank", kids), "decor_FishTank", 1330, WALL_BASE + 50))
    sign = [rect(-80, -60, 160, 80, st.PAPER, st.INK, 3), circle(-54, -20, 16, st.RED, st.INK, 2.5),
            line([(-66, -32), (-42, -8)], st.WHITE, 4)]
    kids = [S(sign), T("DO NOT FEED", -40, -56, 116, 24, 15, st.RED_DARK, True, "center"),
            T("THE SHARK", -40, -32, 116, 24, 15, st.RED_DARK, True, "center"), stand(-110, 390),
            shimmer(30, -20)]
    s.put(I(s.sym("SharkSign", kids), "decor_SharkSign", 1330, 150))


def plant(s):
    items = [kit.shadow(0, 0, 46, 8), path("M -34 0 L 34 0 L 42 -70 L -42 -70 Z", st.ORANGE, st.INK, 3),
             rect(-46, -80, 92, 14, "#c96a26", st.INK, 3)]
    for ang, ln in ((-150, 120), (-120, 140), (-90, 150), (-60, 140), (-30, 120)):
        a = math.radians(ang)
        tip = (math.cos(a) * ln, -80 + math.sin(a) * ln)
        items.append(path("M 0 -80 Q %g %g %g %g Q %g %g 0 -80 Z" % (tip[0] * 0.5 - 20, tip[1] * 0.6 - 10, tip[0], tip[1],
                                                                     tip[0] * 0.5 + 20, tip[1] * 0.6 + 10),
                          st.LEAF, st.INK, 2.5))
    s.put(I(s.sym("Plant", [S(items)]), "decor_Plant", 220, WALL_BASE + 20))


def front_table(s):
    """The little table in the foreground: taps pass through it (its clip script) to whatever lies
    behind; the book on it still takes dropped items."""
    top = -150
    items = [rrect(-130, top - 14, 260, 26, 8, st.WOOD_LIGHT, st.INK, 4), rect(-120, top + 12, 240, 20, st.WOOD, st.INK, 3),
             line([(-100, top + 30), (-110, 0)], st.INK, 18), line([(-100, top + 30), (-110, 0)], st.WOOD, 12),
             line([(100, top + 30), (110, 0)], st.INK, 18), line([(100, top + 30), (110, 0)], st.WOOD, 12)]
    book = s.sym("Pirating101", [S([rect(-44, -30, 88, 30, st.RED_DARK, st.INK, 3), rect(-40, -34, 80, 6, st.PAPER_LIGHT,
                                                                                         st.INK, 2)]),
                                 T("PIRATING 101", -44, -28, 88, 24, 11, st.GOLD, True, "center"),
                                 stand(0, 60), shimmer(0, -16, 0.7)])
    sym = s.lib.add(FILE, "Scene_CapQ_Table_Front_519", kit.symbol(
        [S(items), I(book, "decor_Book_Pirating101", 10, top - 12)],
        comment="the table in front; its clip script lets taps through, the book included"))
    s.put(I(sym, "decor_TableFront", 460, 690))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_PirateShip_CaptainsQuarters", "CaptainsQuarters", W, H, LOW, HIGH)
    s.put(S(room(s)))
    exit_door(s)
    banner(s)
    bookshelves(s)
    hat_stand(s)
    skull_bust(s)
    desk(s)
    fish_tank(s)
    plant(s)
    front_table(s)
    s.ground([(40, WALL_BASE + 24), (W - 20, WALL_BASE + 24), (W - 20, FLOOR_BOTTOM), (40, FLOOR_BOTTOM)])
    s.overlay = [S([rect(-kit.BLEED, H - 10, W + 2 * kit.BLEED, 10, kit.FLOORBOARD_DARK, None)])]
    s.finish()
