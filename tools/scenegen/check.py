"""Compares what the generators make with the committed files: the first file that differs,
is extra (committed but not made) or is missing (made but not committed).

    python3 -m scenegen.check MADE_DIR ROOT   (MADE_DIR: the output of generate.py --out)
"""
import os
import sys

from .build import hand_kept
from .output import dumps

FOLDERS = ("assets/scenes", "assets/prefabs")


def contents(files):
    """{path: data} as {path: file text}."""
    return {p: dumps(d) for p, d in files.items()}


def committed(root):
    """Paths of the files under the generated folders, relative to root."""
    out = set()
    for folder in FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            out |= {os.path.relpath(os.path.join(base, n), root) for n in names}
    return out


def read(path):
    with open(path) as f:
        return f.read()


def differences(made_files, root):
    """(kind, path) for every difference, in path order: kind is differs, extra or missing.
    made_files: {path: file text} of what the generators make."""
    have = committed(root)
    made = set(made_files)
    kept = hand_kept(root) - made
    out = [("missing", p) for p in made - have] + [("extra", p) for p in have - made - kept]
    out += [("differs", p) for p in made & have if read(os.path.join(root, p)) != made_files[p]]
    return sorted(out, key=lambda d: d[1])


def stale(files, root):
    """Committed files in the generated folders that nothing makes or keeps any more."""
    return sorted(p for kind, p in differences(contents(files), root) if kind == "extra")


WHAT = {"differs": "differs from what the generators make", "extra": "is committed but nothing generates it",
        "missing": "is generated but not committed"}


def main(made_dir, root):
    diffs = differences({p: read(os.path.join(made_dir, p)) for p in committed(made_dir)}, root)
    if diffs:
        kind, path = diffs[0]
        more = " (and %d more)" % (len(diffs) - 1) if len(diffs) > 1 else ""
        sys.exit("generated files out of date: %s %s%s; run python3 tools/generate.py" % (path, WHAT[kind], more))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
