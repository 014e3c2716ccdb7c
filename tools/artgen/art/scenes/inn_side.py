"""The inn's side room, the reception: the arch back to the taproom (left), a crowbar by the
wall, the reception desk in two halves with scissors on the right one, a wooden wall panel with a
gem-shaped slot and a torch beside it (the ruby opens it on a niche holding a tin of beans), the
door out to the yard, and the stairs up to the rooms (right). A little wider than the screen."""

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect, regular_points

from art import items as itemart
from . import kit
from .kit import keyed, stand, shimmer

FILE = "scene_inn_side.json"
W, H = 1500, 768
LOW, HIGH = 200, 400
WALL_BASE = 456
FLOOR_TOP, FLOOR_BOTTOM = 468, 720

DESK = "#8f5f36"
DESK_TOP = "#b8834f"
RUG = "#a63f3f"
RUG_EDGE = "#e0b35a"
PANEL = "#a77548"
PANEL_DARK = "#7d5230"
NICHE = "#2a1a10"


def room(s):
    items = [kit.backdrop(s, kit.PLASTER, 0, WALL_BASE)]
    items += kit.planks_v(-kit.BLEED, W + kit.BLEED, 250, WALL_BASE, 50, kit.WALL_WOOD, kit.WALL_WOOD_DARK)
    items.append(rect(-kit.BLEED, 242, W + 2 * kit.BLEED, 14, kit.TIMBER, st.INK, 3))
    for x in range(-200, W + 400, 380):
        items.append(rect(x - 12, 0, 24, 246, kit.TIMBER, st.INK, 3))
    items += kit.floorboards(-kit.BLEED, W + kit.BLEED, WALL_BASE, H, 4, kit.FLOORBOARD, kit.FLOORBOARD_DARK)
    items.append(rect(-kit.BLEED, WALL_BASE - 6, W + 2 * kit.BLEED, 12, kit.TIMBER, st.INK, 3))
    # a rug in front of the desk
    items.append(ellipse(680, 630, 330, 60, RUG_EDGE, st.INK, 3))
    items.append(ellipse(680, 630, 300, 48, RUG, None))
    items.append(ellipse(680, 630, 200, 28, None, RUG_EDGE, 3))
    # behind the desk: a board of room keys and a painting
    items += [rect(570, 110, 220, 110, st.WOOD, st.INK, 3)]
    for i in range(6):
        x = 592 + i * 34
        items += [circle(x, 134, 4, st.IRON, None), line([(x, 134), (x, 160)], st.GOLD_DARK, 2),
                  rrect(x - 8, 158, 16, 22, 4, st.GOLD, st.INK, 2)]
    items += [rect(250, 90, 150, 110, st.GOLD_DARK, st.INK, 3), rect(262, 102, 126, 86, st.SKY, None),
              path("M 262 188 L 300 140 L 330 170 L 360 130 L 388 188 Z", st.GREEN, None)]
    return items


