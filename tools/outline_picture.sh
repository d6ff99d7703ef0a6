#!/usr/bin/env bash
# Draws doc/from-outline.png: a line of DejaVu Sans as the outline font fills it (above,
# by Pillow's FreeType) and the same line in its centre lines as korva-font draws them
# (below, render --text), both cut to their ink and set to one width.
# Usage: tools/outline_picture.sh KORVA_FONT OUT.png
set -eu
tool=${1:?usage: tools/outline_picture.sh KORVA_FONT OUT.png}
out=${2:?usage: tools/outline_picture.sh KORVA_FONT OUT.png}
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
line="Korva 0123 agST"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" from-outline "$font" -o "$work/SANS.FNT" --encoding latin1 --range 32-126 >/dev/null 2>&1
"$tool" render "$work/SANS.FNT" --text "$line" -o "$work/lines.png" --cell 2
/usr/bin/python3 - "$font" "$line" "$work/lines.png" "$out" <<'PY'
import sys
from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

font_path, line, lines_path, out = sys.argv[1:]
WIDTH, MARGIN, GAP = 960, 16, 24

def fitted(image):
    """The image cut to its ink, scaled to the picture's width less the margins."""
    box = ImageOps.invert(image.convert("L")).getbbox() if image.getpixel((0, 0)) else image.convert("L").getbbox()
    image = image.crop(box)
    w = WIDTH - 2 * MARGIN
    return image.resize((w, max(1, round(image.height * w / image.width))), Image.LANCZOS)

filled = Image.new("L", (4000, 600), 255)
ImageDraw.Draw(filled).text((20, 20), line, font=ImageFont.truetype(font_path, 400), fill=0)
top = fitted(filled)
# render draws white strokes on black, a pixel wide: widened before the picture is
# made smaller, and turned to dark grey lines on white.
strokes = Image.open(lines_path).convert("L").filter(ImageFilter.MaxFilter(5))
bottom = fitted(strokes).point(lambda v: 255 - round(v * 0.8))
picture = Image.new("L", (WIDTH, top.height + bottom.height + 2 * MARGIN + GAP), 255)
picture.paste(top, (MARGIN, MARGIN))
picture.paste(bottom, (MARGIN, MARGIN + top.height + GAP))
picture.save(out, optimize=True)
PY
