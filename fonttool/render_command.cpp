#include <memory>

#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/sheet.h"

namespace {

constexpr std::size_t MAX_TEXT = 1000;   // characters of --text

}  // namespace

int render_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    const std::string out = p.value("-o");
    const bool svg = cli::ends_with_ignoring_case(out, ".svg");
    if (!svg && !cli::ends_with_ignoring_case(out, ".png"))
        return cli::usage_error("render", "the output name must end in .png or .svg");
    SheetStyle style;
    style.dots = p.has("--dots");
    if (!cli::number_option(p, "render", "--cell", 1, 64, style.cell) ||
        !cli::number_option(p, "render", "--columns", 1, MAX_SYMBOLS, style.columns))
        return cli::EXIT_USAGE;

    if (p.value("--text").size() > MAX_TEXT)
        return cli::usage_error("render", "--text takes at most " + std::to_string(MAX_TEXT) + " characters");

    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(p.operands[0], *font)) return cli::EXIT_USAGE;
    MetricsOptions options;
    options.kerning = !p.has("--no-kerning");
    const FontMetrics metrics = font_metrics(*font, options);
    const std::optional<SheetLayout> layout =
        !p.has("--text") ? sheet_layout(*font, style)
                         : text_layout(*font, p.value("--text"), style, p.has("--monospace") ? nullptr : &metrics);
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
