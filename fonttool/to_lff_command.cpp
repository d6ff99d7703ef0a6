#include <charconv>
#include <memory>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "formats/lff/lff_font.h"
#include "host/path_parts.h"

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

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}, {"--encoding", true}, {"--baseline", true}};

}  // namespace

int to_lff_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("to-lff", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("to-lff", "give one font file and -o FILE.lff");
    Encoding encoding = DEFAULT_ENCODING;
    if (p.has("--encoding")) {
        const auto e = encoding_named(p.value("--encoding"));
        if (!e) return cli::usage_error("to-lff", "--encoding takes cp437 or latin1");
        encoding = *e;
    }
    std::optional<double> baseline;
    if (p.has("--baseline")) {
        int row = 0;
        const std::string text = p.value("--baseline");
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
        if (ec != std::errc() || end != text.data() + text.size() || row < 0 || row > MAX_GRID)
            return cli::usage_error("to-lff", "--baseline takes a grid row, as 7");
        baseline = row;
    }
    const std::string& path = p.operands[0];
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    std::vector<std::string> notes;
    const LffFont lff = lff_of_font(*font, split_path(path).base, encoding, baseline, notes);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    return cli::write_output(p.value("-o"), write_lff(lff)) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
