#!/usr/bin/env python3
"""Draws the UI sprites (white shapes, tinted in the scene) as PNGs next to this script.

Run: python3 data/ui/make_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from pngwrite import write_function as write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprites")




def coverage(d):
    """Antialiased coverage of a signed distance (negative inside), one pixel wide."""
    return max(0.0, min(1.0, 0.5 - d))


def rounded_box_sd(x, y, w, h, r):
    qx = abs(x - w / 2) - (w / 2 - r)
    qy = abs(y - h / 2) - (h / 2 - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def rounded_panel(size=128, radius=48):
    def px(x, y):
        return (1, 1, 1, coverage(rounded_box_sd(x, y, size, size, radius)))

    write_png(os.path.join(HERE, "RoundedPanel.png"), size, size, px)


def rounded_button(size=128, radius=44, lip=14):
    # A raised button: a darker lip along the bottom and a soft highlight on top.
    def px(x, y):
        a = coverage(rounded_box_sd(x, y, size, size, radius))
        face = coverage(rounded_box_sd(x, y, size, size - lip, radius - 4))
        shade = 0.72 + 0.28 * face
        highlight = 0.08 * max(0.0, 1 - y / (size * 0.45)) * face
        v = min(1.0, shade + highlight)
        return (v, v, v, a)

    write_png(os.path.join(HERE, "RoundedButton.png"), size, size, px)


def pill(w=96, h=48):
    def px(x, y):
        return (1, 1, 1, coverage(rounded_box_sd(x, y, w, h, h / 2)))

    write_png(os.path.join(HERE, "Pill.png"), w, h, px)


def circle(size=128):
    def px(x, y):
        return (1, 1, 1, coverage(math.hypot(x - size / 2, y - size / 2) - (size / 2 - 1)))

    write_png(os.path.join(HERE, "Circle.png"), size, size, px)


def sunburst(size=512, rays=14):
    def px(x, y):
        dx, dy = x - size / 2, y - size / 2
        r = math.hypot(dx, dy) / (size / 2)
        ang = math.atan2(dy, dx)
        ray = 0.5 + 0.5 * math.cos(ang * rays)
        ray = max(0.0, (ray - 0.45) / 0.55)
        fade = max(0.0, 1 - r) ** 1.2
        return (1, 1, 1, min(1.0, ray * fade * 0.9 + max(0.0, 1 - r * 2.2) * 0.6))

    write_png(os.path.join(HERE, "Sunburst.png"), size, size, px)


def gear(size=128, teeth=8):
    def px(x, y):
        dx, dy = x - size / 2, y - size / 2
        r = math.hypot(dx, dy)
        ang = math.atan2(dy, dx)
        tooth = 1 if (math.cos(ang * teeth) > 0.2) else 0
        outer = size * (0.36 + 0.1 * tooth)
        a = coverage(r - outer) * coverage(size * 0.17 - r)
        return (1, 1, 1, a)

    write_png(os.path.join(HERE, "Gear.png"), size, size, px)


def cross(size=96, thickness=14):
    def px(x, y):
        dx, dy = x - size / 2, y - size / 2
        d1 = abs(dx - dy) / math.sqrt(2)
        d2 = abs(dx + dy) / math.sqrt(2)
        inside = max(abs(dx), abs(dy)) < size * 0.36
        a = coverage(min(d1, d2) - thickness / 2) if inside else 0
        return (1, 1, 1, a)

    write_png(os.path.join(HERE, "Cross.png"), size, size, px)


def star(size=128):
    def px(x, y):
        dx, dy = x - size / 2, -(y - size / 2 - size * 0.04)
        ang = math.atan2(dx, dy)
        k = (ang % (2 * math.pi / 5)) - math.pi / 5
        # Radius of a five-pointed star's outline at this angle, between its inner and outer radius.
        rin, rout = size * 0.2, size * 0.46
        t = abs(k) / (math.pi / 5)
        edge = rin + (rout - rin) * t ** 1.6
        return (1, 1, 1, coverage(math.hypot(dx, dy) - edge))

    write_png(os.path.join(HERE, "Star.png"), size, size, px)


def focus_ring(size=128, radius=52, inner=7, outer=6):
    # The keyboard focus: a white band inside a dark one, so it shows on light and dark alike.
    def px(x, y):
        d = rounded_box_sd(x, y, size, size, radius)
        a = coverage(d) * (1 - coverage(d + inner + outer))
        shade = 1.0 if d < -outer else 0.1
        return (shade, shade, shade * 1.1 if shade < 1 else 1, a)

    write_png(os.path.join(HERE, "FocusRing.png"), size, size, px)


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    rounded_panel()
    rounded_button()
    circle()
    pill()
    sunburst()
    gear()
    cross()
    star()
    focus_ring()
