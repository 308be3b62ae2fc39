"""The level selection: one grid of 47 level buttons, each with its lock marker."""
from ..blocks import call, image, obj, rect, stretch, text
from ..menus import menu_scene
from ..palette import ACCENT_DARK, WHITE
from ..ui import back_button, title

COLS, STEP, CELL = 10, 140, 124
LEVELS = 47
LOCK = [0.83, 0.84, 0.93, 0.97]


def lock():
    """The lock marker: drawn over the button as a sibling, so a press on a shown lock reaches no
    button and a locked level cannot be started from here."""
    return obj("Lock", stretch(), image(LOCK, 36), active=False, children=[
        obj("Shackle", rect(pos=(0, 16), size=(52, 60)), image(WHITE, 26)),
        obj("Hole", rect(pos=(0, 12), size=(26, 40)), image([0.83, 0.84, 0.93, 1], 13)),
        obj("Body", rect(pos=(0, -16), size=(72, 54)), image(WHITE, 14)),
        obj("Keyhole", rect(pos=(0, -14), size=(14, 22)), image([0.62, 0.62, 0.78, 1], 7)),
    ])


def prefabs():
    cell = obj("Level", rect(size=(CELL, CELL)), children=[
        obj("Button", stretch(), image(WHITE, 36, 6), {"type": "Button", "clickSound": "click"},
            children=[obj("Label", stretch(), text("1", 54, ACCENT_DARK))]),
        lock(),
    ])
    return {"ui/level_cell": cell}


def cell(n):
    row, col = divmod(n - 1, COLS)
    op = "LevelOne" if n == 1 else "Level%d" % n
    return {"prefab": "ui/level_cell", "name": "L%d" % n,
            "set": {"UiRect.anchoredPosition": [(col - (COLS - 1) / 2) * STEP, -row * STEP],
                    "Button/Button.onClick": [call("Menu", "ChooseLevels", op)],
                    "Button/Label/Text.text": str(n)}}


def level_selection():
    # Row 0 clears the back button; row 4 stays above the banner strip (122 units high).
    grid = obj("Grid", rect((0.5, 1), (0, -250), (COLS * STEP, 5 * STEP)),
               children=[cell(n) for n in range(1, LEVELS + 1)])
    ui = [title("Choose a level"), back_button([call("Menu", "ChooseLevels", "BackToMenu")]), grid]
    locks = ["UI/Grid/L%d/Lock" % n for n in range(1, LEVELS + 1)]
    return menu_scene([{"type": "ChooseLevels", "lockLevels": locks}], ui)


def scenes(catalogue):
    return {"ChooseLevels": level_selection()}
