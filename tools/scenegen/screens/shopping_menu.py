"""The shopping menu: a card for the balls and one for the trails."""
from ..blocks import obj, rect
from ..menus import menu_scene
from ..palette import ACCENT, MUTED, pastel
from ..ui import back_button, dot, label, on, title

TRAIL = [0.455, 0.353, 0.941]  # the accent, fading


def shop_card(name, caption, note, on_click, x, icon):
    return {"prefab": "ui/card", "name": name,
            "set": {"UiRect.anchoredPosition": [x, 10], "Button.onClick": on_click,
                    "Label/Text.text": caption, "Label/UiRect.anchorMin": [0, 0],
                    "Label/UiRect.anchorMax": [1, 0], "Label/UiRect.pivot": [0.5, 0],
                    "Label/UiRect.anchoredPosition": [0, 110], "Label/UiRect.sizeDelta": [0, 90]},
            "children": [obj("Icon", rect((0.5, 1), (0, -60), (300, 240), pivot=(0.5, 1)), children=icon),
                         label("Note", note, 38, MUTED, anchor=(0.5, 0), pos=(0, 70), box=(480, 60))]}


def balls_icon():
    return [dot("Back1", -90, -10, 130, pastel("mint")), dot("Back2", 90, -10, 130, pastel("peach")),
            dot("Front", 0, 10, 190, ACCENT, 12), dot("Shine", -40, 55, 46, [1, 1, 1, 0.55], 0)]


def trails_icon():
    return [dot("T1", -110, -40, 70, TRAIL + [0.25], 0), dot("T2", -55, -15, 100, TRAIL + [0.45], 0),
            dot("T3", 10, 15, 130, TRAIL + [0.7], 0), dot("Ball", 90, 40, 160, pastel("lemon"), 10)]


def shopping_menu():
    c = on("Menu", "ShoppingMenuController")
    ui = [
        title("Shop"),
        back_button(c("BackToMenu")),
        shop_card("Players", "Balls", "20 balls to collect", c("ChoosePlayer"), -320, balls_icon()),
        shop_card("Magics", "Trails", "3 magic trails", c("ChooseMagic"), 320, trails_icon()),
    ]
    return menu_scene([{"type": "ShoppingMenuController"}], ui)


def scenes(catalogue):
    return {"ShoopingMenu": shopping_menu()}
