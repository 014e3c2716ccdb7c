"""The forest between the harbour (left) and the inn (right): a throwing star stuck in a tree, the
river with its bridge, the great tree with the treehouse up top and its rope ladder guarded by
bees from the hive on a branch, the flowers the bees love, a tree stump with a worm that pops out
of one hole or the other, a stone plinth with a round dent, and a ring of mushrooms where a wizard
may turn up. Wider than the screen: the camera follows the hero."""

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect, star_points

from . import kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_forest.json"
W, H = 2200, 768
LOW, HIGH = 400, 600
BACK = 440                       # where the forest floor meets the trees behind
FLOOR_BOTTOM = 636
RIVER_X0, RIVER_X1 = 600, 800    # the river's banks where the bridge crosses
BRIDGE_BACK, BRIDGE_FRONT = 492, 566
TREE_X = 1010                    # the great tree with the treehouse

RIVER = "#4fa3c7"
RIVER_LIGHT = "#8fd0e6"
STONE = "#b7b2a6"
STONE_DARK = "#8e897e"
BEE = "#f3c623"
HIVE = "#d9a441"
HIVE_DARK = "#a8741d"
WIZARD_ROBE = "#4f4fb0"
WIZARD_ROBE_DARK = "#33337a"
WORM = "#e98fa8"
WORM_DARK = "#b8607a"
MAGIC = "#c07ef0"


def backdrop(s):
    items = [kit.backdrop(s, "#cfe9d6", 0, 200), kit.backdrop(s, kit.FOLIAGE_FARTHER, 200, BACK)]
    for x in range(-400, W + 500, 210):
        items += kit.tree(x, BACK + 10, 380 + (x * 7) % 90, 230, kit.BARK, kit.FOLIAGE_FAR, kit.FOLIAGE)
    items.append(kit.backdrop(s, kit.GRASS, BACK - 8))
    # a trodden path from end to end
    items.append(path("M %d %d Q 400 %d 900 %d Q 1500 %d %d %d L %d %d Q 1500 %d 900 %d Q 400 %d %d %d Z" % (
        -kit.BLEED, 500, 480, 500, 470, W + kit.BLEED, 500, W + kit.BLEED, 600, 620, 610, 630, -kit.BLEED, 610),
        kit.DIRT, None))
    items += kit.grass_tufts(-kit.BLEED, W + kit.BLEED, BACK + 6, 60, 18, kit.GRASS_DARK, 4)
    # the river comes down from the hills behind and runs out toward us
    items.append(path("M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
        RIVER_X0 + 60, 200, RIVER_X0 + 40, 320, RIVER_X0 - 10, BACK, RIVER_X1 + 10, BACK, RIVER_X1 - 40, 320,
        RIVER_X1 - 60, 200), RIVER, st.INK, 3))
    return items


def river(s):
    """The river in front of the bridge and under it: the object the bucket is filled at. Its
    ripples flow on their own."""
    flow = []
    for k in range(4):
        y0 = BACK + 10 + k * 50
        ripple = S([path("M -30 0 Q -15 -6 0 0 Q 15 6 30 0", None, RIVER_LIGHT, 4)])
        keyed(ripple, [(1, {"x": -20 + (k % 2) * 40, "y": y0}), (45, {"x": -10 + (k % 2) * 40, "y": y0 + 50})],
              tween=True)
        flow.append(ripple)
    flow_sym = s.lib.add(FILE, "Scene_Forest_River_AnimatedFlow_275", kit.symbol(
        flow, frames=45, comment="ripples running down the river; random start by its clip script"))
    water = [path("M %d %d L %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
        RIVER_X0 - 10, BACK - 4, RIVER_X1 + 10, BACK - 4, RIVER_X1 + 40, 560, RIVER_X1 + 90, H + 20,
        RIVER_X0 - 90, H + 20, RIVER_X0 - 40, 560, RIVER_X0 - 10, BACK - 4), RIVER, st.INK, 3)]
    kids = [S(water), I(flow_sym, None, (RIVER_X0 + RIVER_X1) / 2, 0),
            stand(RIVER_X0 - 90, 600)]
    s.put(I(s.sym("River", kids, comment="the river (an object of its own for the bucket)"), "decor_Water"))


