#include "fonttool/commands.h"
#include "fonttool/import_cli.h"
#include "formats/svgfont/svg_font.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font from-svgfont FILE.svg -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
    "                               [--encoding cp437|latin1]\n"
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

}  // namespace

int from_svgfont_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("from-svgfont", args, IMPORT_OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("from-svgfont", "give one .svg file and -o FONT.FNT");
    ImportOptions options;
    if (!import_options_of("from-svgfont", p, options)) return cli::EXIT_USAGE;
    const std::string& path = p.operands[0];
    std::string text;
    if (!cli::read_text(path, text)) return cli::EXIT_USAGE;
    StrokeSource source;
    TextError error;
    if (!read_svg_font(text, source, error)) {
        cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message);
        return cli::EXIT_USAGE;
    }
    return write_imported_font(path, source, options, p.value("-o"));
}
