#!/usr/bin/env python3
"""Draws the game's icon: a rounded tank of water with a stone, a coral and a fish.

Usage: tools/icongen/make_icon.py [output.png]   (default: content/Icons/lumar.png; also the
regenerate-icon build target)
Pure Python (zlib only) and deterministic: the same script gives the same bytes.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 4  # per axis, for smooth edges


def rounded_square(x, y, inset, radius):
    lo, hi = inset + radius, SIZE - inset - radius
    dx = max(lo - x, 0.0, x - hi)
    dy = max(lo - y, 0.0, y - hi)
    return dx * dx + dy * dy <= radius * radius and inset <= x <= SIZE - inset and inset <= y <= SIZE - inset


def ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def coral(x, y):
    # Three branches rising from a base, each a thick line.
    branches = [((150, 200), (150, 120)), ((150, 160), (178, 112)), ((150, 175), (124, 130)),
                ((178, 112), (186, 92)), ((150, 120), (142, 96))]
    for (x0, y0), (x1, y1) in branches:
        vx, vy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy)))
        px, py = x0 + t * vx, y0 + t * vy
        if (x - px) ** 2 + (y - py) ** 2 <= 9.0 ** 2:
            return True
    return False


def fish(x, y):
    body = ellipse(x, y, 88, 86, 30, 16)
    tx = x - 118
    tail = 0 <= tx <= 22 and abs(y - 86) <= 4 + tx * 0.7
    return body or tail


def shade(x, y):
    """Colour (r, g, b, a) of one sample point."""
    if not rounded_square(x, y, 8, 44):
        return (0, 0, 0, 0)
    depth = y / SIZE
    r, g, b = 20 + 10 * depth, 140 - 70 * depth, 200 - 60 * depth
    # Light rays from the surface.
    ray = 0.5 + 0.5 * math.sin((x * 0.9 + y * 0.35) / 14.0)
    if y < 150:
        k = ray * (1 - y / 150) * 0.25
        r, g, b = r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k
    if y > 206:
        r, g, b = 214, 190, 140  # sand
    if ellipse(x, y, 92, 196, 52, 30):
        r, g, b = (118, 124, 134) if y > 186 - (x - 92) * 0.2 else (156, 162, 172)  # the stone
    if coral(x, y):
        r, g, b = 244, 112, 104
    if fish(x, y):
        r, g, b = 255, 196, 60
        if ellipse(x, y, 74, 82, 4, 4):
            r, g, b = 30, 30, 40  # eye
    return (r, g, b, 255)


def render():
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += c[0] * c[3]
                    acc[1] += c[1] * c[3]
                    acc[2] += c[2] * c[3]
                    acc[3] += c[3]
            a = acc[3] / n
            if acc[3] > 0:
                row += bytes(int(round(min(255.0, acc[i] / acc[3]))) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(int(round(a)))
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Icons", "lumar.png")
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(render(), 9))
    png += chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
