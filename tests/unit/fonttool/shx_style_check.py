#!/usr/bin/python3
"""A DXF whose text style names a Korva font's .shx by its file name, as a CAD user
makes one, opened in ezdxf with the font found.

ezdxf 0.18 cannot draw text in a shape font: its drawing add-on maps a style's font
file to a TrueType stand-in by name. So the check is what it allows: the DXF (written
by ezdxf with a STYLE entry and a TEXT in that style) is read again from another
folder; the TEXT's style is the entry, whose font file is our file's name; the
drawing add-on takes that name for the style's font; ezdxf's own lookup in the support
folders (the DXF's folder set as one) finds the file there, not in the folder ezdxf
runs in; and ezdxf's shape-file module loads what it found and draws each character of
the text as the font's symbol, the text ending at the sum of their advances.

usage: shx_style_check.py KORVA_FONT WORK_DIR FONT.jhf. Exit 77 when ezdxf or the font
is not installed.
"""
import os
import re
import sys

try:
    import ezdxf
    from ezdxf import shapefile
    from ezdxf.addons.drawing.properties import RenderContext
    from ezdxf.filemanagement import find_support_file
except ImportError:
    print("SKIP: python3-ezdxf is not installed")
    sys.exit(77)
from shape_paths import drawn, dump_symbols, normal, run, same_line

TEXT = "Korva 42"
STYLE = "KORVA"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    korva_font, work, source = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    if not os.path.exists(source):
        print(f"SKIP: {source} is not installed")
        sys.exit(77)
    drawing = os.path.join(work, "drawing")
    os.makedirs(drawing, exist_ok=True)
    fnt = os.path.join(work, "FUTURAL.FNT")
    shx_name = "futural.shx"
    run(korva_font, "from-hershey", source, "-o", fnt)
    run(korva_font, "to-shx", fnt, "-o", os.path.join(drawing, shx_name))

    doc = ezdxf.new("R2000")
    doc.styles.new(STYLE, dxfattribs={"font": shx_name})
    doc.modelspace().add_text(TEXT, dxfattribs={"style": STYLE, "height": 5})
    dxf = os.path.join(drawing, "korva.dxf")
    doc.saveas(dxf)

    os.chdir(work)   # the font is not beside the folder ezdxf runs in
    doc = ezdxf.readfile(dxf)
    text = doc.modelspace().query("TEXT")[0]
    style = doc.styles.get(text.dxf.style)
    if style is None or style.dxf.font != shx_name:
        sys.exit(f"FAIL: the TEXT's style {text.dxf.style!r} names no {shx_name!r}")
    face = RenderContext(doc).fonts.get(STYLE.lower())
    if face is None or face.ttf != shx_name:
        sys.exit(f"FAIL: ezdxf's drawing add-on takes {face} for the style's font")
    if find_support_file(style.dxf.font, []) != shx_name or os.path.exists(shx_name):
        sys.exit("FAIL: the font is found without the support folders")
    ezdxf.options.support_dirs = [drawing]
    found = find_support_file(style.dxf.font, ezdxf.options.support_dirs)
    if os.path.realpath(found) != os.path.realpath(os.path.join(drawing, shx_name)):
        sys.exit(f"FAIL: ezdxf finds {found!r} for the style's font in {drawing}")

    font = shapefile.readfile(found)
    # ezdxf keeps no name of the header shape: the baseline its name keeps, from the file.
    baseline = int(re.search(rb"\(Korva grid \d+x\d+ baseline (\d+)", open(found, "rb").read()).group(1))
    symbols = dump_symbols(korva_font, fnt)
    advance = 0
    for character in text.dxf.text:
        code = ord(character)
        left = int(re.search(r" left (-?\d+)$", font.shapes[code].name.decode()).group(1))
        want = normal([[(x - left, y - baseline) for x, y in s] for s in symbols[code]])
        got, end = drawn(font.render_shape(code))
        got = normal(got)
        if len(got) != len(want) or not all(same_line(w, g) for w, g in zip(want, got)):
            sys.exit(f"FAIL: {character!r} draws {got}, the symbol is {want}")
        advance += end[0]
    end = font.render_text(text.dxf.text).end
    if (end.x, end.y) != (advance, 0):
        sys.exit(f"FAIL: the text ends at {end}, its advances make {advance}")
    print(f"ezdxf finds {shx_name} for the style {STYLE} of the DXF in its folder and draws "
          f"{len(text.dxf.text)} characters of {text.dxf.text!r} as the font's symbols")


main()
