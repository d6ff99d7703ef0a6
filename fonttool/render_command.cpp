#include <cctype>
#include <charconv>
#include <memory>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/sheet.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font render FILE -o OUT.png|OUT.svg [--text STRING] [--cell N] [--dots] [--columns N]\n"
    "Draws every symbol on its grid with its index and code, or the STRING set in the\n"
    "font, as the editor draws it: a PNG, or an SVG of open polylines and block\n"
    "rectangles (chosen by the name's ending).\n"
    "  --text STRING  draw STRING instead of the sheet\n"
    "  --cell N       pixels between grid nodes, 1 to 64 (default: about 96 pixels a grid)\n"
    "  --dots         draw the grid nodes\n"
    "  --columns N    symbols a row, 1 to 255 (default 16)\n";

constexpr cli::OptionSpec OPTIONS[] = {
    {"-o", true}, {"--text", true}, {"--cell", true}, {"--dots", false}, {"--columns", true}};
constexpr std::size_t MAX_TEXT = 1000;   // characters of --text

bool number_option(const cli::Parsed& p, const char* name, int low, int high, int& out) {
    if (!p.has(name)) return true;
    const std::string v = p.value(name);
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec == std::errc() && end == v.data() + v.size() && out >= low && out <= high) return true;
    cli::usage_error("render", std::string(name) + " takes a number from " + std::to_string(low) + " to " +
                                   std::to_string(high));
    return false;
}

bool ends_with(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

}  // namespace

int render_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("render", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("render", "give one font file and -o OUT");
    const std::string out = p.value("-o");
    const bool svg = ends_with(out, ".svg");
    if (!svg && !ends_with(out, ".png"))
        return cli::usage_error("render", "the output name must end in .png or .svg");
    SheetStyle style;
    style.dots = p.has("--dots");
    if (!number_option(p, "--cell", 1, 64, style.cell) ||
        !number_option(p, "--columns", 1, MAX_SYMBOLS, style.columns))
        return cli::EXIT_USAGE;

    if (p.value("--text").size() > MAX_TEXT)
        return cli::usage_error("render", "--text takes at most " + std::to_string(MAX_TEXT) + " characters");

    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(p.operands[0], *font)) return cli::EXIT_USAGE;
    const std::optional<SheetLayout> layout =
        p.has("--text") ? text_layout(*font, p.value("--text"), style) : sheet_layout(*font, style);
    if (!layout)
        return cli::usage_error("render", "the picture would have more than " + std::to_string(MAX_SHEET_PIXELS) +
                                              " pixels; choose a smaller --cell");
    if (svg) return cli::write_output(out, sheet_svg(*font, *layout)) ? cli::EXIT_YES : cli::EXIT_USAGE;
    const std::vector<std::uint8_t> png = sheet_png(*layout, sheet_pixels(*font, *layout));
    if (png.empty()) {
        cli::say(out + ": the picture cannot be encoded");
        return cli::EXIT_USAGE;
    }
    return cli::write_output(out, png) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
