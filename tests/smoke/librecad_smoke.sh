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
# tell fonts apart. Skipped (status 77) where librecad, its fonts or pdftoppm is missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font [lff|cxf]}")
format=${2:-lff}
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
fonts=/usr/share/librecad/fonts
need_programs librecad pdftoppm python3
need_file "$fonts/romans.lff" librecad-data
enter_work

"$korva_font" from-lff "$fonts/romans.lff" -o ROMANS.FNT || fail "from-lff refused romans.lff"
mkdir -p exported home/.config/LibreCAD
"$korva_font" "to-$format" ROMANS.FNT -o "exported/korva_romans.$format" || fail "to-$format refused ROMANS.FNT"
printf '[Paths]\nFonts=%s\n' "$work/exported" >home/.config/LibreCAD/LibreCAD.conf

text="HAMBURGEFONTS-Hello-0123"
# A drawing of one TEXT entity, 9 mm high at (2, 5), in the style named.
dxf() {
    printf '0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n2.0\n20\n5.0\n40\n9.0\n1\n%s\n7\n%s\n0\nENDSEC\n0\nEOF\n' \
        "$text" "$1" >"$1.dxf"
}
# LibreCAD's picture of it at 1:1, the strip along the page's foot where the line lies.
draw() {
    dxf "$1"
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
