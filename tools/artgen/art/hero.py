"""Vandrosk, the hero: idle, walk and throw states, a talking face and the eyepatch.

Drawn facing right with the registration point between his feet (the engine scales and sorts
him by his feet and mirrors him to walk left). His parts are drawn about 285 units tall and shown
at SIZE in Character_Skellan_Anims, so that he is about 160 units tall at scale 1: the scene
table's perspective pairs give him scales up to about 2.4, and at that size he still fits under
the ceiling of the captain's cabin and the inn's rooms.
"""

from artlib import figures
from artlib import style as st
from artlib.lib import I, M, S, circle, ellipse, line, path, poly, rect, rrect, star_points, symbol

FILE = "hero.json"

SIZE = 0.56

TROUSERS = st.BLUE_DARK
TROUSERS_BACK = "#1b355f"
SHIRT = st.CREAM
STRIPE = st.RED
BANDANA = st.RED
BOOT = st.BROWN
BOOT_DARK = "#4e2f19"

HIP_Y = -112
SHOULDER_Y = -192
FRONT_HIP = 7
BACK_HIP = -7
FRONT_SHOULDER = 8
BACK_SHOULDER = -10


def leg(trousers, boot):
    # Origin at the hip; the boot's sole ends 112 below it, the toe points forward (+x).
    return [
        path("M -13 -4 L 13 -4 L 12 90 L -12 90 Z", trousers, st.INK, 3),
        path("M -14 86 L 12 86 Q 30 90 31 104 L 31 112 L -14 112 Z", boot, st.INK, 3),
        line([(-14, 106), (31, 106)], BOOT_DARK, 2),
    ]


def arm(sleeve, skin):
    # Origin at the shoulder, hanging straight down.
    return [
        path("M -11 -6 Q 0 -12 11 -6 L 11 30 L -11 30 Z", sleeve, st.INK, 3),
        rect(-11, 14, 22, 8, STRIPE, None),
        rrect(-7, 28, 14, 46, 6, skin, st.INK, 3),
        circle(0, 80, 10, skin, st.INK, 3),
    ]


def torso():
    def xs(y):  # the shirt widens from the shoulders (y -198) to the hips (y -108)
        t = (y + 198) / 90.0
        return 30 + 6 * t

    items = [rect(-8, -214, 16, 20, st.SKIN, st.INK, 3)]
    items.append(path("M -30 -198 Q 0 -208 30 -198 L 36 -108 L -36 -108 Z", SHIRT, st.INK, 3))
    for top in (-188, -164, -140):
        bottom = top + 11
        items.append(poly([(-xs(top) + 1.5, top), (xs(top) - 1.5, top), (xs(bottom) - 1.5, bottom),
                           (-xs(bottom) + 1.5, bottom)], STRIPE, None))
    items.append(path("M -30 -198 Q 0 -208 30 -198 L 36 -108 L -36 -108 Z", None, st.INK, 3))
    items += [
        rrect(-38, -120, 76, 15, 4, BOOT, st.INK, 3),
        rect(14, -121, 15, 17, st.GOLD, st.INK, 2.5),
        rect(18, -117, 7, 9, BOOT, None),
    ]
    return items


def head():
    return [
        ellipse(-30, -238, 8, 11, st.SKIN, st.INK, 3),                      # ear
        path("M -26 -262 Q -40 -236 -24 -214 L -14 -228 Z", st.HAIR, st.INK, 3),  # hair at the back
        path("M -28 -246 Q -30 -206 4 -202 Q 30 -200 38 -222 Q 44 -250 30 -268 Q 6 -280 -20 -266 Z",
             st.SKIN, st.INK, 3),                                            # face
        ellipse(44, -234, 13, 10, st.SKIN_SHADE, st.INK, 3),                 # nose
        # bandana with white dots and a knot at the back
        path("M -32 -254 Q -30 -288 4 -290 Q 36 -290 40 -258 Q 4 -268 -32 -254 Z", BANDANA, st.INK, 3),
        circle(-10, -276, 3.5, st.WHITE, None), circle(12, -280, 3.5, st.WHITE, None),
        circle(28, -270, 3.5, st.WHITE, None), circle(-20, -262, 3, st.WHITE, None),
        poly([(-30, -262), (-56, -274), (-50, -252)], BANDANA, st.INK, 3),
        poly([(-30, -258), (-52, -240), (-38, -238)], BANDANA, st.INK, 3),
        circle(-31, -259, 6, BANDANA, st.INK, 3),
        # hair fringe under the bandana
        path("M 30 -258 Q 34 -248 26 -246 Q 24 -254 16 -252 Q 14 -258 30 -258 Z", st.HAIR, None),
    ]


