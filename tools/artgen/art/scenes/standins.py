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


def treehouse(lib):
    s = kit.Scene(lib, "scene_treehouse.json", "Scene_Treehouse", "StandIn_Treehouse", W, H, 200, 400)
    _wooden_room(s, kit.WALL_WOOD, kit.WALL_WOOD_DARK, kit.FLOORBOARD, kit.FLOORBOARD_DARK, kit.FOLIAGE_FAR)
    s.put(_hatch_exit(s, "exit1", 160, 600))
    # The bookcase: twenty books in four rows of five, each pushed in (1) or pulled out (2).
    book_kids = [S([rect(-120, -300, 240, 300, st.WOOD_DARK, st.INK, 3)] +
                   [rect(-108, -288 + r * 72, 216, 62, st.CHOCOLATE, None) for r in range(4)])]
    colours = [st.RED, st.BLUE, st.GREEN, st.GOLD, st.PURPLE]
    for n in range(20):
        row, col = divmod(n, 5)
        book = s.sym("Book%d" % (n + 1), [
            S([rect(-18, -54, 36, 54, colours[(n * 3) % 5], st.INK, 2.5)], frames=1),
            S([rect(-18, -54, 36, 54, colours[(n * 3) % 5], st.INK, 2.5), rect(-18, 0, 36, 8, st.INK, None, opacity=0.3)],
              frames=2, y=14),
        ], frames=2, stopped=True)
        book_kids.append(I(book, "book%d" % (n + 1), -84 + col * 42, -228 + row * 72))
    highlight = s.sym("BookHighlight", [S([rect(-130, -310, 260, 320, st.YELLOW, None, opacity=0.35)],
                                          alpha=0, tween=True, keys=[{"frame": 20, "alpha": 1, "tween": True},
                                                                     {"frame": 40, "alpha": 0}])], frames=40)
    book_kids.append(I(highlight, "highlight", visible=False))
    book_kids.append(kit.stand(0, 70))
    s.put(I(s.sym("Bookcase", book_kids), "decor_Bookcase", 700, FLOOR_TOP))
    door = s.sym("SecretDoor", [S(kit.door(0, 0, 150, 260, st.WOOD_LIGHT, st.WOOD))], frames=20,
                 labels={"appear": 1, "finishAppear": 10, "opened": 20}, stopped=True)
    s.put(I(door, "decor_SecretDoor", 900, FLOOR_TOP, visible=False))
    _finish(s, [])


def island(lib):
    s = kit.Scene(lib, "scene_island.json", "Scene_Island", "StandIn_Island", W, H, 100, 500)
    s.put(S(scenery.sky(0, 380) + scenery.sea(380, H) + scenery.palm(760, FLOOR_TOP, 300) +
            [ellipse(W / 2, 610, 760, 170, "#f1d58d", st.INK, 3)]))
    s.put(_ground_exit(s, "exit1", 80, 640, "left"))
    _finish(s, [])


def build(lib):
    for scene in (treehouse, island):
        scene(lib)
