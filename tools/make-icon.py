#!/usr/bin/env python3
"""Draws WinDeck's program icon and writes it as win32/windeck.ico.

A maroon card with a yellow title strip and three list rows, each with a
check box; 16 x 16 and 32 x 32, 32-bit colour with alpha. Run it again
after changing the drawing:  python3 tools/make-icon.py
"""
import os
import struct

MAROON = (0x80, 0x00, 0x00)
YELLOW = (0xFF, 0xE0, 0x20)
WHITE = (0xFF, 0xFF, 0xFF)
AQUA = (0x00, 0xD0, 0xD0)
GREEN = (0x20, 0xA0, 0x20)


def draw(size):
    """Pixels as rows of (r, g, b, a), top row first."""
    s = size / 32.0
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def rect(x0, y0, x1, y1, colour, alpha=255):
        for y in range(int(y0 * s), max(int(y0 * s) + 1, int(y1 * s))):
            for x in range(int(x0 * s), max(int(x0 * s) + 1, int(x1 * s))):
                if 0 <= x < size and 0 <= y < size:
                    px[y][x] = colour + (alpha,)

    # The card, its corners cut.
    rect(1, 2, 31, 30, MAROON)
    for cx, cy in ((1, 2), (30, 2), (1, 29), (30, 29)):
        rect(cx, cy, cx + 1, cy + 1, (0, 0, 0), 0)
    # The title strip and its little buttons.
    rect(3, 4, 29, 10, YELLOW)
    for bx in (19, 22.5, 26):
        rect(bx, 5, bx + 2, 9, MAROON)
    # Three rows: a check box (the middle one ticked) and a line of text.
    for i, y in enumerate((13, 19, 25)):
        rect(4, y, 9, y + 4, WHITE)
        if i == 1:
            rect(5, y + 1, 8, y + 3, GREEN)
        rect(11, y + 1, 28 - 4 * i, y + 3, AQUA if i == 0 else WHITE)
    return px


def image(size):
    px = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(
        bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(px):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colour + mask


def main():
    sizes = (16, 32)
    images = [image(n) for n in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "win32", "windeck.ico")
    with open(target, "wb") as f:
        f.write(out)
    print("wrote", os.path.normpath(target), len(out), "bytes")


if __name__ == "__main__":
    main()