def eyes(squint=False, shut=False):
    if shut:  # a blink: lids down, brows where they are
        return [
            path("M 0 -244 Q 6 -240 12 -244", None, st.INK, 3),
            path("M 20 -244 Q 26 -240 32 -244", None, st.INK, 3),
            line([(0, -257), (12, -258)], st.INK, 3),
            line([(20, -258), (32, -256)], st.INK, 3),
        ]
    if squint:
        return [
            line([(0, -243), (12, -245)], st.INK, 3.5),
            line([(20, -245), (32, -243)], st.INK, 3.5),
            line([(-1, -254), (12, -250)], st.INK, 3),
            line([(20, -250), (33, -255)], st.INK, 3),
        ]
    return [
        ellipse(6, -244, 6.5, 8.5, st.WHITE, st.INK, 2.5),
        ellipse(26, -244, 6.5, 8.5, st.WHITE, st.INK, 2.5),
        circle(9, -243, 3.4, st.INK, None),
        circle(29, -243, 3.4, st.INK, None),
        line([(0, -257), (12, -258)], st.INK, 3),
        line([(20, -258), (32, -256)], st.INK, 3),
    ]


# His open eyes blink at the end of their 60 frames; each pass starts at a random frame, so the
# blinks come at uneven times.
BLINKING_EYES = "Skellan_Side_Head_Face_01_Normal_BITMAP_66"
BLINK_FRAMES = 60
BLINK_SHUT = 3

MOUTHS = figures.mouths(25, -216)
TALK_CYCLE = figures.TALK_CYCLE


def eyepatch():
    return [
        line([(18, -255), (-28, -270)], st.INK, 3.5),
        line([(34, -238), (40, -226)], st.INK, 3),
        ellipse(26, -243, 10, 11, st.INK, st.INK, 2),
        ellipse(23, -247, 3, 2, st.GREY_DARK, None),
    ]


def parts_children(mouth_by_frame, squint_frames=()):
    """The parts clip: torso, head, eyes, a mouth per frame, and the eyepatch on top."""
    kids = [S(torso()), S(head())]
    total = len(mouth_by_frame)
    squint = set(squint_frames)
    for f, is_squint in figures.runs([i + 1 in squint for i in range(total)]):
        kids.append(S(eyes(True), frames=f) if is_squint else I(BLINKING_EYES, frames=f))
    for f, kind in figures.runs(mouth_by_frame):
        kids.append(S(MOUTHS[kind], frames=f))
    kids.append(S(eyepatch(), name="eyepatch", visible=False))
    return kids


def tween_keys(values_by_frame, prop):
    keys = [{"frame": f, prop: v, "tween": True} for f, v in values_by_frame[1:]]
    keys[-1].pop("tween")
    return keys


def animated(symbol_name, name, x, y, prop, track):
    """An instance whose property follows a track [(frame, value), ...] with smooth slides."""
    first = track[0][1]
    child = I(symbol_name, name, x, y, tween=True, keys=tween_keys(track, prop))
    child[prop] = first
    return child


