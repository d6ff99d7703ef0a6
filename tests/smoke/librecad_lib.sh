# What the LibreCAD smoke tests share: a LibreCAD of their own (headless, through its
# dxf2pdf command, with a home whose settings name the folder of the fonts under
# test), a picture of one line of text in a font, and the comparison of pictures. The
# sourcing script sets work (its folder) and defines fail; skips (status 77) where
# librecad, pdftoppm or python3 is missing.
for tool in librecad pdftoppm python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# LibreCAD's own fonts and those in folder (the exported ones) for the drawings.
librecad_home() {
    mkdir -p "$work/home/.config/LibreCAD"
    printf '[Paths]\nFonts=%s\n' "$1" >"$work/home/.config/LibreCAD/LibreCAD.conf"
}

# A drawing of one TEXT entity (the text in $text), 9 mm high at (2, 5), in the style
# named.
librecad_dxf() {
    printf '0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n2.0\n20\n5.0\n40\n9.0\n1\n%s\n7\n%s\n0\nENDSEC\n0\nEOF\n' \
        "$text" "$1" >"$1.dxf"
}

# LibreCAD's picture of it at 1:1, the strip along the page's foot where the line lies,
# as NAME.pgm.
librecad_draw() {
    librecad_dxf "$1"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
        timeout 60 librecad dxf2pdf -s 1 -m -o "$work/$1.pdf" "$1.dxf" >"$1.log" 2>&1 </dev/null
    [ -s "$1.pdf" ] || { cat "$1.log"; fail "LibreCAD drew no $1.pdf"; }
    pdftoppm -r 300 -gray -x 0 -y 3150 -W 2480 -H 358 "$1.pdf" "$1" && mv "$1-1.pgm" "$1.pgm" ||
        fail "pdftoppm could not read $1.pdf"
}

# Ink pixels of each picture without ink within one pixel in the other: the exported
# font's picture must match LibreCAD's own (none unmatched), and another font's must
# not (over 1000 unmatched), so the comparison can tell fonts apart.
librecad_compare() {
    python3 - "$1.pgm" "$2.pgm" "$3.pgm" <<'PYTHON' || fail "the pictures do not compare as they should"
import re, sys

def ink(path):
    data = open(path, 'rb').read()
    head = re.match(rb'P5\s+(\d+)\s+(\d+)\s+\d+\s', data)
    w = int(head.group(1))
    return {(i % w, i // w) for i, v in enumerate(data[head.end():]) if v < 128}

def unmatched(a, b):
    return sum(1 for (x, y) in a
               if not any((x + dx, y + dy) in b for dx in (-1, 0, 1) for dy in (-1, 0, 1)))

korva, own, other = (ink(p) for p in sys.argv[1:4])
print(f"ink pixels: exported {len(korva)}, own {len(own)}, other {len(other)}")
if len(own) < 5000:
    sys.exit("LibreCAD's own font drew almost nothing")
same = unmatched(korva, own) + unmatched(own, korva)
differs = unmatched(other, own) + unmatched(own, other)
print(f"unmatched: exported against own {same}, other against own {differs}")
sys.exit(0 if same == 0 and differs > 1000 else 1)
PYTHON
}
