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
fonts=/usr/share/librecad/fonts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$(realpath "$0")")/librecad_lib.sh"
[ -f "$fonts/romans.lff" ] || { echo "SKIP: $fonts/romans.lff is missing (librecad-data)"; exit 77; }
cd "$work" || exit 1

"$korva_font" from-lff "$fonts/romans.lff" -o ROMANS.FNT || fail "from-lff refused romans.lff"
mkdir -p exported
"$korva_font" "to-$format" ROMANS.FNT -o "exported/korva_romans.$format" || fail "to-$format refused ROMANS.FNT"
librecad_home "$work/exported"

text="HAMBURGEFONTS-Hello-0123"
librecad_draw korva_romans
librecad_draw romans
librecad_draw romand
librecad_compare korva_romans romans romand
echo "LibreCAD drew the exported .$format font as its own"
