"""The galley below deck: the steps up to the trapdoor (left, with a torch on them), the ship's guns
at their ports, a pyramid of cannonballs, an octopus in a jar on the shelf, a coil of rope, empty
barrels, the galley table with the captain's sea chart and a bottle of rum, Bonesy the skeleton on
his crate with his hollow wooden leg, and a chest of drawers with a rusty key in the top drawer.
A little wider than the screen."""

from artlib import style as st
from artlib.lib import I, S, circle, ellipse, line, path, poly, rect, rrect

from . import kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_below_deck.json"
W, H = 1600, 768
LOW, HIGH = 200, 450
WALL_BASE = 450
FLOOR_BOTTOM = 630

HULL = "#7a5032"
HULL_DARK = "#5a3a22"
HULL_LIGHT = "#94653f"
FLOOR = "#8d6038"
FLOOR_DARK = "#6e4826"
BONE = "#f1ead8"
BONE_SHADE = "#d4c9ae"
PEG = "#a8733f"


def room(s):
    items = [kit.backdrop(s, HULL, 0, WALL_BASE)]
    items += kit.planks_v(-kit.BLEED, W + kit.BLEED, 60, WALL_BASE, 56, HULL, HULL_DARK)
    # the hull's ribs curve in toward the ceiling
    for x in range(-300, W + 400, 300):
        items.append(path("M %d %d Q %d %d %d 40" % (x - 20, WALL_BASE, x + 10, 200, x + 40), None, st.INK, 26))
        items.append(path("M %d %d Q %d %d %d 40" % (x - 20, WALL_BASE, x + 10, 200, x + 40), None, HULL_LIGHT, 18))
    # ceiling beams
    items += [rect(-kit.BLEED, 0, W + 2 * kit.BLEED, 60, HULL_DARK, st.INK, 3)]
    for x in range(-300, W + 400, 300):
        items.append(rect(x - 20, 40, 80, 30, HULL_DARK, st.INK, 3))
    # the floor
    items += kit.floorboards(-kit.BLEED, W + kit.BLEED, WALL_BASE, H, 4, FLOOR, FLOOR_DARK)
    items.append(rect(-kit.BLEED, WALL_BASE - 6, W + 2 * kit.BLEED, 12, HULL_DARK, st.INK, 3))
    # a lantern swinging from a beam
    items += [line([(1010, 60), (1010, 120)], st.IRON, 3), rrect(992, 120, 36, 50, 8, kit.LAMPLIGHT, st.INK, 3),
              rect(988, 114, 44, 10, st.IRON, st.INK, 2), circle(1010, 150, 60, st.YELLOW, None, opacity=0.18)]
    return items


def guns(s):
    """The guns at their ports along the hull (plain decor, against the wall)."""
    items = []
    for x in (520, 760):
        items += [rect(x - 60, 250, 120, 100, "#2a1a10", st.INK, 4), rect(x - 50, 260, 100, 80, st.SEA_LIGHT, None),
                  rect(x - 50, 310, 100, 30, st.SEA, None), rect(x - 66, 242, 132, 14, HULL_DARK, st.INK, 3),
                  path("M %d 340 L %d 310 L %d 300 L %d 350 Z" % (x - 60, x + 30, x + 36, x - 54), "#3b4046", st.INK, 3),
                  ellipse(x + 32, 305, 8, 12, "#5c646c", st.INK, 2.5),
                  path("M %d %d L %d %d L %d %d L %d %d Z" % (x - 70, WALL_BASE, x + 40, WALL_BASE, x + 30, 360, x - 60, 360),
                       st.WOOD, st.INK, 3),
                  circle(x - 40, WALL_BASE - 4, 16, st.WOOD_DARK, st.INK, 3), circle(x + 20, WALL_BASE - 4, 16, st.WOOD_DARK,
                                                                                        st.INK, 3)]
    s.put(I(s.sym("Cannons", [S(items)]), "decor_Cannons"))


