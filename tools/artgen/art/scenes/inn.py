"""Outside the inn: the inn's front with its main door and the door to the side room, the inn sign
with a hen nesting on top (she flies off for corn; magic beans grown at its foot knock her egg
down), the Popcorn Colonel, the bard at his easel once he is sober, and paths to the forest (left)
and the village (right). Wider than the screen."""

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect, star_points

from art import items as itemart
from . import kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_inn.json"
W, H = 2000, 768
LOW, HIGH = 100, 700
WALL_BASE = 512
FLOOR_TOP, FLOOR_BOTTOM = 524, 752

TILE = "#9c4a33"
TILE_DARK = "#7a3423"
SOIL = "#6b4a2e"
STRAW = "#e0bf6a"
STRAW_DARK = "#b8923e"
HEN = "#f6efe2"
COMB = st.RED
POPCORN = "#fbf3d6"
POPCORN_SHADE = "#ecd28e"
OLIVE = "#6f7a3a"
OLIVE_DARK = "#4f5828"
BERET = "#8d2a4a"
SCARF = "#2f8f8c"
SMOCK = "#f7f1e3"


def inn_front():
    """The inn: a timber-framed house of two storeys under a tiled roof (its doors are exits)."""
    x0, x1 = 500, 1420
    upper = 300
    items = [
        # roof
        path("M %d %d L %d 70 L %d 70 L %d %d Z" % (x0 - 50, upper + 10, x0 + 120, x1 - 120, x1 + 50, upper + 10),
             TILE, st.INK, 4),
        rect(x1 - 260, 10, 60, 90, st.GREY, st.INK, 3), rect(x1 - 266, 4, 72, 16, st.GREY_DARK, st.INK, 3),
    ]
    for i, y in enumerate(range(100, upper, 42)):
        items.append(line([(x0 + 120 - (y - 70) * 0.74, y), (x1 - 120 + (y - 70) * 0.74, y)], TILE_DARK, 3))
    items += [
        rect(x0, upper, x1 - x0, WALL_BASE - upper, kit.PLASTER, st.INK, 4),
        rect(x0 + 30, 160, 150, upper - 150 + 2, kit.PLASTER, st.INK, 4),   # dormer
        path("M %d 166 L %d 110 L %d 166 Z" % (x0 + 18, x0 + 105, x0 + 192), TILE, st.INK, 4),
    ]
    items += kit.window(x0 + 105, 240, 70, 60)
    # timbers
    for x in range(x0, x1 + 1, 115):
        items.append(rect(x - 7, upper, 14, WALL_BASE - upper, kit.TIMBER, st.INK, 2))
    items.append(rect(x0, upper - 6, x1 - x0, 18, kit.TIMBER, st.INK, 3))
    items.append(rect(x0, 405, x1 - x0, 14, kit.TIMBER, st.INK, 2))
    for xa in range(x0, x1 - 100, 230):
        items.append(line([(xa + 8, 419), (xa + 107, WALL_BASE)], kit.TIMBER, 10))
    # windows of the taproom, glowing
    for cx in (620, 905, 1120):
        items += kit.window(cx, 350, 80, 64)
    items += kit.window(1370, 350, 50, 64)
    items.append(rect(x0 - 10, WALL_BASE - 12, x1 - x0 + 20, 14, st.GREY, st.INK, 3))
    return items


