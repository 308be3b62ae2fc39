"""Carrying platforms moved by the engine's Mover, back and forth or round a loop: while the
ball is on one it rides along.

    "platforms": [{"path": [[x, z], ...], "loop": false, "speed": S, "wait": W, "top": Y}, ...]
The platform starts at the first point and visits the others, its deck at the height of the floor
under the first point (0 over the void), or at "top" when given: a lift between raised floors.
"""
from ..blocks import box_collider, inst, look, mesh, obj, r3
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


def one(course, k, p):
    (x, z), rest = p["path"][0], p["path"][1:]
    top = p["top"] if "top" in p else course.top_at(x, z) or 0.0
    wiring = {"PlateformAttachPlayer.player": BALLS, "Mover.points": [r3([q[0], top, q[1]]) for q in rest], "Mover.loop": p.get("loop", False)}
    if "speed" in p:
        wiring["Mover.speed"] = p["speed"]
    if "wait" in p:
        wiring["Mover.waitTime"] = p["wait"]
    return inst("elements/platform", "Platform%d" % k, wiring, position=r3([x, top, z]))


def place(course, value):
    return [obj("Platforms", children=[one(course, k, p) for k, p in enumerate(value, 1)])] if value else []
