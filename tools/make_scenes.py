#!/usr/bin/env python3
"""Writes the menu-side scenes, their shared prefabs and the scene catalogue.

    python3 tools/make_scenes.py

Generated (and committed): assets/scenes/catalogue.json, startup.json, the menus under
assets/scenes/menus/, the placeholders under assets/scenes/placeholders/ and the prefabs under
assets/prefabs/ui/ and assets/prefabs/menu/. A real scene takes over a placeholder's row when it
is written as levels/levelN.json (level N), when the catalogue already gives that index another
existing file, or when it is written over the placeholder's file (a file without the placeholder
card is never overwritten).
"""
import argparse
import json
import os

from scene_json import (ACCENT, ACCENT_DARK, INK, MUTED, PANEL, ROOT, WHITE, image, obj, rect, stretch,
                        text, write)

SCENES = os.path.join(ROOT, "assets", "scenes")
PREFABS = os.path.join(ROOT, "assets", "prefabs")

NIGHT = [0.192, 0.145, 0.420, 1]  # loading screen and fade: a deep accent
PASTELS = {
    "mint": [0.56, 0.88, 0.76, 1],
    "peach": [1.0, 0.76, 0.60, 1],
    "lemon": [1.0, 0.91, 0.55, 1],
    "pink": [1.0, 0.70, 0.80, 1],
    "sky": [0.62, 0.80, 1.0, 1],
    "lilac": [0.78, 0.72, 1.0, 1],
}

# Sort orders: menus, then the loading screen, the fade, and above all the ad service's canvases
# (banner 900, full-screen ads 1000).
MENU_ORDER = 0
LOADING_ORDER = 800
FADE_ORDER = 950

# A phone's rounded corners and notch: nothing within this many reference units of an edge.
SAFE = 110

# ---------------------------------------------------------------------------------------------
# Helpers


def call(target, component, operation):
    return {"target": target, "component": component, "operation": operation}


def label(name, value, size, color, anchor=(0.5, 0.5), pos=(0, 0), box=(900, 100), align="Center", shadow=0):
    return obj(name, rect(anchor, pos, box), text(value, size, color, align, shadow))


def button(name, caption, on_click, prefab="ui/button", anchor=(0.5, 0.5), pos=(0, 0), size=None,
           pivot=None, font=None, children=None):
    o = {"prefab": prefab, "name": name,
         "set": {"UiRect.anchorMin": list(anchor), "UiRect.anchorMax": list(anchor),
                 "UiRect.anchoredPosition": list(pos), "Button.onClick": on_click,
                 "Label/Text.text": caption}}
    if size:
        o["set"]["UiRect.sizeDelta"] = list(size)
    if pivot:
        o["set"]["UiRect.pivot"] = list(pivot)
    if font:
        o["set"]["Label/Text.fontSize"] = font
    if children:
        o["children"] = children
    return o


def back_button(on_click):
    return button("Back", "Back", on_click, prefab="ui/back_button", anchor=(0, 1),
                  pos=(SAFE + 130, -(SAFE + 10)))


def canvas(name, children, order=MENU_ORDER, active=True):
    return obj(name, {"type": "Canvas", "sortOrder": order}, children=children, active=active, layer="UI")


def title(value, y=-(SAFE - 10), size=84):
    return {"prefab": "ui/title", "name": "Title",
            "set": {"UiRect.anchoredPosition": [0, y], "Text.text": value, "Text.fontSize": size}}


