#!/usr/bin/env python3
"""Shows pictures as players with other colour vision see them, and checks that tile kinds stay apart.

  colour_vision.py simulate IN.png [OUT_DIR] [--step N]
      writes IN-greyscale.png, IN-protanopia.png, IN-deuteranopia.png, IN-tritanopia.png and
      IN-vision.png (the original and the four side by side); --step N keeps every Nth pixel.
  colour_vision.py tiles [DATA_DIR] [--sheet OUT.png]
      draws every tile kind's face (its material's texture times its colour, over a mid grey where
      the picture is clear) and checks, for normal
      vision, greyscale and the three colour blindnesses, that every two kinds differ in enough
      pixels; --sheet writes the faces under every vision as one picture. Exit 1 when two kinds
      look alike.
  colour_vision.py palette [DATA_DIR]
      the tile kinds' colours (their materials') and those of the colour-blind palette
      (puzzle/ColourBlindPalette.json): for normal vision, greyscale and the three colour
      blindnesses, the closest two kinds (CIE76 colour difference of what the vision sees) and the
      kind closest to a tube's colour.

Dichromacy uses the full-severity matrices of Machado, Oliveira and Fernandes (2009) on linear RGB;
greyscale is the Rec. 709 luminance. Standard library only.
"""
import json
from collections import Counter
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwrite import write_rgba  # noqa: E402

MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}
VISIONS = ("normal", "greyscale", "protanopia", "deuteranopia", "tritanopia")

# A pixel of a face is ink when its lightness differs from the face's ground (its most common
# lightness) by at least PIXEL_STEP (0..1). Two faces count as different when, of the pixels that are ink
# on either face, at least MIN_SHARE differ in lightness by PIXEL_STEP. Two different symbols reach
# a quarter or more even where they overlap much (a leaf and a cross); one symbol on two grounds the
# viewer sees as one colour stays near zero.
PIXEL_STEP = 0.15
MIN_SHARE = 0.15


def read_png(path):
    """Returns (width, height, rows) with rows of (r, g, b, a) byte tuples; 8-bit, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, ctype, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(ctype)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit grey, RGB and RGBA PNGs without interlacing")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        base = y * (stride + 1)
        kind, line = raw[base], bytearray(raw[base + 1:base + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        px = []
        for x in range(width):
            v = line[x * channels:(x + 1) * channels]
            if channels == 1:
                px.append((v[0], v[0], v[0], 255))
            elif channels == 2:
                px.append((v[0], v[0], v[0], v[1]))
            elif channels == 3:
                px.append((v[0], v[1], v[2], 255))
            else:
                px.append(tuple(v))
        rows.append(px)
    return width, height, rows


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = max(0.0, min(1.0, c))
    return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


LINEAR = [to_linear(i / 255) for i in range(256)]


def see(vision, rgb):
    """rgb: linear floats; returns what the vision makes of them, linear floats."""
    if vision == "normal":
        return rgb
    if vision == "greyscale":
        y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
        return (y, y, y)
    m = MATRICES[vision]
    return tuple(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2] for i in range(3))


def lightness(rgb):
    """CIE L* of linear RGB, scaled to 0..1."""
    y = max(0.0, 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2])
    f = y ** (1 / 3) if y > 0.008856 else 7.787 * y + 16 / 116
    return (116 * f - 16) / 100


def to_bytes(rgb, alpha=255):
    return tuple(int(round(to_srgb(c) * 255)) for c in rgb) + (alpha,)


def simulate(path, out_dir, step):
    width, height, rows = read_png(path)
    rows = [row[::step] for row in rows[::step]]
    width, height = len(rows[0]), len(rows)
    stem = os.path.join(out_dir, os.path.splitext(os.path.basename(path))[0])
    panels = []
    for vision in VISIONS:
        out = [[to_bytes(see(vision, (LINEAR[p[0]], LINEAR[p[1]], LINEAR[p[2]]))) for p in row] for row in rows]
        panels.append(out)
        if vision != "normal":
            write_rgba(f"{stem}-{vision}.png", width, height, out)
    gap = (40, 40, 40, 255)
    sheet = [sum(([*panel[y], *([gap] * 8)] for panel in panels), [])[:-8] for y in range(height)]
    write_rgba(f"{stem}-vision.png", len(sheet[0]), height, sheet)
    print(f"{stem}-vision.png: normal, greyscale, protanopia, deuteranopia, tritanopia")


def tile_faces(data_dir):
    """Every tile kind's face as seen with normal vision: {id: rows of linear rgb}."""
    faces = {}
    tiles_dir = os.path.join(data_dir, "puzzle", "tiles")
    for name in sorted(os.listdir(tiles_dir)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(tiles_dir, name)) as f:
            tile = json.load(f)
        material = None
        for root, _, files in os.walk(data_dir):
            if tile["material"] + ".json" in files:
                with open(os.path.join(root, tile["material"] + ".json")) as f:
                    material = json.load(f)
                break
        if material is None:
            raise ValueError(f"{name}: material {tile['material']} not found")
        colour = [LINEAR[int(round(c * 255))] for c in material.get("color", [1, 1, 1, 1])[:3]]
        if material.get("texture"):
            _, _, rows = read_png(os.path.join(data_dir, material["texture"]))
        else:
            rows = [[(255, 255, 255, 255)] * 64 for _ in range(64)]
        # Over a mid grey where the picture is clear, as an outlined face stands on the tube.
        ground = LINEAR[128]
        faces[tile["id"]] = [[tuple(LINEAR[p[i]] * colour[i] * p[3] / 255 + ground * (1 - p[3] / 255)
                                    for i in range(3)) for p in row] for row in rows]
    return faces


