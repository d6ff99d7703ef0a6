/*
 * Hands the .cxf reader, the help text and the file ending to import_lff_command, where options,
 * refusals and the choice of grid are handled.
 */
#include "fonttool/lff_import.h"
#include "formats/cxf/cxf.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font from-cxf FILE.cxf -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
    "                           [--encoding cp437|latin1]\n"
    "Converts a QCad 2 font (.cxf) as LibreCAD reads it: each glyph, \"[x]\" or\n"
    "\"[#hhhh]\", up to its first empty line, of L lines and A (AR clockwise) arcs, which\n"
    "become chords within 0.01 units of the arc (letters are 9 high). The rest is\n"
    "from-lff's: the code page (default cp437), the grid found or --grid, --range, a\n"
    "font to-cxf wrote put back onto its own grid. Lines LibreCAD cannot read are named\n"
    "and left out; a coordinate beyond 1000 units and UTF-16 text are refused.\n";

}  // namespace

// read_cxf fills the same LffFont and notes as read_lff does, since the steps after reading work
// on those alone.
int from_cxf_command(CommandArgs args) { return import_lff_command("from-cxf", args, USAGE, ".cxf", read_cxf); }
