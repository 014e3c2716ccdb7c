"""The inn's taproom: the front door (left), the stove with the kettle, antlers and a poster on the
wall, a broom, the bar with the barkeeper, the arch to the side room (right), Red and Maria at
one table with Red's chocolate milk, the drunk bard slumped over the other, a coil of string on
the floor, and the ceiling beams with the pony sign. Wider than the screen."""

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect

from art import items as itemart
from . import kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_inn_main.json"
W, H = 1700, 768
LOW, HIGH = 200, 500
WALL_BASE = 476
FLOOR_TOP, FLOOR_BOTTOM = 486, 748

TABLE = "#9b6a3e"
TABLE_TOP = "#b8834f"
IRON_STOVE = "#3d4247"
RED_HAIR = "#d4552c"
RED_HAIR_DARK = "#a43a1c"
VEST = "#4c7a3f"
MARIA_HAIR = "#f5d453"
MARIA_HAIR_SHADE = "#d9ae2c"
DRESS = "#d9678e"
BERET = "#8d2a4a"
SCARF = "#2f8f8c"
SMOCK = "#f7f1e3"
APRON = "#f2efe6"


def room(s):
    items = [kit.backdrop(s, kit.PLASTER, 0, WALL_BASE)]
    # plaster above, boards below, a rail between
    items += kit.planks_v(-kit.BLEED, W + kit.BLEED, 300, WALL_BASE, 46, kit.WALL_WOOD, kit.WALL_WOOD_DARK)
    items.append(rect(-kit.BLEED, 292, W + 2 * kit.BLEED, 14, kit.TIMBER, st.INK, 3))
    for x in range(-300, W + 400, 330):
        items.append(rect(x - 12, 40, 24, 254, kit.TIMBER, st.INK, 3))
    items += kit.floorboards(-kit.BLEED, W + kit.BLEED, WALL_BASE, H, 5, kit.FLOORBOARD, kit.FLOORBOARD_DARK)
    items.append(rect(-kit.BLEED, WALL_BASE - 6, W + 2 * kit.BLEED, 12, kit.TIMBER, st.INK, 3))
    items += kit.window(540, 190, 90, 80, "#a9d6e0")
    # the bar's back wall: shelves of bottles
    for y in (150, 230):
        items.append(rect(1000, y, 420, 12, kit.TIMBER, st.INK, 3))
        for i, x in enumerate(range(1016, 1400, 38)):
            c = (st.GREEN, st.RED_DARK, st.GOLD_DARK, st.BLUE_DARK)[(i + y // 10) % 4]
            items.append(rrect(x, y - 46, 20, 46, 6, c, st.INK, 2))
            items.append(rect(x + 6, y - 56, 8, 12, st.WOOD_LIGHT, st.INK, 1.5))
    items.append(rrect(1300, 250, 80, 60, 6, st.WOOD, st.INK, 3))   # a cask on its side
    items.append(circle(1340, 280, 22, st.WOOD_LIGHT, st.INK, 3))
    items.append(rect(1336, 296, 8, 16, st.IRON, st.INK, 2))
    return items


def exits(s):
    hero = s.hero_height(WALL_BASE + 40)
    front = s.sym("ExitFrontDoor", [
        S([rect(-80, -272, 160, 272, kit.TIMBER, st.INK, 4)] + kit.door(0, 0, 136, 262, st.WOOD, st.WOOD_DARK) +
          kit.light_arrow(0, 30, "left", 0.7)),
        stand(0, 44), shimmer(0, -140)])
    arch_h = hero * 1.2
    side = s.sym("ExitArch", [
        S([path("M -78 0 L -78 %g Q -78 %g 0 %g Q 78 %g 78 %g L 78 0 Z" % (-arch_h + 70, -arch_h, -arch_h, -arch_h,
                                                                       -arch_h + 70), kit.TIMBER, st.INK, 4),
           path("M -62 0 L -62 %g Q -62 %g 0 %g Q 62 %g 62 %g L 62 0 Z" % (-arch_h + 74, -arch_h + 14, -arch_h + 14,
                                                                       -arch_h + 14, -arch_h + 74), "#f6dc9a", st.INK, 3),
           rect(-40, -110, 34, 110, "#e6c77f", None), rect(6, -150, 40, 150, "#ecd08c", None),
           rrect(-64, -arch_h - 44, 128, 34, 6, st.WOOD_LIGHT, st.INK, 3)] +
          kit.light_arrow(0, -24, "up", 0.5)),
        T("Rooms", -64, -arch_h - 42, 128, 30, 18, st.INK, True, "center"),
        stand(0, -8), shimmer(0, -150)])
    s.put(I(front, "exit2", 140, WALL_BASE), I(side, "exit1", 1560, WALL_BASE))


def wall_things(s):
    antlers = [rrect(-34, -30, 68, 56, 10, st.WOOD, st.INK, 3), ellipse(0, -4, 16, 20, st.BROWN, st.INK, 3)]
    for side in (-1, 1):
        antlers.append(path("M %g -16 Q %g -60 %g -90 M %g -52 Q %g -62 %g -80 M %g -70 Q %g -86 %g -96" % (
            side * 12, side * 40, side * 30, side * 34, side * 56, side * 62, side * 30, side * 14, side * 12),
            None, st.INK, 10))
        antlers.append(path("M %g -16 Q %g -60 %g -90 M %g -52 Q %g -62 %g -80 M %g -70 Q %g -86 %g -96" % (
            side * 12, side * 40, side * 30, side * 34, side * 56, side * 62, side * 30, side * 14, side * 12),
            None, "#efe2c4", 5))
    s.put(I(s.sym("Antlers", [S(antlers), shimmer(0, -50), stand(0, WALL_BASE - 200 + 60)]), "decor_Antlers", 690, 190))
    poster = [rect(-52, -70, 104, 140, st.PAPER, st.INK, 3), rect(-44, -62, 88, 124, "#f3d27a", None),
              rect(-20, -20, 40, 50, st.GOLD, st.INK, 2.5), path("M 20 -12 Q 38 -4 20 16", None, st.INK, 5),
              path("M -24 -20 Q -18 -40 -2 -30 Q 8 -44 24 -28 Z", st.WHITE, st.INK, 2.5)]
    s.put(I(s.sym("InnPoster", [S(poster), T("ALE", -44, -60, 88, 34, 26, st.RED_DARK, True, "center"),
                                shimmer(0, 0), stand(0, WALL_BASE - 370 + 60)]), "decor_InnPoster", 790, 370))


def stove(s):
    body = [
        rect(-14, -560, 28, 400, IRON_STOVE, st.INK, 3),
        rrect(-80, -170, 160, 150, 12, IRON_STOVE, st.INK, 4),
        rect(-90, -176, 180, 18, "#555b62", st.INK, 3),
        rrect(-50, -130, 100, 70, 10, "#2a2d31", st.INK, 3),
        path("M -40 -70 Q -30 -110 -10 -90 Q 0 -124 14 -92 Q 30 -112 40 -70 Z", st.ORANGE, None),
        path("M -26 -70 Q -18 -96 -4 -82 Q 6 -104 16 -82 Q 26 -94 28 -70 Z", st.YELLOW, None),
        line([(-50, -96), (50, -96)], st.INK, 3), line([(-50, -80), (50, -80)], st.INK, 3),
        rect(-70, -20, 20, 20, IRON_STOVE, st.INK, 3), rect(50, -20, 20, 20, IRON_STOVE, st.INK, 3),
    ]
    s.put(I(s.sym("InnStove", [S(body), stand(0, 64), shimmer(-50, -140)]), "decor_InnStove", 370, WALL_BASE + 8))
    kettle = [path("M 30 -30 Q 54 -44 58 -64", None, st.INK, 9), path("M 30 -30 Q 54 -44 58 -64", None, st.STEEL, 5),
              path("M -34 0 Q -40 -50 0 -54 Q 40 -50 34 0 Z", st.STEEL, st.INK, 3),
              path("M -20 -54 Q 0 -86 20 -54", None, st.INK, 4),
              circle(0, -60, 6, st.STEEL_DARK, st.INK, 2),
              ellipse(-12, -30, 6, 12, st.WHITE, None, opacity=0.5),
              path("M 56 -68 Q 50 -90 62 -104 M 64 -70 Q 74 -92 66 -110", None, st.GREY_LIGHT, 4, opacity=0.8)]
    s.put(I(s.sym("Kettle", [kit.hit_area(-44, -96, 110, 100), S(kettle), shimmer(0, -40, 0.8)]), "item_Coffee",
            380, WALL_BASE + 8 - 176))


def broom(s):
    items = [line([(-4, -250), (8, -40)], st.INK, 11), line([(-4, -250), (8, -40)], st.WOOD_LIGHT, 6),
             path("M -16 -46 L 30 -46 L 44 0 L -24 0 Z", st.YELLOW, st.INK, 3),
             rect(-10, -56, 34, 14, st.WOOD_DARK, st.INK, 2.5)]
    for x in (-14, -2, 10, 22, 34):
        items.append(line([(x * 0.8 + 2, -40), (x, -2)], st.GOLD_DARK, 2))
    s.put(I(s.sym("Broom", [kit.hit_area(-30, -256, 80, 256), S(items), stand(-30, 54), shimmer(4, -130)]),
            "item_Broom", 900, WALL_BASE + 4))


def bar(s):
    """The barkeeper behind his counter, polishing a mug while he waits."""
    tl = kit.Timeline().add("idle", ["closed"]).add("talking", kit.TALK)
    body = [
        path("M -52 -90 Q -56 -170 -40 -186 L 40 -186 Q 56 -170 52 -90 Z", st.WHITE, st.INK, 3),
        path("M -40 -150 L 40 -150 L 46 -90 L -46 -90 Z", APRON, st.INK, 3),
        rect(-8, -196, 16, 14, st.SKIN, st.INK, 2.5),
        ellipse(0, -226, 32, 36, st.SKIN, st.INK, 3),
        ellipse(-31, -226, 6, 9, st.SKIN_SHADE, st.INK, 2.5), ellipse(31, -226, 6, 9, st.SKIN_SHADE, st.INK, 2.5),
        path("M -28 -236 Q -32 -262 0 -262 Q 32 -262 28 -236 Q 0 -252 -28 -236 Z", st.SKIN_SHADE, None),
        rect(-40, -176, 18, 8, st.RED, None), rect(22, -176, 18, 8, st.RED, None),
    ]
    kids = [S(body)]

    def face(m):
        return (kit.eyes(0, -232, 24, 6, 0) + kit.brows(0, -244, 26, 14, "calm") +
                [ellipse(0, -218, 9, 8, st.SKIN_SHADE, st.INK, 2.5)] + kit.mouth(0, -198, 16, m) +
                [path("M -4 -208 Q -24 -214 -40 -198 Q -30 -206 -24 -200 Q -14 -212 -2 -204 Z", st.INK, None),
                 path("M 4 -208 Q 24 -214 40 -198 Q 30 -206 24 -200 Q 14 -212 2 -204 Z", st.INK, None)])
    kids += kit.by_frames(tl.poses, face)
    parts = s.sym("Barkeeper_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                  comment="idle, talking")
    # polishing: a cloth goes round and round a mug held over the counter
    mug = S([rect(-14, -18, 28, 34, "#d8ecef", st.INK, 2.5),
             path("M 14 -10 Q 26 -4 14 8", None, st.INK, 3)])
    keyed(mug, [(1, {"x": 40, "y": -168}), (20, {"x": 44, "y": -172}), (40, {"x": 40, "y": -168})])
    cloth = S([path("M -14 -8 Q 0 -20 14 -8 Q 8 10 -10 8 Z", st.WHITE, st.INK, 2.5)])
    keyed(cloth, [(1, {"x": 30, "y": -160}), (10, {"x": 52, "y": -176}), (20, {"x": 40, "y": -190}),
                  (30, {"x": 26, "y": -174}), (40, {"x": 30, "y": -160})])
    sym = s.sym("Barkeeper", [I(parts, "parts"), mug, cloth, speech(0, -270), stand(-150, 80), shimmer(-34, -170)], frames=40)
    s.put(I(sym, "character_Barkeeper", 1200, WALL_BASE + 10))
    counter = [rect(980, 360, 440, 130, TABLE, st.INK, 4), rect(966, 346, 468, 22, TABLE_TOP, st.INK, 4)]
    for x in range(1010, 1400, 84):
        counter.append(rect(x, 384, 56, 84, "#86582f", st.INK, 2.5))
    s.put(S(counter))


def stool(s, name, x, base, k=1.0):
    """One of the seven stools (they share a drawing)."""
    sym = s.prefix + "_Stool"
    if not s.lib.has(sym):
        s.sym("Stool", [S([line([(-20, -50), (-28, 0)], st.INK, 9), line([(-20, -50), (-28, 0)], st.WOOD, 5),
                           line([(20, -50), (28, 0)], st.INK, 9), line([(20, -50), (28, 0)], st.WOOD, 5),
                           line([(-24, -22), (24, -22)], st.WOOD_DARK, 5),
                           ellipse(0, -54, 34, 11, st.WOOD_LIGHT, st.INK, 3)])])
    return I(sym, name, x, base, scale=k)


def red_parts(s):
    """Red, a big red-bearded man who will not part with his chocolate milk.

    idle, talking, idleLeft (looks at the hero), angry, talkingRight (to Maria), getMuffin ->
    idleMuffin (he has the muffin)."""
    tl = kit.Timeline()
    tl.add("idle", [(0, "calm", "closed")])
    tl.add("talking", [(0, "calm", m) for m in kit.TALK])
    tl.add("idleLeft", [(-1, "calm", "closed")])
    tl.add("angry", [(0, "angry", "frown")])
    tl.add("talkingRight", [(1, "calm", m) for m in kit.TALK])
    tl.add("getMuffin", [(0.6, "raised", "o")] * 6 + [(0.6, "raised", "grin")] * 8 + [(0.4, "happy", "smile")] * 6)
    tl.add("idleMuffin", [(0.4, "happy", "smile")])
    body = [
        path("M -66 -80 Q -70 -170 -46 -190 L 46 -190 Q 70 -170 66 -80 Z", st.CREAM, st.INK, 3),
        path("M -66 -80 Q -70 -170 -46 -190 L -20 -190 L -24 -80 Z", VEST, st.INK, 3),
        path("M 66 -80 Q 70 -170 46 -190 L 20 -190 L 24 -80 Z", VEST, st.INK, 3),
        ellipse(0, -236, 40, 44, st.SKIN, st.INK, 3),
        ellipse(-38, -236, 8, 11, st.SKIN_SHADE, st.INK, 2.5), ellipse(38, -236, 8, 11, st.SKIN_SHADE, st.INK, 2.5),
        path("M -40 -250 Q -44 -290 0 -286 Q 44 -290 40 -250 Q 30 -270 0 -268 Q -30 -270 -40 -250 Z", RED_HAIR, st.INK, 3),
        # the beard
        path("M -40 -232 Q -48 -170 0 -150 Q 48 -170 40 -232 Q 30 -206 0 -206 Q -30 -206 -40 -232 Z", RED_HAIR,
             st.INK, 3),
        path("M -20 -180 Q 0 -166 20 -180", None, RED_HAIR_DARK, 3),
    ]
    kids = [S(body)]

    def face(pose):
        gaze, mood, m = pose
        cheeks = [circle(-24, -222, 8, st.PINK, None, opacity=0.8), circle(24, -222, 8, st.PINK, None, opacity=0.8)] \
            if mood in ("angry", "happy") else []
        eye_kind = "closed" if mood == "happy" else "open"
        b = "angry" if mood == "angry" else ("raised" if mood in ("raised", "happy") else "calm")
        return (cheeks + kit.eyes(gaze * 6, -242, 30, 8, gaze, eye_kind) + kit.brows(gaze * 6, -256, 32, 16, b) +
                [ellipse(gaze * 8, -226, 10, 9, st.SKIN_SHADE, st.INK, 2.5)] +
                [path("M -22 -212 Q 0 -222 22 -212 Q 0 -206 -22 -212 Z", RED_HAIR_DARK, st.INK, 2)] +
                kit.mouth(gaze * 6, -200, 20, m))
    kids += kit.by_frames(tl.poses, face)
    # his arms rest on the table; they rub together while the muffin is his
    for side in (-1, 1):
        arm = S([ellipse(0, 0, 34, 16, st.CREAM, st.INK, 3), circle(side * 26, 2, 12, st.SKIN, st.INK, 2.5)])
        track = [(1, {"x": side * 48, "y": -104}), (tl.frame_of("getMuffin"), {"x": side * 48, "y": -104})]
        for k, f in enumerate(range(tl.frame_of("getMuffin") + 2, tl.frame_of("idleMuffin"), 3)):
            track.append((f, {"x": side * (36 if k % 2 == 0 else 44), "y": -108 if k % 2 == 0 else -104}))
        track.append((tl.frames, {"x": side * 40, "y": -106}))
        kids.append(keyed(arm, track))
    return s.sym("Red_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="RedAnims: idle, talking, idleLeft, angry, talkingRight, getMuffin ... idleMuffin")


def maria_parts(s):
    """Maria, a bottle blonde: idle, talking, idleRight, talkingLeft."""
    tl = kit.Timeline()
    tl.add("idle", [(0, "smile")])
    tl.add("talking", [(0, m) for m in kit.TALK])
    tl.add("idleRight", [(1, "smile")])
    tl.add("talkingLeft", [(-1, m) for m in kit.TALK])
    body = [
        path("M -48 -210 Q -82 -200 -72 -120 Q -60 -90 -40 -104 Q -56 -160 -40 -210 Z", MARIA_HAIR, st.INK, 3),
        path("M 48 -210 Q 82 -200 72 -120 Q 60 -90 40 -104 Q 56 -160 40 -210 Z", MARIA_HAIR, st.INK, 3),
        path("M -50 -80 Q -54 -150 -34 -166 L 34 -166 Q 54 -150 50 -80 Z", DRESS, st.INK, 3),
        path("M -22 -166 Q 0 -140 22 -166", None, st.INK, 2.5),
        rect(-8, -180, 16, 16, st.SKIN, st.INK, 2.5),
        ellipse(0, -214, 34, 38, st.SKIN, st.INK, 3),
        # the big blonde hair, piled high
        path("M -40 -214 Q -58 -290 0 -300 Q 58 -290 40 -214 Q 34 -256 0 -254 Q -34 -256 -40 -214 Z", MARIA_HAIR,
             st.INK, 3),
        path("M -18 -292 Q -30 -330 4 -334 Q 36 -330 22 -290 Z", MARIA_HAIR, st.INK, 3),
        path("M -24 -270 Q 0 -284 24 -268", None, MARIA_HAIR_SHADE, 3),
        circle(-34, -196, 6, st.GOLD, st.INK, 2), circle(34, -196, 6, st.GOLD, st.INK, 2),
    ]
    kids = [S(body)]

    def face(pose):
        gaze, m = pose
        return (kit.eyes(gaze * 5, -222, 26, 7, gaze) +
                [line([(gaze * 5 - 22, -232), (gaze * 5 - 8, -234)], st.INK, 3),
                 line([(gaze * 5 + 8, -234), (gaze * 5 + 22, -232)], st.INK, 3),
                 circle(-20 + gaze * 4, -204, 6, st.PINK, None, opacity=0.8), circle(20 + gaze * 4, -204, 6, st.PINK, None,
                                                                                     opacity=0.8),
                 path("M %g -210 Q %g -204 %g -206" % (gaze * 6 - 2, gaze * 6 + 4, gaze * 6 + 6), None, st.INK, 2.5)] +
                kit.mouth(gaze * 5, -192, 16, m, lip=st.RED))
    kids += kit.by_frames(tl.poses, face)
    for side in (-1, 1):
        kids.append(S([ellipse(side * 36, -100, 26, 12, DRESS, st.INK, 3), circle(side * 14, -98, 9, st.SKIN, st.INK, 2.5)]))
    return s.sym("Maria_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="idle, talking, idleRight, talkingLeft")


def table_one(s):
    """Red and Maria at their table, with Red's chocolate milk between them."""
    red_p = red_parts(s)
    p = I(red_p, "parts")
    keyed(p, [(1, {"y": 0}), (20, {"y": -2}), (40, {"y": 0})])
    muffin = s.sym("ChocolateMuffin", [kit.hit_area(-26, -30, 52, 40), S(itemart.chocolate_muffin(), scale=0.52, y=-16),
                                       shimmer(0, -14, 0.6)])
    red = s.lib.add(FILE, "Character_Red_Full_BITMAP_220", kit.symbol([
        p, I(muffin, "item_ChocolateMuffin", 62, -114, visible=False),
        speech(0, -300), stand(-230, 10), shimmer(0, -140)],
        frames=40, comment="Red; his clip script starts him at a random frame"))
    maria = s.sym("Maria", [I(maria_parts(s), "parts"), speech(0, -336), stand(230, 10), shimmer(0, -124)])
    top_y = -110
    table = [
        rect(-200, top_y + 14, 400, 40, TABLE, st.INK, 3),
        line([(-170, top_y + 50), (-180, 0)], st.INK, 16), line([(-170, top_y + 50), (-180, 0)], TABLE, 10),
        line([(170, top_y + 50), (180, 0)], st.INK, 16), line([(170, top_y + 50), (180, 0)], TABLE, 10),
        rrect(-220, top_y - 12, 440, 30, 10, TABLE_TOP, st.INK, 3),
        ellipse(-150, top_y, 22, 6, "#8d6035", None), ellipse(120, top_y + 2, 16, 5, "#8d6035", None),
    ]
    milk = s.sym("ChocolateMilk", [kit.hit_area(-24, -56, 48, 62), I("Item_Inventory_ChocolateMilk", None, 0, -26, scale=0.6),
                                   stand(-60, 172), shimmer(0, -28, 0.7)])
    kids = [I(red, "character_Red", -120, -24, scale=0.78), I(maria, "character_SkellanLady", 124, -24, scale=0.78),
            S(table), I(milk, "item_ChocolateMilk", -30, top_y - 2)]
    s.put(I(s.sym("InnTable1", kids), "decor_InnTable1", 600, 640))


def drunk_parts(s):
    """The bard, drunk (slumped over the table, hiccuping) until the coffee sobers him.

    idle, talking (drunk), idleSober, soberTalking, drinkCoffee -> finishDrinkCoffee."""
    tl = kit.Timeline()
    tl.add("idle", [("drunk", "closed", 0)])
    tl.add("talking", [("drunk", m, 0) for m in kit.TALK])
    tl.add("idleSober", [("sober", "smile", 0)])
    tl.add("soberTalking", [("sober", m, 0) for m in kit.TALK])
    drink = [("drinking", "o", k) for k in range(26)]
    tl.add("drinkCoffee", drink)
    tl.add("finishDrinkCoffee", [("sober", "grin", 0)])
    bubbles = s.sym("DrunkBubbles", [
        S([circle(0, 0, 7, "#e8f6fb", st.INK, 2, opacity=0.9)], tween=True,
          keys=[{"frame": 30, "y": -40, "x": 8, "alpha": 0}]),
        S([circle(0, 0, 5, "#e8f6fb", st.INK, 2, opacity=0.9)], frames=[15, 45], tween=True,
          keys=[{"frame": 45, "y": -36, "x": -6, "alpha": 0}]),
    ], frames=45, comment="hiccup bubbles")

    def figure(pose):
        state, m, k = pose
        if state == "drunk":
            # slumped: the head lies on his arms on the table, beret askew
            return ([path("M -44 -110 Q -56 -190 -14 -200 L 26 -186 Q 44 -150 36 -110 Z", SMOCK, st.INK, 3),
                     circle(-20, -150, 4, st.RED, None), circle(14, -140, 5, st.BLUE, None),
                     path("M -20 -196 Q 0 -182 22 -186 L 18 -170 Q 0 -164 -16 -174 Z", SCARF, st.INK, 2.5),
                     ellipse(-4, -132, 70, 20, SMOCK, st.INK, 3),
                     ellipse(-20, -168, 27, 25, st.SKIN, st.INK, 3),
                     path("M -46 -178 Q -42 -206 -12 -200 Q 10 -194 4 -178 Q -20 -186 -46 -178 Z", BERET, st.INK, 3),
                     circle(-28, -158, 7, "#e9877f", st.INK, 2)] +
                    kit.eyes(-20, -172, 17, 5.5, 0, "droopy") + kit.mouth(-14, -150, 13, m))
        sit = [path("M -36 -90 Q -40 -160 -22 -172 L 22 -172 Q 40 -160 36 -90 Z", SMOCK, st.INK, 3),
               circle(-16, -130, 4, st.RED, None), circle(12, -116, 5, st.BLUE, None),
               path("M -22 -172 Q 0 -160 22 -172 L 18 -154 Q 0 -146 -18 -154 Z", SCARF, st.INK, 2.5),
               path("M 14 -160 L 24 -110 L 12 -112 Z", SCARF, st.INK, 2.5),
               rect(-7, -186, 14, 14, st.SKIN, st.INK, 2.5),
               ellipse(0, -206, 24, 26, st.SKIN, st.INK, 3),
               path("M -8 -186 Q 0 -174 8 -186 Q 0 -180 -8 -186 Z", st.HAIR, st.INK, 2),
               path("M -28 -218 Q -22 -244 6 -242 Q 32 -240 28 -218 Q 0 -224 -28 -218 Z", BERET, st.INK, 3),
               circle(4, -244, 4, BERET, st.INK, 2)]
        lift = min(1.0, k / 6.0) if state == "drinking" else 0
        eye = "wide" if state == "drinking" and k > 14 else ("closed" if state == "drinking" else "open")
        face = (kit.eyes(0, -210, 18, 6, 0, eye) + kit.brows(0, -222, 18, 10, "raised") +
                [ellipse(6, -200, 5, 4, st.SKIN_SHADE, st.INK, 2)] + kit.mouth(2, -192, 14, m))
        hands = [ellipse(-40, -100, 22, 11, SMOCK, st.INK, 3), ellipse(40, -100, 22, 11, SMOCK, st.INK, 3)]
        cup = []
        if state == "drinking":
            cy = -110 - 70 * lift
            cup = [path("M 8 %g L 44 %g L 40 %g L 12 %g Z" % (cy - 30, cy - 30, cy, cy), st.BLUE, st.INK, 3),
                   path("M 44 %g Q 56 %g 42 %g" % (cy - 24, cy - 16, cy - 8), None, st.INK, 3),
                   circle(30, cy + 4, 10, st.SKIN, st.INK, 2.5)]
            if k > 16:
                cup += [path("M -30 -230 L -42 -242 M 30 -230 L 42 -242 M 0 -252 L 0 -266", None, st.GOLD_DARK, 3)]
        return sit + face + hands + cup
    kids = kit.by_frames(tl.poses, figure)
    kids.append(I(bubbles, None, -4, -194, frames=[1, tl.frame_of("idleSober") - 1]))
    return s.sym("DrunkBard_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="SkellanAnims: idle, talking, idleSober, soberTalking, drinkCoffee ... finishDrinkCoffee")


def table_two(s):
    bard = s.sym("DrunkBard", [I(drunk_parts(s), "parts"), speech(0, -260), stand(-200, 10), shimmer(30, -124)])
    top_y = -110
    table = [
        rect(-150, top_y + 14, 300, 40, TABLE, st.INK, 3),
        line([(-124, top_y + 50), (-132, 0)], st.INK, 16), line([(-124, top_y + 50), (-132, 0)], TABLE, 10),
        line([(124, top_y + 50), (132, 0)], st.INK, 16), line([(124, top_y + 50), (132, 0)], TABLE, 10),
        rrect(-168, top_y - 12, 336, 30, 10, TABLE_TOP, st.INK, 3),
        # empty tankards
        rect(60, top_y - 44, 30, 36, "#d8ecef", st.INK, 2.5), rect(100, top_y - 36, 26, 28, "#d8ecef", st.INK, 2.5),
    ]
    kids = [I(bard, "character_DrunkMan", -70, 0, scale=1.2), S(table)]
    s.put(I(s.sym("InnTable2", kids), "decor_InnTable2", 1280, 706))


def string_coil(s):
    sym = s.sym("String", [kit.hit_area(-34, -34, 68, 44), S(itemart.string_coil(), scale=0.72, y=-16),
                           stand(-100, 6), shimmer(0, -16, 0.7)])
    s.put(I(sym, "item_String", 250, 628))


def beams(s):
    """The ceiling beams with the pony sign hanging from them. Taps pass through (its clip script
    says so too); items dropped on the sign still find it."""
    beam = [rect(-kit.BLEED, 0, W + 2 * kit.BLEED, 44, kit.TIMBER, st.INK, 4),
            line([(-kit.BLEED, 30), (W + kit.BLEED, 30)], "#53331c", 3)]
    for x in range(-300, W + 400, 330):
        beam.append(poly([(x - 40, 44), (x + 40, 44), (x + 12, 70), (x - 12, 70)], kit.TIMBER, st.INK, 3))
    pony = [line([(-50, 44), (-50, 90)], st.IRON, 3), line([(50, 44), (50, 90)], st.IRON, 3),
            rrect(-80, 86, 160, 90, 10, st.WOOD_LIGHT, st.INK, 3), rrect(-70, 96, 140, 70, 8, "#2f5c3c", None),
            path("M -40 150 L -34 124 Q -30 108 -10 110 L 20 110 L 30 96 L 40 100 L 36 116 L 30 124 L 30 150 "
                 "L 24 150 L 22 130 L -24 132 L -28 150 Z", st.CREAM, st.INK, 2),
            path("M 24 98 Q 14 100 18 112", None, st.GOLD, 4)]
    sign = s.sym("PonySign", [S(pony), shimmer(0, 130, 0.8), stand(0, WALL_BASE + 90)])
    sym = s.lib.add(FILE, "Scene_InnMain_Beams_199", kit.symbol([S(beam), I(sign, "decor_PonySign", 1200, 0)],
                                                                 mouse_enabled=False, mouse_children=False,
                                                                 comment="the beams; taps pass through"))
    s.put(I(sym, "decor_Beams"))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Inn_Main", "InnMain", W, H, LOW, HIGH)
    s.put(S(room(s)))
    exits(s)
    wall_things(s)
    stove(s)
    broom(s)
    bar(s)
    for name, x, base in (("decor_Stool5", 1040, 520), ("decor_Stool6", 1340, 520), ("decor_Stool7", 1420, 522)):
        s.put(stool(s, name, x, base, 1.1))
    for name, x, base in (("decor_Stool1", 480, 650), ("decor_Stool2", 724, 650), ("decor_Stool3", 1210, 716)):
        s.put(stool(s, name, x, base, 1.25))
    table_one(s)
    string_coil(s)
    s.put(stool(s, "decor_Stool4", 1470, 730, 1.3))
    table_two(s)
    beams(s)
    floor = s.ground([(0, 540), (40, FLOOR_TOP), (1500, FLOOR_TOP), (1700, 560), (1700, FLOOR_BOTTOM), (0, FLOOR_BOTTOM)])
    arch = s.ground([(1506, 458), (1614, 458), (1630, 530), (1490, 530)])
    s.link(floor, arch, 1560, 516)
    s.overlay = [S([rect(-kit.BLEED, H - 10, W + 2 * kit.BLEED, 10, kit.FLOORBOARD_DARK, None)])]
    s.finish()
