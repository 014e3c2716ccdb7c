"""The pirate ship's deck: the gangplank down to the harbour (left), the gunpowder barrel, the
cannon aimed out to sea at the island on the horizon, the mainmast with the lever that works the
trapdoor to the galley, the locked chest, the plank, the stairs to the top decks that nobody may
climb, and the stern cabin with the captain's door and its muffin doorkeeper (right); the rescued
meringue pirate joins the crew later. Wider than the screen."""

from artlib import scenery
from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect, star_points

from . import crew, kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_deck.json"
W, H = 1800, 768
LOW, HIGH = 100, 400
HORIZON = 300
RAIL = 404                       # the top of the back rail
DECK_BACK, DECK_FRONT = 440, 640  # the deck's boards
CABIN_X = 1440                   # the stern cabin's front wall starts here

DECK_BOARDS = "#c4935e"
DECK_BOARDS_DARK = "#9a6a3c"
CABIN = "#a36d3f"
CABIN_DARK = "#7a4c28"
GUNMETAL = "#3b4046"
GUNMETAL_LIGHT = "#5c646c"
POWDER = "#2a2a2a"


def backdrop(s):
    items = kit.sky(s, HORIZON)
    items += scenery.cloud(300, 80, 0.9) + scenery.cloud(1100, 120, 1.1)
    # the island out on the horizon, where the cannon points
    items += [path("M 1060 %d Q 1130 %d 1190 %d Q 1240 %d 1300 %d Z" % (HORIZON + 2, HORIZON - 40, HORIZON - 30,
                                                                      HORIZON - 44, HORIZON + 2), "#7fae7c", st.INK, 2.5),
              line([(1170, HORIZON - 32), (1176, HORIZON - 76)], st.WOOD_DARK, 4),
              path("M 1176 %d Q 1150 %d 1140 %d M 1176 %d Q 1202 %d 1212 %d" % (
                  HORIZON - 76, HORIZON - 84, HORIZON - 64, HORIZON - 76, HORIZON - 86, HORIZON - 62), None, st.GREEN, 5)]
    items += kit.sea(s, HORIZON, RAIL + 20, 30)
    # the foremast far back at the left, with its sail set
    items += [rect(130, -20, 16, RAIL + 20, st.WOOD_DARK, st.INK, 3),
              path("M 40 30 Q 138 10 236 30 Q 250 150 236 250 Q 138 230 40 250 Q 26 150 40 30 Z", st.CREAM, st.INK, 3),
              rect(30, 18, 216, 12, st.WOOD_DARK, st.INK, 2.5)]
    # the deck
    items += [rect(-kit.BLEED, DECK_BACK - 40, W + 2 * kit.BLEED, H - DECK_BACK + 60, DECK_BOARDS, None)]
    y = DECK_BACK
    step = 26
    while y < H:
        items.append(line([(-kit.BLEED, y), (W + kit.BLEED, y)], DECK_BOARDS_DARK, 2))
        y += step
        step += 6
    for k, x in enumerate(range(-400, W + 400, 170)):
        yy = DECK_BACK + (k % 3) * 40
        items.append(line([(x, yy), (x, yy + 30)], DECK_BOARDS_DARK, 2))
    # the back rail: posts and a handrail, with a gap at the left where the gangplank goes down
    items += [rect(-kit.BLEED, RAIL + 20, W + 2 * kit.BLEED, DECK_BACK - RAIL - 20, st.WOOD_DARK, st.INK, 3)]
    for x in range(-400, W + 400, 60):
        if 40 < x < 250:
            continue
        items.append(rect(x - 6, RAIL + 4, 12, 20, st.WOOD, st.INK, 2))
    items += [rect(-kit.BLEED, RAIL - 6, 40 + kit.BLEED, 12, st.WOOD_LIGHT, st.INK, 3),
              rect(250, RAIL - 6, W + kit.BLEED - 250, 12, st.WOOD_LIGHT, st.INK, 3)]
    return items


