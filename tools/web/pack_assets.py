#!/usr/bin/python3
"""Lays out a folder of the game's assets for a web page's package, as small as it reads the same.

    pack_assets.py --out DIR [--skip NAME]... SOURCE...

Each SOURCE is a folder, whose files and folders go into DIR (but for those at its top that are
named with --skip), or a file, which goes into DIR by its name. A JSON file goes in
without the whitespace between its tokens: every string and number keeps its very text, so a
reader sees what it sees in the source (the test of that is made on every file, and the build
fails if it does not hold). A file that is no JSON, or not valid JSON, goes in as it is. DIR is
laid anew each time, so a file that left the sources leaves the package too.
"""
import argparse
import json
import os
import re
import shutil
import sys

# A string (kept whole, escapes and all) or a run of JSON's whitespace (dropped).
TOKENS = re.compile(r'("(?:[^"\\]|\\.)*")|[ \t\n\r]+', re.S)


def minified(text):
    return TOKENS.sub(lambda m: m.group(1) or "", text)


def read_exactly(text):
    # Numbers as their text and objects as lists of pairs: nothing a reader could see is folded.
    return json.loads(text, object_pairs_hook=list, parse_float=str, parse_int=str, parse_constant=str)


def pack(source, target):
    if not source.endswith(".json"):
        shutil.copyfile(source, target)
        return
    with open(source, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
        whole = read_exactly(text)
    except (UnicodeDecodeError, ValueError):
        shutil.copyfile(source, target)
        return
    small = minified(text)
    if read_exactly(small) != whole:
        raise SystemExit(f"pack_assets: {source} does not read the same without its whitespace")
    with open(target, "w", encoding="utf-8", newline="") as f:
        f.write(small)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--skip", action="append", default=[])
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    os.makedirs(args.out)
    for source in args.sources:
        if not os.path.isdir(source):
            pack(source, os.path.join(args.out, os.path.basename(source)))
            continue
        for folder, subfolders, names in os.walk(source):
            rel = os.path.relpath(folder, source)
            if rel == ".":
                subfolders[:] = [d for d in subfolders if d not in args.skip]
                names = [n for n in names if n not in args.skip]
            subfolders.sort()
            target = os.path.normpath(os.path.join(args.out, rel))
            os.makedirs(target, exist_ok=True)
            for name in sorted(names):
                pack(os.path.join(folder, name), os.path.join(target, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
