#!/usr/bin/python3
"""FontForge reads the kerning of an SVG font and of korva-font's export of it: every pair
between two characters the export holds has the same value in both, scaled as the glyphs
are, within rounding; and the export holds every such pair the converter reported kept.
The export's em is set by its capital height, not by the original's em, and advances are
rounded to the grid, so the scale is the ratio of the heights of the H, whose ends lie
on the grid's rows.

usage: fontforge_kerning.py ORIGINAL.svg EXPORT.svg KEPT"""
import sys

try:
    import fontforge
except ImportError:
    sys.exit(77)


def kerning(path):
    """The height of the font's H and its pairs {(left, right): advance change}."""
    font = fontforge.open(path)
    pairs = {}
    _, bottom, _, top = font["H"].boundingBox() if "H" in font else font["uni0048"].boundingBox()
    for glyph in font.glyphs():
        if glyph.unicode < 0:
            continue
        for entry in glyph.getPosSub("*"):
            if entry[1] != "Pair":
                continue
            right = font[entry[2]].unicode
            if right >= 0:
                key = (glyph.unicode, right)
                pairs[key] = pairs.get(key, 0) + entry[5]   # lookups that kern one pair both apply
    font.close()
    return top - bottom, pairs


def main():
    original_height, original = kerning(sys.argv[1])
    export_height, export = kerning(sys.argv[2])
    kept = int(sys.argv[3])
    ratio = export_height / original_height
    faults = []
    if len(export) != kept:
        faults.append(f"the export has {len(export)} pairs, the converter kept {kept}")
    for key, value in sorted(export.items()):
        if key not in original:
            faults.append(f"{key}: {value} in the export, no pair in the original")
        # FontForge keeps whole units, cutting the fraction off; the ratio is the rounded H's.
        elif abs(original[key] * ratio - value) >= 1 + 0.01 * abs(value):
            faults.append(f"{key}: {original[key]} in the original (x {ratio:.4f}), {value} in the export")
    print(f"{len(export)} pairs compared; the original has {len(original)} between its characters")
    for fault in faults[:20]:
        print(fault)
    return 1 if faults or not export else 0


sys.exit(main())
