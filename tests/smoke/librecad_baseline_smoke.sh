#!/bin/bash
# LibreCAD sets a line in Korva's export of a Hershey font (futural through
# from-hershey and to-lff, no --baseline given) on the same baseline and at the same
# capital height as in its own romans, whose glyphs are Hershey's too: LibreCAD runs
# headless through dxf2pdf as in librecad_smoke.sh, and the lowest and highest ink rows
# of "HEL" (H, E and L stand on the baseline) must agree within half a Hershey unit
# (9/21/2 mm, 2.5 pixels at 300 dpi). Skipped (status 77) where librecad, its fonts,
# pdftoppm or the Hershey fonts are missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font}")
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
fonts=/usr/share/librecad/fonts
futural=/usr/share/hershey-fonts/futural.jhf
need_programs librecad pdftoppm python3
need_file "$fonts/romans.lff" librecad-data
need_file "$futural" hershey-fonts-data
enter_work

"$korva_font" from-hershey "$futural" -o FUTURAL.FNT 2>/dev/null || fail "from-hershey refused futural.jhf"
mkdir -p exported home/.config/LibreCAD
"$korva_font" to-lff FUTURAL.FNT -o exported/korva_futural.lff 2>/dev/null || fail "to-lff refused FUTURAL.FNT"
printf '[Paths]\nFonts=%s\n' "$work/exported" >home/.config/LibreCAD/LibreCAD.conf

# One TEXT entity, 9 mm high with its baseline at (2, 5), in the style named; the strip
# along the page's foot where it lies, at 300 dpi.
draw() {
    printf '0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n2.0\n20\n5.0\n40\n9.0\n1\nHEL\n7\n%s\n0\nENDSEC\n0\nEOF\n' \
        "$1" >"$1.dxf"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
        timeout 60 librecad dxf2pdf -s 1 -m -o "$work/$1.pdf" "$1.dxf" >"$1.log" 2>&1 </dev/null
    [ -s "$1.pdf" ] || { cat "$1.log"; fail "LibreCAD drew no $1.pdf"; }
    pdftoppm -r 300 -gray -x 0 -y 3150 -W 2480 -H 358 "$1.pdf" "$1" && mv "$1-1.pgm" "$1.pgm" ||
        fail "pdftoppm could not read $1.pdf"
}
draw korva_futural
draw romans

PYTHONPATH="$here" python3 - korva_futural.pgm romans.pgm <<'PY' || fail "the line does not stand as LibreCAD's own"
import sys

from pgm_ink import ink

HALF_UNIT = 9 / 21 / 2 / 25.4 * 300   # pixels
def rows(path):
    ys = [y for _, y in ink(path)]
    if not ys: sys.exit(path + ": nothing drawn")
    return min(ys), max(ys)
(ktop, kfoot), (rtop, rfoot) = rows(sys.argv[1]), rows(sys.argv[2])
print(f"Korva's futural: rows {ktop} to {kfoot}; romans: rows {rtop} to {rfoot}")
faults = []
if abs(kfoot - rfoot) > HALF_UNIT: faults.append("the feet stand apart")
if abs(ktop - rtop) > HALF_UNIT: faults.append("the capitals' tops differ")
print("faults:", faults)
sys.exit(1 if faults else 0)
PY
echo "LibreCAD sets Korva's futural on its baseline"