def cabin(s):
    """The stern cabin at the right, with the stairs to the top deck beside it."""
    top = 150
    items = [rect(CABIN_X, top, W + kit.BLEED - CABIN_X, DECK_BACK - top + 6, CABIN, st.INK, 4)]
    items += kit.planks_v(CABIN_X + 4, W + kit.BLEED, top + 4, DECK_BACK, 46, CABIN, CABIN_DARK)
    items += [rect(CABIN_X - 14, top - 30, W + kit.BLEED - CABIN_X + 28, 34, st.WOOD_DARK, st.INK, 3)]
    for x in range(CABIN_X, W + kit.BLEED, 44):
        items.append(rect(x, top - 54, 14, 26, st.WOOD, st.INK, 2))
    items += [rect(CABIN_X - 14, top - 62, W + kit.BLEED - CABIN_X + 28, 12, st.WOOD_LIGHT, st.INK, 3)]
    items += kit.window(1700, 250, 70, 60, kit.LAMPLIGHT, kit.TIMBER)
    # a lantern by the door
    items += [line([(1480, 200), (1480, 220)], st.IRON, 3), rrect(1466, 220, 28, 40, 6, kit.LAMPLIGHT, st.INK, 3),
              circle(1480, 240, 26, st.YELLOW, None, opacity=0.25)]
    s.put(S(items))


def stairs(s):
    """The stairs up to the top deck: the crew's own, off limits (an object that is never walked to)."""
    x0, x1 = 1240, 1440
    items = [poly([(x0, DECK_BACK + 4), (x1, 150), (x1, DECK_BACK + 4)], CABIN_DARK, st.INK, 3)]
    n = 7
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        ya, yb = DECK_BACK + 4 - (DECK_BACK - 150) * t0, DECK_BACK + 4 - (DECK_BACK - 150) * t1
        xa = x0 + (x1 - x0) * t0
        items.append(rect(xa, yb, x1 - xa, ya - yb, DECK_BOARDS if k % 2 else "#b8844f", st.INK, 2.5))
    items += [line([(x0 - 10, DECK_BACK - 90), (x1 - 10, 60)], st.WOOD_DARK, 10),
              line([(x0 - 10, DECK_BACK - 90), (x0 - 10, DECK_BACK)], st.WOOD_DARK, 8),
              line([(x0 + 90, DECK_BACK - 220), (x0 + 90, DECK_BACK - 130)], st.WOOD_DARK, 6)]
    sign = [rect(x0 - 60, DECK_BACK - 160, 110, 60, st.PAPER, st.INK, 3), rect(x0 - 10, DECK_BACK - 100, 10, 100, st.WOOD_DARK,
                                                                               st.INK, 2)]
    kids = [S(items + sign), T("CREW", x0 - 60, DECK_BACK - 156, 110, 26, 20, st.RED_DARK, True, "center"),
            T("ONLY!", x0 - 60, DECK_BACK - 132, 110, 26, 20, st.RED_DARK, True, "center")]
    s.put(I(s.sym("TopDecks", kids, comment="the stairs to the top deck: a tap is answered at once"), "cantGoHere"))


def gangplank(s):
    plank = [poly([(60, DECK_BACK + 10), (240, DECK_BACK + 10), (200, RAIL - 4), (90, RAIL - 4)], st.WOOD_LIGHT, st.INK, 3),
             line([(80, DECK_BACK - 10), (220, DECK_BACK - 10)], st.WOOD_DARK, 3),
             line([(86, RAIL + 14), (214, RAIL + 14)], st.WOOD_DARK, 3),
             rect(34, RAIL - 46, 14, DECK_BACK - RAIL + 56, st.WOOD, st.INK, 3),
             rect(250, RAIL - 46, 14, DECK_BACK - RAIL + 56, st.WOOD, st.INK, 3),
             path("M 41 %d Q 150 %d 257 %d" % (RAIL - 40, RAIL - 10, RAIL - 40), None, st.PAPER_DARK, 4)]
    plank += kit.light_arrow(150, DECK_BACK + 60, "left", 0.9)
    kids = [S(plank + [rrect(76, RAIL - 94, 148, 36, 6, st.WOOD_LIGHT, st.INK, 3)]),
            T("Harbour", 76, RAIL - 90, 148, 30, 20, st.INK, True, "center"),
            stand(290, DECK_BACK + 80), shimmer(150, RAIL - 40)]
    s.put(I(s.sym("Gangplank", kids), "exit1"))


