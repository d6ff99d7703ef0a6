#!/usr/bin/python3
# A row of a line's characters, one at each step of PITCH millimetres along the
# baseline, as a DXF for LibreCAD to draw: each a TEXT entity in a LibreCAD font
# (`own STYLE TEXT OUT.dxf`), or each the DXF korva-font's text writes of that
# character alone from a set, moved to its step (`korva KORVA_FONT SET GRID_HEIGHT TEXT
# OUT.dxf`). Spaces take no step. `grid-height DUMP` prints the --grid-height (mm)
# that sets a page of a set converted from a LibreCAD font at LibreCAD's size for a
# text height of 9: a source unit a millimetre. With the standard library only.
import subprocess
import sys

PITCH, X0, BASELINE = 13.0, 3.0, 10.0
LFF_LETTER_HEIGHT = 9


def letters(text):
    return [c for c in text if c != " "]


def escaped(c):
    return c if ord(c) < 128 else "\\U+%04X" % ord(c)


def drawing(entities):
    return "0\nSECTION\n2\nENTITIES\n" + "".join(entities) + "0\nENDSEC\n0\nEOF\n"


def own(style, text):
    return drawing("0\nTEXT\n8\n0\n10\n%.3f\n20\n%.3f\n40\n%d\n1\n%s\n7\n%s\n"
                   % (X0 + i * PITCH, BASELINE, LFF_LETTER_HEIGHT, escaped(c), style)
                   for i, c in enumerate(letters(text)))


def moved_entities(dxf, dx, dy):
    """The ENTITIES section's group pairs of a DXF, the points of its vertices and dots moved."""
    lines = dxf.splitlines()
    pairs = [(lines[k].strip(), lines[k + 1]) for k in range(0, len(lines) - 1, 2)]
    start = pairs.index(("2", "ENTITIES")) + 1
    out, entity = [], ""
    for code, value in pairs[start:]:
        if (code, value) == ("0", "ENDSEC"):
            break
        if code == "0":
            entity = value
        elif entity in ("VERTEX", "POINT") and code in ("10", "20"):
            value = "%.4f" % (float(value) + (dx if code == "10" else dy))
        out.append("%s\n%s\n" % (code, value))
    return "".join(out)


def korva(korva_font, font_set, grid_height, text):
    entities = []
    for i, c in enumerate(letters(text)):
        dxf = subprocess.run([korva_font, "text", font_set, "-o", "-", "--format", "dxf", "--grid-height", grid_height,
                              "--", c], check=True, capture_output=True, text=True).stdout
        entities.append(moved_entities(dxf, X0 + i * PITCH, BASELINE))
    return drawing(entities)


def grid_height(dump):
    """v_resolution times 9 over the letter height in the page's source table (tag
    KORVALF1 at byte 256, then the count, the grid's width and height, and the letter
    height in thousandths of a grid unit)."""
    data, rows = {}, None
    for line in open(dump, encoding="utf-8"):
        words = line.split()
        if words[:1] == ["v_resolution"]:
            rows = int(words[1])
        if words[:1] == ["bytes"]:
            for k, b in enumerate(bytes.fromhex(words[2])):
                data[int(words[1]) + k] = b
    table = bytes(data.get(256 + k, 0) for k in range(18))
    if table[:8] != b"KORVALF1" or rows is None:
        sys.exit(dump + ": no LibreCAD letter height recorded")
    letter_height = int.from_bytes(table[14:18], "little") / 1000
    return "%.6f" % (rows * LFF_LETTER_HEIGHT / letter_height)


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "grid-height":
        print(grid_height(sys.argv[2]))
    elif mode == "own":
        open(sys.argv[4], "w", encoding="utf-8").write(own(sys.argv[2], sys.argv[3]))
    elif mode == "korva":
        open(sys.argv[6], "w", encoding="utf-8").write(korva(*sys.argv[2:6]))
    else:
        sys.exit("usage: glyph_row_dxf.py own|korva|grid-height ...")
