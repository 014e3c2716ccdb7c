"""The inventory items: one symbol each, drawn centred on the origin and at most about 90 units
across, so that they sit in their 95-unit slot at full size."""

import math

from artlib import style as st
from artlib.lib import T, art, circle, ellipse, line, path, poly, rect, regular_points, rotate_points, rrect, \
    star_points, symbol

FILE = "items.json"
INK = st.INK


def shine(cx, cy, rx, ry, rot=0):
    return {"ellipse": [cx, cy, rx, ry], "fill": st.WHITE, "opacity": 0.45} if not rot else \
        poly(rotate_points([(cx + rx * math.cos(a / 8 * math.pi), cy + ry * math.sin(a / 8 * math.pi))
                            for a in range(16)], rot, cx, cy), st.WHITE, None, opacity=0.45)


def apple():
    return [
        path("M 0 -22 C -20 -38 -44 -22 -40 6 C -36 34 -14 44 0 36 C 14 44 36 34 40 6 C 44 -22 20 -38 0 -22 Z",
             st.RED, INK),
        shine(-20, -8, 6, 11, 20),
        path("M 0 -22 Q 2 -34 8 -42", None, st.WOOD_DARK, 4),
        path("M 6 -34 Q 24 -48 36 -36 Q 22 -26 6 -34 Z", st.LEAF, INK, 2.5),
    ]


def armadillo():
    items = [
        path("M -40 18 Q -44 -30 0 -32 Q 40 -30 38 18 Z", "#a08a70", INK),
        ellipse(40, 10, 12, 9, "#c9b08e", INK, 2.5),          # head
        circle(44, 6, 2.5, INK, None),
        ellipse(34, -2, 4, 7, "#c9b08e", INK, 2),               # ear
        poly([(-40, 12), (-54, 22), (-40, 18)], "#a08a70", INK, 2.5),   # tail
        rect(-30, 16, 10, 10, "#c9b08e", INK, 2), rect(18, 16, 10, 10, "#c9b08e", INK, 2),
    ]
    for x in (-24, -10, 4, 18):
        items.append(path("M %d 17 Q %d -24 %d -28" % (x, x - 2, x + 2), None, "#6d5a45", 3))
    return items


def baked_beans():
    return [
        rect(-28, -38, 56, 76, st.STEEL, INK),
        ellipse(0, -38, 28, 7, st.STEEL, INK),
        ellipse(0, -38, 20, 4, st.STEEL_DARK, None),
        rect(-28, -22, 56, 42, st.ORANGE, INK, 2.5),
        ellipse(-10, 6, 6, 4, st.ORANGE, None),
        T("BEANS", -28, -20, 56, 18, 12, st.CREAM, True, "center"),
        ellipse(-10, 8, 6, 4, "#b5582a", INK, 1.5), ellipse(2, 10, 6, 4, "#b5582a", INK, 1.5),
        ellipse(13, 6, 6, 4, "#b5582a", INK, 1.5),
        line([(-28, 38), (28, 38)], INK, 3),
    ]


def banana():
    return [
        path("M -40 -18 Q -30 34 30 28 Q 44 24 40 16 Q 2 22 -24 -18 Z", st.YELLOW, INK),
        path("M -30 -8 Q -14 18 30 22", None, st.GOLD_DARK, 2),
        path("M -40 -18 L -44 -28 L -36 -30 L -24 -18", st.BROWN, INK, 2.5),
        circle(38, 21, 3, st.BROWN, None),
    ]


def black_fabric():
    return [
        path("M -40 -30 Q -10 -40 36 -32 Q 44 0 38 30 Q 0 40 -40 32 Q -46 0 -40 -30 Z", "#262626", INK),
        path("M -30 -20 Q -6 -4 -20 24", None, "#4a4a4a", 3),
        path("M 4 -30 Q 18 0 8 30", None, "#4a4a4a", 3),
        path("M 22 -26 Q 34 -8 28 20", None, "#4a4a4a", 2),
    ]


