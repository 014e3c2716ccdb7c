#!/usr/bin/python3
"""Prints what a web edition weighs as it is downloaded: gzip -9 of every file of its folder.

    edition_size.py FOLDER [--limit BYTES]

Fails when the whole passes the limit.
"""
import argparse
import gzip
import os
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--limit", type=int)
    args = parser.parse_args()

    total = 0
    lines = []
    for name in sorted(os.listdir(args.folder)):
        path = os.path.join(args.folder, name)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            raw = f.read()
        packed = len(gzip.compress(raw, compresslevel=9, mtime=0))
        total += packed
        lines.append(f"  {name}: {len(raw):,} bytes, {packed:,} gzipped")
    edition = os.path.basename(os.path.normpath(args.folder))
    print(f"{edition}: {total:,} bytes gzipped")
    print("\n".join(lines))
    if args.limit is not None and total > args.limit:
        print(f"{edition}: {total:,} bytes gzipped, more than the {args.limit:,} it may take", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
