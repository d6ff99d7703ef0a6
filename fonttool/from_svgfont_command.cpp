#include <memory>

#include "font/font_file.h"
#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/svg_font.h"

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
    "left out; what does not fit a font is refused with a --range that would fit.\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}, {"--grid", true}, {"--range", true}, {"--encoding", true}};

}  // namespace

int from_svgfont_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("from-svgfont", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("from-svgfont", "give one .svg file and -o FONT.FNT");
    ImportOptions options;
    if (p.has("--grid") && !(options.grid = grid_named(p.value("--grid"))))
        return cli::usage_error("from-svgfont", "--grid takes WxH, as 32x32");
    if (p.has("--range") && !(options.range = range_named(p.value("--range"))))
        return cli::usage_error("from-svgfont", "--range takes FIRST-LAST, codes from 0 to 255, as 32-126");
    if (p.has("--encoding")) {
        const auto e = encoding_named(p.value("--encoding"));
        if (!e) return cli::usage_error("from-svgfont", "--encoding takes cp437 or latin1");
        options.encoding = *e;
    }
    const std::string& path = p.operands[0];
    std::string text;
    if (!cli::read_text(path, text)) return cli::EXIT_USAGE;
    StrokeSource source;
    TextError error;
    if (!read_svg_font(text, source, error)) {
        cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message);
        return cli::EXIT_USAGE;
    }
    const auto font = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    const bool made = font_of_strokes(source, options, *font, report, problem);
    for (const std::string& line : report.left_out) cli::say(path + ": " + line);
    if (!made) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    const std::string out = p.value("-o");
    set_font_name(*font, cli::font_name_for(out));
    if (!cli::write_output(out, font_file_image(*font))) return cli::EXIT_USAGE;
    std::string summary = out + ": " + std::to_string(source.glyphs.size() - report.left_out.size()) +
                          " glyphs as " + std::to_string(report.symbols) + " symbols from code " +
                          std::to_string(get_u8(*font, hdr::FIRST_CODE)) + " on a " +
                          std::to_string(h_resolution(*font)) + " x " + std::to_string(v_resolution(*font)) + " grid";
    summary += report.exact ? ", every point in place"
                            : ", " + std::to_string(report.moved) + " point(s) moved by the rounding";
    if (report.merged > 0) summary += ", " + std::to_string(report.merged) + " merged";
    if (report.joined > 0) summary += ", " + std::to_string(report.joined) + " pen-up(s) dropped where strokes meet";
    cli::say(summary);
    return cli::EXIT_YES;
}
