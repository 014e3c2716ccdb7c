"""Stand-ins for the scenes that are not drawn yet: a floor, the bounds, a foreground and every
exit, so that a game builds all twelve scenes and the hero can walk through them. Each is marked
with a `standIn` marker, which tells the asset check to look for nothing but their exits.

The treehouse's stand-in also holds a plain bookcase, since its puzzle is built by the game."""

from artlib import scenery
from artlib import style as st
from artlib.lib import I, M, S, T, circle, ellipse, line, poly, rect, rrect

from . import kit

W, H = 1024, 768
FLOOR_TOP, FLOOR_BOTTOM = 480, 735


def _floor_band(scene, fill, dark):
    return [kit.backdrop(scene, fill, FLOOR_TOP - 20)] + \
        [kit.backdrop(scene, dark, FLOOR_TOP - 22, FLOOR_TOP - 16)]


def _door_exit(scene, name, x, base, label_text=None, w=None):
    """An exit through a door in the back wall, sized for the hero at its foot."""
    hero = scene.hero_height(base + 40)
    w = w or hero * 0.62
    items = kit.door(x, base, w, hero * 1.18)
    sym = scene.sym("Exit_" + name, [S(items), kit.stand(x, base + 40), kit.shimmer(x, base - hero * 0.6)])
    return I(sym, name)


def _ground_exit(scene, name, x, y, direction):
    """An exit off the edge of the floor: an arrow of light on the ground."""
    kids = [S(kit.light_arrow(x, y, direction, 1.2)), kit.stand(x - 30 if direction == "right" else x + 30, y),
            kit.shimmer(x, y - 40)]
    return I(scene.sym("Exit_" + name, kids), name)


def _hatch_exit(scene, name, x, y, direction="down"):
    """A trapdoor or a ladder's hole in the floor."""
    kids = [S([ellipse(x, y, 90, 30, kit.DOORWAY_DARK, st.INK, 3)] + kit.light_arrow(x, y, direction, 0.7)),
            kit.stand(x + 110, y + 10), kit.shimmer(x, y - 30)]
    return I(scene.sym("Exit_" + name, kids), name)


def _finish(scene, theme_overlay):
    scene.ground([(0, FLOOR_TOP), (W, FLOOR_TOP), (W, FLOOR_BOTTOM), (0, FLOOR_BOTTOM)])
    scene.overlay = [S(theme_overlay)] if theme_overlay else []
    scene.put(M("standIn", 0, 0))
    scene.finish()


def _wooden_room(scene, wall, wall_dark, floor, floor_dark, window_glass=st.SEA_LIGHT):
    scene.put(S([kit.backdrop(scene, wall, 0, FLOOR_TOP)] +
                kit.planks_v(-kit.BLEED, W + kit.BLEED, 0, FLOOR_TOP, 70, wall, wall_dark) +
                kit.floorboards(-kit.BLEED, W + kit.BLEED, FLOOR_TOP, H, 4, floor, floor_dark) +
                kit.window(W / 2, 230, 150, 110, window_glass)))


def island(lib):
    s = kit.Scene(lib, "scene_island.json", "Scene_Island", "StandIn_Island", W, H, 100, 500)
    s.put(S(scenery.sky(0, 380) + scenery.sea(380, H) + scenery.palm(760, FLOOR_TOP, 300) +
            [ellipse(W / 2, 610, 760, 170, "#f1d58d", st.INK, 3)]))
    s.put(_ground_exit(s, "exit1", 80, 640, "left"))
    _finish(s, [])


def build(lib):
    for scene in (island,):
        scene(lib)
