"""The inn's room upstairs: a bunk in the foreground, a chest of drawers with a mug on it, an
empty cupboard that opens and shuts, a nightstand with sleeping pills, Snoring Steve asleep in
his bed, and the stairs down (right)."""

from artlib import style as st
from artlib.lib import I, S, T, circle, ellipse, line, path, poly, rect, rrect

from art import items as itemart
from . import kit
from .kit import keyed, stand, shimmer, speech

FILE = "scene_inn_upstairs.json"
W, H = 1500, 768
LOW, HIGH = 200, 400
WALL_BASE = 456
FLOOR_TOP, FLOOR_BOTTOM = 468, 716

WALLPAPER = "#d7c9a4"
WALLPAPER_STRIPE = "#c7b68c"
BLANKET = "#5b7fb8"
BLANKET_DARK = "#3f5e92"
SHEET = "#f4efe4"
NIGHTCAP = "#c9433a"
FURNITURE = "#93613a"
FURNITURE_DARK = "#6e4525"


def room(s):
    items = [kit.backdrop(s, WALLPAPER, 0, WALL_BASE)]
    for x in range(-kit.BLEED, W + kit.BLEED, 60):
        items.append(rect(x, 0, 22, WALL_BASE, WALLPAPER_STRIPE, None))
    items.append(rect(-kit.BLEED, 360, W + 2 * kit.BLEED, 96, kit.WALL_WOOD, None))
    items.append(rect(-kit.BLEED, 352, W + 2 * kit.BLEED, 12, kit.TIMBER, st.INK, 3))
    for x in range(-200, W + 400, 420):
        items.append(rect(x - 12, 0, 24, 356, kit.TIMBER, st.INK, 3))
    items += kit.floorboards(-kit.BLEED, W + kit.BLEED, WALL_BASE, H, 4, kit.FLOORBOARD, kit.FLOORBOARD_DARK)
    items.append(rect(-kit.BLEED, WALL_BASE - 6, W + 2 * kit.BLEED, 12, kit.TIMBER, st.INK, 3))
    # a night window with the moon, over the bed
    items += kit.window(1000, 170, 130, 110, "#2c4a6e")
    items += [circle(1030, 150, 18, st.CREAM, None), circle(1040, 144, 16, "#2c4a6e", None),
              circle(970, 196, 2.5, st.CREAM, None), circle(950, 140, 2, st.CREAM, None)]
    return items


def drawers(s):
    top = -170
    items = [rect(-90, top, 180, -top, FURNITURE, st.INK, 4), rect(-100, top - 14, 200, 18, FURNITURE_DARK, st.INK, 3)]
    for k in range(3):
        y = top + 18 + k * 50
        items += [rect(-78, y, 156, 42, "#a8744a", st.INK, 2.5), circle(-30, y + 21, 5, st.GOLD, st.INK, 2),
                  circle(30, y + 21, 5, st.GOLD, st.INK, 2)]
    items += [rect(-86, -4, 16, 8, FURNITURE_DARK, None), rect(70, -4, 16, 8, FURNITURE_DARK, None)]
    s.put(I(s.sym("Drawers", [S(items), stand(0, 66), shimmer(0, -90)]), "decor_Drawers", 330, WALL_BASE + 6))
    mug = s.sym("Mug", [kit.hit_area(-30, -46, 60, 50), S(itemart.mug(), scale=0.56, y=-24), stand(0, 250),
                        shimmer(0, -24, 0.7)])
    s.put(I(mug, "item_Mug", 300, WALL_BASE + 6 - 184))


