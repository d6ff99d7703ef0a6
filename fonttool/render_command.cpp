/*
 * Turns one font file into a picture on disk. The arguments are checked first, then the font is
 * loaded, and a layout is computed either for the whole sheet or for the given text. That one
 * layout feeds the SVG writer or the pixel and PNG steps. A failing stage returns at once, so
 * nothing is written until a complete picture exists.
 */
#include <memory>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/sheet.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font render FILE -o OUT.png|OUT.svg [--text STRING [--monospace]] [--cell N] [--dots]\n"
    "       [--columns N]\n"
    "Draws every symbol on its grid with its index and code, or the STRING set in the\n"
    "font, as the editor draws it: a PNG, or an SVG of open polylines and block\n"
    "rectangles (chosen by the name's ending).\n"
    "  --text STRING  draw STRING instead of the sheet, by the glyph metrics\n"
    "  --monospace    every symbol of the STRING at the grid's pitch\n"
    "  --cell N       pixels between grid nodes, 1 to 64 (default: about 96 pixels a grid)\n"
    "  --dots         draw the grid nodes\n"
    "  --columns N    symbols a row, 1 to 255 (default 16)\n";

// The flag tells whether a value follows the option; --dots and --monospace stand alone.
constexpr cli::OptionSpec OPTIONS[] = {
    {"-o", true}, {"--text", true}, {"--cell", true}, {"--dots", false}, {"--columns", true}, {"--monospace", false}};
constexpr std::size_t MAX_TEXT = 1000;   // characters of --text

}  // namespace

int render_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("render", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("render", "give one font file and -o OUT");
    const std::string out = p.value("-o");
    const bool svg = cli::ends_with_ignoring_case(out, ".svg");
    if (!svg && !cli::ends_with_ignoring_case(out, ".png"))
        return cli::usage_error("render", "the output name must end in .png or .svg");
    SheetStyle style;
    style.dots = p.has("--dots");
    // The range starts at 1, so the 0 that SheetStyle begins with stays reserved for the automatic
    // cell size.
    if (!cli::number_option(p, "render", "--cell", 1, 64, style.cell) ||
        !cli::number_option(p, "render", "--columns", 1, MAX_SYMBOLS, style.columns))
        return cli::EXIT_USAGE;

    // This counts bytes, since text_layout takes each byte for a symbol code; a two-byte UTF-8
    // character counts twice.
    if (p.value("--text").size() > MAX_TEXT)
        return cli::usage_error("render", "--text takes at most " + std::to_string(MAX_TEXT) + " characters");

    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(p.operands[0], *font)) return cli::EXIT_USAGE;
    const FontMetrics metrics = font_metrics(*font, {});
    // The presence of --text decides, not its content: an empty STRING still goes to text_layout
    // and gives a bare margin 17 pixels wide.
    const std::optional<SheetLayout> layout =
        !p.has("--text") ? sheet_layout(*font, style)
                         : text_layout(*font, p.value("--text"), style, p.has("--monospace") ? nullptr : &metrics);
    if (!layout)
        return cli::usage_error("render", "the picture would have more than " + std::to_string(MAX_SHEET_PIXELS) +
                                              " pixels; choose a smaller --cell");
    if (svg) return cli::write_output(out, sheet_svg(*font, *layout)) ? cli::EXIT_YES : cli::EXIT_USAGE;
    const std::vector<std::uint8_t> png = sheet_png(*layout, sheet_pixels(*font, *layout));
    // An empty vector is how sheet_png reports failure, so it has to be caught before write_output
    // would receive zero bytes.
    if (png.empty()) {
        cli::say(out + ": the picture cannot be encoded");
        return cli::EXIT_USAGE;
    }
    return cli::write_output(out, png) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
