"""The treehouse at the top of the great tree: the hatch down to the forest, a bed and a table
with an apple, the window with the sun falling in, a secret door that is not there yet, the
bookcase of twenty books (four shelves of five, numbered from the top left, coloured as on the
scroll's clue), two cupboards, one of them holding a hook, and the trunk of the tree in front.
A little wider than the screen."""

from artlib import style as st
from artlib.lib import I, S, circle, ellipse, line, path, poly, rect, rrect, star_points

from art.overlays import PER_SHELF, SHELVES, book_colour
from . import kit
from .kit import stand, shimmer

FILE = "scene_treehouse.json"
W, H = 1450, 768
LOW, HIGH = 200, 400
WALL_BASE = 440
FLOOR_BOTTOM = 606
BOOKCASE_X = 850

LEAVES = "#6fa85a"
BLANKET = "#c9433a"
BLANKET_DARK = "#8d2a24"
SHEET = "#f4efe4"


def room(s):
    items = [kit.backdrop(s, kit.WALL_WOOD, 0, WALL_BASE)]
    items += kit.planks_v(-kit.BLEED, W + kit.BLEED, 0, WALL_BASE, 64, kit.WALL_WOOD, kit.WALL_WOOD_DARK)
    # the roof's rafters, the branches growing through the walls
    items += [rect(-kit.BLEED, 0, W + 2 * kit.BLEED, 30, st.WOOD_DARK, st.INK, 3)]
    for x in range(-300, W + 400, 280):
        items.append(poly([(x - 14, 30), (x + 14, 30), (x + 40, 80), (x + 12, 80)], st.WOOD_DARK, st.INK, 3))
    items += [path("M %d 150 Q 200 120 300 140" % -kit.BLEED, None, st.INK, 26),
              path("M %d 150 Q 200 120 300 140" % -kit.BLEED, None, kit.BARK, 18),
              circle(310, 136, 30, LEAVES, st.INK, 3), circle(280, 110, 22, LEAVES, st.INK, 3)]
    # the window, sun and leaves outside
    items += kit.window(380, 200, 130, 120, "#bfe6c6", kit.TIMBER)
    items += [circle(350, 170, 26, LEAVES, None), circle(410, 230, 30, LEAVES, None)]
    items += kit.floorboards(-kit.BLEED, W + kit.BLEED, WALL_BASE, H, 4, kit.FLOORBOARD, kit.FLOORBOARD_DARK)
    items.append(rect(-kit.BLEED, WALL_BASE - 6, W + 2 * kit.BLEED, 12, kit.TIMBER, st.INK, 3))
    return items


def window_light(s):
    beams = [poly([(330, 150), (450, 150), (560, 600), (250, 600)], st.YELLOW, None, opacity=0.16),
             poly([(360, 150), (420, 150), (470, 600), (330, 600)], st.WHITE, None, opacity=0.14)]
    motes = [S([circle(0, 0, 3, st.WHITE, None, opacity=0.8)], tween=True, x=x, y=y,
               keys=[{"frame": 60, "x": x + 10, "y": y + 30, "tween": True}, {"frame": 120, "x": x, "y": y}])
             for x, y in ((360, 300), (420, 380), (330, 460), (460, 520))]
    s.put(I(s.sym("WindowLight", [S(beams)] + motes, frames=120,
                  comment="sunlight from the window; the game lets taps through it"), "decor_windowLight"))


def furniture(s):
    bed = [kit.shadow(190, 0, 150, 14), rect(50, -120, 20, 120, st.WOOD_DARK, st.INK, 3),
           rect(310, -80, 20, 80, st.WOOD_DARK, st.INK, 3), rect(60, -70, 260, 50, st.WOOD, st.INK, 3),
           rrect(70, -100, 240, 40, 12, SHEET, st.INK, 3), rrect(120, -104, 200, 50, 14, BLANKET, st.INK, 3),
           path("M 140 -80 Q 220 -90 300 -78", None, BLANKET_DARK, 3), rrect(76, -112, 60, 30, 12, st.WHITE, st.INK, 3)]
    table = [kit.shadow(490, 0, 100, 12), rrect(400, -120, 180, 20, 6, st.WOOD_LIGHT, st.INK, 3),
             line([(420, -100), (414, 0)], st.INK, 14), line([(420, -100), (414, 0)], st.WOOD, 8),
             line([(560, -100), (566, 0)], st.INK, 14), line([(560, -100), (566, 0)], st.WOOD, 8),
             ellipse(530, -126, 30, 8, st.CREAM, st.INK, 2.5), rect(440, -148, 24, 28, st.CREAM, st.INK, 2.5)]
    s.put(I(s.sym("TableAndBed", [S(bed + table)]), "decor_TableAndBed", 0, WALL_BASE))
    apple = s.sym("Apple", [kit.hit_area(-30, -40, 60, 44), I("Item_Inventory_Apple", None, 0, -20, scale=0.55),
                            stand(130, 200), shimmer(0, -20, 0.7)])
    s.put(I(apple, "item_Apple", 510, WALL_BASE - 124))