def bridge(s):
    """The bridge's deck and its far rail (scenery); its near rail is a clip of its own, over the
    hero's legs while he crosses."""
    x0, x1 = RIVER_X0 - 60, RIVER_X1 + 60
    deck = [poly([(x0, BRIDGE_BACK), (x1, BRIDGE_BACK), (x1 + 10, BRIDGE_FRONT), (x0 - 10, BRIDGE_FRONT)], st.WOOD_LIGHT,
                 st.INK, 3)]
    for k in range(1, 10):
        x = x0 + (x1 - x0) * k / 10
        deck.append(line([(x, BRIDGE_BACK), (x + (k - 5) * 2, BRIDGE_FRONT)], st.WOOD_DARK, 2))
    rail = [rect(x0, BRIDGE_BACK - 60, x1 - x0, 10, st.WOOD, st.INK, 3)]
    for x in range(int(x0), int(x1) + 1, 60):
        rail.append(rect(x - 5, BRIDGE_BACK - 60, 10, 62, st.WOOD, st.INK, 2.5))
    s.put(S(rail + deck))
    near = [rect(x0 - 10, -60, x1 - x0 + 20, 12, st.WOOD, st.INK, 3)]
    for x in range(int(x0) - 10, int(x1) + 11, 60):
        near.append(rect(x - 6, -62, 12, 66, st.WOOD, st.INK, 2.5))
    s.put(I(s.sym("BridgeFront", [S(near)]), "decor_BridgeFront", 0, BRIDGE_FRONT + 4))


def shuriken(s):
    trunk = kit.tree(330, BACK + 14, 420, 180, kit.BARK, kit.FOLIAGE, kit.FOLIAGE_DARK)
    s.put(S(trunk))
    star = s.sym("Shuriken", [kit.hit_area(-30, -30, 60, 60), I("Item_Inventory_Shuriken", None, 0, 0, scale=0.6,
                                                                rotation=15),
                              stand(40, 140), shimmer(0, 0, 0.7)])
    s.put(I(star, "item_Shuriken", 334, 380))


def great_tree(s):
    """The great tree: the treehouse up top and the rope ladder down to the ground, which is the
    way up."""
    x = TREE_X
    items = [path("M %d %d Q %d %d %d -40 L %d -40 Q %d %d %d %d Z" % (
        x - 90, BACK + 16, x - 60, 200, x - 50, x + 50, x + 60, 200, x + 90, BACK + 16), kit.BARK, st.INK, 4),
             path("M %d %d Q %d %d %d %d" % (x - 90, BACK + 16, x - 130, BACK + 30, x - 150, BACK + 24), None, st.INK, 14),
             path("M %d %d Q %d %d %d %d" % (x + 90, BACK + 16, x + 130, BACK + 30, x + 150, BACK + 24), None, st.INK, 14),
             path("M %d 300 Q %d 280 %d 250" % (x - 20, x, x + 10), None, "#5a3c24", 4),
             # the branch the hive hangs from
             path("M %d 170 Q %d 150 %d 140" % (x + 40, x + 120, x + 220), None, st.INK, 22),
             path("M %d 170 Q %d 150 %d 140" % (x + 40, x + 120, x + 220), None, kit.BARK, 15)]
    # the treehouse: its floor and the bottom of its walls
    items += [rect(x - 200, 60, 400, 30, st.WOOD_DARK, st.INK, 4), rect(x - 180, -40, 360, 100, kit.WALL_WOOD, st.INK, 4),
              rect(x - 60, -20, 80, 70, kit.LAMPLIGHT, st.INK, 3), line([(x - 20, -20), (x - 20, 50)], st.INK, 3),
              line([(x - 200, 90), (x - 240, 200)], st.WOOD_DARK, 10), line([(x + 200, 90), (x + 240, 200)], st.WOOD_DARK, 10)]
    items += [circle(x + dx, dy, r, kit.FOLIAGE, st.INK, 3) for dx, dy, r in ((-260, 10, 90), (250, -10, 100), (0, -60, 80))]
    s.put(S(items))
    ladder = [line([(x - 36, 90), (x - 40, BACK + 30)], st.PAPER_DARK, 6), line([(x + 36, 90), (x + 40, BACK + 30)],
                                                                               st.PAPER_DARK, 6)]
    for k in range(9):
        y = 120 + k * 40
        ladder.append(rect(x - 42, y, 84, 10, st.WOOD_LIGHT, st.INK, 2.5))
    ladder += kit.light_arrow(x, BACK + 40, "up", 0.6)
    kids = [S(ladder), S([rrect(x - 190, 250, 120, 34, 6, st.WOOD_LIGHT, st.INK, 3)]),
            T("Treehouse", x - 190, 253, 120, 28, 17, st.INK, True, "center"),
            stand(x + 60, 508), shimmer(x, 300)]
    s.put(I(s.sym("RopeLadder", kids), "exit3"))


