"""Building blocks: shape items, children, symbols and the library that writes the JSON files.

Everything returns plain dicts in the asset format of assets/README.md, so drawing code reads
like the data it makes.
"""

import json
import math
import os

from . import style as st


def _num(v):
    """Numbers as the files store them: whole numbers plain, others to two decimals."""
    if isinstance(v, bool):
        return v
    if isinstance(v, int):
        return v
    if isinstance(v, float):
        r = round(v, 2)
        return int(r) if r == int(r) else r
    return v


def _clean(value):
    if isinstance(value, dict):
        return {k: _clean(v) for k, v in value.items() if v is not None}
    if isinstance(value, (list, tuple)):
        return [_clean(v) for v in value]
    return _num(value)


# ---------------------------------------------------------------------------------------------
# Shape items


def _style(item, fill, stroke, sw, opacity=None, fill_alpha=None, stroke_alpha=None):
    if fill is not None:
        item["fill"] = fill
    if fill_alpha is not None:
        item["fillAlpha"] = fill_alpha
    if stroke is not None:
        item["stroke"] = stroke
        item["strokeWidth"] = sw
    if stroke_alpha is not None:
        item["strokeAlpha"] = stroke_alpha
    if opacity is not None:
        item["opacity"] = opacity
    return item


def rect(x, y, w, h, fill=None, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"rect": [x, y, w, h]}, fill, stroke, sw, **kw)


def rrect(x, y, w, h, r, fill=None, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"roundRect": [x, y, w, h, r]}, fill, stroke, sw, **kw)


def circle(cx, cy, r, fill=None, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"circle": [cx, cy, r]}, fill, stroke, sw, **kw)


def ellipse(cx, cy, rx, ry, fill=None, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"ellipse": [cx, cy, rx, ry]}, fill, stroke, sw, **kw)


def poly(points, fill=None, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"polygon": _flat(points)}, fill, stroke, sw, **kw)


def line(points, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"polyline": _flat(points)}, None, stroke, sw, **kw)


def path(d, fill=None, stroke=st.INK, sw=st.LINE, **kw):
    return _style({"path": d}, fill, stroke, sw, **kw)


def _flat(points):
    if points and isinstance(points[0], (list, tuple)):
        return [c for p in points for c in p]
    return list(points)


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_points(cx, cy, r, n, start=-90):
    return [(cx + r * math.cos(math.radians(start + i * 360.0 / n)),
             cy + r * math.sin(math.radians(start + i * 360.0 / n))) for i in range(n)]


