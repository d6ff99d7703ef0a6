/*
 * Draws a font or a set of pages as a picture, either as a sheet or as the line given with --text,
 * and writes SVG or PNG by the ending of the output name. The arguments are checked before the
 * font is loaded, then a layout is made, and both kinds of picture are drawn from that same
 * layout. No layout means the picture would be too large, and the command ends there.
 */
#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/font_set_files.h"
#include "fonttool/sheet.h"
#include "formats/svgfont/xml_reader.h"

namespace {

constexpr std::size_t MAX_TEXT = 1000;   // characters of --text

// The symbol of each character of the text: the page that holds it; on a single font
// without a Unicode base a control character U+0001 to U+001F stands for its own code,
// as the editor's keyboard types those symbols.
std::vector<std::optional<GlyphPlace>> places_of(const FontSet& set, const std::u32string& text) {
    const bool by_code = set.pages.size() == 1 && !set.pages[0].characters.base;
    std::vector<std::optional<GlyphPlace>> out;
    for (const char32_t c : text) {
        const std::optional<GlyphPlace> place = find_character(set, c);
        // A place that was found is kept. Otherwise, on a lone page without a base, U+0007 becomes
        // code 7 of page 0, while U+0000 and characters from U+0020 on stay empty. Each character
        // adds one entry, so the result lines up with the text.
        out.push_back(place || !by_code || c == 0 || c >= 0x20 ? place : GlyphPlace{0, static_cast<int>(c)});
    }
    return out;
}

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
    std::u32string text;
    if (!code_points_of(p.value("--text"), text)) return cli::usage_error("render", "--text is not UTF-8");

    FontSet set;
    if (!cli::load_font_set(p.operands[0], set)) return cli::EXIT_USAGE;
    MetricsOptions options;
    options.kerning = !p.has("--no-kerning");
    const SetMetrics metrics(set, options);
    // --monospace reaches text_layout as a null metrics pointer, while --no-kerning keeps the
    // metrics with kerning turned off. Neither changes a sheet, since sheet_layout takes no
    // metrics.
    const std::optional<SheetLayout> layout =
        !p.has("--text") ? sheet_layout(set, style)
                         : text_layout(set, places_of(set, text), style, p.has("--monospace") ? nullptr : &metrics);
    if (!layout)
        return cli::usage_error("render", "the picture would have more than " + std::to_string(MAX_SHEET_PIXELS) +
                                              " pixels; choose a smaller --cell");
    if (svg) return cli::write_output(out, sheet_svg(set, *layout)) ? cli::EXIT_YES : cli::EXIT_USAGE;
    const std::vector<std::uint8_t> png = sheet_png(*layout, sheet_pixels(set, *layout));
    // An empty result stands for a failed encoding, and testing it here keeps an empty file from
    // being written.
    if (png.empty()) {
        cli::say(out + ": the picture cannot be encoded");
        return cli::EXIT_USAGE;
    }
    return cli::write_output(out, png) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
