#include "fonttool/command_table.h"

#include "fonttool/import_cli.h"

// The commands' own work, each in its NAME_command.cpp.
int check_command(const cli::Invocation& call);
int dump_command(const cli::Invocation& call);
int build_command(const cli::Invocation& call);
int diff_command(const cli::Invocation& call);
int render_command(const cli::Invocation& call);
// from-FORMAT and to-FORMAT, for the format the name gives (formats/format_table.h).
int from_format_command(const cli::Invocation& call);
int to_format_command(const cli::Invocation& call);
int text_command(const cli::Invocation& call);

namespace {

constexpr const char* CHECK_HELP =
    "Checks each font as the editor's reader does, then flags what the reader lets\n"
    "through: point lists not in tidy form, points outside the grid, odd control\n"
    "words, width entries other than h_resolution, used_size and span fields that\n"
    "disagree with the data, bytes left in gaps. One line per finding on standard\n"
    "error. Exit 0 when nothing is found, 1 when something is, 2 when a file cannot\n"
    "be read.\n"
    "  --quiet   print nothing; the exit code alone answers\n";

constexpr const char* DUMP_HELP =
    "Writes the font as text: header fields by name, other bytes by offset, one\n"
    "block per symbol with its index, code, width entry, offset entry and point\n"
    "words (x,y  up  block  end). \"korva-font build\" turns the text back into the\n"
    "same file, byte for byte.\n"
    "  -o OUT   write to OUT instead of standard output\n";

constexpr const char* BUILD_HELP =
    "Builds the font file a text written by \"korva-font dump\" describes. A text\n"
    "error names its line and column; a file the editor's reader would refuse is not\n"
    "written.\n";

constexpr const char* DIFF_HELP =
    "Shows on standard output how font B differs from font A: header fields by name,\n"
    "other bytes by offset, then symbol by symbol the code, width and offset entries\n"
    "and the point words (\"- \" only in A, \"+ \" only in B). Exit 0 when the files\n"
    "are the same, 1 when they differ, 2 when one cannot be read.\n";

constexpr const char* RENDER_HELP =
    "Draws every symbol on its grid with its index and code, or the STRING set in the\n"
    "font, as the editor draws it: a PNG, or an SVG of open polylines and block\n"
    "rectangles (chosen by the name's ending).\n"
    "  --text STRING  draw STRING instead of the sheet, by the glyph metrics\n"
    "  --monospace    every symbol of the STRING at the grid's pitch\n"
    "  --cell N       pixels between grid nodes, 1 to 64 (default: about 96 pixels a grid)\n"
    "  --dots         draw the grid nodes\n"
    "  --columns N    symbols a row, 1 to 255 (default 16)\n";

constexpr const char* FROM_HERSHEY_HELP =
    "Converts a Hershey font: its glyphs become symbols in file order from code 32.\n"
    "Without --grid the grid is chosen so that every point keeps its place (y turned\n"
    "upward); pen-ups between strokes that meet are dropped, as the editor's tidy-up\n"
    "does. With --grid the points are rescaled as the editor rescales a font, and the\n"
    "points moved or merged are counted. More glyphs than the codes from the first\n"
    "code to 255 hold (224 from code 32), or coordinates no grid holds, are refused.\n"
    "  --range FIRST-LAST   only the symbols of codes FIRST to LAST, as in from-svgfont\n"
    "                       and from-lff; the glyphs of other codes are named and left out\n"
    "  --glyphs FIRST-LAST  only the glyphs FIRST to LAST of the file, counted from 1\n"
    "                       (what --range meant before it counted codes)\n"
    "  --first-code N       the first symbol's code, 1 to 255 (default 32)\n";

constexpr const char* TO_HERSHEY_HELP =
    "Writes the font's symbols as Hershey glyphs, one a line, y turned downward about\n"
    "the font's reference point. A font made by from-hershey gets its glyph numbers\n"
    "and bounds back; others are numbered from 1 and bounded by their grid. Blocks\n"
    "are written as their outlines, and said so.\n";

constexpr const char* FROM_SVGFONT_HELP =
    "Converts an SVG font (as Inkscape's Hershey Text reads them): each glyph becomes the\n"
    "symbol of its character's code in the code page (default cp437), the symbols\n"
    "running from the lowest code present to the highest. Subpaths become strokes;\n"
    "curves are flattened within 1/1000 of the em. Without --grid the grid is chosen so\n"
    "that every point keeps its place where the coordinates sit on a common unit,\n"
    "otherwise at most 254 units and the points are rounded; points moved and merged\n"
    "are counted. Glyphs without a character, repeated, or outside --range are named and\n"
    "left out; what does not fit a font is refused with a --range that would fit.\n"
    "A coordinate or advance beyond 100 em of the origin (held between 1000 and\n"
    "10000000 units) and UTF-16 text are refused with their line and column.\n";

constexpr const char* TO_SVGFONT_HELP =
    "Writes the font as an SVG font that Inkscape's Hershey Text extension reads: one\n"
    "glyph per symbol with a character in the code page (default cp437), coordinates in\n"
    "grid units from the symbol's left edge and the baseline, y upward. Each stroke is\n"
    "an open subpath, a block the outline of its rectangle. Advances are the font's\n"
    "own where it kept them from its source, else the ink's width plus a letter\n"
    "spacing of a tenth of the grid height; an empty symbol advances half of it.\n";

constexpr const char* FROM_LFF_HELP =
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

constexpr const char* TO_LFF_HELP =
    "Writes the font as a LibreCAD font, each symbol the glyph of its code's character\n"
    "in the code page (default cp437). Scaled so that the capital height is 9 (the H's\n"
    "height, or the grid's height above the baseline); each glyph's ink starts at x = 0,\n"
    "the baseline (the font's reference row, or the grid row given) at y = 0. Blocks\n"
    "become their outline and hatching one grid unit apart.\n"
    "LetterSpacing and WordSpacing make LibreCAD set the font's own advances (exactly\n"
    "where they follow the ink; the symbols that differ are counted). A \"# Korva:\" line\n"
    "takes the font back onto its own grid in from-lff.\n";

constexpr const char* TEXT_HELP =
    "Sets the STRINGs in the font as pen paths for a plotter or engraver, each STRING a\n"
    "line (\\n in a STRING starts another), by the glyph metrics: a symbol's own advance\n"
    "where its source gave one, else its ink's width plus the letter spacing. The\n"
    "output's ending chooses the format: SVG in millimetres, strokes only, one path a\n"
    "line; HPGL (.hpgl, .plt) at 40 units a millimetre; G-code (.gcode, .nc, .ngc) in\n"
    "millimetres, absolute. -o - writes standard output, SVG unless --format says.\n"
    "Blocks are drawn as their outline and hatching, a line across each pen width of\n"
    "its height (at most 1000 a block). A text that would draw more than 2000000\n"
    "segments is refused before any is drawn. \"--\" ends the options, so that a\n"
    "STRING may begin with \"-\".\n"
    "  --format svg|hpgl|gcode  the format, whatever the output's name\n"
    "  --height MM        the grid's height (default 10)\n"
    "  --spacing MM       letter spacing (default a tenth of the grid's height)\n"
    "  --line-spacing MM  baseline to baseline (default the grid's height)\n"
    "  --baseline ROW     the grid row letters stand on (default the font's centre)\n"
    "  --monospace        every symbol at the grid's pitch\n"
    "  --pen MM           pen width: the SVG stroke and the hatching's pitch (default 0.3)\n"
    "  --encoding cp437|latin1  characters to symbol codes (default cp437)\n"
    "G-code: the pen goes up and down as Z moves, or as commands where both are given:\n"
    "  --z-up MM (default 5)  --z-down MM (default 0)  --feed MM/MIN (default 1000)\n"
    "  --pen-up CMD  --pen-down CMD   as --pen-up M5 --pen-down \"M3 S1000\"\n";

constexpr cli::OptionSpec CHECK_OPTIONS[] = {{"--quiet", false}};
constexpr cli::OptionSpec OUTPUT_OPTION[] = {{"-o", true}};
constexpr cli::OptionSpec RENDER_OPTIONS[] = {
    {"-o", true}, {"--text", true}, {"--cell", true}, {"--dots", false}, {"--columns", true}, {"--monospace", false}};
constexpr cli::OptionSpec FROM_HERSHEY_OPTIONS[] = {
    {"-o", true}, {"--grid", true}, {"--range", true}, {"--glyphs", true}, {"--first-code", true}};
constexpr cli::OptionSpec TO_SVGFONT_OPTIONS[] = {{"-o", true}, {"--encoding", true}};
constexpr cli::OptionSpec TO_LFF_OPTIONS[] = {{"-o", true}, {"--encoding", true}, {"--baseline", true}};
constexpr cli::OptionSpec TEXT_OPTIONS[] = {
    {"-o", true},           {"--height", true}, {"--spacing", true}, {"--line-spacing", true},
    {"--baseline", true},   {"--monospace", false}, {"--pen", true}, {"--encoding", true},
    {"--z-up", true},       {"--z-down", true}, {"--feed", true},    {"--pen-up", true},
    {"--pen-down", true},   {"--format", true}};

// The commands in the order the tool's usage lists them.
constexpr Command COMMANDS[] = {
    {"check", "check [--quiet] FILE...",
     "the reader's refusals and what else looks wrong", CHECK_HELP, CHECK_OPTIONS,
     {1, ANY_NUMBER, false, "no file given"}, check_command},
    {"dump", "dump FILE [-o OUT]",
     "the font as readable text", DUMP_HELP, OUTPUT_OPTION,
     {1, 1, false, "give one font file"}, dump_command},
    {"build", "build TEXT -o FILE",
     "the font file of a dump, byte for byte", BUILD_HELP, OUTPUT_OPTION,
     {1, 1, true, "give one text file and -o FILE"}, build_command},
    {"diff", "diff A B",
     "what differs, field by field and point by point", DIFF_HELP, {},
     {2, 2, false, "give two font files"}, diff_command},
    {"render", "render FILE -o OUT.png|OUT.svg [--text STRING [--monospace]] [--cell N] [--dots]\n"
     "       [--columns N]",
     "a sheet of every symbol, or a STRING set in the font (PNG or SVG)", RENDER_HELP, RENDER_OPTIONS,
     {1, 1, true, "give one font file and -o OUT"}, render_command},
    {"from-hershey", "from-hershey FILE.jhf -o FONT.FNT [--grid WxH] [--range FIRST-LAST] [--glyphs FIRST-LAST]\n"
     "                               [--first-code N]",
     "a Hershey font as a font", FROM_HERSHEY_HELP, FROM_HERSHEY_OPTIONS,
     {1, 1, true, "give one .jhf file and -o FONT.FNT"}, from_format_command},
    {"to-hershey", "to-hershey FONT.FNT -o FILE.jhf",
     "the font as a Hershey font", TO_HERSHEY_HELP, OUTPUT_OPTION,
     {1, 1, true, "give one font file and -o FILE.jhf"}, to_format_command},
    {"from-svgfont", "from-svgfont FILE.svg -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
     "                               [--encoding cp437|latin1]",
     "an SVG font as a font", FROM_SVGFONT_HELP, IMPORT_OPTIONS,
     {1, 1, true, "give one .svg file and -o FONT.FNT"}, from_format_command},
    {"to-svgfont", "to-svgfont FONT.FNT -o FILE.svg [--encoding cp437|latin1]",
     "the font as an SVG font", TO_SVGFONT_HELP, TO_SVGFONT_OPTIONS,
     {1, 1, true, "give one font file and -o FILE.svg"}, to_format_command},
    {"from-lff", "from-lff FILE.lff -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
     "                           [--encoding cp437|latin1]",
     "a LibreCAD font as a font", FROM_LFF_HELP, IMPORT_OPTIONS,
     {1, 1, true, "give one .lff file and -o FONT.FNT"}, from_format_command},
    {"to-lff", "to-lff FONT.FNT -o FILE.lff [--encoding cp437|latin1] [--baseline ROW]",
     "the font as a LibreCAD font", TO_LFF_HELP, TO_LFF_OPTIONS,
     {1, 1, true, "give one font file and -o FILE.lff"}, to_format_command},
    {"text", "text FONT.FNT STRING... -o OUT.svg|OUT.hpgl|OUT.gcode|- [options]",
     "STRINGs set in the font as pen paths for a plotter or engraver", TEXT_HELP, TEXT_OPTIONS,
     {2, ANY_NUMBER, true, "give a font file, the text and -o OUT"}, text_command},
};

}  // namespace

std::span<const Command> commands() { return COMMANDS; }