def bee_symbols(s):
    """The bees: four that guard the ladder (each flies its own loop), the drunk ones and their
    hiccup bubbles. Their clip scripts start each at its own frame and let taps through them."""
    def bee(wing_up, drunk=False):
        body = [ellipse(0, 0, 12, 9, BEE, st.INK, 2), line([(-3, -8), (-3, 8)], st.INK, 3), line([(4, -7), (4, 7)], st.INK, 3),
                poly([(-12, 0), (-18, -2), (-12, 3)], st.INK, None), circle(10, -2, 2, st.INK, None)]
        wing = ellipse(-2, -14 if wing_up else -10, 7, 9 if wing_up else 5, st.WHITE, st.INK, 1.5, opacity=0.85)
        out = [wing] + body
        if drunk:
            out += [path("M 6 4 Q 10 8 14 4", None, st.INK, 1.5), line([(8, -4), (12, -2)], st.INK, 1.5)]
        return out

    def flier(name, frames, loop, comment):
        flap = s.sym(name + "_Wings", [S(bee(True), frames=[1, 2]), S(bee(False), frames=[3, 4])], frames=4)
        child = I(flap, None)
        track = [(f, {"x": px, "y": py, "scaleX": sx}) for f, px, py, sx in loop]
        keyed(child, track)
        return s.lib.add(FILE, name, kit.symbol([child], frames=frames, comment=comment))

    angry = [
        flier("Character_Bee_Animated1_282", 61, [(1, 0, 0, 1), (20, 40, -30, 1), (40, 0, -50, -1), (61, 0, 0, 1)],
              "a guard bee circling"),
        flier("Character_Bee_Anim_UpDown1_283", 30, [(1, 0, 0, 1), (15, 0, -30, 1), (30, 0, 0, 1)], "a guard bee bobbing"),
        flier("Character_Bee_Animated3_286", 104, [(1, 0, 0, -1), (30, -50, 20, -1), (60, -20, 50, 1), (90, 30, 10, 1),
                                                   (104, 0, 0, -1)], "a guard bee on patrol"),
        flier("Character_Bee_Anim_UpDown1b_280", 45, [(1, 0, 0, 1), (22, 10, 30, 1), (45, 0, 0, 1)], "a guard bee bobbing"),
    ]
    flap = s.sym("DrunkBee_Wings", [S(bee(True, True), frames=[1, 3]), S(bee(False, True), frames=[4, 6])], frames=6)
    drunk_child = I(flap, None)
    keyed(drunk_child, [(1, {"x": 0, "y": 0, "rotation": -20}), (15, {"x": 10, "y": -14, "rotation": 25}),
                        (30, {"x": 0, "y": -24, "rotation": -15}), (45, {"x": -10, "y": -10, "rotation": 30}),
                        (60, {"x": 0, "y": 0, "rotation": -20})])
    drunk = s.lib.add(FILE, "Character_BeeDrunk_Anim_UpDown_287", kit.symbol(
        [drunk_child], frames=60, comment="a drunk bee reeling up and down"))
    bubbles = []
    for k, (dx, f0) in enumerate(((-10, 1), (8, 18), (0, 34))):
        b = S([circle(0, 0, 6 - k, "#e8f6fb", st.INK, 1.5, opacity=0.9)], frames=[f0, min(50, f0 + 24)])
        keyed(b, [(f0, {"x": dx, "y": -16, "alpha": 1}), (min(50, f0 + 24), {"x": dx + 6, "y": -56, "alpha": 0})])
        bubbles.append(b)
    bubble_sym = s.lib.add(FILE, "Character_Bees_Drunk_Bubbles_BITMAP_232", kit.symbol(
        bubbles, frames=50, comment="hiccup bubbles over the drunk bees"))
    return angry, drunk, bubble_sym


