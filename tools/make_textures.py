#!/usr/bin/env python3
"""Writes the game's few small textures to assets/textures as PNG files, drawn from simple
shapes so that they carry no third-party rights. Run it again after changing a drawing:
    python3 tools/make_textures.py
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures")


def png(width, height, pixel):
    """A PNG of RGBA pixels given by pixel(x, y) -> (r, g, b, a), each 0..255."""
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def conveyor(x, y, size=32):
    """A bright chevron on a dark belt, pointing along the texture's v; the material tints it."""
    u, v = (x + 0.5) / size, (y + 0.5) / size
    edge = min(u, 1 - u)
    band = (v + abs(u - 0.5) * 0.9) % 1.0
    if edge < 0.06:
        return (40, 42, 52, 255)  # the belt's edges
    if 0.35 < band < 0.6 and 0.15 < u < 0.85:
        return (255, 255, 255, 255)
    return (78, 80, 96, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "conveyor.png"), "wb") as f:
        f.write(png(32, 32, conveyor))


if __name__ == "__main__":
    main()
