#!/usr/bin/python3
"""ezdxf's shape-file module reads the compiled file and the source text a test wrote
(korva-font's .shx and .shp of a font, in either form) and draws every shape as
NAME.json beside them says the font's symbol is: per shape number its polylines, in
grid units from the symbol's left edge and the baseline, and where the pen ends. The
files hold no other shape.

usage: shape_json_check.py NAME.json... ({"shx": FILE, "shp": FILE, "shapes": {...}};
"shp" may be left out). Exit 77 when ezdxf is not installed.
"""
import json
import os
import sys

try:
    from ezdxf import shapefile
except ImportError:
    print("SKIP: python3-ezdxf is not installed")
    sys.exit(77)
from shape_paths import drawn, normal, same_line


def check(description):
    want = json.load(open(description))
    shapes = {int(number): shape for number, shape in want["shapes"].items()}
    files = [want["shx"]] + ([want["shp"]] if "shp" in want else [])
    for path in files:
        font = shapefile.readfile(path)
        name = os.path.basename(path)
        if sorted(font.shapes) != sorted(shapes):
            sys.exit(f"FAIL: {name}: ezdxf reads the shapes {sorted(font.shapes)}, not {sorted(shapes)}")
        for number, shape in shapes.items():
            lines = [[tuple(p) for p in line] for line in shape["lines"]]
            got, end = drawn(font.render_shape(number))
            got = normal(got)
            if len(got) != len(lines) or not all(same_line(w, g) for w, g in zip(lines, got)):
                sys.exit(f"FAIL: {name}: shape {number} draws {got}, the symbol is {lines}")
            if end != tuple(shape["end"]):
                sys.exit(f"FAIL: {name}: shape {number} ends at {end}, not {tuple(shape['end'])}")
    return len(shapes), len(files)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    counts = [check(description) for description in sys.argv[1:]]
    both = all(files == 2 for _, files in counts)
    print(f"ezdxf drew {sum(n for n, _ in counts)} shapes of {len(counts)} font(s) as the symbols, "
          f"from the .shx{' and the .shp' if both else ''}")


main()
