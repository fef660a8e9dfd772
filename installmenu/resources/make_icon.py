#!/usr/bin/env python3
"""Draws the install menu's icon (a camera lens) and writes it as a .ico file with twelve
images: 48, 32, 24 and 16 pixels at 4 and at 8 bits per pixel, 16, 32 and 48 pixels at 24
bits per pixel, and 256 pixels at 24 bits per pixel as an uncompressed bitmap.

Usage: make_icon.py OUTPUT.ico
"""
import math
import struct
import sys

IMAGES = [(48, 4), (32, 4), (24, 4), (16, 4),
          (48, 8), (32, 8), (24, 8), (16, 8),
          (16, 24), (32, 24), (48, 24), (256, 24)]

# The 16 standard colours of 4-bit Windows bitmaps.
PALETTE_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

# 8-bit palette: a 6x6x6 colour cube, then 40 greys.
PALETTE_256 = ([(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
               + [(round(i * 255 / 39),) * 3 for i in range(40)])


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lens(u, v):
    """Colour at (u, v) in the unit square, or None outside the lens."""
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    if r > 0.48:
        return None
    if r > 0.40:
        barrel = (44, 50, 62) if abs(r - 0.44) > 0.012 else (120, 128, 144)
        return barrel
    glass = mix((40, 130, 210), (8, 30, 80), (r / 0.40) ** 1.5)
    hl = math.hypot((u - 0.38) / 1.3, v - 0.35)
    if hl < 0.10:
        glass = mix(glass, (255, 255, 255), 1.0 - (hl / 0.10) ** 2)
    if math.hypot(u - 0.63, v - 0.65) < 0.05:
        glass = (255, 150, 30)
    return glass


def render(size):
    """Rows top to bottom of (colour or None) pixels, 4x4 supersampled."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            samples = [lens((x + (i + 0.5) / 4) / size, (y + (j + 0.5) / 4) / size)
                       for j in range(4) for i in range(4)]
            inside = [s for s in samples if s is not None]
            if len(inside) * 2 < len(samples):
                row.append(None)
            else:
                row.append(tuple(round(sum(c[k] for c in inside) / len(inside)) for k in range(3)))
        rows.append(row)
    return rows


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((p - c) ** 2 for p, c in zip(palette[i], colour)))


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def dib(size, bits):
    """BITMAPINFOHEADER, palette, XOR pixels and AND mask of one icon image."""
    rows = render(size)
    palette = {4: PALETTE_16, 8: PALETTE_256}.get(bits, [])
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0,
                         len(palette), 0)
    out = bytearray(header)
    for r, g, b in palette:
        out += bytes((b, g, r, 0))
    black = (0, 0, 0)
    for row in reversed(rows):   # bottom-up
        line = bytearray()
        if bits == 24:
            for c in row:
                r, g, b = c or black
                line += bytes((b, g, r))
        else:
            indexes = [nearest(palette, c or black) for c in row]
            if bits == 8:
                line += bytes(indexes)
            else:
                for i in range(0, size, 2):
                    line.append(indexes[i] << 4 | (indexes[i + 1] if i + 1 < size else 0))
        out += padded(bytes(line))
    for row in reversed(rows):
        line = bytearray((size + 7) // 8)
        for x, c in enumerate(row):
            if c is None:
                line[x // 8] |= 0x80 >> (x % 8)
        out += padded(bytes(line))
    return bytes(out)


def main():
    images = [(size, bits, dib(size, bits)) for size, bits in IMAGES]
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for size, bits, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16 if bits == 4 else 0, 0,
                           1, bits, len(data), offset)
        offset += len(data)
    for _, _, data in images:
        out += data
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