def bottle(body, neck=None, glass="#6fb58a", label_color=None, label_text=None, h=84, w=34):
    top = -h / 2
    items = [
        path("M -6 %g L 6 %g L 6 %g Q %g %g %g %g L %g %g Q %g %g 0 %g Q %g %g %g %g L %g %g Q %g %g -6 %g Z" % (
            top + 8, top + 8, top + 30, w / 2, top + 34, w / 2, top + 44, w / 2, h / 2 - 6, w / 2, h / 2, h / 2,
            -w / 2, h / 2, -w / 2, h / 2 - 6, -w / 2, top + 44, -w / 2, top + 34, top + 30), glass, INK),
    ]
    if body:
        items += body
    if label_color:
        items.append(rect(-w / 2, 0, w, 22, label_color, INK, 2))
    if label_text:
        items.append(T(label_text, -w / 2, 4, w, 16, 10 if len(label_text) > 3 else 11, INK, True, "center"))
    items.append(rrect(-8, top, 16, 12, 3, neck or st.WOOD_LIGHT, INK, 2.5))
    items.append(shine(-w / 2 + 7, top + 50, 3, 10))
    return items


def broom(with_hook=False):
    items = [
        line([(-36, 38), (26, -28)], INK, 10),
        line([(-36, 38), (26, -28)], st.WOOD_LIGHT, 6),
    ]
    if not with_hook:
        items += [
            poly([(24, -40), (44, -26), (44, -44), (34, -48)], st.WOOD_DARK, INK, 2.5),
            poly([(30, -48), (48, -34), (48, -22), (34, -18), (18, -32)], st.YELLOW, INK, 3),
        ]
        for i in range(4):
            items.append(line([(22 + i * 6, -30 - i * 3), (38 + i * 3, -18 - i * 6)], st.GOLD_DARK, 1.5))
    return items


def hook_shape(x, y, s=1.0, color=st.STEEL):
    d = "M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g" % (
        x, y - 22 * s, x, y + 8 * s, x, y + 22 * s, x - 12 * s, y + 22 * s,
        x - 24 * s, y + 22 * s, x - 24 * s, y + 8 * s, x - 20 * s, y + 2 * s)
    return [path(d, None, INK, 7 * s), path(d, None, color, 3.5 * s),
            poly([(x - 20 * s, y - 2 * s), (x - 26 * s, y + 6 * s), (x - 16 * s, y + 6 * s)], color, INK, 2),
            circle(x, y - 24 * s, 4 * s, None, INK, 3 * s)]


def hook_broom():
    items = broom(True)
    items += [rect(18, -36, 14, 14, st.WOOD_DARK, INK, 2), line([(17, -31), (33, -27)], st.PAPER, 2)]
    items += hook_shape(34, -28, 0.9)
    return items


def bucket(water=False):
    items = [
        path("M -38 -22 Q 0 -66 38 -22", None, INK, 5),
        path("M -38 -22 Q 0 -66 38 -22", None, st.STEEL, 2.5),
        path("M -34 -22 L 34 -22 L 26 38 L -26 38 Z", st.WOOD_LIGHT, INK),
        rect(-33, -14, 66, 7, st.STEEL_DARK, INK, 2),
        rect(-28, 24, 56, 7, st.STEEL_DARK, INK, 2),
        line([(-10, -7), (-8, 24)], st.WOOD_DARK, 2), line([(10, -7), (8, 24)], st.WOOD_DARK, 2),
        ellipse(0, -22, 34, 8, st.WOOD_DARK if not water else st.SEA, INK, 3),
    ]
    if water:
        items += [ellipse(-6, -23, 18, 3, st.SEA_LIGHT, None),
                  path("M 16 -28 Q 22 -44 30 -40 Q 26 -32 16 -28 Z", st.SEA_LIGHT, INK, 2),
                  path("M -20 -28 Q -30 -42 -36 -36 Q -30 -30 -20 -28 Z", st.SEA_LIGHT, INK, 2),
                  circle(4, -40, 3.5, st.SEA_LIGHT, INK, 1.5)]
    return items


def cannon_ball():
    return [circle(0, 4, 36, st.IRON, INK), circle(-12, -8, 9, st.STEEL_DARK, None),
            circle(-14, -11, 4, st.STEEL, None)]


def egg(rx, ry, fill, extra=()):
    d = "M 0 %g C %g %g %g %g %g %g C %g %g %g %g 0 %g C %g %g %g %g %g %g C %g %g %g %g 0 %g Z" % (
        -ry, rx * 0.6, -ry, rx, -ry * 0.3, rx, ry * 0.25, rx, ry * 0.75, rx * 0.55, ry, ry,
        -rx * 0.55, ry, -rx, ry * 0.75, -rx, ry * 0.25, -rx, -ry * 0.3, -rx * 0.6, -ry, -ry)
    return [path(d, fill, INK)] + list(extra) + [shine(-rx * 0.4, -ry * 0.3, rx * 0.18, ry * 0.25, 20)]