def cupboard(s):
    """Frame 1, "closed": both doors shut. Frame 2, "open": the doors stand open on bare shelves."""
    w, h = 200, 340
    body = [rect(-w / 2 - 10, -h - 20, w + 20, 24, FURNITURE_DARK, st.INK, 3),
            rect(-w / 2, -h, w, h, FURNITURE, st.INK, 4)]
    shut = [rect(-w / 2 + 10, -h + 12, w / 2 - 14, h - 30, "#a8744a", st.INK, 3),
            rect(4, -h + 12, w / 2 - 14, h - 30, "#a8744a", st.INK, 3),
            rect(-w / 2 + 26, -h + 30, w / 2 - 46, h / 2 - 40, None, FURNITURE_DARK, 2.5),
            rect(20, -h + 30, w / 2 - 46, h / 2 - 40, None, FURNITURE_DARK, 2.5),
            circle(-14, -h / 2, 6, st.GOLD, st.INK, 2), circle(14, -h / 2, 6, st.GOLD, st.INK, 2)]
    inside = [rect(-w / 2 + 10, -h + 12, w - 20, h - 30, "#4a2e19", st.INK, 3),
              rect(-w / 2 + 10, -h + 110, w - 20, 10, FURNITURE, st.INK, 2),
              rect(-w / 2 + 10, -h + 210, w - 20, 10, FURNITURE, st.INK, 2),
              line([(-30, -h + 12), (-30, -h + 40)], st.GREY_LIGHT, 2), path("M -40 -%g Q -30 -%g -20 -%g" % (
                  h - 40, h - 52, h - 40), None, st.GREY_LIGHT, 2),   # a lone coat hanger
              path("M -%g -%g L -%g -%g L -%g -18 L -%g -12 Z" % (w / 2, h - 8, w / 2 + 70, h - 30, w / 2 + 70, w / 2),
                   "#a8744a", st.INK, 3),
              path("M %g -%g L %g -%g L %g -18 L %g -12 Z" % (w / 2, h - 8, w / 2 + 70, h - 30, w / 2 + 70, w / 2),
                   "#a8744a", st.INK, 3),
              circle(-w / 2 - 56, -h / 2, 6, st.GOLD, st.INK, 2), circle(w / 2 + 56, -h / 2, 6, st.GOLD, st.INK, 2)]
    sym = s.sym("Cupboard", [S(body), S(shut, frames=1), S(inside, frames=2), stand(0, 66), shimmer(0, -h / 2)],
                frames=2, labels={"closed": 1, "open": 2}, stopped=True, comment="closed (1) and open (2)")
    s.put(I(sym, "decor_Cupboard", 570, WALL_BASE + 6))


def nightstand(s):
    x = 770
    s.put(S([rect(x, WALL_BASE - 100, 100, 106, FURNITURE, st.INK, 3),
             rect(x - 10, WALL_BASE - 112, 120, 16, FURNITURE_DARK, st.INK, 3),
             rect(x + 14, WALL_BASE - 84, 72, 34, "#a8744a", st.INK, 2.5), circle(x + 50, WALL_BASE - 67, 5, st.GOLD, st.INK, 2),
             # a candle
             rect(x + 74, WALL_BASE - 150, 14, 38, st.CREAM, st.INK, 2.5),
             path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
                 x + 81, WALL_BASE - 150, x + 72, WALL_BASE - 162, x + 81, WALL_BASE - 178, x + 90, WALL_BASE - 162,
                 x + 81, WALL_BASE - 150), st.YELLOW, st.INK, 2),
             circle(x + 81, WALL_BASE - 162, 30, st.YELLOW, None, opacity=0.2)]))
    pills = s.sym("SleepingPills", [kit.hit_area(-26, -44, 52, 48), I("Item_Inventory_SleepingPills", None, 0, -22,
                                                                      scale=0.5),
                                    stand(0, 176), shimmer(0, -24, 0.7)])
    s.put(I(pills, "item_SleepingPills", 804, WALL_BASE - 110))


