"""The mushroom village, where the game begins: six huts that stay shut, The Gorvash and his curse,
the ingredient list on a stump, a fishing hook by a door, a scrap of black fabric, and the path to
the inn at the far left. Wider than the screen: the camera follows the hero."""

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect, star_points

from . import kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_mushroom_village.json"
W, H = 2000, 768
LOW, HIGH = 100, 700
BACK = 505          # where the huts meet the ground
FLOOR_TOP, FLOOR_BOTTOM = 520, 752

CAP_RED = "#c2413a"
CAP_BROWN = "#9a6a3c"
CAP_PURPLE = "#8a5cb0"
CAP_BLUE = "#4f86c6"
CAP_YELLOW = "#e4b23c"
CAP_GREEN = "#6fa857"
STALK = "#f3e6c8"
STALK_SHADE = "#dcc9a2"
BLUE_SHROOM = "#5aa7d8"
GORVASH_CAP = "#7b2f5f"
GORVASH_SPOT = "#f2cf5b"
MAGIC = "#c07ef0"


def hut(cx, base, body_w, body_h, cap_w, cap, window_side=1, chimney=False):
    """A mushroom-shaped house: a round-walled stalk with a domed cap for a roof (no door; the doors
    are clips of their own)."""
    top = base - body_h
    items = [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        cx - body_w / 2, base, cx - body_w * 0.56, top + body_h * 0.4, cx - body_w * 0.42, top,
        cx + body_w * 0.42, top, cx + body_w * 0.56, top + body_h * 0.4, cx + body_w / 2, base), STALK, st.INK, 3)]
    items.append(path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        cx + body_w * 0.2, base, cx + body_w * 0.42, top + body_h * 0.5, cx + body_w * 0.36, top,
        cx + body_w * 0.42, top, cx + body_w * 0.56, top + body_h * 0.4, cx + body_w / 2, base), STALK_SHADE, None))
    if window_side:
        wx = cx + window_side * body_w * 0.37
        items += [circle(wx, top + body_h * 0.36, body_w * 0.085, kit.LAMPLIGHT, st.INK, 3),
                  line([(wx - body_w * 0.085, top + body_h * 0.36), (wx + body_w * 0.085, top + body_h * 0.36)], st.INK, 2)]
    if chimney:
        items.append(rect(cx + cap_w * 0.22, top - cap_w * 0.36, cap_w * 0.07, cap_w * 0.2, st.GREY, st.INK, 3))
        items.append(rect(cx + cap_w * 0.21, top - cap_w * 0.38, cap_w * 0.09, cap_w * 0.04, st.GREY_DARK, st.INK, 3))
    items += kit.mushroom(cx, top + 16, 0, cap_w, cap, STALK, st.WHITE, droop=0.42)[1:]
    # the cap's rim: gills peeking out below
    items.append(path("M %g %g Q %g %g %g %g" % (cx - cap_w * 0.44, top + 16 + cap_w * 0.09, cx, top + 16 + cap_w * 0.2,
                                                 cx + cap_w * 0.44, top + 16 + cap_w * 0.09), None, st.INK_SOFT, 2))
    return items


def backdrop(s):
    items = [kit.backdrop(s, "#bfe6e8", 0, 200), kit.backdrop(s, "#d6f0e6", 200, 330)]
    # far hills of forest, then nearer trees behind the huts
    items.append(path("M %d 400 Q 200 250 500 330 Q 800 230 1100 320 Q 1400 240 1700 310 Q 2000 230 %d 330 L %d %d L %d %d Z" % (
        -kit.BLEED, W + kit.BLEED, W + kit.BLEED, BACK, -kit.BLEED, BACK), kit.FOLIAGE_FARTHER, None))
    for x, h, w in ((-200, 330, 240), (40, 360, 260), (480, 300, 230), (980, 340, 250), (1290, 300, 220),
                    (1590, 350, 250), (2100, 330, 240), (800, 280, 200), (2260, 300, 240)):
        items += kit.tree(x, BACK + 5, h, w, kit.BARK, kit.FOLIAGE_FAR, kit.FOLIAGE)
    items.append(kit.backdrop(s, kit.GRASS, BACK - 6))
    # the village green: a trodden clearing
    items.append(path("M %d %d Q 600 %d 1000 %d Q 1500 %d %d %d L %d %d Q 1000 %d %d %d Z" % (
        -kit.BLEED, FLOOR_TOP + 70, FLOOR_TOP - 8, FLOOR_TOP - 6, FLOOR_TOP - 10, W + 60, FLOOR_TOP + 20,
        W + 60, FLOOR_BOTTOM + 30, FLOOR_BOTTOM + 50, -kit.BLEED, FLOOR_BOTTOM + 30), kit.DIRT, None))
    items.append(path("M %d %d Q 300 %d 620 %d" % (-kit.BLEED, FLOOR_TOP + 200, FLOOR_TOP + 150, FLOOR_TOP + 120),
                      None, kit.DIRT_DARK, 3))
    items.append(path("M 1200 %d Q 1500 %d 1900 %d" % (FLOOR_BOTTOM - 10, FLOOR_BOTTOM - 40, FLOOR_BOTTOM - 20),
                      None, kit.DIRT_DARK, 3))
    items += kit.grass_tufts(-kit.BLEED, W + kit.BLEED, BACK + 4, 55, 18, kit.GRASS_DARK, 3)
    return items


