"""The course format: each level is a description file tools/levels/levelNN.json (level NN)
with floor rectangles at heights, a racing line of waypoints and what lies along it. Keys other
than the ones below belong to the level elements (scenegen/elements/, one module per key).

    start   [x, z]: the start pad, where the racing line begins
    floors  [{"rect": [x0, z0, x1, z1], "look": PASTEL, "top": Y, "holes": [[x, z], ...]}, ...]
            ("top" defaults to 0; with "holes" the floor is unit cells, those corners left out;
            a ramp gives "rise": [Y0, Y1, "x" or "z"], its top going from Y0 at its low x or z
            edge to Y1 at the other, at most MAX_SLOPE up per unit)
    sky     one of skies.SKIES (default "day")
    line    the racing line after the start, a list of legs:
              [x, z]                                   roll to the point
              {"to": [x, z], "air": true}              a flight (off a jump pad or a drop)
              {"wait": s}                              hold still for s seconds
              {"ride": PATH, "to": [x, z]}             ride the platform PATH until it is at the point
              {"near": PATH, "point": [x, z], "within": r}   hold until the object PATH comes near
              {"past": PATH, "point": [x, z], "dir": [dx, dz]}  hold until it has gone past the point
            (PATH is an object of the level scene, a child of a placed element: "Spinner1/Bar/Tip")
    finish  [x, z, top]: the finish pad (required)

Positions along the racing line are distances from the start. A description is refused, with
one line naming the level and the place, when its racing line leaves the floor, climbs a step
without a ramp or a pad, or touches what kills; when it has no finish; when something is placed
off every floor; when a ramp is too steep; when a closer-camera zone comes before a hazard; and
when a coin, the gem or a checkpoint lies where a moving element passes (a platform's track,
a spinner's sweep)."""
import json
import math
import os
import re

from . import discover
from .metrics import BALL_RADIUS, BALL_SPEED
from .palette import PASTELS

