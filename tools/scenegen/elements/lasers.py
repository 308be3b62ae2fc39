"""Laser gates: an emitter post casting a glowing beam at a receiver post. The beam is drawn to
the first solid thing in its way (the ball included), and the gap it spans is deadly.

    "lasers": [{"from": [x, z], "to": [x, z]}, ...]   (the beam runs 0.3 above the floor)
"""
import math

from ..blocks import box_collider, inst, look, mesh, obj, r3
from ..palette import HAZARD, HAZARD_RIM

KEY = "lasers"
ORDER = 68
DEFAULT = []
POST = [0.36, 0.38, 0.50, 1]
HEIGHT = 0.3


def post(name, extra, children):
    return obj(name, *extra, children=[
        obj("Pillar", mesh("roundedBox"), look(POST, gloss=0.5), position=[0, 0.35, 0], scale=[0.3, 0.7, 0.3]),
        obj("Cap", mesh("sphere"), look(HAZARD, gloss=0.6, emission=[1.0, 0.3, 0.15, 0.8]), position=[0, 0.75, 0],
            scale=[0.2, 0.2, 0.2])] + children)


def emitter():
    beam = {"type": "LineRenderer", "points": [[0, 0, 0], [0, 0, 1]], "width": 0.09, "color": [1.0, 0.22, 0.12, 1],
            "glow": 0.95, "worldSpace": True}
    glow = obj("Glow", {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 14,
                        "lifetime": 0.4, "startSpeed": 0.2, "spread": 180, "startSize": 0.16, "endSize": 0.02,
                        "startColor": [1.0, 0.5, 0.3, 1], "endColor": [1.0, 0.2, 0.1, 0], "worldSpace": False,
                        "additive": True, "maxParticles": 20})
    # The beam leaves from Lens, just in front of the post, so that its ray starts outside it.
    lens = obj("Lens", mesh("sphere"), look([1, 0.9, 0.85, 1], gloss=0.9, emission=[1.0, 0.4, 0.3, 1.0], shadows=False),
               beam, {"type": "Laser"}, position=[0, HEIGHT, 0.2], scale=[0.12, 0.12, 0.12], children=[glow])
    # What kills: the span between the posts; the module sets its length.
    zone = obj("Danger", box_collider((0.16, 0.16, 1), True, (0, 0, 0.5)), tag="RedArea", layer="IgnoreRaycast",
               position=[0, HEIGHT, 0.2])
    return post("LaserEmitter", [], [lens, zone])


def receiver():
    dish = obj("Dish", mesh("torus"), look(HAZARD_RIM, gloss=0.6, emission=[1.0, 0.5, 0.2, 0.5]), position=[0, HEIGHT, -0.16],
               rotation=[90, 0, 0], scale=[0.26, 0.4, 0.26])
    return post("LaserReceiver", [box_collider((0.3, 0.8, 0.3), center=(0, 0.4, 0))], [dish])


def prefabs():
    return {"elements/laser_emitter": emitter(), "elements/laser_receiver": receiver()}


def hazards(course, value):
    return [(min(l["from"][0], l["to"][0]) - 0.3, min(l["from"][1], l["to"][1]) - 0.3,
             max(l["from"][0], l["to"][0]) + 0.3, max(l["from"][1], l["to"][1]) + 0.3, 0.0) for l in value]


def one(course, k, l):
    (x0, z0), (x1, z1) = l["from"], l["to"]
    yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
    span = math.dist(l["from"], l["to"]) - 0.2 - 0.15
    top = course.top_at(x0, z0)
    wiring = {"Danger/BoxCollider.size": r3([0.16, 0.16, span]), "Danger/BoxCollider.center": r3([0, 0, span / 2])}
    return [inst("elements/laser_emitter", "Laser%d" % k, wiring, position=r3([x0, top, z0]), rotation=[0, round(yaw, 3), 0]),
            inst("elements/laser_receiver", "Laser%dReceiver" % k, position=r3([x1, course.top_at(x1, z1), z1]),
                 rotation=[0, round(yaw + 180, 3), 0])]


def place(course, value):
    return [obj("Lasers", children=[o for k, l in enumerate(value, 1) for o in one(course, k, l)])] if value else []