def steps(s):
    """The steps up to the trapdoor: they let taps through to the way out behind them, and a torch
    hangs on their post."""
    flame = s.lib.add(FILE, "Decor_Torch_Flame_BITMAP_112", kit.symbol([
        S([path("M 0 0 Q -22 -20 -6 -46 Q 0 -30 8 -58 Q 24 -26 0 0 Z", st.ORANGE, st.INK, 2.5),
           path("M 0 -4 Q -10 -16 -2 -30 Q 4 -20 8 -34 Q 14 -16 0 -4 Z", st.YELLOW, None)], tween=True,
          keys=[{"frame": 20, "scaleX": 0.85, "scaleY": 1.12, "tween": True},
                {"frame": 40, "scaleX": 1.05, "scaleY": 0.94, "tween": True},
                {"frame": 60, "scaleX": 0.9, "scaleY": 1.08, "tween": True}, {"frame": 80, "scaleX": 1, "scaleY": 1}]),
        S([circle(0, -26, 50, st.YELLOW, None, opacity=0.2)]),
    ], frames=80, comment="a torch's flame; its clip script starts it at a random frame and lets taps through"))
    torch = s.sym("Torch", [S([rect(-7, -10, 14, 56, st.IRON, st.INK, 3),
                               path("M -15 -10 L 15 -10 L 10 -32 L -10 -32 Z", st.WOOD_DARK, st.INK, 3),
                               rect(-18, 36, 36, 10, st.IRON, st.INK, 3)]), I(flame, None, 0, -30)])
    items = [poly([(0, 0), (240, 0), (120, -390), (40, -390)], HULL_DARK, st.INK, 3)]
    n = 8
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        y0, y1 = -390 * t0, -390 * t1
        xa, xb = 240 - 120 * t0, 240 - 120 * t1
        items.append(poly([(0 + 40 * t0, y0), (xa, y0), (xb, y1), (40 * t1, y1)], st.WOOD if k % 2 else st.WOOD_LIGHT,
                          st.INK, 2.5))
    items += [line([(250, -10), (130, -400)], st.WOOD_DARK, 10), line([(250, -10), (250, -120)], st.WOOD_DARK, 10)]
    sym = s.lib.add(FILE, "Scene_Galley_Steps_BITMAP_552", kit.symbol(
        [S(items), I(torch, "decor_Torch1", 262, -150)],
        comment="the steps; their clip script makes them and the torch let taps through"))
    s.put(I(sym, "decor_Steps", 60, WALL_BASE + 20))


def way_up(s):
    """The way out: the light from the open trapdoor falling down the stairwell (behind the steps,
    which let taps through to it)."""
    shaft = [poly([(40, 0), (260, 0), (330, WALL_BASE + 20), (60, WALL_BASE + 20)], kit.LAMPLIGHT, None, opacity=0.55),
             rect(40, 0, 220, 24, st.SKY_LIGHT, st.INK, 3)]
    kids = [S(shaft), S(kit.light_arrow(150, 48, "up", 0.7)), stand(380, 540), shimmer(240, 60)]
    s.put(I(s.sym("WayUp", kids), "exit1"))


def cannonballs(s):
    """The pyramid of cannonballs: frame 2 has one fewer on top."""
    def pile(top):
        items = [kit.shadow(0, 0, 80, 12)]
        rows = [(-54, 0, 4), (-36, -32, 3), (-18, -64, 2)] + ([(0, -96, 1)] if top else [])
        for x0, y, n in rows:
            for k in range(n):
                items += [circle(x0 + k * 36, y - 18, 18, "#3b4046", st.INK, 3), circle(x0 + k * 36 - 6, y - 24, 5, "#6c747c",
                                                                                       None)]
        return items
    kids = [S(pile(True), frames=1), S(pile(False), frames=2), stand(110, 40), shimmer(0, -60)]
    sym = s.sym("Cannonballs", kids, frames=2, stopped=True, comment="1: a full pile; 2: one taken")
    s.put(I(sym, "item_CannonBalls", 640, 492))


