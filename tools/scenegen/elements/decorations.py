"""Decoration groups merged into one mesh when the level starts (CombineMeshes): a rock garden
of one colour. The group's root sits at the world origin, unturned and unscaled, and its parts
at their world places, which is where the merged mesh draws them.

    "decorations": [{"at": [x, z], "seed": N}, ...]
"""
import random

from ..blocks import look, mesh, obj, r3

KEY = "decorations"
ORDER = 80
DEFAULT = []
STONE = [0.80, 0.74, 0.96, 1]


def parts(course, x, z, seed):
    rng = random.Random(seed)
    top = course.top_at(x, z)
    out = []
    for i in range(9):
        px, pz = x + rng.uniform(-1.1, 1.1), z + rng.uniform(-1.1, 1.1)
        w, h = rng.uniform(0.25, 0.6), rng.uniform(0.2, 0.7)
        kind = "sphere" if i % 3 else "roundedBox"
        out.append(obj("Stone%d" % (i + 1), mesh(kind), position=r3([px, top + h / 2 - 0.03, pz]),
                       rotation=[0, rng.randrange(0, 180), 0], scale=r3([w, h, w * rng.uniform(0.7, 1.2)])))
    return out


def one(course, k, d):
    x, z = d["at"]
    return obj("RockGarden%d" % k, mesh(""), look(STONE, [0.92, 0.88, 1.0, 1], 5, gloss=0.3), {"type": "CombineMeshes"},
               children=parts(course, x, z, d.get("seed", k)))


def place(course, value):
    return [obj("Decorations", children=[one(course, k, d) for k, d in enumerate(value, 1)])] if value else []
