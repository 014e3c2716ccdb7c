#!/usr/bin/env python3
"""Writes our art library (assets/library/) and sound recipes (assets/sounds/) from the drawing
code in art/. See README.md.

    python3 tools/artgen/artgen.py           write every file that changed
    python3 tools/artgen/artgen.py --check   only report files that are out of date (exit 1)
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from artlib.lib import Library, write_files  # noqa: E402
from art import ads, hero, hud, items, overlays, scenes, screens  # noqa: E402
import sounds  # noqa: E402

MODULES = [hero, hud, screens, items, overlays, scenes, ads]


def build():
    lib = Library()
    for module in MODULES:
        module.build(lib)
    return lib


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="report stale files, write nothing")
    parser.add_argument("--root", default=os.path.normpath(os.path.join(HERE, "..", "..")),
                        help="the repository root")
    args = parser.parse_args()

    lib = build()
    stale = ["assets/library/" + rel for rel in
             write_files(lib.render(), os.path.join(args.root, "assets", "library"), args.check)]
    stale += ["assets/sounds/" + rel for rel in
              write_files(sounds.render(), os.path.join(args.root, "assets", "sounds"), args.check)]
    for rel in stale:
        print(("out of date: " if args.check else "wrote ") + rel)
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
