#!/usr/bin/python3
# Compares two PNG pictures of the same size (8-bit RGB or RGBA, as Inkscape exports
# them): prints the dark pixels of each and the pixels whose grey levels differ by more
# than a quarter of the range, with the standard library only.
import struct
import sys
import zlib


def grey_pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(path + ": not a PNG")
    at, chunks, head = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = head
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        sys.exit(path + ": only 8-bit RGB or RGBA, not interlaced")
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, [sum(row[x * channels:x * channels + 3]) // 3 for row in rows for x in range(width)]


if __name__ == "__main__":   # also imported, for grey_pixels
    a, b = grey_pixels(sys.argv[1]), grey_pixels(sys.argv[2])
    if a[:2] != b[:2]:
        sys.exit("sizes differ: %dx%d and %dx%d" % (a[0], a[1], b[0], b[1]))
    dark_a = sum(1 for v in a[2] if v < 128)
    dark_b = sum(1 for v in b[2] if v < 128)
    differing = sum(1 for u, v in zip(a[2], b[2]) if abs(u - v) > 64)
    print(dark_a, dark_b, differing)
