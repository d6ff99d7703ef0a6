#!/usr/bin/python3
# Pen-up travel of `korva-font text`, read from the G-code it writes: the length of
# every G0 move in X and Y (from the origin, back to it at the end), for texts set in
# the font's stroke order (--no-optimise) and in the planned order. Figures only.
# Usage: bench/pen_travel.py build/korva-font [hershey-fonts folder]
import math
import os
import subprocess
import sys
import tempfile

korva_font = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/korva-font")
hershey = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/hershey-fonts"
PARAGRAPH = ["The quick brown fox jumps over the lazy dog,",
             "then plots its own name in a single stroke font",
             "and returns, pen up, to where it started: 0123456789."]
TEXTS = [("futural", ["Hello, plotter 123"]),
         ("futural", PARAGRAPH),
         ("scripts", ["Hello, plotter 123"]),
         ("scripts", PARAGRAPH)]


def travel(gcode):
    x = y = 0.0
    up = pen_lifts = 0
    total = 0.0
    for line in gcode.splitlines():
        words = line.split()
        if not words or words[0] not in ("G0", "G1"):
            continue
        nx, ny = x, y
        for w in words[1:]:
            if w[0] == "X":
                nx = float(w[1:])
            elif w[0] == "Y":
                ny = float(w[1:])
            elif w[0] == "Z" and words[0] == "G0":
                pen_lifts += 1
        if words[0] == "G0":
            total += math.hypot(nx - x, ny - y)
        x, y = nx, ny
    return total, pen_lifts


with tempfile.TemporaryDirectory() as work:
    print("| text | font | font order: pen-up mm, lifts | planned: pen-up mm, lifts | planned / font order |")
    print("|---|---|---|---|---|")
    for font, lines in TEXTS:
        fnt = os.path.join(work, font.upper() + ".FNT")
        if not os.path.exists(fnt):
            subprocess.run([korva_font, "from-hershey", os.path.join(hershey, font + ".jhf"), "-o", fnt],
                           check=True, capture_output=True)
        figures = []
        for extra in (["--no-optimise"], []):
            out = os.path.join(work, "t.ngc")
            subprocess.run([korva_font, "text", fnt, *lines, "-o", out, *extra], check=True)
            figures.append(travel(open(out).read()))
        (before, lifts_before), (after, lifts_after) = figures
        name = lines[0] if len(lines) == 1 else f"{len(lines)}-line paragraph"
        print(f"| {name} | {font} | {before:.1f}, {lifts_before} | {after:.1f}, {lifts_after} | {after / before:.2f} |")
