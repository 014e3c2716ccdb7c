"""What every scene is made of: the walkable area, the bounds, the foreground, markers, the hint
shimmer, exits, and the small drawing pieces the scenes share (doors, windows, trees, mushrooms,
faces, talking mouths).

The game scales a scene so that its `boundsClip` is as high as the stage; ours are all 768 high,
so speech bubbles (which sit in the scene's art) keep their drawn size. The hero is about
HERO_HEIGHT units tall at scale 1 and the scene table's perspective pair scales him by height, so
every scene is laid out around `hero_height(y)`.

Objects that the hero walks among stand on their origin (the point where they meet the floor):
the game sorts him in front of or behind them by comparing that y with his feet.
"""

from artlib import style as st
from artlib.figures import runs
from artlib.lib import I, M, S, T, circle, ellipse, line, path, poly, rect, rrect, star_points, symbol

HERO_HEIGHT = 160
# Backgrounds reach this far past both ends of a scene, for screens wider than the scene.
BLEED = 420

# Colours of the scenes, in the family of artlib.style.
GRASS = "#86b95a"
GRASS_DARK = "#5f9340"
GRASS_LIGHT = "#a8d36f"
DIRT = "#d2ad74"
DIRT_DARK = "#b08955"
DIRT_LIGHT = "#e4c893"
FOLIAGE = "#4f8f4a"
FOLIAGE_DARK = "#356a37"
FOLIAGE_FAR = "#7fae7c"
FOLIAGE_FARTHER = "#a9cdb0"
BARK = "#7a5434"
PLASTER = "#efdcb4"
PLASTER_SHADE = "#d9c093"
TIMBER = "#6b4427"
FLOORBOARD = "#a87445"
FLOORBOARD_DARK = "#8a5c34"
WALL_WOOD = "#b9875a"
WALL_WOOD_DARK = "#966a43"
LAMPLIGHT = "#ffe9a6"
DOORWAY_DARK = "#3b2516"
SHADOW = st.INK


# ---------------------------------------------------------------------------------------------
# The scene symbol


class Scene:
    """Collects a scene's children, bottom first, and writes its symbols into one file.

    `low`, `high` are the scene table's perspective pair; `width`, `height` the bounds."""

    def __init__(self, lib, file, name, prefix, width, height, low, high):
        self.lib, self.file, self.name, self.prefix = lib, file, name, prefix
        self.width, self.height, self.low, self.high = width, height, low, high
        self.children = []
        self.polys = []
        self.links = []
        self.overlay = []
        shimmer_symbol(lib, file)

    def scale_at(self, y):
        return (y + self.low) / self.high

    def hero_height(self, y):
        return HERO_HEIGHT * self.scale_at(y)

    def sym(self, suffix, children, **kw):
        """A symbol of this scene, named with the scene's prefix."""
        return self.lib.add(self.file, self.prefix + "_" + suffix, symbol(children, **kw))

    def put(self, *children):
        for c in children:
            if isinstance(c, list):
                self.children.extend(c)
            else:
                self.children.append(c)

    def ground(self, points):
        """A walkable polygon; they are numbered poly1, poly2, ... in the order given."""
        self.polys.append(points)
        return len(self.polys)

    def link(self, a, b, x, y):
        """A connector where poly<a> and poly<b> meet (inside both)."""
        self.links.append((a, b, x, y))

    def finish(self):
        walk = [S(poly(p, "#48c060", None), "poly%d" % (i + 1)) for i, p in enumerate(self.polys)]
        walk += [M("polyConnect_%d_%d" % (a, b), x, y) for a, b, x, y in self.links]
        poly_map = self.sym("PolyMap", walk, comment="walkable ground: poly<n> shapes, polyConnect_<a>_<b> points")
        bounds = self.sym("Bounds", [S(rect(0, 0, self.width, self.height, "#ff00ff", None))],
                          comment="the scene's extent")
        overlay = self.sym("Overlay", self.overlay, mouse_enabled=False, mouse_children=False,
                           comment="foreground over the hero; lets taps through")
        kids = list(self.children)
        kids.append(I(overlay, "overlay"))
        kids.append(I(poly_map, "polyMap", visible=False))
        kids.append(I(bounds, "boundsClip", visible=False))
        self.lib.add(self.file, self.name, symbol(kids, comment="scene art, %d x %d; hero scale (y + %g) / %g" % (
            self.width, self.height, self.low, self.high)))