def build(lib):
    open_for = BLINK_FRAMES - BLINK_SHUT
    lib.add(FILE, BLINKING_EYES, symbol([S(eyes(), frames=[1, open_for]),
                                         S(eyes(shut=True), frames=[open_for + 1, BLINK_FRAMES])],
                                        frames=BLINK_FRAMES, comment="his open eyes; a blink at the end"))
    lib.add(FILE, "Skellan_Leg_Front", symbol([S(leg(TROUSERS, BOOT))]))
    lib.add(FILE, "Skellan_Leg_Back", symbol([S(leg(TROUSERS_BACK, BOOT_DARK))]))
    lib.add(FILE, "Skellan_Arm_Front", symbol([S(arm(SHIRT, st.SKIN))]))
    lib.add(FILE, "Skellan_Arm_Back", symbol([S(arm("#e6dccb", st.SKIN_SHADE))]))

    # Parts for idle and walking stand still on "idleNormal" until the speech manager plays
    # "talkingNormal"; the talk stretch runs to the last frame.
    mouths = ["smile"] + TALK_CYCLE
    lib.add(FILE, "Skellan_Parts", symbol(parts_children(mouths), frames=len(mouths),
                                          labels={"idleNormal": 1, "talkingNormal": 2}, stopped=True,
                                          comment="head and body; talks from talkingNormal"))
    # The throw's parts play on their own: gritted teeth while he aims, a grin from "hitPoint" on
    # (where the throw's results fire), then a talk stretch in case he speaks meanwhile.
    throw_mouths = ["flat"] * 12 + ["grin"] * 12 + TALK_CYCLE
    lib.add(FILE, "Skellan_Parts_Throw",
            symbol(parts_children(throw_mouths, squint_frames=range(1, 13)), frames=len(throw_mouths),
                   labels={"idleNormal": 1, "hitPoint": 13, "talkingNormal": 25}))

    # Idle: a slow breath.
    breath = [(1, 0), (24, 2), (48, 0)]
    lib.add(FILE, "Skellan_Idle", symbol([
        animated("Skellan_Arm_Back", None, BACK_SHOULDER, SHOULDER_Y, "y", [(f, SHOULDER_Y + v) for f, v in breath]),
        I("Skellan_Leg_Back", None, BACK_HIP, HIP_Y, rotation=4),
        I("Skellan_Leg_Front", None, FRONT_HIP, HIP_Y, rotation=-4),
        animated("Skellan_Parts", "parts", 0, 0, "y", breath),
        animated("Skellan_Arm_Front", None, FRONT_SHOULDER, SHOULDER_Y, "y", [(f, SHOULDER_Y + v) for f, v in breath]),
    ], frames=48))

    # Walk: two steps in 16 frames. Legs swing 20 degrees either way, the arms against them, and
    # the body dips when both feet are down.
    def swing(a):
        return [(1, a), (5, 0), (9, -a), (13, 0), (16, a * 0.75)]

    bob = [(1, 5), (5, 0), (9, 5), (13, 0), (16, 3.75)]
    lib.add(FILE, "Skellan_Walk", symbol([
        _walk_limb("Skellan_Arm_Back", BACK_SHOULDER, SHOULDER_Y, swing(-22), bob),
        _walk_limb("Skellan_Leg_Back", BACK_HIP, HIP_Y, swing(20), bob),
        _walk_limb("Skellan_Leg_Front", FRONT_HIP, HIP_Y, swing(-20), bob),
        animated("Skellan_Parts", "parts", 0, 0, "y", bob),
        _walk_limb("Skellan_Arm_Front", FRONT_SHOULDER, SHOULDER_Y, swing(22), bob),
    ], frames=16))

    # Throw: wind up behind the head, fling forward on frame 13, follow through. A shuriken
    # leaves the hand as the arm comes over.
    arm_track = [(1, 10), (8, 160), (13, 245), (18, 275), (24, 345)]  # over the top, not under
    lean = [(1, 0), (8, -4), (13, 5), (24, 0)]
    shuriken = star_points(0, 0, 13, 4.5, 4)
    lib.add(FILE, "Skellan_Throw", symbol([
        I("Skellan_Arm_Back", None, BACK_SHOULDER, SHOULDER_Y, rotation=15),
        I("Skellan_Leg_Back", None, BACK_HIP, HIP_Y, rotation=14),
        I("Skellan_Leg_Front", None, FRONT_HIP, HIP_Y, rotation=-16),
        animated("Skellan_Parts_Throw", "parts", 0, 0, "rotation", lean),
        animated("Skellan_Arm_Front", None, FRONT_SHOULDER, SHOULDER_Y, "rotation", arm_track),
        S([{"polygon": [c for p in shuriken for c in p], "fill": st.STEEL, "stroke": st.INK, "strokeWidth": 2},
           circle(0, 0, 2.5, st.INK, None)],
          frames=[13, 21], x=80, y=-270, tween=True,
          keys=[{"frame": 21, "x": 240, "y": -300, "rotation": 720, "alpha": 0.2}]),
    ], frames=24, comment="special animation; its last frame returns him to idle"))

    lib.add(FILE, "Character_Skellan_Anims", symbol([
        I("Skellan_Idle", "character", frames=1, scale=SIZE),
        I("Skellan_Walk", "character", frames=2, scale=SIZE),
        I("Skellan_Throw", "character", frames=3, scale=SIZE),
        M("speechPoint", 22 * SIZE, -300 * SIZE),
    ], frames=3, labels={"idle": 1, "walk": 2, "throw": 3}, stopped=True,
        comment="the hero; feet at the origin, facing right"))


def _walk_limb(sym, x, y, rot_track, bob):
    child = I(sym, None, x, y + bob[0][1], rotation=rot_track[0][1], tween=True)
    keys = []
    for (f, r), (_, b) in zip(rot_track[1:], bob[1:]):
        keys.append({"frame": f, "rotation": r, "y": y + b, "tween": True})
    keys[-1].pop("tween")
    child["keys"] = keys
    return child
