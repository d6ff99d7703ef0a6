#!/bin/bash
# Inkscape's own Hershey Text extension (hershey.py of Debian's inkscape package, run
# headless with the package's inkex) sets a line of text in an SVG font that korva-font
# wrote (HersheySans1 through from-svgfont and to-svgfont), and the same line in the
# package's original font; Inkscape's command line draws both as PNG pictures, which
# must agree. The glyphs of the line sit on the font's Hershey unit, so their points
# are the original's to within its three-digit rounding (1/2000 em, 0.02 pixel here):
# only anti-aliasing may differ, and at most 1% of the inked pixels may differ by more
# than a quarter of the grey range. The same line in another Hershey font differs in
# more pixels than it inks, which shows the comparison sees a wrong font.
# Then "HEL" is set at one font size in Korva's export of a Hershey font (futural
# through from-hershey and to-svgfont, no option given) and in HersheySans1, which
# holds the same glyphs, drawn at 4 pixels a user unit: the capitals must be as high
# within 2 % and stand on the same baseline within half a Hershey unit.
# Skipped (status 77) where inkscape, its extension, python3-lxml or the Hershey fonts
# are missing.
set -u
font_tool=$1
extensions=/usr/share/inkscape/extensions
python=/usr/bin/python3
here=$(dirname "$(realpath "$0")")
skip() { echo "skipped: $1 (scripts/deps.sh test installs it)"; exit 77; }
fail() { echo "FAIL: $1" >&2; exit 1; }
command -v inkscape >/dev/null || skip "inkscape is not installed"
[ -f "$extensions/hershey.py" ] || skip "no Hershey Text extension in $extensions"
"$python" -c "import lxml" 2>/dev/null || skip "python3-lxml is not installed"
futural=/usr/share/hershey-fonts/futural.jhf
[ -f "$futural" ] || skip "$futural is missing (hershey-fonts-data)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/home"
"$font_tool" from-svgfont "$extensions/svg_fonts/HersheySans1.svg" -o "$work/SANS.FNT" --encoding cp437 2>"$work/from.log" ||
    { cat "$work/from.log"; fail "from-svgfont"; }
"$font_tool" to-svgfont "$work/SANS.FNT" -o "$work/fonts/KorvaSans.svg" || fail "to-svgfont"
"$font_tool" from-hershey "$futural" -o "$work/FUTURAL.FNT" 2>/dev/null || fail "from-hershey refused futural.jhf"
"$font_tool" to-svgfont "$work/FUTURAL.FNT" -o "$work/fonts/KorvaFutural.svg" 2>/dev/null || fail "to-svgfont of futural"
# A line at 48 px with its baseline at y = 64.
line() {
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6in\" height=\"1in\" viewBox=\"0 0 576 96\"><text x=\"8\" y=\"64\" style=\"font-size:48px;font-family:sans-serif\">$2</text></svg>" >"$work/$1.svg"
}
line line "Hello, Korva!"
line hel "HEL"

# Sets the LINE with the extension's font options into NAME.png at DPI, the strokes
# made 24 times the extension's hairline so that the pictures have pixels to compare.
set_line() {
    local name=$1 text=$2 dpi=$3
    shift 3
    (cd "$extensions" && "$python" hershey.py --tab=render "$@" "$work/$text.svg") >"$work/$name.svg" 2>"$work/$name.log" ||
        { cat "$work/$name.log"; fail "hershey.py $*"; }
    grep -q "<path" "$work/$name.svg" || fail "hershey.py $* drew nothing"
    "$python" -c "
import re, sys
s = open(sys.argv[1]).read()
s = re.sub(r'stroke-width:([0-9.eE+-]+)in', lambda m: 'stroke-width:%gin' % (float(m.group(1)) * 24), s)
open(sys.argv[1], 'w').write(s)" "$work/$name.svg"
    env -u DISPLAY HOME="$work/home" inkscape "$work/$name.svg" --export-type=png --export-filename="$work/$name.png" \
        --export-dpi="$dpi" --export-area-page --export-background=white --export-background-opacity=1 >"$work/$name.export.log" 2>&1 ||
        { cat "$work/$name.export.log"; fail "inkscape could not export $name"; }
}

set_line korva line 96 --fontface=other --otherfont="$work/fonts/KorvaSans.svg"
set_line original line 96 --fontface=HersheySans1
set_line other line 96 --fontface=HersheySerifMed

read -r inked korva_inked differing < <("$python" "$here/png_difference.py" "$work/original.png" "$work/korva.png") ||
    fail "the pictures could not be compared"
echo "original: $inked inked pixels, Korva's font: $korva_inked, differing: $differing"
[ "$inked" -gt 1000 ] || fail "the original line inks only $inked pixels"
[ $((differing * 100)) -le "$inked" ] || fail "$differing pixels differ, more than 1% of $inked"
read -r _ _ other_differing < <("$python" "$here/png_difference.py" "$work/original.png" "$work/other.png")
echo "another font differs in $other_differing pixels"
[ "$other_differing" -gt "$inked" ] || fail "another font differs in only $other_differing pixels"
echo "Hershey Text sets the line in Korva's SVG font as in the original"

set_line futural_hel hel 384 --fontface=other --otherfont="$work/fonts/KorvaFutural.svg"
set_line original_hel hel 384 --fontface=HersheySans1
PYTHONPATH="$here" "$python" - "$work/futural_hel.png" "$work/original_hel.png" <<'PY' ||
import sys

from png_difference import grey_pixels

def rows(path):
    width, height, grey = grey_pixels(path)
    inked = [y for y in range(height) if any(grey[y * width + x] < 128 for x in range(width))]
    if not inked: sys.exit(path + ": nothing drawn on the page")
    return inked[0], inked[-1]

HALF_HERSHEY_UNIT = 48 * 0.6615 / 21 / 2 * 4   # pixels, at 4 a user unit
(ktop, kfoot), (otop, ofoot) = rows(sys.argv[1]), rows(sys.argv[2])
print(f"HEL in Korva's futural: rows {ktop} to {kfoot}; in HersheySans1: rows {otop} to {ofoot}")
faults = []
if abs((kfoot - ktop) - (ofoot - otop)) > 0.02 * (ofoot - otop): faults.append("the capitals' heights differ by more than 2 %")
if abs(kfoot - ofoot) > HALF_HERSHEY_UNIT: faults.append("the feet stand apart by more than half a Hershey unit")
print("faults:", faults)
sys.exit(1 if faults else 0)
PY
    fail "Korva's futural is not set at HersheySans1's size on its baseline"
echo "Hershey Text sets Korva's futural on the baseline at HersheySans1's size"