def doors(s):
    """The five doors in the back row that stand on their own (the sixth belongs to the second
    house): each a clip with its walk-to point in front."""
    spots = [("decor_Door1", 330, 90, 158, st.WOOD), ("decor_Door2", 640, 100, 172, st.RED_DARK),
             ("decor_Door3", 1130, 92, 160, st.PURPLE_DARK), ("decor_Door4", 1720, 86, 150, st.GOLD_DARK),
             ("decor_Door6", 1930, 80, 140, st.GREEN_DARK)]
    out = []
    for name, x, w, h, color in spots:
        sym = s.sym(name[len("decor_"):], [S(kit.door(0, 0, w, h, color, st.WOOD_DARK)), stand(0, 52),
                                           shimmer(0, -h * 0.55)])
        out.append(I(sym, name, x, BACK))
    return out


def houses(s):
    """The two houses that are objects of their own, and the plain huts around them."""
    huts = []
    huts += hut(330, BACK, 180, 190, 300, CAP_BROWN, -1)
    huts += hut(1130, BACK, 180, 195, 300, CAP_PURPLE, 1)
    huts += hut(1720, BACK, 170, 180, 280, CAP_YELLOW, -1)
    huts += hut(1930, BACK, 150, 168, 240, CAP_GREEN, 1)
    s.put(S(huts))

    big = s.sym("MushroomHouse", [S(hut(0, 0, 240, 236, 420, CAP_RED, 1, chimney=True) +
                                    kit.window(-82, -150, 40, 44, kit.LAMPLIGHT))])
    s.put(I(big, "decor_MushroomHouse", 640, BACK))

    # The second house: a blue cap, its own door and a fishing hook hung on a nail by the door.
    hook = s.lib.add(FILE, "Item_InGame_MushroomVillage_Hook_BITMAP_26", kit.symbol([
        kit.hit_area(-26, -12, 52, 70),
        S([line([(0, -6), (0, 16)], "#c9b48a", 3), circle(0, -8, 5, st.IRON, st.INK, 2)]),
        I("Item_Inventory_FishHook", None, -2, 40, scale=0.62),
        stand(0, 182), shimmer(0, 30, 0.8),
    ], frames=180, comment="the fishing hook on its nail; random start by its clip script"))
    door5 = s.sym("Door5", [S(kit.door(0, 0, 94, 160, st.BLUE_DARK, st.WOOD_DARK)), stand(0, 52), shimmer(0, -88)])
    house2 = s.sym("MushroomHouse2", [
        S(hut(0, 0, 230, 220, 390, CAP_BLUE, -1)),
        I(door5, "decor_Door5", -24, 0),
        I(hook, "item_FishHook", 80, -140),
    ])
    s.put(I(house2, "decor_MushroomHouse2", 1430, BACK))


def stump_and_list(s):
    x = 1000
    s.put(S([path("M %d 528 L %d 468 Q %d 452 %d 468 L %d 528 Q %d 538 %d 528 Z" % (
        x - 62, x - 54, x, x + 54, x + 62, x, x - 62), kit.BARK, st.INK, 3),
             ellipse(x, 468, 55, 14, "#d9b07a", st.INK, 3), ellipse(x, 468, 32, 7, None, kit.BARK, 2),
             path("M %d 528 Q %d 535 %d 544 M %d 528 Q %d 533 %d 544" % (x - 62, x - 78, x - 86, x + 62, x + 80, x + 88),
                  None, st.INK, 3)]))
    listing = s.sym("ShoppingList", [
        kit.hit_area(-46, -60, 92, 70),
        I("Item_Inventory_ShoppingList", None, 0, -30, scale=0.72, rotation=-8),
        stand(-96, 84), shimmer(0, -40, 0.8),
    ])
    s.put(I(listing, "item_ShoppingList", x, 466))