def octopus(s):
    jar = [rect(-60, -10, 120, 12, HULL_DARK, st.INK, 3),
           rrect(-40, -110, 80, 100, 16, "#bfe3e6", st.INK, 3), rect(-30, -124, 60, 16, st.WOOD, st.INK, 2.5)]
    octo = [ellipse(0, -66, 22, 20, st.PURPLE, st.INK, 2.5)]
    for k in range(5):
        x = -24 + k * 12
        octo.append(path("M %d -52 Q %d -30 %d -20" % (x, x - 6 + (k % 2) * 12, x + 4), None, st.PURPLE, 6))
    octo += [circle(-8, -70, 6, st.WHITE, st.INK, 2), circle(8, -70, 6, st.WHITE, st.INK, 2),
             circle(-6, -70, 2.5, st.INK, None), circle(10, -70, 2.5, st.INK, None),
             line([(-16, -80), (-2, -76)], st.INK, 2.5), line([(16, -80), (2, -76)], st.INK, 2.5)]
    bob = S(octo, tween=True, keys=[{"frame": 30, "y": -4, "tween": True}, {"frame": 60, "y": 0}])
    swim = s.sym("OctopusSwim", [bob], frames=60, comment="bobbing in its jar")
    kids = [S(jar[:1] + [rrect(-40, -110, 80, 100, 16, "#9fd0d6", None, opacity=0.7)]), I(swim, None),
            S([rrect(-40, -110, 80, 100, 16, "#bfe3e6", st.INK, 3, fill_alpha=0.3), jar[2]]),
            stand(0, WALL_BASE - 230 + 90), shimmer(0, -60)]
    s.put(I(s.sym("Octopus", kids), "decor_Octopus", 760, 232))


def rope(s):
    items = [kit.shadow(0, 0, 70, 12), ellipse(0, -16, 64, 22, st.PAPER_DARK, st.INK, 3),
             ellipse(0, -22, 48, 16, "#c9ab72", st.INK, 2.5), ellipse(0, -26, 30, 10, st.PAPER_DARK, st.INK, 2.5),
             ellipse(0, -28, 12, 4, HULL_DARK, None), path("M 60 -12 Q 90 0 110 -6", None, st.PAPER_DARK, 7)]
    s.put(I(s.sym("Rope", [S(items), stand(-110, 10), shimmer(0, -24)]), "decor_Rope", 540, 590))


def barrels(s):
    def barrel(x, y, k=1.0):
        return [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
            x - 40 * k, y, x - 50 * k, y - 60 * k, x - 40 * k, y - 116 * k, x + 40 * k, y - 116 * k, x + 50 * k, y - 60 * k,
            x + 40 * k, y), st.WOOD, st.INK, 3.5),
            ellipse(x, y - 116 * k, 40 * k, 10 * k, "#6b4427", st.INK, 2.5),
            path("M %g %g Q %g %g %g %g" % (x - 46 * k, y - 92 * k, x, y - 84 * k, x + 46 * k, y - 92 * k), None, st.IRON, 5),
            path("M %g %g Q %g %g %g %g" % (x - 46 * k, y - 24 * k, x, y - 16 * k, x + 46 * k, y - 24 * k), None, st.IRON, 5)]
    items = [kit.shadow(0, 0, 130, 14)] + barrel(-50, 0) + barrel(50, 0) + barrel(0, -118, 0.95)
    s.put(I(s.sym("Barrels", [S(items), stand(-150, 40), shimmer(0, -120)]), "decor_Barrels", 1400, 470))


