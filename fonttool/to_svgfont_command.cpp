#include <memory>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/encoding_option.h"
#include "formats/svgfont/svg_font.h"
#include "host/path_parts.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font to-svgfont FONT.FNT -o FILE.svg [--encoding cp437|latin1]\n"
    "Writes the font as an SVG font that Inkscape's Hershey Text extension reads: one\n"
    "glyph per symbol with a character in the code page (default cp437), coordinates in\n"
    "grid units from the symbol's left edge and the baseline, y upward. Each stroke is\n"
    "an open subpath, a block the outline of its rectangle. Advances are the font's\n"
    "own where it kept them from its source, else the ink's width plus a letter\n"
    "spacing of a tenth of the grid height; an empty symbol advances half of it.\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}, {"--encoding", true}};

}  // namespace

int to_svgfont_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("to-svgfont", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("to-svgfont", "give one font file and -o FILE.svg");
    Encoding encoding = DEFAULT_ENCODING;
    if (!encoding_option("to-svgfont", p, encoding)) return cli::EXIT_USAGE;
    const std::string& path = p.operands[0];
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    const std::string family = split_path(path).base;   // Hershey Text finds a font by its file's name
    std::vector<std::string> notes;
    const std::string text = svg_font_text(*font, encoding, family, notes);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    return cli::write_output(p.value("-o"), text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