def prefabs():
    label_child = lambda size, color: obj("Label", stretch(), text("Button", size, color))
    write("assets/prefabs/ui/button.json", obj(
        "Button", rect(size=(620, 160)), image(ACCENT, 56, 10), {"type": "Button", "clickSound": "click"},
        children=[label_child(68, WHITE)]))
    write("assets/prefabs/ui/button_light.json", obj(
        "Button", rect(size=(360, 140)), image(PANEL, 48, 8), {"type": "Button", "clickSound": "click"},
        children=[label_child(52, INK)]))
    write("assets/prefabs/ui/back_button.json", obj(
        "Back", rect((0, 1), (0, 0), (260, 124)), image(PANEL, 62, 8), {"type": "Button", "clickSound": "click"},
        children=[label_child(48, ACCENT_DARK)]))
    write("assets/prefabs/ui/title.json", obj(
        "Title", rect((0.5, 1), (0, -120), (1400, 140)), text("Title", 88, ACCENT_DARK)))
    write("assets/prefabs/ui/card.json", obj(
        "Card", rect(size=(560, 500)), image([1, 1, 1, 0.97], 60, 14),
        {"type": "Button", "clickSound": "click", "pressedScale": 0.97},
        children=[label_child(64, INK)]))
    # A level button with its lock marker drawn over it. The marker is a sibling, not a child, so a
    # press on a shown lock reaches no button: locked levels cannot be started from here.
    write("assets/prefabs/ui/level_cell.json", obj(
        "Level", rect(size=(CELL, CELL)),
        children=[
            obj("Button", stretch(), image(WHITE, 36, 6), {"type": "Button", "clickSound": "click"},
                children=[obj("Label", stretch(), text("1", 54, ACCENT_DARK))]),
            obj("Lock", stretch(), image([0.83, 0.84, 0.93, 0.97], 36), active=False, children=[
                obj("Shackle", rect(pos=(0, 16), size=(52, 60)), image(WHITE, 26)),
                obj("Hole", rect(pos=(0, 12), size=(26, 40)), image([0.83, 0.84, 0.93, 1], 13)),
                obj("Body", rect(pos=(0, -16), size=(72, 54)), image(WHITE, 14)),
                obj("Keyhole", rect(pos=(0, -14), size=(14, 22)), image([0.62, 0.62, 0.78, 1], 7)),
            ]),
        ]))
    write("assets/prefabs/menu/backdrop.json", backdrop())


def block(name, pos, scale, color, rot=(0, 0, 0)):
    return obj(name, {"type": "MeshHolder", "mesh": "roundedBox"},
               {"type": "MeshRenderer", "color": color, "gloss": 0.25},
               position=list(pos), scale=list(scale), rotation=list(rot))


def ball(name, pos, size, color, second, pattern):
    return obj(name, {"type": "MeshHolder", "mesh": "sphere"},
               {"type": "MeshRenderer", "color": color, "secondColor": second, "pattern": pattern,
                "patternScale": 2, "gloss": 0.6},
               position=list(pos), scale=[size, size, size])


def spin(seconds, axis=1):
    keys = [[0, [0, 0, 0]], [seconds, [360 if axis == 0 else 0, 360 if axis == 1 else 0, 0]]]
    return {"type": "Animator", "defaultState": "Spin", "states": [
        {"name": "Spin", "length": seconds, "loop": True,
         "tracks": [{"component": "Transform", "field": "localEuler", "keys": keys}]}]}


def bob(seconds, height):
    return {"type": "Animator", "defaultState": "Bob", "states": [
        {"name": "Bob", "length": seconds, "loop": True,
         "tracks": [{"component": "Transform", "field": "localPosition", "ease": "smooth",
                     "keys": [[0, [0, 0, 0]], [seconds / 2, [0, height, 0]], [seconds, [0, 0, 0]]]}]}]}


