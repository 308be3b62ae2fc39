"""Scenery that resets: a block that vanishes when the ball bumps it and a deadly obstacle that
kills and vanishes, each back at its start point 1.5 s later (and whenever the ball dies).

    "resetting": [{"kind": "block"|"obstacle", "at": [x, z], "yaw": Y}, ...]
"""
from ..blocks import box_collider, inst, look, mesh, obj, r3
from ..palette import HAZARD, HAZARD_RIM
from ..template import BALL_PATHS

KEY = "resetting"
ORDER = 50
DEFAULT = []
BALLS = ["Rig/" + p for p in BALL_PATHS]
CRATE = [0.62, 0.70, 1.0, 1]
CRATE_RIM = [1, 1, 1, 1]
SIZE = 0.9


def ring(name, y):
    """A white band round the crate: it reads as a thing that comes and goes."""
    return obj(name, mesh("roundedBox"), look(CRATE_RIM, gloss=0.5), position=[0, y, 0], scale=[SIZE + 0.04, 0.08, SIZE + 0.04])


def block():
    # The trigger reaches a little beyond the solid box, so the ball meets it first.
    return obj("ResettingBlock", box_collider((SIZE, SIZE, SIZE)), box_collider((SIZE + 0.2, SIZE, SIZE + 0.2), True),
               {"type": "OnEnviromentTriggerPlayer"},
               position=[0, SIZE / 2, 0], children=[
                   obj("Body", mesh("roundedBox"), look(CRATE, [0.80, 0.85, 1.0, 1], 3, 1.2, gloss=0.35),
                       scale=[SIZE, SIZE, SIZE]),
                   ring("BandLow", -SIZE * 0.25), ring("BandHigh", SIZE * 0.25)])


def spike(name, x, z):
    """A short glowing stud on the top: the obstacle reads as one not to touch."""
    return obj(name, mesh("sphere"), look(HAZARD_RIM, gloss=0.7, emission=[1.0, 0.5, 0.2, 0.4]),
               position=[x, SIZE / 2, z], scale=[0.16, 0.12, 0.16])


def obstacle():
    spikes = [spike("Spike%d" % (i + 1), x, z) for i, (x, z) in
              enumerate([(-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25), (0, 0)])]
    return obj("ResettingObstacle", box_collider((SIZE, SIZE, SIZE)), box_collider((SIZE + 0.2, SIZE, SIZE + 0.2), True),
               {"type": "OnEnviromentTriggerPlayer"},
               tag="RedArea", position=[0, SIZE / 2, 0], children=[
                   obj("Body", mesh("roundedBox"), look(HAZARD, HAZARD_RIM, 7, gloss=0.6, emission=[1.0, 0.35, 0.15, 0.35]),
                       scale=[SIZE, SIZE, SIZE])] + spikes)


def prefabs():
    return {"elements/resetting_block": block(), "elements/resetting_obstacle": obstacle()}


def hazards(course, value):
    h = SIZE / 2 + 0.15
    return [(e["at"][0] - h, e["at"][1] - h, e["at"][0] + h, e["at"][1] + h, 0.0) for e in value if e["kind"] == "obstacle"]


def one(course, k, e):
    x, z = e["at"]
    top = course.top_at(x, z)
    name = "%s%d" % ("Block" if e["kind"] == "block" else "Obstacle", k)
    where, turn = r3([x, top + SIZE / 2, z]), [0, e.get("yaw", 0), 0]
    start = obj(name + "Start", position=where, rotation=turn)
    prefab = "elements/resetting_block" if e["kind"] == "block" else "elements/resetting_obstacle"
    return [start, inst(prefab, name, {"OnEnviromentTriggerPlayer.startPoint": "Resetting/%sStart" % name,
                                          "OnEnviromentTriggerPlayer.players": BALLS},
                        position=where, rotation=turn)]


def place(course, value):
    return [obj("Resetting", children=[o for k, e in enumerate(value, 1) for o in one(course, k, e)])] if value else []