def black_fabric(s):
    glint = s.lib.add(FILE, "Item_InGame_MushroomVillage_BlackFabric_Shimmer_BITMAP_9", kit.symbol([
        I(kit.SHIMMER, None, -22, -6, scale=0.7, frames=[1, 24]),
        I(kit.SHIMMER, None, 20, 4, scale=0.55, frames=[70, 93]),
        I(kit.SHIMMER, None, 0, -12, scale=0.85, frames=[140, 163]),
    ], frames=200, comment="glints over the fabric"))
    cloth = [
        path("M -50 8 L -44 -4 Q -40 -16 -16 -16 Q 0 -28 18 -14 Q 42 -20 48 2 L 52 8 L 44 10 Q 30 18 8 14 "
             "L 0 20 L -8 14 Q -20 20 -34 14 L -42 18 Z", "#262626", st.INK, 3),
        path("M -28 -4 Q -8 -14 14 -4", None, "#5a5a5a", 3),
        path("M 18 4 Q 28 -2 36 -6", None, "#5a5a5a", 2.5),
        path("M -30 8 Q -20 4 -10 8", None, "#444444", 2),
    ]
    fabric = s.lib.add(FILE, "Item_InGame_MushroomVillage_BlackFabric_BITMAP_7", kit.symbol([
        kit.hit_area(-56, -34, 112, 60),
        S([kit.shadow(0, 14, 52, 8)] + cloth),
        I(glint, "shimmer", visible=False),
        stand(-80, 8),
    ], frames=180, comment="a scrap of black fabric on the ground; random start by its clip script"))
    s.put(I(fabric, "item_BlackFabric", 1250, 628))