def backdrop():
    """The menus' world: a soft sky with pastel blocks floating in it and a few balls."""
    p = PASTELS
    return obj("Backdrop", children=[
        obj("Camera", {"type": "Camera", "fieldOfView": 50, "fogStart": 30, "fogEnd": 140,
                       "skyTopColor": [0.42, 0.64, 0.98, 1], "skyHorizonColor": [0.90, 0.93, 1.0, 1],
                       "skyBottomColor": [0.80, 0.84, 1.0, 1]},
            position=[0, 3, -16], rotation=[10, 0, 0]),
        obj("Sun", {"type": "DirectionalLight", "intensity": 1.1, "shadowStrength": 0.45,
                    "shadowDistance": 40}, rotation=[55, -35, 0]),
        obj("Left", children=[
            block("Tile", (0, 0, 0), (3.2, 0.7, 3.2), p["mint"], (0, 20, 0)),
            obj("Hop", bob(3.0, 0.5), children=[
                ball("Ball", (0, 1.05, 0), 1.4, ACCENT, [1, 1, 1, 1], 2)]),
        ], position=[-9.5, -1.2, 6]),
        obj("Right", children=[
            block("Tile", (0, 0, 0), (3.0, 0.7, 3.0), p["peach"], (0, -15, 0)),
            obj("Hop", bob(3.6, 0.4), children=[
                ball("Ball", (0, 1.0, 0), 1.3, p["lemon"], [1.0, 0.55, 0.35, 1], 3)]),
        ], position=[9.5, -0.6, 7]),
        obj("Far", children=[
            block("A", (-17, -6, 30), (5, 1, 5), p["lilac"], (0, 30, 0)),
            block("B", (18, -5, 34), (6, 1, 6), p["sky"], (0, -25, 0)),
            block("C", (-30, -20, 50), (7, 1.2, 7), p["pink"], (0, 10, 0)),
            block("D", (32, -19, 54), (6, 1, 6), p["mint"], (0, 45, 0)),
        ]),
        obj("Spinner", spin(24), children=[
            block("Cube", (0, 0, 0), (1.2, 1.2, 1.2), p["pink"], (20, 0, 30))], position=[-19, 3.5, 16]),
        obj("Spinner2", spin(30), children=[
            block("Cube", (0, 0, 0), (1.0, 1.0, 1.0), p["sky"], (30, 0, 15))], position=[19.5, 0.5, 18]),
    ])


# ---------------------------------------------------------------------------------------------
# Scenes


def startup():
    """Build index 0: the four persistent components, each on its own object."""
    loading = obj("LoadingScreen", stretch(), image(NIGHT), active=False, children=[
        dot("Bubble1", -760, 330, 420, [0.30, 0.23, 0.62, 1], 0),
        dot("Bubble2", 820, -300, 560, [0.26, 0.20, 0.56, 1], 0),
        dot("Bubble3", 600, 380, 160, [0.36, 0.28, 0.74, 1], 0),
        dot("Bubble4", -640, -380, 200, [0.36, 0.28, 0.74, 1], 0),
        label("Brand", "rollball", 150, WHITE, pos=(0, 150), box=(1200, 190), shadow=6),
        label("Caption", "Loading...", 48, [0.86, 0.84, 1.0, 1], pos=(0, 10), box=(900, 70)),
        obj("Bar", rect(pos=(0, -110), size=(960, 44)), image([1, 1, 1, 0.22], 22),
            {"type": "Slider", "fill": "LevelLoader/LoadingScreen/Bar/Fill"}, children=[
                obj("Fill", rect((0, 0), (0, 0), (0, 0), anchor_max=(0, 1)), image(WHITE, 22))]),
    ])
    fade_states = [
        {"name": "FadeIn", "length": 1.0, "tracks": [
            {"component": "UiRect", "field": "alpha", "ease": "smooth", "keys": [[0, 0], [1.0, 1]]}]},
        {"name": "FadeOut", "length": 1.0, "tracks": [
            {"component": "UiRect", "field": "alpha", "ease": "smooth", "keys": [[0, 1], [1.0, 0]]}]},
    ]
    fade = obj("FadePanel", stretch(alpha=0), image(NIGHT), {"type": "Animator", "states": fade_states},
               active=False)
    return {"objects": [
        obj("LevelLoader", {"type": "Canvas", "sortOrder": LOADING_ORDER},
            {"type": "LevelLoader", "loadingScreen": "LevelLoader/LoadingScreen",
             "slider": "LevelLoader/LoadingScreen/Bar"}, children=[loading], layer="UI"),
        obj("SceneFader", {"type": "Canvas", "sortOrder": FADE_ORDER},
            {"type": "SceneFaderAnimation", "fadePanel": "SceneFader/FadePanel",
             "fadeAnim": "SceneFader/FadePanel"}, children=[fade], layer="UI"),
        obj("GameManager", {"type": "GameManager"}),
        obj("AdsManager", {"type": "AdsManager"}),
    ]}