def exits(s):
    hero = s.hero_height(WALL_BASE + 40)
    arch_h = hero * 1.12
    taproom = s.sym("ExitArch", [
        S([path("M -82 0 L -82 %g Q -82 %g 0 %g Q 82 %g 82 %g L 82 0 Z" % (-arch_h + 70, -arch_h, -arch_h, -arch_h,
                                                                       -arch_h + 70), kit.TIMBER, st.INK, 4),
           path("M -66 0 L -66 %g Q -66 %g 0 %g Q 66 %g 66 %g L 66 0 Z" % (-arch_h + 74, -arch_h + 14, -arch_h + 14,
                                                                       -arch_h + 14, -arch_h + 74), "#f6dc9a", st.INK, 3),
           rect(-50, -120, 40, 120, "#e6c77f", None), rect(10, -100, 44, 100, "#ecd08c", None),
           rrect(-66, -arch_h - 44, 132, 34, 6, st.WOOD_LIGHT, st.INK, 3)] +
          kit.light_arrow(0, -24, "left", 0.5)),
        T("Taproom", -66, -arch_h - 42, 132, 30, 18, st.INK, True, "center"),
        stand(0, 44), shimmer(0, -150)])
    yard = s.sym("ExitDoor", [
        S([rect(-76, -300, 152, 300, kit.TIMBER, st.INK, 4)] +
          kit.door(0, 0, 132, 290, st.GREEN_DARK, st.WOOD_DARK, arch=False) +
          kit.window(0, -226, 46, 40, "#cbe9a8")),
        stand(0, 50), shimmer(0, -150)])
    # the stairs climb to the right, off the top of the room
    steps = [poly([(-20, 0), (180, -400), (260, -400), (260, 0)], kit.WALL_WOOD_DARK, st.INK, 3)]
    for k in range(9):
        y = -k * 44
        x = -20 + k * 22
        steps.append(rect(x, y - 44, 280 - x, 44, kit.FLOORBOARD if k % 2 else "#b98352", st.INK, 2.5))
    steps += [line([(-40, -120), (160, -520)], st.WOOD_DARK, 12), line([(-40, 0), (-40, -130)], st.WOOD_DARK, 10)]
    steps += kit.light_arrow(60, -40, "up", 0.6)
    stairs = s.sym("ExitStairs", [S(steps), stand(-30, 60), shimmer(80, -120)])
    s.put(I(taproom, "exit2", 130, WALL_BASE), I(yard, "exit1", 1200, WALL_BASE), I(stairs, "exit3", 1300, WALL_BASE + 10))


def crowbar(s):
    d = "M -6 0 L 10 -150 Q 12 -172 -4 -176 Q -14 -178 -16 -166"
    bar = [path(d, None, st.INK, 14), path(d, None, st.RED, 8),
           poly([(-6, 0), (-18, 4), (-12, -10)], st.STEEL, st.INK, 2.5)]
    sym = s.sym("Crowbar", [kit.hit_area(-34, -184, 64, 190), S(bar), stand(0, 66), shimmer(0, -90)])
    s.put(I(sym, "item_Crowbar", 420, WALL_BASE + 6))


def desk(s):
    """The reception desk in two halves: the left one with a bell and a ledger, the right one with
    a pair of scissors."""
    top_y = -150

    def half(w, flip):
        items = [rect(-w / 2, top_y, w, -top_y, DESK, st.INK, 4), rect(-w / 2 - 10, top_y - 18, w + 20, 22, DESK_TOP, st.INK, 4)]
        for x in range(int(-w / 2 + 22), int(w / 2 - 50), 90):
            items.append(rrect(x, top_y + 26, 64, -top_y - 48, 6, "#7a4f2b", st.INK, 2.5))
        return items
    left = half(250, -1) + [ellipse(-50, top_y - 24, 26, 8, st.GOLD_DARK, st.INK, 2.5),
                            path("M -72 -176 Q -50 -210 -28 -176 Z", st.GOLD, st.INK, 2.5),
                            circle(-50, -204, 5, st.GOLD, st.INK, 2),
                            rect(10, top_y - 34, 86, 20, st.RED_DARK, st.INK, 2.5),
                            rect(14, top_y - 38, 78, 8, st.PAPER_LIGHT, st.INK, 2)]
    s.put(I(s.sym("ReceptionLeft", [S(left)]), "decor_ReceptionLeft", 560, 540))
    scissors = s.sym("Scissors", [kit.hit_area(-36, -30, 72, 44), S(itemart.scissors(), scale=0.62, rotation=-12, y=-10),
                                  stand(-20, 154 + 60), shimmer(0, -12, 0.7)])
    right = s.sym("ReceptionRight", [S(half(230, 1)), I(scissors, "item_Scissors", 30, top_y - 20)])
    s.put(I(right, "decor_ReceptionRight", 800, 540))