def hatch(s):
    items = [ellipse(0, 0, 110, 34, "#2a1a10", st.INK, 3), ellipse(0, 0, 96, 26, "#3b2516", None),
             line([(-40, -20), (-44, 30)], st.PAPER_DARK, 5), line([(40, -20), (44, 30)], st.PAPER_DARK, 5),
             line([(-42, 0), (42, 0)], st.WOOD_LIGHT, 6), line([(-43, 18), (43, 18)], st.WOOD_LIGHT, 6),
             ellipse(160, 4, 60, 22, st.WOOD, st.INK, 3), line([(110, 4), (210, 4)], st.WOOD_DARK, 3)]
    kids = [S(items + kit.light_arrow(0, -60, "down", 0.6)), stand(130, 30), shimmer(0, -20)]
    s.put(I(s.sym("Hatch", kids), "exit1", 240, 560))


def bookcase(s):
    """The bookcase: book1 ... book20, four shelves of five from the top left, each in (frame 1)
    or pulled out (frame 2); the highlight that plays when the right five are out; the hero stands
    to its right to reach them."""
    w, shelf_h = 300, 78
    top = -SHELVES * shelf_h - 24
    case = [kit.shadow(0, 0, w / 2 + 20, 12), rect(-w / 2 - 12, top - 16, w + 24, -top + 16, st.WOOD_DARK, st.INK, 4),
            rect(-w / 2 - 20, top - 30, w + 40, 18, st.WOOD, st.INK, 3)]
    for k in range(SHELVES):
        y0 = top + k * shelf_h
        case += [rect(-w / 2, y0, w, shelf_h - 10, "#3b2516", st.INK, 2), rect(-w / 2, y0 + shelf_h - 10, w, 10, st.WOOD, st.INK,
                                                                                2)]
    kids = [S(case)]
    bw, bh = 40, 58
    for n in range(1, SHELVES * PER_SHELF + 1):
        row, col = divmod(n - 1, PER_SHELF)
        c = book_colour(n)
        spine = [rect(-bw / 2, -bh, bw, bh, c, st.INK, 2.5), line([(-bw / 2 + 6, -bh + 12), (bw / 2 - 6, -bh + 12)], st.CREAM, 2.5),
                 line([(-bw / 2 + 6, -14), (bw / 2 - 6, -14)], st.CREAM, 2.5)]
        out = [poly([(-bw / 2, -bh - 4), (bw / 2, -bh - 4), (bw / 2 + 8, -bh - 14), (-bw / 2 + 8, -bh - 14)], st.PAPER_LIGHT,
                    st.INK, 2),
               rect(-bw / 2, -bh - 4, bw, bh + 10, c, st.INK, 3),
               poly([(bw / 2, -bh - 4), (bw / 2 + 8, -bh - 14), (bw / 2 + 8, -4), (bw / 2, 6)], st.INK, st.INK, 2, opacity=0.6),
               circle(0, -bh / 2, 9, st.CREAM, st.INK, 2)]
        book = s.sym("Book%d" % n, [S(spine, frames=1), S(out, frames=2, y=4), shimmer(0, -bh / 2, 0.45)],
                     frames=2, stopped=True, comment="book %d: 1 in, 2 pulled out" % n)
        x = -w / 2 + 14 + bw / 2 + col * (w - 28 - bw) / (PER_SHELF - 1)
        y = top + row * shelf_h + shelf_h - 10
        kids.append(I(book, "book%d" % n, x, y))
    # a glowing rim round the case (the books inside still take their taps)
    glow = S([rrect(-w / 2 - 30, top - 44, w + 60, -top + 56, 18, None, st.YELLOW, 22, opacity=0.7),
              rrect(-w / 2 - 30, top - 44, w + 60, -top + 56, 18, None, st.WHITE, 6, opacity=0.8)], alpha=0, tween=True,
             keys=[{"frame": 5, "alpha": 0, "tween": True}, {"frame": 15, "alpha": 1, "tween": True},
                   {"frame": 25, "alpha": 0.3, "tween": True}, {"frame": 40, "alpha": 0.85}])
    sparks = []
    for k, (x, y) in enumerate(((-120, top), (130, top + 60), (-90, -80), (100, -140), (0, top - 20))):
        sp = S([poly(star_points(0, 0, 16, 6, 4), st.WHITE, st.GOLD, 2)], x=x, y=y, scale=0.2, frames=[5, 40], tween=True,
               keys=[{"frame": 10 + k * 4, "scale": 1.2, "rotation": 45, "tween": True}, {"frame": 40, "scale": 0.6,
                                                                                         "rotation": 90}])
        sparks.append(sp)
    highlight = s.sym("BookHighlight", [glow] + sparks + [stand(w / 2 + 70, 80), shimmer(0, top - 40, 0.8)], frames=40,
                      comment="the bookcase lights up (played 5 ... 40) and stays lit")
    kids.append(I(highlight, "highlight", visible=False))
    kids += [stand(w / 2 + 70, 80), shimmer(-w / 2 + 30, top + 10)]
    s.put(I(s.sym("Bookcase", kids, comment="twenty books, book1 top left ... book20 bottom right"), "decor_Bookcase",
            BOOKCASE_X, WALL_BASE + 4))


