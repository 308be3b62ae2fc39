"""Spinning scenery: a bar whose glowing arms kill (Rotator), and a sweeper whose padded arms
push the ball aside (WheelController, a kinematic body so that it shoves rather than cuts).

    "spinners": [{"kind": "bar"|"sweeper", "at": [x, z], "speed": S}, ...]
speed: degrees per second (negative turns the other way). Every arm is LENGTH (3) tip to tip.
"""
import math
from functools import partial

from ..blocks import box_collider, inst, look, mesh, obj, r3
from ..palette import HAZARD, HAZARD_RIM

KEY = "spinners"
ORDER = 69
DEFAULT = []
HUB = [0.36, 0.38, 0.50, 1]
PADDING = [0.98, 0.86, 0.45, 1]
ARM_Y = 0.25
LENGTH = 3.0
REACH = math.hypot(LENGTH / 2, 0.11)  # the arms' corners from the hub
ARM_TOP = ARM_Y + 0.2                 # the top of the sweeper's arms (the bar's is lower)
NAMES = {"bar": "spinner bar", "sweeper": "sweeper"}


def hub(color):
    return [obj("Post", mesh("cylinder"), look(HUB, gloss=0.5), position=[0, 0.3, 0], scale=[0.36, 0.6, 0.36]),
            obj("Cap", mesh("sphere"), look(color, gloss=0.7), position=[0, 0.62, 0], scale=[0.3, 0.2, 0.3])]


def bar():
    arm = obj("Arm", mesh("capsule"), look(HAZARD, HAZARD_RIM, 7, gloss=0.6, emission=[1.0, 0.35, 0.15, 0.5]),
              position=[0, ARM_Y, 0], rotation=[0, 0, 90], scale=[0.16, LENGTH / 2, 0.16])
    return obj("SpinnerBar", box_collider((LENGTH, 0.2, 0.2), True, (0, ARM_Y, 0)),
               {"type": "PhysicsBody", "isKinematic": True, "useGravity": False},
               {"type": "Rotator", "speed": 90}, tag="RedArea", children=[arm] + hub(HAZARD_RIM))


def paddle(name, yaw):
    return obj(name, rotation=[0, yaw, 0], children=[
        obj("Arm", mesh("roundedBox"), look(HUB, gloss=0.5), position=[LENGTH / 4, ARM_Y, 0], scale=[LENGTH / 2, 0.12, 0.12]),
        obj("Pad", mesh("roundedBox"), look(PADDING, [1, 1, 1, 1], 2, 2, gloss=0.4), position=[LENGTH / 2 - 0.2, ARM_Y, 0],
            scale=[0.4, 0.4, 0.22])])


def sweeper():
    arms = [box_collider((LENGTH, 0.4, 0.22), center=(0, ARM_Y, 0)), box_collider((0.22, 0.4, LENGTH), center=(0, ARM_Y, 0))]
    return obj("Sweeper", *arms, {"type": "PhysicsBody", "isKinematic": True, "useGravity": False},
               {"type": "WheelController", "rotateDirection": [0, 1, 0], "rotateSpeed": 60, "isRotating": True},
               children=[paddle("Paddle%d" % (i + 1), 90 * i) for i in range(4)] + hub(PADDING))


def prefabs():
    return {"elements/spinner_bar": bar(), "elements/sweeper": sweeper()}


def hazards(course, value):
    return [(s["at"][0] - LENGTH / 2, s["at"][1] - LENGTH / 2, s["at"][0] + LENGTH / 2, s["at"][1] + LENGTH / 2, 0.0)
            for s in value if s["kind"] == "bar"]


def spots(course, value):
    return [("%s %d" % (NAMES[s["kind"]], k), tuple(s["at"])) for k, s in enumerate(value, 1)]


def sweeps(course, value):
    """The circle each spinner's arms sweep."""
    return [("in the sweep of %s %d" % (NAMES[s["kind"]], k), partial(in_sweep, course.top_at(*s["at"]) or 0.0, s["at"]))
            for k, s in enumerate(value, 1)]


def in_sweep(top, at, x, y, z, radius):
    return top - radius < y < top + ARM_TOP + radius and math.dist(at, (x, z)) < REACH + radius


def one(course, k, s):
    x, z = s["at"]
    where = r3([x, course.top_at(x, z), z])
    if s["kind"] == "bar":
        return inst("elements/spinner_bar", "SpinnerBar%d" % k, {"Rotator.speed": s["speed"]} if "speed" in s else None,
                    position=where)
    return inst("elements/sweeper", "Sweeper%d" % k, {"WheelController.rotateSpeed": s["speed"]} if "speed" in s else None,
                position=where)


def place(course, value):
    return [obj("Spinners", children=[one(course, k, s) for k, s in enumerate(value, 1)])] if value else []