def table(s):
    """The galley table against the hull, with the sea chart and a bottle of rum on it (decor)."""
    top = 380
    x0 = 890
    items = [rect(x0 + 10, top + 10, 230, 20, st.WOOD, st.INK, 3),
             rect(x0 + 20, top + 30, 16, WALL_BASE - top - 30, st.WOOD_DARK, st.INK, 3),
             rect(x0 + 214, top + 30, 16, WALL_BASE - top - 30, st.WOOD_DARK, st.INK, 3),
             rrect(x0, top - 4, 250, 18, 6, st.WOOD_LIGHT, st.INK, 3)]
    s.put(S(items))
    chart = s.sym("Map", [kit.hit_area(-50, -40, 100, 44), I("Item_Inventory_Map", None, 0, -14, scale=0.62, rotation=-6),
                          stand(0, 150), shimmer(0, -20, 0.7)])
    s.put(I(chart, "item_Map", 970, top - 2))
    rum = s.sym("Rum", [kit.hit_area(-22, -80, 44, 82), I("Item_Inventory_Rum", None, 0, -40, scale=0.8),
                        stand(-20, 150), shimmer(0, -40, 0.7)])
    s.put(I(rum, "item_RumBottle", 1080, top - 2))


def drawers(s):
    """The chest of drawers: idle (1, shut) ... finishOpenDrawer (the top drawer pulled out),
    closeDrawer ... endCloseDrawer (shut again). The rusty key lies in the top drawer."""
    tl = kit.Timeline()
    tl.add("idle", [0]).add(None, [k / 7 for k in range(1, 7)]).add("finishOpenDrawer", [1])
    tl.add("closeDrawer", [1 - k / 7 for k in range(1, 7)]).add("endCloseDrawer", [0])
    w, h = 170, 190
    body = [kit.shadow(0, 0, 100, 12), rect(-w / 2, -h, w, h, st.WOOD, st.INK, 4),
            rect(-w / 2 - 8, -h - 14, w + 16, 16, st.WOOD_DARK, st.INK, 3)]
    for k in range(1, 3):
        y = -h + 14 + k * 58
        body += [rect(-w / 2 + 10, y, w - 20, 50, st.WOOD_LIGHT, st.INK, 2.5), circle(0, y + 25, 6, st.GOLD, st.INK, 2)]
    body.append(rect(-w / 2 + 10, -h + 14, w - 20, 50, "#2a1a10", st.INK, 2.5))

    def drawer(t):
        dy = 34 * t
        return [S([rect(-w / 2 + 4, -h + 10 + dy - 8 * t, w - 8, 10 + 8 * t, "#6b4427", st.INK, 2),
                   rect(-w / 2 + 6, -h + 14 + dy, w - 12, 50 + 6 * t, st.WOOD_LIGHT, st.INK, 2.5),
                   circle(0, -h + 39 + dy, 6, st.GOLD, st.INK, 2)])]
    key = s.sym("RustyKey", [kit.hit_area(-40, -30, 80, 40), I("Item_Inventory_RustyKey", None, 0, -8, scale=0.6),
                             stand(-130, h - 30), shimmer(0, -6, 0.6)])
    key_child = I(key, "item_RustyKey", visible=False)
    track = [(1, {"x": 0, "y": -h + 14})]
    for f in range(2, tl.frames + 1):
        track.append((f, {"x": 0, "y": -h + 14 + 34 * tl.poses[f - 1]}))
    keyed(key_child, track, tween=False)
    kids = [S(body)]
    kids += kit.children_by_frames(tl.poses, drawer)
    kids.append(key_child)      # lying in the drawer, above its front
    kids += [stand(-130, 10), shimmer(0, -100)]
    sym = s.sym("Drawers", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="idle ... finishOpenDrawer, closeDrawer ... endCloseDrawer")
    s.put(I(sym, "decor_Drawers", 1500, 600))