def secret_door(s):
    """A little door in the wall, there only once the bookcase is solved: appear ... finishAppear
    (it glimmers into being), opened (it stands open on the ruby)."""
    tl = kit.Timeline().add("appear", [k / 19 for k in range(20)]).add("finishAppear", [1]).add("opened", [2])
    w, h = 100, 130

    def draw(t):
        if t >= 2:
            return [S([rect(-w / 2, -h, w, h, "#2a1a10", st.INK, 4), rect(-w / 2 + 8, -30, w - 16, 10, st.WOOD_DARK, None),
                       path("M %g %g L %g %g L %g %g L %g %g Z" % (-w / 2, -h, -w / 2 - 50, -h - 16, -w / 2 - 50, 16,
                                                                 -w / 2, 0), st.WOOD_LIGHT, st.INK, 3)])]
        door = [rect(-w / 2 - 8, -h - 8, w + 16, h + 16, kit.TIMBER, st.INK, 4), rect(-w / 2, -h, w, h, st.WOOD_LIGHT, st.INK, 3),
                rect(-w / 2 + 12, -h + 12, w - 24, h / 2 - 18, st.WOOD, st.INK, 2),
                rect(-w / 2 + 12, -h / 2 + 6, w - 24, h / 2 - 18, st.WOOD, st.INK, 2),
                circle(w / 2 - 16, -h / 2, 7, st.GOLD, st.INK, 2), rect(w / 2 - 22, -h / 2 + 10, 12, 16, st.IRON, st.INK, 2)]
        return [S(door, alpha=t, scale=0.6 + 0.4 * t)] if t < 1 else [S(door)]
    kids = kit.children_by_frames(tl.poses, draw)
    for k, (x, y) in enumerate(((-60, -150), (60, -120), (0, -170), (-40, -20))):
        sp = S([poly(star_points(0, 0, 14, 5, 4), st.WHITE, st.GOLD, 2)], x=x, y=y, frames=[1, 20], scale=0.2, tween=True,
               keys=[{"frame": 4 + k * 3, "scale": 1, "rotation": 45, "tween": True}, {"frame": 20, "scale": 0.2, "rotation": 90}])
        kids.append(sp)
    ruby = s.sym("Ruby", [kit.hit_area(-30, -30, 60, 44), I("Item_Inventory_Gemstone_Hexagon", None, 0, -14, scale=0.5),
                          stand(-130, 134), shimmer(0, -14, 0.6)])
    kids.append(I(ruby, "item_GemRed", 0, -34, visible=False))
    kids += [stand(-130, 80 + 20), shimmer(0, -h / 2)]
    sym = s.sym("SecretDoor", kids, frames=tl.frames, labels=tl.labels, stopped=True,
                comment="appear ... finishAppear, opened")
    s.put(I(sym, "decor_SecretDoor", 620, 380, visible=False))


