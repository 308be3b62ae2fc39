"""A level scene from its course: the rig at the start, the floor tiles, what each element
module places, the fall zone below, far scenery, and the autopilot's route."""
import random

from .blocks import inst, obj, r3
from .course import load, level_files
from .palette import PASTELS
from .skies import rig_set, sky
from .tiles import cut, ramp


def tiles(course):
    flat = [t for (x0, z0, x1, z1, top, look) in course.floors for t in cut(x0, z0, x1, z1, top, PASTELS[look])]
    return flat + [t for r in course.ramps for t in ramp(*r[:4], *r[5], PASTELS[r[6]])]


def bounds(course):
    """(x0, x1, z0, z1, lowest top) of the course's floors."""
    fl = course.floors + [r[:5] for r in course.ramps]
    xs, zs = [f[0] for f in fl] + [f[2] for f in fl], [f[1] for f in fl] + [f[3] for f in fl]
    return min(xs), max(xs), min(zs), max(zs), min(f[4] for f in fl)


def fall_zone(x0, x1, z0, z1, low):
    return inst("level/fall_zone", "FallZone", position=r3([(x0 + x1) / 2, low - 6, (z0 + z1) / 2]),
                scale=r3([x1 - x0 + 60, 2, z1 - z0 + 60]))


def islands(rng, names, x0, x1, z0, z1, low):
    out = []
    for k in range(10):
        x = (x0 - 14 - rng.uniform(0, 12)) if k % 2 == 0 else (x1 + 14 + rng.uniform(0, 12))
        z = rng.uniform(z0 - 10, z1 + 30)
        w, d = rng.uniform(4, 9), rng.uniform(4, 9)
        out.append(inst("level/island", "Island", {"MeshRenderer.color": PASTELS[names[k % len(names)]][1]},
                        position=r3([x, low - rng.uniform(9, 16), z]), scale=r3([w, rng.uniform(1.5, 3), d])))
    return out


def clouds(rng, count, x0, x1, z0, z1, low):
    out = []
    for k in range(count):
        x = rng.uniform(x0 - 30, x1 + 30)
        if x0 - 6 < x < x1 + 6:
            x += (x1 - x0 + 16) * (1 if k % 2 else -1)
        z = rng.uniform(z0, z1 + 40)
        sc = rng.uniform(1.0, 1.8)
        out.append(inst("level/cloud", "Cloud", position=r3([x, low - rng.uniform(3, 7), z]), scale=r3([sc] * 3)))
    return out


def decor(course, box, look):
    """Far islands and clouds around and below the course, so that it reads as floating."""
    rng = random.Random(course.index * 7919)
    return islands(rng, look["islands"], *box) + clouds(rng, look["clouds"], *box)


def element_objects(course):
    return [o for m in course.modules if course.value(m) is not None for o in m.place(course, course.value(m))]


def level_scene(course):
    course.check()
    sx, sz = course.start
    box, look = bounds(course), sky(course)
    objects = [inst("level/rig", "Rig", rig_set(look), position=[sx, course.top_at(sx, sz), sz]),
               obj("Course", children=tiles(course))]
    objects += element_objects(course)
    legs, watched = course.route()
    objects += [fall_zone(*box), obj("Decor", children=decor(course, box, look)),
                obj("Autopilot", {"type": "AutopilotRoute", "legs": legs, "watched": watched})]
    return {"objects": objects}


def courses(root):
    """{level number: Course} of every description under tools/levels/."""
    return {n: load(path) for n, path in level_files(root).items()}