def backdrop(scene, fill, top=0, bottom=None):
    """A flat band over the scene's whole width and its bleed."""
    bottom = scene.height if bottom is None else bottom
    return rect(-BLEED, top, scene.width + 2 * BLEED, bottom - top, fill, None)


def sky(scene, horizon):
    """An open sky, paler toward the horizon."""
    return [backdrop(scene, st.SKY, 0, horizon + 1), backdrop(scene, "#b6e2ea", horizon - 90, horizon + 1),
            backdrop(scene, st.SKY_LIGHT, horizon - 34, horizon + 1)]


def sea(scene, top, bottom, rows=32):
    """Open sea from the horizon down, with rows of little waves."""
    items = [backdrop(scene, st.SEA, top, bottom), backdrop(scene, st.SEA_LIGHT, top, top + 10)]
    for row, y in enumerate(range(top + rows, bottom, rows)):
        for x in range(-BLEED + (row % 2) * 60, scene.width + BLEED, 120):
            items.append(path("M %d %d Q %d %d %d %d" % (x, y, x + 16, y - 8, x + 32, y), None, st.SEA_LIGHT, 3))
    return items


# ---------------------------------------------------------------------------------------------
# Markers and hints

SHIMMER = "SceneKit_Shimmer"


def shimmer_symbol(lib, file):
    """A twinkling star: the hint sparkle that the hints switch shows on interactive things."""
    if lib.has(SHIMMER):
        return
    star = star_points(0, 0, 26, 6, 4)
    small = star_points(0, 0, 12, 3, 4)
    kids = [
        S([circle(0, 0, 22, st.YELLOW, None, opacity=0.35)], alpha=0.4, scale=0.6, tween=True,
          keys=[{"frame": 12, "alpha": 1, "scale": 1.15, "tween": True}, {"frame": 24, "alpha": 0.4, "scale": 0.6}]),
        S([poly(star, st.WHITE, st.GOLD, 2.5)], scale=0.55, tween=True,
          keys=[{"frame": 12, "scale": 1.1, "rotation": 45, "tween": True}, {"frame": 24, "scale": 0.55, "rotation": 90}]),
        S([poly(small, st.WHITE, st.GOLD, 1.5)], x=20, y=-18, scale=0.3, alpha=0, tween=True,
          keys=[{"frame": 8, "alpha": 0, "tween": True}, {"frame": 16, "alpha": 1, "scale": 1, "tween": True},
                {"frame": 24, "alpha": 0, "scale": 0.3}]),
    ]
    lib.add(file, SHIMMER, symbol(kids, frames=24, comment="hint sparkle, loops; hidden until hints are on; "
                                                                 "a tap on it is a tap on its object"))


def shimmer(x, y, scale=1.0, sym=SHIMMER):
    return I(sym, "shimmer", x, y, scale=scale if scale != 1 else None, visible=False)


def stand(x, y, n=1):
    """The walk-to point (n=1) or a second one chosen by the rules."""
    return M("standingPoint" if n == 1 else "standingPoint%d" % n, x, y)


def speech(x, y):
    return M("speechPoint", x, y)


def hit_area(x, y, w, h, r=12):
    """An invisible patch that makes a small thing easy to tap (drops still test its drawing)."""
    return S([rrect(x, y, w, h, r, st.WHITE, None, fill_alpha=0)], "clickableArea")


def shadow(cx, cy, rx, ry=None, opacity=0.18):
    return ellipse(cx, cy, rx, ry if ry is not None else rx * 0.22, SHADOW, None, opacity=opacity)


# ---------------------------------------------------------------------------------------------
# Frames: segments of a timeline and the children that change from frame to frame


