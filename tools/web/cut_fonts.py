#!/usr/bin/python3
"""Cuts the game's fonts down to the characters its text can use, for the web pages.

    cut_fonts.py --out DIR --characters FILE --font FONT... --text-from PATH...

The characters are printable ASCII and Latin-1, and every other character that appears in the
files or folders given with --text-from (the content tables, the screens' art, the messages):
they are written to FILE, one line of UTF-8. Each font is cut with fontTools' subsetter keeping
every layout feature (kerning, ligatures) and the hinting, so that the browser lays out and draws
every one of those characters as it does with the whole font. Fails when a cut font lacks a
character that the whole font has.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT_FILES = (".cpp", ".h", ".json")


def characters(paths):
    found = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    for path in paths:
        files = [path]
        if os.path.isdir(path):
            files = [os.path.join(d, f) for d, _, names in os.walk(path) for f in names if f.endswith(TEXT_FILES)]
        for name in sorted(files):
            with open(name, encoding="utf-8") as f:
                found |= {c for c in f.read() if ord(c) > 0x7E}
    # Lines and tabs are laid out by the game, never drawn.
    return "".join(sorted(c for c in found if c not in "\n\r\t"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--characters", required=True)
    parser.add_argument("--font", nargs="+", required=True)
    parser.add_argument("--text-from", nargs="+", required=True)
    args = parser.parse_args()

    text = characters(args.text_from)
    os.makedirs(args.out, exist_ok=True)
    with open(args.characters, "w", encoding="utf-8") as f:
        f.write(text)
    missing = []
    for font in args.font:
        out = os.path.join(args.out, os.path.basename(font))
        subset.main([font, "--text-file=" + args.characters, "--output-file=" + out, "--layout-features=*",
                     "--name-IDs=*", "--name-languages=*", "--notdef-outline", "--drop-tables+=FFTM"])
        whole = TTFont(font).getBestCmap()
        cut = TTFont(out).getBestCmap()
        missing += [f"{os.path.basename(font)}: U+{ord(c):04X}" for c in text if ord(c) in whole and ord(c) not in cut]
    if missing:
        print("cut_fonts: the cut fonts lack " + ", ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
