#!/bin/bash
# Inkscape's Hershey Text extension sets "HEL" at one font size in Korva's export of a
# Hershey font (futural through from-hershey and to-svgfont, no option given) and in
# Inkscape's own HersheySans1, which holds the same glyphs; Inkscape's command line
# draws both at 4 pixels a user unit. The capitals must be as high within 2 % and
# stand on the same baseline within half a Hershey unit (the original stands on the
# text's baseline). Skipped (status 77) where inkscape, its extension, python3-lxml or
# the Hershey fonts are missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font}")
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
extensions=/usr/share/inkscape/extensions
python=/usr/bin/python3
futural=/usr/share/hershey-fonts/futural.jhf
need_programs inkscape
need_file "$extensions/hershey.py" inkscape
need_file "$futural" hershey-fonts-data
"$python" -c "import lxml" 2>/dev/null || { echo "SKIP: python3-lxml is not installed"; exit 77; }
enter_work
mkdir fonts home

"$korva_font" from-hershey "$futural" -o FUTURAL.FNT 2>/dev/null || fail "from-hershey refused futural.jhf"
"$korva_font" to-svgfont FUTURAL.FNT -o fonts/KorvaFutural.svg 2>/dev/null || fail "to-svgfont"
# 48 px capitals-em on a baseline at y = 64.
cat >line.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="3in" height="1in" viewBox="0 0 288 96"><text x="8" y="64" style="font-size:48px;font-family:sans-serif">HEL</text></svg>
SVG
set_line() {
    local name=$1
    shift
    (cd "$extensions" && "$python" hershey.py --tab=render "$@" "$work/line.svg") >"$name.svg" 2>"$name.log" ||
        { cat "$name.log"; fail "hershey.py $*"; }
    grep -q "<path" "$name.svg" || fail "hershey.py $* drew nothing"
    env -u DISPLAY HOME="$work/home" inkscape "$name.svg" --export-type=png --export-filename="$name.png" \
        --export-dpi=384 --export-area-page --export-background=white --export-background-opacity=1 \
        >"$name.export.log" 2>&1 || { cat "$name.export.log"; fail "inkscape could not export $name"; }
}
set_line korva --fontface=other --otherfont="$work/fonts/KorvaFutural.svg"
set_line original --fontface=HersheySans1

PYTHONPATH="$here" "$python" - korva.png original.png <<'PY' || fail "the capitals differ in size or baseline"
import sys

from png_difference import grey_pixels

def rows(path):
    width, height, grey = grey_pixels(path)
    inked = [y for y in range(height) if any(grey[y * width + x] < 128 for x in range(width))]
    if not inked: sys.exit(path + ": nothing drawn on the page")
    return inked[0], inked[-1]

PIXELS_A_UNIT = 4
HALF_HERSHEY_UNIT = 48 * 0.6615 / 21 / 2 * PIXELS_A_UNIT
(ktop, kfoot), (otop, ofoot) = rows(sys.argv[1]), rows(sys.argv[2])
print(f"Korva's export: rows {ktop} to {kfoot}; HersheySans1: rows {otop} to {ofoot}; baseline at {64 * PIXELS_A_UNIT}")
faults = []
if abs((kfoot - ktop) - (ofoot - otop)) > 0.02 * (ofoot - otop): faults.append("the capitals' heights differ by more than 2 %")
if abs(kfoot - ofoot) > HALF_HERSHEY_UNIT: faults.append("the feet stand apart by more than half a Hershey unit")
if abs(ofoot - 64 * PIXELS_A_UNIT) > HALF_HERSHEY_UNIT: faults.append("the original does not stand on the baseline")
print("faults:", faults)
sys.exit(1 if faults else 0)
PY
echo "Hershey Text sets Korva's futural on the baseline at HersheySans1's size"