class Timeline:
    """Frame labels laid out one segment after another, with a pose for every frame.

    add("talking", [p1, p2, ...]) gives the label to the segment's first frame."""

    def __init__(self):
        self.labels = {}
        self.poses = []

    def add(self, label, poses):
        if label:
            self.labels[label] = len(self.poses) + 1
        self.poses.extend(poses)
        return self

    def frame_of(self, label):
        return self.labels[label]

    @property
    def frames(self):
        return len(self.poses)


def by_frames(poses, draw):
    """Children for a part that changes with the pose: one run of children per stretch of equal
    poses. draw(pose) gives shape items."""
    kids = []
    for frames, pose in runs(poses):
        items = draw(pose)
        if items:
            kids.append(S(items, frames=frames))
    return kids


def children_by_frames(poses, draw):
    """Children for a part made of whole children (with poses of their own) that change with the
    pose: draw(pose) gives the children, each is put on the stretch of frames of its pose."""
    kids = []
    for frames, pose in runs(poses):
        for c in draw(pose):
            c = dict(c)
            c["frames"] = frames
            kids.append(c)
    return kids


def keyed(child, track, tween=True):
    """Moves a child over frames: track is [(frame, {"x": .., "y": .., ...}), ...]; the first entry
    is the pose on frame 1."""
    first = dict(track[0][1])
    child.update(first)
    keys = []
    for i, (f, values) in enumerate(track[1:]):
        k = {"frame": f}
        k.update(values)
        if tween and i + 2 < len(track):
            k["tween"] = True
        keys.append(k)
    if keys:
        child["keys"] = keys
        if tween:
            child["tween"] = True
    return child


# One syllable every two frames, like the hero's.
TALK = ["open", "open", "mid", "closed", "open", "mid", "mid", "closed"]


def mouth(cx, cy, w, kind, lip=st.RED_DARK, tongue=st.PINK):
    """A mouth centred on (cx, cy), w wide: closed, smile, frown, grin, mid, open, o, snore."""
    h = w * 0.5
    if kind == "closed":
        return [path("M %g %g Q %g %g %g %g" % (cx - w / 2, cy, cx, cy + h * 0.25, cx + w / 2, cy), None, st.INK, 3)]
    if kind == "smile":
        return [path("M %g %g Q %g %g %g %g" % (cx - w / 2, cy - h * 0.2, cx, cy + h * 0.7, cx + w / 2, cy - h * 0.2),
                     None, st.INK, 3)]
    if kind == "frown":
        return [path("M %g %g Q %g %g %g %g" % (cx - w / 2, cy + h * 0.3, cx, cy - h * 0.5, cx + w / 2, cy + h * 0.3),
                     None, st.INK, 3)]
    if kind == "grin":
        return [path("M %g %g Q %g %g %g %g Z" % (cx - w / 2, cy - h * 0.3, cx, cy + h * 1.3, cx + w / 2, cy - h * 0.3),
                     st.WHITE, st.INK, 3)]
    if kind == "mid":
        return [ellipse(cx, cy, w * 0.4, h * 0.32, lip, st.INK, 2.5)]
    if kind == "open":
        return [ellipse(cx, cy + h * 0.1, w * 0.42, h * 0.6, lip, st.INK, 2.5),
                ellipse(cx, cy + h * 0.38, w * 0.24, h * 0.2, tongue, None)]
    if kind == "o":
        return [ellipse(cx, cy, w * 0.22, h * 0.42, lip, st.INK, 2.5)]
    if kind == "snore":
        return [ellipse(cx, cy, w * 0.18, h * 0.22, lip, st.INK, 2)]
    raise ValueError(kind)


