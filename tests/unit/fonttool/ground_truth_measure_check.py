#!/usr/bin/python3
"""The parts of tools/outline_ground_truth.py that judge lines rather than compare them:
whether a pen of a width fuses strokes the original keeps apart, the original's ink
length (a segment drawn twice counted once), and the runs a drawing counts as (split at
corners, a closed line's seam a corner like any other). Small fixtures in font units
(1000 an em), each with the answer its geometry gives."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import outline_ground_truth as truth  # noqa: E402


def circle(cx, cy, r, n=12):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]


FUSED = [   # (what, lines, pen width in em, fused)
    ("side by side, a unit apart, thin pen", [[(0, 0), (0, 500)], [(31, 0), (31, 500)]], 0.02, False),
    ("side by side, a unit apart, wide pen", [[(0, 0), (0, 500)], [(31, 0), (31, 500)]], 0.05, True),
    ("joined at one end, wide pen", [[(0, 500), (0, 0), (31, 0), (31, 500)]], 0.05, True),
    ("a corner of 60 degrees", [[(0, 0), (250, 433), (500, 0)]], 0.08, False),
    ("a corner of 10 degrees", [[(0, 0), (500, 0), (0, 88)]], 0.08, True),
    ("a stem ending short of its bar", [[(0, 500), (500, 500)], [(250, 0), (250, 470)]], 0.05, False),
    ("a stem ending on its bar", [[(0, 500), (500, 500)], [(250, 0), (250, 500)]], 0.08, False),
    ("a dot drawn as a loop", [circle(100, 100, 16)], 0.08, False),
    ("an O", [circle(300, 300, 250, 36)], 0.08, False),
    ("a path drawn back over itself", [[(0, 0), (0, 500), (0, 0)]], 0.08, False),
    ("a path drawn back beside itself", [[(0, 0), (0, 500), (14, 0)]], 0.02, True),
    # A wider pen fuses all a thinner one does: an r's arch leaving its stem at 18 degrees.
    ("an r, thin pen", [[(0, 0), (0, 420)], [(0, 250), (40, 370), (250, 420)]], 0.02, True),
    ("an r, wide pen", [[(0, 0), (0, 420)], [(0, 250), (40, 370), (250, 420)]], 0.08, True),
]

INK = [   # (what, lines, ink length)
    ("one line", [[(0, 0), (300, 400)]], 500),
    ("there and back", [[(0, 0), (100, 0), (0, 0)]], 100),
    ("overlapping strokes on one line", [[(0, 0), (100, 0)], [(50, 0), (200, 0)]], 200),
    ("the same stroke twice, reversed", [[(0, 0), (30, 40)], [(30, 40), (0, 0)]], 50),
    ("parallel strokes", [[(0, 0), (100, 0)], [(0, 1), (100, 1)]], 200),
    ("crossing strokes", [[(0, 0), (100, 0)], [(50, -50), (50, 50)]], 200),
]


SQUARE = [(0, 0), (500, 0), (500, 500), (0, 500), (0, 0)]
RUNS = [   # (what, lines, runs)
    ("an L", [[(0, 500), (0, 0), (300, 0)]], 2),
    ("a square closed at a corner", [SQUARE], 4),
    ("a square closed along a side", [[(250, 0)] + SQUARE[1:] + [(250, 0)]], 4),
    ("a D closed at a corner", [[(0, 0), (0, 600), (200, 600), (400, 450), (400, 150), (200, 0), (0, 0)]], 2),
    ("a circle", [circle(300, 300, 250, 36)], 1),
    ("a dot drawn as a square loop", [[(0, 0), (30, 0), (30, 30), (0, 30), (0, 0)]], 1),
]


def main():
    bad = []
    for what, lines, width, want in FUSED:
        if truth.fused(lines, width) != want:
            bad.append("fused(%s, %.2f) should be %s" % (what, width, want))
    for what, lines, want in INK:
        got = truth.ink_length(lines)
        if abs(got - want) > 1e-6:
            bad.append("ink length of %s: %.3f, should be %.3f" % (what, got, want))
    for what, lines, want in RUNS:
        if truth.runs(lines) != want:
            bad.append("runs of %s: %d, should be %d" % (what, truth.runs(lines), want))
    for b in bad:
        print(b)
    cases = len(FUSED) + len(INK) + len(RUNS)
    print("%d of %d cases right" % (cases - len(bad), cases))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
