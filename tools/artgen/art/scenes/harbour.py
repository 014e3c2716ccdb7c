"""The harbour: the pirate ship moored at the far left with its gangplank, a long wooden quay,
the dinghy's jetty with the security gate and its marshmallow guard, a crab, the fish stall with
Wendy and her poster of a lure, a bottle bobbing out of reach, a nailed-up crate of corn, an
armadillo dozing by the path, and the path up to the forest at the right. Wider than the screen."""

from artlib import scenery
from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect

from . import crew, kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_harbour.json"
W, H = 2000, 768
LOW, HIGH = 500, 800
HORIZON = 280
QUAY_BACK, QUAY_FRONT = 432, 574     # the walking surface of the quay
WATER_LINE = 628                     # where the quay's wall meets the water
JETTY_X0, JETTY_X1 = 700, 880        # the dinghy's jetty, where it leaves the quay
JETTY_X0_FAR, JETTY_X1_FAR = 716, 864  # ... and at its far end, out at sea
JETTY_NEAR, JETTY_FAR = QUAY_BACK + 18, 364
JETTY_CX = (JETTY_X0 + JETTY_X1) / 2
GATE_BASE = JETTY_NEAR + 2

BOARDS = "#b98a57"
BOARDS_DARK = "#8e6238"
STONE = "#a7a29a"
STONE_DARK = "#7d786f"
STALL_RED = "#c9433a"
STALL_WHITE = "#f6efe2"
MARSHMALLOW = "#fbf4ef"
MARSHMALLOW_SHADE = "#ecd9d2"
APRON = "#e9eef2"
HEADSCARF = "#3f74c7"


def backdrop(s):
    items = kit.sky(s, HORIZON)
    items += scenery.cloud(760, 90, 1.1) + scenery.cloud(1380, 140, 0.8) + scenery.cloud(1900, 70, 1.0)
    items += scenery.sun(1650, 110, 40)
    # a far island on the horizon: where the dinghy goes
    items += [path("M 1020 %d Q 1090 %d 1150 %d Q 1200 %d 1260 %d Z" % (HORIZON + 2, HORIZON - 40, HORIZON - 30,
                                                                       HORIZON - 44, HORIZON + 2), "#7fae7c", st.INK, 2.5),
              line([(1130, HORIZON - 32), (1136, HORIZON - 78)], st.WOOD_DARK, 4),
              path("M 1136 %d Q 1110 %d 1100 %d M 1136 %d Q 1162 %d 1172 %d" % (
                  HORIZON - 78, HORIZON - 86, HORIZON - 66, HORIZON - 78, HORIZON - 88, HORIZON - 64), None, st.GREEN, 5)]
    # the sea behind the quay
    items += kit.sea(s, HORIZON, QUAY_BACK + 20, 36)
    # the land rises at the right, where the path goes up to the forest
    items += [path("M 1760 %d Q 1880 %d 1990 %d Q 2200 %d %d %d L %d %d L 1760 %d Z" % (
        QUAY_BACK, HORIZON + 10, HORIZON - 40, HORIZON - 90, W + kit.BLEED, HORIZON - 100, W + kit.BLEED, H, H),
        kit.GRASS, st.INK, 3)]
    for x, h, w in ((1900, 300, 200), (2120, 340, 230), (2320, 320, 220)):
        items += kit.tree(x, HORIZON + 20 - (x - 1900) * 0.25, h, w, kit.BARK, kit.FOLIAGE, kit.FOLIAGE_DARK)
    return items