def eyes(cx, cy, gap, r, gaze=0.0, kind="open", look_up=0.0):
    """Two eyes centred on (cx, cy), gap apart; gaze -1 (left) .. 1 (right)."""
    out = []
    for ex in (cx - gap / 2, cx + gap / 2):
        if kind == "closed":
            out.append(path("M %g %g Q %g %g %g %g" % (ex - r, cy, ex, cy + r * 0.7, ex + r, cy), None, st.INK, 3))
        elif kind == "droopy":
            out.append(ellipse(ex, cy, r, r * 1.1, st.WHITE, st.INK, 2.5))
            out.append(circle(ex + gaze * r * 0.4, cy + r * 0.35, r * 0.42, st.INK, None))
            out.append(path("M %g %g L %g %g L %g %g Q %g %g %g %g Z" % (
                ex - r - 1, cy + 1, ex - r - 1, cy - r * 1.2, ex + r + 1, cy - r * 1.2, ex + r + 1, cy + 1, ex, cy - r * 0.1),
                "#e1b48f", st.INK, 2.5))
        else:
            wide = 1.15 if kind == "wide" else 1.0
            out.append(ellipse(ex, cy, r * wide, r * 1.2 * wide, st.WHITE, st.INK, 2.5))
            out.append(circle(ex + gaze * r * 0.45, cy - look_up * r * 0.4 + r * 0.1, r * 0.48, st.INK, None))
    return out


def brows(cx, cy, gap, w, mood="calm"):
    """Eyebrows over eyes(cx, cy + ..): calm, angry, raised, sad."""
    out = []
    for side in (-1, 1):
        x = cx + side * gap / 2
        if mood == "angry":
            pts = [(x - side * w / 2, cy + w * 0.15), (x + side * w / 2, cy - w * 0.3)]
        elif mood == "raised":
            pts = [(x - w / 2, cy - w * 0.3), (x + w / 2, cy - w * 0.3)]
        elif mood == "sad":
            pts = [(x - side * w / 2, cy - w * 0.25), (x + side * w / 2, cy + w * 0.1)]
        else:
            pts = [(x - w / 2, cy), (x + w / 2, cy - side * w * 0.05)]
        out.append(line(pts, st.INK, 4))
    return out


# ---------------------------------------------------------------------------------------------
# Shared drawing pieces (shape items in the coordinates given)