def chicken_egg():
    return egg(22, 29, st.CREAM)


def large_egg():
    return egg(32, 42, "#efe2c4", [circle(-10, 8, 3, "#c9b48a", None), circle(12, -12, 2.5, "#c9b48a", None),
                                    circle(16, 16, 3.5, "#c9b48a", None), circle(-4, -22, 2, "#c9b48a", None)])


def large_egg_painted():
    zig = [(-31, -2)]
    for i in range(9):
        zig.append((-28 + i * 7, -12 if i % 2 == 0 else 2))
    zig.append((32, -2))
    return egg(32, 42, st.PURPLE, [
        line(zig, st.YELLOW, 5),
        line([(-30, 14), (30, 14)], st.LEAF, 5),
        circle(-8, -28, 4, st.YELLOW, None), circle(8, -26, 4, st.LEAF, None), circle(0, 28, 5, st.YELLOW, None),
        circle(-16, 26, 3.5, st.ORANGE, None), circle(16, 26, 3.5, st.ORANGE, None),
    ])


def chocolate_milk():
    return bottle([rect(-15, -14, 30, 44, st.CHOCOLATE, None)], neck=st.RED, glass="#e8eef0",
                  label_color=st.PAPER_LIGHT, label_text="CHOC", w=34, h=86)


def chocolate_muffin():
    return [
        path("M -30 0 L 30 0 L 22 38 L -22 38 Z", st.PINK, INK),
        line([(-14, 2), (-11, 36)], INK, 2), line([(0, 2), (0, 36)], INK, 2), line([(14, 2), (11, 36)], INK, 2),
        path("M -36 4 Q -44 -20 -20 -30 Q -4 -46 14 -32 Q 42 -26 36 4 Z", st.CHOCOLATE, INK),
        circle(-14, -14, 3, st.CREAM, None), circle(4, -24, 3, st.CREAM, None), circle(18, -10, 3, st.CREAM, None),
        circle(-2, -6, 3, st.CREAM, None),
        shine(-16, -22, 8, 3, -20),
    ]


def mug(coffee=False):
    items = [
        path("M 22 -18 Q 44 -18 42 4 Q 40 22 20 22", None, INK, 9),
        path("M 22 -18 Q 44 -18 42 4 Q 40 22 20 22", None, st.BLUE, 4),
        path("M -30 -26 L 26 -26 L 22 34 Q 22 40 14 40 L -22 40 Q -30 40 -30 34 Z", st.BLUE, INK),
        ellipse(-2, -26, 28, 7, st.BLUE_DARK if not coffee else st.CHOCOLATE, INK, 3),
        rect(-30, 2, 56, 8, st.CREAM, None),
        line([(-30, 2), (25, 2)], INK, 1.5), line([(-29, 10), (24, 10)], INK, 1.5),
    ]
    if coffee:
        items += [path("M -10 -36 Q -18 -46 -10 -54 Q -2 -62 -10 -72", None, st.GREY_LIGHT, 4),
                  path("M 8 -36 Q 0 -46 8 -54 Q 16 -62 8 -72", None, st.GREY_LIGHT, 4)]
        return [_shift(it, 0, 14) for it in items]
    return [_shift(it, 0, 4) for it in items]


def _shift(it, dx, dy):
    """Moves a shape item (used to re-centre a drawing)."""
    it = dict(it)
    for key in ("rect", "roundRect"):
        if key in it:
            v = list(it[key]); v[0] += dx; v[1] += dy; it[key] = v
    for key in ("circle", "ellipse"):
        if key in it:
            v = list(it[key]); v[0] += dx; v[1] += dy; it[key] = v
    for key in ("polygon", "polyline"):
        if key in it:
            v = list(it[key])
            it[key] = [c + (dx if i % 2 == 0 else dy) for i, c in enumerate(v)]
    if "path" in it:
        it["path"] = _shift_path(it["path"], dx, dy)
    if "text" in it:
        it["x"] += dx; it["y"] += dy
    return it