def backdrop(s):
    items = [kit.backdrop(s, "#bfe6e8", 0, 230), kit.backdrop(s, "#d6f0e6", 230, 360)]
    items.append(path("M %d 420 Q 300 280 700 340 Q 1100 250 1500 330 Q 1800 260 %d 320 L %d %d L %d %d Z" % (
        -kit.BLEED, W + kit.BLEED, W + kit.BLEED, WALL_BASE, -kit.BLEED, WALL_BASE), kit.FOLIAGE_FARTHER, None))
    for x, h, w in ((-100, 380, 260), (150, 420, 280), (340, 320, 220), (1560, 360, 240), (1760, 420, 280),
                    (1980, 380, 260), (2200, 400, 280)):
        items += kit.tree(x, WALL_BASE + 6, h, w, kit.BARK, kit.FOLIAGE_FAR, kit.FOLIAGE)
    items.append(kit.backdrop(s, kit.GRASS, WALL_BASE - 4))
    items.append(path("M %d %d Q 500 %d 1000 %d Q 1500 %d %d %d L %d %d L %d %d Z" % (
        -kit.BLEED, FLOOR_TOP + 60, FLOOR_TOP - 12, FLOOR_TOP - 14, FLOOR_TOP - 12, W + kit.BLEED, FLOOR_TOP + 40,
        W + kit.BLEED, FLOOR_BOTTOM + 40, -kit.BLEED, FLOOR_BOTTOM + 40), kit.DIRT, None))
    items.append(path("M 560 %d Q 620 640 520 %d" % (FLOOR_TOP, FLOOR_BOTTOM), None, kit.DIRT_DARK, 3))
    items.append(path("M 1300 %d Q 1240 650 1360 %d" % (FLOOR_TOP, FLOOR_BOTTOM), None, kit.DIRT_DARK, 3))
    items += kit.grass_tufts(-kit.BLEED, W + kit.BLEED, WALL_BASE + 2, 60, 18, kit.GRASS_DARK, 2)
    items += inn_front()
    return items


def exits(s):
    main = s.sym("ExitMainDoor", [
        S(kit.door(0, 0, 124, 186, st.WOOD, st.WOOD_DARK) +
          [rrect(-50, -232, 100, 34, 6, st.WOOD_LIGHT, st.INK, 3)]),
        T("Taproom", -50, -230, 100, 30, 17, st.INK, True, "center"),
        stand(0, 56), shimmer(0, -100)])
    side = s.sym("ExitSideDoor", [
        S(kit.door(0, 0, 100, 170, st.GREEN_DARK, st.WOOD_DARK, arch=False) +
          [line([(64, -150), (64, -120)], st.INK, 3), rect(52, -120, 24, 30, st.GOLD, st.INK, 3),
           circle(64, -105, 7, st.YELLOW, None, opacity=0.8),
           rrect(-46, -214, 92, 32, 6, st.WOOD_LIGHT, st.INK, 3)]),
        T("Rooms", -46, -212, 92, 28, 17, st.INK, True, "center"),
        stand(0, 56), shimmer(0, -90)])
    board, (fx, fy) = kit.signpost(180, 610, 160, 110, -1)
    forest = s.sym("ExitToForest", [S(kit.light_arrow(80, 660, "left", 1.1)), S(board),
                                    T("Forest", fx - 55, fy - 16, 110, 30, 20, st.INK, True, "center"),
                                    stand(140, 660), shimmer(180, 560)])
    board, (vx, vy) = kit.signpost(1890, 560, 150, 110, 1)
    village = s.sym("ExitToVillage", [S(kit.light_arrow(1950, 630, "right", 1.0)), S(board),
                                      T("Village", vx - 55, vy - 16, 110, 30, 20, st.INK, True, "center"),
                                      stand(1900, 628), shimmer(1890, 520)])
    s.put(I(main, "exit1", 760, WALL_BASE), I(side, "exit2", 1250, WALL_BASE), I(forest, "exit3"), I(village, "exit4"))


def notice(s):
    board = [rect(-80, -200, 160, 110, st.WOOD, st.INK, 3), rect(-70, -190, 140, 90, "#c9985e", None)]
    for x, y, r, c in ((-40, -150, -6, st.PAPER_LIGHT), (8, -158, 5, st.PAPER), (44, -140, -3, st.PAPER_LIGHT)):
        board += [rect(x - 20, y - 26, 40, 52, c, st.INK, 2), line([(x - 12, y - 12), (x + 10, y - 12)], st.INK_SOFT, 2),
                  line([(x - 12, y), (x + 12, y)], st.INK_SOFT, 2), line([(x - 12, y + 12), (x + 6, y + 12)], st.INK_SOFT, 2),
                  circle(x, y - 22, 3, st.RED, None)]
    s.put(I(s.sym("Notice", [S(board)]), "decor_Notice", 1010, WALL_BASE))


