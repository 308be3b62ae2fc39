"""The scene catalogue, assets/scenes/catalogue.json: hand-kept data that the generators read
(build index, name and file of every scene). Nothing here writes it."""
import json
import os
import re

PATH = "assets/scenes/catalogue.json"


class Catalogue:
    def __init__(self, rows):
        self.rows = rows
        self.by_name = {row_name(r): r for r in rows}

    def file(self, name):
        """The file of the named scene, relative to assets/scenes/."""
        if name not in self.by_name:
            raise SystemExit("catalogue: no scene named %s (add its row to %s)" % (name, PATH))
        return self.by_name[name]["file"]

    def names(self):
        return [row_name(r) for r in self.rows]


def row_name(row):
    """A row's name; a row without one is named after its file."""
    return row.get("name") or os.path.splitext(os.path.basename(row["file"]))[0]


def load(root):
    with open(os.path.join(root, PATH)) as f:
        return Catalogue(json.load(f)["scenes"])


def level_number(name):
    """N for a row named "LevelN", else None."""
    m = re.fullmatch(r"Level(\d+)", name)
    return int(m.group(1)) if m else None
