"""The course format: each level is a description file tools/levels/levelNN.json (level NN)
with floor rectangles at heights, a racing line of waypoints and what lies along it. Keys other
than the ones below belong to the level elements (scenegen/elements/, one module per key).

    start   [x, z]: the start pad, where the racing line begins
    floors  [{"rect": [x0, z0, x1, z1], "look": PASTEL, "top": Y, "holes": [[x, z], ...]}, ...]
            ("top" defaults to 0; with "holes" the floor is unit cells, those corners left out)
    line    [[x, z], ...]: the racing line's waypoints after the start
    finish  [x, z, top]: the finish pad (required)

Positions along the racing line are distances from the start. A description is refused, with
one line naming the level and the place, when its racing line leaves the floor or touches a
hazard, or when it has no finish."""
import json
import math
import os
import re

from . import discover
from .metrics import BALL_RADIUS, BALL_SPEED
from .palette import PASTELS

FOLDER = "tools/levels"
CORE = ("about", "start", "floors", "line", "finish")
FLOOR_KEYS = ("rect", "look", "top", "holes")
STEP = 0.05     # the racing line is checked every STEP units
SLIP = 0.12     # room for the small slip of a turn
CLEARANCE = BALL_RADIUS + 0.2  # how close the racing line may pass a hazard


class CourseError(Exception):
    """A description the generator refuses; the message is one line naming level and place."""


def elements():
    """The element modules, each reading its own key of a description."""
    found = discover.modules("scenegen.elements")
    owner = {}
    for m in found:
        if m.KEY in owner:
            raise CourseError('elements: %s and %s both read "%s"' % (owner[m.KEY].__name__, m.__name__, m.KEY))
        owner[m.KEY] = m
    return found


def level_files(root):
    """{level number: description path} of every description under tools/levels/."""
    folder = os.path.join(root, FOLDER)
    names = sorted(f for f in os.listdir(folder) if f.endswith(".json")) if os.path.isdir(folder) else []
    return {number_of(f): os.path.join(folder, f) for f in names}


def number_of(file_name):
    m = re.fullmatch(r"level(\d+)\.json", file_name)
    if not m:
        raise CourseError("%s/%s: a level description is named levelNN.json" % (FOLDER, file_name))
    return int(m.group(1))


def load(path):
    index = number_of(os.path.basename(path))
    with open(path) as f:
        try:
            desc = json.load(f)
        except ValueError as e:
            raise CourseError("level %d: invalid JSON: %s" % (index, e))
    return Course(index, desc)


