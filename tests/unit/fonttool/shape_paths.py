"""What the shape checks share: a font's symbols as korva-font dumps them, and the
polylines ezdxf draws a shape as, put in one normal form and compared with the
symbol's. A stroke longer than a displacement byte holds (127 units) may pass through
one point of its own within half a unit of the line.
"""
import re
import subprocess
import sys

from ezdxf.path import Command

LONGEST = 127


def run(*args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"FAIL: {' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


def dump_symbols(korva_font, fnt):
    """Per code: the strokes of the symbol's point words, as symbol_strokes reads them."""
    symbols = {}
    code = None
    lifted = True
    words = []
    for line in run(korva_font, "dump", fnt).splitlines():
        head = re.match(r"symbol \d+ code (\d+) ", line)
        if head:
            code = int(head.group(1))
            symbols[code] = []
            lifted = True
            continue
        if code is None or not line.startswith("  "):
            continue
        for word in line.split():
            if re.fullmatch(r"\d+,\d+", word):
                x, y = map(int, word.split(","))
                if lifted:
                    symbols[code].append([])
                symbols[code][-1].append((x, y))
                lifted = False
            elif word == "block":
                sys.exit(f"FAIL: {fnt}: a block; this check draws strokes only")
            else:
                lifted = True
    return symbols


def normal(polylines):
    """Polylines with every point given twice in a row a dot of its own, then each
    joined to the one before where it starts at its end (a pen lifted and put down in
    place draws nothing)."""
    split = []
    for line in polylines:
        if len(line) == 1:
            split.append([line[0], line[0]])
            continue
        part = [line[0]]
        for p in line[1:]:
            if p == part[-1]:
                if len(part) > 1:
                    split.append(part)
                split.append([p, p])
                part = [p]
            else:
                part.append(p)
        if len(part) > 1:
            split.append(part)
    out = []
    for line in split:
        dot = len(line) == 2 and line[0] == line[1]
        if out and not dot and not (len(out[-1]) == 2 and out[-1][0] == out[-1][1]) and out[-1][-1] == line[0]:
            out[-1].extend(line[1:])
        else:
            out.append(list(line))
    return out


def drawn(path):
    """The pen-down polylines of an ezdxf path, and where it ends."""
    lines = []
    current = [(path.start.x, path.start.y)]
    for c in path.commands():
        p = (c.end.x, c.end.y)
        if c.type == Command.MOVE_TO:
            if len(current) > 1:
                lines.append(current)
            current = [p]
        elif c.type == Command.LINE_TO:
            current.append(p)
        else:
            sys.exit(f"FAIL: ezdxf drew a curve ({c.type}) where there are only lines")
    if len(current) > 1:
        lines.append(current)
    return lines, (path.end.x, path.end.y)


def near_segment(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)))
    return (p[0] - ax - t * dx) ** 2 + (p[1] - ay - t * dy) ** 2 <= 0.25


def same_line(want, got):
    i = j = 0
    while i < len(want) and j < len(got):
        if got[j] == want[i]:
            i += 1
            j += 1
        elif i > 0 and max(abs(want[i][0] - want[i - 1][0]), abs(want[i][1] - want[i - 1][1])) > LONGEST \
                and near_segment(got[j], want[i - 1], want[i]):
            j += 1
        else:
            return False
    return i == len(want) and j == len(got)