def hen_symbols(s):
    def hen(wing_up):
        wing = path("M -14 -16 Q 6 -%d 20 -18 Q 8 -6 -14 -10 Z" % (44 if wing_up else 24), HEN, st.INK, 2.5)
        return [
            path("M -30 -14 Q -34 -36 -18 -32 Q -10 -50 8 -40 Q 26 -44 30 -26 Q 36 -6 16 0 Q -16 4 -30 -14 Z",
                 HEN, st.INK, 3),
            path("M -30 -20 L -44 -34 L -40 -16 Z", HEN, st.INK, 2.5),                  # tail
            circle(24, -38, 12, HEN, st.INK, 3),                                          # head
            path("M 18 -50 Q 22 -60 26 -50 Q 30 -58 32 -48 Z", COMB, st.INK, 2),
            poly([(35, -40), (46, -36), (35, -33)], st.ORANGE, st.INK, 2),
            circle(27, -41, 2.6, st.INK, None),
            path("M 34 -30 Q 36 -24 32 -24", COMB, st.INK, 2),
            wing,
        ]
    bob = s.sym("Hen", [
        S(hen(False), frames=[1, 30]), S(hen(False), frames=[31, 40], rotation=6),
        S(hen(True), frames=[41, 44]), S(hen(False), frames=[45, 60]),
    ], frames=60, comment="the hen on her nest, looking about")
    fly = s.sym("HenFlying", [
        S(hen(True) + [line([(-6, 0), (-10, 12)], st.ORANGE, 3), line([(6, 0), (8, 12)], st.ORANGE, 3)], frames=[1, 4]),
        S(hen(False) + [line([(-6, 0), (-10, 12)], st.ORANGE, 3), line([(6, 0), (8, 12)], st.ORANGE, 3)], frames=[5, 8]),
    ], frames=8, comment="wings flapping")
    return bob, fly


