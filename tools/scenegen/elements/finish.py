"""The finish: the "WinArea" pad brakes the ball, the goal at its centre moves on.

    "finish": [x, z, top]   (required)
"""
from ..blocks import box_collider, inst, look, mesh, obj
from ..palette import ACCENT

KEY = "finish"
ORDER = 60


def pillar(name, x):
    return obj(name, mesh("roundedBox"), look(ACCENT, gloss=0.5), position=[x, 0.75, 0.9], scale=[0.22, 1.5, 0.22])


def confetti():
    return obj("Confetti", {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 14,
                            "lifetime": 1.6, "variation": 0.4, "startSpeed": 0.8, "spread": 40,
                            "emitRadius": 1.1, "startSize": 0.09, "endSize": 0.05,
                            "startColor": [1.0, 0.85, 0.3, 1], "endColor": [1.0, 0.5, 0.8, 0],
                            "gravity": -0.3, "worldSpace": True}, position=[0, 0.1, 0])


def finish():
    return obj("Finish", box_collider((2.6, 1.0, 2.6), True, (0, 0.5, 0)), tag="WinArea", children=[
        obj("Goal", box_collider((0.9, 1.0, 0.9), True, (0, 0.5, 0)), {"type": "MoveToNextLevel"}),
        obj("Pad", mesh("roundedBox"), look([1, 1, 1, 1], [0.30, 0.30, 0.42, 1], 3, 1.4, gloss=0.3),
            position=[0, 0.01, 0], scale=[2.6, 0.04, 2.6]),
        pillar("PillarL", -1.25),
        pillar("PillarR", 1.25),
        obj("Banner", mesh("roundedBox"), look([1.0, 0.84, 0.30, 1], [1.0, 0.62, 0.24, 1], 2, 3, gloss=0.5),
            position=[0, 1.5, 0.9], scale=[2.72, 0.34, 0.16]),
        confetti(),
    ])


def prefabs():
    return {"level/finish": finish()}


def place(course, value):
    x, z, top = value
    return [inst("level/finish", "Finish", position=[x, top, z])]
