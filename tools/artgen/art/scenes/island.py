"""The island: the dinghy drawn up on the beach (left), a bucket and a starfish on the sand,
matches on a rock, two sandcastles, the cook Colin with his stew pot bubbling over a fire and his
list of chores pinned to a post, and Marvin the meringue pirate in a cage hanging from a palm
(right). Wider than the screen."""

from artlib import scenery
from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect

from . import crew, kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_island.json"
W, H = 1600, 768
LOW, HIGH = 100, 500
HORIZON = 300
BEACH_BACK = 420
FLOOR_BOTTOM = 632

SAND = "#f1d58d"
SAND_DARK = "#d9b86a"
SAND_WET = "#e0c27a"
SHIRT = "#3aa6a0"
FLOWER = "#f7dc5a"
APRON = "#f4efe4"
STEW = "#9b5a2a"
CAGE = "#6b6f75"


def backdrop(s):
    items = kit.sky(s, HORIZON)
    items += scenery.cloud(300, 90, 1.0) + scenery.cloud(1000, 60, 0.8) + scenery.sun(700, 110, 44)
    # the ship far off on the horizon
    items += scenery.ship(1250, HORIZON + 4, 0.32)
    items += kit.sea(s, HORIZON, BEACH_BACK + 40)
    # the beach: wet sand at the water's edge, dry above
    items += [path("M %d %d Q 400 %d 800 %d Q 1200 %d %d %d L %d %d L %d %d Z" % (
        -kit.BLEED, BEACH_BACK + 20, BEACH_BACK - 10, BEACH_BACK, BEACH_BACK - 12, W + kit.BLEED, BEACH_BACK + 10,
        W + kit.BLEED, H, -kit.BLEED, H), SAND, st.INK, 3),
        path("M %d %d Q 400 %d 800 %d Q 1200 %d %d %d" % (-kit.BLEED, BEACH_BACK + 34, BEACH_BACK + 8, BEACH_BACK + 18,
                                                        BEACH_BACK + 6, W + kit.BLEED, BEACH_BACK + 26), None, SAND_WET, 8)]
    for x, y in ((120, 600), (520, 660), (900, 700), (1300, 650), (1500, 720), (700, 470), (260, 480)):
        items += [circle(x, y, 3, SAND_DARK, None), circle(x + 14, y + 6, 2, SAND_DARK, None)]
    return items


def palms_back(s):
    items = []
    for x, h, lean in ((80, 280, 30), (560, 250, -20), (860, 300, 24)):
        items += scenery.palm(x, 0, h, lean)
    s.put(I(s.sym("PalmsBack", [S(items)]), "decor_Palms01", 0, BEACH_BACK + 10))


def boat(s):
    items = [ellipse(0, 10, 110, 16, st.INK, None, opacity=0.15),
             path("M -104 -20 L 104 -20 Q 90 20 44 24 L -44 24 Q -96 20 -104 -20 Z", st.WOOD_LIGHT, st.INK, 4),
             path("M -96 -20 L 96 -20 Q 92 -10 86 -6 L -86 -6 Q -92 -10 -96 -20 Z", st.WOOD_DARK, None),
             rect(-14, -18, 28, 8, st.WOOD, st.INK, 2), line([(30, -14), (100, -60)], st.WOOD_DARK, 6),
             ellipse(100, -62, 8, 14, st.WOOD_DARK, st.INK, 2), path("M -104 -20 Q -140 -10 -150 10", None, st.PAPER_DARK, 3)]
    kids = [S(items + kit.light_arrow(0, -64, "down", 0.55)), stand(130, 20), shimmer(0, -30)]
    s.put(I(s.sym("Dinghy", kids), "exit1", 200, 560))