def sign(s):
    """The inn sign, with everything the hen and the beans do around it.

    Frames 1-176: the hen flies off. growBeansStart (177) - growBeansFinish (250): the beanstalk
    climbs the post, nudges the nest (eggFall) and the egg bounces down (thud1-3) to the ground."""
    bob, fly = hen_symbols(s)
    post_top = -330
    nest_y = post_top - 8
    items = [
        kit.shadow(0, 2, 46, 9),
        rect(-10, post_top, 20, -post_top, st.WOOD_DARK, st.INK, 3),
        rect(-10, -300, 150, 14, st.WOOD_DARK, st.INK, 3),
        line([(30, -286), (30, -270)], st.IRON, 3), line([(125, -286), (125, -270)], st.IRON, 3),
        rrect(10, -272, 136, 88, 8, st.WOOD_LIGHT, st.INK, 3),
        rrect(18, -264, 120, 72, 6, "#2f5c3c", None),
    ]
    # a frothing tankard painted on the board
    items += [rect(40, -246, 34, 40, st.GOLD, st.INK, 2.5), path("M 74 -238 Q 90 -232 74 -216", None, st.INK, 4),
              path("M 38 -246 Q 44 -260 56 -250 Q 64 -262 76 -248 Z", st.WHITE, st.INK, 2)]
    kids = [S(items), T("INN", 80, -246, 56, 34, 22, st.CREAM, True, "center")]

    # the soil at the foot of the post, and the beans planted in it
    soil = s.sym("Soil", [kit.hit_area(-50, -22, 100, 36),
                          S([ellipse(0, -2, 46, 13, SOIL, st.INK, 3), ellipse(-12, -6, 8, 3, "#4f3520", None),
                             ellipse(14, -1, 6, 2.5, "#4f3520", None)]),
                          stand(-70, 16), shimmer(0, -20, 0.7)])
    kids.append(I(soil, "decor_Soil", -62, 0))
    beans = s.sym("PlantedBeans", [
        S([path("M 0 -6 Q -2 -22 4 -34", None, st.GREEN_DARK, 4),
           path("M 4 -30 Q 16 -40 22 -30 Q 12 -24 4 -30 Z", st.LEAF, st.INK, 2),
           path("M 2 -22 Q -10 -30 -16 -22 Q -6 -16 2 -22 Z", st.LEAF, st.INK, 2),
           ellipse(-14, -4, 7, 5, "#9be36e", st.INK, 2), ellipse(14, -3, 7, 5, st.LEAF, st.INK, 2)]),
        stand(-70, 16), shimmer(0, -26, 0.6)])
    kids.append(I(beans, "item_MagicBeans", -62, 0, visible=False))

    # the beanstalk: grows from the soil up the post during the grow stretch
    stalk = [path("M -62 0 C -100 -80 -10 -140 -40 -200 C -70 -260 -10 -300 -18 %d" % (nest_y + 6), None, st.INK, 13),
             path("M -62 0 C -100 -80 -10 -140 -40 -200 C -70 -260 -10 -300 -18 %d" % (nest_y + 6), None, st.GREEN, 8)]
    for lx, ly, flip in ((-78, -60, -1), (-36, -130, 1), (-52, -215, -1), (-30, -280, 1)):
        stalk.append(path("M %g %g q %g -26 %g -8 q %g 10 %g 8 Z" % (lx, ly, flip * 26, flip * 40, flip * -14, flip * -40),
                          st.LEAF, st.INK, 2.5))
    grow = S(stalk, frames=[177, 250], y=0)
    keyed(grow, [(177, {"scaleY": 0.04}), (205, {"scaleY": 1})])
    kids.append(grow)

    # the nest on top, nudged by the beanstalk
    nest = S([ellipse(0, 0, 38, 12, STRAW, st.INK, 3), path("M -34 -2 Q -10 6 30 -4 M -26 4 Q 0 10 24 4", None,
                                                             STRAW_DARK, 2)])
    keyed(nest, [(1, {"x": 0, "y": nest_y + 10, "rotation": 0}), (196, {"rotation": 0}), (200, {"rotation": -14}),
                 (208, {"rotation": 0})])
    kids.append(nest)

    # the hen on her nest, and the hen flying away
    hen = s.sym("Chicken", [kit.hit_area(-40, -60, 90, 64), I(bob, None), stand(-110, -nest_y + 14),
                            shimmer(4, -30, 0.8)])
    kids.append(I(hen, "animal_Chicken", 0, nest_y + 6))
    flight = I(fly, None, frames=[2, 172])
    keyed(flight, [(2, {"x": 0, "y": nest_y, "scale": 1}), (30, {"x": 70, "y": nest_y - 70, "scale": 1}),
                   (80, {"x": 250, "y": nest_y - 150, "scale": 0.85}), (130, {"x": 480, "y": nest_y - 230, "scale": 0.65}),
                   (150, {"x": 600, "y": nest_y - 250, "scale": 0.5}), (172, {"x": 760, "y": nest_y - 300, "scale": 0.35})])
    kids.append(flight)

    # the egg: in the nest until the beanstalk knocks it off, then bouncing down to the ground
    egg_rest = (70, -16)
    egg = s.sym("ChickenEgg", [kit.hit_area(-22, -24, 44, 44),
                               S(itemart.chicken_egg(), scale=0.56),
                               stand(-110, -nest_y + 12), stand(30, 28, 2),
                               shimmer(0, -4, 0.6)])
    egg_child = I(egg, "item_ChickenEgg", visible=False)
    keyed(egg_child, [(1, {"x": 6, "y": nest_y - 4, "rotation": 0}), (200, {"x": 6, "y": nest_y - 4, "rotation": 0}),
                      (206, {"x": 40, "y": nest_y - 20, "rotation": 60}), (212, {"x": 78, "y": -283, "rotation": 150}),
                      (218, {"x": 100, "y": -318, "rotation": 220}), (228, {"x": 112, "y": -16, "rotation": 400}),
                      (233, {"x": 92, "y": -44, "rotation": 440}), (238, {"x": egg_rest[0], "y": egg_rest[1],
                                                                           "rotation": 480}),
                      (250, {"x": egg_rest[0], "y": egg_rest[1], "rotation": 480})])
    kids.append(egg_child)
    kids += [stand(-140, 18), shimmer(0, -170)]
    labels = {"growBeansStart": 177, "eggFall": 200, "thud1": 212, "thud2": 228, "thud3": 238, "growBeansFinish": 250}
    sym = s.sym("Sign", kids, frames=250, labels=labels,
                comment="1-176 the hen flies off; growBeansStart-growBeansFinish the beans grow and the egg drops")
    s.put(I(sym, "decor_Sign", 1600, 604))


