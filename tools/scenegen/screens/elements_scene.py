"""The scene "Elements" (by name only): every level element laid out side by side on one floor,
built on the level template (balls, controls, HUD, death and respawn), for looking at, for
playing and for tests. Two cameras, off until a check turns one on, look over it."""
from ..blocks import obj
from ..course import Course
from ..level import level_scene

# The aisle down the middle (x = 0) is the racing line; the elements stand in bays to its sides.
SHOWCASE = {
    "about": "Every level element, side by side.",
    "start": [0, 0],
    "floors": [
        {"rect": [-10, -3, 10, 8], "look": "cream"},
        {"rect": [-10, 8, 10, 18], "look": "mint"},
        {"rect": [-10, 18, 10, 24], "look": "sky"},
        {"rect": [-10, 24, 10, 30], "look": "peach"},
        {"rect": [-1.5, 30, 1.5, 34], "look": "lemon"},
        {"rect": [-2, 34, 10, 48], "look": "pink"},
    ],
    "line": [[0, 45]],
    "resetting": [{"kind": "block", "at": [-3, 3]}, {"kind": "obstacle", "at": [3.5, 3]}],
    "size_zones": [{"kind": "grow", "at": [-3, 6.5]}, {"kind": "shrink", "at": [-5, 6.5]},
                   {"kind": "normal", "at": [-7, 6.5]}],
    "jump_pads": [{"strong": True, "at": [3.5, 6.5]}, {"strong": False, "at": [6.5, 6.5]}],
    "turrets": [{"kind": "single", "at": [-6.5, 11], "yaw": 90}, {"kind": "dual", "at": [6.5, 11], "yaw": -90},
                {"kind": "catapult", "at": [-6.5, 15.5], "yaw": 90}],
    "lasers": [{"from": [3, 15.5], "to": [9, 15.5]}],
    "spinners": [{"kind": "bar", "at": [-5, 20.5]}, {"kind": "sweeper", "at": [5, 20.5]}],
    "conveyors": [{"rect": [-7, 24.5, -5, 28.5]}],
    "decorations": [{"at": [6.5, 26]}],
    "platforms": [{"path": [[-5, 28.5], [-5, 35.5]]},
                  {"path": [[5, 28.5], [5, 35.5], [8, 35.5], [8, 28.5]], "loop": True}],
    "bosses": [{"kind": "boss", "at": [-6, 42], "arena": [-10, 34, -2, 48]},
               {"kind": "chaser", "at": [-9, 46], "arena": [-10, 34, -2, 48], "speed": 1.4}],
    "finish": [0, 45, 0],
}


def camera(name, position, rotation):
    return obj(name, {"type": "Camera", "fieldOfView": 55, "nearClip": 0.1, "farClip": 400,
                      "skyTopColor": [0.42, 0.64, 0.98, 1], "skyHorizonColor": [0.99, 0.88, 0.93, 1],
                      "skyBottomColor": [0.80, 0.84, 1.0, 1], "fogStart": 40, "fogEnd": 160, "fogAmount": 0.6},
               active=False, position=position, rotation=rotation)


def elements_scene():
    scene = level_scene(Course(0, SHOWCASE))
    scene["objects"] += [camera("OverviewFront", [0, 17, -12], [38, 0, 0]),
                         camera("OverviewSide", [22, 14, 30], [30, -120, 0])]
    return scene


def scenes(catalogue):
    return {"Elements": elements_scene()}