def barrel(s):
    body = [kit.shadow(0, 0, 60, 12),
            path("M -48 0 Q -62 -70 -48 -140 L 48 -140 Q 62 -70 48 0 Z", st.WOOD, st.INK, 4),
            ellipse(0, -140, 48, 12, "#6b4427", st.INK, 3), ellipse(0, -142, 30, 7, POWDER, None)]
    for y in (-116, -24):
        body.append(path("M -54 %d Q 0 %d 54 %d" % (y, y + 10, y), None, st.IRON, 6))
    body += [circle(0, -72, 22, st.CREAM, st.INK, 2.5), circle(-8, -76, 5, st.INK, None), circle(8, -76, 5, st.INK, None),
             rect(-8, -62, 16, 6, st.INK, None)]
    kids = [S(body), T("BANG!", -46, -52, 92, 24, 16, st.RED_DARK, True, "center"), stand(90, 40), shimmer(0, -90)]
    s.put(I(s.sym("Barrel", kids), "decor_Barrel", 430, 480))


def cannon(s):
    """The cannon: idle (1); addGunpowder ... finishGunpowder; addArmadillo (loaded, a tail sticks
    out); addMatch ... cannonFinished (the fuse burns, a bang, the armadillo flies off to the
    island, smoke clears)."""
    tl = kit.Timeline()
    tl.add("idle", [("empty", 0)])
    tl.add("addGunpowder", [("pour", k) for k in range(14)])
    tl.add("finishGunpowder", [("powder", 0)])
    tl.add("addArmadillo", [("loaded", 0)])
    tl.add("addMatch", [("fuse", k) for k in range(16)] + [("bang", k) for k in range(24)])
    tl.add("cannonFinished", [("smoke", 0)])

    def barrel_items(recoil):
        dx = -18 * recoil
        return [path("M %g -130 L %g -178 L %g -146 L %g -96 Z" % (-64 + dx, 114 + dx, 126 + dx, -54 + dx),
                     GUNMETAL, st.INK, 4),
                path("M %g -124 L %g -166" % (-50 + dx, 100 + dx), None, GUNMETAL_LIGHT, 4),
                ellipse(120 + dx, -162, 14, 22, GUNMETAL_LIGHT, st.INK, 3),
                ellipse(122 + dx, -162, 7, 13, st.INK, None),
                rect(-20 + dx, -140, 12, 28, GUNMETAL_LIGHT, st.INK, 2, ),
                circle(-66 + dx, -112, 12, GUNMETAL, st.INK, 3)]

    carriage = [kit.shadow(0, 0, 110, 14),
                path("M -90 -20 L 80 -20 L 60 -100 L -70 -100 Z", st.WOOD, st.INK, 4),
                circle(-60, -20, 26, st.WOOD_DARK, st.INK, 4), circle(-60, -20, 8, st.IRON, None),
                circle(50, -20, 26, st.WOOD_DARK, st.INK, 4), circle(50, -20, 8, st.IRON, None)]

    def draw(pose):
        kind, k = pose
        recoil = 1 if kind == "bang" and k < 6 else 0
        items = []
        if kind == "pour":
            # a pouch tipped over the fuse hole, black grains trickling in
            items += [path("M -40 -190 Q -20 -214 0 -196 L -10 -170 Q -30 -172 -40 -190 Z", "#8a6a4a", st.INK, 3)]
            for j in range(3):
                yy = -166 + ((k * 5 + j * 9) % 24)
                items.append(circle(-14 + j * 4, yy, 3, POWDER, None))
        if kind in ("powder", "loaded", "fuse"):
            items += [ellipse(-12, -142, 10, 4, POWDER, None)]
        if kind == "loaded":
            # the armadillo's tail and hind feet stick out of the muzzle
            items += [poly([(128, -166), (156, -180), (132, -156)], "#a08a70", st.INK, 2.5),
                      rect(120, -178, 10, 8, "#c9b08e", st.INK, 2)]
        if kind == "fuse":
            t = k / 15.0
            x = -12 + 6 * t
            items += [line([(-12, -142), (-30, -170)], st.INK, 3),
                      poly(star_points(-30 + 18 * t, -170 + 28 * t, 14, 5, 6), st.YELLOW, st.ORANGE, 2),
                      circle(x, -150 + 8 * t, 3, st.ORANGE, None)]
        if kind == "bang" and k < 10:
            r = 40 + k * 14
            items += [poly(star_points(150, -170, r, r * 0.45, 10), st.YELLOW, st.ORANGE, 4, opacity=1 - k * 0.08),
                      circle(150, -170, r * 0.45, st.WHITE, None, opacity=0.8 - k * 0.07)]
        if kind == "bang":
            # the armadillo, curled up into a ball, flies off to the island
            t = k / 23.0
            bx, by = 150 + 430 * t, -170 - 200 * (1 - (1 - 2 * t) ** 2) - 70 * t
            items += [circle(bx, by, 18 * (1 - t * 0.7), "#a08a70", st.INK, 2.5)]
            for j in range(3):
                items.append(circle(160 + j * 24, -170 - j * 20 - k * 2, 20 + j * 8 + k, st.GREY_LIGHT, st.INK, 2,
                                    opacity=max(0, 0.9 - k * 0.035)))
        if kind == "smoke":
            items += [circle(190, -230, 26, st.GREY_LIGHT, None, opacity=0.35)]
        return carriage + barrel_items(recoil) + items
    kids = kit.by_frames(tl.poses, draw) + [stand(-150, 60), shimmer(20, -130)]
    sym = s.sym("Cannon", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="idle; addGunpowder ... finishGunpowder; addArmadillo; addMatch ... cannonFinished")
    s.put(I(sym, "decor_Cannon", 850, 486))


