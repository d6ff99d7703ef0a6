/*
 * Runs the same import_shapes as from-shp, with ShapeForm::compiled saying that the file holds
 * compiled shapes.
 */
#include "fonttool/shape_cli.h"

namespace {

// How shapes are drawn is left to from-shp's help, so a change there covers both commands.
constexpr const char* USAGE =
    "usage: korva-font from-shx FILE.shx -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
    "                           [--encoding cp437|latin1]\n"
    "Converts a compiled AutoCAD shape font (\"AutoCAD-86 shapes 1.0\" or 1.1; the\n"
    "Unicode and big fonts are not read yet) as from-shp converts the source text. A\n"
    "file whose index or definitions run past its end or out of order is refused with\n"
    "the offset of the byte at fault.\n";

}  // namespace

int from_shx_command(CommandArgs args) { return import_shapes("from-shx", args, ShapeForm::compiled, USAGE); }
