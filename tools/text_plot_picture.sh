#!/usr/bin/env bash
# Draws doc/text_plot.png: two lines set by korva-font text as HPGL, the baselines added
# in pen 2 (red), as hp2xx plots it. Usage: tools/text_plot_picture.sh KORVA_FONT OUT.png
set -eu
tool=${1:?usage: tools/text_plot_picture.sh KORVA_FONT OUT.png}
out=${2:?usage: tools/text_plot_picture.sh KORVA_FONT OUT.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" from-hershey /usr/share/hershey-fonts/futural.jhf -o "$work/FUTURAL.FNT" >/dev/null
# The origin is the first line's baseline; the second stands 16 mm (640 units) lower.
"$tool" text "$work/FUTURAL.FNT" "Korva plots" "its own fonts" -o "$work/plot.hpgl" --height 10 --line-spacing 16
python3 - "$work/plot.hpgl" <<'PY'
import re, sys
path = sys.argv[1]
text = open(path).read()
width = max(int(x) for x, _ in re.findall(r'(-?\d+),(-?\d+)', text)) + 40
end = text.rfind('PU;SP0')
lines = ''.join('PU-40,%d;PD%d,%d;' % (y, width, y) for y in (0, -640))
open(path, 'w').write(text[:end] + 'SP2;' + lines + text[end:])
PY
hp2xx -q -m png -c 12 -d 150 -f "$out" "$work/plot.hpgl"