def _shift_path(d, dx, dy):
    import re
    out = []
    toks = re.findall(r"[A-Za-z]|-?[\d.]+", d)
    cmd = None
    coord = 0
    for t in toks:
        if t.isalpha():
            cmd = t
            coord = 0
            out.append(t)
            continue
        v = float(t)
        if cmd in ("M", "L", "Q", "C"):
            v += dx if coord % 2 == 0 else dy
        elif cmd == "H":
            v += dx
        elif cmd == "V":
            v += dy
        coord += 1
        out.append(("%g" % v))
    return " ".join(out)


def corn():
    items = [
        path("M 0 -44 Q 22 -30 18 10 Q 12 40 0 44 Q -12 40 -18 10 Q -22 -30 0 -44 Z", st.YELLOW, INK),
    ]
    for row in range(-30, 40, 10):
        for col in (-10, 0, 10):
            if abs(col) * 1.0 < 18 - abs(row) * 0.15:
                items.append(circle(col, row, 3.6, st.GOLD, None))
    items += [
        path("M -4 44 Q -34 20 -30 -16 Q -16 8 -2 30 Z", st.LEAF, INK, 2.5),
        path("M 4 44 Q 34 20 30 -16 Q 16 8 2 30 Z", st.GREEN, INK, 2.5),
    ]
    return items


def crowbar():
    d = "M -30 40 L 20 -26 Q 30 -40 18 -44 Q 8 -46 4 -36"
    return [path(d, None, INK, 11), path(d, None, st.RED, 6),
            poly([(-30, 40), (-40, 42), (-34, 32)], st.STEEL, INK, 2.5),
            poly([(4, -36), (-2, -30), (6, -30)], st.STEEL, INK, 2)]


def fish(body=st.ORANGE, belly="#f6c48a", drugged=False):
    items = [
        poly([(26, 0), (44, -18), (40, 0), (44, 18)], body, INK),
        path("M -42 0 Q -20 -28 14 -16 Q 30 -8 30 0 Q 30 8 14 16 Q -20 28 -42 0 Z", body, INK),
        path("M -30 6 Q -4 18 20 8", None, belly, 4),
        path("M -8 -12 Q -2 0 -8 12", None, INK, 2.5),
        circle(-28, -4, 5, st.WHITE, INK, 2),
    ]
    if drugged:
        items += [line([(-32, -4), (-24, -4)], INK, 2.5),
                  ellipse(-8, -26, 5, 3.5, st.WHITE, INK, 2), ellipse(4, -32, 5, 3.5, st.SKY, INK, 2),
                  T("z", 10, -46, 18, 20, 14, st.BLUE_DARK, True, "center"),
                  T("Z", 22, -54, 22, 24, 19, st.BLUE_DARK, True, "center")]
    else:
        items.append(circle(-27, -4, 2.2, INK, None))
    return items


def fish_hook():
    return hook_shape(12, -6, 1.6)


def feather(x=0, y=0, s=1.0, rot=-35):
    pts = [(0, -44), (12, -30), (14, 0), (8, 26), (0, 40), (-8, 26), (-13, 0), (-10, -30)]
    pts = rotate_points([(px * s, py * s) for px, py in pts], rot)
    items = [poly([(x + px, y + py) for px, py in pts], st.SKY_LIGHT, INK, 3)]
    spine = rotate_points([(0, -40 * s), (0, 48 * s)], rot)
    items.append(line([(x + px, y + py) for px, py in spine], st.INK_SOFT, 2.5))
    for i in range(-3, 4):
        a = rotate_points([(0, i * 10 * s), (10 * s, i * 10 * s - 6 * s)], rot)
        b = rotate_points([(0, i * 10 * s), (-10 * s, i * 10 * s - 6 * s)], rot)
        items.append(line([(x + px, y + py) for px, py in a], st.SEA_LIGHT, 1.5))
        items.append(line([(x + px, y + py) for px, py in b], st.SEA_LIGHT, 1.5))
    return items


def gunpowder():
    return [
        path("M -30 40 Q -40 0 -14 -20 L 14 -20 Q 40 0 30 40 Z", "#c9ad7c", INK),
        path("M -14 -20 Q -20 -34 -8 -40 L 8 -40 Q 20 -34 14 -20 Z", "#c9ad7c", INK, 2.5),
        line([(-16, -22), (16, -22)], st.RED, 4),
        T("BOOM", -28, 4, 56, 20, 13, st.INK, True, "center"),
        poly([(26, 36), (44, 40), (40, 44), (24, 42)], "#222222", None),
        circle(38, 36, 3, "#222222", None), circle(44, 32, 2, "#222222", None),
    ]


