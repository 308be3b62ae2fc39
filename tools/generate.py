#!/usr/bin/env python3
"""Regenerates every generated scene and prefab: the interface and menu prefabs, the level
template, the level elements, the menus and screens, the levels described under tools/levels/,
the previews and a placeholder for each catalogue scene not built yet.

    python3 tools/generate.py            # into the repository (and removes stale files)
    python3 tools/generate.py --out DIR  # into DIR, the repository left alone
    python3 tools/generate.py --info     # also prints each level's racing line length and time

The inputs are the modules of tools/scenegen/, the level descriptions and the hand-kept
catalogue assets/scenes/catalogue.json. See docs/scenes.md, "Generating scenes"."""
import argparse
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

from scenegen.build import everything  # noqa: E402
from scenegen.check import stale  # noqa: E402
from scenegen.course import CourseError  # noqa: E402
from scenegen.level import courses  # noqa: E402
from scenegen.metrics import BALL_SPEED  # noqa: E402
from scenegen.output import write_all  # noqa: E402

ROOT = os.path.dirname(TOOLS)


def remove_stale(files):
    for path in stale(files, ROOT):
        os.remove(os.path.join(ROOT, path))
        print("removed %s (nothing generates it any more)" % path)


def info():
    for n, course in courses(ROOT).items():
        coins = len(course.desc.get("coins", []))
        print("level %d: %.1f units, %.1f s, %d coins" % (n, course.length(), course.length() / BALL_SPEED, coins))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="write into this folder instead of the repository")
    parser.add_argument("--info", action="store_true", help="print each level's racing line length and time")
    args = parser.parse_args()
    try:
        files = everything(ROOT)
        if args.info:
            info()
    except CourseError as e:
        sys.exit(str(e))
    if args.out is None:
        remove_stale(files)
    write_all(files, args.out or ROOT)


if __name__ == "__main__":
    main()