def ship(s):
    """The pirate ship at the far left: only its upper hull shows over the quay; the doorkeeper
    looks out over the rail."""
    rail = 312
    back = []
    # masts, yards and furled sails, and the stern cabin
    for mx, top in ((-220, 0), (120, 40)):
        back += [rect(mx - 9, top, 18, rail - top, st.WOOD_DARK, st.INK, 3),
                 rect(mx - 120, top + 70, 240, 12, st.WOOD_DARK, st.INK, 2.5),
                 path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (mx - 116, top + 82, mx, top + 250, mx + 116, top + 82,
                                                                mx, top + 120, mx - 116, top + 82), st.CREAM, st.INK, 3),
                 rect(mx - 90, top + 190, 180, 10, st.WOOD_DARK, st.INK, 2.5)]
    back += [poly([(129, 40), (200, 56), (129, 74)], st.INK, st.INK, 2), circle(150, 56, 8, st.CREAM, None),
             line([(-220, 0), (-420, rail - 20)], st.INK_SOFT, 2), line([(120, 40), (560, rail - 20)], st.INK_SOFT, 2),
             line([(-220, 0), (120, 40)], st.INK_SOFT, 2)]
    back += [rect(300, rail - 130, 240, 130, st.WOOD_LIGHT, st.INK, 4), rect(290, rail - 146, 260, 20, st.WOOD_DARK, st.INK, 3)]
    for x in (330, 410, 490):
        back += [rect(x - 22, rail - 104, 44, 40, kit.LAMPLIGHT, st.INK, 3), line([(x, rail - 104), (x, rail - 64)], st.INK, 2)]
    s.put(S(back))
    s.put(I(crew.harbour_muffin(s.lib, FILE), None, 236, rail + 74))
    hull = [
        path("M -420 %d L 560 %d Q 560 %d 520 %d L -420 %d Z" % (rail, rail, QUAY_BACK + 10, QUAY_BACK + 20,
                                                              QUAY_BACK + 20), st.WOOD, st.INK, 4),
        rect(-420, rail - 14, 990, 18, st.WOOD_DARK, st.INK, 3),
        line([(-420, rail + 46), (552, rail + 46)], st.WOOD_DARK, 4),
        line([(-420, rail + 88), (540, rail + 88)], st.WOOD_DARK, 4),
    ]
    for x in (-300, -160, -20, 120, 260, 400):
        hull += [circle(x, rail + 66, 15, "#3b2516", st.INK, 3), circle(x, rail + 66, 8, st.IRON, None)]
    s.put(S(hull))


def quay(s):
    items = [rect(-kit.BLEED, QUAY_BACK - 12, W + 2 * kit.BLEED, QUAY_FRONT - QUAY_BACK + 12, BOARDS, None),
             rect(-kit.BLEED, QUAY_BACK - 16, W + 2 * kit.BLEED, 10, BOARDS_DARK, st.INK, 3)]
    y = QUAY_BACK + 30
    while y < QUAY_FRONT:
        items.append(line([(-kit.BLEED, y), (W + kit.BLEED, y)], BOARDS_DARK, 2))
        y += 34 + (y - QUAY_BACK) * 0.12
    for k, x in enumerate(range(-400, W + 400, 150)):
        yy = QUAY_BACK + 30 + (k % 3) * 40
        items.append(line([(x, yy), (x, yy + 34)], BOARDS_DARK, 2))
    # bollards with a mooring line to the ship
    for x in (420, 1100, 1700):
        items += [rect(x - 14, QUAY_BACK - 30, 28, 30, st.IRON, st.INK, 3), ellipse(x, QUAY_BACK - 30, 18, 6, st.GREY, st.INK, 2.5)]
    items.append(path("M 420 %d Q 300 %d 200 %d" % (QUAY_BACK - 26, QUAY_BACK - 10, 380), None, st.PAPER_DARK, 4))
    # the water in front of the quay
    items += [rect(-kit.BLEED, WATER_LINE - 10, W + 2 * kit.BLEED, H - WATER_LINE + 20, st.SEA, None)]
    for row, y in enumerate(range(WATER_LINE + 24, H + 20, 34)):
        for x in range(-kit.BLEED + (row % 2) * 70, W + kit.BLEED, 140):
            items.append(path("M %d %d Q %d %d %d %d" % (x, y, x + 18, y - 9, x + 36, y), None, st.SEA_LIGHT, 3))
    s.put(S(items))


