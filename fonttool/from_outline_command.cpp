#include <cmath>
#include <memory>

#include "fonttool/commands.h"
#include "fonttool/import_cli.h"
#include "formats/outline/outline_source.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font from-outline FONT.ttf|.otf -o OUT.FNT [--range FIRST-LAST] [--grid WxH]\n"
    "                               [--stem auto|UNITS] [--index N] [--encoding cp437|latin1]\n"
    "Converts an outline font (TrueType, OpenType, a face of a collection with --index,\n"
    "counted from 0) into a single-line font: each glyph of a character of the code page\n"
    "(default cp437) becomes the centre line of its filled area, the medial axis of the\n"
    "outline (curves flattened within 1/1000 of the em). Branches that only reach into\n"
    "corners and round caps, whose ink reaches less than 1/16 of the stem width past\n"
    "their junction's circle (--stem in font units, or auto: twice the inscribed radius\n"
    "there), are pruned; the rest is straightened inside each junction's circle, joined\n"
    "into as few lines as the drawing allows, square ends drawn out to the outline, and\n"
    "simplified within 3/1000 of the em. Glyphs are\n"
    "placed as the other converters place them, each keeping the font's advance. One line\n"
    "per glyph tells what was pruned and joined, and names each glyph whose centre line is\n"
    "unreliable (a stem thinner than a grid unit, an outline touching itself). Finish the\n"
    "font in the editor.\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true},       {"--grid", true},  {"--range", true},
                                       {"--encoding", true}, {"--stem", true}, {"--index", true}};

}  // namespace

int from_outline_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("from-outline", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("from-outline", "give one .ttf or .otf file and -o FONT.FNT");
    ImportOptions options;
    if (!import_options_of("from-outline", p, options)) return cli::EXIT_USAGE;
    int index = 0;
    if (!cli::number_option(p, "from-outline", "--index", 0, 65535, index)) return cli::EXIT_USAGE;
    CentreLineOptions lines;
    if (p.has("--stem") && p.value("--stem") != "auto") {
        int stem = 0;
        if (!cli::number_option(p, "from-outline", "--stem", 1, 65535, stem)) return cli::EXIT_USAGE;
        lines.stem = stem;
    }
    const std::string& path = p.operands[0];
    std::string bytes;
    if (!cli::read_text(path, bytes)) return cli::EXIT_USAGE;
    OutlineFont font;
    std::vector<std::string> notes;
    std::string error;
    if (!read_outline_font(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), index,
                           options.encoding, options.range, font, notes, error)) {
        cli::say(path + ": " + error);
        return cli::EXIT_USAGE;
    }
    for (const std::string& line : notes) cli::say(path + ": " + line);
    lines.simplify = OUTLINE_SIMPLIFY_OF_EM * font.units_per_em;
    std::vector<OutlineGlyphReport> reports;
    const StrokeSource source = centre_line_source(font, lines, reports);
    // The grid the import will choose tells which stems are thinner than its unit.
    const auto trial = std::make_unique<SymbolFont>();
    ImportReport placed;
    std::string problem;
    const double scale = font_of_strokes(source, options, *trial, placed, problem) ? placed.scale : 0;
    for (const OutlineGlyphReport& r : reports)
        if (const std::string line = report_line(r, font.units_per_em, scale); !line.empty()) cli::say(path + ": " + line);
    return write_imported_font(path, source, options, p.value("-o"));
}
