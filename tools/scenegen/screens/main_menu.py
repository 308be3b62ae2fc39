"""The main menu: play, shop, settings, quit (after asking) and the no-ads offer."""
from ..blocks import call, image, obj, rect, stretch
from ..menus import menu_scene
from ..palette import ACCENT_DARK, CARD, DIM, MUTED
from ..ui import SAFE, button, first_focus, label, on


def logo():
    return obj("Logo", rect((0.5, 1), (0, -225), (1200, 220)), children=[
        label("Name", "rollball", 190, ACCENT_DARK, box=(1200, 220), shadow=6)])


def buttons():
    c = on("Menu", "MainMenuController")
    light = "ui/button_light"
    return [
        first_focus(button("Play", "Play", c("StartGame"), pos=(0, 40), size=(640, 170), font=76)),
        button("Shop", "Shop", c("ChoosePlayer"), prefab=light, pos=(-190, -150), size=(360, 140)),
        button("Settings", "Settings", c("Settings"), prefab=light, pos=(190, -150), size=(360, 140)),
        cancel(button("Quit", "Quit", [call("Menu", "QuitConfirm", "Ask")], prefab=light, pos=(0, -310),
                      size=(300, 124), font=46)),
        button("RemoveAds", "No ads", [call("Menu", "RemoveADS", "Open")], prefab=light,
               anchor=(1, 1), pos=(-(SAFE + 140), -(SAFE + 10)), size=(280, 124), font=44),
    ]


def cancel(b):
    """Escape, B and Back press this button while nothing covers it."""
    b["set"]["Button.cancel"] = True
    return b


def quit_dialog():
    """Asked before the game ends: quitting is one press away, staying is the default way back."""
    return obj("QuitDialog", stretch(), image(DIM, 0), active=False, children=[
        obj("Card", rect(size=(900, 520)), image(CARD, 64, 14), children=[
            label("Question", "Quit rollball?", 84, ACCENT_DARK, anchor=(0.5, 1), pos=(0, -110), box=(820, 120)),
            label("Note", "Your progress is saved.", 44, MUTED, anchor=(0.5, 1), pos=(0, -210), box=(820, 70)),
            first_focus(cancel(button("Stay", "Stay", [call("Menu", "QuitConfirm", "Stay")],
                                      pos=(-190, -120), size=(340, 140), font=60))),
            button("Quit", "Quit", [call("Menu", "MainMenuController", "QuitGame")], prefab="ui/button_light",
                   pos=(190, -120), size=(340, 140), font=56),
        ])])


def main_menu():
    tagline = label("Tagline", "roll, collect coins and dodge hazards across 47 sky courses", 44, MUTED,
                    anchor=(0.5, 1), pos=(0, -368), box=(1500, 70))
    return menu_scene([{"type": "MainMenuController"}, {"type": "RemoveADS"},
                       {"type": "QuitConfirm", "dialog": "UI/QuitDialog"}],
                      [logo(), tagline] + buttons() + [quit_dialog()])


def scenes(catalogue):
    return {"MainMenu": main_menu()}
