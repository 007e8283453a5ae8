#!/usr/bin/env python3
"""Draws the capture hand picture (a pointing hand, index finger up) as an RGBA PNG.

The tip of the index finger is the hot spot: the scene sets the pivot there (0.36, 0.97).
Run: python3 tools/capture/make_hand_picture.py data/tools/CaptureHand.png
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from pngwrite import encode_rgba  # noqa: E402

WIDTH, HEIGHT = 128, 160  # pixels
SKIN = (250, 214, 178)
OUTLINE = (70, 45, 30)
OUTLINE_WIDTH = 4.0  # pixels


def capsule(px, py, ax, ay, bx, by, r):
    """Signed distance from a point to a capsule from (ax, ay) to (bx, by) of radius r."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def hand(px, py):
    """Distance to the hand; y grows downwards in picture rows."""
    parts = [
        capsule(px, py, 46, 16, 46, 90, 11),   # index finger, pointing up
        capsule(px, py, 68, 70, 68, 96, 11),   # curled middle finger
        capsule(px, py, 88, 76, 88, 100, 10),  # curled ring finger
        capsule(px, py, 105, 84, 105, 104, 9),  # curled little finger
        capsule(px, py, 22, 112, 36, 88, 10),  # thumb along the palm
        rounded_box(px, py, 70, 118, 40, 30, 16),  # palm
        rounded_box(px, py, 72, 146, 28, 10, 6),   # wrist, clear of the bottom edge
    ]
    return min(parts)


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def pixel(x, y):
    # Four samples per pixel for smooth edges.
    d = min(hand(x + ox, y + oy) for ox, oy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)))
    coverage = 1.0 - smooth(-0.5, 0.5, d)
    if coverage <= 0.0:
        return (0, 0, 0, 0)
    inner = 1.0 - smooth(-OUTLINE_WIDTH - 0.5, -OUTLINE_WIDTH + 0.5, d)  # 1 deep inside, 0 on the rim
    # A soft shade towards the right side gives the hand some volume.
    shade = 1.0 - 0.12 * (x / WIDTH)
    r, g, b = (int(round(o + (s * shade - o) * inner)) for s, o in zip(SKIN, OUTLINE))
    return (r, g, b, int(round(255 * coverage)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/tools/CaptureHand.png"
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    with open(out, "wb") as f:
        f.write(encode_rgba(WIDTH, HEIGHT, rows))


if __name__ == "__main__":
    main()