def beehive(s, flowers_at):
    """The hive on its branch: frame 1, its bees guard the ladder; "flowers" ... "drunk", they fly
    down to the flowers soaked in rum and stay there, tipsy."""
    angry, drunk, bubbles = bee_symbols(s)
    hive = [line([(0, -40), (0, -10)], st.INK, 4),
            path("M -44 0 Q -50 -30 0 -34 Q 50 -30 44 0 Q 56 40 30 70 Q 0 90 -30 70 Q -56 40 -44 0 Z", HIVE, st.INK, 3)]
    for y in (0, 24, 48):
        hive.append(path("M -46 %d Q 0 %d 46 %d" % (y, y + 10, y), None, HIVE_DARK, 3))
    hive.append(ellipse(0, 56, 10, 8, "#3b2516", None))
    tl = kit.Timeline().add(None, [0]).add("flowers", [k / 28 for k in range(29)]).add("drunk", [1])
    guard_spots = [(-150, -220), (-100, -160), (-170, -120), (-110, -70)]
    fx, fy = flowers_at
    kids = [S(hive, y=-300)]
    for k, (sym, (gx, gy)) in enumerate(zip(angry, guard_spots)):
        c = I(sym, None, frames=[1, tl.frame_of("drunk") - 1], scale=1.8)
        track = [(1, {"x": gx, "y": gy}), (tl.frame_of("flowers"), {"x": gx, "y": gy}),
                 (tl.frame_of("drunk") - 1, {"x": fx + (k - 1.5) * 30, "y": fy - 40 - (k % 2) * 20})]
        keyed(c, track)
        kids.append(c)
    for k in range(3):
        kids.append(I(drunk, None, fx - 40 + k * 40, fy - 60 - (k % 2) * 24, frames=tl.frame_of("drunk"), scale=1.6))
    kids.append(I(bubbles, None, fx, fy - 70, frames=tl.frame_of("drunk")))
    kids += [stand(-30, 60), shimmer(0, -280)]
    sym = s.sym("Beehive", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="1: bees guard the ladder; flowers ... drunk: they go to the flowers and get tipsy")
    # the hive's origin is on the ground below it, so that the hero is sorted in front of it
    return sym


def flowers(s):
    def bed(soaked):
        items = [kit.shadow(0, 0, 90, 12)]
        for k, (dx, h, c) in enumerate(((-60, 50, st.PINK), (-30, 70, st.YELLOW), (0, 60, st.RED), (30, 74, st.PURPLE),
                                        (60, 52, st.ORANGE))):
            lean = (12 if k % 2 else -12) if soaked else 0
            items.append(path("M %d 0 Q %d %d %d %d" % (dx, dx + lean * 0.3, -h / 2, dx + lean, -h + (16 if soaked else 0)),
                              None, st.GREEN_DARK, 4))
            cx, cy = dx + lean, -h + (16 if soaked else 0)
            for a in range(5):
                items.append(circle(cx + [0, 8, 5, -5, -8][a], cy + [-8, -2, 7, 7, -2][a], 6, c, st.INK, 1.5))
            items.append(circle(cx, cy, 4, st.GOLD, None))
        if soaked:
            items += [ellipse(0, 4, 70, 10, "#8a4a22", None, opacity=0.5)]
        return items
    kids = [S(bed(False), frames=1), S(bed(True), frames=2),
            I("Item_Inventory_Rum", None, 74, -10, scale=0.5, rotation=80, frames=2),
            stand(-110, 40), shimmer(0, -50)]
    return s.sym("Flowers", kids, frames=2, stopped=True, comment="1: in bloom; 2: soaked in rum")