def gorvash_parts(s):
    """The Gorvash: a grumpy toadstool as tall as the hero. Labels: idle, talking, curse ... finishCurse
    (the curse's sound at frame 70 lies inside it)."""
    tl = kit.Timeline()
    tl.add("idle", [("frown", "open")])
    tl.add("talking", [(m, "open") for m in kit.TALK])
    tl.add("curse", [("open", "wide")] * 70)
    # the curse ends on his resting face, which is also how a saved game brings him back
    tl.add("finishCurse", [("frown", "open")])
    finish = tl.frames
    body = [
        ellipse(-22, -2, 20, 9, kit.BARK, st.INK, 3), ellipse(22, -2, 20, 9, kit.BARK, st.INK, 3),
        path("M -38 -4 Q -46 -60 -32 -104 L 32 -104 Q 46 -60 38 -4 Z", STALK, st.INK, 3),
        path("M 16 -4 Q 32 -50 24 -104 L 32 -104 Q 46 -60 38 -4 Z", STALK_SHADE, None),
    ]
    cap = kit.mushroom(0, -104, 0, 176, GORVASH_CAP, STALK, GORVASH_SPOT, droop=0.5)[1:]
    kids = [S(body)]

    def face(pose):
        m, e = pose
        return (kit.eyes(0, -56, 28, 9, 0, e) + kit.brows(0, -71, 30, 18, "angry") +
                [ellipse(0, -44, 8, 6, "#e8c9a0", st.INK, 2)] + kit.mouth(0, -28, 26, m))
    # arms: hang down, fly up for the curse, drop again at the end
    for side in (-1, 1):
        arm = S([path("M 0 0 Q %d 18 %d 34" % (side * 14, side * 10), None, st.INK, 12),
                 path("M 0 0 Q %d 18 %d 34" % (side * 14, side * 10), None, STALK, 7),
                 circle(side * 10, 36, 7, STALK, st.INK, 2.5)])
        keyed(arm, [(1, {"x": side * 36, "y": -52, "rotation": 0}), (10, {"rotation": 0}),
                    (24, {"rotation": side * -150}), (66, {"rotation": side * -160}), (80, {"rotation": 0})])
        kids.append(arm)
    kids.insert(1, S(cap))
    kids[2:2] = kit.by_frames(tl.poses, face)
    # sparks gather over his head, then a burst flies off to the left, where the hero stands
    spark = s.sym("CurseSpark", [S([poly(star_points(0, 0, 14, 5, 4), MAGIC, st.PURPLE_DARK, 2)], tween=True,
                                     keys=[{"frame": 6, "rotation": 45, "scale": 0.6, "tween": True},
                                           {"frame": 12, "rotation": 90, "scale": 1}])], frames=12)
    for i, (dx, dy) in enumerate(((-40, -190), (40, -200), (0, -230), (-70, -160), (70, -165))):
        c = I(spark, None, frames=[24 + i * 3, 70])
        keyed(c, [(24 + i * 3, {"x": dx * 0.2, "y": -180, "scale": 0.2}), (40 + i * 3, {"x": dx, "y": dy, "scale": 1}),
                  (60, {"x": dx * 0.6, "y": dy + 10, "scale": 1.2}), (70, {"x": -20, "y": -150, "scale": 0.5})])
        kids.append(c)
    burst = S([poly(star_points(0, 0, 60, 22, 8), MAGIC, st.PURPLE_DARK, 3, opacity=0.85),
               circle(0, 0, 22, st.WHITE, None, opacity=0.8)], frames=[68, finish])
    keyed(burst, [(68, {"x": -30, "y": -150, "scale": 0.3, "alpha": 1}),
                  (76, {"x": -150, "y": -110, "scale": 1.3, "alpha": 0.8}), (finish, {"x": -190, "y": -100, "scale": 1.6,
                                                                                  "alpha": 0})])
    kids.append(burst)
    return s.sym("Gorvash_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="MushroomAnims: idle, talking, curse ... finishCurse")


def gorvash(s):
    parts = gorvash_parts(s)
    sym = s.sym("Gorvash", [
        S([kit.shadow(0, 2, 60, 12)]),
        I(parts, "parts"),
        speech(0, -190), stand(-150, 12), shimmer(0, -120),
    ])
    s.put(I(sym, "character_Mushroom", 840, 640))


def blue_mushrooms(s, name, x, base, k):
    items = []
    for dx, h, w in ((-50, 60 * k, 70 * k), (0, 90 * k, 100 * k), (46, 50 * k, 60 * k), (80, 34 * k, 42 * k)):
        items += kit.mushroom(dx * k, 0, h, w, BLUE_SHROOM, STALK, "#d9f1ff", droop=0.45)
    return I(s.sym(name, [S(items)]), "decor_" + name, x, base)


def front_trees(s):
    items = kit.tree(-170, 0, 620, 360, kit.BARK, kit.FOLIAGE, kit.FOLIAGE_DARK, lean=40)
    items += kit.tree(2170, 0, 600, 340, kit.BARK, kit.FOLIAGE, kit.FOLIAGE_DARK, lean=-40)
    return I(s.sym("FrontTrees", [S(items)]), "decor_FrontTrees", 0, 800)


def exit_to_inn(s):
    board, (cx, cy) = kit.signpost(210, 600, 150, 90, -1)
    kids = [
        S(kit.light_arrow(90, 655, "left", 1.1)),
        S(board),
        T("Inn", cx - 45, cy - 16, 90, 30, 22, st.INK, True, "center"),
        stand(160, 656), shimmer(210, 560),
    ]
    return I(s.sym("ExitToInn", kids), "exit1")


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_MushroomVillage", "Village", W, H, LOW, HIGH)
    s.put(S(backdrop(s)))
    houses(s)
    s.put(doors(s))
    stump_and_list(s)
    s.put(blue_mushrooms(s, "BlueMushrooms2", 1830, BACK + 10, 0.8))
    s.put(exit_to_inn(s))
    gorvash(s)
    black_fabric(s)
    s.put(blue_mushrooms(s, "BlueMushrooms", 480, 772, 1.3))
    s.put(blue_mushrooms(s, "BlueMushrooms3", 1620, 776, 1.2))
    s.put(front_trees(s))

    left = s.ground([(0, 600), (260, 585), (260, 718), (0, 732)])
    main = s.ground([(200, FLOOR_TOP + 6), (1960, FLOOR_TOP), (2000, 560), (2000, FLOOR_BOTTOM), (200, FLOOR_BOTTOM)])
    s.link(left, main, 232, 650)
    s.overlay = [S(kit.grass_tufts(-kit.BLEED, W + kit.BLEED, H + 6, 80, 34, kit.GRASS_DARK, 1) +
                   kit.grass_tufts(-kit.BLEED, W + kit.BLEED, H + 8, 110, 26, kit.GRASS, 5))]
    s.finish()
