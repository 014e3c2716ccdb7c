"""Scenery pieces (sky, sea, clouds, an island with a palm, a ship) for screens and scenes.

Each returns a list of shape items in the coordinates given."""

import math

from . import style as st
from .lib import circle, ellipse, line, path, poly, rect
from .ui import BLEED, CANVAS_W


def sky(top=0, bottom=520, colors=(st.SKY, "#b6e2ea", st.SKY_LIGHT)):
    """Flat bands from the top colour down to the horizon."""
    n = len(colors)
    h = (bottom - top) / n
    return [rect(-BLEED, top + i * h, CANVAS_W + 2 * BLEED, h + 1, c, None) for i, c in enumerate(colors)]


def sea(top=520, bottom=768):
    items = [rect(-BLEED, top, CANVAS_W + 2 * BLEED, bottom - top, st.SEA, None),
             rect(-BLEED, top, CANVAS_W + 2 * BLEED, 18, st.SEA_LIGHT, None)]
    for row, y in enumerate(range(top + 44, bottom, 52)):
        off = (row % 2) * 70
        for x in range(-BLEED + off, CANVAS_W + BLEED, 140):
            items.append(path("M %d %d Q %d %d %d %d" % (x, y, x + 20, y - 10, x + 40, y), None, st.SEA_LIGHT, 3))
    return items


def cloud(cx, cy, s=1.0):
    return [
        ellipse(cx - 40 * s, cy + 6 * s, 38 * s, 24 * s, st.WHITE, None),
        ellipse(cx + 36 * s, cy + 8 * s, 34 * s, 20 * s, st.WHITE, None),
        ellipse(cx, cy - 10 * s, 44 * s, 34 * s, st.WHITE, None),
        rect(cx - 70 * s, cy + 8 * s, 140 * s, 22 * s, st.WHITE, None),
    ]


def sun(cx, cy, r=46):
    items = []
    for i in range(12):
        a = math.radians(i * 30)
        items.append(line([(cx + math.cos(a) * (r + 10), cy + math.sin(a) * (r + 10)),
                           (cx + math.cos(a) * (r + 26), cy + math.sin(a) * (r + 26))], st.YELLOW, 6))
    items.append(circle(cx, cy, r, st.YELLOW, st.GOLD, 4))
    return items


def palm(x, y, h=220, lean=30):
    """A palm tree rooted at (x, y)."""
    top = (x + lean, y - h)
    items = [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        x - 12, y, x - 8 + lean * 0.3, y - h * 0.5, top[0] - 6, top[1],
        top[0] + 6, top[1], x + 8 + lean * 0.3, y - h * 0.5, x + 12, y), st.WOOD_LIGHT, st.INK, 3)]
    for i in range(1, 6):
        yy = y - h * i / 6.0
        xx = x + lean * (i / 6.0) ** 2
        items.append(line([(xx - 9, yy), (xx + 9, yy + 4)], st.WOOD_DARK, 2))
    # fronds arc out from the crown and droop at their tips
    for ang, ln in ((-172, 115), (-140, 100), (-108, 80), (-72, 80), (-40, 100), (-8, 115)):
        a = math.radians(ang)
        tip = (top[0] + math.cos(a) * ln, top[1] + math.sin(a) * ln * 0.35 + 52)
        mid = (top[0] + math.cos(a) * ln * 0.55, top[1] + math.sin(a) * ln * 0.55 - 14)
        items.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
            top[0], top[1], mid[0], mid[1] - 26, tip[0], tip[1], mid[0], mid[1] + 16, top[0], top[1]),
            st.LEAF, st.INK, 3))
    items.append(circle(top[0] - 8, top[1] + 10, 9, st.BROWN, st.INK, 2.5))
    items.append(circle(top[0] + 9, top[1] + 12, 9, st.BROWN, st.INK, 2.5))
    return items


def island(cx, y, w=360, h=70):
    return [
        ellipse(cx, y + 10, w / 2 + 20, h / 2, st.SEA_LIGHT, None),
        path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (cx - w / 2, y + 12, cx - w / 4, y - h, cx, y - h * 0.8,
                                                        cx + w / 2, y - h * 0.4, cx + w / 2, y + 12),
             "#f1d58d", st.INK, 3),
    ]


def ship(x, y, s=1.0):
    """A small pirate ship on the water line y, centred on x."""
    def P(px, py):
        return (x + px * s, y + py * s)

    items = [
        poly([P(-130, -40), P(130, -40), P(100, 20), P(-100, 20)], st.WOOD, st.INK, 3),
        poly([P(-130, -40), P(-150, -70), P(-100, -40)], st.WOOD, st.INK, 3),
        rect(x - 120 * s, y - 34 * s, 240 * s, 10 * s, st.WOOD_DARK, None),
        rect(x - 4 * s, y - 230 * s, 8 * s, 192 * s, st.WOOD_DARK, st.INK, 2),
        path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
            *P(-80, -210), *P(0, -190), *P(80, -210), *P(80, -70), *P(0, -90), *P(-80, -70)),
            st.CREAM, st.INK, 3),
        poly([P(4, -230), P(54, -218), P(4, -206)], st.INK, st.INK, 2),
    ]
    for i in range(4):
        items.append(circle(x + (-75 + i * 50) * s, y - 12 * s, 6 * s, st.IRON, st.INK, 2))
    # a skull-ish blot on the sail
    items += [circle(x, y - 150 * s, 16 * s, st.INK, None), rect(x - 9 * s, y - 140 * s, 18 * s, 12 * s, st.INK, None)]
    items += [circle(x - 6 * s, y - 152 * s, 4 * s, st.CREAM, None), circle(x + 6 * s, y - 152 * s, 4 * s, st.CREAM, None)]
    return items