def door(cx, base, w, h, color=st.WOOD, dark=st.WOOD_DARK, arch=True, knob=st.GOLD, open_glow=None):
    """A wooden door standing on base, centred on cx; arched at the top."""
    x0, x1, top = cx - w / 2, cx + w / 2, base - h
    r = w / 2 if arch else 0
    if arch:
        outline = "M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (
            x0, base, x0, top + r, x0, top, cx, top, x1, top, x1, top + r, x1, base)
    else:
        outline = "M %g %g L %g %g L %g %g L %g %g Z" % (x0, base, x0, top, x1, top, x1, base)
    items = [path(outline, dark, st.INK, 4)]
    inset = 9
    if arch:
        inner = "M %g %g L %g %g Q %g %g %g %g Q %g %g %g %g L %g %g Z" % (
            x0 + inset, base, x0 + inset, top + r, x0 + inset, top + inset, cx, top + inset,
            x1 - inset, top + inset, x1 - inset, top + r, x1 - inset, base)
    else:
        inner = "M %g %g L %g %g L %g %g L %g %g Z" % (x0 + inset, base, x0 + inset, top + inset, x1 - inset,
                                                     top + inset, x1 - inset, base)
    items.append(path(inner, open_glow or color, st.INK, 2.5))
    if not open_glow:
        n = max(2, int(w // 34))
        for i in range(1, n):
            x = x0 + inset + (w - 2 * inset) * i / n
            items.append(line([(x, top + inset + (r * 0.35 if arch else 0)), (x, base - 2)], dark, 2.5))
        for y in (top + h * 0.3, base - h * 0.22):
            items.append(rect(x0 + inset, y - 5, w - 2 * inset, 10, st.IRON, st.INK, 2))
        items.append(circle(x1 - inset - w * 0.12, base - h * 0.45, max(4, w * 0.05), knob, st.INK, 2))
    return items


def window(cx, cy, w, h, glass=LAMPLIGHT, frame=TIMBER, arch=False, panes=True):
    x0, y0 = cx - w / 2, cy - h / 2
    items = [rect(x0 - 8, y0 - 8, w + 16, h + 16, frame, st.INK, 3)]
    if arch:
        items.append(path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (
            x0, y0 + h, x0, y0 + w / 2, cx, y0 - w * 0.1, x0 + w, y0 + w / 2, x0 + w, y0 + h), glass, st.INK, 2.5))
    else:
        items.append(rect(x0, y0, w, h, glass, st.INK, 2.5))
    if panes:
        items.append(line([(cx, y0), (cx, y0 + h)], frame, 5))
        items.append(line([(x0, cy), (x0 + w, cy)], frame, 5))
    items.append(rect(x0 - 12, y0 + h + 4, w + 24, 10, frame, st.INK, 2.5))
    return items


def planks_v(x0, x1, top, bottom, width, fill, dark, seam=2.5):
    """A wall of upright boards."""
    items = [rect(x0, top, x1 - x0, bottom - top, fill, None)]
    x = x0 + width
    while x < x1:
        items.append(line([(x, top), (x, bottom)], dark, seam))
        x += width
    return items


def floorboards(x0, x1, top, bottom, rows, fill, dark, vanish_x=None):
    """A floor seen from the front: board seams run toward a vanishing point above the room."""
    items = [rect(x0, top, x1 - x0, bottom - top, fill, None)]
    y = top
    step = (bottom - top) / rows
    for i in range(rows):
        y0, y1 = top + step * i, top + step * (i + 1)
        items.append(line([(x0, y1), (x1, y1)], dark, 2))
        off = (i % 2) * 90
        x = x0 + off
        while x < x1:
            items.append(line([(x, y0), (x, y1)], dark, 2))
            x += 180
    return items


def tree(cx, base, h, w, trunk=BARK, leaves=FOLIAGE, dark=FOLIAGE_DARK, lean=0):
    """A broad-leaved tree rooted at (cx, base)."""
    tw = w * 0.16
    top = base - h
    items = [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        cx - tw, base, cx - tw * 0.6 + lean * 0.5, base - h * 0.45, cx - tw * 0.45 + lean, top + h * 0.35,
        cx + tw * 0.45 + lean, top + h * 0.35, cx + tw * 0.6 + lean * 0.5, base - h * 0.45, cx + tw, base),
        trunk, st.INK, 3)]
    c = cx + lean
    blobs = [(-0.32, 0.42, 0.34), (0.3, 0.4, 0.36), (0, 0.22, 0.42), (-0.15, 0.55, 0.3), (0.2, 0.6, 0.28)]
    for dx, dy, r in blobs:
        items.append(circle(c + dx * w, top + dy * h * 0.7, r * w * 0.62, dark, st.INK, 3))
    for dx, dy, r in blobs:
        items.append(circle(c + dx * w - 6, top + dy * h * 0.7 - 6, r * w * 0.52, leaves, None))
    return items


def bush(cx, base, w, h, fill=FOLIAGE, dark=FOLIAGE_DARK, berries=None):
    items = [path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
        cx - w / 2, base, cx - w * 0.62, base - h * 0.8, cx - w * 0.2, base - h * 0.85,
        cx - w * 0.05, base - h * 1.2, cx + w * 0.25, base - h * 0.9,
        cx + w * 0.62, base - h * 0.8, cx + w / 2, base, cx, base + 4, cx - w / 2, base), fill, st.INK, 3)]
    items.append(path("M %g %g Q %g %g %g %g" % (cx - w * 0.3, base - h * 0.4, cx - w * 0.1, base - h * 0.6,
                                                  cx + w * 0.05, base - h * 0.45), None, dark, 3))
    if berries:
        for dx, dy in ((-0.25, 0.5), (0.1, 0.7), (0.3, 0.45), (-0.05, 0.3)):
            items.append(circle(cx + dx * w, base - dy * h, max(4, w * 0.025), berries, st.INK, 1.5))
    return items


def grass_tufts(x0, x1, y, every=70, h=22, fill=GRASS_DARK, seed=0):
    items = []
    x = x0 + (seed * 37) % every
    i = seed
    while x < x1:
        hh = h * (0.7 + 0.3 * ((i * 7) % 5) / 4)
        items.append(path("M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g Z" % (
            x - 12, y, x - 10, y - hh * 0.7, x - 4, y - 4, x, y - hh, x + 4, y - 4, x + 11, y - hh * 0.6, x + 12, y),
            fill, None))
        x += every * (0.7 + 0.6 * ((i * 13) % 7) / 6)
        i += 1
    return items