def colonel_parts(s):
    tl = kit.Timeline()
    tl.add("idle", ["closed"])
    tl.add("talking", kit.TALK)
    tl.add("putOnMoustache", ["closed"] * 30)
    tl.labels["finishPutOn"] = tl.frames + 1
    tl.add(None, ["smile"])
    # the kernel: puffs around a round body
    puffs = [(0, -96, 44), (-34, -80, 30), (34, -80, 30), (-26, -122, 28), (26, -122, 28), (0, -138, 26),
             (-38, -52, 24), (38, -52, 24), (0, -48, 34)]
    body = [line([(-14, -30), (-16, -4)], st.INK, 8), line([(14, -30), (16, -4)], st.INK, 8),
            ellipse(-20, -2, 16, 7, st.INK, None), ellipse(20, -2, 16, 7, st.INK, None)]
    body += [circle(x, y, r, POPCORN_SHADE, st.INK, 3) for x, y, r in puffs]
    body += [circle(x - r * 0.15, y - r * 0.15, r * 0.78, POPCORN, None) for x, y, r in puffs]
    body += [
        path("M -44 -96 L 40 -40 L 34 -32 L -48 -86 Z", st.RED, st.INK, 2.5),                 # sash
        rrect(-62, -104, 28, 12, 4, st.GOLD, st.INK, 2.5), rrect(34, -104, 28, 12, 4, st.GOLD, st.INK, 2.5),
        circle(-14, -64, 7, st.GOLD, st.INK, 2), circle(2, -60, 7, st.BLUE, st.INK, 2),
    ]
    cap = [path("M -36 -150 Q -30 -186 0 -188 Q 30 -186 36 -150 Z", OLIVE, st.INK, 3),
           path("M -40 -150 Q 0 -140 44 -150 Q 50 -142 40 -138 Q 0 -130 -40 -140 Z", OLIVE_DARK, st.INK, 3),
           poly(star_points(0, -166, 9, 4, 5), st.GOLD, st.INK, 1.5)]
    kids = [S(body)]

    def face(m):
        return (kit.eyes(0, -118, 26, 7.5, 0.2) + kit.brows(0, -131, 28, 14, "raised") +
                [circle(13, -118, 10, None, st.GOLD_DARK, 2.5), line([(22, -114), (28, -92)], st.GOLD_DARK, 1.5),
                 ellipse(2, -106, 6, 5, POPCORN_SHADE, st.INK, 2)] + kit.mouth(2, -92, 18, m))
    kids += kit.by_frames(tl.poses, face)
    kids.append(S(cap))
    # his right arm (viewer's right) lifts the moustache to his lip
    arm = S([path("M 0 0 Q 10 22 4 40", None, st.INK, 11), path("M 0 0 Q 10 22 4 40", None, OLIVE, 6),
             circle(4, 44, 8, st.WHITE, st.INK, 2.5)])
    keyed(arm, [(1, {"x": 46, "y": -86, "rotation": 0}), (10, {"rotation": 0}), (22, {"rotation": 138}),
                (30, {"rotation": 138}), (40, {"rotation": 0})])
    kids.append(S([path("M 0 0 Q -10 22 -4 40", None, st.INK, 11), path("M 0 0 Q -10 22 -4 40", None, OLIVE, 6),
                   circle(-4, 44, 8, st.WHITE, st.INK, 2.5)], x=-46, y=-86))
    moustache = s.sym("PopcornMoustache", [S(itemart.moustache(st.YELLOW, st.GOLD_DARK), scale=0.52),
                                           shimmer(0, -4, 0.5)])
    lip = {"x": 2, "y": -99}
    m = I(moustache, "moustache", visible=False)
    keyed(m, [(1, dict(lip)), (9, dict(lip)), (10, {"x": 50, "y": -40}), (22, dict(lip)), (tl.frames, dict(lip))])
    kids.append(m)
    kids.append(arm)
    return s.sym("Colonel_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="PopcornAnims: idle, talking, putOnMoustache ... finishPutOn; holds the moustache")


def colonel(s):
    parts = colonel_parts(s)
    p = I(parts, "parts")
    keyed(p, [(1, {"y": 0}), (20, {"y": -2}), (40, {"y": 0})])
    sym = s.lib.add(FILE, "Character_ANIM_PopcornColonol_114", kit.symbol([
        S([kit.shadow(0, 2, 50, 10)]), p, speech(4, -196), stand(-140, 10), shimmer(-4, -58)],
        frames=40, comment="the Popcorn Colonel; his clip script starts him at a random frame"))
    s.put(I(sym, "character_Popcorn", 1790, 690))


def bard_parts(s):
    """The bard at his easel. Labels: idle, talking, paint (13) - 62: he paints the large egg."""
    tl = kit.Timeline()
    tl.add("idle", [("smile", 0)])
    tl.add("talking", [(m, 0) for m in kit.TALK] + [("closed", 0)] * 3)
    tl.add("paint", [("closed" if f % 10 < 6 else "smile", f) for f in range(50)])
    assert tl.frames == 62 and tl.frame_of("paint") == 13
    body = [
        line([(-12, -60), (-14, -4)], "#3b3b58", 10), line([(12, -60), (14, -4)], "#3b3b58", 10),
        ellipse(-16, -2, 14, 6, st.INK, None), ellipse(18, -2, 14, 6, st.INK, None),
        path("M -30 -60 Q -34 -120 -20 -130 L 20 -130 Q 34 -120 30 -60 Z", SMOCK, st.INK, 3),
        circle(-12, -90, 4, st.RED, None), circle(10, -78, 5, st.BLUE, None), circle(4, -108, 3.5, st.GOLD, None),
        path("M -20 -130 Q 0 -118 20 -130 L 16 -112 Q 0 -104 -16 -112 Z", SCARF, st.INK, 2.5),
        path("M 12 -116 L 22 -70 L 10 -72 Z", SCARF, st.INK, 2.5),
        rect(-6, -142, 12, 14, st.SKIN, st.INK, 2.5),
        ellipse(0, -160, 22, 24, st.SKIN, st.INK, 3),
        path("M -8 -140 Q 0 -128 8 -140 Q 0 -134 -8 -140 Z", st.HAIR, st.INK, 2),                  # goatee
        path("M -26 -172 Q -20 -196 6 -194 Q 30 -192 26 -172 Q 0 -178 -26 -172 Z", BERET, st.INK, 3),
        circle(4, -196, 4, BERET, st.INK, 2),
    ]
    palette = [path("M -46 -76 Q -60 -96 -38 -100 Q -20 -102 -24 -86 Q -28 -72 -46 -76 Z", "#d9b48a", st.INK, 2.5),
               circle(-44, -90, 4, st.RED, None), circle(-34, -94, 4, st.BLUE, None),
               circle(-30, -84, 4, st.GREEN, None)]
    kids = [S(body + palette)]

    def face(pose):
        m, f = pose
        return (kit.eyes(2, -164, 18, 5.5, 0.3 if f == 0 else 0.9) + kit.brows(2, -174, 18, 10, "raised") +
                [ellipse(8, -154, 5, 4, st.SKIN_SHADE, st.INK, 2)] + kit.mouth(4, -146, 14, m))
    kids += kit.by_frames(tl.poses, face)
    # the brush arm: still while he talks, dabbing at the egg while he paints
    arm = S([path("M 0 0 Q 16 14 26 4", None, st.INK, 10), path("M 0 0 Q 16 14 26 4", None, SMOCK, 5),
             line([(26, 4), (48, -16)], st.WOOD_DARK, 4), circle(49, -17, 4, st.RED, None)])
    track = [(1, {"x": 24, "y": -116, "rotation": 0}), (13, {"rotation": 0})]
    for k, f in enumerate(range(16, 62, 6)):
        track.append((f, {"rotation": -18 if k % 2 == 0 else 6}))
    track.append((62, {"rotation": 0}))
    keyed(arm, track)
    kids.append(arm)
    # the large egg on the easel's ledge, getting its dragon scales one stroke after another
    egg = S(itemart.large_egg(), frames=[13, 62], x=92, y=-120, scale=0.7)
    kids.append(egg)
    painted = itemart.large_egg_painted()
    for start, share in ((24, 0.35), (38, 0.7), (52, 1.0)):
        kids.append(S(painted[:max(2, int(len(painted) * share))], frames=[start, 62], x=92, y=-120, scale=0.7))
    return s.sym("Bard_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="ArtistAnims: idle, talking, paint 13-62")


def bard(s):
    parts = bard_parts(s)
    easel = [line([(62, 0), (92, -180)], st.WOOD_DARK, 7), line([(122, 0), (92, -180)], st.WOOD_DARK, 7),
             line([(92, -120), (100, 0)], st.WOOD_DARK, 6), rect(56, -94, 72, 8, st.WOOD, st.INK, 2)]
    canvas = [rect(46, -196, 92, 74, st.CREAM, st.INK, 3),
              path("M 56 -136 Q 80 -178 104 -150 Q 118 -170 130 -140 L 130 -128 L 56 -128 Z", st.SKY_LIGHT, None),
              circle(112, -180, 9, st.YELLOW, None)]
    sym = s.sym("Bard", [S([kit.shadow(30, 2, 90, 12)] + easel + canvas), I(parts, "parts"),
                         speech(0, -210), stand(210, 6), shimmer(-4, -90)])
    s.put(I(sym, "character_Artist", 300, 655, visible=False))


def decor(s):
    shrooms = []
    for dx, h, w, c in ((-40, 50, 60, st.RED), (0, 80, 90, st.ORANGE), (40, 44, 54, st.RED), (70, 30, 36, st.ORANGE)):
        shrooms += kit.mushroom(dx, 0, h, w, c, st.CREAM, st.WHITE)
    s.put(I(s.sym("Mushrooms", [S(shrooms)]), "decor_Mushrooms", 570, WALL_BASE + 10))
    s.put(I(s.sym("BushRight", [S(kit.bush(0, 0, 170, 110, kit.FOLIAGE, kit.FOLIAGE_DARK, st.RED))]),
            "decor_BushRight", 1470, WALL_BASE + 14))


def front_trees(s):
    items = kit.tree(-180, 0, 640, 380, kit.BARK, kit.FOLIAGE, kit.FOLIAGE_DARK, lean=50)
    items += kit.tree(2180, 0, 640, 380, kit.BARK, kit.FOLIAGE, kit.FOLIAGE_DARK, lean=-50)
    items += kit.bush(-30, 0, 240, 120) + kit.bush(2030, 0, 240, 120)
    return I(s.sym("FrontTrees", [S(items)]), "decor_FrontTrees", 0, 800)


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Inn", "Inn", W, H, LOW, HIGH)
    s.put(S(backdrop(s)))
    exits(s)
    notice(s)
    decor(s)
    bard(s)
    sign(s)
    colonel(s)
    s.put(front_trees(s))
    left = s.ground([(0, 596), (270, 584), (270, 724), (0, 738)])
    yard = s.ground([(210, FLOOR_TOP + 8), (1840, FLOOR_TOP + 4), (1880, 560), (1880, FLOOR_BOTTOM), (210, FLOOR_BOTTOM)])
    right = s.ground([(1800, 572), (2000, 580), (2000, 700), (1800, 716)])
    s.link(left, yard, 240, 655)
    s.link(yard, right, 1840, 640)
    s.overlay = [S(kit.grass_tufts(-kit.BLEED, W + kit.BLEED, H + 6, 80, 34, kit.GRASS_DARK, 4) +
                   kit.grass_tufts(-kit.BLEED, W + kit.BLEED, H + 8, 110, 26, kit.GRASS, 7))]
    s.finish()
