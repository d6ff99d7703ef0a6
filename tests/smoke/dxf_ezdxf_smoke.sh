#!/bin/bash
# ezdxf (a DXF library CAD users script with) reads the DXF `korva-font text` writes:
# its version, its unit, one layer, and as many entities as the SVG of the same text
# has pen-down runs, over the same extents within 0.01 mm. Skipped (status 77) where
# Debian's python3 with ezdxf (python3-ezdxf) or the Hershey fonts are missing.
set -u
korva_font=$(realpath "${1:?usage: $(basename "$0") path/to/korva-font}")
here=$(dirname "$(realpath "$0")")
. "$here/smoke_lib.sh"
python=/usr/bin/python3
futural=/usr/share/hershey-fonts/futural.jhf
"$python" -c "import ezdxf" 2>/dev/null || { echo "SKIP: python3-ezdxf is not installed"; exit 77; }
need_file "$futural" hershey-fonts-data
enter_work

"$korva_font" from-hershey "$futural" -o FUTURAL.FNT >/dev/null || fail "from-hershey refused futural.jhf"
for out in t.dxf t.svg; do
    "$korva_font" text FUTURAL.FNT "Korva plots, 1.5 mm" "its own fonts!" -o "$out" --height 7 --align centre --origin bottom-left ||
        fail "text refused $out"
done
"$python" - t.dxf t.svg <<'PY' || fail "ezdxf does not read the DXF as the SVG draws"
import re, sys
import ezdxf
from ezdxf import bbox

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
entities = list(msp)
svg = open(sys.argv[2]).read()
view = [float(v) for v in re.search(r'viewBox="([^"]+)"', svg).group(1).split()]
height = view[3] + 2 * view[1]            # the plot's height: the view less the pen around it
points = [(float(x), height - float(y))
          for d in re.findall(r' d="([^"]+)"', svg)
          for x, y in re.findall(r'[ML] (-?[\d.]+) (-?[\d.]+)', d)]
runs = sum(d.count("M ") for d in re.findall(r' d="([^"]+)"', svg))
box = bbox.extents(msp)
want_min = (min(p[0] for p in points), min(p[1] for p in points))
want_max = (max(p[0] for p in points), max(p[1] for p in points))
print(f"{doc.dxfversion}, $INSUNITS {doc.header.get('$INSUNITS')}, layers {sorted({e.dxf.layer for e in entities})}")
print(f"entities {len(entities)} ({sorted({e.dxftype() for e in entities})}), SVG runs {runs}")
print(f"extents {box.extmin} {box.extmax}, SVG {want_min} {want_max}")
faults = []
if doc.dxfversion != "AC1009": faults.append("not R12")
if doc.header.get("$INSUNITS") != 4: faults.append("not in millimetres")
if len({e.dxf.layer for e in entities}) != 1: faults.append("more than one layer")
if len(entities) != runs or runs < 40: faults.append("entity count")
for got, want in ((box.extmin, want_min), (box.extmax, want_max)):
    if abs(got.x - want[0]) > 0.01 or abs(got.y - want[1]) > 0.01: faults.append("extents")
print("faults:", faults)
sys.exit(1 if faults else 0)
PY
echo "ezdxf reads the DXF as the SVG draws it"
