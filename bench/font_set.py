#!/usr/bin/python3
# A synthetic font set for timing the commands that read sets: one page of 128 glyphs
# (zigzags of 3 to 24 points, from a Hershey font this script writes, converted by
# from-hershey to codes 128-255), copied as PAGES pages of the blocks from U+0100 on,
# each page's record given its block's Unicode base in place of its code page.
# Usage: bench/font_set.py build/korva-font FOLDER [PAGES]   (default 258: 33,024 glyphs)
import os
import struct
import subprocess
import sys
import tempfile

korva_font = os.path.abspath(sys.argv[1])
folder = sys.argv[2]
pages = int(sys.argv[3]) if len(sys.argv) > 3 else 258


def hershey_line(number, points):
    coords = "".join(chr(ord("R") + x) + chr(ord("R") + y) for x, y in points)
    return "%5d%3d" % (number, len(points) + 1) + "IZ" + coords


def fnv1a(data):
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def with_base(page, base):
    # The record: "KVFR", version, u16 length, u32 hash of the entries, then entries
    # {u8 tag, u16 length, bytes}; tag 1 (the code page) becomes tag 2 (the base).
    start = page.index(b"KVFR")
    length = struct.unpack_from("<H", page, start + 5)[0]
    body = start + 11
    entries, at = b"", body
    while at < body + length:
        tag, size = page[at], struct.unpack_from("<H", page, at + 1)[0]
        entries += struct.pack("<BHI", 2, 4, base) if tag == 1 else page[at:at + 3 + size]
        at += 3 + size
    record = b"KVFR" + struct.pack("<BHI", 1, len(entries), fnv1a(entries)) + entries
    end = start + len(record)
    if any(page[body + length:end]):
        sys.exit("no room for the base in the record")
    return page[:start] + record + page[end:]


with tempfile.TemporaryDirectory() as tmp:
    jhf = os.path.join(tmp, "zigzag.jhf")
    with open(jhf, "w") as out:
        for n in range(128):
            count = 3 + n % 22
            out.write(hershey_line(n + 1, [(-8 + (i * 5 + n) % 17, -9 + (i * 7) % 19) for i in range(count)]) + "\n")
    page_path = os.path.join(tmp, "PAGE.FNT")
    subprocess.run([korva_font, "from-hershey", jhf, "-o", page_path, "--first-code", "128"], check=True)
    page = open(page_path, "rb").read()

os.makedirs(folder, exist_ok=True)
for p in range(pages):
    block = 0x100 + 0x80 * p
    with open(os.path.join(folder, "U%04X.FNT" % block), "wb") as out:
        out.write(with_base(page, block - 128))
print("%s: %d pages of 128 glyphs" % (folder, pages))
