"""Interface pieces shared by the screens and HUDs: buttons, switches, panels, backgrounds."""

from . import style as st
from .lib import I, S, T, art, circle, label, line, poly, rect, rrect, symbol

# Screens are laid out on the 1024 x 768 canvas; wide stages show more at the sides, so every
# full-screen background reaches this far past both edges.
BLEED = 560
CANVAS_W, CANVAS_H = 1024, 768


def backdrop(fill, top=0, height=CANVAS_H):
    return rect(-BLEED, top, CANVAS_W + 2 * BLEED, height, fill, None)


def button_face(w, h, color, dark, r=None):
    """A raised button centred on (0, 0): a darker lip under the face and a soft gloss."""
    r = min(h / 2, 20) if r is None else r
    return [
        rrect(-w / 2, -h / 2 + 6, w, h, r, dark, st.INK),
        rrect(-w / 2, -h / 2, w, h, r, color, st.INK),
        rrect(-w / 2 + 10, -h / 2 + 6, w - 20, h * 0.3, min(r, h * 0.15), st.WHITE, None, opacity=0.28),
    ]


def round_face(r, color, dark):
    return [
        circle(0, 5, r, dark, st.INK),
        circle(0, 0, r, color, st.INK),
        {"ellipse": [0, -r * 0.5, r * 0.62, r * 0.26], "fill": st.WHITE, "opacity": 0.3},
    ]


COLORS = {
    "green": (st.GREEN, st.GREEN_DARK),
    "red": (st.RED, st.RED_DARK),
    "blue": (st.BLUE, st.BLUE_DARK),
    "gold": (st.GOLD, st.GOLD_DARK),
    "wood": (st.WOOD_LIGHT, st.WOOD_DARK),
    "purple": (st.PURPLE, st.PURPLE_DARK),
    "sea": (st.SEA, st.SEA_DARK),
    "grey": (st.GREY, st.GREY_DARK),
}


def text_button(lib, file, name, caption, w=280, h=72, color="green", size=st.FONT_BUTTON, icon=None,
                edition="", comment=None):
    """A captioned button centred on its origin; icon items (drawn around (0, 0)) sit at its left."""
    face, dark = COLORS[color]
    children = [S(button_face(w, h, face, dark))]
    text_cx = 0
    if icon:
        children += art(icon, x=-w / 2 + h / 2 + 4, y=0)
        text_cx = h / 2 - 4
    children += label(caption, text_cx, -1, w - (h if icon else 20), size)
    return lib.add(file, name, symbol(children, button=True, comment=comment), edition)


def icon_button(lib, file, name, icon, r=34, color="wood", caption=None, edition="", comment=None):
    """A round button with a picture; an optional caption under it."""
    face, dark = COLORS[color]
    children = [S(round_face(r, face, dark))] + art(icon)
    if caption:
        children += label(caption, 0, r + 20, 140, 16, st.WHITE)
    return lib.add(file, name, symbol(children, button=True, comment=comment), edition)


def switch_button(lib, file, name, icon_on, icon_off, r=34, color="wood", caption=None):
    """A round button that shows its state: frame "on" (1) and frame "off" (2). Instances stand
    still on frame 1, the "on" look, until the code sends them to the other frame."""
    face, dark = COLORS[color]
    children = [S(round_face(r, face, dark))] + art(icon_on, frames=1) + art(icon_off, frames=2)
    if caption:
        children += label(caption, 0, r + 20, 140, 16, st.WHITE)
    return lib.add(file, name, symbol(children, frames=2, labels={"on": 1, "off": 2}, stopped=True,
                                      button=True), "")


def panel(x, y, w, h, fill=st.PAPER, edge=st.PAPER_DARK, r=22):
    """A parchment panel with a darker rim."""
    return [
        rrect(x + 6, y + 8, w, h, r, st.INK, None, opacity=0.25),
        rrect(x, y, w, h, r, edge, st.INK),
        rrect(x + 10, y + 10, w - 20, h - 20, max(4, r - 8), fill, None),
    ]


def plank(x, y, w, h, fill=st.WOOD, dark=st.WOOD_DARK):
    """A wooden board with two grain lines and nail heads."""
    return [
        rrect(x, y, w, h, 8, fill, st.INK),
        line([(x + 14, y + h * 0.35), (x + w - 30, y + h * 0.35)], dark, 2),
        line([(x + 40, y + h * 0.68), (x + w - 14, y + h * 0.68)], dark, 2),
        circle(x + 12, y + h / 2, 3.5, st.IRON, None),
        circle(x + w - 12, y + h / 2, 3.5, st.IRON, None),
    ]


def heading(text, cx, cy, w=800, size=st.FONT_HEAD, color=st.CREAM, shadow=st.INK):
    return label(text, cx, cy, w, size, color, True, shadow)


