#!/usr/bin/python3
"""ezdxf's shape-file module reads the .shp and .shx that korva-font writes, and every
shape it draws is the font's symbol: the same polylines, point for point, in grid units
from the symbol's left edge and the baseline, ending at its advance on the baseline.
ezdxf draws it as horizontal text does. A stroke longer than a displacement byte holds
(127 units) may pass through one point of its own within half a unit of the line.
The .shp and the .shx must give ezdxf the same bytes for every shape (ezdxf has no
compiler to compare the files themselves). For Hershey fonts the advance is checked
against the .jhf's own bounds.

usage: shapefont_check.py KORVA_FONT WORK_DIR FONT... (a .jhf, .lff or .svg each, or a
folder of them). Beside each .shx it writes NAME.json, the polylines and end of every
shape, for the other readers' checks. Exit 77 when ezdxf or a font is not installed.
"""
import json
import os
import re
import sys

try:
    from ezdxf import shapefile
except ImportError:
    print("SKIP: python3-ezdxf is not installed")
    sys.exit(77)
from shape_paths import drawn, dump_symbols, normal, run, same_line


def hershey_advances(jhf):
    """Per code from 32, the right bound less the left of each glyph, as the file says."""
    text = open(jhf, encoding="latin-1").read().split("\n")
    advances, record = [], ""
    for line in text:
        record += line.rstrip("\r")
        if len(record) < 10:
            continue
        count = int(record[5:8])
        if len(record) < 8 + 2 * count:
            continue
        advances.append(ord(record[9]) - ord(record[8]))
        record = ""
    return {32 + i: a for i, a in enumerate(advances)}


def read_shx(path):
    """ezdxf's reading of the compiled file. ezdxf 0.18 reads the header shape's four
    bytes as drawing commands, so it stumbles on a header whose above or below is a
    command that takes arguments (below 13: a polyarc); then the index is walked here
    and every other shape is still read by ezdxf's own record parser."""
    try:
        return shapefile.readfile(path)
    except shapefile.FileStructureError as e:
        if "*00000" not in str(e):
            raise
    data = open(path, "rb").read()
    count = int.from_bytes(data[28:30], "little")
    index = [(int.from_bytes(data[30 + 4 * i:32 + 4 * i], "little"),
              int.from_bytes(data[32 + 4 * i:34 + 4 * i], "little")) for i in range(count)]
    at = 30 + 4 * count
    font = shapefile.ShapeFile(b"", 0, 0)
    for number, length in index:
        record = data[at:at + length]
        at += length
        if number == 0:
            font.name = record[:record.index(0)]
            font.above, font.below = record[-4], record[-3]
            continue
        name, codes = shapefile.parse_shx_data_record(record)
        font.shapes[number] = shapefile.Symbol(number, length - len(name) - 1, name, codes)
    if data[at:] != b"EOF":
        sys.exit(f"FAIL: {path}: no EOF after the definitions")
    print(f"{os.path.basename(path)}: ezdxf 0.18 cannot read the header shape {font.above},{font.below}; "
          "the characters read one by one")
    return font


def check_font(korva_font, work, source):
    base = os.path.splitext(os.path.basename(source))[0]
    kind = {".jhf": "from-hershey", ".lff": "from-lff", ".svg": "from-svgfont"}[os.path.splitext(source)[1]]
    fnt, shp, shx = (os.path.join(work, base + e) for e in (".FNT", ".shp", ".shx"))
    for made in (fnt, shp, shx):   # nothing of an earlier run may stand in for this one's
        if os.path.exists(made):
            os.remove(made)
    # One page in its code page: the shapes are numbered by code (a set of pages takes
    # the Unicode form, which smoke_unifont_ezdxf reads).
    page = [] if kind == "from-hershey" else ["--encoding", "cp437"]
    run(korva_font, kind, source, "-o", fnt, *page)
    run(korva_font, "to-shp", fnt, "-o", shp)
    run(korva_font, "to-shx", fnt, "-o", shx)
    symbols = dump_symbols(korva_font, fnt)
    text, compiled = shapefile.readfile(shp), read_shx(shx)
    if (text.above, text.below) != (compiled.above, compiled.below):
        sys.exit(f"FAIL: {base}: the header of the .shp and the .shx differ")
    header = re.search(r"\(Korva grid \d+x\d+ baseline (\d+)( encoding \w+)?\)$", text.name.decode())
    if not header:
        sys.exit(f"FAIL: {shp}: no Korva grid in the header shape's name {text.name!r}")
    baseline = int(header.group(1))
    advances = hershey_advances(source) if kind == "from-hershey" else {}
    expected = {}
    if sorted(compiled.shapes) != sorted(symbols) or sorted(text.shapes) != sorted(symbols):
        sys.exit(f"FAIL: {base}: the shapes are not the symbols' codes")
    for code, strokes in symbols.items():
        if text.shapes[code].data != compiled.shapes[code].data:
            sys.exit(f"FAIL: {base}: shape {code} reads otherwise from the .shp than from the .shx")
        left = int(re.search(r" left (-?\d+)$", compiled.shapes[code].name.decode()).group(1))
        want = normal([[(x - left, y - baseline) for x, y in s] for s in strokes])
        got, end = drawn(compiled.render_shape(code))
        got = normal(got)
        if len(got) != len(want) or not all(same_line(w, g) for w, g in zip(want, got)):
            sys.exit(f"FAIL: {base}: shape {code} draws {got}, the symbol is {want}")
        if end[1] != 0 or (code in advances and end[0] != advances[code]):
            sys.exit(f"FAIL: {base}: shape {code} ends at {end}, advance {advances.get(code)}")
        expected[code] = {"lines": want, "end": end}
    # What another reader of the .shx must draw (tests/npm/shx_check.mjs).
    with open(os.path.join(work, base + ".json"), "w") as out:
        json.dump({"shx": shx, "shapes": expected}, out)
    return len(symbols)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    korva_font, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    sources = []
    for given in sys.argv[3:]:
        if not os.path.exists(given):
            print(f"SKIP: {given} is not installed")
            sys.exit(77)
        sources += sorted(os.path.join(given, f) for f in os.listdir(given) if f.endswith(".jhf")) \
            if os.path.isdir(given) else [given]
    total = sum(check_font(korva_font, work, source) for source in sources)
    print(f"ezdxf drew {total} shapes of {len(sources)} fonts as the symbols")


main()
