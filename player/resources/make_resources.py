#!/usr/bin/env python3
"""Generates the player's built-in artwork and sounds into a folder:
orvandel.ico (32 x 32 and 16 x 16, 32-bit), about_item.bmp (16 x 16), about_logo.ppm (97 x 45,
the about box's logo, which the build encodes as JPEG) and the five WAVE sounds (8-bit mono PCM,
12,000 samples per second)."""
import math
import os
import struct
import sys
import wave

RATE = 12000


def write_wave(path, duration, tones, decay):
    frames = bytearray()
    count = int(RATE * duration)
    for i in range(count):
        t = i / RATE
        part = min(int(t / duration * len(tones)), len(tones) - 1)
        envelope = math.exp(-decay * t) * min(1.0, i / 60.0)
        value = math.sin(2 * math.pi * tones[part] * t) * envelope
        frames.append(max(0, min(255, int(128 + 90 * value))))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def emblem(size, x, y):
    """BGRA of the player's emblem: a teal disc with a gold ring on a clear ground."""
    c = (size - 1) / 2.0
    r = math.hypot(x - c, y - c) / (size / 2.0)
    if r > 1.0:
        return (0, 0, 0, 0)
    if r > 0.78:
        return (40, 170, 230, 255)
    if abs(x - c) < size * 0.12 or abs(y - c) < size * 0.12:
        return (255, 255, 255, 255)
    return (150, 120, 20, 255)


def icon_image(size):
    """One 32-bit icon image: BITMAPINFOHEADER, bottom-up BGRA pixels, AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            pixels += bytes(emblem(size, x, y))
    row = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        bits = bytearray(row)
        for x in range(size):
            if emblem(size, x, y)[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def write_icon(path, sizes):
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def write_bitmap(path, size):
    pixels = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            b, g, r, a = emblem(size, x, y)
            pixels += bytes((b, g, r) if a else (255, 255, 255))
    header = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    with open(path, "wb") as f:
        f.write(file_header + header + bytes(pixels))


def logo(x, y):
    """RGB of the about box's logo: the emblem beside three menu bars on a teal panel."""
    if 4 <= x < 41 and 4 <= y < 41:
        b, g, r, a = emblem(37, x - 4, y - 4)
        if a:
            return (r, g, b)
    for top in (8, 19, 30):
        if 48 <= x < 90 and top <= y < top + 7:
            return (230, 170, 40) if top == 8 else (245, 245, 240)
    shade = 1.0 - 0.35 * y / 44.0
    return (int(20 * shade), int(120 * shade), int(150 * shade))


def write_logo(path, width, height):
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixels += bytes(logo(x, y))
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(pixels))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write_icon(os.path.join(folder, "orvandel.ico"), [32, 16])
    write_bitmap(os.path.join(folder, "about_item.bmp"), 16)
    write_logo(os.path.join(folder, "about_logo.ppm"), 97, 45)
    write_wave(os.path.join(folder, "start.wav"), 0.45, [523, 659, 784], 3.0)
    write_wave(os.path.join(folder, "select.wav"), 0.10, [880], 20.0)
    write_wave(os.path.join(folder, "click.wav"), 0.10, [660, 440], 25.0)
    write_wave(os.path.join(folder, "change.wav"), 0.10, [392, 523], 15.0)
    write_wave(os.path.join(folder, "exit.wav"), 0.10, [523, 392], 15.0)


if __name__ == "__main__":
    main(sys.argv[1])