def hair_dye():
    return bottle([rect(-15, -10, 30, 40, st.PINK, None), rect(-15, -10, 30, 8, "#d0668a", None)],
                  neck=st.PURPLE, glass="#f3e6ef", label_color=st.CREAM, label_text="DYE", w=34, h=80)


def hook_hand():
    d = "M -6 -40 Q 24 -40 24 -14 Q 24 8 2 8"
    return [
        path(d, None, INK, 11), path(d, None, st.STEEL, 6),
        circle(-6, -40, 3.5, st.STEEL, INK, 2),
        rect(-6, 4, 14, 10, st.STEEL_DARK, INK, 2.5),
        path("M -22 12 L 24 12 L 14 44 L -12 44 Z", st.WOOD, INK),
        line([(-16, 24), (20, 24)], st.WOOD_DARK, 2),
        ellipse(1, 44, 13, 4, st.WOOD_DARK, INK, 2),
    ]


def hot_sauce():
    return bottle([rect(-13, -8, 26, 38, st.RED, None)], neck=st.RED_DARK, glass="#f7e1d8",
                  label_color=st.YELLOW, label_text="HOT", w=30, h=86) + [
        path("M 0 40 Q -8 32 -2 24 Q 0 30 4 28 Q 10 34 0 40 Z", st.ORANGE, INK, 1.5)]


def key(bow, blade_len, color, dark, teeth, s=1.0, ornate=False):
    items = []
    r = bow * s
    items.append(line([(-blade_len * s / 2 + r, 0), (blade_len * s / 2, 0)], INK, 11 * s))
    items.append(line([(-blade_len * s / 2 + r, 0), (blade_len * s / 2, 0)], color, 6 * s))
    for tx, th in teeth:
        items.append(rect(tx * s, 0, 8 * s, th * s, color, INK, 2.5))
    items.append(circle(-blade_len * s / 2, 0, r, color, INK))
    items.append(circle(-blade_len * s / 2, 0, r * 0.45, None, INK, 3))
    if ornate:
        for a in range(0, 360, 60):
            ax = -blade_len * s / 2 + math.cos(math.radians(a)) * r * 0.75
            ay = math.sin(math.radians(a)) * r * 0.75
            items.append(circle(ax, ay, 2.2, dark, None))
    return items


def key_cage():
    return [_rot(it, -30) for it in key(18, 80, st.IRON, INK, [(22, 16), (32, 10)])]


def key_chest():
    return [_rot(it, -30) for it in key(15, 62, st.GOLD, st.GOLD_DARK, [(16, 12), (24, 8)], ornate=True)]


def rusty_key():
    items = key(16, 76, "#b0622e", "#6e3514", [(20, 14), (28, 9)])
    items += [circle(-10, -1, 2.5, "#6e3514", None), circle(8, 1, 2, "#6e3514", None),
              circle(-34, 8, 2.5, "#6e3514", None), circle(24, 8, 2, "#e09a5c", None)]
    return [_rot(it, -30) for it in items]


def _rot(it, deg):
    """Rotates line, polygon, circle and rect items about the origin (rects become polygons)."""
    it = dict(it)
    if "polyline" in it or "polygon" in it:
        key = "polyline" if "polyline" in it else "polygon"
        pts = list(zip(it[key][0::2], it[key][1::2]))
        it[key] = [c for p in rotate_points(pts, deg) for c in p]
    elif "circle" in it:
        x, y, r = it["circle"]
        (nx, ny), = rotate_points([(x, y)], deg)
        it["circle"] = [nx, ny, r]
    elif "rect" in it:
        x, y, w, h = it.pop("rect")
        it["polygon"] = [c for p in rotate_points([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], deg) for c in p]
    return it