def wall(s):
    """The quay's stone face, down to the water. Its origin lies above every spot the hero stands
    on in front of it, so he is never sorted behind it."""
    top, bottom = QUAY_FRONT - 556, WATER_LINE - 556
    items = [rect(-kit.BLEED, top, W + 2 * kit.BLEED, bottom - top, STONE, st.INK, 3),
             rect(-kit.BLEED, top - 6, W + 2 * kit.BLEED, 12, BOARDS_DARK, st.INK, 3)]
    for row in range(2):
        y0 = top + 8 + row * 28
        items.append(line([(-kit.BLEED, y0 + 28), (W + kit.BLEED, y0 + 28)], STONE_DARK, 2))
        for x in range(-kit.BLEED + row * 40, W + kit.BLEED, 80):
            items.append(line([(x, y0), (x, y0 + 28)], STONE_DARK, 2))
    items.append(rect(-kit.BLEED, bottom - 10, W + 2 * kit.BLEED, 10, "#5f8f6a", None, opacity=0.7))
    s.put(I(s.sym("Wall", [S(items)]), "decor_Wall", 0, 556))


def jetty(s):
    """The jetty runs out from the quay's back edge toward the horizon; its six posts are clips of
    their own, so that the hero passes in front of the far ones and behind the near ones."""
    near, far = JETTY_NEAR, JETTY_FAR
    def edge(y):
        t = (near - y) / (near - far)
        return JETTY_X0 + (JETTY_X0_FAR - JETTY_X0) * t, JETTY_X1 + (JETTY_X1_FAR - JETTY_X1) * t
    x0n, x1n = edge(near + 6)
    x0f, x1f = edge(far)
    items = [poly([(x0n, near + 6), (x1n, near + 6), (x1f, far), (x0f, far)], BOARDS, st.INK, 3)]
    y = far + 8
    step = 8
    while y < near:
        a, b = edge(y)
        items.append(line([(a, y), (b, y)], BOARDS_DARK, 2))
        y += step
        step += 2.2
    s.put(S(items))
    post = s.sym("JettyPost", [S([rect(-11, -78, 22, 104, st.WOOD_DARK, st.INK, 3), ellipse(0, -78, 11, 4, st.WOOD_LIGHT, st.INK, 2),
                                  rect(-11, -40, 22, 8, st.PAPER_DARK, st.INK, 2)])])
    k = 1
    for side in (0, 1):
        for y, scale in ((near, 1.0), ((near + far) / 2, 0.94), (far + 4, 0.88)):
            x = edge(y)[side] + (-4 if side == 0 else 4)
            s.put(I(post, "decor_JettyPost%02d" % k, x, y, scale=scale))
            k += 1


def dinghy(s):
    """The dinghy tied at the far end of the jetty: the way to the island. The hero stands before
    the security gate (1) or, once past it, at the end of the jetty (2)."""
    x, y = JETTY_X0_FAR - 96, JETTY_FAR + 14
    boat = [ellipse(0, 6, 96, 18, st.SEA_DARK, None, opacity=0.4),
            path("M -92 -18 L 92 -18 Q 80 18 40 22 L -40 22 Q -84 18 -92 -18 Z", st.WOOD_LIGHT, st.INK, 4),
            path("M -86 -18 L 86 -18 Q 82 -8 76 -4 L -76 -4 Q -82 -8 -86 -18 Z", st.WOOD_DARK, None),
            rect(-14, -16, 28, 8, st.WOOD, st.INK, 2), line([(-60, -10), (60, -10)], st.WOOD, 3),
            line([(40, -14), (110, -40)], st.WOOD_DARK, 6), line([(-40, -14), (-100, 10)], st.WOOD_DARK, 6),
            ellipse(108, -42, 8, 14, st.WOOD_DARK, st.INK, 2), ellipse(-102, 12, 8, 14, st.WOOD_DARK, st.INK, 2),
            path("M 92 -18 Q 110 -20 124 -40", None, st.PAPER_DARK, 3)]
    k = 0.9
    kids = [S(boat, scale=k), S(kit.light_arrow(0, -56, "down", 0.5)),
            stand(JETTY_CX - x, 500 - y), stand(JETTY_CX - x, JETTY_FAR + 16 - y, 2), shimmer(0, -24)]
    s.put(I(s.sym("Dinghy", kids), "exit_Boat", x, y))


