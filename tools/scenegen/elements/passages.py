"""Passages that only a ball of the right size gets through, beside the size zones: a low bar
across the lane that only a shrunk ball rolls under, and a chequer of holes that only a grown
ball rolls over (a ball of normal size drops through its holes).

    "passages": [{"kind": "bar", "rect": [x0, z0, x1, z1]},
                 {"kind": "chequer", "rect": [x0, z0, x1, z1], "top": Y}, ...]   ("top" defaults to 0)

A bar stands over a floor; a chequer is a floor of its own, so the floors leave its rectangle
out. The racing line passes under a bar only shrunk, and over a chequer only grown.
"""
from ..blocks import inst, obj, r3
from ..course import rect_area
from ..metrics import TILE_THICKNESS

KEY = "passages"
ORDER = 67
DEFAULT = []
UNDER = 0.3     # the bar's underside above the floor: a shrunk ball (0.2 across) passes, a normal one (0.5) not
BAR = 0.3       # the bar's thickness
CELL = 0.65     # a chequer's cells: wider than a normal ball, narrower than a grown one (1.0 across)
BAR_LOOK = [0.35, 0.70, 1.0, 1]      # the shrinking zone's blue: shrink to pass
CHEQUER_LOOK = [0.40, 0.90, 0.45, 1]  # the growing zone's green: grow to cross
SMALL, BIG = 0.15, 0.4  # the largest radius that passes under a bar, the smallest that crosses a chequer


def block(name, centre, size, color):
    return inst("level/tile", name, {"MeshRenderer.color": color}, position=r3(centre), scale=r3(size))


def bar(course, k, p):
    x0, z0, x1, z1, _ = rect_area(p["rect"])
    x, z = (x0 + x1) / 2, (z0 + z1) / 2
    top = course.top_at(x, z) or 0.0
    low, high = top + UNDER, top + UNDER + BAR
    across = x1 - x0 >= z1 - z0
    post = lambda side: block("Post" + side, post_centre(x0, z0, x1, z1, across, side, (top - TILE_THICKNESS + high) / 2),
                              [0.16, high - top + TILE_THICKNESS, 0.16], BAR_LOOK)
    return obj("Bar%d" % k, children=[block("Beam", [x, (low + high) / 2, z], [x1 - x0, BAR, z1 - z0], BAR_LOOK),
                                      post("A"), post("B")])


def post_centre(x0, z0, x1, z1, across, side, y):
    """A post just past either end of the bar, outside the lane it spans."""
    if across:
        return [x0 - 0.08 if side == "A" else x1 + 0.08, y, (z0 + z1) / 2]
    return [(x0 + x1) / 2, y, z0 - 0.08 if side == "A" else z1 + 0.08]


def cells(p):
    """The solid cells of a chequer (x, z, w, d): every other cell of the rectangle."""
    x0, z0, x1, z1, _ = rect_area(p["rect"])
    nx, nz = max(1, round((x1 - x0) / CELL)), max(1, round((z1 - z0) / CELL))
    w, d = (x1 - x0) / nx, (z1 - z0) / nz
    return [(x0 + (i + 0.5) * w, z0 + (j + 0.5) * d, w, d) for i in range(nx) for j in range(nz) if (i + j) % 2 == 0]


def chequer(k, p):
    top = p.get("top", 0.0)
    tiles = [block("Cell", [x, top - TILE_THICKNESS / 2, z], [w, TILE_THICKNESS, d], CHEQUER_LOOK)
             for x, z, w, d in cells(p)]
    return obj("Chequer%d" % k, children=tiles)


def place(course, value):
    parts = [bar(course, k, p) if p["kind"] == "bar" else chequer(k, p) for k, p in enumerate(value, 1)]
    return [obj("Passages", children=parts)] if parts else []


def floors(course, value):
    """A chequer is walkable for the racing line (which crosses it grown)."""
    return [rect_area(p["rect"], p.get("top", 0.0)) for p in value if p["kind"] == "chequer"]


def spots(course, value):
    return [("bar %d" % k, centre(p)) for k, p in enumerate(value, 1) if p["kind"] == "bar"]


def centre(p):
    x0, z0, x1, z1, _ = rect_area(p["rect"])
    return ((x0 + x1) / 2, (z0 + z1) / 2)


def check(course, value):
    for k, p in enumerate(value, 1):
        if p.get("kind") not in ("bar", "chequer"):
            course.fail('passage %d: kind is "bar" or "chequer"', k)
        for seg, kind in zip(course.segments(), course.kinds):
            for s, x, z in course.samples(seg):
                if kind != "air" and inside(p, x, z):
                    check_size(course, k, p, s, x, z)


def inside(p, x, z):
    x0, z0, x1, z1, _ = rect_area(p["rect"])
    return x0 <= x <= x1 and z0 <= z <= z1


def check_size(course, k, p, s, x, z):
    radius = course.radius_at(s)
    if p["kind"] == "bar" and radius > SMALL:
        course.fail("racing line meets bar %d with a ball too big to pass under it at (%.2f, %.2f)", k, x, z)
    if p["kind"] == "chequer" and radius < BIG:
        course.fail("racing line drops into chequer %d with a ball too small to cross it at (%.2f, %.2f)", k, x, z)

