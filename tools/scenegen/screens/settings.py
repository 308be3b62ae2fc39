"""The settings screen: which side the joystick is on, and the options (sound-effects and music
volume, fullscreen, render quality)."""
from ..blocks import call, image, obj, rect, stretch
from ..menus import menu_scene
from ..palette import ACCENT, INK, MUTED, PANEL, WHITE, pastel
from ..ui import back_button, button, dot, label, title

TRACK = [0.86, 0.85, 0.95, 1]
# Rows of the options panel, from the top, with room round each control for its focus ring.
ROW_Y = [130, 0, -130, -260]


def phone(joystick_left):
    side = -1 if joystick_left else 1
    return obj("Phone", rect((0.5, 1), (0, -60), (330, 180), pivot=(0.5, 1)), image(INK, 36, 0, False), children=[
        obj("Screen", stretch(10), image([0.80, 0.88, 1.0, 1], 28, 0, False)),
        dot("Pad", side * 92, -12, 92, [1, 1, 1, 0.85], 0),
        dot("Knob", side * 92, -12, 46, ACCENT, 0),
        dot("Ball", -side * 60, 8, 40, pastel("peach"), 0),
    ])


def in_use_badge():
    return obj("Saved", rect((0.5, 1), (0, 0), (240, 76), pivot=(0.5, 0.5)), image(ACCENT, 38, 6, False),
               active=False, children=[label("Text", "In use", 40, WHITE, box=(240, 76))])


def control_card(name, caption, op, x, joystick_left):
    return {"prefab": "ui/card", "name": name,
            "set": {"UiRect.anchoredPosition": [x, -60], "UiRect.sizeDelta": [390, 400],
                    "Button.onClick": [call("Menu", "ControllController", op)],
                    "Label/Text.text": caption, "Label/UiRect.anchorMin": [0, 0],
                    "Label/UiRect.anchorMax": [1, 0], "Label/UiRect.pivot": [0.5, 0],
                    "Label/UiRect.anchoredPosition": [0, 50], "Label/UiRect.sizeDelta": [0, 100]},
            "children": [phone(joystick_left), in_use_badge()]}


def slider(name, op, y):
    """A volume slider: a wide invisible hit area (a touch target) over a thin track."""
    on_change = [call("Menu", "SettingsOptions", op)]
    return obj(name, rect(pos=(190, y), size=(420, 110)), image([1, 1, 1, 0], 0),
               {"type": "Slider", "interactable": True, "value": 1, "fill": "UI/Options/%s/Fill" % name,
                "handle": "UI/Options/%s/Handle" % name,
                "onValueChanged": on_change},
               children=[
                   obj("Track", rect((0, 0.42), (0, 0), (0, 0), anchor_max=(1, 0.58)), image(TRACK, 10, 0, False)),
                   obj("Fill", rect((0, 0.42), (0, 0), (0, 0), anchor_max=(1, 0.58)), image(ACCENT, 10, 0, False)),
                   obj("Handle", rect((1, 0.5), (0, 0), (64, 64)), image(WHITE, 32, 6, False), children=[
                       obj("Dot", rect(size=(28, 28)), image(ACCENT, 14, 0, False))]),
               ])


def row_label(name, caption, y):
    return label(name, caption, 48, INK, pos=(-200, y), box=(400, 90), align="Left")


def options_panel():
    fullscreen = button("Fullscreen", "Off", [call("Menu", "SettingsOptions", "ToggleFullscreen")],
                        prefab="ui/button_light", pos=(190, ROW_Y[2]), size=(260, 110), font=48)
    quality = button("Quality", "Auto", [call("Menu", "SettingsOptions", "NextQuality")],
                     prefab="ui/button_light", pos=(190, ROW_Y[3]), size=(260, 110), font=48)
    return obj("Options", rect(pos=(430, -60), size=(900, 680)), image(PANEL, 56, 12, False), children=[
        label("Heading", "Sound and screen", 52, MUTED, anchor=(0.5, 1), pos=(0, -60), box=(800, 80)),
        row_label("SfxLabel", "Sound effects", ROW_Y[0]), slider("Sfx", "SfxChanged", ROW_Y[0]),
        row_label("MusicLabel", "Music", ROW_Y[1]), slider("Music", "MusicChanged", ROW_Y[1]),
        row_label("FullscreenLabel", "Fullscreen", ROW_Y[2]), fullscreen,
        row_label("QualityLabel", "Quality", ROW_Y[3]), quality,
    ])


def settings():
    ui = [
        title("Settings"),
        label("Hint", "Joystick side", 52, MUTED, pos=(-520, 300), box=(800, 80)),
        back_button([call("Menu", "BackToMenu", "BackMenu")]),
        control_card("LeftControl", "Left", "LeftControl", -725, True),
        control_card("RightControl", "Right", "RightControl", -315, False),
        options_panel(),
    ]
    menu = [{"type": "ControllController"}, {"type": "BackToMenu"},
            {"type": "SavedControlDisplay", "leftMarker": "UI/LeftControl/Saved", "rightMarker": "UI/RightControl/Saved"},
            {"type": "SettingsOptions", "sfxSlider": "UI/Options/Sfx", "musicSlider": "UI/Options/Music",
             "fullscreenText": "UI/Options/Fullscreen/Label", "qualityText": "UI/Options/Quality/Label"}]
    return menu_scene(menu, ui)


def scenes(catalogue):
    return {"Settings": settings()}
