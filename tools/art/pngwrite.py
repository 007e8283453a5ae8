"""Writes 8-bit RGBA PNG files with nothing but the standard library, for the scripts that draw the
game's pictures (zlib at level 9, so the same pixels always give the same bytes)."""
import os
import struct
import zlib


def encode_rgba(width, height, rows):
    """rows: height sequences of width (r, g, b, a) byte tuples, top row first."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_rgba(path, width, height, rows):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(encode_rgba(width, height, rows))


def write_pixels(path, width, height, pixels):
    """pixels: a flat list of (r, g, b, a) byte tuples, row by row from the top."""
    write_rgba(path, width, height, (pixels[y * width:(y + 1) * width] for y in range(height)))


def write_function(path, width, height, colour):
    """colour: (x, y) -> (r, g, b, a) floats 0..1 at pixel centres, y down."""
    def to_byte(c):
        return max(0, min(255, int(round(c * 255))))

    rows = ([tuple(to_byte(c) for c in colour(x + 0.5, y + 0.5)) for x in range(width)] for y in range(height))
    write_rgba(path, width, height, rows)


def write_rgba_bytes(path, width, height, data):
    """data: width * height * 4 bytes (a bytes or bytearray), RGBA, row by row from the top."""
    stride = width * 4
    raw = b"".join(b"\x00" + bytes(data[y * stride:(y + 1) * stride]) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
