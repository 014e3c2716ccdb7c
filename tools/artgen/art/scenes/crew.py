"""The pirates of the ship, drawn once and used in several scenes: the muffin doorkeeper (on the
deck, and waving from the ship at the harbour) and the meringue pirate (caged on the island,
freed on the deck). Figures stand on their origin and face the viewer."""

from artlib import style as st
from artlib.lib import S, circle, ellipse, line, path, rect

from . import kit
from .kit import keyed

MUFFIN_CUP = "#d9534f"
MUFFIN_CUP_DARK = "#a83a36"
MUFFIN_TOP = "#c98b4a"
MUFFIN_TOP_DARK = "#9c6432"
CHIP = "#4a2a18"
MERINGUE = "#fffdf8"
MERINGUE_SHADE = "#eadfcf"
BANDANA = st.RED


def muffin_body():
    """A muffin pirate, about 230 tall: a pleated paper cup for a body, the muffin's dome for a
    head, a tricorn hat. The face goes on at muffin_face()."""
    items = [ellipse(0, -4, 56, 10, st.INK, None, opacity=0.15),
             rect(-30, -40, 20, 40, st.INK, st.INK, 2), rect(10, -40, 20, 40, st.INK, st.INK, 2),
             ellipse(-22, -2, 18, 8, st.INK, None), ellipse(22, -2, 18, 8, st.INK, None),
             path("M -62 -150 L 62 -150 L 46 -36 L -46 -36 Z", MUFFIN_CUP, st.INK, 4)]
    for k in range(-4, 5):
        items.append(line([(k * 13.5, -148), (k * 10, -38)], MUFFIN_CUP_DARK, 2.5))
    items += [
        path("M -74 -146 Q -86 -196 -52 -220 Q -30 -250 0 -248 Q 30 -250 52 -220 Q 86 -196 74 -146 Q 0 -132 -74 -146 Z",
             MUFFIN_TOP, st.INK, 4),
        path("M 40 -226 Q 76 -200 70 -150 Q 60 -146 50 -146 Q 60 -190 40 -226 Z", MUFFIN_TOP_DARK, None),
    ]
    for x, y in ((-50, -160), (52, -168), (-60, -190), (30, -232), (-24, -238), (62, -196), (0, -150)):
        items.append(ellipse(x, y, 6, 4.5, CHIP, None))
    # the tricorn
    items += [path("M -70 -236 Q -40 -226 0 -230 Q 40 -226 70 -236 Q 60 -270 30 -272 Q 0 -300 -30 -272 Q -60 -270 -70 -236 Z",
                   st.INK, st.INK, 3),
              path("M -64 -240 Q 0 -228 64 -240", None, st.GOLD, 3),
              circle(0, -256, 9, st.CREAM, None), rect(-6, -250, 12, 6, st.CREAM, None)]
    return items


def muffin_face(mood, m, gaze=0.0):
    """The doorkeeper's face: one eye and a patch (he is a proper pirate), a scar, a moustache."""
    return ([path("M 8 -206 L 40 -170", None, st.INK, 3), ellipse(22, -190, 14, 12, st.INK, None)] +
            kit.eyes(-20, -192, 0, 9, gaze) + kit.brows(-20, -208, 0, 20, mood)[:1] +
            [path("M -40 -164 Q -20 -176 0 -166 Q 20 -176 40 -164 Q 20 -156 0 -160 Q -20 -156 -40 -164 Z", CHIP,
                  st.INK, 2)] + kit.mouth(0, -150, 24, m))


SHOULDER = (56, -130)


def muffin_arm(side, raised=0.0):
    """One arm, drawn from its shoulder at (0, 0): place it at (side * SHOULDER[0], SHOULDER[1]).
    raised 0 (down) .. 1 (up, waving)."""
    end = (side * (34 - 20 * raised), 30 - 120 * raised)
    d = "M 0 0 Q %g %g %g %g" % (side * 40, -40 * raised, end[0], end[1])
    return [path(d, None, st.INK, 14), path(d, None, MUFFIN_CUP, 9), circle(end[0], end[1], 10, MUFFIN_TOP, st.INK, 2.5)]


def harbour_muffin(lib, file):
    """The doorkeeper as seen from the harbour, over the ship's rail, waving now and then."""
    name = "Character_Muffin_Anim_Harbour_BITMAP_384"
    k = 0.62
    wave = S(muffin_arm(1, 1.0), x=SHOULDER[0] * k, y=SHOULDER[1] * k, scale=k)
    keyed(wave, [(1, {"rotation": 0}), (10, {"rotation": -18}), (20, {"rotation": 8}), (30, {"rotation": -18}),
                 (40, {"rotation": 0})])
    kids = [S(muffin_body() + muffin_face("calm", "smile", -0.3), scale=k),
            S(muffin_arm(-1, 0), x=-SHOULDER[0] * k, y=SHOULDER[1] * k, scale=k), wave]
    lib.add(file, name, kit.symbol(kids, frames=40,
                                   comment="the doorkeeper waving from the ship; random start by its clip script"))
    return name


def meringue_body(free=False):
    """The meringue pirate, about 190 tall: a swirl of meringue with a bandana."""
    items = [ellipse(0, -4, 50, 10, st.INK, None, opacity=0.15),
             rect(-24, -34, 16, 34, MERINGUE_SHADE, st.INK, 3), rect(8, -34, 16, 34, MERINGUE_SHADE, st.INK, 3),
             path("M -60 -30 Q -78 -70 -52 -96 Q -70 -130 -36 -150 Q -44 -184 -6 -190 Q 8 -220 14 -196 "
                  "Q 50 -184 40 -150 Q 74 -130 54 -96 Q 80 -70 60 -30 Z", MERINGUE, st.INK, 4),
             path("M -50 -96 Q 0 -80 52 -96 M -36 -150 Q 0 -136 40 -150", None, MERINGUE_SHADE, 4),
             path("M -40 -176 Q 0 -196 36 -176 L 40 -160 Q 0 -176 -44 -160 Z", BANDANA, st.INK, 3),
             path("M 36 -170 L 62 -180 L 56 -156 Z", BANDANA, st.INK, 2.5),
             circle(-20, -170, 3, st.WHITE, None), circle(10, -178, 3, st.WHITE, None)]
    return items


def meringue_face(m, gaze=0.0, mood="sad"):
    return (kit.eyes(0, -130, 28, 8, gaze, "wide" if mood == "scared" else "open") +
            kit.brows(0, -146, 30, 14, "raised" if mood == "happy" else "sad") +
            [circle(-26, -110, 7, st.PINK, None, opacity=0.7), circle(26, -110, 7, st.PINK, None, opacity=0.7)] +
            kit.mouth(0, -104, 20, m))


def meringue_arms(up=False):
    out = []
    for side in (-1, 1):
        if up:
            d = "M %d -100 Q %d -140 %d -176" % (side * 54, side * 84, side * 70)
            end = (side * 70, -178)
        else:
            d = "M %d -90 Q %d -60 %d -40" % (side * 56, side * 76, side * 66)
            end = (side * 66, -38)
        out += [path(d, None, st.INK, 12), path(d, None, MERINGUE, 7), circle(end[0], end[1], 8, MERINGUE, st.INK, 2.5)]
    return out
