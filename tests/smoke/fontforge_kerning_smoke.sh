#!/bin/bash
# Relief SingleLine's SVG font through from-svgfont (latin1, cp437, then the whole font
# as a set of pages) and to-svgfont:
# FontForge reads the kerning of the original and of the export, and every pair between
# characters the page holds has the original's value, scaled as the glyphs are
# (fontforge_kerning.py). Skipped (status 77) where python3-fontforge is missing.
set -u
font_tool=$1
here=$(dirname "$(realpath "$0")")
relief=$here/../data/relief-singleline/ReliefSingleLineSVG-Regular.svg
/usr/bin/python3 -c "import fontforge" 2>/dev/null || { echo "skipped: python3-fontforge is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# "set": the whole font as a set of pages, its pairs within pages and across them.
for encoding in latin1 cp437 set; do
    if [ "$encoding" = set ]; then
        rm -rf "$work/relief"
        summary=$("$font_tool" from-svgfont "$relief" -o "$work/relief/" 2>&1 | tail -n 1)
        font=$work/relief
        options=()
    else
        summary=$("$font_tool" from-svgfont "$relief" --encoding "$encoding" -o "$work/relief.fnt" 2>&1 | tail -n 1)
        font=$work/relief.fnt
        options=(--encoding "$encoding")
    fi
    kept=$(sed -n 's/.* \([0-9][0-9]*\) kerning pair(s) kept.*/\1/p' <<<"$summary")
    [ -n "$kept" ] || { echo "FAIL: $encoding: no kerning kept: $summary" >&2; exit 1; }
    "$font_tool" to-svgfont "$font" "${options[@]}" -o "$work/relief.svg" >/dev/null ||
        { echo "FAIL: $encoding: to-svgfont" >&2; exit 1; }
    /usr/bin/python3 "$here/fontforge_kerning.py" "$relief" "$work/relief.svg" "$kept" >"$work/compared" 2>&1
    status=$?
    grep -v '^Program root' "$work/compared"
    [ "$status" -eq 0 ] || { echo "FAIL: $encoding: FontForge reads other kerning" >&2; exit 1; }
done
