#!/bin/bash
# LibreCAD draws the DXF `korva-font text` writes as the SVG of the same text draws:
# LibreCAD runs headless (Qt's offscreen platform, as in librecad_smoke.sh) through its
# dxf2pdf command at 1:1 on a page without margins, Inkscape makes a PDF of the SVG,
# and pdftoppm rasterises both at 10 pixels a millimetre. LibreCAD draws hairlines, so
# the SVG is written with a pen of a pixel; placed by their pages (the plot's origin at
# the foot of LibreCAD's page, half the pen in from the SVG's corner), every ink pixel
# of one picture must have ink within one pixel in the other. A picture of another
# text must not match, so the comparison can tell. Skipped (status 77) where librecad,
# inkscape, pdftoppm or the Hershey fonts are missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font}")
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
futural=/usr/share/hershey-fonts/futural.jhf
need_programs librecad inkscape pdftoppm pdfinfo python3
need_file "$futural" hershey-fonts-data
enter_work
mkdir -p home/.config

"$korva_font" from-hershey "$futural" -o FUTURAL.FNT 2>/dev/null || fail "from-hershey refused futural.jhf"
pen=0.1
# Two lines of a grid 10 mm high: the plot is 20 mm high, its origin at its foot.
set_text() {
    "$korva_font" text FUTURAL.FNT "$2" "Korva 0123" -o "$1" --pen "$pen" --grid-height 10 --origin bottom-left ||
        fail "text refused $1"
}
set_text t.dxf "Hello, plotter!"
set_text t.svg "Hello, plotter!"
set_text other.svg "Hello, plotter?"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    timeout 60 librecad dxf2pdf -s 1 -m -f 0,0,0,0 -o "$work/t.pdf" t.dxf >librecad.log 2>&1 </dev/null
[ -s t.pdf ] || { cat librecad.log; fail "LibreCAD drew no t.pdf"; }
for svg in t other; do
    HOME="$work/home" timeout 60 inkscape --export-type=pdf -o "$svg-svg.pdf" "$svg.svg" >inkscape.log 2>&1
    [ -s "$svg-svg.pdf" ] || { cat inkscape.log; fail "Inkscape made no PDF of $svg.svg"; }
done
for pdf in t t-svg other-svg; do
    pdftoppm -r 254 -gray -singlefile "$pdf.pdf" "$pdf" || fail "pdftoppm could not read $pdf.pdf"
done
page_height=$(pdfinfo t.pdf | sed -n 's/^Page size: *[0-9.]* x \([0-9.]*\) pts.*/\1/p')

PYTHONPATH="$here" python3 - t.pgm t-svg.pgm other-svg.pgm "$page_height" "$pen" <<'PY' || fail "the pictures do not compare as they should"
import sys

from pgm_ink import ink, verdict

PPM = 10                 # pixels a millimetre at 254 dpi
PLOT_HEIGHT = 20

page_mm = float(sys.argv[4]) * 25.4 / 72
half_pen = float(sys.argv[5]) / 2
# Both put in pixels from the plot's top left corner.
librecad = ink(sys.argv[1], 0, -round((page_mm - PLOT_HEIGHT) * PPM))
svg = ink(sys.argv[2], -round(half_pen * PPM), -round(half_pen * PPM))
other = ink(sys.argv[3], -round(half_pen * PPM), -round(half_pen * PPM))
sys.exit(verdict(("the SVG", "LibreCAD", "another text"), svg, librecad, other, 1500, 20))
PY
echo "LibreCAD draws the DXF as the SVG draws it"
