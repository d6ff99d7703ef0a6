/*
 * Reads Hershey glyphs from a file, cuts the list to --range, builds one font of what is left and
 * writes it. --grid and --first-code are checked before the file is read; --range has to wait, as
 * its limit is the number of glyphs found. Each failing step ends the command with EXIT_USAGE, and
 * nothing is written before the font is complete.
 */
#include <memory>

#include "model/font_file.h"
#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "formats/hershey/hershey_font.h"

namespace {

// The glyphs --range picks; false with a message when the range is not in the file.
bool take_range(const cli::Parsed& p, std::vector<HersheyGlyph>& glyphs) {
    if (!p.has("--range")) return true;
    int first = 0, last = 0;
    const int count = static_cast<int>(glyphs.size());
    // With 96 glyphs 1-96 passes, while 0-5, 9-3 and 90-97 are refused. A file with no glyphs
    // refuses every range, since last is at least 1 by then.
    if (!number_pair(p.value("--range"), "-", first, last) || first < 1 || last < first || last > count) {
        cli::usage_error("from-hershey", "--range takes FIRST-LAST, glyphs counted from 1; the file has " +
                                             std::to_string(count));
        return false;
    }
    // Both ends belong to the range: 3-5 copies from begin() + 2 up to, but not including, begin()
    // + 5, which is three glyphs.
    glyphs = std::vector<HersheyGlyph>(glyphs.begin() + (first - 1), glyphs.begin() + last);
    return true;
}

// What to give when the glyphs are more than the codes hold.
std::string ways_to_fit(std::size_t glyphs, int first_code) {
    const int room = codes_from(first_code);
    std::string hint = "; take part of the file with --range 1-" + std::to_string(room);
    // codes_from is used both ways here: from a first code to the room it leaves, and from a glyph
    // count to a first code leaving that much room. Past MAX_SYMBOLS glyphs no first code would
    // do, so only the range is suggested.
    if (glyphs <= static_cast<std::size_t>(MAX_SYMBOLS))
        hint += ", or start the codes lower with --first-code " + std::to_string(codes_from(static_cast<int>(glyphs)));
    return hint;
}

}  // namespace

int from_hershey_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    std::optional<Grid> grid;
    if (p.has("--grid")) {
        grid = grid_named(p.value("--grid"));
        if (!grid) return cli::usage_error("from-hershey", "--grid takes WxH, as 32x32");
    }
    int first_code = HERSHEY_FIRST_CODE;
    if (!cli::number_option(p, "from-hershey", "--first-code", 1, MAX_SYMBOLS, first_code)) return cli::EXIT_USAGE;
    const std::string& path = call.operand(0);
    std::vector<HersheyGlyph> glyphs;
    if (!cli::read_source(path, [&](std::string_view text, TextError& error) { return read_hershey(text, glyphs, error); }))
        return cli::EXIT_USAGE;
    if (!take_range(p, glyphs)) return cli::EXIT_USAGE;
    const auto font = std::make_unique<SymbolFont>();
    HersheyReport report;
    std::string problem;
    if (!font_of_glyphs(glyphs, grid, *font, report, problem, first_code)) {
        // The font can be refused for other reasons too, so the hint is added only when the glyphs
        // outnumber the codes from first_code on.
        const bool too_many = glyphs.size() > static_cast<std::size_t>(codes_from(first_code));
        cli::say(path + ": refused: " + problem + (too_many ? ways_to_fit(glyphs.size(), first_code) : ""));
        return cli::EXIT_USAGE;
    }
    const std::string out = p.value("-o");
    // The name has to be set before font_file_image is taken, or the bytes written would not carry
    // it.
    set_font_name(*font, cli::font_name_for(out));
    if (!cli::write_output(out, font_file_image(*font))) return cli::EXIT_USAGE;
    std::string summary = out + ": " + std::to_string(glyphs.size()) + " glyphs on a " +
                          std::to_string(h_resolution(*font)) + " x " + std::to_string(v_resolution(*font)) +
                          " grid";
    if (report.joined > 0)
        summary += ", " + std::to_string(report.joined) + " pen-up(s) dropped where strokes meet";
    if (grid)
        summary += ", " + std::to_string(report.moved) + " point(s) moved and " +
                   std::to_string(report.merged) + " merged by the rescale";
    cli::say(summary);
    return cli::EXIT_YES;
}
