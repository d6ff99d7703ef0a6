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
# Skipped (status 77) where inkscape, its extension or python3-lxml is missing.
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/home"
"$font_tool" from-svgfont "$extensions/svg_fonts/HersheySans1.svg" -o "$work/SANS.FNT" 2>"$work/from.log" ||
    { cat "$work/from.log"; fail "from-svgfont"; }
"$font_tool" to-svgfont "$work/SANS.FNT" -o "$work/fonts/KorvaSans.svg" || fail "to-svgfont"
cat >"$work/line.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="6in" height="1in" viewBox="0 0 576 96"><text x="8" y="64" style="font-size:48px;font-family:sans-serif">Hello, Korva!</text></svg>
SVG

# Sets the line with the extension's font options into NAME.png, the strokes made 24
# times the extension's hairline so that the pictures have pixels to compare.
set_line() {
    local name=$1
    shift
    (cd "$extensions" && "$python" hershey.py --tab=render "$@" "$work/line.svg") >"$work/$name.svg" 2>"$work/$name.log" ||
        { cat "$work/$name.log"; fail "hershey.py $*"; }
    grep -q "<path" "$work/$name.svg" || fail "hershey.py $* drew nothing"
    "$python" -c "
import re, sys
s = open(sys.argv[1]).read()
s = re.sub(r'stroke-width:([0-9.eE+-]+)in', lambda m: 'stroke-width:%gin' % (float(m.group(1)) * 24), s)
open(sys.argv[1], 'w').write(s)" "$work/$name.svg"
    env -u DISPLAY HOME="$work/home" inkscape "$work/$name.svg" --export-type=png --export-filename="$work/$name.png" \
        --export-background=white --export-background-opacity=1 >"$work/$name.export.log" 2>&1 ||
        { cat "$work/$name.export.log"; fail "inkscape could not export $name"; }
}

set_line korva --fontface=other --otherfont="$work/fonts/KorvaSans.svg"
set_line original --fontface=HersheySans1
set_line other --fontface=HersheySerifMed

read -r inked korva_inked differing < <("$python" "$here/png_difference.py" "$work/original.png" "$work/korva.png") ||
    fail "the pictures could not be compared"
echo "original: $inked inked pixels, Korva's font: $korva_inked, differing: $differing"
[ "$inked" -gt 1000 ] || fail "the original line inks only $inked pixels"
[ $((differing * 100)) -le "$inked" ] || fail "$differing pixels differ, more than 1% of $inked"
read -r _ _ other_differing < <("$python" "$here/png_difference.py" "$work/original.png" "$work/other.png")
echo "another font differs in $other_differing pixels"
[ "$other_differing" -gt "$inked" ] || fail "another font differs in only $other_differing pixels"
echo "Hershey Text sets the line in Korva's SVG font as in the original"