def stump(s):
    """The tree stump with the worm's two holes. The worm's clip: frame 1 nobody home;
    wormLeftAppear ... wormLeftUp; wormRightAppear ... wormRightUp (it ducks on the left and pops up
    on the right); wormRightDisappear ... rightDisappearFinished; eatApple1 (the apple lies on the
    stump and the worm comes round to the left) ... eatApple2 (it eats, the last bite at frame 100)
    ... noWorm (caught)."""
    tl = kit.Timeline()
    tl.add(None, [("none", 0, 0)])
    tl.add("wormLeftAppear", [("left", k / 8, 0) for k in range(8)])
    tl.add("wormLeftUp", [("left", 1, 0)])
    tl.add("wormRightAppear", [("swap", k / 8, 0) for k in range(8)])
    tl.add("wormRightUp", [("right", 1, 0)])
    tl.add("wormRightDisappear", [("right", 1 - k / 8, 0) for k in range(8)])
    tl.add("rightDisappearFinished", [("none", 0, 0)])
    tl.add("eatApple1", [("apple_right", k, 0) for k in range(36)])
    tl.add("eatApple2", [("eat", k, 0) for k in range(36)])
    tl.add(None, [("full", k, 0) for k in range(9)])
    tl.add("noWorm", [("gone", 0, 0)])
    assert tl.frame_of("eatApple2") + 35 == 100, tl.frame_of("eatApple2")

    def worm(x, up, lean=0.0, mouth="smile"):
        if up <= 0:
            return []
        h = 60 * up
        items = [path("M %g -70 Q %g %g %g %g" % (x, x + lean * 20, -70 - h * 0.6, x + lean * 30, -70 - h), None, WORM_DARK, 16),
                 path("M %g -70 Q %g %g %g %g" % (x, x + lean * 20, -70 - h * 0.6, x + lean * 30, -70 - h), None, WORM, 11)]
        hx, hy = x + lean * 30, -70 - h
        items += [circle(hx, hy, 11, WORM, st.INK, 2), circle(hx - 4, hy - 3, 3, st.WHITE, st.INK, 1),
                  circle(hx + 4, hy - 3, 3, st.WHITE, st.INK, 1), circle(hx - 4, hy - 3, 1.2, st.INK, None),
                  circle(hx + 4, hy - 3, 1.2, st.INK, None)]
        if mouth == "open":
            items.append(ellipse(hx, hy + 5, 4, 3, st.RED_DARK, st.INK, 1))
        else:
            items.append(path("M %g %g Q %g %g %g %g" % (hx - 4, hy + 4, hx, hy + 7, hx + 4, hy + 4), None, st.INK, 1.5))
        return items

    def apple(bites):
        if bites >= 6:
            return [path("M -4 -74 L 4 -74 L 2 -96 L -2 -96 Z", "#f3e2b3", st.INK, 2), line([(0, -96), (2, -104)], st.BROWN, 3)]
        r = 18 * (1 - bites * 0.13)
        return [circle(0, -74 - r, r, st.RED, st.INK, 2.5), line([(0, -74 - 2 * r), (2, -82 - 2 * r)], st.BROWN, 3),
                path("M 2 %g q 8 -6 12 0 q -6 4 -12 0 Z" % (-78 - 2 * r), st.LEAF, st.INK, 1.5)]

    def draw(pose):
        kind, t, _ = pose
        if kind == "left":
            return worm(-40, t)
        if kind == "right":
            return worm(40, t)
        if kind == "swap":
            return worm(-40, 1 - t) + worm(40, t)
        if kind == "apple_right":
            k = t
            if k < 12:
                return apple(0) + worm(40, min(1, k / 6), -0.4)
            if k < 20:
                return apple(0) + worm(40, 1 - (k - 12) / 8)
            return apple(0) + worm(-40, min(1, (k - 20) / 8), 0.6)
        if kind == "eat":
            bites = t // 6
            return apple(bites) + worm(-40, 1, 0.8, "open" if t % 6 < 3 else "smile")
        if kind == "full":
            return apple(6) + worm(-40, 1, 0.2 * (1 if t % 4 < 2 else -1))
        if kind == "gone":
            return apple(6)
        return []
    # The stump's top and its holes belong to the worm's clip, so that an apple dropped on the
    # stump reaches the worm even while nobody is home.
    top = [ellipse(0, -72, 56, 14, "#d9b07a", st.INK, 3), ellipse(0, -72, 34, 8, None, kit.BARK, 2),
           ellipse(-40, -70, 9, 5, "#2a1a10", None), ellipse(40, -70, 9, 5, "#2a1a10", None)]
    kids = [kit.hit_area(-70, -150, 140, 90), S(top)] + kit.by_frames(tl.poses, draw)
    kids += [stand(-130, 20), stand(130, 20, 2), shimmer(0, -90)]
    worm_sym = s.sym("Worm", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                     comment="the worm: left, right, away, and the apple it cannot resist")
    wood = [kit.shadow(0, 0, 80, 12), path("M -64 0 L -56 -70 Q 0 -86 56 -70 L 64 0 Q 0 12 -64 0 Z", kit.BARK, st.INK, 3),
            path("M -64 0 Q -80 6 -90 14 M 64 0 Q 82 4 90 14", None, st.INK, 3)]
    s.put(I(s.sym("TreeStump", [S(wood), I(worm_sym, "item_Worm")]), "decor_TreeStump", 1430, 566))