def sleeper(s):
    """Snoring Steve: asleep under his blanket, breathing slowly while his snores float up."""
    tl = kit.Timeline().add("idle", ["snore"]).add("talking", kit.TALK)
    head = [circle(0, 0, 34, st.SKIN, st.INK, 3),
            path("M -30 -10 Q -30 -46 10 -44 Q 40 -40 64 -18 Q 70 -8 60 -4 Q 30 -24 -30 -10 Z", NIGHTCAP, st.INK, 3),
            circle(66, -4, 9, st.WHITE, st.INK, 2.5),
            ellipse(-28, 4, 7, 10, st.SKIN_SHADE, st.INK, 2.5),
            path("M -6 22 Q 0 40 14 24 Q 4 20 -6 22 Z", "#6b4a2e", None)]        # stubble

    def face(m):
        return (kit.eyes(8, 0, 26, 7, 0, "closed") + [ellipse(10, 10, 8, 7, st.SKIN_SHADE, st.INK, 2)] +
                kit.mouth(8, 22, 16, m))
    parts = s.sym("Sleeper_Parts", [S(head)] + kit.by_frames(tl.poses, face), frames=tl.frames, labels=tl.labels,
                  stopped=True, comment="idle, talking")
    frame = [rect(176, -120, 24, 120, FURNITURE_DARK, st.INK, 3), rect(-200, -160, 24, 160, FURNITURE_DARK, st.INK, 3),
             rrect(-200, -62, 400, 40, 6, FURNITURE, st.INK, 3),
             rrect(-178, -176, 364, 30, 14, SHEET, st.INK, 3)]
    pillow = [rrect(-176, -134, 96, 44, 20, SHEET, st.INK, 3)]
    blanket = S([path("M 184 -70 Q 190 -120 120 -124 L -100 -118 Q -140 -110 -150 -70 Z", BLANKET, st.INK, 3),
                 path("M 160 -100 L -120 -96", None, BLANKET_DARK, 3), path("M 100 -120 L 100 -72", None, BLANKET_DARK, 2)])
    keyed(blanket, [(1, {"scaleY": 1}), (20, {"scaleY": 1.08}), (40, {"scaleY": 1})])
    zz = []
    for k, start in enumerate((1, 14, 27)):
        letter = T("z", -10, -14, 30, 30, 22 + k * 2, st.BLUE_DARK, True)
        z = dict(letter, frames=[start, min(40, start + 26)])
        keyed(z, [(start, {"x": -140 + k * 6, "y": -230, "alpha": 1}),
                  (min(40, start + 26), {"x": -110 + k * 10, "y": -300, "alpha": 0})])
        zz.append(z)
    kids = [S(frame + pillow), I(parts, "parts", -128, -150, scale_x=-1), blanket, stand(-60, 70), speech(-128, -210),
            shimmer(20, -120)] + zz
    sym = s.lib.add(FILE, "Character_SleepingDude_BITMAP_261", kit.symbol(
        kids, frames=40, comment="Snoring Steve in his bed; his clip script starts him at a random frame"))
    s.put(I(sym, "decor_Bed", 1060, WALL_BASE + 110))


def exit_down(s):
    hole = [path("M -110 0 L 110 0 L 90 -34 L -90 -34 Z", kit.DOORWAY_DARK, st.INK, 3),
            rect(-90, -32, 180, 10, "#3b2516", None), rect(-70, -18, 140, 8, "#2a1a10", None)]
    rail = [line([(-110, 0), (-110, -150)], st.WOOD_DARK, 10), line([(110, 0), (110, -150)], st.WOOD_DARK, 10),
            line([(-118, -150), (118, -150)], st.WOOD_DARK, 12)]
    for x in range(-80, 100, 40):
        rail.append(line([(x, -150), (x, -40)], st.WOOD_DARK, 5))
    sym = s.sym("ExitStairsDown", [S(hole + rail + kit.light_arrow(0, -10, "down", 0.5)), stand(-150, 40),
                                   shimmer(0, -80)])
    s.put(I(sym, "exit1", 1380, WALL_BASE + 70))


def front_bunk(s):
    items = [rect(-40, -330, 40, 420, FURNITURE_DARK, st.INK, 4), rect(440, -330, 40, 420, FURNITURE_DARK, st.INK, 4),
             rrect(-60, -150, 560, 50, 8, FURNITURE, st.INK, 4),
             path("M -20 -150 Q 0 -210 60 -206 L 440 -196 L 440 -150 Z", BLANKET, st.INK, 3),
             path("M 40 -186 Q 200 -170 420 -180", None, BLANKET_DARK, 3),
             rrect(-60, -340, 560, 26, 8, FURNITURE, st.INK, 4)]
    s.put(I(s.sym("FrontBunk", [S(items)]), "decor_FrontBunk", -380, H + 60))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Inn_Upstairs", "InnUpstairs", W, H, LOW, HIGH)
    s.put(S(room(s)))
    drawers(s)
    cupboard(s)
    nightstand(s)
    sleeper(s)
    exit_down(s)
    front_bunk(s)
    floor = s.ground([(130, FLOOR_TOP), (1200, FLOOR_TOP), (1200, FLOOR_BOTTOM), (200, FLOOR_BOTTOM), (130, 620)])
    right = s.ground([(1120, 560), (1500, 560), (1500, FLOOR_BOTTOM), (1120, FLOOR_BOTTOM)])
    s.link(floor, right, 1160, 640)
    s.overlay = [S([rect(-kit.BLEED, H - 10, W + 2 * kit.BLEED, 10, kit.FLOORBOARD_DARK, None)])]
    s.finish()