def pendant(x=0, y=0, s=1.0, chain=True):
    items = []
    if chain:
        items.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g" % (
            x - 30 * s, y - 40 * s, x - 34 * s, y - 6 * s, x, y - 4 * s, x + 34 * s, y - 6 * s, x + 30 * s, y - 40 * s),
            None, st.GOLD_DARK, 3 * s))
        items.append(path("M %g %g Q %g %g %g %g" % (x - 30 * s, y - 40 * s, x, y - 56 * s, x + 30 * s, y - 40 * s),
                          None, st.GOLD_DARK, 3 * s))
    items += [
        poly([(x + px * s, y + py * s) for px, py in ((0, -6), (20, 12), (0, 44), (-20, 12))], st.GOLD, INK, 3),
        poly([(x + px * s, y + py * s) for px, py in ((0, 2), (12, 14), (0, 34), (-12, 14))], st.SEA_LIGHT, INK, 2),
        circle(x - 4 * s, y + 12 * s, 2.5 * s, st.WHITE, None),
    ]
    return items


def gemstone():
    outer = regular_points(0, 0, 40, 6, -90)
    inner = regular_points(0, 0, 22, 6, -90)
    items = [poly(outer, st.RED, INK)]
    for i in range(6):
        a, b = outer[i], outer[(i + 1) % 6]
        c, d = inner[(i + 1) % 6], inner[i]
        shade = ["#e25a50", "#b8322b", "#9c2620", "#b8322b", "#e25a50", "#f07a70"][i]
        items.append(poly([a, b, c, d], shade, INK, 1.5))
    items.append(poly(inner, "#e8524a", INK, 2))
    items.append(poly([(-10, -14), (0, -18), (-4, -6)], st.WHITE, None, opacity=0.7))
    return items


def lure(feather_on, pendant_on):
    items = []
    if feather_on:
        items += feather(-14, 2, 0.62, -25)
    items += hook_shape(14, -2, 1.2)
    items += [line([(14, -30), (14, -44)], st.GREY_LIGHT, 2)]
    if pendant_on:
        items += pendant(-4, -16, 0.55, chain=False)
    items += [rect(8, -26, 12, 8, st.RED, INK, 2)]
    return items


def magic_beans():
    items = []
    for (x, y, rot, c) in ((-18, 8, -30, st.LEAF), (8, 16, 20, st.GREEN), (2, -12, -70, "#9be36e")):
        d = ellipse(0, 0, 13, 9, c, INK, 3)
        items.append(dict(d, ellipse=[x, y, 13, 9]))
        items.append(path("M %g %g Q %g %g %g %g" % (x - 6, y - 2, x, y + 4, x + 6, y - 2), None, st.GREEN_DARK, 2))
    for x, y, r in ((28, -22, 9), (-30, -22, 7), (26, 30, 6)):
        items.append(poly(star_points(x, y, r, r * 0.4, 4), st.YELLOW, INK, 1.5))
    return items


def map_item():
    return [
        path("M -42 -30 L -14 -36 L 14 -28 L 42 -34 L 42 32 L 14 38 L -14 30 L -42 36 Z", st.PAPER, INK),
        line([(-14, -36), (-14, 30)], st.PAPER_DARK, 2), line([(14, -28), (14, 38)], st.PAPER_DARK, 2),
        path("M -32 -18 Q -24 -26 -18 -14 Q -10 0 -24 8 Q -34 2 -32 -18 Z", "#bcd58a", INK, 2),
        line([(-20, 16), (-4, 10), (6, 18), (16, 4)], st.RED_DARK, 2.5),
        line([(20, -6), (30, 6)], st.RED, 5), line([(30, -6), (20, 6)], st.RED, 5),
    ]


def matches():
    return [
        rect(-38, -10, 76, 40, st.RED, INK),
        rect(-38, -10, 76, 10, st.YELLOW, INK, 2.5),
        T("MATCHES", -38, 8, 76, 18, 11, st.CREAM, True, "center"),
    ] + [it for i, x in enumerate((-20, -6, 8)) for it in (
        line([(x, -10), (x + 6 * (i - 1), -40)], INK, 6),
        line([(x, -10), (x + 6 * (i - 1), -40)], "#e8c98c", 3),
        circle(x + 6 * (i - 1), -42, 5, st.RED, INK, 2))]


def moustache(color, shade):
    d = ("M 0 -6 Q 14 -18 30 -10 Q 42 -4 44 8 Q 46 16 38 14 Q 40 6 30 4 Q 14 8 0 2 "
         "Q -14 8 -30 4 Q -40 6 -38 14 Q -46 16 -44 8 Q -42 -4 -30 -10 Q -14 -18 0 -6 Z")
    return [path(d, color, INK), path("M -24 -4 Q -12 -8 -4 -2", None, shade, 2.5),
            path("M 24 -4 Q 12 -8 4 -2", None, shade, 2.5)]


