"""The settings screen: which side the joystick is on."""
from ..blocks import call, image, obj, rect, stretch
from ..menus import menu_scene
from ..palette import ACCENT, INK, MUTED, WHITE, pastel
from ..ui import back_button, dot, label, title


def phone(joystick_left):
    side = -1 if joystick_left else 1
    return obj("Phone", rect((0.5, 1), (0, -70), (400, 210), pivot=(0.5, 1)), image(INK, 40, 0, False), children=[
        obj("Screen", stretch(12), image([0.80, 0.88, 1.0, 1], 30, 0, False)),
        dot("Pad", side * 110, -14, 110, [1, 1, 1, 0.85], 0),
        dot("Knob", side * 110, -14, 54, ACCENT, 0),
        dot("Ball", -side * 70, 10, 46, pastel("peach"), 0),
    ])


def in_use_badge():
    return obj("Saved", rect((0.5, 1), (0, 0), (240, 76), pivot=(0.5, 0.5)), image(ACCENT, 38, 6, False),
               active=False, children=[label("Text", "In use", 40, WHITE, box=(240, 76))])


def control_card(name, caption, op, x, joystick_left):
    return {"prefab": "ui/card", "name": name,
            "set": {"UiRect.anchoredPosition": [x, -20], "UiRect.sizeDelta": [560, 460],
                    "Button.onClick": [call("Menu", "ControllController", op)],
                    "Label/Text.text": caption, "Label/UiRect.anchorMin": [0, 0],
                    "Label/UiRect.anchorMax": [1, 0], "Label/UiRect.pivot": [0.5, 0],
                    "Label/UiRect.anchoredPosition": [0, 60], "Label/UiRect.sizeDelta": [0, 100]},
            "children": [phone(joystick_left), in_use_badge()]}


def settings():
    ui = [
        title("Controls"),
        label("Hint", "Which side should the joystick be on?", 46, MUTED, anchor=(0.5, 1), pos=(0, -235),
              box=(1400, 70)),
        back_button([call("Menu", "BackToMenu", "BackMenu")]),
        control_card("LeftControl", "Left", "LeftControl", -320, True),
        control_card("RightControl", "Right", "RightControl", 320, False),
    ]
    menu = [{"type": "ControllController"}, {"type": "BackToMenu"},
            {"type": "SavedControlDisplay", "leftMarker": "UI/LeftControl/Saved", "rightMarker": "UI/RightControl/Saved"}]
    return menu_scene(menu, ui)


def scenes(catalogue):
    return {"Settings": settings()}
