#!/usr/bin/env python3
"""Draws the game's icon: a striped ball on a sky-blue rounded square, as a PNG.

    python3 tools/make_icon.py OUT.png [SIZE]

Run by the build (the icon is installed from the build folder, never committed).
"""
import math
import struct
import sys
import zlib

SKY_TOP = (0.56, 0.78, 1.0)
SKY_BOTTOM = (0.82, 0.91, 1.0)
BALL = (0.96, 0.36, 0.36)
STRIPE = (1.0, 0.93, 0.86)
ACCENT = (0.455, 0.353, 0.941)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def inside_rounded(x, y, size, radius):
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    return math.hypot(x - cx, y - cy) <= radius


def pixel(x, y, size):
    """RGBA of one pixel centre, 0..1."""
    if not inside_rounded(x, y, size, size * 0.22):
        return (0, 0, 0, 0)
    colour = mix(SKY_TOP, SKY_BOTTOM, y / size)
    r = size * 0.32
    bx, by = size * 0.5, size * 0.47
    # A soft shadow under the ball.
    sx, sy = (x - bx) / (r * 1.0), (y - (by + r * 1.05)) / (r * 0.28)
    if sx * sx + sy * sy < 1:
        colour = mix(colour, ACCENT, 0.35 * (1 - (sx * sx + sy * sy)))
    dx, dy = (x - bx) / r, (y - by) / r
    d2 = dx * dx + dy * dy
    if d2 <= 1:
        z = math.sqrt(1 - d2)
        # A tilted band round the ball shows that it rolls.
        band = abs(dx * 0.5 + dy * 0.86 * 0.6 - z * 0.3) < 0.22
        base = STRIPE if band else BALL
        light = 0.55 + 0.45 * max(0.0, -0.45 * dx - 0.55 * dy + 0.7 * z)
        colour = tuple(min(1.0, c * light) for c in base)
        shine = max(0.0, 1 - math.hypot(dx + 0.38, dy + 0.42) / 0.22)
        colour = mix(colour, (1, 1, 1), shine * 0.8)
    return colour + (1,)


def png(path, size):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            # Four samples a pixel for smooth edges.
            acc = [0.0, 0.0, 0.0, 0.0]
            for ox, oy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                p = pixel(x + ox, y + oy, size)
                for i in range(3):
                    acc[i] += p[i] * p[3]
                acc[3] += p[3]
            a = acc[3] / 4
            rgb = [acc[i] / acc[3] if acc[3] else 0 for i in range(3)]
            row += bytes(int(round(v * 255)) for v in rgb + [a])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    png(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 256)
