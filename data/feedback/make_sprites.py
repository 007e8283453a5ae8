#!/usr/bin/env python3
"""Draws the pictures of the settings toggles as RGBA PNGs into data/feedback/sprites/.

Icons are white on transparent (the scene tints nothing; the round plate behind carries the colour):
a note for music, a speaker for effects, a phone for haptics, each with an "off" variant struck
through. The plates are a green (on) and a grey (off) disc.
Run: python3 data/feedback/make_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from shapes import box, capsule, circle, polygon, ring  # noqa: E402
from pngwrite import write_pixels as write_png  # noqa: E402

SIZE = 128  # pixels, square
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")


def arc(px, py, cx, cy, r, w, half_angle):
    """A ring segment opening to the right (+x), half_angle radians either side."""
    a = math.atan2(py - cy, px - cx)
    if abs(a) <= half_angle:
        return ring(px, py, cx, cy, r, w)
    ex = cx + r * math.cos(half_angle)
    ey1, ey2 = cy - r * math.sin(half_angle), cy + r * math.sin(half_angle)
    return min(math.hypot(px - ex, py - ey1), math.hypot(px - ex, py - ey2)) - w / 2


def arc_left(px, py, cx, cy, r, w, half_angle):
    return arc(2 * cx - px, py, cx, cy, r, w, half_angle)


def note(px, py):
    return min(circle(px, py, 46, 92, 15), circle(px, py, 90, 82, 15), capsule(px, py, 59, 92, 59, 32, 5),
               capsule(px, py, 103, 82, 103, 22, 5), polygon(px, py, [(54, 30), (108, 18), (108, 36), (54, 48)]))


def speaker(px, py):
    return min(box(px, py, 32, 64, 12, 16, 3), polygon(px, py, [(38, 48), (66, 26), (66, 102), (38, 80)]))


def speaker_on(px, py):
    return min(speaker(px, py), arc(px, py, 70, 64, 18, 8, 0.8), arc(px, py, 70, 64, 36, 8, 0.8))


def speaker_off(px, py):
    return min(speaker(px, py), capsule(px, py, 82, 48, 110, 80, 5), capsule(px, py, 82, 80, 110, 48, 5))


def phone_body(px, py):
    outer = box(px, py, 64, 64, 22, 38, 8)
    screen = box(px, py, 64, 60, 14, 26, 2)
    return max(outer, -screen)


def phone_on(px, py):
    waves = min(arc(px, py, 78, 64, 20, 6, 0.7), arc_left(px, py, 50, 64, 20, 6, 0.7))
    return min(phone_body(px, py), waves)


def strike(shape):
    """The shape cut by a diagonal gap with a bar through it."""
    def struck(px, py):
        gap = capsule(px, py, 20, 20, 108, 108, 11)
        bar = capsule(px, py, 20, 20, 108, 108, 5)
        return min(max(shape(px, py), -gap), bar)
    return struck


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))


def glyph(shape, color=(255, 255, 255)):
    out = []
    for y in range(SIZE):
        for x in range(SIZE):
            cover = sum(1.0 - smooth(-0.5, 0.5, shape(x + ox, y + oy)) for ox, oy in SAMPLES) / 4
            out.append((*color, int(round(255 * cover))))
    return out


def plate(top, bottom):
    """A disc with a soft vertical gradient and a darker rim, for the toggle's button."""
    out = []
    c, r = SIZE / 2, SIZE / 2 - 2
    for y in range(SIZE):
        for x in range(SIZE):
            cover = sum(1.0 - smooth(-0.5, 0.5, circle(x + ox, y + oy, c, c, r)) for ox, oy in SAMPLES) / 4
            t = y / SIZE
            col = [a + (b - a) * t for a, b in zip(top, bottom)]
            rim = smooth(r - 7, r - 5, math.hypot(x + 0.5 - c, y + 0.5 - c))
            col = [int(round(v * (1 - 0.18 * rim))) for v in col]
            out.append((*col, int(round(255 * cover))))
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "MusicOn": glyph(note),
        "MusicOff": glyph(strike(note)),
        "SfxOn": glyph(speaker_on),
        "SfxOff": glyph(speaker_off),
        "HapticsOn": glyph(phone_on),
        "HapticsOff": glyph(strike(phone_on)),
        "ToggleOn": plate((92, 214, 120), (48, 168, 86)),
        "ToggleOff": plate((186, 190, 204), (140, 145, 160)),
    }
    for name, pixels in pictures.items():
        write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