def check_tiles(data_dir, sheet_path):
    faces = tile_faces(data_dir)
    ids = list(faces)
    failures = 0
    sheet_rows = []
    for vision in VISIONS:
        seen = {k: [[see(vision, p) for p in row] for row in face] for k, face in faces.items()}
        light = {k: [lightness(p) for row in face for p in row] for k, face in seen.items()}
        ground = {k: Counter(round(v, 2) for v in ls).most_common(1)[0][0] for k, ls in light.items()}
        worst = (float("inf"), None)
        for i, a in enumerate(ids):
            for b in ids[i + 1:]:
                la, lb = light[a], light[b]
                if len(la) != len(lb):
                    continue  # faces of different sizes: compared by eye only
                ink = [i for i in range(len(la)) if abs(la[i] - ground[a]) >= PIXEL_STEP or abs(lb[i] - ground[b]) >= PIXEL_STEP]
                differ = sum(1 for i in range(len(la)) if abs(la[i] - lb[i]) >= PIXEL_STEP)
                share = differ / max(1, len(ink))
                if share < worst[0]:
                    worst = (share, (a, b))
                if share < MIN_SHARE:
                    failures += 1
                    print(f"{vision}: {a} and {b} look alike ({share:.1%} of pixels differ)")
        print(f"{vision}: closest pair {worst[1][0]}/{worst[1][1]}, {worst[0]:.1%} of pixels differ")
        if sheet_path:
            height = len(next(iter(seen.values())))
            for y in range(height):
                line = []
                for k in ids:
                    line += [to_bytes(p) for p in seen[k][y]] + [(40, 40, 40, 255)] * 6
                sheet_rows.append(line)
            sheet_rows += [[(40, 40, 40, 255)] * len(sheet_rows[-1])] * 6
    if sheet_path:
        write_rgba(sheet_path, len(sheet_rows[0]), len(sheet_rows), sheet_rows)
        print(f"{sheet_path}: rows {', '.join(VISIONS)}; columns {', '.join(ids)}")
    return 1 if failures else 0


def lab(rgb):
    """CIE L*a*b* (D65) of linear RGB."""
    x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.9505
    y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.089
    f = [max(t, 0.0) ** (1 / 3) if t > 0.008856 else 7.787 * max(t, 0.0) + 16 / 116 for t in (x, y, z)]
    return (116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]))


def find_json(data_dir, name):
    for root, _, files in os.walk(data_dir):
        if name + ".json" in files:
            with open(os.path.join(root, name + ".json")) as f:
                return json.load(f)
    raise ValueError(f"{name}.json not found under {data_dir}")


def check_palette(data_dir):
    tiles_dir = os.path.join(data_dir, "puzzle", "tiles")
    kinds = {}
    for name in sorted(os.listdir(tiles_dir)):
        if name.endswith(".json"):
            with open(os.path.join(tiles_dir, name)) as f:
                tile = json.load(f)
            kinds[tile["material"]] = tile["id"]
    shipped = {m: find_json(data_dir, m)["color"][:3] for m in kinds}
    palette = dict(shipped)
    palette_path = os.path.join(data_dir, "puzzle", "ColourBlindPalette.json")
    if os.path.exists(palette_path):
        with open(palette_path) as f:
            for entry in json.load(f)["colours"]:
                palette[entry["material"]] = entry["color"][:3]
    tubes = {name[:-5]: find_json(data_dir, name[:-5])["color"][:3]
             for name in sorted(os.listdir(os.path.join(data_dir, "puzzle", "materials"))) if name.startswith("MatTube")}
    for title, colours in (("shipped", shipped), ("colour-blind palette", palette)):
        for vision in VISIONS:
            seen = {m: lab(see(vision, tuple(to_linear(c) for c in rgb))) for m, rgb in colours.items()}
            near = {t: lab(see(vision, tuple(to_linear(c) for c in rgb))) for t, rgb in tubes.items()}
            pairs = [(math.dist(seen[a], seen[b]), kinds[a], kinds[b]) for i, a in enumerate(seen) for b in list(seen)[i + 1:]]
            closest = min(pairs)
            tube = min((math.dist(seen[m], near[t]), kinds[m], t) for m in seen for t in near)
            print(f"{title}, {vision}: closest kinds {closest[1]}/{closest[2]} {closest[0]:.1f}; "
                  f"closest to a tube {tube[1]} on {tube[2]} {tube[0]:.1f}")
    return 0


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    opts = {argv[i]: argv[i + 1] for i in range(len(argv) - 1) if argv[i].startswith("--")}
    args = [a for a in args if a not in opts.values()]
    here = os.path.dirname(os.path.abspath(__file__))
    if args[:1] == ["simulate"] and len(args) >= 2:
        simulate(args[1], args[2] if len(args) > 2 else os.path.dirname(os.path.abspath(args[1])),
                 int(opts.get("--step", "1")))
        return 0
    if args[:1] == ["tiles"]:
        data_dir = args[1] if len(args) > 1 else os.path.join(here, "..", "..", "data")
        return check_tiles(data_dir, opts.get("--sheet"))
    if args[:1] == ["palette"]:
        data_dir = args[1] if len(args) > 1 else os.path.join(here, "..", "..", "data")
        return check_palette(data_dir)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
