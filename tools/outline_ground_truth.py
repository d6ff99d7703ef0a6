#!/usr/bin/python3
"""Measures korva-font from-outline against a known answer.

Hershey fonts are single-line fonts: each glyph's strokes are the true centre lines.
FontForge gives every stroke a width (a circular pen, round caps and joins), writes a
TrueType font, and from-outline takes it back; the extracted lines (read through
to-svgfont, scaled by the font's own em) are compared with the original strokes per glyph:
the symmetric Hausdorff distance as a fraction of the em, the stroke counts, and the total
pen-down length.

Strokes are counted as runs: each line split where it turns sharply (more than
CORNER_DEGREES between its directions over CORNER_SPAN before and after a point), on both
sides alike. Where the pen lifts at a corner is a choice the ink does not show (Hershey
lifts at most corners, drawing an E in 4 strokes; from-outline draws on through them, in
2), and fewer lifts cost a plotter nothing; a line broken where the original runs on, a
spur, a missing stroke or a crossing taken the wrong way still changes the count. A line
that fits within DOT_SPAN is one run, however drawn (Hershey's dots are small loops).
The pen lifts as drawn are printed beside it.

Every figure is given twice: over all glyphs (the official figures, pen-down length), and
over the glyphs whose strokes the pen keeps apart (see fused()), against the original's
ink length, the length of the union of its segments (a segment drawn twice counts once).
Where the pen fuses strokes into one band, one centre line is all the ink holds.

usage: outline_ground_truth.py --korva-font build/korva-font [--fonts A.jhf ...]
       [--widths 0.02,0.05,0.08] [--glyphs N] [--workdir DIR] [--check] [--details]
--check exits 1 when a goal of --goals is missed, on all glyphs or on those kept apart
(median <= 1 %, 95th percentile <= 3 % of the em at every width, run count (below) equal
or one more for >= 90 % of glyphs, total length within 5 %). Exits 77 where
python3-fontforge or the fonts are missing.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile

EM = 1000
HERSHEY_UNITS_PER_EM = 32   # the simplex capitals, 21 units, stand 0.66 em high
SAMPLE_STEP = 0.002         # em, along every line compared
GOALS = {"median": 0.01, "p95": 0.03, "counts": 0.90, "length": 0.05}
CORNER_DEGREES = 60
CORNER_SPAN = 0.02          # em
DOT_SPAN = 0.1              # em
JOIN_REACH = 3              # how far round ink beside a line may join it, in its distance
FUSED_SPAN = 0.02           # em: how long a line runs beside unjoined ink to be fused


def read_jhf(path):
    """The glyphs of a .jhf file: (left, right, strokes) in Hershey units, y down."""
    with open(path, encoding="latin-1") as f:
        text = f.read()
    glyphs, at = [], 0
    while at < len(text):
        line_end = text.find("\n", at)
        if line_end < 0:
            line_end = len(text)
        head = text[at:at + 8]
        if len(head.strip()) == 0:
            at = line_end + 1
            continue
        count = int(head[5:8])
        body, k = "", at + 8
        while len(body) < 2 * count and k < len(text):   # a glyph may run over lines
            if text[k] != "\n" and text[k] != "\r":
                body += text[k]
            k += 1
        at = text.find("\n", k - 1) + 1 if k < len(text) else len(text)
        left, right = ord(body[0]) - ord("R"), ord(body[1]) - ord("R")
        strokes, current = [], []
        for i in range(2, len(body) - 1, 2):
            pair = body[i:i + 2]
            if pair == " R":
                if len(current) > 1:
                    strokes.append(current)
                current = []
            else:
                current.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
        if len(current) > 1:
            strokes.append(current)
        glyphs.append((left, right, strokes))
        if at <= 0:
            break
    return glyphs


def font_strokes(glyph):
    """A glyph's strokes in font units, x from its left bound, y up from Hershey's 0."""
    left, _, strokes = glyph
    s = EM / HERSHEY_UNITS_PER_EM
    return [[((x - left) * s, -y * s) for x, y in stroke] for stroke in strokes]


def make_ttf(glyphs, codes, width, path):
    import fontforge
    font = fontforge.font()
    font.em = EM
    font.encoding = "UnicodeFull"
    for code in codes:
        left, right, _ = glyphs[code - 32]
        g = font.createChar(code)
        pen = g.glyphPen()
        for stroke in font_strokes(glyphs[code - 32]):
            pen.moveTo(stroke[0])
            for p in stroke[1:]:
                pen.lineTo(p)
            pen.endPath()
        pen = None
        if not g.foreground.isEmpty():
            g.stroke("circular", width * EM, "round", "round")
            g.removeOverlap()
            g.correctDirection()
        g.width = int(round((right - left) * EM / HERSHEY_UNITS_PER_EM))
    font.generate(path)


def source_em(fnt):
    """Grid units per em of the outline font, as from-outline keeps it in the source
    metrics behind the header (tag KORVASM1, the em a u32 of thousandths at byte 270);
    to-svgfont's units-per-em is the capital height's, not the source's."""
    with open(fnt, "rb") as f:
        head = f.read(274)
    if head[256:264] != b"KORVASM1":
        sys.exit("%s keeps no source metrics" % fnt)
    return int.from_bytes(head[270:274], "little") / 1000


