#!/usr/bin/env python3
"""Draws the pictures of the tutorial cards: the tube seen from behind the ball, the ball at the
bottom, a wall of platforms with one gap up and to the right, and a dotted line from the ball to the
gap: the slide that steers (press anywhere, slide toward where the ball should go). The card's
animated hand runs along that line (its ends are BALL and GAP below, in picture pixels). The
second picture has a tile floating in the gap.

Run: python3 data/localisation/tutorial/make_sprites.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "art"))
from pngwrite import write_function  # noqa: E402

SIZE = 256  # pixels
CENTRE = (128.0, 124.0)
WALL = 100.0  # radius of the tube's wall in the picture
GAP = (35.0, 105.0)  # the gap, clock degrees from the top (0) turning right
BALL_ANGLE = 180.0

# Dark enough that the picture stands out from the card's white panel.
TUBE = (0.16, 0.3, 0.34)
TUBE_EDGE = (0.08, 0.16, 0.2)
PLATFORM = (1.0, 0.42, 0.24)
PLATFORM_DARK = (0.5, 0.16, 0.1)
BALL = (1.0, 0.6, 0.12)
PATH = (1.0, 0.92, 0.4)
TILE = (0.86, 0.16, 0.34)


def on_wall(angle, radius=WALL):
    a = math.radians(angle)
    return CENTRE[0] + radius * math.sin(a), CENTRE[1] - radius * math.cos(a)


BALL_AT = on_wall(BALL_ANGLE, WALL - 12)
GAP_AT = on_wall(sum(GAP) / 2, WALL - 12)


def cover(d):
    return max(0.0, min(1.0, 0.5 - d))


def over(under, colour, alpha):
    r, g, b, a = under
    out = alpha + a * (1 - alpha)
    if out <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = [(c * alpha + u * a * (1 - alpha)) / out for c, u in zip(colour, (r, g, b))]
    return (mix[0], mix[1], mix[2], out)


def segment(px, py, a, b, r):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r, t


def clock_angle(px, py):
    return math.degrees(math.atan2(px - CENTRE[0], CENTRE[1] - py)) % 360.0


def picture(with_tile):
    def pixel(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        dist = math.hypot(x - CENTRE[0], y - CENTRE[1])
        # The tube's inside, a disc with a rim.
        p = over(p, TUBE_EDGE, cover(dist - WALL - 8))
        p = over(p, TUBE, cover(dist - WALL + 2))
        # The wall of platforms: a band round the inside, open over the gap, striped like the game's.
        angle = clock_angle(x, y)
        band = max(dist - WALL + 2, WALL - 24 - dist)
        if not (GAP[0] <= angle <= GAP[1]):
            stripe = PLATFORM if int((angle + dist * 0.6) / 9) % 2 == 0 else PLATFORM_DARK
            p = over(p, stripe, cover(band))
        # The slide: a dotted line from the ball to the gap with an arrow head.
        d, t = segment(x, y, BALL_AT, GAP_AT, 5)
        if int(t * 7.0) % 2 == 0 or t > 0.8:
            p = over(p, PATH, cover(d))
        ux, uy = GAP_AT[0] - BALL_AT[0], GAP_AT[1] - BALL_AT[1]
        n = math.hypot(ux, uy)
        ux, uy = ux / n, uy / n
        for side in (1, -1):
            wing = (GAP_AT[0] - 24 * ux + side * 14 * uy, GAP_AT[1] - 24 * uy - side * 14 * ux)
            p = over(p, PATH, cover(segment(x, y, GAP_AT, wing, 5)[0]))
        if with_tile:
            tile = max(abs(x - GAP_AT[0] + 14), abs(y - GAP_AT[1] - 6)) - 13
            p = over(p, (1, 1, 1), cover(tile - 3))
            p = over(p, TILE, cover(tile))
        # The ball at the bottom, with a highlight.
        p = over(p, (0.45, 0.25, 0.05), cover(math.hypot(x - BALL_AT[0], y - BALL_AT[1]) - 17))
        p = over(p, BALL, cover(math.hypot(x - BALL_AT[0], y - BALL_AT[1]) - 14))
        p = over(p, (1, 0.9, 0.7), cover(math.hypot(x - BALL_AT[0] + 5, y - BALL_AT[1] + 5) - 4))
        return p

    return pixel


def main():
    write_function(os.path.join(HERE, "sprites", "Steer.png"), SIZE, SIZE, picture(False))
    write_function(os.path.join(HERE, "sprites", "Collect.png"), SIZE, SIZE, picture(True))
    print("ball at (%.0f, %.0f), gap at (%.0f, %.0f) in picture pixels" % (BALL_AT + GAP_AT))


if __name__ == "__main__":
    main()