def mast(s):
    """The mainmast, with the lever on it: leverUp (1) ... leverDown ... leverUp again on the last
    frame, where the way back up ends."""
    tl = kit.Timeline().add("leverUp", [0]).add(None, [k / 8 for k in range(1, 8)]).add("leverDown", [1])
    tl.add(None, [1 - k / 8 for k in range(1, 9)])

    def handle(t):
        rot = -50 + 100 * t
        return [S([rect(-6, -70, 12, 70, st.IRON, st.INK, 3), circle(0, -74, 12, st.RED, st.INK, 3)], rotation=rot)]
    kids = [S([rrect(-26, -22, 52, 44, 8, st.IRON, st.INK, 3), circle(0, 0, 8, st.GREY, st.INK, 2)])]
    kids += kit.children_by_frames(tl.poses, handle)
    kids += [stand(-60, 190), shimmer(0, -40, 0.8)]
    labels = dict(tl.labels, leverUp=[1, tl.frames])
    lever = s.sym("Lever", kids, frames=tl.frames, labels=labels, stopped=True,
                  comment="leverUp ... leverDown ... leverUp")
    wood = [rect(-22, -460, 44, 470, st.WOOD_DARK, st.INK, 4), rect(-28, -30, 56, 30, st.WOOD, st.INK, 3),
            rect(-240, -440, 480, 14, st.WOOD_DARK, st.INK, 3),
            path("M -236 -426 Q 0 -380 236 -426 Q 220 -330 236 -240 Q 0 -280 -236 -240 Q -220 -330 -236 -426 Z",
                 st.CREAM, st.INK, 3),
            path("M -40 -360 Q 0 -390 40 -360 Q 30 -320 0 -300 Q -30 -320 -40 -360 Z", st.INK, None),
            circle(-14, -350, 7, st.CREAM, None), circle(14, -350, 7, st.CREAM, None),
            rect(-220, -250, 440, 12, st.WOOD_DARK, st.INK, 3)]
    for y in (-200, -120):
        wood.append(rect(-24, y, 48, 10, st.IRON, st.INK, 2))
    s.put(I(s.sym("Mast", [S(wood), I(lever, "lever", 0, -130)]), "decor_Mast", 610, 470))


