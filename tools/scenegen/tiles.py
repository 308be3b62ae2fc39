"""Floors as tiles: rectangles cut into tiles of at most 1 x 1, in alternating shades."""
import math

from .blocks import inst, r3
from .metrics import TILE_THICKNESS


def cut(x0, z0, x1, z1, top, shades, prefix="Tile"):
    """Instances of level/tile covering the rectangle, their top at `top`."""
    nx, nz = max(1, round(x1 - x0)), max(1, round(z1 - z0))
    w, d = (x1 - x0) / nx, (z1 - z0) / nz
    return [tile(x0 + (i + 0.5) * w, z0 + (j + 0.5) * d, w, d, top, shades, prefix)
            for i in range(nx) for j in range(nz)]


def tile(cx, cz, w, d, top, shades, prefix):
    shade = shades[(int(math.floor(cx)) + int(math.floor(cz))) % 2]
    return inst("level/tile", prefix, {"MeshRenderer.color": shade},
                position=r3([cx, top - TILE_THICKNESS / 2, cz]), scale=r3([w, TILE_THICKNESS, d]))


def ramp(x0, z0, x1, z1, y0, y1, axis, shades, prefix="Ramp"):
    """Tiles of a ramp, its top going from y0 at the low x (or z) edge to y1 at the other: a row
    of tilted tiles of at most 1 along the rise."""
    run = (x1 - x0) if axis == "x" else (z1 - z0)
    n = max(1, round(run))
    slope = math.atan2(y1 - y0, run)
    return [ramp_tile(x0, z0, x1, z1, y0 + (y1 - y0) * (k + 0.5) / n, (k + 0.5) / n, run / n, slope, axis,
                      shades[k % 2], prefix) for k in range(n)]


def ramp_tile(x0, z0, x1, z1, y, t, piece, slope, axis, shade, prefix):
    # The tile's centre lies half its thickness below its top, across the tilt.
    down = TILE_THICKNESS / 2
    length = piece / math.cos(slope)
    if axis == "z":
        centre = [(x0 + x1) / 2, y - down * math.cos(slope), z0 + (z1 - z0) * t + down * math.sin(slope)]
        turn, size = [-math.degrees(slope), 0, 0], [x1 - x0, TILE_THICKNESS, length]
    else:
        centre = [x0 + (x1 - x0) * t + down * math.sin(slope), y - down * math.cos(slope), (z0 + z1) / 2]
        turn, size = [0, 0, math.degrees(slope)], [length, TILE_THICKNESS, z1 - z0]
    return inst("level/tile", prefix, {"MeshRenderer.color": shade}, position=r3(centre), rotation=r3(turn),
                scale=r3(size))
