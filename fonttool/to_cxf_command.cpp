/*
 * Runs to-cxf through export_lff_command, the same routine that serves to-lff: this command
 * supplies its own name, usage text, the ".cxf" extension and write_cxf as the writer, and returns
 * the routine's exit code unchanged.
 */
#include "fonttool/lff_export.h"
#include "formats/cxf/cxf.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font to-cxf FONT.FNT -o FILE.cxf [--encoding cp437|latin1] [--baseline ROW]\n"
    "Writes the font as a QCad 2 font (.cxf), placed and scaled as to-lff places it:\n"
    "the capital height 9, each glyph's ink from x = 0, the baseline at y = 0. Each\n"
    "stroke becomes its segments as L lines, a dot a line of no length; glyphs are\n"
    "\"[x]\" for ASCII and \"[#hhhh]\" for other characters. A \"# Korva:\" line takes the\n"
    "font back onto its own grid in from-cxf.\n";

}  // namespace

int to_cxf_command(CommandArgs args) { return export_lff_command("to-cxf", args, USAGE, ".cxf", write_cxf); }
