#!/bin/bash
# LibreCAD itself draws a line of text in a font that korva-font exported, and the
# picture matches the same line in LibreCAD's own font of the same glyphs: romans.lff
# brought in with from-lff and written out again with to-lff (or, given cxf, as a QCad
# font with to-cxf, which LibreCAD reads too). LibreCAD runs headless
# (Qt's offscreen platform) through its dxf2pdf command, with a home of its own whose
# settings name the folder of the exported font; pdftoppm turns each PDF into a picture.
# The line has no arcs and no space (a symbol font's advances are whole grid units, so
# romans' word spacing of 6.75 comes back as 6.857), so both fonts hold the same points
# and advances to the sixth digit: every ink pixel of one picture must have ink within
# one pixel (0.085 mm at 300 dpi) in the other, the step a line's rasterisation may
# take when its ends differ that little.
# A line in another of LibreCAD's fonts (romand) must not match, so the comparison can
# tell fonts apart.
# Then "HEL" in Korva's export of a Hershey font (futural through from-hershey and
# to-lff or to-cxf, no --baseline given) must stand on the same baseline and reach the same
# capital height as in romans, whose glyphs are Hershey's too: the lowest and highest
# ink rows within half a Hershey unit (9/21/2 mm, 2.5 pixels at 300 dpi).
# Skipped (status 77) where librecad, its fonts, pdftoppm or the Hershey fonts are missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font [lff|cxf]}")
format=${2:-lff}
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
fonts=/usr/share/librecad/fonts
need_programs librecad pdftoppm python3
need_file "$fonts/romans.lff" librecad-data
futural=/usr/share/hershey-fonts/futural.jhf
need_file "$futural" hershey-fonts-data
enter_work

"$korva_font" from-lff "$fonts/romans.lff" -o ROMANS.FNT --encoding cp437 || fail "from-lff refused romans.lff"
mkdir -p exported home/.config/LibreCAD
"$korva_font" "to-$format" ROMANS.FNT -o "exported/korva_romans.$format" || fail "to-$format refused ROMANS.FNT"
"$korva_font" from-hershey "$futural" -o FUTURAL.FNT 2>/dev/null || fail "from-hershey refused futural.jhf"
"$korva_font" "to-$format" FUTURAL.FNT -o "exported/korva_futural.$format" 2>/dev/null ||
    fail "to-$format refused FUTURAL.FNT"
printf '[Paths]\nFonts=%s\n' "$work/exported" >home/.config/LibreCAD/LibreCAD.conf

text="HAMBURGEFONTS-Hello-0123"
# A drawing NAME.dxf of one TEXT entity, 9 mm high with its baseline at (2, 5), in the
# style named (the name, or STYLE), of the text (or TEXT).
dxf() {
    printf '0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n2.0\n20\n5.0\n40\n9.0\n1\n%s\n7\n%s\n0\nENDSEC\n0\nEOF\n' \
        "${3:-$text}" "${2:-$1}" >"$1.dxf"
}
# LibreCAD's picture of NAME [STYLE TEXT] at 1:1, the strip along the page's foot where
# the line lies.
draw() {
    dxf "$@"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
        timeout 60 librecad dxf2pdf -s 1 -m -o "$work/$1.pdf" "$1.dxf" >"$1.log" 2>&1 </dev/null
    [ -s "$1.pdf" ] || { cat "$1.log"; fail "LibreCAD drew no $1.pdf"; }
    pdftoppm -r 300 -gray -x 0 -y 3150 -W 2480 -H 358 "$1.pdf" "$1" && mv "$1-1.pgm" "$1.pgm" ||
        fail "pdftoppm could not read $1.pdf"
}
draw korva_romans
draw romans
draw romand

# Ink pixels of each picture without ink within one pixel in the other.
PYTHONPATH="$here" python3 - korva_romans.pgm romans.pgm romand.pgm <<'EOF' || fail "the pictures do not compare as they should"
import sys

from pgm_ink import ink, verdict

korva, own, other = (ink(p) for p in sys.argv[1:4])
sys.exit(verdict(("exported", "romans", "romand"), korva, own, other, 5000, 1000))
EOF
echo "LibreCAD drew the exported .$format font as its own"

draw futural_hel korva_futural HEL
draw romans_hel romans HEL
PYTHONPATH="$here" python3 - futural_hel.pgm romans_hel.pgm <<'EOF' || fail "Korva's futural does not stand as romans"
import sys

from pgm_ink import ink

HALF_UNIT = 9 / 21 / 2 / 25.4 * 300   # pixels
def rows(path):
    ys = [y for _, y in ink(path)]
    if not ys: sys.exit(path + ": nothing drawn")
    return min(ys), max(ys)
(ktop, kfoot), (rtop, rfoot) = rows(sys.argv[1]), rows(sys.argv[2])
print(f"HEL in Korva's futural: rows {ktop} to {kfoot}; in romans: rows {rtop} to {rfoot}")
faults = []
if abs(kfoot - rfoot) > HALF_UNIT: faults.append("the feet stand apart")
if abs(ktop - rtop) > HALF_UNIT: faults.append("the capitals' tops differ")
print("faults:", faults)
sys.exit(1 if faults else 0)
EOF
echo "LibreCAD sets Korva's futural (.$format) on its baseline"
