#!/usr/bin/env python3
"""Draws the face of every tile kind as an RGBA PNG into data/puzzle/tiles/faces/, and prints the colour
each kind's material should carry.

A face is white with a dark symbol and a slightly darker bevel at the border. The renderer multiplies
the texture by the material colour, so the tile shows its kind's colour with the symbol in a deep
shade of it; the goal icon draws the same picture with the same tint. The symbol alone tells the
kinds apart, so a player who cannot see the colours (greyscale, colour blindness) still can.
Run: python3 data/puzzle/tiles/make_tiles.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from shapes import box, capsule, circle, polygon  # noqa: E402
from pngwrite import write_function as write_png  # noqa: E402

SIZE = 128  # pixels, square
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "faces")
INK = 0.1  # brightness of the symbol, as a fraction of the tile colour
BEVEL = 0.78  # brightness of the border band, as a fraction of the tile colour
BEVEL_WIDTH = 9  # pixels


def heart(px, py):
    lobes = min(circle(px, py, 49, 52, 17), circle(px, py, 79, 52, 17))
    point = polygon(px, py, [(33.5, 58), (94.5, 58), (64, 97)])
    return min(lobes, point)


def leaf(px, py):
    # Two overlapping discs make a pointed blade, tilted 45 degrees, with a stem and a cut vein.
    u, v = (px - 64) * 0.7071 + (py - 64) * 0.7071, -(px - 64) * 0.7071 + (py - 64) * 0.7071
    blade = max(circle(u, v, -4, -19, 38), circle(u, v, -4, 19, 38))
    vein = capsule(u, v, -24, 0, 18, 0, 2.5)
    stem = capsule(px, py, 80, 80, 97, 97, 4.5)
    return min(max(blade, -vein), stem)


def sun(px, py):
    rays = min(capsule(px, py, 64 + 24 * math.cos(a), 64 + 24 * math.sin(a), 64 + 38 * math.cos(a),
                       64 + 38 * math.sin(a), 4.5) for a in (i * math.pi / 4 for i in range(8)))
    return min(circle(px, py, 64, 64, 17), rays)


def cloud(px, py):
    puffs = min(circle(px, py, 46, 70, 15), circle(px, py, 66, 56, 20), circle(px, py, 85, 70, 14))
    return min(puffs, box(px, py, 65, 76, 22, 9, 8))


def diamond(px, py):
    return polygon(px, py, [(64, 26), (96, 64), (64, 102), (32, 64)])


def plus(px, py):
    return min(box(px, py, 64, 64, 34, 11, 4), box(px, py, 64, 64, 11, 34, 4))


def snowflake(px, py):
    arms = []
    for i in range(6):
        a = i * math.pi / 3 + math.pi / 2
        ex, ey = 64 + 36 * math.cos(a), 64 + 36 * math.sin(a)
        arms.append(capsule(px, py, 64, 64, ex, ey, 4))
        mx, my = 64 + 22 * math.cos(a), 64 + 22 * math.sin(a)
        for side in (-1, 1):
            b = a + side * 0.7
            arms.append(capsule(px, py, mx, my, mx + 11 * math.cos(b), my + 11 * math.sin(b), 3))
    return min(arms)


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))

# Kind name: (material colour RGB, symbol). The colours are spread in hue and in lightness.
KINDS = {
    "Berry": ((0.88, 0.16, 0.24), heart),
    "Leaf": ((0.27, 0.74, 0.24), leaf),
    "Sun": ((1.0, 0.8, 0.12), sun),
    "Sky": ((0.22, 0.56, 0.97), cloud),
    "Plum": ((0.58, 0.26, 0.8), diamond),
    "Mint": ((0.2, 0.82, 0.72), plus),
    "Snow": ((0.93, 0.95, 1.0), snowflake),
}


def face(shape):
    def colour(x, y):
        cover = sum(1.0 - smooth(-0.6, 0.6, shape(x - 0.5 + ox, y - 0.5 + oy)) for ox, oy in SAMPLES) / 4
        edge = min(x, y, SIZE - x, SIZE - y)
        base = BEVEL + (1.0 - BEVEL) * smooth(BEVEL_WIDTH - 2, BEVEL_WIDTH + 2, edge)
        v = base + (INK - base) * cover
        return (v, v, v, 1.0)
    return colour


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (rgb, shape) in KINDS.items():
        write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, face(shape))
        print(f"MatTile{name}: [{rgb[0]}, {rgb[1]}, {rgb[2]}, 1]")


if __name__ == "__main__":
    main()
