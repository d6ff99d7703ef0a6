/*
 * Runs to-shp through export_shapes, which to-shx calls as well; ShapeForm::text is what selects
 * source text here instead of the compiled form. The usage text promises that both commands give
 * the same shapes, so a change to the shapes belongs in the shared routine, where both commands
 * pick it up.
 */
#include "fonttool/shape_cli.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font to-shp FONT.FNT -o FILE.shp [--encoding cp437|latin1] [--baseline ROW]\n"
    "Writes the font as the source text of an AutoCAD shape font, for AutoCAD's\n"
    "COMPILE or any shape compiler: shape 0 the font's header (above the capital\n"
    "height, below the deepest ink under the baseline), then one shape per symbol,\n"
    "numbered by its code. One shape unit is one grid unit: x from the symbol's left\n"
    "edge, y from the baseline (the font's reference row, or the grid row given), so\n"
    "every point is kept. Each shape ends with the pen up at its advance, rounded to a\n"
    "whole unit. Moves are vector bytes where one fits, else displacements; a point on\n"
    "its own is a displacement of nothing. Blocks become their outline and hatching.\n"
    "The names keep the grid and each symbol's column for from-shp.\n";

}  // namespace

int to_shp_command(CommandArgs args) { return export_shapes("to-shp", args, ShapeForm::text, USAGE); }
