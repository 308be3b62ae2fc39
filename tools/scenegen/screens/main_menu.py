"""The main menu: play, shop, settings, quit and the no-ads offer."""
from ..blocks import call, obj, rect
from ..menus import menu_scene
from ..palette import ACCENT_DARK, MUTED
from ..ui import SAFE, button, label, on


def logo():
    return obj("Logo", rect((0.5, 1), (0, -225), (1200, 220)), children=[
        label("Name", "rollball", 190, ACCENT_DARK, box=(1200, 220), shadow=6)])


def buttons():
    c = on("Menu", "MainMenuController")
    light = "ui/button_light"
    return [
        button("Play", "Play", c("StartGame"), pos=(0, 40), size=(640, 170), font=76),
        button("Shop", "Shop", c("ChoosePlayer"), prefab=light, pos=(-190, -150), size=(360, 140)),
        button("Settings", "Settings", c("Settings"), prefab=light, pos=(190, -150), size=(360, 140)),
        button("Quit", "Quit", c("QuitGame"), prefab=light, pos=(0, -310), size=(300, 124), font=46),
        button("RemoveAds", "No ads", [call("Menu", "RemoveADS", "Open")], prefab=light,
               anchor=(1, 1), pos=(-(SAFE + 140), -(SAFE + 10)), size=(280, 124), font=44),
    ]


def main_menu():
    tagline = label("Tagline", "roll, jump and collect across 47 sky courses", 44, MUTED,
                    anchor=(0.5, 1), pos=(0, -368), box=(1400, 70))
    return menu_scene([{"type": "MainMenuController"}, {"type": "RemoveADS"}], [logo(), tagline] + buttons())


def scenes(catalogue):
    return {"MainMenu": main_menu()}
