"""Placeholder cards for the catalogue's scenes that are not built yet: a title, a note and the
way back to the main menu. A row gets one while its file is under placeholders/, and a level
row while its level has no description under tools/levels/."""
import re

from .blocks import call, image, obj, rect
from .menus import menu_scene
from .palette import ACCENT_DARK, MUTED, PANEL
from .ui import button, label

CARD = "PlaceholderCard"

CARDS = {
    "Shopping": ("Player shop", "Twenty balls to buy, win and try."),
    "MagicShopping": ("Magic shop", "Three trails to win with rewarded videos."),
}
PATTERNS = [
    (r"Level(\d+)", lambda n: ("Level %s" % n, "This course is still being built.")),
    (r"MagicPreview(\d+)", lambda k: ("Trail %s preview" % k, "A look at this trail in motion.")),
    (r"PlayerPreview(\d+)", lambda i: ("Ball preview", "Scene %s: a ball to try out." % i)),
]


def card_text(name):
    """(heading, note) of a scene's placeholder."""
    if name in CARDS:
        return CARDS[name]
    for pattern, make in PATTERNS:
        m = re.fullmatch(pattern, name)
        if m:
            return make(m.group(1))
    return (name, "This scene is still being built.")


def placeholder(name):
    heading, note = card_text(name)
    back = button("Back", "Main menu", [call("Menu", "BackToMenu", "BackMenu")], anchor=(0.5, 0),
                  pos=(0, 130), size=(520, 150), font=60)
    back["set"]["Button.cancel"] = True
    ui = [
        obj(CARD, rect(pos=(0, 20), size=(1000, 560)), image(PANEL, 64, 14), children=[
            label("Heading", heading, 84, ACCENT_DARK, anchor=(0.5, 1), pos=(0, -110), box=(920, 120)),
            label("Note", note, 44, MUTED, pos=(0, 10), box=(860, 130)),
            back,
        ]),
    ]
    return menu_scene([{"type": "BackToMenu"}], ui)