def read_svg_glyphs(path, em):
    """Lines per code from to-svgfont's output (grid units), in font units (EM per em)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    k = EM / em
    out = {}
    for m in re.finditer(r'<glyph unicode="([^"]*)"[^>]*?\sd="([^"]*)"', text):
        ch = m.group(1)
        ch = {"&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": '"', "&apos;": "'"}.get(ch, ch)
        if ch.startswith("&#x"):
            ch = chr(int(ch[3:-1], 16))
        lines = []
        for part in re.findall(r"M[^M]*", m.group(2)):
            nums = [float(v) for v in re.findall(r"-?[0-9.]+", part)]
            lines.append([(nums[i] * k, nums[i + 1] * k) for i in range(0, len(nums) - 1, 2)])
        out[ord(ch)] = lines
    return out


def samples_every(line, step):
    """Points along one line, every step of its length and at its corners."""
    pts = [line[0]]
    for a, b in zip(line, line[1:]):
        n = max(1, int(math.dist(a, b) / step))
        pts.extend((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(1, n + 1))
    return pts


def samples(lines):
    pts = []
    for line in lines:
        pts.append(line[0])
        for a, b in zip(line, line[1:]):
            n = max(1, int(math.dist(a, b) / (SAMPLE_STEP * EM)))
            pts.extend((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(1, n + 1))
    return pts


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = dx * dx + dy * dy
    t = 0 if n == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / n))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def directed(a_lines, b_lines):
    segs = [(line[i], line[min(i + 1, len(line) - 1)]) for line in b_lines for i in range(max(1, len(line) - 1))]
    worst = 0.0
    for p in samples(a_lines):
        worst = max(worst, min(segment_distance(p, a, b) for a, b in segs))
    return worst


def hausdorff(a, b):
    if not a or not b:
        return float("inf")
    return max(directed(a, b), directed(b, a)) / EM


def length(lines):
    return sum(math.dist(a, b) for line in lines for a, b in zip(line, line[1:]))


def point_along(line, cum, s):
    """The point at arc length s along the line, clamped to its ends."""
    s = max(0.0, min(cum[-1], s))
    k = max(1, min(len(cum) - 1, next((i for i, c in enumerate(cum) if c >= s), len(cum) - 1)))
    seg = cum[k] - cum[k - 1]
    t = 0 if seg == 0 else (s - cum[k - 1]) / seg
    a, b = line[k - 1], line[k]
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def turning(line, cum, s, span):
    """Degrees between the directions over span before and after arc length s."""
    p, a, b = point_along(line, cum, s), point_along(line, cum, s - span), point_along(line, cum, s + span)
    u, v = (p[0] - a[0], p[1] - a[1]), (b[0] - p[0], b[1] - p[1])
    if u == (0, 0) or v == (0, 0):
        return 0
    return abs(math.degrees(math.atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1])))


def runs(lines):
    """The lines split at their sharp corners, counted."""
    span = CORNER_SPAN * EM
    count = 0
    for line in lines:
        count += 1
        cum = [0.0]
        for a, b in zip(line, line[1:]):
            cum.append(cum[-1] + math.dist(a, b))
        xs, ys = [p[0] for p in line], [p[1] for p in line]
        if cum[-1] <= 2 * span or math.hypot(max(xs) - min(xs), max(ys) - min(ys)) < DOT_SPAN * EM:
            continue
        closed = len(line) > 2 and math.dist(line[0], line[-1]) < 1e-6
        if closed:   # once round from the start again, so a corner where it closes is seen too
            total = cum[-1]
            cum += [total + c for c in cum[1:]]
            line = line + line[1:]
            at = [c if c >= span else c + total for c in cum[1:len(cum) // 2 + 1]]
        else:
            at = [c for c in cum[1:-1] if span <= c <= cum[-1] - span]
        sharp = sorted(((turning(line, cum, s, span), s) for s in at), reverse=True)
        corners = []
        for t, s in sharp:   # the sharpest point of each corner
            if t > CORNER_DEGREES and all(abs(s - c) > span for c in corners):
                corners.append(s)
        count += len(corners) - (1 if closed and corners else 0)
    return count


def segments(lines):
    return [(a, b) for line in lines for a, b in zip(line, line[1:]) if a != b]


def ink_length(lines):
    """The length of the union of the lines' segments: a path drawn twice counts once."""
    total, segs = 0.0, segments(lines)
    for i, (a, b) in enumerate(segs):
        d = (b[0] - a[0], b[1] - a[1])
        n = math.hypot(*d)
        covered = []
        for c, e in segs[:i]:   # the parts of earlier segments on the same line
            if abs(d[0] * (c[1] - a[1]) - d[1] * (c[0] - a[0])) > 1e-6 * n or \
               abs(d[0] * (e[1] - a[1]) - d[1] * (e[0] - a[0])) > 1e-6 * n:
                continue
            t = sorted(((c[0] - a[0]) * d[0] + (c[1] - a[1]) * d[1], (e[0] - a[0]) * d[0] + (e[1] - a[1]) * d[1]))
            lo, hi = max(0.0, t[0] / n), min(n, t[1] / n)
            if hi > lo:
                covered.append((lo, hi))
        end, hidden = 0.0, 0.0
        for lo, hi in sorted(covered):
            lo = max(lo, end)
            if hi > lo:
                hidden += hi - lo
                end = hi
        total += n - hidden
    return total