def secret_panel(s):
    """The panel: frame 1 shut, 1-30 it slides aside onto the niche. The ruby sits in the slot
    and rides along; the torch beside it stays put."""
    flame = s.sym("TorchFlame", [
        S([path("M 0 0 Q -22 -20 -6 -46 Q 0 -30 8 -58 Q 24 -26 0 0 Z", st.ORANGE, st.INK, 2.5),
           path("M 0 -4 Q -10 -16 -2 -30 Q 4 -20 8 -34 Q 14 -16 0 -4 Z", st.YELLOW, None)], tween=True,
          keys=[{"frame": 6, "scaleX": 0.85, "scaleY": 1.12, "tween": True}, {"frame": 12, "scaleX": 1.05, "scaleY": 0.94,
                                                                               "tween": True},
                {"frame": 18, "scaleX": 1, "scaleY": 1}]),
        S([circle(0, -26, 46, st.YELLOW, None, opacity=0.18)]),
    ], frames=18, mouse_enabled=False, mouse_children=False, comment="a torch's flame, flickering")
    torch = s.sym("Torch", [S([rect(-8, -10, 16, 60, st.IRON, st.INK, 3), path("M -16 -10 L 16 -10 L 10 -34 L -10 -34 Z",
                                                                             st.WOOD_DARK, st.INK, 3),
                               rect(-20, 40, 40, 12, st.IRON, st.INK, 3)]),
                            I(flame, None, 0, -30)])
    w, h = 150, 270
    niche = [rect(-w / 2, -h, w, h, NICHE, st.INK, 4), rect(-w / 2 + 8, -110, w - 16, 12, kit.WALL_WOOD_DARK, st.INK, 2)]
    # the panel swings open on its left edge, with the ruby in its slot
    panel = [rect(0, -h, w, h, PANEL, st.INK, 4), rect(16, -h + 16, w - 32, 110, PANEL_DARK, st.INK, 2.5),
             rect(16, -130, w - 32, 110, PANEL_DARK, st.INK, 2.5),
             poly(regular_points(w / 2, -h / 2 - 4, 20, 6), "#3b2516", st.INK, 3)]
    swing = S(panel)
    keyed(swing, [(1, {"x": -w / 2, "scaleX": 1}), (30, {"x": -w / 2, "scaleX": 0.14})])
    ruby = s.sym("GemRed", [S(itemart.gemstone(), scale=0.42), shimmer(0, 0, 0.6), stand(0, h / 2 + 60)])
    ruby_child = I(ruby, "item_GemRed", visible=False)
    keyed(ruby_child, [(1, {"x": 0, "y": -h / 2 - 4, "scaleX": 1}),
                       (30, {"x": -w / 2 + 0.14 * w / 2, "y": -h / 2 - 4, "scaleX": 0.3})])
    beans = s.sym("Beans", [kit.hit_area(-28, -50, 56, 56), I("Item_Inventory_BakedBeans", None, 0, -24, scale=0.58),
                            shimmer(0, -30, 0.7), stand(0, 170)])
    frame = [rect(-w / 2 - 14, -h - 14, w + 28, h + 14, kit.TIMBER, st.INK, 4)]
    kids = [S(frame + niche), I(beans, "item_Beans", 0, -112, visible=False), swing, ruby_child,
            I(torch, "decor_Torch1", -w / 2 - 60, -200), stand(0, 66), shimmer(0, -h / 2 + 40)]
    sym = s.sym("SecretDoor", kids, frames=30, comment="1: shut; 1-30 swings open onto the niche")
    s.put(I(sym, "decor_SecretDoor", 1010, WALL_BASE))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Inn_Side", "InnSide", W, H, LOW, HIGH)
    s.put(S(room(s)))
    exits(s)
    crowbar(s)
    secret_panel(s)
    desk(s)
    floor = s.ground([(0, 500), (30, FLOOR_TOP), (1240, FLOOR_TOP), (1240, FLOOR_BOTTOM), (0, FLOOR_BOTTOM)])
    foot = s.ground([(1180, FLOOR_TOP + 10), (1330, FLOOR_TOP + 10), (1420, 560), (1420, 700), (1180, 700)])
    s.link(floor, foot, 1210, 600)
    s.overlay = [S([rect(-kit.BLEED, H - 10, W + 2 * kit.BLEED, 10, kit.FLOORBOARD_DARK, None)])]
    s.finish()