def menu_scene(controller, ui_children, extra=None):
    objects = [{"prefab": "menu/backdrop"}, obj("Menu", controller)] + (extra or [])
    objects.append(canvas("UI", ui_children))
    return {"objects": objects}


def main_menu():
    c = lambda op: [call("Menu", "MainMenuController", op)]
    ui = [
        obj("Logo", rect((0.5, 1), (0, -225), (1200, 220)), children=[
            label("Name", "rollball", 190, ACCENT_DARK, box=(1200, 220), shadow=6),
        ]),
        label("Tagline", "roll, jump and collect across 47 sky courses", 44, MUTED,
              anchor=(0.5, 1), pos=(0, -368), box=(1400, 70)),
        button("Play", "Play", c("StartGame"), pos=(0, 40), size=(640, 170), font=76),
        button("Shop", "Shop", c("ChoosePlayer"), prefab="ui/button_light", pos=(-190, -150), size=(360, 140)),
        button("Settings", "Settings", c("Settings"), prefab="ui/button_light", pos=(190, -150), size=(360, 140)),
        button("Quit", "Quit", c("QuitGame"), prefab="ui/button_light", pos=(0, -310), size=(300, 124), font=46),
        button("RemoveAds", "No ads", [call("Menu", "RemoveADS", "Open")], prefab="ui/button_light",
               anchor=(1, 1), pos=(-(SAFE + 140), -(SAFE + 10)), size=(280, 124), font=44),
    ]
    return {"objects": [{"prefab": "menu/backdrop"},
                        obj("Menu", {"type": "MainMenuController"}, {"type": "RemoveADS"}),
                        canvas("UI", ui)]}


def shop_card(name, caption, note, on_click, x, icon):
    card = {"prefab": "ui/card", "name": name,
            "set": {"UiRect.anchoredPosition": [x, 10], "Button.onClick": on_click,
                    "Label/Text.text": caption, "Label/UiRect.anchorMin": [0, 0],
                    "Label/UiRect.anchorMax": [1, 0], "Label/UiRect.pivot": [0.5, 0],
                    "Label/UiRect.anchoredPosition": [0, 110], "Label/UiRect.sizeDelta": [0, 90]},
            "children": [obj("Icon", rect((0.5, 1), (0, -60), (300, 240), pivot=(0.5, 1)), children=icon),
                         label("Note", note, 38, MUTED, anchor=(0.5, 0), pos=(0, 70), box=(480, 60))]}
    return card


def dot(name, x, y, d, color, shadow=8):
    return obj(name, rect(pos=(x, y), size=(d, d)), image(color, d / 2, shadow, raycast=False))


def shopping_menu():
    c = lambda op: [call("Menu", "ShoppingMenuController", op)]
    balls = [dot("Back1", -90, -10, 130, PASTELS["mint"]), dot("Back2", 90, -10, 130, PASTELS["peach"]),
             dot("Front", 0, 10, 190, ACCENT, 12), dot("Shine", -40, 55, 46, [1, 1, 1, 0.55], 0)]
    trails = [dot("T1", -110, -40, 70, [0.455, 0.353, 0.941, 0.25], 0),
              dot("T2", -55, -15, 100, [0.455, 0.353, 0.941, 0.45], 0),
              dot("T3", 10, 15, 130, [0.455, 0.353, 0.941, 0.7], 0),
              dot("Ball", 90, 40, 160, PASTELS["lemon"], 10)]
    ui = [
        title("Shop"),
        back_button(c("BackToMenu")),
        shop_card("Players", "Balls", "20 balls to collect", c("ChoosePlayer"), -320, balls),
        shop_card("Magics", "Trails", "3 magic trails", c("ChooseMagic"), 320, trails),
    ]
    return menu_scene({"type": "ShoppingMenuController"}, ui)