def clip_to_disc(a, b, p, r):
    """The part of segment ab within distance r of p, or None."""
    d = (b[0] - a[0], b[1] - a[1])
    f = (a[0] - p[0], a[1] - p[1])
    qa = d[0] * d[0] + d[1] * d[1]
    qb = 2 * (f[0] * d[0] + f[1] * d[1])
    disc = qb * qb - 4 * qa * (f[0] * f[0] + f[1] * f[1] - r * r)
    if disc <= 0:
        return None
    root = math.sqrt(disc)
    t0, t1 = max(0.0, (-qb - root) / (2 * qa)), min(1.0, (-qb + root) / (2 * qa))
    if t1 < t0:
        return None
    return (a if t0 == 0 else (a[0] + d[0] * t0, a[1] + d[1] * t0), b if t1 == 1 else (a[0] + d[0] * t1, a[1] + d[1] * t1))


def segments_touch(s, t):
    if segment_distance(s[0], *t) < 1e-6 * EM or segment_distance(s[1], *t) < 1e-6 * EM or \
       segment_distance(t[0], *s) < 1e-6 * EM or segment_distance(t[1], *s) < 1e-6 * EM:
        return True
    def side(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return side(*s, t[0]) * side(*s, t[1]) < 0 and side(*t, s[0]) * side(*t, s[1]) < 0


def joined_within(segs, ends, p, radius, target, gap):
    """Whether segment target's ink reaches p through the lines within radius of p, a
    line's end (one of ends) short of another line by less than gap joining them."""
    pieces = {k: c for k, s in enumerate(segs) for c in [clip_to_disc(s[0], s[1], p, radius)] if c}
    joined = {k for k, c in pieces.items() if segment_distance(p, *c) < 1e-6 * EM}
    grew = True
    while grew and target not in joined:
        grew = False
        for k, piece in pieces.items():
            if k not in joined and any(segments_touch(piece, pieces[j]) or ends_within(piece, pieces[j], ends, gap)
                                       for j in joined):
                joined.add(k)
                grew = True
    return target in joined


def ends_within(s, t, ends, gap):
    """Whether a line's end on one segment lies within gap of the other."""
    return any(q in ends and segment_distance(q, *other) < gap for q, other in
               ((s[0], t), (s[1], t), (t[0], s), (t[1], s)))


def apart_at(segs, ends, p, w):
    """Whether all ink within w of point p is joined to it within JOIN_REACH times its distance."""
    for k, s in enumerate(segs):
        d = segment_distance(p, *s)
        if d < 1e-6 * EM or d >= w:
            continue
        if not joined_within(segs, ends, p, JOIN_REACH * d, k, w):
            return False
    return True


def fused(lines, width):
    """Whether a pen of this width (em) fuses ink the lines keep apart: along more than
    FUSED_SPAN of a line, there is ink within the pen's width, at a distance d, that the
    lines do not join to it within JOIN_REACH times d (two strokes side by side, a path
    drawn back beside itself, the arms of a U narrower than the pen). The stroked bands
    run into one there, and no centre line can give both back. A corner down to about
    20 degrees is joined, and so is a loop within the pen; so is a line ending short of
    another by less than the pen's width, a junction the pen closes. A wider pen fuses
    all a thinner one does, but for such a gap it closes."""
    w = width * EM
    segs = segments(lines)
    ends = {line[0] for line in lines} | {line[-1] for line in lines}
    step = min(w / 4, FUSED_SPAN * EM / 4)
    for line in lines:
        run = 0.0
        for p in samples_every(line, step):
            run = 0.0 if apart_at(segs, ends, p, w) else run + step
            if run > FUSED_SPAN * EM:
                return True
    return False


def percentile(values, q):
    v = sorted(values)
    return v[min(len(v) - 1, int(math.ceil(q * len(v))) - 1)]


def measure(korva_font, jhf, width, limit, workdir, details):
    glyphs = read_jhf(jhf)
    codes = [32 + i for i, g in enumerate(glyphs[:95]) if g[2]]
    if limit:
        step = max(1, len(codes) // limit)
        codes = codes[::step][:limit]
    base = os.path.join(workdir, "%s_%d" % (os.path.basename(jhf)[:-4], round(width * 1000)))
    make_ttf(glyphs, codes, width, base + ".ttf")
    for args in (["from-outline", base + ".ttf", "-o", base + ".FNT", "--encoding", "latin1"],
                 ["to-svgfont", base + ".FNT", "-o", base + ".svg", "--encoding", "latin1"]):
        r = subprocess.run([korva_font] + args, capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit("korva-font %s failed:\n%s" % (args[0], r.stderr))
    got = read_svg_glyphs(base + ".svg", source_em(base + ".FNT"))
    rows = []
    for code in codes:
        want = font_strokes(glyphs[code - 32])
        have = got.get(code, [])
        rows.append((code, hausdorff(want, have), runs(want), runs(have), length(want), length(have),
                     len(want), len(have), ink_length(want), fused(want, width)))
        if details:
            print("  %r: hausdorff %.4f em, runs %d -> %d, pen lifts %d -> %d, length %.0f (ink %.0f) -> %.0f%s" %
                  (chr(code), rows[-1][1], rows[-1][2], rows[-1][3], len(want), len(have), rows[-1][4],
                   rows[-1][8], rows[-1][5], ", strokes fused" if rows[-1][9] else ""))
    return rows


def summary(rows):
    d = [r[1] for r in rows]
    return {
        "glyphs": len(rows),
        "median": percentile(d, 0.5),
        "p95": percentile(d, 0.95),
        "counts": sum(1 for r in rows if r[3] in (r[2], r[2] + 1)) / len(rows),
        "fewer": sum(1 for r in rows if r[3] < r[2]) / len(rows),
        "lifts": sum(1 for r in rows if r[7] in (r[6], r[6] + 1)) / len(rows),
        "length": sum(r[5] for r in rows) / sum(r[4] for r in rows),
        "ink": sum(r[5] for r in rows) / sum(r[8] for r in rows),
    }


def missed_goals(label, s, goals):
    """The goals these figures miss; the length is the one given (pen-down or ink)."""
    out = []
    if "hausdorff" in goals and (s["median"] > GOALS["median"] or s["p95"] > GOALS["p95"]):
        out.append("%s: Hausdorff median %.4f, p95 %.4f" % (label, s["median"], s["p95"]))
    if "counts" in goals and s["counts"] < GOALS["counts"]:
        out.append("%s: run counts right for %.1f %%" % (label, 100 * s["counts"]))
    if "length" in goals and abs(s["checked_length"] - 1) > GOALS["length"]:
        out.append("%s: length ratio %.3f" % (label, s["checked_length"]))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--korva-font", required=True)
    ap.add_argument("--fonts", nargs="+", default=["/usr/share/hershey-fonts/futural.jhf",
                                                     "/usr/share/hershey-fonts/rowmans.jhf",
                                                     "/usr/share/hershey-fonts/scripts.jhf"])
    ap.add_argument("--widths", default="0.02,0.05,0.08")
    ap.add_argument("--glyphs", type=int, default=0, help="at most this many glyphs of each font")
    ap.add_argument("--workdir")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--goals", default="hausdorff,counts,length", help="the goals --check holds to")
    ap.add_argument("--details", action="store_true")
    a = ap.parse_args()
    try:
        import fontforge  # noqa: F401
    except ImportError:
        print("python3-fontforge is missing: install it (scripts/deps.sh test)")
        return 77
    absent = [f for f in a.fonts if not os.path.isfile(f)]
    if absent:
        print("Hershey fonts missing (%s): install hershey-fonts-data" % ", ".join(absent))
        return 77
    if a.workdir:
        os.makedirs(a.workdir, exist_ok=True)
    workdir = a.workdir or tempfile.mkdtemp(prefix="outline_truth_")
    missed = []
    print("width  glyphs  median  p95     runs ok   fewer   length  ink len  lifts ok")
    for width in [float(w) for w in a.widths.split(",")]:
        rows = []
        for jhf in a.fonts:
            rows += measure(a.korva_font, jhf, width, a.glyphs, workdir, a.details)
        apart = [r for r in rows if not r[9]]
        for label, subset in (("all", rows), ("apart", apart)):
            if not subset:
                continue
            s = summary(subset)
            print("%.2f   %5d   %.4f  %.4f  %5.1f %%   %5.1f %%  %.3f   %.3f    %5.1f %%   %s" %
                  (width, s["glyphs"], s["median"], s["p95"], 100 * s["counts"], 100 * s["fewer"], s["length"],
                   s["ink"], 100 * s["lifts"], label))
            # All glyphs are held to the pen-down length, the official figure; those whose
            # strokes stay apart to the ink length, what a centre line can draw.
            s["checked_length"] = s["length"] if label == "all" else s["ink"]
            missed += missed_goals("width %.2f, %s glyphs" % (width, label), s, a.goals)
    for m in missed:
        print("goal missed: " + m)
    return 1 if a.check and missed else 0


if __name__ == "__main__":
    sys.exit(main())
