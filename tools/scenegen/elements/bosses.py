"""Chasers that walk after the ball over their arena's navigation surface; touching one kills.
A boss goes back to its start point 1.5 s after it is touched or the ball dies; a plain chaser
keeps walking, to where the ball died and then to where it comes back.

    "bosses": [{"kind": "boss"|"chaser", "at": [x, z], "arena": [x0, z0, x1, z1], "speed": S}, ...]
The arena is walkable floor that the module lays itself (the chasers' navmesh); chasers that
share an arena give the same rectangle.
"""
from ..blocks import inst, look, mesh, obj, r3
from ..course import rect_area
from ..palette import HAZARD, HAZARD_RIM
from ..template import BALL_PATHS
from ..tiles import cut

KEY = "bosses"
ORDER = 55
DEFAULT = []
BALLS = ["Rig/" + p for p in BALL_PATHS]
PLUM = [0.42, 0.22, 0.62, 1]
ARENA = ([0.86, 0.80, 0.96, 1], [0.80, 0.73, 0.94, 1])
HEIGHT = 0.45  # the body's centre above the floor


def eye(side):
    return obj("Eye" + side, mesh("sphere"), look([1, 1, 1, 1], gloss=0.8), position=[0.17 * (1 if side == "R" else -1), 0.1, 0.3],
               scale=[0.2, 0.22, 0.12], children=[
                   obj("Pupil", mesh("sphere"), look([0.08, 0.06, 0.12, 1], gloss=0.9), position=[0, -0.05, 0.35],
                       scale=[0.5, 0.5, 0.5])])


def brow(side):
    s = 1 if side == "R" else -1
    return obj("Brow" + side, mesh("roundedBox"), look([0.16, 0.08, 0.24, 1]), position=[0.17 * s, 0.25, 0.33],
               rotation=[0, 0, -20 * s], scale=[0.22, 0.05, 0.05])


def horn(side):
    s = 1 if side == "R" else -1
    return obj("Horn" + side, mesh("capsule"), look(HAZARD_RIM, gloss=0.7, emission=[1.0, 0.5, 0.2, 0.4]),
               position=[0.26 * s, 0.36, 0], rotation=[0, 0, -30 * s], scale=[0.08, 0.12, 0.08])


def creature(name, color, second, resets):
    body = obj("Body", mesh("sphere"), look(color, second, 1, gloss=0.6), scale=[0.8, 0.75, 0.8])
    belt = obj("Glow", mesh("torus"), look(HAZARD, gloss=0.4, emission=[1.0, 0.35, 0.15, 0.6], shadows=False),
               position=[0, -0.2, 0], scale=[0.82, 0.3, 0.82])
    parts = [body, belt, eye("L"), eye("R"), brow("L"), brow("R")]
    reset = [{"type": "SetBossPosition"}] if resets else []
    return obj(name, {"type": "SphereCollider", "radius": 0.45, "isTrigger": True}, *reset,
               {"type": "NavAgent", "speed": 1.1, "acceleration": 4, "radius": 0.4, "angularSpeed": 240,
                "baseOffset": HEIGHT},
               {"type": "EnemyFollowPlayer"},
               tag="RedArea", position=[0, HEIGHT, 0], children=parts + ([horn("L"), horn("R")] if resets else []))


def prefabs():
    return {"elements/boss": creature("Boss", PLUM, [0.62, 0.36, 0.86, 1], True),
            "elements/chaser": creature("Chaser", [0.16, 0.55, 0.52, 1], [0.35, 0.80, 0.70, 1], False)}


def arenas(value):
    """Each arena once, in the order first given."""
    out = []
    for b in value:
        if rect_area(b["arena"]) not in out:
            out.append(rect_area(b["arena"]))
    return out


def floors(course, value):
    return arenas(value)


def arena(k, area):
    x0, z0, x1, z1, top = area
    tiles = cut(x0, z0, x1, z1, top, ARENA, "ArenaTile")
    for t in tiles:
        t["set"]["BoxCollider.walkable"] = True
    return obj("Arena%d" % k, children=tiles)


def one(course, k, b):
    x, z = b["at"]
    where = r3([x, course.top_at(x, z) + HEIGHT, z])
    wiring = {"EnemyFollowPlayer.target": BALLS}
    if "speed" in b:
        wiring["NavAgent.speed"] = b["speed"]
    if b.get("kind", "boss") == "chaser":
        return [inst("elements/chaser", "Chaser%d" % k, wiring, position=where)]
    name = "Boss%d" % k
    wiring.update({"SetBossPosition.startPoint": "Bosses/%sStart" % name, "SetBossPosition.players": BALLS})
    return [obj(name + "Start", position=where), inst("elements/boss", name, wiring, position=where)]


def place(course, value):
    if not value:
        return []
    grounds = [arena(k, a) for k, a in enumerate(arenas(value), 1)]
    return [obj("Bosses", children=grounds + [o for k, b in enumerate(value, 1) for o in one(course, k, b)])]