def control_card(name, caption, op, x, joystick_left):
    side = -1 if joystick_left else 1
    phone = obj("Phone", rect((0.5, 1), (0, -70), (400, 210), pivot=(0.5, 1)), image(INK, 40, 0, False), children=[
        obj("Screen", stretch(12), image([0.80, 0.88, 1.0, 1], 30, 0, False)),
        dot("Pad", side * 110, -14, 110, [1, 1, 1, 0.85], 0),
        dot("Knob", side * 110, -14, 54, ACCENT, 0),
        dot("Ball", -side * 70, 10, 46, PASTELS["peach"], 0),
    ])
    selected = obj("Saved", rect((0.5, 1), (0, 0), (240, 76), pivot=(0.5, 0.5)), image(ACCENT, 38, 6, False),
                   active=False, children=[label("Text", "In use", 40, WHITE, box=(240, 76))])
    return {"prefab": "ui/card", "name": name,
            "set": {"UiRect.anchoredPosition": [x, -20], "UiRect.sizeDelta": [560, 460],
                    "Button.onClick": [call("Menu", "ControllController", op)],
                    "Label/Text.text": caption, "Label/UiRect.anchorMin": [0, 0],
                    "Label/UiRect.anchorMax": [1, 0], "Label/UiRect.pivot": [0.5, 0],
                    "Label/UiRect.anchoredPosition": [0, 60], "Label/UiRect.sizeDelta": [0, 100]},
            "children": [phone, selected]}


def settings():
    ui = [
        title("Controls"),
        label("Hint", "Which side should the joystick be on?", 46, MUTED, anchor=(0.5, 1), pos=(0, -235),
              box=(1400, 70)),
        back_button([call("Menu", "BackToMenu", "BackMenu")]),
        control_card("LeftControl", "Left", "LeftControl", -320, True),
        control_card("RightControl", "Right", "RightControl", 320, False),
    ]
    return {"objects": [{"prefab": "menu/backdrop"},
                        obj("Menu", {"type": "ControllController"}, {"type": "BackToMenu"},
                            {"type": "SavedControlDisplay", "leftMarker": "UI/LeftControl/Saved",
                             "rightMarker": "UI/RightControl/Saved"}),
                        canvas("UI", ui)]}


COLS, STEP, CELL = 10, 140, 124


def level_selection():
    cells = []
    for n in range(1, 48):
        row, col = divmod(n - 1, COLS)
        x = (col - (COLS - 1) / 2) * STEP
        y = -row * STEP
        op = "LevelOne" if n == 1 else "Level%d" % n
        cells.append({"prefab": "ui/level_cell", "name": "L%d" % n,
                      "set": {"UiRect.anchoredPosition": [x, y],
                              "Button/Button.onClick": [call("Menu", "ChooseLevels", op)],
                              "Button/Label/Text.text": str(n)}})
    # Row 0 clears the back button; row 4 stays above the banner strip (122 units high).
    grid = obj("Grid", rect((0.5, 1), (0, -250), (COLS * STEP, 5 * STEP)), children=cells)
    ui = [
        title("Choose a level"),
        back_button([call("Menu", "ChooseLevels", "BackToMenu")]),
        grid,
    ]
    locks = ["UI/Grid/L%d/Lock" % n for n in range(1, 48)]
    return menu_scene({"type": "ChooseLevels", "lockLevels": locks}, ui)


PLACEHOLDER = "PlaceholderCard"


def is_placeholder(path):
    """True when path is absent or still holds a placeholder (real scenes are never overwritten)."""
    try:
        with open(path) as f:
            return '"%s"' % PLACEHOLDER in f.read()
    except FileNotFoundError:
        return True


