"""What every menu scene shares: the backdrop prefab (menu/backdrop) and the menu scene layout
(backdrop, an object "Menu" with the screen's components, a canvas "UI")."""
from .blocks import looping, mesh, obj
from .palette import ACCENT, SKY, pastel
from .ui import canvas


MENU_MUSIC = {"type": "MusicTrack", "track": "menu"}


def menu_scene(components, ui_children):
    """A menu scene: the backdrop, the object Menu with the screen's components, the canvas UI;
    the menus' calm music loop plays (going on from one menu to the next)."""
    menu = obj("Menu", *(list(components) + [MENU_MUSIC]))
    return {"objects": [{"prefab": "menu/backdrop"}, menu, canvas("UI", ui_children)]}


def block(name, pos, scale, color, rot=(0, 0, 0)):
    return obj(name, mesh("roundedBox"), {"type": "MeshRenderer", "color": color, "gloss": 0.25},
               position=list(pos), scale=list(scale), rotation=list(rot))


def ball(name, pos, size, color, second, pattern):
    return obj(name, mesh("sphere"),
               {"type": "MeshRenderer", "color": color, "secondColor": second, "pattern": pattern,
                "patternScale": 2, "gloss": 0.6},
               position=list(pos), scale=[size, size, size])


def spin(seconds, axis=1):
    """A whole turn about the x or the y axis, forever."""
    keys = [[0, [0, 0, 0]], [seconds, [360 if axis == 0 else 0, 360 if axis == 1 else 0, 0]]]
    return looping("Spin", seconds, [{"component": "Transform", "field": "localEuler", "keys": keys}])


def bob(seconds, height):
    keys = [[0, [0, 0, 0]], [seconds / 2, [0, height, 0]], [seconds, [0, 0, 0]]]
    return looping("Bob", seconds, [{"component": "Transform", "field": "localPosition", "ease": "smooth",
                                     "keys": keys}])


def camera_and_sun():
    return [
        obj("Camera", dict({"type": "Camera", "fieldOfView": 50, "fogStart": 30, "fogEnd": 140}, **SKY),
            position=[0, 3, -16], rotation=[10, 0, 0]),
        obj("Sun", {"type": "DirectionalLight", "intensity": 1.1, "shadowStrength": 0.45,
                    "shadowDistance": 40}, rotation=[55, -35, 0]),
    ]


def floating():
    return [
        obj("Left", children=[
            block("Tile", (0, 0, 0), (3.2, 0.7, 3.2), pastel("mint"), (0, 20, 0)),
            obj("Hop", bob(3.0, 0.5), children=[ball("Ball", (0, 1.05, 0), 1.4, ACCENT, [1, 1, 1, 1], 2)]),
        ], position=[-9.5, -1.2, 6]),
        obj("Right", children=[
            block("Tile", (0, 0, 0), (3.0, 0.7, 3.0), pastel("peach"), (0, -15, 0)),
            obj("Hop", bob(3.6, 0.4), children=[
                ball("Ball", (0, 1.0, 0), 1.3, pastel("lemon"), [1.0, 0.55, 0.35, 1], 3)]),
        ], position=[9.5, -0.6, 7]),
        obj("Far", children=[
            block("A", (-17, -6, 30), (5, 1, 5), pastel("lilac"), (0, 30, 0)),
            block("B", (18, -5, 34), (6, 1, 6), pastel("sky"), (0, -25, 0)),
            block("C", (-30, -20, 50), (7, 1.2, 7), pastel("pink"), (0, 10, 0)),
            block("D", (32, -19, 54), (6, 1, 6), pastel("mint"), (0, 45, 0)),
        ]),
        obj("Spinner", spin(24), children=[
            block("Cube", (0, 0, 0), (1.2, 1.2, 1.2), pastel("pink"), (20, 0, 30))], position=[-19, 3.5, 16]),
        obj("Spinner2", spin(30), children=[
            block("Cube", (0, 0, 0), (1.0, 1.0, 1.0), pastel("sky"), (30, 0, 15))], position=[19.5, 0.5, 18]),
    ]


def prefabs():
    """The menus' world: a soft sky with pastel blocks floating in it and a few balls."""
    return {"menu/backdrop": obj("Backdrop", children=camera_and_sun() + floating())}
