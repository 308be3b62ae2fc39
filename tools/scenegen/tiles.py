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