def trapdoor(s):
    """The trapdoor down to the galley: doorClosed (1) ... doorOpen ... doorClosed again on the
    last frame, where the way back ends. The hero stands beside it."""
    tl = kit.Timeline().add("doorClosed", [0]).add(None, [k / 8 for k in range(1, 9)]).add("doorOpen", [1])
    tl.add(None, [1 - k / 8 for k in range(1, 9)])

    def door(t):
        hole = [ellipse(0, 0, 96, 30, "#2a1a10", st.INK, 3)]
        hole += [line([(-30, -20), (-26, 26)], st.WOOD, 6), line([(30, -20), (26, 26)], st.WOOD, 6)]
        for y in (-10, 4, 18):
            hole.append(line([(-28, y), (28, y)], st.WOOD, 5))
        lid_h = 30 * (1 - t) + 4
        lid = [path("M -96 0 Q -96 %g 0 %g Q 96 %g 96 0 Q 96 %g 0 %g Q -96 %g -96 0 Z" % (
            -lid_h, -lid_h, -lid_h, lid_h if t < 0.5 else -lid_h * 0.2, lid_h if t < 0.5 else -lid_h * 0.2,
            lid_h if t < 0.5 else -lid_h * 0.2), st.WOOD, st.INK, 3)]
        if t < 0.99:
            lid = [S(lid + [line([(-60, 0), (60, 0)], st.WOOD_DARK, 3), circle(60, 0, 7, st.IRON, st.INK, 2)],
                     y=-t * 60, scale_y=max(0.1, 1 - t * 0.9))]
        else:
            # laid back flat on the deck beside the hole
            lid = [S([ellipse(150, 4, 70, 24, st.WOOD, st.INK, 3), line([(100, 4), (200, 4)], st.WOOD_DARK, 3)])]
        return hole, lid
    def both(t):
        hole, lid = door(t)
        return ([S(hole)] if t > 0 else []) + lid
    kids = kit.children_by_frames(tl.poses, both)
    kids.insert(0, S([ellipse(0, 0, 100, 32, DECK_BOARDS_DARK, st.INK, 3)]))
    kids += [S(kit.light_arrow(0, -54, "down", 0.5), frames=[tl.frame_of("doorOpen"), tl.frame_of("doorOpen")]),
             stand(150, 10), shimmer(0, -10)]
    labels = dict(tl.labels, doorClosed=[1, tl.frames])
    sym = s.sym("Trapdoor", kids, frames=tl.frames, labels=labels, stopped=True,
                comment="doorClosed ... doorOpen ... doorClosed")
    s.put(I(sym, "decor_Trapdoor", 740, 586))


def chest(s):
    """The locked chest: openAnim ... opened lifts the lid on the pendant inside."""
    tl = kit.Timeline().add(None, [0]).add("openAnim", [k / 11 for k in range(11)]).add("opened", [1])
    w, h = 150, 90
    body = [kit.shadow(0, 0, 90, 12), rect(-w / 2, -h, w, h, st.WOOD, st.INK, 4),
            rect(-w / 2, -h + 10, w, 10, st.GOLD_DARK, st.INK, 2), rect(-w / 2, -20, w, 10, st.GOLD_DARK, st.INK, 2),
            rect(-w / 2 + 14, -h, 12, h, st.GOLD_DARK, st.INK, 2), rect(w / 2 - 26, -h, 12, h, st.GOLD_DARK, st.INK, 2)]
    inside = [rect(-w / 2 + 6, -h - 6, w - 12, 14, "#3b2516", None)]

    def lid(t):
        if t <= 0:
            return [S([path("M %g %g Q 0 %g %g %g Z" % (-w / 2 - 4, -h, -h - 60, w / 2 + 4, -h), st.WOOD, st.INK, 4),
                       rect(-12, -h - 10, 24, 26, st.GOLD, st.INK, 2.5), circle(0, -h + 2, 4, st.INK, None)])]
        # the lid swings back on its hinges
        return [S([path("M %g 0 Q 0 -60 %g 0 Z" % (-w / 2 - 4, w / 2 + 4), st.WOOD, st.INK, 4)],
                  y=-h, scale_y=max(-1, 1 - 2 * t))]
    pendant = s.sym("Pendant", [kit.hit_area(-30, -40, 60, 50), I("Item_Inventory_Pendant", None, 0, -18, scale=0.55),
                                stand(-20, 100), shimmer(0, -16, 0.6)])
    kids = [S(body[:1] + inside)]
    kids.append(I(pendant, "item_Pendant", 0, -h + 6, visible=False))
    kids.append(S(body[1:]))
    kids += kit.children_by_frames(tl.poses, lid)
    kids += [stand(-120, 30), shimmer(0, -60)]
    sym = s.sym("Chest", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="1: locked; openAnim ... opened: the lid swings up on the pendant")
    s.put(I(sym, "decor_Chest", 1200, 500))


def plank(s):
    items = [poly([(-10, -30), (230, -64), (232, -50), (-8, -14)], st.WOOD_LIGHT, st.INK, 3),
             line([(60, -40), (64, -24)], st.WOOD_DARK, 2), line([(150, -52), (152, -36)], st.WOOD_DARK, 2),
             rect(-20, -34, 24, 34, st.WOOD_DARK, st.INK, 3)]
    kids = [S(items), stand(-40, 60), shimmer(110, -60)]
    s.put(I(s.sym("Plank", kids), "decor_Plank", 1050, RAIL + 22))