FOLDER = "tools/levels"
CORE = ("about", "start", "floors", "sky", "line", "finish")
FLOOR_KEYS = ("rect", "look", "top", "holes", "rise")
MAX_SLOPE = 0.35  # a ramp rises at most this much per unit (about 19 degrees)
CLIMB = 0.04      # a rise between two checked points higher than this is a step
HIDDEN = 1.2      # a camera zone must not come before a hazard this close to the line
REACH = 0.3       # a platform or a watched object counts as arrived this close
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
        self.floors = [cell for f in desc["floors"] if "rise" not in f for cell in floor_cells(f)]
        self.ramps = [ramp_area(f) for f in desc["floors"] if "rise" in f]
        self.legs = [self.leg(k, item) for k, item in enumerate(desc["line"], 1)]
        moves = [g for g in self.legs if "to" in g]
        self.line = [self.start] + [g["to"] for g in moves]
        self.kinds = [g["kind"] for g in moves]
        self.walkable = [f[:5] for f in self.floors] + self.ramps + self.from_elements("floors")
        self.hazards = self.from_elements("hazards")
        self.pads = self.from_elements("pads")
        self.sizes = sorted(self.from_elements("sizes"))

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
        if "rise" in f:
            self.check_ramp(k, f)

    def check_ramp(self, k, f):
        rise = f["rise"]
        if len(rise) != 3 or rise[2] not in ("x", "z") or "holes" in f:
            self.fail('floor %d: a ramp rises as [Y0, Y1, "x" or "z"], without holes', k)
        x0, z0, x1, z1 = f["rect"]
        run = abs(x1 - x0) if rise[2] == "x" else abs(z1 - z0)
        if abs(rise[1] - rise[0]) > MAX_SLOPE * run + 1e-9:
            self.fail("floor %d: ramp too steep (%.2f up per unit, at most %.2f)", k,
                      abs(rise[1] - rise[0]) / run, MAX_SLOPE)

    # The racing line's legs

    def leg(self, k, item):
        """One entry of "line" as {"kind": ..., "to": (x, z) for the legs that move, ...}."""
        if isinstance(item, list):
            return {"kind": "go", "to": self.point(k, item)}
        if not isinstance(item, dict):
            self.fail("line %d: a leg is [x, z] or an object", k)
        for kind, keys in LEGS.items():
            if kind in item:
                return self.leg_of(k, kind, keys, item)
        self.fail("line %d: a leg names one of %s", k, ", ".join('"%s"' % n for n in LEGS))

    def leg_of(self, k, kind, keys, item):
        for key in item:
            if key not in keys:
                self.fail('line %d: unknown key "%s" in a "%s" leg', k, key, kind)
        out = {"kind": kind}
        if kind == "to":
            out = {"kind": "air" if item.get("air") else "go", "to": self.point(k, item["to"])}
        elif kind == "wait":
            out["seconds"] = float(item["wait"])
        else:
            out["watch"] = item[kind]
            for key in keys[1:]:
                if key not in item and key not in OPTIONAL:
                    self.fail('line %d: a "%s" leg needs "%s"', k, kind, key)
            out.update({key: item.get(key, OPTIONAL.get(key)) for key in keys[1:]})
            if kind == "ride":
                out["to"] = self.point(k, item["to"])
        return out

    def point(self, k, p):
        if not (isinstance(p, list) and len(p) == 2 and all(isinstance(c, (int, float)) for c in p)):
            self.fail("line %d: a point is [x, z]", k)
        return tuple(p)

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
        tops = [area_top(f, x, z) for f in self.walkable if f[0] <= x <= f[2] and f[1] <= z <= f[3]]
        return max(tops) if tops else None

    def along(self, s):
        """(x, z) at distance s on the racing line, for something placed there: refused past its end."""
        if s > self.length() + 1e-6:
            self.fail("something placed at %.1f is past the end of the racing line (%.1f long)", s, self.length())
        return self.at(s)

    def ground(self, s, *lifts):
        """The point at distance s on the racing line, raised by the lifts above the floor."""
        x, z = self.along(s)
        y = self.top_at(x, z)
        if y is None:
            self.fail("something placed at %.1f along the racing line is off the floor at (%.2f, %.2f)", s, x, z)
        for lift in lifts:
            y += lift
        return [round(x, 4), round(y, 4), round(z, 4)]

    # Checks and the autopilot's route

    def check(self):
        """The racing line stays on the floor, climbs only ramps and pads, keeps clear of what
        kills; what the elements place stands on a floor; each element's own checks."""
        for seg, kind in zip(self.segments(), self.kinds):
            (self.check_flight if kind == "air" else self.check_rolling)(seg, kind == "ride")
        x, z, _ = self.desc["finish"]
        if self.top_at(x, z) is None:
            self.fail("the finish is off the floor at (%.2f, %.2f)", x, z)
        for m in self.modules:
            if self.value(m) is not None:
                for label, (x, z) in getattr(m, "spots", lambda c, v: [])(self, self.value(m)):
                    if self.top_at(x, z) is None:
                        self.fail("%s is off the floor at (%.2f, %.2f)", label, x, z)
                getattr(m, "check", lambda c, v: None)(self, self.value(m))
        self.check_pickups()

    def check_pickups(self):
        """Nothing that any body takes on entering it (a coin, the gem, a checkpoint) lies where a
        moving body passes: a deck, an arm or a bar would take it while the ball stands still."""
        sweeps = self.from_elements("sweeps")
        for label, (x, y, z), radius in self.from_elements("pickups"):
            for where, reaches in sweeps:
                if reaches(x, y, z, radius):
                    self.fail("%s lies %s at (%.2f, %.2f)", label, where, x, z)

    def samples(self, seg):
        """Points (s, x, z) every STEP or so along a segment."""
        a, b, s0, length = seg
        n = max(1, int(length / STEP))
        return [(s0 + length * i / n, a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n + 1)]

    def check_rolling(self, seg, riding):
        last = None
        for s, x, z in self.samples(seg):
            if not riding and not self.on_floor(x, z):
                self.fail("racing line leaves the floor at (%.2f, %.2f)", x, z)
            if self.near_hazard(x, z, self.radius_at(s)):
                self.fail("racing line touches a hazard at (%.2f, %.2f)", x, z)
            top = None if riding else self.top_at(x, z)
            if top is not None and last is not None and top > last + CLIMB:
                self.fail("racing line climbs a step at (%.2f, %.2f) without a ramp or pad", x, z)
            last = top

    def check_flight(self, seg, _):
        a, b = seg[0], seg[1]
        if self.top_at(*b) is None:
            self.fail("flight lands off the floor at (%.2f, %.2f)", *b)
        up = self.top_at(*b) - (self.top_at(*a) or 0)
        if up > CLIMB and not any(p[0] <= a[0] <= p[2] and p[1] <= a[1] <= p[3] for p in self.pads):
            self.fail("racing line climbs a step at (%.2f, %.2f) without a ramp or pad", *b)

    def on_floor(self, x, z):
        return all(self.top_at(x + dx, z + dz) is not None for dx in (-SLIP, SLIP) for dz in (-SLIP, SLIP))

    def near_hazard(self, x, z, radius=BALL_RADIUS):
        return any(hazard_distance(h, x, z) < radius + CLEARANCE - BALL_RADIUS for h in self.hazards)

    def radius_at(self, s):
        """The ball's radius at distance s: its own, or what the last size zone before s made it."""
        out = BALL_RADIUS
        for at, radius in self.sizes:
            if at <= s:
                out = radius
        return out

    def distance_of(self, x, z):
        """The distance along the racing line of its point nearest (x, z)."""
        best = min((math.hypot(px - x, pz - z), s) for seg in self.segments() for s, px, pz in self.samples(seg))
        return best[1]

    def first_hazard_after(self, s):
        """The first hazard within HIDDEN of the racing line from distance s on, or None."""
        for i in range(int(max(0, self.length() - s) / STEP) + 1):
            x, z = self.at(s + i * STEP)
            for h in self.hazards:
                if hazard_distance(h, x, z) < HIDDEN:
                    return h
        return None

    def route(self):
        """The autopilot's legs (kind, x, z, value) and the objects its watching legs look at:
        it settles on the start pad, follows the legs, and rolls on to the goal at the finish."""
        legs, watched = [[1, 0, 0, 0.3]], []
        for g in self.legs:
            legs.append(route_leg(g))
            if "watch" in g:
                watched.append(g["watch"])
        x, z, _ = self.desc["finish"]
        legs.append([0, x, z, 0])
        return [[round(v, 4) for v in leg] for leg in legs], watched


