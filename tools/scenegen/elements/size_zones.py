"""Gates that set the ball's size once: grow (green, a plus), shrink (blue, a minus) and back to
normal (gold, a ring). Each disappears after the ball has passed through it.

    "size_zones": [{"kind": "grow"|"shrink"|"normal", "at": [x, z], "yaw": Y}, ...]
"""
from ..blocks import box_collider, inst, look, mesh, obj, r3
from ..template import BALL_PATHS

KEY = "size_zones"
ORDER = 66
DEFAULT = []
BALLS = ["Rig/" + p for p in BALL_PATHS]
KINDS = {"grow": ("BiggerPlayer", [0.40, 0.90, 0.45, 1]), "shrink": ("SmallerAndBiggerPlayer", [0.35, 0.70, 1.0, 1]),
         "normal": ("ResetBallSize", [1.0, 0.80, 0.25, 1])}
WIDTH = 1.4


def bar(name, w, h, color, **where):
    return obj(name, mesh("roundedBox"), look([1, 1, 1, 1], gloss=0.5, emission=[color[0], color[1], color[2], 0.9],
                                              shadows=False), scale=[w, h, 0.08], **where)


def symbol(kind, color):
    if kind == "grow":
        parts = [bar("Across", 0.42, 0.12, color), bar("Up", 0.12, 0.42, color)]
    elif kind == "shrink":
        parts = [bar("Across", 0.42, 0.12, color)]
    else:
        parts = [obj("Ring", mesh("torus"), look([1, 1, 1, 1], gloss=0.5, emission=[color[0], color[1], color[2], 0.9],
                                                 shadows=False), rotation=[90, 0, 0], scale=[0.42, 0.5, 0.42])]
    spin = {"type": "Animator", "defaultState": "Turn", "states": [{"name": "Turn", "length": 3, "loop": True, "tracks": [
        {"path": "", "component": "Transform", "field": "localEuler", "ease": "linear", "keys": [[0, [0, 0, 0]], [3, [0, 360, 0]]]}]}]}
    return obj("Symbol", spin, position=[0, 0.85, 0], children=parts)


def zone(kind):
    component, color = KINDS[kind]
    post = lambda side: obj("Post" + side, mesh("roundedBox"), look(color, gloss=0.5),
                            position=[(WIDTH / 2) * (1 if side == "R" else -1), 0.6, 0], scale=[0.12, 1.2, 0.12])
    return obj("SizeZone" + kind.capitalize(), box_collider((WIDTH, 1.2, 0.5), True, (0, 0.6, 0)),
               {"type": component},
               children=[post("L"), post("R"),
                         obj("Lintel", mesh("roundedBox"), look(color, gloss=0.5), position=[0, 1.22, 0],
                             scale=[WIDTH + 0.12, 0.12, 0.12]),
                         obj("Veil", mesh("roundedBox"), look([color[0], color[1], color[2], 0.28], gloss=0.2, shadows=False),
                             position=[0, 0.6, 0], scale=[WIDTH - 0.1, 1.15, 0.03]),
                         obj("Floor", mesh("cylinder"), look(color, [1, 1, 1, 1], 2, 2, gloss=0.3), position=[0, 0.01, 0],
                             scale=[WIDTH, 0.02, 0.6]),
                         symbol(kind, color)])


def prefabs():
    return {"elements/size_zone_%s" % k: zone(k) for k in KINDS}


# The ball's radius after each kind of zone (its size is its diameter).
RADIUS = {"grow": 0.5, "shrink": 0.1, "normal": 0.25}


def sizes(course, value):
    """Where along the racing line the ball changes size, and its radius from there on."""
    return [(course.distance_of(*z["at"]), RADIUS[z["kind"]]) for z in value]


def spots(course, value):
    return [("size zone %d" % k, tuple(z["at"])) for k, z in enumerate(value, 1)]


def place(course, value):
    zones = [inst("elements/size_zone_" + z["kind"], "SizeZone%d" % k, {KINDS[z["kind"]][0] + ".players": BALLS},
                  position=r3([z["at"][0], course.top_at(*z["at"]), z["at"][1]]), rotation=[0, z.get("yaw", 0), 0])
             for k, z in enumerate(value, 1)]
    return [obj("SizeZones", children=zones)] if zones else []