def beach_things(s):
    bucket = s.sym("Bucket", [kit.hit_area(-34, -50, 68, 54), I("Item_Inventory_Bucket", None, 0, -26, scale=0.6),
                              stand(-90, 10), shimmer(0, -26, 0.7)])
    s.put(I(bucket, "item_Bucket", 470, 596))
    rock = [kit.shadow(0, 0, 70, 10), path("M -64 0 Q -70 -40 -30 -56 Q 10 -70 40 -50 Q 70 -30 64 0 Z", st.GREY_LIGHT, st.INK, 3),
            path("M -30 -40 Q 0 -50 30 -36", None, st.GREY, 3)]
    s.put(S(rock, x=700, y=BEACH_BACK + 90))
    matches = s.sym("Matches", [kit.hit_area(-30, -30, 60, 34), I("Item_Inventory_Matches", None, 0, -14, scale=0.5),
                                stand(-100, 140), shimmer(0, -14, 0.6)])
    s.put(I(matches, "item_Matches", 700, BEACH_BACK + 36))
    star = [path("M 0 -34 L 9 -12 L 32 -10 L 14 4 L 20 26 L 0 14 L -20 26 L -14 4 L -32 -10 L -9 -12 Z", st.ORANGE, st.INK, 3)]
    star += [circle(x, y, 2.5, "#c96a26", None) for x, y in ((0, -20), (12, -6), (-12, -6), (8, 12), (-8, 12))]
    s.put(I(s.sym("Starfish", [S([kit.shadow(0, 20, 30, 6)] + star, scale=0.9), stand(-80, 10), shimmer(0, -4, 0.7)]),
            "decor_Starfish", 620, 612))
    armadillo = s.sym("Armadillo", [S([kit.shadow(0, 0, 44, 8)]), I("Item_Inventory_Armadillo", None, 0, -22),
                                    S([path("M 20 -46 Q 30 -60 24 -70 M 34 -44 Q 46 -56 40 -66", None, st.GREY, 3)]),
                                    stand(-100, 10), shimmer(0, -30, 0.8)])
    s.put(I(armadillo, "item_Armadillo", 1010, 606, visible=False))


def sandcastles(s):
    def castle(k):
        items = [kit.shadow(0, 0, 70 * k, 10 * k), rect(-50 * k, -40 * k, 100 * k, 40 * k, SAND_DARK, st.INK, 3)]
        for dx in (-50, 14):
            items += [rect((dx) * k, -80 * k, 36 * k, 44 * k, SAND_DARK, st.INK, 3)]
            for j in range(3):
                items.append(rect((dx + j * 13) * k, -88 * k, 9 * k, 10 * k, SAND_DARK, st.INK, 2))
        items += [line([(-16 * k, -80 * k), (-16 * k, -118 * k)], st.WOOD_DARK, 3), poly([(-16 * k, -118 * k), (8 * k, -110 * k),
                                                                                        (-16 * k, -102 * k)], st.RED, st.INK,
                                                                                       2)]
        return items
    s.put(I(s.sym("Sandcastle", [S(castle(1.0))]), "decor_Sandcastle", 860, 560))
    s.put(I(s.sym("Sandcastle2", [S(castle(0.7))]), "decor_Sandcastle2", 760, 628))


def note(s):
    texture = s.lib.add(FILE, "Texture_Overlay_Note_87", kit.symbol([
        S([line([(-44, -150 + k * 14), (44, -150 + k * 14)], "#c9b48a", 1.5, opacity=0.6) for k in range(8)] +
          [circle(-30, -110, 10, "#b58a4a", None, opacity=0.25), circle(26, -60, 14, "#b58a4a", None, opacity=0.2)])],
        comment="the paper's stains and lines; its clip script lets taps through to the note"))
    post = [kit.shadow(0, 0, 30, 6), rect(-8, -200, 16, 200, st.WOOD_DARK, st.INK, 3)]
    paper = [path("M -52 -170 L 52 -172 L 50 -46 L -50 -44 Z", st.PAPER, st.INK, 3), circle(0, -162, 5, st.RED, st.INK, 2)]
    kids = [S(post + paper), T("Jobs:", -46, -156, 92, 22, 15, st.INK, True, "center"),
            T("1. catch\n2. cook\n3. tastier?", -44, -134, 90, 70, 13, st.INK_SOFT),
            I(texture, None), stand(-70, 20), shimmer(0, -110)]
    s.put(I(s.sym("Note", kids), "decor_Note", 1000, 500))