def body_text(text, x, y, w, h, size=st.FONT_BODY, color=st.INK, align="left", name=None):
    return T(text, x, y, w, h, size, color, False, align, True, name=name)


# ---------------------------------------------------------------------------------------------
# Small pictures used on buttons (drawn around (0, 0), about 40 units across)


def icon_arrow_left(color=st.CREAM):
    return [poly([(-16, 0), (6, -18), (6, -8), (18, -8), (18, 8), (6, 8), (6, 18)], color, st.INK, 2.5)]


def icon_arrow_right(color=st.CREAM):
    return [poly([(16, 0), (-6, -18), (-6, -8), (-18, -8), (-18, 8), (-6, 8), (-6, 18)], color, st.INK, 2.5)]


def icon_speaker(on=True):
    items = [poly([(-18, -7), (-9, -7), (2, -17), (2, 17), (-9, 7), (-18, 7)], st.CREAM, st.INK, 2.5)]
    if on:
        items += [
            {"path": "M 8 -8 Q 14 0 8 8", "stroke": st.CREAM, "strokeWidth": 4},
            {"path": "M 13 -15 Q 24 0 13 15", "stroke": st.CREAM, "strokeWidth": 4},
        ]
    else:
        items += [line([(8, -9), (22, 9)], st.RED, 5), line([(22, -9), (8, 9)], st.RED, 5)]
    return items


def icon_bulb(on=True):
    glass = st.YELLOW if on else st.GREY_LIGHT
    items = []
    if on:
        for a in range(0, 360, 45):
            items.append(_ray(a))
    items += [
        circle(0, -5, 13, glass, st.INK, 2.5),
        rect(-6, 7, 12, 9, st.STEEL, st.INK, 2),
        line([(-6, 11), (6, 11)], st.INK, 1.5),
    ]
    if not on:
        items.append(line([(-16, 16), (16, -20)], st.RED, 5))
    return items


def _ray(deg):
    import math
    a = math.radians(deg)
    return line([(math.cos(a) * 17, -5 + math.sin(a) * 17), (math.cos(a) * 23, -5 + math.sin(a) * 23)],
                st.YELLOW, 3)


def icon_question():
    return [T("?", -20, -22, 40, 44, 34, st.CREAM, True, "center")]


def icon_door():
    return [
        rect(-13, -18, 22, 36, st.WOOD_DARK, st.INK, 2.5),
        poly([(-13, -18), (3, -14), (3, 22), (-13, 18)], st.WOOD_LIGHT, st.INK, 2.5),
        circle(-1, 3, 2, st.GOLD, None),
        poly([(8, 0), (18, -8), (18, -3), (24, -3), (24, 3), (18, 3), (18, 8)], st.CREAM, st.INK, 2),
    ]


def icon_cog(r=26, color=st.STEEL, hole=st.WOOD_DARK):
    """A cog wheel centred on (0, 0): the settings button turns it about its centre."""
    teeth = []
    import math
    n = 8
    pts = []
    for i in range(n):
        a0 = math.radians(i * 360 / n - 11)
        a1 = math.radians(i * 360 / n + 11)
        b0 = math.radians(i * 360 / n + 22.5 - 11)
        b1 = math.radians(i * 360 / n + 22.5 + 11)
        pts += [(math.cos(a0) * (r + 8), math.sin(a0) * (r + 8)), (math.cos(a1) * (r + 8), math.sin(a1) * (r + 8)),
                (math.cos(b0) * r, math.sin(b0) * r), (math.cos(b1) * r, math.sin(b1) * r)]
    teeth.append(poly(pts, color, st.INK, 3))
    teeth.append(circle(0, 0, r * 0.42, hole, st.INK, 3))
    return teeth


def icon_heart(color=st.RED):
    return [{"path": "M 0 16 C -26 -2 -16 -24 0 -10 C 16 -24 26 -2 0 16 Z", "fill": color,
             "stroke": st.INK, "strokeWidth": 2.5}]


def icon_coin():
    from .lib import star_points
    return [circle(0, 0, 14, st.GOLD, st.INK, 2.5), circle(0, 0, 9, None, st.GOLD_DARK, 2),
            poly(star_points(0, 0, 6, 2.6), st.GOLD_DARK, None)]


def icon_play():
    return [poly([(-10, -14), (14, 0), (-10, 14)], st.CREAM, st.INK, 2.5)]


def instance_row(symbols, names, cx, cy, gap):
    """Instances side by side, centred on (cx, cy)."""
    n = len(symbols)
    return [I(s, nm, cx + (i - (n - 1) / 2) * gap, cy) for i, (s, nm) in enumerate(zip(symbols, names))]