class Course:
    """A level's description, its geometry, and the checks and route derived from it."""

    def __init__(self, index, desc, modules=None):
        self.index = index
        self.desc = desc
        self.modules = elements() if modules is None else modules
        self.check_keys()
        for k, f in enumerate(desc["floors"], 1):
            self.check_floor(k, f)
        self.start = tuple(desc["start"])
        self.floors = [cell for f in desc["floors"] for cell in floor_cells(f)]
        self.line = [self.start] + [tuple(p) for p in desc["line"]]
        self.walkable = self.floors + self.from_elements("floors")
        self.hazards = self.from_elements("hazards")

    def fail(self, message, *args):
        raise CourseError(("level %d: " + message) % ((self.index,) + args))

    def check_keys(self):
        known = set(CORE) | {m.KEY for m in self.modules}
        for key in self.desc:
            if key not in known:
                self.fail('unknown key "%s"', key)
        for key in ("start", "floors", "line"):
            if key not in self.desc:
                self.fail('no "%s"', key)
        if "finish" not in self.desc:
            self.fail("no finish")

    def check_floor(self, k, f):
        for key in f:
            if key not in FLOOR_KEYS:
                self.fail('floor %d: unknown key "%s"', k, key)
        for key in ("rect", "look"):
            if key not in f:
                self.fail('floor %d: no "%s"', k, key)
        if f["look"] not in PASTELS:
            self.fail('floor %d: unknown look "%s" (one of %s)', k, f["look"], ", ".join(PASTELS))
        if "holes" in f and not all(isinstance(c, int) for c in f["rect"]):
            self.fail("floor %d: a floor with holes has whole-number corners", k)

    def value(self, module):
        """What the description gives an element module (its DEFAULT when the key is absent)."""
        return self.desc.get(module.KEY, getattr(module, "DEFAULT", None))

    def from_elements(self, what):
        """The areas (floors or hazards) that the elements of this course contribute."""
        out = []
        for m in self.modules:
            if hasattr(m, what) and self.value(m) is not None:
                out += getattr(m, what)(self, self.value(m))
        return out

    # The racing line as segments, and a point at a distance along it.

    def segments(self):
        out, s = [], 0.0
        for a, b in zip(self.line, self.line[1:]):
            length = math.dist(a, b)
            out.append((a, b, s, length))
            s += length
        return out

    def length(self):
        return sum(seg[3] for seg in self.segments())

    def at(self, s):
        for a, b, s0, length in self.segments():
            if s <= s0 + length:
                t = (s - s0) / length
                return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        return self.line[-1]

    def yaw_at(self, s):
        """0 where the racing line runs along z at s, 90 where it runs along x."""
        for a, b, s0, length in self.segments():
            if s <= s0 + length:
                return 0 if abs(b[0] - a[0]) < abs(b[1] - a[1]) else 90
        return 0

    def top_at(self, x, z):
        """The highest floor top under (x, z); None off the floor."""
        tops = [f[4] for f in self.walkable if f[0] <= x <= f[2] and f[1] <= z <= f[3]]
        return max(tops) if tops else None

    def ground(self, s, *lifts):
        """The point at distance s on the racing line, raised by the lifts above the floor."""
        x, z = self.at(s)
        y = self.top_at(x, z)
        for lift in lifts:
            y += lift
        return [round(x, 4), round(y, 4), round(z, 4)]

    # Checks and the autopilot's route

    def check(self):
        """The racing line stays on the floor and clear of hazards."""
        for i in range(int(self.length() / STEP) + 1):
            x, z = self.at(i * STEP)
            if not self.on_floor(x, z):
                self.fail("racing line leaves the floor at (%.2f, %.2f)", x, z)
            if self.near_hazard(x, z):
                self.fail("racing line touches a hazard at (%.2f, %.2f)", x, z)

    def on_floor(self, x, z):
        return all(self.top_at(x + dx, z + dz) is not None for dx in (-SLIP, SLIP) for dz in (-SLIP, SLIP))

    def near_hazard(self, x, z):
        return any(math.hypot(max(h[0] - x, 0, x - h[2]), max(h[1] - z, 0, z - h[3])) < CLEARANCE
                   for h in self.hazards)

    def route(self):
        """Timed joystick deflections along the racing line: (h, v, seconds)."""
        steps = [[0, 0, 0.3]]  # the ball settles on the start pad
        for a, b, _, length in self.segments():
            h, v = (b[0] - a[0]) / length, (b[1] - a[1]) / length
            steps.append([round(h, 5), round(v, 5), round(length / BALL_SPEED, 4)])
        # The finish pad halves the ball's speed: keep rolling until the goal at its centre.
        steps.append(steps[-1][:2] + [0.6])
        return steps


def floor_cells(f):
    """A floor entry as rectangles (x0, z0, x1, z1, top, look); with holes, as unit cells."""
    x0, z0, x1, z1 = f["rect"]
    top, look = f.get("top", 0.0), f["look"]
    if "holes" not in f:
        return [(min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1), top, look)]
    holes = {tuple(h) for h in f["holes"]}
    return [(x, z, x + 1, z + 1, top, look) for x in range(x0, x1) for z in range(z0, z1) if (x, z) not in holes]


def rect_area(r, top=0.0):
    """An area (x0, z0, x1, z1, top) from a rectangle given corner to corner."""
    x0, z0, x1, z1 = r
    return (min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1), top)
