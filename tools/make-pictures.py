#!/usr/bin/env python3
"""Draws the pictures of the filter buttons and writes them into win32/.

bitmap0.bmp to bitmap2.bmp: a coloured disc with the first letter of the
browser kind (I, N, O); bitmap3.bmp: the letters "BA" (all browsers);
folder.bmp: a plain yellow folder. 16 x 16, 256 colours. The light grey
around them is the see-through colour: a bitmap button leaves its
bottom-left pixel's colour out, and a menu shows that grey in its own face
colour. Run it again after changing a drawing:  python3 tools/make-pictures.py
"""
import os
import struct

SIZE = 16
KEY = (0xC0, 0xC0, 0xC0)  # see-through
WHITE = (0xFF, 0xFF, 0xFF)
NAVY = (0x10, 0x20, 0x90)

LETTERS = {
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
}


def blank():
    return [[KEY] * SIZE for _ in range(SIZE)]


def letter(px, ch, x0, y0, colour):
    for dy, row in enumerate(LETTERS[ch]):
        for dx, c in enumerate(row):
            if c == "#":
                px[y0 + dy][x0 + dx] = colour


def disc(fill, edge, ch):
    px = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
            if d <= 6.2:
                px[y][x] = fill
            elif d <= 7.2:
                px[y][x] = edge
    letter(px, ch, 6, 4, WHITE)
    return px


def all_browsers():
    px = blank()
    letter(px, "B", 2, 4, NAVY)
    letter(px, "A", 9, 4, NAVY)
    for x in range(2, 14):  # a line under both
        px[12][x] = NAVY
    return px


def folder():
    px = blank()
    body, tab, edge = (0xF0, 0xC8, 0x30), (0xE0, 0xA8, 0x10), (0x90, 0x60, 0x00)
    for x in range(1, 7):
        px[3][x] = edge
    for y in range(4, 6):
        for x in range(1, 8):
            px[y][x] = tab
    for y in range(5, 14):
        for x in range(1, 15):
            px[y][x] = body
    for x in range(1, 15):
        px[5][x] = px[13][x] = edge
    for y in range(3, 14):
        px[y][1] = edge
    for y in range(5, 14):
        px[y][14] = edge
    px[4][7] = edge
    return px


def bmp(px):
    """A 256-colour Windows bitmap, bottom row first."""
    palette = []
    for row in px:
        for c in row:
            if c not in palette:
                palette.append(c)
    palette += [(0, 0, 0)] * (256 - len(palette))
    pixels = b"".join(bytes(palette.index(c) for c in row) for row in reversed(px))
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + table + pixels


def main():
    pictures = {
        "bitmap0.bmp": disc((0x20, 0x70, 0xD0), (0x10, 0x40, 0x90), "I"),
        "bitmap1.bmp": disc((0x10, 0x90, 0x70), (0x00, 0x58, 0x40), "N"),
        "bitmap2.bmp": disc((0x80, 0x40, 0xB0), (0x50, 0x20, 0x78), "O"),
        "bitmap3.bmp": all_browsers(),
        "folder.bmp": folder(),
    }
    here = os.path.dirname(os.path.abspath(__file__))
    for name, px in pictures.items():
        target = os.path.normpath(os.path.join(here, "..", "win32", name))
        data = bmp(px)
        with open(target, "wb") as f:
            f.write(data)
        print("wrote", target, len(data), "bytes")


if __name__ == "__main__":
    main()
