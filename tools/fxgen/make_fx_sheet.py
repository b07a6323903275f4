#!/usr/bin/env python3
"""Draws the particle sprite sheet: four 64x64 white tiles in a row, shaped by their alpha.

Tiles, left to right: a four-pointed spark, a ring (ripples), a soft dot, a splash droplet.
Usage: tools/fxgen/make_fx_sheet.py [output.png]   (default: content/Textures/fx_sheet.png; also the
regenerate-fx-sheet build target)
Pure Python (zlib only) and deterministic: the same script gives the same bytes.
"""
import math
import os
import struct
import sys
import zlib

TILE = 64
TILES = 4
SAMPLES = 3  # per axis, for smooth edges


def spark(x, y):
    # Four thin points and a bright core.
    ax, ay = abs(x), abs(y)
    core = max(0.0, 1.0 - math.hypot(x, y) / 0.22)
    arm = max(0.0, 1.0 - ax / 0.95) * max(0.0, 1.0 - ay / 0.08) + max(0.0, 1.0 - ay / 0.95) * max(0.0, 1.0 - ax / 0.08)
    return min(1.0, core + arm)


def ring(x, y):
    d = math.hypot(x, y)
    return max(0.0, 1.0 - abs(d - 0.78) / 0.12)


def dot(x, y):
    d = math.hypot(x, y)
    return max(0.0, 1.0 - d) ** 2


def droplet(x, y):
    # A drop pointing up: a circle below, narrowing above.
    if y > 0.0:
        half = 0.55 * (1.0 - y / 0.95)
        return 1.0 if y < 0.95 and abs(x) < half else 0.0
    return 1.0 if math.hypot(x, y) < 0.55 else 0.0


SHAPES = [spark, ring, dot, droplet]


def alpha_at(px, py):
    tile = px // TILE
    shape = SHAPES[tile]
    total = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            u = (px % TILE + (sx + 0.5) / SAMPLES) / TILE * 2.0 - 1.0
            v = 1.0 - (py + (sy + 0.5) / SAMPLES) / TILE * 2.0
            total += shape(u, v)
    return int(round(255 * min(1.0, total / (SAMPLES * SAMPLES))))


def png(width, height, rows):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Textures", "fx_sheet.png")
    width, height = TILE * TILES, TILE
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            row += bytes((255, 255, 255, alpha_at(px, py)))
        rows.append(bytes(row))
    with open(out, "wb") as f:
        f.write(png(width, height, rows))


if __name__ == "__main__":
    main()
