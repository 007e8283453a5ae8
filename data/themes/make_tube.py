#!/usr/bin/env python3
"""Draws the tube's wall pattern as a greyscale RGBA PNG into data/themes/textures/TubePanels.png.

The tube mesh maps u once around the wall and v once along its whole length, so the picture is
narrow and tall: seams between 18 lanes around (one per 20 degrees, the platform slot spacing) and
alternating bands along the tube that stream past and show the speed. Every theme tints it with its
tube material's colour.
Run: python3 data/themes/make_tube.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from pngwrite import write_function as write_png  # noqa: E402

WIDTH = 216  # pixels around the wall: 12 per lane
HEIGHT = 2048  # pixels along the tube
LANES = 18  # seams around the wall
BAND = 16  # pixels per band along the tube (half light, half a shade darker)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "textures", "TubePanels.png")


def colour(x, y):
    lane = x % (WIDTH / LANES)
    seam = 0.88 if lane < 0.75 or lane > WIDTH / LANES - 0.75 else 1.0
    band = 1.0 if (int(y) // (BAND // 2)) % 2 == 0 else 0.93
    v = seam * band
    return (v, v, v, 1.0)


if __name__ == "__main__":
    write_png(OUT, WIDTH, HEIGHT, colour)
