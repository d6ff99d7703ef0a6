#!/usr/bin/python3
"""Draws lines of text in compiled shape fonts as ezdxf's shape-file module draws them
(each shape's path after the last one's end), plotted with matplotlib: the picture of
the README's "CAD shape fonts".

usage: shapefont_picture.py OUT.png FONT.shx TEXT [FONT.shx TEXT ...]
"""
import sys

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf import shapefile
from ezdxf.path import Command


def polylines(path, dx, dy):
    lines, current = [], [(path.start.x + dx, path.start.y + dy)]
    for c in path.commands():
        p = (c.end.x + dx, c.end.y + dy)
        if c.type == Command.MOVE_TO:
            if len(current) > 1:
                lines.append(current)
            current = [p]
        else:
            current.append(p)
    if len(current) > 1:
        lines.append(current)
    return lines


def main():
    if len(sys.argv) < 4 or len(sys.argv) % 2:
        sys.exit(__doc__)
    out, pairs = sys.argv[1], list(zip(sys.argv[2::2], sys.argv[3::2]))
    fig, ax = plt.subplots(figsize=(8, 1.1 * len(pairs)), dpi=100)
    y = 0
    for font_path, text in pairs:
        font = shapefile.readfile(font_path)
        path = font.render_text(text)
        for line in polylines(path, 0, y):
            ax.plot([p[0] for p in line], [p[1] for p in line], color="black", linewidth=1.2,
                    solid_capstyle="round", solid_joinstyle="round")
        y -= font.cap_height * 1.9
    ax.set_aspect("equal")
    ax.axis("off")
    fig.savefig(out, bbox_inches="tight", pad_inches=0.1, facecolor="white")


main()
