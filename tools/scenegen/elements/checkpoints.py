"""Checkpoints on the racing line, facing along it, each with the effect shown once reached.

    "checkpoints": [s, ...]   (distances along the racing line)
"""
import math

from ..blocks import box_collider, inst, look, mesh, obj
from ..metrics import BALL_Y, PAD_Y

KEY = "checkpoints"
ORDER = 40
DEFAULT = []
BOX = (1.6, 1.2, 0.6)  # the trigger: across the line, up, along it


def pole_and_flag(flag):
    return [obj("Pole", mesh("cylinder"), look([1, 1, 1, 1], gloss=0.6), position=[0.75, 0.25, 0], scale=[0.07, 1.0, 0.07]),
            obj("Flag", mesh("roundedBox"), flag, position=[0.98, 0.6, 0], scale=[0.42, 0.26, 0.05])]


def pickups(course, value):
    """A checkpoint is reached by any body entering its box, taken here as the box's round reach."""
    return [("checkpoint %d" % k, spot(course, s), math.hypot(*BOX[::2]) / 2) for k, s in enumerate(value, 1)]


def spot(course, s):
    return course.ground(s, BALL_Y, 0.05)


def checkpoint():
    pad = obj("Pad", mesh("cylinder"), look([1, 1, 1, 1], [1.0, 0.84, 0.40, 1], 2, 2, gloss=0.4),
              position=[0, PAD_Y, 0], scale=[1.0, 0.03, 1.0])
    return obj("CheckPoint", box_collider(BOX, True), {"type": "CheckPoint"},
               children=[pad] + pole_and_flag(look([1.0, 0.78, 0.30, 1], gloss=0.4)))


def reached():
    burst = {"type": "ParticleEffect", "duration": 0.3, "burst": 50, "rate": 0, "lifetime": 0.9,
             "variation": 0.4, "startSpeed": 2.6, "spread": 60, "startSize": 0.14, "endSize": 0.02,
             "startColor": [0.5, 1.0, 0.6, 1], "endColor": [1.0, 1.0, 0.6, 0], "gravity": 2,
             "worldSpace": True, "additive": True}
    pad = obj("Pad", mesh("cylinder"), look([0.55, 0.95, 0.62, 1], [1, 1, 1, 1], 2, 2, gloss=0.4,
                                            emission=[0.4, 1.0, 0.5, 0.25]),
              position=[0, PAD_Y, 0], scale=[1.0, 0.03, 1.0])
    flag = look([0.40, 0.90, 0.50, 1], gloss=0.4, emission=[0.3, 1.0, 0.4, 0.3])
    return obj("CheckPointReached", burst, active=False, children=[pad] + pole_and_flag(flag))


def prefabs():
    return {"level/checkpoint_manager": obj("CheckPoints", {"type": "CheckPointManager"}),
            "level/checkpoint": checkpoint(), "level/checkpoint_reached": reached()}


def pair(course, k, s):
    where, turn = spot(course, s), [0, course.yaw_at(s), 0]
    wiring = {"CheckPoint.checkPointSound": "Rig/Sounds/Checkpoint", "CheckPoint.checkPointFx": "CheckPoints/Reached%d" % k}
    return [inst("level/checkpoint", "CheckPoint%d" % k, wiring, position=where, rotation=turn),
            inst("level/checkpoint_reached", "Reached%d" % k, position=where, rotation=turn)]


def place(course, value):
    cps = [o for k, s in enumerate(value, 1) for o in pair(course, k, s)]
    return [inst("level/checkpoint_manager", "CheckPoints", children=cps)]
