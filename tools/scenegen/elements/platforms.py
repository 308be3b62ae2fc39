"""Carrying platforms moved by the engine's Mover, back and forth or round a loop: while the
ball is on one it rides along.

    "platforms": [{"path": [[x, z], ...], "loop": false, "speed": S, "wait": W, "top": Y}, ...]
The platform starts at the first point and visits the others, its deck at the height of the floor
under the first point (0 over the void), or at "top" when given: a lift between raised floors.
"""
import math
from functools import partial

from ..blocks import box_collider, inst, look, mesh, obj, r3
from ..course import STEP, hazard_distance
from ..template import BALL_PATHS

KEY = "platforms"
ORDER = 67
DEFAULT = []
BALLS = ["Rig/" + p for p in BALL_PATHS]
SIZE = 2.0
THICK = 0.3
# A ball is carried while it touches this volume, and a carried ball goes wherever the platform
# goes: the volume stops the grown ball's radius (0.5) short of the deck's edges, so that a ball it
# takes is over the deck (a normal one by its whole radius) and one waiting beside it stays put.
CARRY = SIZE - 2 * 0.5
DECK = [0.62, 0.95, 1.0, 1]
RIM = [0.30, 0.62, 0.95, 1]


def corner(name, x, z):
    return obj(name, mesh("sphere"), look([1, 1, 1, 1], gloss=0.6, emission=[0.7, 0.9, 1.0, 0.4]),
               position=[x, 0.03, z], scale=[0.16, 0.08, 0.16])


def platform():
    h = SIZE / 2 - 0.12
    # The root keeps unit scale: the ball becomes its child while aboard.
    return obj("Platform", box_collider((SIZE, THICK, SIZE), center=(0, -THICK / 2, 0)),
               box_collider((CARRY, 0.6, CARRY), True, (0, 0.3, 0)),
               {"type": "PhysicsBody", "isKinematic": True, "useGravity": False},
               {"type": "Mover", "speed": 1.2, "waitTime": 0.8},
               {"type": "PlateformAttachPlayer"},
               children=[obj("Deck", mesh("roundedBox"), look(DECK, [0.85, 0.98, 1.0, 1], 2, 2.5, gloss=0.4),
                             position=[0, -THICK / 2, 0], scale=[SIZE, THICK, SIZE]),
                         obj("Rim", mesh("roundedBox"), look(RIM, gloss=0.5), position=[0, -THICK - 0.03, 0],
                             scale=[SIZE - 0.2, 0.08, SIZE - 0.2])] +
                        [corner("Light%d" % (i + 1), x, z) for i, (x, z) in enumerate([(-h, -h), (h, -h), (-h, h), (h, h)])])


def prefabs():
    return {"elements/platform": platform()}


def floors(course, value):
    """The platforms' tracks can carry the ball."""
    out = []
    for p in value:
        xs, zs = [q[0] for q in p["path"]], [q[1] for q in p["path"]]
        out.append((min(xs) - SIZE / 2, min(zs) - SIZE / 2, max(xs) + SIZE / 2, max(zs) + SIZE / 2, p.get("top", 0.0)))
    return out


def deck_top(course, p):
    x, z = p["path"][0]
    return p["top"] if "top" in p else course.top_at(x, z) or 0.0


def sweeps(course, value):
    """What each deck passes over: its footprint along the track, round the loop too."""
    return [("on the track of platform %d" % k, partial(on_track, deck_top(course, p), track(p)))
            for k, p in enumerate(value, 1)]


def track(p):
    """Points every STEP or so along the way the deck's centre goes."""
    path = p["path"] + (p["path"][:1] if p.get("loop") else [])
    out = [tuple(path[0])]
    for a, b in zip(path, path[1:]):
        n = max(1, int(math.dist(a, b) / STEP))
        out += [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(1, n + 1)]
    return out


def on_track(top, points, x, y, z, radius):
    """A sphere at (x, y, z) touches the deck or its carrying volume somewhere on the track."""
    if not top - THICK - radius < y < top + 0.6 + radius:
        return False
    h = SIZE / 2
    return any(hazard_distance((px - h, pz - h, px + h, pz + h), x, z) < radius for px, pz in points)


def one(course, k, p):
    (x, z), rest = p["path"][0], p["path"][1:]
    top = deck_top(course, p)
    wiring = {"PlateformAttachPlayer.player": BALLS, "Mover.points": [r3([q[0], top, q[1]]) for q in rest], "Mover.loop": p.get("loop", False)}
    if "speed" in p:
        wiring["Mover.speed"] = p["speed"]
    if "wait" in p:
        wiring["Mover.waitTime"] = p["wait"]
    return inst("elements/platform", "Platform%d" % k, wiring, position=r3([x, top, z]))


def place(course, value):
    return [obj("Platforms", children=[one(course, k, p) for k, p in enumerate(value, 1)])] if value else []
