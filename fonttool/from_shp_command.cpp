/*
 * Runs import_shapes on the source text of a shape font, with ShapeForm::text telling it which of
 * the two forms the file has.
 */
#include "fonttool/shape_cli.h"

namespace {

// The chord tolerance, the nesting depth and the stack size are literals in this text, so they
// have to be changed here by hand when the drawing rules change.
constexpr const char* USAGE =
    "usage: korva-font from-shp FILE.shp -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
    "                           [--encoding cp437|latin1]\n"
    "Converts the source text of an AutoCAD shape font: each shape is drawn as\n"
    "horizontal text draws it (commands for vertical text passed over) and becomes the\n"
    "symbol of its number, advancing to where its pen ends. Arcs become chords within\n"
    "0.01 shape units of the arc. A shape that cannot be drawn (a byte count that\n"
    "differs from its bytes, a command the format does not define or an argument it\n"
    "forbids, a subshape missing, looping or nested over 8 deep, a stack over 4) is\n"
    "refused with its number, line and byte. Shapes past 255 are left out. The grid is\n"
    "found as from-lff finds it; a font to-shp wrote goes back onto its own grid.\n";

}  // namespace

int from_shp_command(CommandArgs args) { return import_shapes("from-shp", args, ShapeForm::text, USAGE); }
