"""Conveyor strips: a belt whose arrows scroll along it (MaterialMover), between two rollers.

    "conveyors": [{"rect": [x0, z0, x1, z1], "speed": S}, ...]   (the belt runs along z)
"""
from ..blocks import inst, look, mesh, obj, r3
from ..course import rect_area

KEY = "conveyors"
ORDER = 70
DEFAULT = []
BELT = [0.92, 0.94, 1.0, 1]
ROLLER = [0.80, 0.82, 0.92, 1]


def conveyor():
    return obj("Conveyor", children=[
        obj("Belt", mesh("roundedBox"), look(BELT, gloss=0.3, texture="conveyor", textureScale=[1, 4]),
            {"type": "MaterialMover", "scrollSpeed": 0.5}, position=[0, 0.02, 0], scale=[1, 0.04, 4]),
        obj("RollerNear", mesh("cylinder"), look(ROLLER, gloss=0.6), position=[0, 0.03, -2], rotation=[0, 0, 90],
            scale=[0.12, 1.1, 0.12]),
        obj("RollerFar", mesh("cylinder"), look(ROLLER, gloss=0.6), position=[0, 0.03, 2], rotation=[0, 0, 90],
            scale=[0.12, 1.1, 0.12])])


def prefabs():
    return {"elements/conveyor": conveyor()}


def one(course, k, c):
    x0, z0, x1, z1, _ = rect_area(c["rect"])
    x, z = (x0 + x1) / 2, (z0 + z1) / 2
    length = z1 - z0
    wiring = {"Belt/MaterialMover.scrollSpeed": c.get("speed", 0.5),
              "Belt/MeshRenderer.textureScale": [1, round(length, 3)]}
    return inst("elements/conveyor", "Conveyor%d" % k, wiring, position=r3([x, course.top_at(x, z), z]),
                scale=r3([x1 - x0, 1, length / 4]))


def place(course, value):
    return [obj("Conveyors", children=[one(course, k, c) for k, c in enumerate(value, 1)])] if value else []