def bonesy(s):
    """Bonesy the skeleton on his crate: idle, talking; the worm gnaws his wooden leg away
    (wormReleased ... itemAppear, and the things hidden in it tumble out: itemAppear ...
    idleNoLeg); then idleNoLeg, talkingNoLeg."""
    tl = kit.Timeline()
    tl.add("idle", [("leg", "closed", 0)])
    tl.add("talking", [("leg", m, 0) for m in kit.TALK])
    tl.add("wormReleased", [("gnaw", "o", k) for k in range(30)])
    tl.add("itemAppear", [("puff", "o", k) for k in range(12)])
    tl.add("idleNoLeg", [("noleg", "frown", 0)])
    tl.add("talkingNoLeg", [("noleg", m, 0) for m in kit.TALK])
    crate = [rect(-70, -90, 140, 90, st.WOOD, st.INK, 4), line([(-70, -45), (70, -45)], st.WOOD_DARK, 3),
             line([(-60, -84), (60, -6)], st.WOOD_DARK, 5)]
    torso = [
        # the spine and ribs
        rect(-6, -250, 12, 150, BONE, st.INK, 2.5),
        path("M -40 -110 Q 0 -90 40 -110 L 36 -94 Q 0 -78 -36 -94 Z", BONE, st.INK, 2.5),
    ]
    for k in range(4):
        y = -230 + k * 26
        torso += [path("M -4 %d Q -46 %d -36 %d" % (y, y - 4, y + 18), None, BONE, 7),
                  path("M 4 %d Q 46 %d 36 %d" % (y, y - 4, y + 18), None, BONE, 7)]
    torso += [rect(-46, -256, 92, 12, BONE, st.INK, 2.5),
              # the bony leg, resting on the crate
              path("M -24 -100 L -40 -40 L -40 0", None, st.INK, 12), path("M -24 -100 L -40 -40 L -40 0", None, BONE, 7),
              ellipse(-48, 0, 16, 7, BONE, st.INK, 2.5)]
    skull = [path("M -38 -300 Q -44 -356 0 -358 Q 44 -356 38 -300 Q 30 -274 14 -272 L -14 -272 Q -30 -274 -38 -300 Z",
                  BONE, st.INK, 3),
             path("M -34 -346 Q 0 -372 34 -346 Q 30 -366 0 -370 Q -30 -366 -34 -346 Z", st.RED, st.INK, 2.5),
             path("M 34 -350 L 54 -342 L 40 -334 Z", st.RED, st.INK, 2)]

    def figure(pose):
        state, m, k = pose
        items = list(torso)
        if state in ("leg", "gnaw"):
            # the wooden leg; the worm eats it from the foot up
            eaten = min(1.0, k / 26.0) if state == "gnaw" else 0
            top, foot = -100, 0
            bottom = foot - (foot - top) * eaten
            items += [path("M 24 -100 L 40 -60", None, st.INK, 12), path("M 24 -100 L 40 -60", None, BONE, 7)]
            if bottom > -60:
                items += [poly([(32, -60), (48, -60), (46, bottom), (38, bottom)], PEG, st.INK, 2.5)]
            if state == "gnaw":
                wx, wy = 44 + (k % 4) * 2, max(-60, bottom) - 4
                items += [path("M %g %g q 6 -10 12 0 q 6 10 12 0" % (wx - 12, wy), None, st.PINK, 7),
                          circle(wx + 12, wy - 2, 5, st.PINK, st.INK, 1.5), circle(wx + 13, wy - 4, 1.5, st.INK, None)]
                for j in range(3):
                    items.append(circle(36 + j * 10, -20 + ((k * 7 + j * 13) % 30), 3, "#d9b07a", None))
        else:
            items += [path("M 24 -100 L 40 -64", None, st.INK, 12), path("M 24 -100 L 40 -64", None, BONE, 7)]
        if state == "puff":
            items += [circle(50, -30, 20 + k * 3, st.WHITE, st.INK, 2, opacity=max(0, 0.9 - k * 0.07))]
        eye_kind = "closed" if state == "gnaw" and k % 8 < 2 else "open"
        face = skull + [ellipse(-14, -318, 11, 12, st.INK, None), ellipse(14, -318, 11, 12, st.INK, None),
                        circle(-12 if state != "gnaw" else -10, -318, 3, st.WHITE, None),
                        circle(16 if state != "gnaw" else 18, -318, 3, st.WHITE, None),
                        poly([(0, -306), (-5, -296), (5, -296)], st.INK, None)]
        if eye_kind == "closed":
            face[-5:-3] = [line([(-24, -318), (-4, -318)], st.INK, 3), line([(4, -318), (24, -318)], st.INK, 3)]
        if state == "noleg":
            face += [line([(-26, -334), (-6, -328)], st.INK, 4), line([(26, -334), (6, -328)], st.INK, 4)]
        face += kit.mouth(0, -284, 22, m, lip="#3b2516")
        # teeth over the mouth line
        face += [line([(x, -290), (x, -282)], st.INK, 1.5) for x in (-8, -2, 4, 10)]
        arms = [path("M -40 -240 Q -70 -190 -54 -130", None, st.INK, 11), path("M -40 -240 Q -70 -190 -54 -130", None, BONE, 6),
                circle(-54, -126, 8, BONE, st.INK, 2)]
        if state == "gnaw":
            arms += [path("M 40 -240 Q 80 -220 84 -270", None, st.INK, 11), path("M 40 -240 Q 80 -220 84 -270", None, BONE, 6),
                     circle(84, -274, 8, BONE, st.INK, 2)]
        else:
            arms += [path("M 40 -240 Q 70 -190 54 -130", None, st.INK, 11), path("M 40 -240 Q 70 -190 54 -130", None, BONE, 6),
                     circle(54, -126, 8, BONE, st.INK, 2)]
        return items + arms + face
    kids = [S([kit.shadow(0, 0, 90, 12)] + crate)] + kit.by_frames(tl.poses, figure)
    parts = s.sym("Bonesy_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                  comment="idle, talking, wormReleased ... itemAppear ... idleNoLeg, talkingNoLeg")
    sym = s.sym("Bonesy", [I(parts, "parts"), speech(0, -370), stand(-150, 16), shimmer(0, -300)])
    s.put(I(sym, "Character_Skeleton", 1240, 580, scale=0.8))


def leg_finds(s):
    """What was hidden in the wooden leg: the bookcase clue and a small key, on the floor by Bonesy."""
    glint = s.lib.add(FILE, "Item_InGame_Galley_Scroll_Shimmer_BITMAP_563", kit.symbol([
        I(kit.SHIMMER, None, -20, -4, scale=0.7, frames=[1, 24]),
        I(kit.SHIMMER, None, 18, 2, scale=0.55, frames=[70, 93]),
        I(kit.SHIMMER, None, 0, -10, scale=0.85, frames=[140, 163]),
    ], frames=200, comment="glints over the scroll; random start by its clip script"))
    scroll = s.sym("Scroll", [kit.hit_area(-44, -30, 88, 40), I("Item_Inventory_BookPuzzleNote", None, 0, -14, scale=0.6,
                                                                  rotation=80),
                              I(glint, "shimmer", 0, -14, visible=False), stand(-110, 6)])
    s.put(I(scroll, "item_Scroll", 1320, 612, visible=False))
    key = s.sym("KeyChest", [kit.hit_area(-30, -24, 60, 30), I("Item_Inventory_KeyChest", None, 0, -8, scale=0.5),
                             stand(-90, 6), shimmer(0, -8, 0.6)])
    s.put(I(key, "item_KeyChest", 1150, 614, visible=False))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_PirateShip_Galley", "Galley", W, H, LOW, HIGH)
    s.put(S(room(s)))
    way_up(s)
    guns(s)
    table(s)
    octopus(s)
    steps(s)
    cannonballs(s)
    barrels(s)
    rope(s)
    bonesy(s)
    leg_finds(s)
    drawers(s)
    s.ground([(330, WALL_BASE + 14), (W - 10, WALL_BASE + 14), (W - 10, FLOOR_BOTTOM), (20, FLOOR_BOTTOM), (20, 580)])
    s.overlay = [S([rect(-kit.BLEED, H - 10, W + 2 * kit.BLEED, 10, FLOOR_DARK, None)])]
    s.finish()
