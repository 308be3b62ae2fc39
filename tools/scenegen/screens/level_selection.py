"""The level selection: one grid of 47 level buttons, each with its lock marker, and on each
open level its records: a done mark, the best time and the coins got of the level's total."""
import os

from ..blocks import call, image, obj, rect, stretch, text
from ..level import courses, level_scene
from ..menus import menu_scene
from ..palette import ACCENT_DARK, INK, MUTED, WHITE
from ..ui import back_button, title

COLS, STEP_X, STEP_Y, CELL_W, CELL_H = 10, 168, 140, 160, 132
LEVELS = 47
LOCK = [0.83, 0.84, 0.93, 0.97]
DONE = [0.30, 0.76, 0.52, 1]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


def lock():
    """The lock marker: drawn over the button as a sibling, so a press on a shown lock reaches no
    button and a locked level cannot be started from here; the press shakes it with a soft sound."""
    return obj("Lock", stretch(), image(LOCK, 36), {"type": "LockedCell"}, active=False, children=[
        obj("Shackle", rect(pos=(0, 16), size=(52, 60)), image(WHITE, 26, 0, False)),
        obj("Hole", rect(pos=(0, 12), size=(26, 40)), image([0.83, 0.84, 0.93, 1], 13, 0, False)),
        obj("Body", rect(pos=(0, -16), size=(72, 54)), image(WHITE, 14, 0, False)),
        obj("Keyhole", rect(pos=(0, -14), size=(14, 22)), image([0.62, 0.62, 0.78, 1], 7, 0, False)),
    ])


# A tick drawn as a run of small rounded squares: a short stroke down, a long one up.
TICK = [(-9, 0), (-6, -3), (-3, -6), (0, -3), (3, 0), (6, 3), (9, 6), (12, 9)]


def done_mark():
    """A green round tick in the cell's top right corner."""
    dots = [obj("T%d" % k, rect(pos=(x - 2, y + 1), size=(8, 8)), image(WHITE, 3, 0, False))
            for k, (x, y) in enumerate(TICK)]
    return obj("Done", rect((1, 1), (-26, -26), (42, 42)), image(DONE, 21, 0, False), active=False,
               children=dots)


def prefabs():
    cell = obj("Level", rect(size=(CELL_W, CELL_H)), children=[
        obj("Button", stretch(), image(WHITE, 36, 6), {"type": "Button", "clickSound": "click"},
            children=[obj("Label", rect((0.5, 1), (0, -34), (150, 56)), text("1", 52, ACCENT_DARK)),
                      obj("Best", rect(pos=(0, -10), size=(156, 40)), text("", 36, INK)),
                      obj("Coins", rect(pos=(0, -48), size=(156, 40)), text("", 36, MUTED)),
                      done_mark()]),
        lock(),
    ])
    return {"ui/level_cell": cell}


def cell(n):
    row, col = divmod(n - 1, COLS)
    op = "LevelOne" if n == 1 else "Level%d" % n
    return {"prefab": "ui/level_cell", "name": "L%d" % n,
            "set": {"UiRect.anchoredPosition": [(col - (COLS - 1) / 2) * STEP_X, -row * STEP_Y],
                    "Button/Button.onClick": [call("Menu", "ChooseLevels", op)],
                    "Button/Label/Text.text": str(n)}}


def count_coins(o):
    return (o.get("prefab") == "level/coin") + sum(count_coins(c) for c in o.get("children", []))


def coin_totals():
    """The coins each described level holds (0 for a level not built yet)."""
    totals = [0] * LEVELS
    for n, course in courses(ROOT).items():
        if 1 <= n <= LEVELS:
            totals[n - 1] = sum(count_coins(o) for o in level_scene(course)["objects"])
    return totals


def records():
    cells = ["UI/Grid/L%d/Button/" % n for n in range(1, LEVELS + 1)]
    return {"type": "LevelGridRecords", "doneMarks": [c + "Done" for c in cells],
            "bestTimes": [c + "Best" for c in cells], "coinCounts": [c + "Coins" for c in cells],
            "coinTotals": coin_totals()}


def level_selection():
    # Row 0 clears the back button; row 4 stays above the banner strip (122 units high).
    grid = obj("Grid", rect((0.5, 1), (0, -250), (COLS * STEP_X, 5 * STEP_Y)),
               children=[cell(n) for n in range(1, LEVELS + 1)])
    ui = [title("Choose a level"), back_button([call("Menu", "ChooseLevels", "BackToMenu")]), grid]
    locks = ["UI/Grid/L%d/Lock" % n for n in range(1, LEVELS + 1)]
    return menu_scene([{"type": "ChooseLevels", "lockLevels": locks}, records()], ui)


def scenes(catalogue):
    return {"ChooseLevels": level_selection()}