def placeholder(heading, note):
    """A scene later work fills in: its title and the way back."""
    ui = [
        obj(PLACEHOLDER, rect(pos=(0, 20), size=(1000, 560)), image(PANEL, 64, 14), children=[
            label("Heading", heading, 84, ACCENT_DARK, anchor=(0.5, 1), pos=(0, -110), box=(920, 120)),
            label("Note", note, 44, MUTED, pos=(0, 10), box=(860, 130)),
            button("Back", "Main menu", [call("Menu", "BackToMenu", "BackMenu")], anchor=(0.5, 0),
                   pos=(0, 130), size=(520, 150), font=60),
        ]),
    ]
    return menu_scene({"type": "BackToMenu"}, ui)


# ---------------------------------------------------------------------------------------------
# The catalogue


def rows():
    """(index or None, name or None, file, scene builder)."""
    r = [
        (0, "Startup", "startup.json", startup),
        (1, "ChooseLevels", "menus/level_selection.json", level_selection),
        (2, "Shopping", "placeholders/player_shop.json",
         lambda: placeholder("Player shop", "Twenty balls to buy, win and try.")),
    ]
    for n in range(1, 48):
        r.append((n + 2, "Level%d" % n, "placeholders/level%02d.json" % n,
                  lambda n=n: placeholder("Level %d" % n, "This course is still being built.")))
    r.append((50, "AllLevelsFinished", "placeholders/all_finished.json",
              lambda: placeholder("You did it!", "Every level is finished. Well rolled!")))
    r.append((63, "ShoopingMenu", "menus/shopping_menu.json", shopping_menu))
    r.append((64, "MagicShopping", "placeholders/magic_shop.json",
              lambda: placeholder("Magic shop", "Three trails to win with rewarded videos.")))
    for k in range(1, 4):
        r.append((64 + k, "MagicPreview%d" % k, "placeholders/magic_preview%d.json" % k,
                  lambda k=k: placeholder("Trail %d preview" % k, "A look at this trail in motion.")))
    previews = list(range(69, 78)) + list(range(79, 91))
    for i in previews:
        r.append((i, "PlayerPreview%d" % i, "placeholders/player_preview%d.json" % i,
                  lambda i=i: placeholder("Ball preview", "Scene %d: a ball to try out." % i)))
    r.append((78, "Settings", "menus/settings.json", settings))
    r.append((91, "MainMenu", "menus/main_menu.json", main_menu))
    return sorted(r, key=lambda e: e[0])


def existing_rows():
    try:
        with open(os.path.join(SCENES, "catalogue.json")) as f:
            return json.load(f).get("scenes", [])
    except (FileNotFoundError, ValueError):
        return []


def real_scene(index, placeholder_path, existing):
    """The file that replaces a placeholder: a level written under levels/, or a file another
    row of the catalogue already gives this index; None while the placeholder stands."""
    if 3 <= index <= 49:
        level = "levels/level%d.json" % (index - 2)
        if os.path.exists(os.path.join(SCENES, level)):
            return level
    for e in existing:
        f = e.get("file", "")
        if e.get("index") == index and f != placeholder_path and os.path.exists(os.path.join(SCENES, f)):
            return f
    return None


def foreign_rows(ours, existing):
    """Rows that others added to the catalogue (samples, scenes of their own), kept as they are."""
    taken = {("i", e["index"]) for e in ours} | {("n", e["name"]) for e in ours} | {("f", e["file"]) for e in ours}
    return [e for e in existing
            if ("i", e.get("index")) not in taken and ("n", e.get("name")) not in taken
            and ("f", e.get("file")) not in taken]


def main():
    argparse.ArgumentParser(description=__doc__.splitlines()[0]).parse_args()
    prefabs()
    existing = existing_rows()
    catalogue = []
    for index, name, path, build in rows():
        real = real_scene(index, path, existing) if path.startswith("placeholders/") else None
        catalogue.append({"index": index, "name": name, "file": real or path})
        if real is None and (not path.startswith("placeholders/") or is_placeholder(os.path.join(SCENES, path))):
            write(os.path.join("assets", "scenes", path), build())
    catalogue += foreign_rows(catalogue, existing)
    with open(os.path.join(SCENES, "catalogue.json"), "w") as f:
        f.write('{"scenes": [\n')
        f.write(",\n".join("  " + json.dumps(e) for e in catalogue))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