def plinth(s):
    """The stone plinth with a round dent: "cannonball" ... "stopped" sets the ball in it, which
    makes it hum and glow with stars."""
    star = s.lib.add(FILE, "Graphic_Star_Animated_BITMAP_677", kit.symbol([
        S([poly(star_points(0, 0, 14, 5, 4), st.WHITE, MAGIC, 2)], frames=[1, 90], tween=True, scale=0.2, alpha=0,
          keys=[{"frame": 35, "scale": 0.2, "alpha": 0, "tween": True}, {"frame": 55, "scale": 1, "alpha": 1, "rotation": 45,
                                                                          "tween": True},
                {"frame": 90, "scale": 0.2, "alpha": 0, "rotation": 90}]),
    ], frames=90, comment="a twinkling star; random start by its clip script"))
    tl = kit.Timeline().add(None, [0]).add("cannonball", [k / 24 for k in range(25)]).add("stopped", [1])

    def draw(t):
        items = []
        if 0 < t < 1:
            drop = min(1, t * 2)
            y = -260 + 150 * drop
            items.append(circle(0, y, 20, "#3b4046", st.INK, 3))
        if t >= 1 or t >= 0.5:
            items.append(circle(0, -112, 20, "#3b4046", st.INK, 3))
        if t >= 0.5:
            g = (t - 0.5) * 2
            items += [circle(0, -112, 30 + 30 * g, MAGIC, None, opacity=0.25 + 0.2 * g)]
            for x, y in ((-26, -70), (26, -70), (0, -40)):
                items.append(circle(x, y, 5, MAGIC, None, opacity=g))
        return items
    column = [kit.shadow(0, 0, 60, 12), rect(-50, -20, 100, 20, STONE_DARK, st.INK, 3), rect(-36, -100, 72, 80, STONE,
                                                                                              st.INK, 3),
              rect(-50, -112, 100, 14, STONE_DARK, st.INK, 3), ellipse(0, -112, 24, 6, "#6e6a61", None),
              path("M -20 -80 L -10 -60 L -24 -40 M 14 -84 L 24 -66 L 12 -44", None, STONE_DARK, 2)]
    kids = [S(column)] + kit.by_frames(tl.poses, draw)
    for k, (x, y) in enumerate(((-60, -160), (50, -190), (0, -220))):
        kids.append(I(star, None, x, y, frames=tl.frame_of("stopped")))
    kids += [stand(-120, 40), shimmer(0, -80)]
    sym = s.sym("Plinth", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="cannonball ... stopped: the ball drops into the dent and the plinth hums")
    s.put(I(sym, "decor_Plinth", 1650, 510))