def doorkeeper(s):
    """Redaze-Zaz, the muffin pirate who keeps the captain's door: idle, talking."""
    tl = kit.Timeline().add("idle", [("smile",)]).add("talking", [(m,) for m in kit.TALK])
    kids = [S(crew.muffin_body())] + kit.by_frames(tl.poses, lambda p: crew.muffin_face("calm", p[0], -0.4))
    kids.append(S(crew.muffin_arm(-1, 0), x=-crew.SHOULDER[0], y=crew.SHOULDER[1]))
    # his right hand rests on a cutlass
    kids.append(S(crew.muffin_arm(1, 0) + [line([(34, 30), (60, 120)], st.STEEL, 8), line([(28, 34), (44, 28)], st.GOLD, 6)],
                  x=crew.SHOULDER[0], y=crew.SHOULDER[1]))
    parts = s.sym("Doorkeeper_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True, comment="idle, talking")
    p = I(parts, "parts")
    keyed(p, [(1, {"rotation": 0}), (30, {"rotation": 1.5}), (60, {"rotation": 0})])
    sym = s.sym("Doorkeeper", [p, speech(0, -300), stand(-120, 20), shimmer(0, -200)], frames=60)
    s.put(I(sym, "character_Muffin", 1690, 486))


def cabin_door(s):
    door = kit.door(0, 0, 130, 250, st.WOOD, st.WOOD_DARK)
    sign = [rrect(-70, -300, 140, 40, 6, st.PAPER, st.INK, 3)]
    kids = [S(door + sign), T("CAPTAIN", -70, -296, 140, 30, 20, st.RED_DARK, True, "center"),
            S([circle(0, -170, 18, st.CREAM, st.INK, 2.5), circle(-6, -172, 4, st.INK, None), circle(6, -172, 4, st.INK, None),
               line([(-18, -146), (18, -130)], st.CREAM, 4), line([(18, -146), (-18, -130)], st.CREAM, 4)]),
            stand(0, 60), shimmer(0, -130)]
    s.put(I(s.sym("CabinDoor", kids), "decor_Door", 1540, DECK_BACK + 2))


def marvin(s):
    """The meringue pirate, safe on board once he is rescued: idle, talking."""
    tl = kit.Timeline().add("idle", [("smile",)]).add("talking", [(m,) for m in kit.TALK])
    kids = [S(crew.meringue_body())] + kit.by_frames(tl.poses, lambda p: crew.meringue_face(p[0], 0.3, "happy"))
    kids.append(S(crew.meringue_arms(False)))
    parts = s.sym("Marvin_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True, comment="idle, talking")
    sym = s.sym("Marvin", [I(parts, "parts"), speech(0, -226), stand(-110, 16), shimmer(0, -130)])
    s.put(I(sym, "character_Meringue", 1390, 560, visible=False))


def front_rail(s):
    """The balustrade along the near side, below the deck's boards (its origin is the scene's
    bottom edge, so the hero is never sorted behind it)."""
    items = [rect(-kit.BLEED, 690 - H, W + 2 * kit.BLEED, 14, st.WOOD_LIGHT, st.INK, 3),
             rect(-kit.BLEED, 740 - H, W + 2 * kit.BLEED, 40, st.WOOD_DARK, st.INK, 3)]
    for x in range(-400, W + 400, 70):
        items.append(rect(x - 7, 704 - H, 14, 36, st.WOOD, st.INK, 2))
    s.put(I(s.sym("FrontRail", [S(items)]), "decor_Front", 0, H))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_PirateShip_Deck", "Deck", W, H, LOW, HIGH)
    s.put(S(backdrop(s)))
    cabin(s)
    stairs(s)
    gangplank(s)
    plank(s)
    trapdoor(s)
    barrel(s)
    mast(s)
    cannon(s)
    chest(s)
    cabin_door(s)
    marvin(s)
    doorkeeper(s)
    front_rail(s)
    s.ground([(20, DECK_BACK + 10), (1236, DECK_BACK + 10), (1300, DECK_BACK + 10), (1790, DECK_BACK + 10),
              (1790, DECK_FRONT), (20, DECK_FRONT)])
    s.overlay = [S([path("M %d -10 Q %d 40 %d 90" % (x, x + 30, x + 10), None, st.PAPER_DARK, 4)
                    for x in (420, 1120)] + [line([(-kit.BLEED, 0), (W + kit.BLEED, 0)], st.WOOD_DARK, 6)])]
    s.finish()