def arc_points(cx, cy, rx, ry, a0, a1, steps=12):
    """Points along an elliptic arc, angles in degrees (0 = right, 90 = down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def rotate_points(points, deg, cx=0, cy=0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


# ---------------------------------------------------------------------------------------------
# Children


def _pose(child, x=None, y=None, scale=None, scale_x=None, scale_y=None, rotation=None, alpha=None,
          visible=None, frames=None, keys=None, tween=None, mouse_enabled=None, mouse_children=None,
          glow=None, color_transform=None, mask=None):
    for key, value in (("x", x), ("y", y), ("scale", scale), ("scaleX", scale_x), ("scaleY", scale_y),
                       ("rotation", rotation), ("alpha", alpha), ("visible", visible),
                       ("frames", frames), ("keys", keys), ("tween", tween),
                       ("mouseEnabled", mouse_enabled), ("mouseChildren", mouse_children),
                       ("glow", glow), ("colorTransform", color_transform), ("mask", mask)):
        if value is not None:
            child[key] = value
    return child


def S(items, name=None, **pose):
    """A vector-shape child."""
    child = {}
    if name:
        child["name"] = name
    child["shape"] = items if isinstance(items, list) else [items]
    for item in child["shape"]:
        if "text" in item:
            raise ValueError("a text field inside a shape; use art() for mixed pictures")
    return _pose(child, **pose)


def art(items, x=0, y=0, scale=1, **pose):
    """Children for a picture that mixes shape items and text fields, placed at (x, y)."""
    shapes = [it for it in items if "text" not in it]
    out = []
    if shapes:
        out.append(S(shapes, x=x, y=y, scale=scale if scale != 1 else None, **pose))
    for it in items:
        if "text" in it:
            t = dict(it)
            t["x"] = x + it["x"] * scale
            t["y"] = y + it["y"] * scale
            if scale != 1:
                t["width"] = it["width"] * scale
                t["height"] = it["height"] * scale
                t["size"] = it["size"] * scale
            t.update({k: v for k, v in pose.items() if k in ("frames",)})
            out.append(t)
    return out


def I(symbol, name=None, x=0, y=0, **pose):
    """An instance of another symbol."""
    child = {}
    if name:
        child["name"] = name
    child["symbol"] = symbol
    return _pose(child, x=x, y=y, **pose)


def T(text, x, y, w, h, size=st.FONT_BODY, color=st.INK, bold=False, align="left", wrap=False,
      name=None, multiline=None, **pose):
    """A text field."""
    child = {}
    if name:
        child["name"] = name
    child.update({"text": text, "x": x, "y": y, "width": w, "height": h, "size": size,
                  "textColor": color})
    if bold:
        child["bold"] = True
    if align != "left":
        child["align"] = align
    if wrap:
        child["wrap"] = True
    if multiline is not None:
        child["multiline"] = multiline
    return _pose(child, **pose)


def label(text, cx, cy, w, size=st.FONT_BUTTON, color=st.WHITE, bold=True, shadow=st.INK, name=None):
    """One centred line of text, with a drop shadow for lettering on coloured faces."""
    h = round(size * 1.3) + 4
    top = cy - h / 2 + 1
    out = []
    if shadow:
        out.append(T(text, cx - w / 2 + 2, top + 2, w, h, size, shadow, bold, "center"))
    out.append(T(text, cx - w / 2, top, w, h, size, color, bold, "center", name=name))
    return out


def M(name, x, y, **pose):
    """An empty marker: an invisible point the code reads."""
    return _pose({"name": name, "x": x, "y": y}, **pose)


def symbol(children, frames=None, labels=None, stopped=None, button=None, mouse_enabled=None,
           mouse_children=None, comment=None, glow=None):
    sym = {}
    if comment:
        sym["comment"] = comment
    if frames is not None:
        sym["frames"] = frames
    if labels:
        sym["labels"] = labels
    if stopped:
        sym["stopped"] = True
    if button:
        sym["button"] = True
    if mouse_enabled is not None:
        sym["mouseEnabled"] = mouse_enabled
    if mouse_children is not None:
        sym["mouseChildren"] = mouse_children
    if glow:
        sym["glow"] = glow
    sym["children"] = children
    return sym


# ---------------------------------------------------------------------------------------------
# The library


class Library:
    """Symbols gathered by output file. A symbol name may be defined once per edition."""

    def __init__(self):
        self.files = {}      # relative path -> {name: symbol}
        self._owner = {}     # (edition, name) -> file

    def add(self, file, name, sym, edition=""):
        key = (edition, name)
        if key in self._owner or ("", name) in self._owner:
            raise ValueError("symbol %s defined twice (%s)" % (name, file))
        if edition == "" and any(n == name for (_, n) in self._owner):
            raise ValueError("symbol %s is an edition variant and cannot also be shared" % name)
        self._owner[key] = file
        self.files.setdefault(file, {})[name] = sym
        return name

    def has(self, name):
        return any(n == name for (_, n) in self._owner)

    def render(self):
        """The text of every output file, keyed by its path relative to assets/library/."""
        out = {}
        for file, symbols in sorted(self.files.items()):
            doc = {"comment": "Made by tools/artgen; edit the generator, not this file.",
                   "frameRate": 30,
                   "symbols": {name: _clean(sym) for name, sym in sorted(symbols.items())}}
            out[file] = _dump(doc) + "\n"
        return out


def _dump(doc):
    """JSON with one child per line: readable diffs, modest size."""
    def compact(v):
        return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))

    lines = ["{"]
    lines.append(' "comment": %s,' % compact(doc["comment"]))
    lines.append(' "frameRate": %s,' % compact(doc["frameRate"]))
    lines.append(' "symbols": {')
    names = list(doc["symbols"].keys())
    for i, name in enumerate(names):
        sym = doc["symbols"][name]
        head = {k: v for k, v in sym.items() if k != "children"}
        parts = [compact(name) + ": {"]
        inner = ", ".join("%s: %s" % (compact(k), compact(v)) for k, v in head.items())
        if inner:
            parts.append(inner + ", ")
        lines.append("  " + "".join(parts) + '"children": [')
        children = sym.get("children", [])
        for j, child in enumerate(children):
            lines.append("   " + compact(child) + ("," if j + 1 < len(children) else ""))
        lines.append("  ]}" + ("," if i + 1 < len(names) else ""))
    lines.append(" }")
    lines.append("}")
    return "\n".join(lines)


def write_files(texts, root, check=False):
    """Writes (or, with check, compares) the files; returns the paths that differ."""
    stale = []
    for rel, text in sorted(texts.items()):
        path = os.path.join(root, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            stale.append(rel)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    return stale