def wizard_parts(s):
    """The wizard, summoned by the plinth: idle, talking; appear ... finishAppear (a puff of smoke
    and there he is); magic ... finishMagic (he zaps an egg into a big one)."""
    tl = kit.Timeline()
    tl.add("idle", [("here", "closed", 0)])
    tl.add("talking", [("here", m, 0) for m in kit.TALK])
    tl.add("appear", [("appear", "o", k) for k in range(30)])
    tl.add("finishAppear", [("here", "smile", 0)])
    tl.add("magic", [("magic", "o", k) for k in range(34)])
    tl.add("finishMagic", [("here", "grin", 0)])

    def figure(pose):
        kind, m, k = pose
        robe = [path("M -60 0 Q -50 -120 -30 -180 L 30 -180 Q 50 -120 60 0 Z", WIZARD_ROBE, st.INK, 3),
                path("M 20 -180 Q 50 -120 60 0 L 40 0 Q 36 -100 10 -170 Z", WIZARD_ROBE_DARK, None)]
        for x, y in ((-24, -60), (20, -110), (-8, -140), (30, -30)):
            robe.append(poly(star_points(x, y, 8, 3, 5), st.GOLD, None))
        head = [ellipse(0, -206, 28, 30, st.SKIN, st.INK, 3),
                path("M -26 -200 Q -40 -140 0 -110 Q 40 -140 26 -200 Q 14 -186 0 -186 Q -14 -186 -26 -200 Z", st.WHITE,
                     st.INK, 3),
                path("M -44 -226 Q 0 -214 44 -226 L 20 -236 Q 10 -300 -2 -330 Q -20 -290 -20 -236 Z", WIZARD_ROBE, st.INK,
                     3),
                rect(-46, -232, 92, 10, WIZARD_ROBE_DARK, st.INK, 2.5), poly(star_points(-4, -270, 10, 4, 5), st.GOLD, None)]
        face = kit.eyes(0, -212, 22, 6, 0.3) + kit.brows(0, -224, 24, 12, "raised" if kind == "magic" else "angry")
        face += [ellipse(0, -200, 7, 6, "#e9a98a", st.INK, 2)] + kit.mouth(0, -186, 14, m)
        arm_up = kind == "magic"
        arm = [path("M 40 -160 Q 80 %d 96 %d" % (-200 if arm_up else -120, -250 if arm_up else -90), None, st.INK, 14),
               path("M 40 -160 Q 80 %d 96 %d" % (-200 if arm_up else -120, -250 if arm_up else -90), None, WIZARD_ROBE, 9),
               line([(96, -250 if arm_up else -90), (130, -300 if arm_up else -60)], st.WOOD_DARK, 6),
               poly(star_points(130, -300 if arm_up else -60, 12, 5, 5), st.GOLD, st.INK, 1.5)]
        out = robe + head + face + arm
        if kind == "appear":
            grow = min(1.0, k / 20.0)
            puff = [circle(x, y, r * (1.2 - grow * 0.4), st.GREY_LIGHT, st.INK, 2, opacity=max(0, 1 - k / 30.0))
                    for x, y, r in ((-40, -80, 50), (30, -140, 60), (0, -220, 50), (40, -40, 40))]
            return [S(out, scale=max(0.05, grow), alpha=min(1, k / 15.0)), S(puff)]
        if kind == "magic":
            sparks = [poly(star_points(130 + 30 * ((k * 7 + j * 11) % 5 - 2), -300 - 20 * ((k + j * 3) % 4), 8, 3, 4),
                           st.WHITE, MAGIC, 2) for j in range(4)]
            if k > 18:
                sparks.append(poly([(130, -300), (260, -220), (250, -190)], MAGIC, None, opacity=0.6))
            return [S(out + sparks)]
        return [S(out)]
    return s.sym("Wizard_Parts", kit.children_by_frames(tl.poses, figure), frames=tl.frames, labels=tl.labels, stopped=True,
                 comment="WizardAnims: idle, talking, appear ... finishAppear, magic ... finishMagic")