def colin(s):
    """Colin the cook, stirring his stew: idle, talking. The pot beside him is a clip of its own:
    frame 1 a stew with nothing in it worth eating, frame 2 the armadillo having a bath in it."""
    tl = kit.Timeline().add("idle", [("smile",)]).add("talking", [(m,) for m in kit.TALK])
    body = [ellipse(0, -4, 60, 12, st.INK, None, opacity=0.15),
            rect(-34, -60, 24, 60, st.SKIN_SHADE, st.INK, 3), rect(10, -60, 24, 60, st.SKIN_SHADE, st.INK, 3),
            path("M -70 -60 Q -80 -170 -40 -196 L 40 -196 Q 80 -170 70 -60 Z", SHIRT, st.INK, 4)]
    for x, y in ((-40, -160), (20, -130), (-20, -90), (44, -86), (0, -180)):
        body += [circle(x + dx, y + dy, 6, FLOWER, None) for dx, dy in ((0, -6), (6, 2), (-6, 2))]
    body += [path("M -44 -150 L 44 -150 L 56 -50 L -56 -50 Z", APRON, st.INK, 3),
             rect(-9, -210, 18, 16, st.SKIN_SHADE, st.INK, 2.5),
             ellipse(0, -244, 38, 40, "#b9784a", st.INK, 3),
             # a tall chef's hat
             path("M -36 -266 Q -56 -320 -20 -324 Q -10 -350 14 -340 Q 50 -338 40 -300 L 36 -266 Z", st.WHITE, st.INK, 3),
             rect(-38, -276, 76, 16, st.WHITE, st.INK, 3)]

    def face(p):
        m = p[0]
        return (kit.eyes(0, -250, 28, 7, 0.4) + kit.brows(0, -264, 30, 14, "raised") +
                [ellipse(4, -236, 9, 8, "#9a5f38", st.INK, 2.5)] + kit.mouth(2, -220, 22, m))
    arm = [path("M 60 -160 Q 100 -130 110 -100", None, st.INK, 16), path("M 60 -160 Q 100 -130 110 -100", None, SHIRT, 11),
           circle(112, -98, 11, "#b9784a", st.INK, 2.5), line([(112, -98), (150, -160)], st.WOOD_DARK, 7),
           ellipse(150, -160, 14, 8, st.WOOD_DARK, st.INK, 2)]
    kids = [S(body)] + kit.by_frames(tl.poses, face) + [S(arm)]
    parts = s.sym("Colin_Parts", kids, frames=tl.frames, labels=tl.labels, stopped=True, comment="idle, talking")
    p = I(parts, "parts")
    keyed(p, [(1, {"rotation": 0}), (30, {"rotation": 2}), (60, {"rotation": 0})])

    fire = s.lib.add(FILE, "Decor_Torch_Fire_202", kit.symbol([
        S([path("M -40 0 Q -50 -40 -20 -60 Q -10 -40 0 -80 Q 20 -40 30 -64 Q 54 -30 40 0 Z", st.ORANGE, st.INK, 2.5),
           path("M -24 0 Q -30 -26 -10 -36 Q 0 -24 8 -46 Q 22 -20 24 0 Z", st.YELLOW, None)], tween=True,
          keys=[{"frame": 8, "scaleY": 1.15, "scaleX": 0.92, "tween": True}, {"frame": 16, "scaleY": 0.9, "scaleX": 1.05,
                                                                               "tween": True},
                {"frame": 25, "scaleY": 1, "scaleX": 1}]),
    ], frames=25, comment="the cooking fire; random start by its clip script"))
    bubbles = s.lib.add(FILE, "Graphic_Bubbles_BITMAP_584", kit.symbol(
        [S([circle(0, 0, 7, "#c27a40", st.INK, 2)], frames=[1, 8], x=-30, y=0, tween=True, keys=[{"frame": 8, "scale": 1.5}]),
         S([circle(0, 0, 5, "#c27a40", st.INK, 2)], frames=[6, 14], x=20, y=2, tween=True, keys=[{"frame": 14, "scale": 1.6}]),
         S([circle(0, 0, 6, "#c27a40", st.INK, 2)], frames=[10, 16], x=0, y=-2, tween=True, keys=[{"frame": 16, "scale": 1.4}])],
        frames=16, comment="the stew bubbling; random start by its clip script"))
    smoke = s.lib.add(FILE, "Smoke_Particle_Single_Animated_3", kit.symbol(
        [S([circle(0, 0, 12, st.WHITE, None, opacity=0.7)], frames=[2, 121], tween=True, y=0, alpha=0.8,
           keys=[{"frame": 60, "x": 12, "y": -80, "scale": 2, "alpha": 0.4, "tween": True},
                 {"frame": 121, "x": -10, "y": -160, "scale": 3, "alpha": 0}])],
        frames=121, comment="a puff of steam rising; random start by its clip script"))

    def pot_picture(with_armadillo):
        items = [path("M -80 -110 Q -90 -20 -40 0 L 40 0 Q 90 -20 80 -110 Z", st.IRON, st.INK, 4),
                 ellipse(0, -110, 82, 18, "#2a2d31", st.INK, 3), ellipse(0, -108, 72, 13, STEW, None),
                 circle(-90, -100, 10, None, st.INK, 5), circle(90, -100, 10, None, st.INK, 5)]
        if with_armadillo:
            items += [path("M -30 -110 Q -20 -150 10 -148 Q 30 -146 34 -112 Z", "#a08a70", st.INK, 3),
                      ellipse(40, -126, 13, 10, "#c9b08e", st.INK, 2.5), circle(44, -130, 2.5, st.INK, None),
                      path("M 36 -118 Q 42 -114 48 -118", None, st.INK, 2),
                      path("M -20 -146 Q -10 -160 0 -146 M 0 -148 Q 10 -162 20 -148", None, "#6d5a45", 3)]
        return items
    pot = s.sym("Pot", [
        S([kit.shadow(0, 40, 100, 12), ellipse(-60, 40, 20, 12, st.GREY, st.INK, 2.5),
           ellipse(60, 40, 20, 12, st.GREY, st.INK, 2.5), ellipse(0, 46, 20, 12, st.GREY, st.INK, 2.5)]),
        I(fire, None, 0, 30),
        S(pot_picture(False), frames=1), S(pot_picture(True), frames=2),
        I(bubbles, None, -10, -112), I(smoke, None, -20, -120), I(smoke, None, 30, -130),
        stand(-150, 40), shimmer(0, -90)],
        frames=2, stopped=True, comment="1: the stew; 2: the armadillo in it")
    sym = s.lib.add(FILE, "Character_Native_Anim_BITMAP_582", kit.symbol([
        I(pot, "pot", 200, -20), p, speech(0, -360), stand(-130, 16), shimmer(0, -240)],
        frames=60, comment="Colin and his pot; his clip script starts him at a random frame"))
    s.put(I(sym, "character_Native", 1080, 560, scale=0.75))


