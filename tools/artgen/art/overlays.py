"""The item overlays: pictures shown in the middle of the screen when their item is pressed.
Centred on the origin; a press anywhere on them closes them, so they are opaque throughout."""

from artlib import style as st
from artlib import ui
from artlib.lib import I, S, T, art, circle, line, path, poly, rect, rrect, symbol

FILE = "overlays.json"

INGREDIENTS = [("HotSauce", "Hot Sauce"), ("ChocolateMilk", "Chocolate Milk"),
               ("LargeEggPainted", "Dragon's Egg"), ("BakedBeans", "Tin of Beans"), ("Banana", "Banana")]

# The bookcase clue: four shelves of five books, numbered left to right from the top shelf.
BOOKS_OUT = (5, 10, 11, 15, 17)
SHELVES, PER_SHELF = 4, 5
BOOK_COLOURS = [st.RED, st.BLUE, st.GREEN, st.PURPLE, st.GOLD, st.SEA, st.ORANGE]


def book_colour(n):
    """The colour of book n, the same on the clue as in the treehouse's bookcase."""
    return BOOK_COLOURS[(n * 3) % len(BOOK_COLOURS)]


def build(lib):
    _ingredients(lib)
    _book_puzzle(lib)


def _paper(w, h):
    return [
        rect(-w / 2 + 8, -h / 2 + 10, w, h, st.INK, None, opacity=0.3),
        path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
            -w / 2, -h / 2, 0, -h / 2 - 16, w / 2, -h / 2, w / 2, h / 2, 0, h / 2 + 16, -w / 2, h / 2),
            st.PAPER, st.INK, 4),
        rect(-w / 2 + 16, -h / 2 + 12, w - 32, h - 24, None, st.PAPER_DARK, 2),
    ]


def _ingredients(lib):
    for k, (_, name) in enumerate(INGREDIENTS, start=1):
        box = [rrect(-18, -18, 36, 36, 6, st.WHITE, st.INK, 3)]
        tick = [path("M -12 0 L -3 11 L 16 -16", None, st.GREEN_DARK, 7)]
        lib.add(FILE, "Overlay_Ingredient_Row%d" % k, symbol([
            S(box),
            S(tick, frames=2),
            T(name, 36, -18, 300, 40, 28, st.INK, True),
            S(line([(30, 2), (60 + len(name) * 16, 2)], st.RED, 4), frames=2),
        ], frames=2, stopped=True, comment="frame 1 still wanted, frame 2 handed over"))

    w, h = 560, 620
    kids = [S(_paper(w, h))]
    kids.append(T("The Gorvash wants:", -w / 2, -h / 2 + 30, w, 50, 36, st.RED_DARK, True, "center"))
    for k, (item, _) in enumerate(INGREDIENTS, start=1):
        y = -h / 2 + 140 + (k - 1) * 96
        kids.append(I("Item_Inventory_" + item, None, -170, y, scale=0.7))
        kids.append(I("Overlay_Ingredient_Row%d" % k, "item%d" % k, -100, y))
    kids.append(T("...or else!", -w / 2, h / 2 - 64, w - 40, 34, 24, st.INK_SOFT, True, "right"))
    lib.add(FILE, "Overlay_IngredientsList", symbol(kids, comment="the shopping list, centred"))


def _book_puzzle(lib):
    w, h = 600, 560
    kids = [S(_paper(w, h))]
    kids.append(T("Pull out the right books...", -w / 2, -h / 2 + 26, w, 44, 30, st.RED_DARK, True, "center"))
    case_w, shelf_h = 360, 86
    left, top = -case_w / 2, -h / 2 + 90
    case = [rect(left - 16, top - 16, case_w + 32, SHELVES * shelf_h + 28, st.WOOD_DARK, st.INK, 4)]
    books = []
    for s_i in range(SHELVES):
        y0 = top + s_i * shelf_h
        case.append(rect(left, y0, case_w, shelf_h - 8, st.WOOD, st.INK, 2))
        for b in range(PER_SHELF):
            n = s_i * PER_SHELF + b + 1
            bx = left + 14 + b * 68
            c = book_colour(n)
            if n in BOOKS_OUT:
                # pulled out: it stands forward, shows its top and casts a shadow
                books += [poly([(bx + 4, y0 + 4), (bx + 50, y0 + 4), (bx + 58, y0 - 6), (bx + 12, y0 - 6)],
                               st.PAPER_LIGHT, st.INK, 2),
                          rect(bx + 4, y0 + 4, 46, shelf_h - 10, c, st.INK, 3),
                          poly([(bx + 50, y0 + 4), (bx + 58, y0 - 6), (bx + 58, y0 + shelf_h - 16),
                                (bx + 50, y0 + shelf_h - 6)], st.INK, st.INK, 2, opacity=0.6),
                          circle(bx + 27, y0 + shelf_h * 0.45, 10, st.CREAM, st.INK, 2),
                          poly([(bx + 27, y0 + shelf_h * 0.45 + 7), (bx + 20, y0 + shelf_h * 0.45 - 3),
                                (bx + 34, y0 + shelf_h * 0.45 - 3)], st.RED, None)]
            else:
                books += [rect(bx, y0 + 12, 46, shelf_h - 20, c, st.INK, 2.5, opacity=0.55),
                          line([(bx + 8, y0 + 22), (bx + 38, y0 + 22)], st.CREAM, 2, opacity=0.55)]
    kids.append(S(case + books))
    kids.append(T("Five want out. The rest stay put.", -w / 2, h / 2 - 70, w, 36, 24, st.INK_SOFT, False,
                  "center"))
    lib.add(FILE, "Overlay_BookPuzzle", symbol(kids, comment="the bookcase clue, centred"))
