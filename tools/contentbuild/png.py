"""A small PNG encoder: 8-bit RGBA, no interlace, one IDAT chunk, every row unfiltered."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA = 6


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def encode(width, height, pixels):
    """pixels: bytes of width * height RGBA quadruples, row by row from the top."""
    if width <= 0 or height <= 0:
        raise ValueError("a picture needs a width and a height")
    if len(pixels) != width * height * 4:
        raise ValueError("expected %d bytes of pixels, got %d" % (width * height * 4, len(pixels)))
    stride = width * 4
    rows = b"".join(b"\x00" + pixels[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, RGBA, 0, 0, 0)
    return (SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9))
            + _chunk(b"IEND", b""))
