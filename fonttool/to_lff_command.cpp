/*
 * Runs to-lff by handing export_lff_command the command's name, usage text, ".lff" extension and
 * the writer write_lff. to-cxf goes through the same routine with its own four values, so a change
 * to that routine affects both commands, while a change to write_lff is passed in here alone.
 */
#include "fonttool/lff_export.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font to-lff FONT.FNT -o FILE.lff [--encoding cp437|latin1] [--baseline ROW]\n"
    "Writes the font as a LibreCAD font, each symbol the glyph of its code's character\n"
    "in the code page (default cp437). Scaled so that the capital height is 9 (the H's\n"
    "height, or the grid's height above the baseline); each glyph's ink starts at x = 0,\n"
    "the baseline (the font's reference row, or the grid row given) at y = 0. Blocks\n"
    "become their outline and hatching one grid unit apart.\n"
    "LetterSpacing and WordSpacing make LibreCAD set the font's own advances (exactly\n"
    "where they follow the ink; the symbols that differ are counted). A \"# Korva:\" line\n"
    "takes the font back onto its own grid in from-lff.\n";

}  // namespace

int to_lff_command(CommandArgs args) { return export_lff_command("to-lff", args, USAGE, ".lff", write_lff); }