def marvin(s):
    """Marvin in his cage, hanging from the palm. The outer clip: frame 1 hanging; "falling" ...
    "fallen" when the rope is cut (the cage lands at frame 10). Inside, the same `character` on every
    frame holds the parts: idle, talking (caged); lockOpen ... idleFree (the door swings open),
    talkingFree."""
    tl = kit.Timeline()
    tl.add("idle", [("shut", "frown", 0)])
    tl.add("talking", [("shut", m, 0) for m in kit.TALK])
    tl.add("lockOpen", [("opening", "o", k) for k in range(12)])
    tl.add("idleFree", [("open", "smile", 0)])
    tl.add("talkingFree", [("open", m, 0) for m in kit.TALK])
    w, h = 170, 240

    def draw(pose):
        state, m, k = pose
        happy = state == "open"
        items = crew.meringue_body() + crew.meringue_face(m, 0.2, "happy" if happy else "scared")
        items += crew.meringue_arms(up=happy)
        cage = [ellipse(0, 0, w / 2 + 4, 14, CAGE, st.INK, 3), path("M %g %g Q 0 %g %g %g" % (-w / 2, -h + 40, -h - 30, w / 2,
                                                                                         -h + 40), None, CAGE, 8),
                circle(0, -h - 18, 12, None, CAGE, 6)]
        for j in range(-3, 4):
            x = j * w / 7
            if state != "shut" and j >= 2:
                continue
            cage.append(line([(x, 0), (x, -h + 40 - (30 if abs(j) < 2 else 10))], CAGE, 6))
        if state == "shut":
            cage.append(rect(w / 2 - 30, -130, 24, 30, st.GOLD_DARK, st.INK, 2.5))
        else:
            t = min(1.0, k / 10.0) if state == "opening" else 1.0
            door_x = w / 2 + 60 * t
            cage += [line([(w / 2 - 2, 0), (door_x, -10 * t)], CAGE, 6), line([(w / 2 - 2, -h + 50), (door_x, -h + 40)], CAGE, 6),
                     line([(door_x, -10 * t), (door_x, -h + 40)], CAGE, 6),
                     line([(w / 2 - 2 + 30 * t, -6 * t), (w / 2 - 2 + 30 * t, -h + 44)], CAGE, 6)]
        return items + cage
    parts = s.sym("Marvin_Parts", kit.by_frames(tl.poses, draw), frames=tl.frames, labels=tl.labels, stopped=True,
                  comment="MeringueAnims: idle, talking, lockOpen ... idleFree, talkingFree")
    inner = s.sym("Marvin_Character", [I(parts, "parts")], comment="holds the parts on every frame")
    hang = -256
    otl = kit.Timeline().add(None, [0]).add("falling", [k / 8 for k in range(1, 9)]).add(None, [1, 1]).add("fallen", [1])
    character = I(inner, "character")
    track = [(1, {"x": 0, "y": hang, "rotation": 0})]
    for f in range(2, otl.frames + 1):
        t = otl.poses[f - 1]
        track.append((f, {"x": 0, "y": hang * (1 - t * t), "rotation": 6 if f == 10 else 0}))
    keyed(character, track, tween=False)
    rope_top = hang - h - 30
    branch = 44 - 586
    rope = S([line([(0, branch), (0, rope_top)], st.PAPER_DARK, 5)], frames=1)
    cut = S([line([(0, branch), (0, branch + 40)], st.PAPER_DARK, 5)], frames=[2, otl.frames])
    point = speech(0, hang - h - 10)
    keyed(point, [(1, {"y": hang - h - 10}), (otl.frame_of("fallen"), {"y": -h - 10})], tween=False)
    thud = S([ellipse(0, 6, 120, 16, SAND_DARK, None, opacity=0.8)], frames=[10, otl.frames])
    kids = [S([kit.shadow(0, 0, 90, 12)]), rope, cut, thud, character, point,
            stand(-140, 10), stand(-300, 30, 2), shimmer(0, -200)]
    sym = s.sym("Marvin", kids, frames=otl.frames, labels=otl.labels, stopped=True,
                comment="1: hanging; falling ... fallen: the cage drops (lands at frame 10)")
    s.put(I(sym, "character_Meringue", 1400, 586))


