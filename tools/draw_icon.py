#!/usr/bin/env python3
"""Draws Korva's application icon: a stroke-font letter K on its grid, red strokes
through yellow grid nodes on black, as the editor shows a symbol. Writes the scalable
SVG and a 48 x 48 PNG of the same drawing.

Usage: draw_icon.py OUTPUT.svg OUTPUT.png
"""
import struct
import sys
import zlib

SIZE = 48
BACKGROUND = (0x00, 0x00, 0x00)
FRAME = (0xAA, 0xAA, 0xAA)
DOT = (0x55, 0x55, 0x55)
STROKE = (0xFF, 0x55, 0x55)
NODE = (0xFF, 0xFF, 0x55)
GRID = [8 + 8 * i for i in range(5)]            # 5 x 5 grid nodes, 8 pixels apart
STROKES = [[(16, 8), (16, 40)], [(32, 8), (16, 24), (32, 40)]]   # y downward
STROKE_WIDTH = 4
NODE_SIZE = 4


def hex_colour(c):
    return "#%02X%02X%02X" % c


def svg():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (SIZE, SIZE, SIZE, SIZE),
           '  <rect x="1" y="1" width="46" height="46" rx="6" fill="%s" stroke="%s" stroke-width="2"/>'
           % (hex_colour(BACKGROUND), hex_colour(FRAME))]
    for y in GRID:
        for x in GRID:
            out.append('  <rect x="%d" y="%d" width="2" height="2" fill="%s"/>' % (x - 1, y - 1, hex_colour(DOT)))
    for s in STROKES:
        points = " ".join("%d,%d" % p for p in s)
        out.append('  <polyline points="%s" fill="none" stroke="%s" stroke-width="%d" '
                   'stroke-linecap="round" stroke-linejoin="round"/>' % (points, hex_colour(STROKE), STROKE_WIDTH))
    h = NODE_SIZE // 2
    for s in STROKES:
        for x, y in s:
            out.append('  <rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                       % (x - h, y - h, NODE_SIZE, NODE_SIZE, hex_colour(NODE)))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def distance_to_segment(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    h = NODE_SIZE / 2
    for s in STROKES:
        if any(abs(cx - nx) <= h and abs(cy - ny) <= h for nx, ny in s):
            return NODE
    for s in STROKES:
        if any(distance_to_segment(cx, cy, a, b) <= STROKE_WIDTH / 2 for a, b in zip(s, s[1:])):
            return STROKE
    if any(x in (g - 1, g) and y in (gy - 1, gy) for g in GRID for gy in GRID):
        return DOT
    inside = 2 <= x < SIZE - 2 and 2 <= y < SIZE - 2
    edge = 0 < x < SIZE - 1 and 0 < y < SIZE - 1
    corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y) < 3
    if corner:
        return None
    return BACKGROUND if inside else FRAME if edge else None


def png():
    rows = b""
    for y in range(SIZE):
        row = b"\x00"
        for x in range(SIZE):
            c = pixel(x, y)
            row += bytes(c) + b"\xFF" if c else b"\x00\x00\x00\x00"
        rows += row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)   # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "w") as f:
        f.write(svg())
    with open(sys.argv[2], "wb") as f:
        f.write(png())


if __name__ == "__main__":
    main()