def note_paper(lines_n, extra=()):
    items = [rect(-32, -42, 64, 84, st.PAPER_LIGHT, INK),
             poly([(16, -42), (32, -42), (32, -26)], st.PAPER_DARK, INK, 2)]
    for i in range(lines_n):
        items.append(line([(-20, -26 + i * 14), (18 if i % 2 else 12, -26 + i * 14)], st.INK_SOFT, 2.5))
    return items + list(extra)


def scissors():
    return [
        line([(-4, 2), (40, -30)], INK, 9), line([(-4, 2), (40, -30)], st.STEEL, 5),
        line([(-4, -2), (40, 30)], INK, 9), line([(-4, -2), (40, 30)], st.STEEL, 5),
        circle(-22, -16, 13, None, INK, 9), circle(-22, -16, 13, None, st.RED, 5),
        circle(-22, 16, 13, None, INK, 9), circle(-22, 16, 13, None, st.RED, 5),
        circle(4, 0, 3.5, st.IRON, INK, 1.5),
    ]


def scroll():
    return [
        rect(-30, -30, 60, 60, st.PAPER, INK),
        rrect(-40, -40, 80, 16, 8, st.PAPER_DARK, INK),
        rrect(-40, 24, 80, 16, 8, st.PAPER_DARK, INK),
        line([(-18, -12), (18, -12)], st.INK_SOFT, 2.5), line([(-18, 0), (14, 0)], st.INK_SOFT, 2.5),
        line([(-18, 12), (10, 12)], st.INK_SOFT, 2.5),
        circle(24, 30, 10, st.RED, INK, 2.5), circle(24, 30, 4, st.RED_DARK, None),
    ]


def shopping_list():
    ticks = []
    for i in range(5):
        y = -26 + i * 13
        ticks += [rect(-24, y - 4, 8, 8, st.WHITE, INK, 1.5), line([(-12, y), (20 - (i % 2) * 6, y)], st.INK_SOFT, 2.5)]
    return [rect(-32, -42, 64, 86, st.PAPER_LIGHT, INK),
            path("M -32 -42 Q -22 -48 -12 -42 Q -2 -36 8 -42 Q 18 -48 32 -42", None, INK, 2)] + ticks + [
        T("LIST", -32, -41, 64, 14, 10, st.RED_DARK, True, "center")]


def shuriken():
    pts = star_points(0, 0, 42, 12, 4, -45)
    return [poly(pts, st.STEEL, INK), circle(0, 0, 8, st.IRON, INK, 2.5), circle(0, 0, 3, st.PAPER, None),
            line([(0, 0), (26, -26)], st.WHITE, 2, opacity=0.5)]


def sleeping_pills():
    return [
        rrect(-24, -30, 48, 66, 8, st.WHITE, INK),
        rrect(-28, -44, 56, 18, 5, st.BLUE, INK),
        rect(-24, -10, 48, 30, st.SKY_LIGHT, INK, 2),
        T("Zzz", -24, -8, 48, 24, 16, st.BLUE_DARK, True, "center"),
        ellipse(32, 30, 9, 5, st.PINK, INK, 2), ellipse(-34, 36, 9, 5, st.PINK, INK, 2),
    ]


def string_coil():
    return [
        ellipse(0, 0, 34, 30, "#e2cfa0", INK),
        path("M -30 -10 Q 0 -24 30 -10", None, "#b89b62", 2.5),
        path("M -32 2 Q 0 -12 32 2", None, "#b89b62", 2.5),
        path("M -28 14 Q 0 0 28 14", None, "#b89b62", 2.5),
        path("M 30 10 Q 44 30 30 40 Q 20 46 10 38", None, INK, 5),
        path("M 30 10 Q 44 30 30 40 Q 20 46 10 38", None, "#e2cfa0", 2.5),
    ]


def worm():
    d = "M -40 14 Q -30 -14 -12 6 Q 4 26 18 0 Q 28 -20 40 -8"
    return [path(d, None, INK, 17), path(d, None, st.PINK, 11),
            path("M -30 0 L -26 8 M -8 6 L -4 14 M 12 6 L 16 12", None, "#c96a84", 2),
            circle(38, -10, 8, st.PINK, INK, 2.5),
            circle(40, -12, 2, INK, None)]