def palm_with_rope(s):
    """The palm at the right whose branch holds the cage's rope (scenery behind Marvin)."""
    items = [path("M 1560 600 Q 1530 300 1500 20 L 1530 20 Q 1570 300 1600 600 Z", st.WOOD_LIGHT, st.INK, 3),
             path("M 1514 50 Q 1450 30 1390 44", None, st.INK, 18), path("M 1514 50 Q 1450 30 1390 44", None, st.WOOD_LIGHT, 12)]
    items += scenery.palm(1515, 40, 0, 0)[6:]
    s.put(S(items))


def palms_front(s):
    items = scenery.palm(60, 0, 620, 60)
    s.put(I(s.sym("PalmsFront", [S(items)]), "palms_front01", -80, H + 30))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Island", "Island", W, H, LOW, HIGH)
    s.put(S(backdrop(s)))
    palms_back(s)
    palm_with_rope(s)
    boat(s)
    sandcastles(s)
    beach_things(s)
    note(s)
    colin(s)
    marvin(s)
    palms_front(s)
    s.ground([(40, BEACH_BACK + 40), (W - 60, BEACH_BACK + 30), (W - 60, FLOOR_BOTTOM), (40, FLOOR_BOTTOM)])
    s.overlay = [S([path("M %d %d Q %d %d %d %d" % (x, H - 6, x + 20, H - 14, x + 40, H - 6), None, SAND_DARK, 3)
                    for x in range(-kit.BLEED, W + kit.BLEED, 170)])]
    s.finish()
