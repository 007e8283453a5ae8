#!/usr/bin/env python3
"""Draws the progression and tutorial sprites as PNGs (shop, gold, milestones, tutorial).

Run: python3 data/progression/make_sprites.py
"""
import importlib.util
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from pngwrite import write_function as write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.join(HERE, "sprites")
TUTORIAL = os.path.join(HERE, "..", "localisation", "tutorial", "sprites")




def cover(d):
    """Antialiased coverage of a signed distance (negative inside), one pixel wide."""
    return max(0.0, min(1.0, 0.5 - d))


def circle_sd(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def box_sd(x, y, cx, cy, hw, hh, r=0.0):
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def segment_sd(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t) - r


def over(base, col, a):
    """Paints colour col with coverage a over base (all straight alpha)."""
    br, bg, bb, ba = base
    out_a = a + ba * (1 - a)
    if out_a <= 0:
        return (0, 0, 0, 0)
    mix = lambda c0, c1: (c1 * a + c0 * ba * (1 - a)) / out_a
    return (mix(br, col[0]), mix(bg, col[1]), mix(bb, col[2]), out_a)


def coin(size=96):
    def px(x, y):
        c = size / 2
        p = over((0, 0, 0, 0), (0.85, 0.55, 0.05), cover(circle_sd(x, y, c, c, c - 2)))
        p = over(p, (1.0, 0.8, 0.2), cover(circle_sd(x, y, c, c, c - 10)))
        return over(p, (1.0, 0.93, 0.55), cover(box_sd(x, y, c, c, 6, 22, 3)))

    write_png(os.path.join(SPRITES, "Coin.png"), size, size, px)


def lock(size=96):
    def px(x, y):
        c = size / 2
        shackle = abs(circle_sd(x, y, c, 40, 18)) - 6
        if y > 40:
            shackle = 1e9
        p = over((0, 0, 0, 0), (1, 1, 1), cover(shackle))
        p = over(p, (1, 1, 1), cover(box_sd(x, y, c, 62, 28, 22, 6)))
        return over(p, (0.35, 0.38, 0.45), cover(circle_sd(x, y, c, 60, 6)))

    write_png(os.path.join(SPRITES, "Lock.png"), size, size, px)


def check(size=96):
    def px(x, y):
        d = min(segment_sd(x, y, 20, 50, 40, 70, 8), segment_sd(x, y, 40, 70, 78, 28, 8))
        return (1, 1, 1, cover(d))

    write_png(os.path.join(SPRITES, "Check.png"), size, size, px)


def gift(size=128):
    def px(x, y):
        c = size / 2
        p = over((0, 0, 0, 0), (1, 1, 1), cover(box_sd(x, y, c, 80, 44, 36, 6)))
        p = over(p, (1, 1, 1), cover(box_sd(x, y, c, 40, 52, 12, 5)))
        bow = min(circle_sd(x, y, c - 18, 20, 12), circle_sd(x, y, c + 18, 20, 12))
        p = over(p, (1, 1, 1), cover(bow))
        return over(p, (0.8, 0.8, 0.85), cover(box_sd(x, y, c, 70, 7, 50)))

    write_png(os.path.join(SPRITES, "Gift.png"), size, size, px)


def tri(t):
    """A triangle wave between 0 and 1."""
    t = t - math.floor(t)
    return 2 * t if t < 0.5 else 2 - 2 * t


# The patterns of the trails' streaks, so that no two trails differ by colour alone. Each gives the
# signed distance (negative inside) of the pattern at arc length s along the streak and offset v across
# it, where the streak is w wide on either side.
TRAIL_PATTERNS = {
    "solid": lambda s, v, w: abs(v) - w,
    "bands": lambda s, v, w: max(abs(v) - w, (abs((s % 16) - 8) - 4)),
    "dots": lambda s, v, w: math.hypot((s % 24) - 12, v) - 0.8 * w,
    "wave": lambda s, v, w: abs(v - 0.7 * w * math.sin(s / 7)) - 4.5,
    "zigzag": lambda s, v, w: abs(v - w * (1.6 * tri(s / 16) - 0.8)) - 4,
    "rings": lambda s, v, w: abs(math.hypot((s % 26) - 13, v) - 0.8 * w) - 2.5,
    "checks": lambda s, v, w: max(abs(v) - w, -0.5 if (math.floor(s / 10) + math.floor(v / 10)) % 2 == 0 else 0.5),
    "rails": lambda s, v, w: abs(abs(v) - 0.65 * w) - 3,
    "flames": lambda s, v, w: max(abs(v) - w, v - w * (1.6 * tri(s / 12) - 0.6)),
}


def trail_swatch(name, colour, pattern, size=160):
    """A ball with a streak behind it, in the trail's colour and its own pattern: the shop picture of a
    trail item."""
    ax, ay, bx, by = 26.0, 128.0, 104.0, 60.0  # the streak's tail and its end under the ball
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    shape = TRAIL_PATTERNS[pattern]

    def px(x, y):
        p = (0, 0, 0, 0)
        s = (x - ax) * ux + (y - ay) * uy
        v = -(x - ax) * uy + (y - ay) * ux
        if -4 <= s <= length + 10:
            t = max(0.0, min(1.0, s / length))
            w = 7 + 15 * t
            # A dark ribbon under the streak, so a light trail shows on the light card too.
            ribbon = max(abs(v) - w - 3, -s - 2, s - length - 12)
            p = over(p, (0.12, 0.14, 0.2), 0.45 * cover(ribbon))
            d = max(shape(s, v, w), -s, s - length - 8)
            p = over(p, colour, (0.45 + 0.55 * t) * cover(d))
        p = over(p, (0.2, 0.22, 0.28), cover(circle_sd(x, y, 112, 52, 30)))
        return over(p, (0.95, 0.95, 1.0), cover(circle_sd(x, y, 104, 44, 8)))

    write_png(os.path.join(SPRITES, name + ".png"), size, size, px)


def tile_outlines():
    """The tile kinds' outlines, from the script that draws the tiles' faces (128 px face coordinates)."""
    spec = importlib.util.spec_from_file_location(
        "make_tiles", os.path.join(HERE, "..", "puzzle", "tiles", "make_tiles.py"))
    tiles = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(tiles)
    return {"leaf": tiles.leaf_outline, "sky": tiles.cloud_outline, "plum": tiles.diamond_outline,
            "sun": tiles.disc_outline, "mint": tiles.cross_outline, "snow": tiles.star_outline,
            "berry": tiles.heart_outline}


# How much smaller the white symbol stands inside each kind's outline.
MILESTONE_SYMBOL_SCALE = {"leaf": 0.85, "sky": 0.8, "plum": 0.75, "sun": 0.9, "mint": 0.8, "snow": 0.6,
                          "berry": 1.0}


def tile_milestone(name, colour, symbol, size=160):
    """A tile of the new kind in its colour and its own outline, with a white symbol, and a sparkle:
    the picture of a milestone that brings a new tile kind into the stages."""
    outline = tile_outlines()[symbol]
    tile_px = 116  # the face's square, in pixels of the picture
    grow = MILESTONE_SYMBOL_SCALE[symbol]

    def tile_sd(x, y, cx, cy):
        return outline(64 + (x - cx) * 128 / tile_px, 64 + (y - cy) * 128 / tile_px) * tile_px / 128

    def px(x0, y0):
        c = size / 2
        p = over((0, 0, 0, 0), (0, 0, 0), 0.25 * cover(tile_sd(x0, y0, c + 4, c + 8)))
        body = tile_sd(x0, y0, c, c)
        p = over(p, colour, cover(body))
        light = tuple(min(1.0, v * 0.5 + 0.5) for v in colour)
        p = over(p, light, 0.6 * cover(max(box_sd(x0, y0, c, c - 30, 40, 10, 8), body + 6)))
        # The symbol drawn grow times its size about the centre.
        x, y = c + (x0 - c) / grow, c + (y0 - c) / grow
        if symbol == "leaf":
            d = max(circle_sd(x, y, c - 14, c + 14, 34), circle_sd(x, y, c + 14, c - 14, 34))
            d = min(d, segment_sd(x, y, c - 22, c + 22, c + 10, c - 10, 3))
        elif symbol == "sky":
            d = min(circle_sd(x, y, c - 16, c + 6, 16), circle_sd(x, y, c + 4, c - 6, 20),
                    circle_sd(x, y, c + 22, c + 8, 14), box_sd(x, y, c + 2, c + 14, 34, 8, 6))
        elif symbol == "plum":
            # A diamond, as on the tile's face.
            d = (abs(x - c) + abs(y - c) - 30) * 0.7071
        elif symbol == "mint":
            # A plus, as on the tile's face.
            d = min(box_sd(x, y, c, c, 28, 9, 3), box_sd(x, y, c, c, 9, 28, 3))
        elif symbol == "snow":
            # A snowflake: three crossing bars.
            d = 1e9
            for k in range(3):
                a = k * math.pi / 3 + math.pi / 2
                d = min(d, segment_sd(x, y, c - 30 * math.cos(a), c - 30 * math.sin(a),
                                      c + 30 * math.cos(a), c + 30 * math.sin(a), 5))
        elif symbol == "sun":
            d = circle_sd(x, y, c, c, 16)
            for k in range(8):
                a = k * math.pi / 4
                d = min(d, segment_sd(x, y, c + 24 * math.cos(a), c + 24 * math.sin(a),
                                      c + 34 * math.cos(a), c + 34 * math.sin(a), 4))
        else:  # berry
            d = min(circle_sd(x, y, c - 12, c + 8, 15), circle_sd(x, y, c + 12, c + 8, 15),
                    segment_sd(x, y, c, c - 22, c, c - 6, 3))
        p = over(p, (1, 1, 1), cover(d * grow))
        # The sparkle at the top right says "new".
        spark = min(segment_sd(x0, y0, 136, 8, 136, 44, 4), segment_sd(x0, y0, 118, 26, 154, 26, 4))
        return over(p, (1.0, 0.95, 0.5), cover(spark))

    write_png(os.path.join(SPRITES, name + ".png"), size, size, px)


def hand(size=160):
    """A pointing finger and a left-right arrow: the steering hint of the tutorial."""
    def px(x, y):
        # Dark on the tutorial's white panel, with a light inner edge.
        finger = min(segment_sd(x, y, 80, 60, 80, 120, 14), box_sd(x, y, 86, 128, 30, 22, 12))
        p = over((0, 0, 0, 0), (0.25, 0.3, 0.42), cover(finger))
        p = over(p, (0.45, 0.52, 0.68), cover(finger + 5))
        arrow = min(segment_sd(x, y, 24, 30, 136, 30, 5), segment_sd(x, y, 24, 30, 40, 18, 5),
                    segment_sd(x, y, 24, 30, 40, 42, 5), segment_sd(x, y, 136, 30, 120, 18, 5),
                    segment_sd(x, y, 136, 30, 120, 42, 5))
        return over(p, (1, 0.85, 0.3), cover(arrow))

    write_png(os.path.join(TUTORIAL, "Hand.png"), size, size, px)


if __name__ == "__main__":
    coin()
    lock()
    check()
    gift()
    trail_swatch("TrailClassic", (1.0, 1.0, 1.0), "solid")
    trail_swatch("TrailSky", (0.35, 0.75, 1.0), "dots")
    trail_swatch("TrailFlame", (1.0, 0.45, 0.15), "flames")
    trail_swatch("TrailMint", (0.35, 1.0, 0.65), "wave")
    trail_swatch("TrailViolet", (0.7, 0.4, 1.0), "checks")
    trail_swatch("TrailGold", (1.0, 0.8, 0.2), "bands")
    trail_swatch("TrailRose", (1.0, 0.45, 0.7), "rings")
    trail_swatch("TrailLime", (0.7, 1.0, 0.2), "zigzag")
    trail_swatch("TrailOcean", (0.15, 0.35, 0.95), "rails")
    # The colours are those of the tile kinds' materials (data/puzzle/materials/MatTile*.json).
    tile_milestone("FeatureTileLeaf", (0.3, 0.7, 0.25), "leaf")
    tile_milestone("FeatureTileSky", (0.2, 0.55, 0.95), "sky")
    tile_milestone("FeatureTilePlum", (0.55, 0.25, 0.75), "plum")
    tile_milestone("FeatureTileSun", (0.98, 0.8, 0.15), "sun")
    tile_milestone("FeatureTileMint", (0.2, 0.82, 0.72), "mint")
    # Snow is white: its milestone tile is drawn a pale blue so that the white symbol shows.
    tile_milestone("FeatureTileSnow", (0.55, 0.68, 0.9), "snow")
    hand()
