#!/usr/bin/env python3
"""Draws the face of every tile kind as an RGBA PNG into data/puzzle/tiles/faces/, writes each
kind's outline into its data/puzzle/tiles/TileNAME.json, and prints the colour each kind's material
should carry.

Each kind has its own outline (a heart, a leaf, a disc, a cloud, a diamond, a cross, a star), so that a
far tile, drawn a few pixels wide, is told by its shape; inside it stands a smaller symbol of the kind.
A face is white inside its outline with a dark symbol and a slightly darker bevel along the outline,
and clear outside it. The renderer multiplies the texture by the material colour, so the tile shows
its kind's colour with the symbol in a deep shade of it; the goal icon draws the same picture with the
same tint. The game cuts the tile's body to the outline written in the kind's file (points seen from
the face's centre, counter-clockwise, y up, the face from -0.5 to 0.5). Shape and symbol tell the kinds
apart, so a player who cannot see the colours (greyscale, colour blindness) still can.
Run: python3 data/puzzle/tiles/make_tiles.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from shapes import box, capsule, circle, polygon  # noqa: E402
from pngwrite import write_function as write_png  # noqa: E402

SIZE = 128  # pixels, square
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "faces")
OUTLINE_POINTS = 120  # one every 3 degrees: the star's, the diamond's and the cross's points fall on them
INK = 0.1  # brightness of the symbol, as a fraction of the tile colour
BEVEL = 0.78  # brightness of the border band, as a fraction of the tile colour
BEVEL_WIDTH = 6  # pixels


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


# Outlines, filling most of the face, each unlike the others at a glance.
def heart_outline(px, py):
    lobes = min(circle(px, py, 40, 44, 27), circle(px, py, 88, 44, 27))
    return min(lobes, polygon(px, py, [(14.5, 54), (113.5, 54), (64, 121)]))


def leaf_outline(px, py):
    u, v = (px - 64) * 0.7071 - (py - 64) * 0.7071, (px - 64) * 0.7071 + (py - 64) * 0.7071
    return max(circle(u, v, 0, -26, 64), circle(u, v, 0, 26, 64))


def disc_outline(px, py):
    return circle(px, py, 64, 64, 56)


def cloud_outline(px, py):
    puffs = min(circle(px, py, 36, 74, 25), circle(px, py, 66, 54, 34), circle(px, py, 95, 74, 24))
    return min(puffs, box(px, py, 65, 86, 52, 16, 14))


def diamond_outline(px, py):
    return polygon(px, py, [(64, 5), (120, 64), (64, 123), (8, 64)])


def cross_outline(px, py):
    return min(box(px, py, 64, 64, 58, 22, 9), box(px, py, 64, 64, 22, 58, 9))


def star_outline(px, py):
    pts = []
    for i in range(12):
        a = -math.pi / 2 + i * math.pi / 6
        r = 61 if i % 2 == 0 else 33
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    return polygon(px, py, pts)


def scaled(shape, factor, cx=64, cy=64):
    """The symbol drawn smaller, centred on (cx, cy)."""
    return lambda px, py: shape(64 + (px - cx) / factor, 64 + (py - cy) / factor) * factor


# Kind name: (material colour RGB, outline, symbol inside it). The colours are spread in hue and in
# lightness.
KINDS = {
    "Berry": ((0.88, 0.16, 0.24), heart_outline, scaled(heart, 0.62, 64, 66)),
    "Leaf": ((0.27, 0.74, 0.24), leaf_outline, scaled(leaf, 0.72)),
    "Sun": ((1.0, 0.8, 0.12), disc_outline, scaled(sun, 0.86)),
    "Sky": ((0.22, 0.56, 0.97), cloud_outline, scaled(cloud, 0.72, 66, 72)),
    "Plum": ((0.58, 0.26, 0.8), diamond_outline, scaled(diamond, 0.6)),
    "Mint": ((0.2, 0.82, 0.72), cross_outline, scaled(plus, 0.78)),
    "Snow": ((0.93, 0.95, 1.0), star_outline, scaled(snowflake, 0.5)),
}


def coverage(shape, x, y):
    return sum(1.0 - smooth(-0.6, 0.6, shape(x - 0.5 + ox, y - 0.5 + oy)) for ox, oy in SAMPLES) / 4


def face(outline, symbol):
    def colour(x, y):
        inside = coverage(outline, x, y)
        ink = coverage(symbol, x, y)
        # The bevel follows the outline; outside it the picture is clear, in the bevel's shade so that
        # blending at the edge darkens nothing.
        edge = -outline(x, y)
        base = BEVEL + (1.0 - BEVEL) * smooth(BEVEL_WIDTH - 2, BEVEL_WIDTH + 2, edge)
        v = base + (INK - base) * ink if inside > 0 else BEVEL
        return (v, v, v, inside)
    return colour


def outline_points(outline):
    """The outline seen from the face's centre: the furthest point inside it in each direction, in the
    game's face coordinates (y up, -0.5 to 0.5), counter-clockwise."""
    points = []
    for i in range(OUTLINE_POINTS):
        a = 2 * math.pi * i / OUTLINE_POINTS
        dx, dy = math.cos(a), -math.sin(a)  # pixel rows go down
        far = 0.0
        r = 90.0
        while r > 0.0:
            if outline(64 + dx * r, 64 + dy * r) <= 0.0:
                far = r
                break
            r -= 0.5
        lo, hi = far, far + 0.5
        for _ in range(20):
            mid = (lo + hi) / 2
            if outline(64 + dx * mid, 64 + dy * mid) <= 0.0:
                lo = mid
            else:
                hi = mid
        points.append([round(dx * lo / SIZE, 4), round(-dy * lo / SIZE, 4)])
    return points


def write_outline(name, outline):
    path = os.path.join(HERE, f"Tile{name}.json")
    with open(path) as f:
        tile = json.load(f)
    tile["outline"] = outline_points(outline)
    head = ", ".join(f'"{k}": {json.dumps(v)}' for k, v in tile.items() if k != "outline")
    rows = [", ".join(json.dumps(p) for p in tile["outline"][i:i + 8]) for i in range(0, OUTLINE_POINTS, 8)]
    with open(path, "w") as f:
        f.write("{ " + head + ',\n  "outline": [\n    ' + ",\n    ".join(rows) + " ] }\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (rgb, outline, symbol) in KINDS.items():
        write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, face(outline, symbol))
        write_outline(name, outline)
        print(f"MatTile{name}: [{rgb[0]}, {rgb[1]}, {rgb[2]}, 1]")


if __name__ == "__main__":
    main()