def mushrooms(s):
    wizard = s.sym("Wizard", [I(wizard_parts(s), "parts"), speech(0, -340), stand(-140, 30), shimmer(0, -200)])
    items = []
    for dx, h, w, cap in ((60, 170, 190, st.RED), (150, 110, 130, "#c2413a"), (-40, 80, 90, st.GOLD_DARK)):
        items += kit.mushroom(dx, 0, h, w, cap, st.CREAM, st.WHITE)
    kids = [S([kit.shadow(60, 0, 150, 14)] + items), I(wizard, "character_Wizard", -70, 20, scale=0.8, visible=False)]
    s.put(I(s.sym("MushroomRight", kids), "decor_MushroomRight", 1870, 500))


def bushes(s):
    items = []
    for x, w, h in ((140, 200, 90), (860, 160, 70), (1280, 220, 100), (2080, 200, 90)):
        items += kit.bush(x, 0, w, h, kit.FOLIAGE, kit.FOLIAGE_DARK, st.RED if x % 3 == 0 else None)
    s.put(I(s.sym("Bushes", [S(items)]), "decor_Bushes", 0, BACK + 6))


def exits(s):
    harbour = s.sym("ExitToHarbour", kit.signpost_exit("Harbour", (230, 520, 150, -1), (80, 580, "left", 1.0),
                                                       (150, 580), width=120))
    inn = s.sym("ExitToInn", kit.signpost_exit("Inn", (2120, 530, 150, 1), (2150, 600, "right", 1.0), (2070, 600),
                                               width=80))
    s.put(I(harbour, "exit2"), I(inn, "exit1"))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Forest", "Forest", W, H, LOW, HIGH)
    s.put(S(backdrop(s)))
    bushes(s)
    river(s)
    bridge(s)
    shuriken(s)
    great_tree(s)
    exits(s)
    flowers_at = (1200, 516)
    hive_at = (TREE_X + 130, BACK + 30)
    hive = beehive(s, (flowers_at[0] - hive_at[0], flowers_at[1] - hive_at[1]))
    s.put(I(flowers(s), "decor_Flowers", *flowers_at))
    s.put(I(hive, "decor_Beehive", *hive_at))
    plinth(s)
    mushrooms(s)
    stump(s)

    left = s.ground([(20, 470), (RIVER_X0 - 50, 470), (RIVER_X0 - 50, FLOOR_BOTTOM), (20, FLOOR_BOTTOM)])
    span = s.ground([(RIVER_X0 - 70, BRIDGE_BACK + 10), (RIVER_X1 + 70, BRIDGE_BACK + 10),
                     (RIVER_X1 + 70, BRIDGE_FRONT - 6), (RIVER_X0 - 70, BRIDGE_FRONT - 6)])
    right = s.ground([(RIVER_X1 + 50, 470), (W - 20, 470), (W - 20, FLOOR_BOTTOM), (RIVER_X1 + 50, FLOOR_BOTTOM)])
    s.link(left, span, RIVER_X0 - 60, (BRIDGE_BACK + BRIDGE_FRONT) / 2)
    s.link(span, right, RIVER_X1 + 60, (BRIDGE_BACK + BRIDGE_FRONT) / 2)
    s.overlay = [S(kit.grass_tufts(-kit.BLEED, W + kit.BLEED, H + 6, 90, 30, kit.GRASS_DARK, 2))]
    s.finish()