def mushroom(cx, base, h, cap_w, cap=st.RED, stalk=st.CREAM, spots=st.WHITE, droop=0.55):
    """A toadstool: stalk and a domed cap with spots."""
    sw = cap_w * 0.28
    cap_y = base - h
    items = [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" % (
        cx - sw / 2, base, cx - sw * 0.4, base - h * 0.5, cx - sw * 0.35, cap_y + 4,
        cx + sw * 0.35, cap_y + 4, cx + sw * 0.4, base - h * 0.5, cx + sw / 2, base), stalk, st.INK, 3)]
    items.append(path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
        cx - cap_w / 2, cap_y + cap_w * 0.08, cx - cap_w * 0.5, cap_y - cap_w * droop, cx, cap_y - cap_w * droop,
        cx + cap_w * 0.5, cap_y - cap_w * droop, cx + cap_w / 2, cap_y + cap_w * 0.08,
        cx, cap_y + cap_w * 0.16, cx - cap_w / 2, cap_y + cap_w * 0.08), cap, st.INK, 3))
    if spots:
        for dx, dy, r in ((-0.25, 0.25, 0.07), (0.08, 0.38, 0.09), (0.3, 0.18, 0.06), (-0.02, 0.12, 0.05)):
            items.append(circle(cx + dx * cap_w, cap_y - dy * cap_w, r * cap_w, spots, None))
    return items


def signpost(cx, base, h, text_w, arrow_dir, board=st.WOOD_LIGHT):
    """A post with an arrow-shaped board pointing left (-1) or right (1); the board's text is
    added by the caller with T (returned centre)."""
    top = base - h
    items = [rect(cx - 7, top, 14, h, st.WOOD_DARK, st.INK, 3)]
    bw, bh = text_w, 44
    by = top + 16
    if arrow_dir > 0:
        pts = [(cx - bw / 2, by), (cx + bw / 2, by), (cx + bw / 2 + 24, by + bh / 2), (cx + bw / 2, by + bh),
               (cx - bw / 2, by + bh)]
    else:
        pts = [(cx + bw / 2, by), (cx - bw / 2, by), (cx - bw / 2 - 24, by + bh / 2), (cx - bw / 2, by + bh),
               (cx + bw / 2, by + bh)]
    items.append(poly(pts, board, st.INK, 3))
    return items, (cx, by + bh / 2)


def signpost_exit(text, post, arrow, at, width=110, under=()):
    """The children of a way out along a path: a signpost with the place's name, an arrow of light
    on the ground and the walk-to point. post is (x, base, height, direction -1 or 1), arrow is
    (x, y, direction, size) and at the walk-to point; `under` are shape items drawn beneath."""
    x, base, h, direction = post
    board, (cx, cy) = signpost(x, base, h, width, direction)
    kids = [S(list(under))] if under else []
    return kids + [S(light_arrow(*arrow)), S(board), T(text, cx - width / 2, cy - 16, width, 30, 20, st.INK, True, "center"),
                   stand(*at), shimmer(x, base - h - 14)]


def light_arrow(cx, cy, direction, s=1.0, color=LAMPLIGHT):
    """A glowing chevron on the ground pointing left, right, up or down: the mark of a way out."""
    d = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}[direction]

    def P(a, b):  # a along the arrow, b across it
        return (cx + (a * d[0] - b * d[1]) * s, cy + (a * d[1] + b * d[0]) * s * (0.55 if d[1] == 0 else 1))

    chevron = [P(-34, -30), P(2, -30), P(36, 0), P(2, 30), P(-34, 30), P(-2, 0)]
    return [
        ellipse(cx, cy, 60 * s, 34 * s if d[1] == 0 else 60 * s, color, None, opacity=0.35),
        poly(chevron, color, st.GOLD_DARK, 3, opacity=0.9),
    ]