def security_gate(s):
    """A wooden arch over the jetty with a siren on top: "siren" ... "finishSiren" flashes it."""
    tl = kit.Timeline().add(None, [0]).add("siren", list(range(1, 46))).add("finishSiren", [0])
    def light(k):
        on = k > 0 and (k // 4) % 2 == 0
        items = [rect(-20, -10, 40, 12, st.IRON, st.INK, 3),
                 path("M -16 -10 Q -16 -40 0 -40 Q 16 -40 16 -10 Z", st.RED if on or k == 0 else st.RED_DARK, st.INK, 3),
                 ellipse(-6, -28, 4, 7, st.WHITE, None, opacity=0.6)]
        if on:
            side = 1 if (k // 8) % 2 == 0 else -1
            items = [poly([(0, -26), (side * 150, -90), (side * 150, 30)], st.RED, None, opacity=0.25),
                     circle(0, -26, 40, st.RED, None, opacity=0.3)] + items
        return items
    siren = s.sym("Siren", kit.by_frames(tl.poses, light), frames=tl.frames, labels=tl.labels, stopped=True,
                  comment="siren ... finishSiren: the alarm light flashes")
    half = (JETTY_X1 - JETTY_X0) / 2 + 6
    h = 300
    frame = [rect(-half - 12, -h, 24, h, st.WOOD, st.INK, 3), rect(half - 12, -h, 24, h, st.WOOD, st.INK, 3),
             rect(-half - 24, -h - 26, 2 * half + 48, 30, st.WOOD_DARK, st.INK, 3),
             rect(-half - 8, -h + 40, 16, 130, st.STEEL, st.INK, 2.5), rect(half - 8, -h + 40, 16, 130, st.STEEL, st.INK, 2.5)]
    for k in range(4):
        frame.append(circle(-half, -h + 60 + k * 30, 4, st.GREEN, None))
        frame.append(circle(half, -h + 60 + k * 30, 4, st.GREEN, None))
    kids = [S(frame), T("NO ANIMALS", -half - 20, -h - 22, 2 * half + 40, 24, 17, st.CREAM, True, "center"),
            I(siren, "siren", 0, -h - 26)]
    s.put(I(s.sym("SecurityGate", kids), "decor_SecurityGate", JETTY_CX, GATE_BASE))


def guard(s):
    """The marshmallow pirate who minds the dinghy: idle, talking, talkingAngry (during the alarm).
    He holds the armadillo he confiscates (item_Armadillo, hidden until then)."""
    tl = kit.Timeline()
    tl.add("idle", [("calm", "smile")])
    tl.add("talking", [("calm", m) for m in kit.TALK])
    tl.add("talkingAngry", [("angry", m) for m in kit.TALK])
    body = [
        ellipse(0, -4, 50, 10, st.INK, None, opacity=0.15),
        rect(-34, -40, 22, 40, MARSHMALLOW_SHADE, st.INK, 3), rect(12, -40, 22, 40, MARSHMALLOW_SHADE, st.INK, 3),
        rrect(-58, -196, 116, 164, 40, MARSHMALLOW, st.INK, 4),
        path("M 30 -190 Q 58 -180 56 -80 Q 54 -40 30 -34 Q 46 -110 30 -190 Z", MARSHMALLOW_SHADE, None),
        # a sailor's shirt collar and a tiny hat
        path("M -40 -110 L 40 -110 L 30 -80 L -30 -80 Z", st.BLUE, st.INK, 3),
        line([(-30, -100), (30, -100)], st.WHITE, 3),
        path("M -28 -196 Q -30 -228 0 -230 Q 30 -228 28 -196 Z", st.WHITE, st.INK, 3),
        rect(-34, -200, 68, 10, st.BLUE, st.INK, 2.5),
        path("M 22 -196 L 40 -176 L 30 -172", None, st.BLUE, 4),
    ]

    def face(pose):
        mood, m = pose
        return (kit.eyes(0, -160, 30, 8, -0.4) + kit.brows(0, -174, 32, 16, mood) +
                [circle(-30, -140, 8, st.PINK, None, opacity=0.7), circle(30, -140, 8, st.PINK, None, opacity=0.7)] +
                kit.mouth(-4, -134, 22, m))
    kids = [S(body)] + kit.by_frames(tl.poses, face)
    for side in (-1, 1):
        kids.append(S([path("M %d -120 Q %d -90 %d -64" % (side * 56, side * 80, side * 66), None, st.INK, 12),
                       path("M %d -120 Q %d -90 %d -64" % (side * 56, side * 80, side * 66), None, MARSHMALLOW, 7),
                       circle(side * 66, -62, 9, MARSHMALLOW, st.INK, 2.5)]))
    parts = s.sym("Guard_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                  comment="idle, talking, talkingAngry")
    p = I(parts, "parts")
    keyed(p, [(1, {"y": 0, "scaleY": 1}), (20, {"y": 0, "scaleY": 0.97}), (40, {"y": 0, "scaleY": 1})])
    held = s.sym("HeldArmadillo", [S([circle(0, 0, 40, st.WHITE, None, fill_alpha=0)]),
                                   I("Item_Inventory_Armadillo", None, 0, 0, scale=1.15), stand(114, 80), shimmer(0, -10, 0.7)])
    sym = s.lib.add(FILE, "Character_MpPirate_BITMAP_406", kit.symbol([
        p, I(held, "item_Armadillo", -4, -70, visible=False),
        speech(0, -244), stand(110, 0), shimmer(0, -140)],
        frames=40, comment="the marshmallow pirate; his clip script starts him at a random frame"))
    s.put(I(sym, "character_Marshmallow", 980, 476))


def crab(s):
    def crab_pose(claw):
        items = [ellipse(0, -4, 30, 6, st.INK, None, opacity=0.15)]
        for side in (-1, 1):
            for k in range(3):
                items.append(line([(side * 14, -12 + k * 3), (side * (30 + k * 4), -2 + k * 2)], st.INK, 3))
            a = -16 - claw * 8
            items += [line([(side * 16, -18), (side * 28, -34)], st.RED_DARK, 5),
                      path("M %g %g q %g %g %g %g q %g %g %g %g Z" % (side * 26, -30, side * 14, -14, side * 22, a,
                                                                     side * -8, 6, side * -20, 6), st.RED, st.INK, 2.5)]
        items += [ellipse(0, -16, 24, 14, st.RED, st.INK, 3), line([(-6, -28), (-8, -40)], st.INK, 2.5),
                  line([(6, -28), (8, -40)], st.INK, 2.5), circle(-8, -42, 4, st.WHITE, st.INK, 2),
                  circle(8, -42, 4, st.WHITE, st.INK, 2), circle(-8, -42, 1.6, st.INK, None),
                  circle(8, -42, 1.6, st.INK, None), path("M -6 -12 Q 0 -8 6 -12", None, st.INK, 2)]
        return items
    snap = s.sym("CrabSnap", [S(crab_pose(0), frames=[1, 24]), S(crab_pose(1), frames=[25, 28]),
                              S(crab_pose(0), frames=[29, 32]), S(crab_pose(1), frames=[33, 36]),
                              S(crab_pose(0), frames=[37, 70])], frames=70, comment="snapping its claws now and then")
    sym = s.sym("Crab", [kit.hit_area(-40, -50, 80, 54), I(snap, None), stand(-90, 0), shimmer(0, -30, 0.7)])
    s.put(I(sym, "decor_Crab", 610, 560))


def stall(s):
    """The fish stall: Wendy behind her counter, a fish on it, and her poster of a lure."""
    wendy(s)
    w, top = 300, -110
    items = [rect(-w / 2, top, w, -top, st.WOOD, st.INK, 4), rect(-w / 2 - 10, top - 16, w + 20, 20, st.WOOD_LIGHT, st.INK, 3)]
    for x in range(int(-w / 2) + 20, int(w / 2) - 20, 56):
        items.append(rect(x, top + 20, 36, -top - 36, st.WOOD_DARK, st.INK, 2))
    # crushed ice and a few fish not for sale
    items += [rrect(-w / 2 + 6, top - 30, w - 12, 18, 8, "#e4f3f6", st.INK, 2)]
    for k, x in enumerate(range(int(-w / 2) + 40, int(w / 2) - 110, 50)):
        items += [path("M %d %d q 16 -12 34 0 q -18 12 -34 0 Z" % (x, top - 30), (st.ORANGE, st.BLUE, st.GREEN)[k % 3],
                       st.INK, 2), poly([(x + 34, top - 30), (x + 44, top - 38), (x + 44, top - 22)],
                                         (st.ORANGE, st.BLUE, st.GREEN)[k % 3], st.INK, 2)]
    # posts and a striped awning
    items += [rect(-w / 2, -330, 14, 230, st.WOOD_DARK, st.INK, 3), rect(w / 2 - 14, -330, 14, 230, st.WOOD_DARK, st.INK, 3)]
    for k in range(6):
        x0 = -w / 2 - 20 + k * (w + 40) / 6
        items.append(path("M %g -340 L %g -340 L %g -296 Q %g -282 %g -296 Z" % (
            x0, x0 + (w + 40) / 6, x0 + (w + 40) / 6, x0 + (w + 40) / 12, x0), STALL_RED if k % 2 == 0 else STALL_WHITE,
            st.INK, 3))
    items.append(rect(-w / 2 - 24, -352, w + 48, 16, STALL_RED, st.INK, 3))
    kids = [S(items), T("FRESH FISH", -w / 2, top + 24, w, 30, 20, st.CREAM, True, "center")]
    s.put(I(s.sym("FishStall", kids), "decor_FishStall", 1400, 462))
    fish = s.sym("Fish", [kit.hit_area(-44, -30, 88, 40), I("Item_Inventory_Fish", None, 0, -14, scale=0.8),
                          stand(-40, 204), shimmer(0, -14, 0.7)])
    s.put(I(fish, "item_Fish", 1490, 462 - 126))
    poster = [rect(-58, -300, 116, 150, st.PAPER, st.INK, 3), rect(-50, -292, 100, 120, "#cfe7ef", None),
              rect(-4, -150, 8, 150, st.WOOD_DARK, st.INK, 2.5)]
    kids = [S(poster), I("Item_Inventory_LureFull", None, 0, -234, scale=0.9),
            T("WANTED!", -56, -300, 112, 24, 16, st.RED_DARK, True, "center"),
            S([path("M -30 -196 Q 0 -182 30 -196", None, st.RED, 3)]),
            stand(10, 84), shimmer(0, -230)]
    s.put(I(s.sym("Poster", kids), "decor_Sign", 1196, 462))


def wendy(s):
    """Wendy the fishmonger: idle, talking; with the lure she gets, idleLure and talkingLure (she
    holds it up and cannot look away)."""
    tl = kit.Timeline()
    tl.add("idle", [("calm", "smile")])
    tl.add("talking", [("calm", m) for m in kit.TALK])
    tl.add("idleLure", [("lure", "smile")])
    tl.add("talkingLure", [("lure", m) for m in kit.TALK])
    body = [
        path("M -60 -40 Q -64 -150 -40 -168 L 40 -168 Q 64 -150 60 -40 Z", "#5b8fb8", st.INK, 3),
        path("M -40 -150 L 40 -150 L 50 -40 L -50 -40 Z", APRON, st.INK, 3),
        rect(-9, -184, 18, 18, st.SKIN, st.INK, 2.5),
        ellipse(0, -214, 34, 38, st.SKIN, st.INK, 3),
        # a headscarf knotted at the side, and a plait
        path("M -38 -214 Q -44 -262 0 -264 Q 44 -262 38 -214 Q 20 -236 0 -236 Q -20 -236 -38 -214 Z", HEADSCARF, st.INK, 3),
        path("M 34 -234 L 56 -246 L 50 -222 Z", HEADSCARF, st.INK, 2.5),
        path("M -34 -200 Q -50 -160 -40 -130", None, "#c77b3a", 10),
        circle(-30, -200, 6, st.GOLD, st.INK, 2),
    ]

    def face(pose):
        mood, m = pose
        if mood == "lure":
            eye = []
            for ex in (-14, 14):
                eye.append(path("M %g -226 q -8 -10 -14 -2 q -4 8 14 18 q 18 -10 14 -18 q -6 -8 -14 2 Z" % (ex + 0, ),
                                st.RED, st.INK, 2))
            return eye + kit.mouth(0, -194, 18, m)
        return (kit.eyes(0, -222, 26, 7, -0.5) + kit.brows(0, -234, 26, 12, "calm") +
                [circle(-20, -204, 6, st.PINK, None, opacity=0.7), circle(20, -204, 6, st.PINK, None, opacity=0.7)] +
                kit.mouth(-2, -194, 18, m))
    kids = [S(body)] + kit.by_frames(tl.poses, face)

    def arms(pose):
        mood = pose[0]
        if mood == "lure":
            return [path("M -50 -140 Q -70 -190 -52 -236", None, st.INK, 14),
                    path("M -50 -140 Q -70 -190 -52 -236", None, "#5b8fb8", 9),
                    circle(-52, -240, 9, st.SKIN, st.INK, 2.5)]
        return [path("M -52 -140 Q -72 -100 -40 -80", None, st.INK, 14),
                path("M -52 -140 Q -72 -100 -40 -80", None, "#5b8fb8", 9), circle(-38, -78, 9, st.SKIN, st.INK, 2.5),
                path("M 52 -140 Q 72 -100 40 -80", None, st.INK, 14),
                path("M 52 -140 Q 72 -100 40 -80", None, "#5b8fb8", 9), circle(38, -78, 9, st.SKIN, st.INK, 2.5)]
    kids += kit.by_frames(tl.poses, arms)
    lure = I("Item_Inventory_LureFull", None, -56, -276, scale=0.7,
             frames=[tl.frame_of("idleLure"), tl.frames])
    kids.append(lure)
    parts = s.sym("Wendy_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                  comment="idle, talking, idleLure, talkingLure")
    sym = s.sym("Wendy", [I(parts, "parts"), speech(0, -280), stand(-30, 86), shimmer(0, -200)])
    s.put(I(sym, "character_Fishmonger", 1390, 450))


def bottle(s):
    bottle_child = keyed(I("Item_Inventory_BottleMessage", None, 0, 0, scale=0.7),
                         [(1, {"y": 0, "rotation": -25}), (30, {"y": 6, "rotation": -35}), (60, {"y": 0, "rotation": -25})])
    bob = s.sym("BottleBob", [bottle_child], frames=60, comment="bobbing on the waves")
    sym = s.sym("BottleMessage", [S([ellipse(0, 16, 44, 8, st.SEA_LIGHT, None, opacity=0.8)]), I(bob, None),
                                  stand(0, 74), shimmer(0, 0, 0.8)])
    s.put(I(sym, "item_BottleMessage", 1250, 396))


def crate(s):
    """The nailed-up crate: "crowbar" ... "finishCrowbar" prises the lid off. The corn inside
    (item_Corn, hidden until the lid is off) lies under the lid."""
    w, h = 120, 96
    tl = kit.Timeline().add(None, [0]).add("crowbar", list(range(1, 13))).add("finishCrowbar", [12])

    def lid(k):
        lift = min(1.0, k / 12.0)
        lx, ly, rot = -w / 2 * lift * 1.4, -h - 12 - 30 * (1 - (2 * lift - 1) ** 2), -40 * lift
        item = [rect(-w / 2 - 6, -12, w + 12, 16, st.WOOD_LIGHT, st.INK, 3)]
        if k == 0:
            item += [circle(x, -4, 3, st.IRON, None) for x in (-48, -16, 16, 48)]
        out = S(item, x=lx, y=ly + 12, rotation=rot)
        return out
    body_back = [rect(-w / 2, -h, w, 20, "#5a3a20", st.INK, 3)]
    body_front = [rect(-w / 2, -h + 10, w, h - 10, st.WOOD, st.INK, 4),
                  line([(-w / 2, -h / 2 + 4), (w / 2, -h / 2 + 4)], st.WOOD_DARK, 3),
                  line([(-w / 2 + 8, -h + 14), (w / 2 - 8, -6)], st.WOOD_DARK, 5)]
    corn = s.sym("Corn", [kit.hit_area(-30, -60, 60, 64), I("Item_Inventory_Corn", None, 0, -30, scale=0.6, rotation=20),
                          stand(-108, 104), shimmer(0, -40, 0.7)])
    kids = [S([kit.shadow(0, 0, 70, 10)] + body_back), I(corn, "item_Corn", 8, -h + 12, visible=False), S(body_front)]
    kids += kit.children_by_frames(tl.poses, lambda k: [lid(k)])
    kids += [T("CORN", -w / 2, -h / 2 + 10, w, 30, 22, st.CREAM, True, "center"), stand(-100, 20), shimmer(0, -60)]
    sym = s.sym("Crate", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="1: nailed shut; crowbar ... finishCrowbar: the lid comes off")
    s.put(I(sym, "decor_Crate", 1700, 536))


def armadillo(s):
    snooze = s.sym("ArmadilloSnooze", [
        I("Item_Inventory_Armadillo", None, 0, -22, tween=True,
          keys=[{"frame": 30, "scaleY": 1.04, "tween": True}, {"frame": 60, "scaleY": 1}]),
        T("z", 34, -74, 20, 22, 16, st.INK_SOFT, True, frames=[20, 60]),
    ], frames=60, comment="asleep, breathing")
    sym = s.sym("Armadillo", [S([kit.shadow(0, 0, 44, 8)]), I(snooze, None), stand(-100, 0), shimmer(0, -30, 0.8)])
    s.put(I(sym, "item_Armadillo", 1560, 560))


def exits(s):
    trail = [path("M 1840 %d Q 1930 %d 1990 %d L %d %d L %d %d Q 1960 %d 1900 %d Z" % (
        QUAY_BACK - 6, QUAY_BACK - 40, HORIZON + 40, W + kit.BLEED, HORIZON - 40, W + kit.BLEED, HORIZON + 30,
        QUAY_BACK - 10, QUAY_BACK + 8), kit.DIRT, st.INK, 3)]
    forest = s.sym("ExitToForest", kit.signpost_exit("Forest", (1800, 446, 150, 1), (1950, 520, "right", 1.0),
                                                     (1880, 520), under=trail))
    s.put(I(forest, "exit1"))
    plank = [poly([(380, 312), (430, 312), (560, QUAY_BACK + 20), (500, QUAY_BACK + 24)], st.WOOD_LIGHT, st.INK, 3)]
    for k in range(1, 6):
        t = k / 6.0
        x0, y0 = 380 + (500 - 380) * t, 312 + (QUAY_BACK + 24 - 312) * t
        plank.append(line([(x0, y0), (x0 + 50, y0 - 2)], st.WOOD_DARK, 3))
    plank += [line([(372, 272), (494, QUAY_BACK - 16)], st.PAPER_DARK, 3),
              line([(372, 272), (372, 312)], st.WOOD_DARK, 4), line([(494, QUAY_BACK - 16), (494, QUAY_BACK + 20)], st.WOOD_DARK, 4)]
    plank += kit.light_arrow(470, 382, "up", 0.5)
    ship_exit = s.sym("ExitToShip", [S(plank), stand(470, QUAY_BACK + 64), shimmer(450, 372)])
    s.put(I(ship_exit, "exit2"))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Harbour", "Harbour", W, H, LOW, HIGH)
    s.put(S(backdrop(s)))
    ship(s)
    quay(s)
    exits(s)
    wall(s)
    jetty(s)
    dinghy(s)
    security_gate(s)
    stall(s)
    crab(s)
    guard(s)
    bottle(s)
    crate(s)
    armadillo(s)

    quay_poly = s.ground([(40, QUAY_BACK + 22), (1990, QUAY_BACK + 22), (1990, QUAY_FRONT - 8), (40, QUAY_FRONT - 8)])
    jetty_poly = s.ground([(JETTY_X0 + 16, JETTY_NEAR + 10), (JETTY_X1 - 16, JETTY_NEAR + 10),
                           (JETTY_X1_FAR - 8, JETTY_FAR + 8), (JETTY_X0_FAR + 8, JETTY_FAR + 8)])
    s.link(quay_poly, jetty_poly, JETTY_CX, JETTY_NEAR + 6)
    s.overlay = [S([path("M %d %d Q %d %d %d %d" % (x, H - 8, x + 20, H - 16, x + 40, H - 8), None, st.SEA_LIGHT, 3)
                    for x in range(-kit.BLEED, W + kit.BLEED, 160)])]
    s.finish()
