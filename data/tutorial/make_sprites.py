#!/usr/bin/env python3
"""Draws the tutorial's swipe picture: a pointing hand under a double arrow, both with a dark rim so
they read on the tutorial's white panel.

Run: python3 data/tutorial/make_sprites.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "capture"))
from pngwrite import write_function  # noqa: E402
from make_hand_picture import hand, capsule  # noqa: E402

SIZE = 160  # pixels
SKIN = (250 / 255, 214 / 255, 178 / 255)
ARROW = (1.0, 0.56, 0.16)  # the game's orange accent
RIM = (60 / 255, 42 / 255, 30 / 255)
RIM_WIDTH = 4.0  # pixels
HAND_SCALE = 0.72  # the capture hand's 128x160 drawing, shrunk to sit under the arrow
HAND_OFFSET = (36.0, 46.0)  # pixels, top-left corner of the shrunk hand


def arrow(x, y):
    """Distance to a double-headed arrow across the top of the picture."""
    shaft = capsule(x, y, 34, 30, 126, 30, 6)
    heads = [capsule(x, y, 22, 30, 42, 14, 6), capsule(x, y, 22, 30, 42, 46, 6),
             capsule(x, y, 138, 30, 118, 14, 6), capsule(x, y, 138, 30, 118, 46, 6)]
    return min([shaft] + heads)


def shrunk_hand(x, y):
    return hand((x - HAND_OFFSET[0]) / HAND_SCALE, (y - HAND_OFFSET[1]) / HAND_SCALE) * HAND_SCALE


def smooth(edge0, edge1, v):
    t = max(0.0, min(1.0, (v - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def shade(d, fill):
    """(colour, coverage) of a shape at signed distance d: fill inside a dark rim."""
    coverage = 1.0 - smooth(-0.5, 0.5, d)
    inner = 1.0 - smooth(-RIM_WIDTH - 0.5, -RIM_WIDTH + 0.5, d)
    return tuple(o + (f - o) * inner for f, o in zip(fill, RIM)), coverage


def pixel(x, y):
    # The hand is drawn over the arrow where the two meet.
    hand_colour, hand_cover = shade(shrunk_hand(x, y), SKIN)
    arrow_colour, arrow_cover = shade(arrow(x, y), ARROW)
    a = hand_cover + arrow_cover * (1.0 - hand_cover)
    if a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = tuple((h * hand_cover + w * arrow_cover * (1.0 - hand_cover)) / a for h, w in zip(hand_colour, arrow_colour))
    return rgb + (a,)


def main():
    write_function(os.path.join(HERE, "sprites", "Hand.png"), SIZE, SIZE, pixel)


if __name__ == "__main__":
    main()
