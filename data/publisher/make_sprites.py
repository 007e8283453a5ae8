#!/usr/bin/env python3
"""Draws the rewarded-video icon (a play mark in a screen) as a white RGBA PNG into
data/publisher/sprites/. Run: python3 data/publisher/make_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from pngwrite import write_pixels as write_png  # noqa: E402

SIZE = 128  # pixels, square
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")




def box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def triangle(px, py, ax, ay, bx, by, cx, cy):
    def edge(x0, y0, x1, y1):
        nx, ny = y1 - y0, x0 - x1
        n = math.hypot(nx, ny)
        return ((px - x0) * nx + (py - y0) * ny) / n
    return max(edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay))


def icon(px, py):
    frame = max(box(px, py, 64, 64, 54, 42, 14), -box(px, py, 64, 64, 44, 32, 8))
    play = triangle(px, py, 52, 44, 86, 64, 52, 84)  # clockwise in picture rows
    return min(frame, play)


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def main():
    os.makedirs(OUT, exist_ok=True)
    samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            cover = sum(1.0 - smooth(-0.5, 0.5, icon(x + ox, y + oy)) for ox, oy in samples) / 4
            pixels.append((255, 255, 255, int(round(255 * cover))))
    write_png(os.path.join(OUT, "RewardedVideoIcon.png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
