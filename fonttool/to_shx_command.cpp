/*
 * Runs to-shx through the export_shapes routine that to-shp uses, with ShapeForm::compiled in
 * place of text; its exit code is returned as it is.
 */
#include "fonttool/shape_cli.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font to-shx FONT.FNT -o FILE.shx [--encoding cp437|latin1] [--baseline ROW]\n"
    "Writes the font as a compiled AutoCAD shape font (\"AutoCAD-86 shapes 1.0\"): the\n"
    "shapes to-shp writes, compiled. Put the file in the CAD program's support path and\n"
    "name it as a text style's font file.\n";

}  // namespace

int to_shx_command(CommandArgs args) { return export_shapes("to-shx", args, ShapeForm::compiled, USAGE); }