def cupboard(s, name, x, hook=False):
    """A cupboard: "closed" (1) and "open" (2); the first holds the hook."""
    w, h = 150, 300
    body = [kit.shadow(0, 0, w / 2 + 16, 12), rect(-w / 2 - 8, -h - 16, w + 16, 20, st.WOOD_DARK, st.INK, 3),
            rect(-w / 2, -h, w, h, st.WOOD, st.INK, 4)]
    shut = [rect(-w / 2 + 8, -h + 10, w / 2 - 10, h - 24, st.WOOD_LIGHT, st.INK, 3),
            rect(2, -h + 10, w / 2 - 10, h - 24, st.WOOD_LIGHT, st.INK, 3),
            circle(-12, -h / 2, 6, st.GOLD, st.INK, 2), circle(12, -h / 2, 6, st.GOLD, st.INK, 2)]
    inside = [rect(-w / 2 + 8, -h + 10, w - 16, h - 24, "#3b2516", st.INK, 3),
              rect(-w / 2 + 8, -h + 110, w - 16, 8, st.WOOD, st.INK, 2),
              path("M %g %g L %g %g L %g -14 L %g -10 Z" % (-w / 2, -h + 6, -w / 2 - 56, -h - 14, -w / 2 - 56, -w / 2),
                   st.WOOD_LIGHT, st.INK, 3),
              path("M %g %g L %g %g L %g -14 L %g -10 Z" % (w / 2, -h + 6, w / 2 + 56, -h - 14, w / 2 + 56, w / 2),
                   st.WOOD_LIGHT, st.INK, 3)]
    kids = [S(body), S(shut, frames=1), S(inside, frames=2)]
    if hook:
        item = s.sym("HookHand", [kit.hit_area(-36, -50, 72, 60), I("Item_Inventory_HookHand", None, 0, -22, scale=0.7),
                                  stand(-120, 190 + 30), shimmer(0, -22, 0.7)])
        kids.append(I(item, "item_HookHand", 0, -h + 106, visible=False))
    kids += [stand(-120, 30), shimmer(0, -h / 2)]
    sym = s.sym(name, kids, frames=2, labels={"closed": 1, "open": 2}, stopped=True, comment="closed (1), open (2)")
    s.put(I(sym, "decor_" + name, x, WALL_BASE + 20))


def trunk(s):
    """The great tree's trunk, rising through the room at the front left; the hero passes behind it."""
    items = [path("M -60 0 Q -40 -300 -70 -600 L -70 -800 L 90 -800 L 80 -600 Q 60 -300 90 0 Z", kit.BARK, st.INK, 4),
             path("M -20 -100 Q 0 -140 -10 -200 M 30 -300 Q 50 -360 30 -420 M -30 -500 Q -10 -540 -24 -600", None, "#5a3c24",
                  4),
             ellipse(10, -380, 16, 24, "#3b2516", st.INK, 3)]
    s.put(I(s.sym("TreeFront", [S(items)]), "decor_TreeFront", 70, H + 20))


def build(lib):
    s = kit.Scene(lib, FILE, "Scene_Treehouse", "Treehouse", W, H, LOW, HIGH)
    s.put(S(room(s)))
    furniture(s)
    window_light(s)
    secret_door(s)
    bookcase(s)
    cupboard(s, "Cupboard1", 1170, hook=True)
    cupboard(s, "Cupboard2", 1340)
    hatch(s)
    trunk(s)
    s.ground([(30, WALL_BASE + 22), (W - 20, WALL_BASE + 22), (W - 20, FLOOR_BOTTOM), (30, FLOOR_BOTTOM)])
    s.overlay = [S([rect(-kit.BLEED, H - 10, W + 2 * kit.BLEED, 10, kit.FLOORBOARD_DARK, None)])]
    s.finish()
