"""Hazards: deadly slabs on the floor ("RedArea") that the racing line keeps clear of.

    "hazards": [{"rect": [x0, z0, x1, z1], "top": Y}, ...]   ("top" defaults to 0)
"""
from ..blocks import box_collider, inst, look, mesh, obj, r3
from ..course import rect_area
from ..palette import HAZARD, HAZARD_RIM

KEY = "hazards"
ORDER = 10
DEFAULT = []
# The trigger reaches a little above the slab, so the ball meets it when it rolls on.
TRIGGER = {"BoxCollider.size": [1, 2.6, 1], "BoxCollider.center": [0, 0.8, 0]}


def prefabs():
    return {"level/red_area": obj(
        "RedArea", mesh("roundedBox"), look(HAZARD, HAZARD_RIM, 7, gloss=0.6, emission=[1.0, 0.35, 0.15, 0.35]),
        box_collider((1, 1, 1), True), tag="RedArea")}


def hazards(course, value):
    return [rect_area(h["rect"], h.get("top", 0.0)) for h in value]


def slab(h):
    x0, z0, x1, z1, top = h
    return inst("level/red_area", "RedArea", TRIGGER, position=r3([(x0 + x1) / 2, top + 0.09, (z0 + z1) / 2]),
                scale=r3([x1 - x0, 0.18, z1 - z0]))


def place(course, value):
    return [obj("Hazards", children=[slab(h) for h in hazards(course, value)])]
