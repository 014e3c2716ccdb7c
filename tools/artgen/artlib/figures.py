"""Figures that talk: mouths, a talk cycle, and a builder for a character's `parts` clip.

The engine stops a character's `parts` on its idle label and plays it from its talk label while a
line is up, looping inside the talk stretch. `talking_parts` makes such a clip from a still drawing
and a mouth position; characters with several moods get one idle/talk pair per mood."""

from . import style as st
from .lib import S, ellipse, line, path, symbol


def mouths(cx, cy, s=1.0):
    """Mouth drawings around (cx, cy), about 20 units wide at s = 1."""
    def P(x, y):
        return "%g %g" % (cx + x * s, cy + y * s)

    return {
        "smile": [path("M %s Q %s %s" % (P(-11, -2), P(0, 8), P(11, -2)), None, st.INK, 3 * s)],
        "frown": [path("M %s Q %s %s" % (P(-10, 4), P(0, -5), P(10, 4)), None, st.INK, 3 * s)],
        "flat": [line([(cx - 9 * s, cy), (cx + 9 * s, cy)], st.INK, 3.5 * s)],
        "wide": [ellipse(cx, cy, 9 * s, 7.5 * s, st.RED_DARK, st.INK, 3 * s),
                 ellipse(cx, cy + 4 * s, 5.5 * s, 3 * s, st.PINK, None)],
        "mid": [ellipse(cx, cy, 8 * s, 4 * s, st.RED_DARK, st.INK, 3 * s)],
        "grin": [path("M %s Q %s %s Z" % (P(-12, -5), P(0, 14), P(12, -5)), st.WHITE, st.INK, 3 * s)],
    }


# One talk cycle: the mouth over eight frames (about a quarter second a syllable at 30 frames).
TALK_CYCLE = ["wide", "wide", "mid", "smile", "wide", "mid", "mid", "smile"]


def runs(values):
    """[(frames, value)] for stretches of equal values; frames as the format writes them."""
    out = []
    start = 0
    for i in range(1, len(values) + 1):
        if i == len(values) or values[i] != values[start]:
            out.append((start + 1 if i == start + 1 else [start + 1, i], values[start]))
            start = i
    return out


def talking_parts(still, mouth_at, moods=(("idle", "talking", "smile"),), scale=1.0, over=(), comment=None):
    """A stopped `parts` symbol: for each mood (idle label, talk label, resting mouth) one still
    frame and a talk stretch. `still` is drawn on every frame, the mouth on top, then `over`
    (children such as an eyepatch that must persist over all frames)."""
    mouth = mouths(mouth_at[0], mouth_at[1], scale)
    frames = []
    labels = {}
    for idle, talk, rest in moods:
        labels[idle] = len(frames) + 1
        frames.append(rest)
        labels[talk] = len(frames) + 1
        frames += TALK_CYCLE
    kids = [S(still)] + [S(mouth[kind], frames=f) for f, kind in runs(frames)] + list(over)
    return symbol(kids, frames=len(frames), labels=labels, stopped=True, comment=comment)
