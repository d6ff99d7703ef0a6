#!/bin/bash
# LibreCAD draws the font sets' sample lines in its own fonts as korva-font's text
# draws them from the sets from-lff makes of those fonts: each line in each of
# unicode.lff, OpenGostTypeA-Regular.lff and iso3098.lff that holds all its letters.
# LibreCAD lays a line out by its own rule (each glyph advances its rightmost ink plus
# the LetterSpacing), text by the symbols' advances, whole grid units (the ink's node
# plus the spacing rounded), so the two lines drift apart by up to a grid unit a letter
# (1 mm over the Polish line in unicode); they are compared letter by letter instead:
# a row of the line's letters a fixed step apart (glyph_row_dxf.py), one a TEXT entity
# each in LibreCAD's font, 9 mm high (a source unit a millimetre, as LibreCAD sizes
# its 9 units), the other the DXF text writes of each letter alone, moved to the same
# step, at the --grid-height that makes a source unit a millimetre (the page's rows
# times 9 over the letter height it records). LibreCAD draws both (dxf2pdf, headless,
# at 1:1 on a page without margins, as in librecad_smoke.sh) and pdftoppm rasterises
# the strip at the page's foot at 300 dpi. The import moves a point by at most half a
# grid unit's diagonal: 0.078 mm in unicode and 0.079 mm in OpenGost, under the
# 0.085 mm of a pixel; iso3098's points sit on its grid's unit (102 moved, by up to
# 0.11 mm). Every ink pixel of one row must have ink within one pixel in the other.
# The row of another line (a letter changed, or the accents left off) set from the
# same set must not match, so that the comparison can tell. Skipped (status 77)
# where librecad, its fonts or pdftoppm is missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font}")
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
fonts=/usr/share/librecad/fonts
need_programs librecad pdftoppm python3
for font in unicode OpenGostTypeA-Regular iso3098; do need_file "$fonts/$font.lff" librecad-data; done
enter_work
mkdir -p home/.config

# font|line|another line the font holds
cases=(
    "unicode|Zażółć gęślą jaźń|Zazolc gesla jazn"
    "unicode|Привет мир|Привет пир"
    "OpenGostTypeA-Regular|Über Größe, 20 €|Uber Grobe, 20 E"
    "OpenGostTypeA-Regular|Привет мир|Привет пир"
    "OpenGostTypeA-Regular|ΑΒΓΔ αβγδ|ΑΒΓΔ αβγε"
    "iso3098|ΑΒΓΔ αβγδ|ΑΒΓΔ αβγε"
)
row() { python3 "$here/glyph_row_dxf.py" "$@" || fail "glyph_row_dxf.py $1 failed"; }
for font in unicode OpenGostTypeA-Regular iso3098; do
    "$korva_font" from-lff "$fonts/$font.lff" -o "$font/" >/dev/null 2>&1 || fail "from-lff refused $font.lff"
    "$korva_font" dump "$font/U0000.FNT" -o "$font.dump" || fail "dump refused $font/U0000.FNT"
done
drawings=()
for i in "${!cases[@]}"; do
    IFS='|' read -r font line other <<<"${cases[$i]}"
    grid_height=$(row grid-height "$font.dump")
    row own "$font" "$line" "own$i.dxf"
    row korva "$korva_font" "$font" "$grid_height" "$line" "korva$i.dxf"
    row korva "$korva_font" "$font" "$grid_height" "$other" "other$i.dxf"
    drawings+=("own$i.dxf" "korva$i.dxf" "other$i.dxf")
done
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    timeout 60 librecad dxf2pdf -s 1 -m -f 0,0,0,0 "${drawings[@]}" >librecad.log 2>&1 </dev/null
for dxf in "${drawings[@]}"; do
    name=${dxf%.dxf}
    [ -s "$name.pdf" ] || { cat librecad.log; fail "LibreCAD drew no $name.pdf"; }
    # The strip 25 mm high at the foot of the A4 page, where the row stands.
    pdftoppm -r 300 -gray -x 0 -y 3213 -W 2480 -H 295 "$name.pdf" "$name" && mv "$name-1.pgm" "$name.pgm" ||
        fail "pdftoppm could not read $name.pdf"
done

for i in "${!cases[@]}"; do
    echo "${cases[$i]}"
    PYTHONPATH="$here" python3 - "own$i.pgm" "korva$i.pgm" "other$i.pgm" <<'EOF' || fail "${cases[$i]}: the pictures do not compare as they should"
import sys

from pgm_ink import ink, verdict

own, korva, other = (ink(p) for p in sys.argv[1:4])
sys.exit(verdict(("korva-font", "LibreCAD", "another line"), korva, own, other, 1000, 50))
EOF
done
echo "LibreCAD draws the sample lines in its fonts as text draws them from their sets"
