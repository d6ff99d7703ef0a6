/*
 * Binds the shared LibreCAD importer to the .lff format by passing it read_lff, the command's name
 * and its help text; no option is handled here.
 */
#include "fonttool/commands.h"
#include "fonttool/lff_import.h"

namespace {

// The limits in this text, such as 254 units and 20000 points, are written out by hand, so a
// change to one of them in the reader or importer has to be repeated here.
constexpr const char* USAGE =
    "usage: korva-font from-lff FILE.lff -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
    "                           [--encoding cp437|latin1]\n"
    "Converts a LibreCAD font: each glyph becomes the symbol of its character's code in\n"
    "the code page (default cp437), the symbols running from the lowest code present to\n"
    "the highest. References to other glyphs are drawn in; arcs become chords within\n"
    "0.01 units of the arc (letters are 9 high). Without --grid the grid is chosen so\n"
    "that every point keeps its place where the coordinates sit on a common unit,\n"
    "otherwise at most 254 units and the points are rounded; points moved and merged\n"
    "are counted. A font that to-lff wrote goes back onto its own grid. Glyphs outside\n"
    "the code page or --range are named and left out; what does not fit a font is\n"
    "refused with a --range that would fit. Lines LibreCAD reads leniently are named.\n"
    "A coordinate (or an arc's reach) beyond 1000 units of the origin and UTF-16 text\n"
    "are refused with their line and column; a glyph is cut at 20000 points with its\n"
    "references, and the font refused past 4000000 points in all.\n";

}  // namespace

// The ending only goes into the message for a missing file or -o; import_lff_command does not
// compare the input's name with it.
int from_lff_command(CommandArgs args) { return import_lff_command("from-lff", args, USAGE, ".lff", read_lff); }
