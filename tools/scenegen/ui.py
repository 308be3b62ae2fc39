"""The interface kit: the shared interface prefabs (ui/*) and the helpers that place them."""
from .blocks import call, image, obj, rect, stretch, text
from .palette import ACCENT, ACCENT_DARK, INK, PANEL, WHITE

# Sort orders: menus, then the loading screen, the fade, and above all the ad service's canvases
# (banner 900, full-screen ads 1000).
MENU_ORDER = 0
LOADING_ORDER = 800
FADE_ORDER = 950

# A phone's rounded corners and notch: nothing within this many reference units of an edge.
SAFE = 110


def label(name, value, size, color, anchor=(0.5, 0.5), pos=(0, 0), box=(900, 100), align="Center", shadow=0):
    return obj(name, rect(anchor, pos, box), text(value, size, color, align, shadow))


def dot(name, x, y, d, color, shadow=8):
    """A round image of diameter d at (x, y)."""
    return obj(name, rect(pos=(x, y), size=(d, d)), image(color, d / 2, shadow, raycast=False))


def button(name, caption, on_click, prefab="ui/button", anchor=(0.5, 0.5), pos=(0, 0), size=None,
           pivot=None, font=None, children=None):
    """A button prefab placed at pos, its caption and its onClick set."""
    s = {"UiRect.anchorMin": list(anchor), "UiRect.anchorMax": list(anchor),
         "UiRect.anchoredPosition": list(pos), "Button.onClick": on_click, "Label/Text.text": caption}
    if size:
        s["UiRect.sizeDelta"] = list(size)
    if pivot:
        s["UiRect.pivot"] = list(pivot)
    if font:
        s["Label/Text.fontSize"] = font
    return placed(prefab, name, s, children)


def first_focus(b):
    """Keys start from this button when nothing is selected yet."""
    b["set"]["Button.firstFocus"] = True
    return b


def placed(prefab, name, s, children=None):
    """An instance of an interface prefab with its overrides (and children added below it)."""
    o = {"prefab": prefab, "name": name, "set": s}
    if children:
        o["children"] = children
    return o


def back_button(on_click):
    """The top-left back button; Escape, B and Back press it."""
    b = button("Back", "Back", on_click, prefab="ui/back_button", anchor=(0, 1),
               pos=(SAFE + 130, -(SAFE + 10)))
    b["set"]["Button.cancel"] = True
    return b


def canvas(name, children, order=MENU_ORDER, active=True):
    return obj(name, {"type": "Canvas", "sortOrder": order}, children=children, active=active, layer="UI")


def title(value, y=-(SAFE - 10), size=84):
    return {"prefab": "ui/title", "name": "Title",
            "set": {"UiRect.anchoredPosition": [0, y], "Text.text": value, "Text.fontSize": size}}


def on(target, component):
    """A function of an operation name giving the onClick list that calls it."""
    return lambda op: [call(target, component, op)]


# The prefabs


def pressable(name, box, color, radius, shadow, font, ink, **button_fields):
    return obj(name, box, image(color, radius, shadow), dict({"type": "Button", "clickSound": "click"}, **button_fields),
               children=[obj("Label", stretch(), text("Button", font, ink))])


def prefabs():
    return {
        "ui/button": pressable("Button", rect(size=(620, 160)), ACCENT, 56, 10, 68, WHITE),
        "ui/button_light": pressable("Button", rect(size=(360, 140)), PANEL, 48, 8, 52, INK),
        "ui/back_button": pressable("Back", rect((0, 1), (0, 0), (260, 124)), PANEL, 62, 8, 48, ACCENT_DARK),
        "ui/title": obj("Title", rect((0.5, 1), (0, -120), (1400, 140)), text("Title", 88, ACCENT_DARK)),
        "ui/card": pressable("Card", rect(size=(560, 500)), [1, 1, 1, 0.97], 60, 14, 64, INK, pressedScale=0.97),
    }