def eyepatch(with_string):
    items = []
    if with_string:
        items += [path("M -26 -4 Q -44 -30 -10 -36 Q 30 -42 40 -20", None, st.INK_SOFT, 3),
                  path("M 26 -4 Q 44 20 20 34", None, st.INK_SOFT, 3)]
    items += [path("M -28 -8 Q -26 -26 0 -24 Q 28 -26 28 -8 Q 26 22 0 26 Q -26 22 -28 -8 Z", "#222222", INK),
              path("M -14 -14 Q 0 -18 12 -12", None, "#555555", 3)]
    if not with_string:
        items += [line([(-22, 18), (-32, 26)], st.GREY_LIGHT, 2), line([(22, 18), (32, 26)], st.GREY_LIGHT, 2)]
    return items


def _bottle_message_flat():
    # The bottle lies on its side: drawn upright, then turned as a whole by the instance.
    return bottle([rrect(-8, -4, 16, 30, 4, st.PAPER, INK, 2), line([(-4, 2), (4, 2)], st.INK_SOFT, 1.5),
                   line([(-4, 8), (4, 8)], st.INK_SOFT, 1.5), line([(-4, 14), (3, 14)], st.INK_SOFT, 1.5)],
                  glass="#8cc9a8", w=36)


ITEMS = {
    "Apple": apple,
    "Armadillo": armadillo,
    "BakedBeans": baked_beans,
    "Banana": banana,
    "BlackFabric": black_fabric,
    "BottleMessage": _bottle_message_flat,
    "BroomHandle": broom,
    "Bucket": bucket,
    "BucketWithWater": lambda: bucket(True),
    "CannonBall": cannon_ball,
    "ChickenEgg": chicken_egg,
    "ChocolateMilk": chocolate_milk,
    "ChocolateMuffin": chocolate_muffin,
    "MugWithCoffee": lambda: mug(True),
    "Corn": corn,
    "CrowBar": crowbar,
    "LargeEggPainted": large_egg_painted,
    "DruggedFish": lambda: fish("#8fb86a", "#d5e8b0", True),
    "Moustache_Dyed": lambda: moustache(st.PINK, "#b24f73"),
    "EyepatchWithString": lambda: eyepatch(True),
    "Eyepatch": lambda: eyepatch(False),
    "Feather": feather,
    "Fish": fish,
    "FishHook": fish_hook,
    "GunPowder": gunpowder,
    "HairDye": hair_dye,
    "HookBroom": hook_broom,
    "HookHand": hook_hand,
    "HotSauce": hot_sauce,
    "KeyCage": key_cage,
    "KeyChest": key_chest,
    "LargeEgg": large_egg,
    "LureFull": lambda: lure(True, True),
    "Lure_FishhookFeather": lambda: lure(True, False),
    "Lure_FishhookPendant": lambda: lure(False, True),
    "MagicBeans": magic_beans,
    "Map": map_item,
    "Matches": matches,
    "Moustache": lambda: moustache("#ece6da", "#a89f90"),
    "Mug": mug,
    "Pendant": pendant,
    "Gemstone_Hexagon": gemstone,
    "Rum": lambda: bottle([rect(-16, -10, 32, 40, "#6b2c12", None)], neck=st.WOOD_DARK, glass="#4d6b3c",
                          label_color=st.PAPER, label_text="RUM", w=36, h=86),
    "RustyKey": rusty_key,
    "Scissors": scissors,
    "BookPuzzleNote": scroll,
    "ShoppingList": shopping_list,
    "Shuriken": shuriken,
    "SleepingPills": sleeping_pills,
    "String": string_coil,
    "Worm": worm,
}


# Drawings that need turning, shrinking or moving to sit centred in a slot.
PLACE = {"BottleMessage": dict(rotation=-60), "Armadillo": dict(scale=0.85), "DruggedFish": dict(y=14),
         "MugWithCoffee": dict(scale=0.84)}


def build(lib):
    for name, draw in ITEMS.items():
        kids = art(draw(), **PLACE.get(name, {}))
        lib.add(FILE, "Item_Inventory_" + name, symbol(kids, comment="inventory item, centred"))
