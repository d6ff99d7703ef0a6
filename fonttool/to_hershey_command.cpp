#include <memory>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "formats/hershey/hershey_font.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font to-hershey FONT.FNT -o FILE.jhf\n"
    "Writes the font's symbols as Hershey glyphs, one a line, y turned downward about\n"
    "the font's reference point. A font made by from-hershey gets its glyph numbers\n"
    "and bounds back; others are numbered from 1 and bounded by their grid. Blocks\n"
    "are written as their outlines, and said so.\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}};

}  // namespace

int to_hershey_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("to-hershey", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("to-hershey", "give one font file and -o FILE.jhf");
    const std::string& path = p.operands[0];
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    std::vector<std::string> notes;
    const std::vector<HersheyGlyph> glyphs = glyphs_of_font(*font, notes);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    std::string text, problem;
    if (!write_hershey(glyphs, text, problem)) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    return cli::write_output(p.value("-o"), text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