# The legs a racing line may hold: the key that names the kind first, then the others.
LEGS = {"wait": ("wait",), "ride": ("ride", "to"), "near": ("near", "point", "within"),
        "past": ("past", "point", "dir"), "to": ("to", "air")}
OPTIONAL = {"within": REACH}
ROUTE_KINDS = {"go": 0, "air": 0, "wait": 1, "near": 2, "past": 3, "ride": 4}


def route_leg(g):
    kind = ROUTE_KINDS[g["kind"]]
    if g["kind"] in ("go", "air"):
        return [kind, g["to"][0], g["to"][1], 1 if g["kind"] == "air" else 0]
    if g["kind"] == "wait":
        return [kind, 0, 0, g["seconds"]]
    if g["kind"] == "ride":
        return [kind, g["to"][0], g["to"][1], REACH]
    px, pz = g["point"]
    if g["kind"] == "near":
        return [kind, px, pz, g["within"]]
    return [kind, px, pz, math.degrees(math.atan2(g["dir"][0], g["dir"][1]))]


def hazard_distance(h, x, z):
    return math.hypot(max(h[0] - x, 0, x - h[2]), max(h[1] - z, 0, z - h[3]))


def area_top(a, x, z):
    """The top of a walkable area at (x, z): flat (x0, z0, x1, z1, top) or a ramp
    (x0, z0, x1, z1, top, (Y0, Y1, axis))."""
    if len(a) < 6:
        return a[4]
    y0, y1, axis = a[5]
    t = (x - a[0]) / (a[2] - a[0]) if axis == "x" else (z - a[1]) / (a[3] - a[1])
    return y0 + (y1 - y0) * t


def ramp_area(f):
    x0, z0, x1, z1 = f["rect"]
    y0, y1, axis = f["rise"]
    return (min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1), max(y0, y1), (y0, y1, axis), f["look"])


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
