#include "fonttool/import_cli.h"

#include <cmath>
#include <memory>

#include "model/font_file.h"
#include "fonttool/encoding_option.h"

bool import_options_of(const char* command, const cli::Parsed& p, ImportOptions& out) {
    if (p.has("--grid") && !(out.grid = grid_named(p.value("--grid")))) {
        cli::usage_error(command, "--grid takes WxH, as 32x32");
        return false;
    }
    if (p.has("--range") && !(out.range = range_named(p.value("--range")))) {
        cli::usage_error(command, "--range takes FIRST-LAST, codes from 0 to 255, as 32-126");
        return false;
    }
    int first_code = 0;
    if (p.has("--first-code")) {
        if (!cli::number_option(p, command, "--first-code", 1, MAX_SYMBOLS, first_code)) return false;
        out.first_code = first_code;
    }
    return encoding_option(command, p, out.encoding);
}

namespace {

// How the points landed, for the summary; rescaled: the editor's rescale of a centred
// font onto the grid asked for.
std::string landing(const ImportReport& report, bool rescaled) {
    const std::string moved = std::to_string(report.moved) + " point(s) moved";
    const std::string merged = std::to_string(report.merged) + " merged";
    if (rescaled) return ", " + moved + " and " + merged + " by the rescale";
    std::string farthest;
    if (!report.exact && report.capital_height > 0)
        farthest = " (at most " + cli::number_text(std::round(1000 * report.worst / report.capital_height) / 10) +
                   "% of the capital height)";
    return (report.exact ? ", every point in place" : ", " + moved + " by the rounding" + farthest) +
           (report.merged > 0 ? ", " + merged : "");
}

}  // namespace

int write_imported_font(const std::string& path, const StrokeSource& source, const ImportOptions& options,
                        const std::string& out) {
    const auto font = std::make_unique<SymbolFont>();
    ImportReport report;
    std::string problem;
    const bool made = font_of_strokes(source, options, *font, report, problem);
    for (const std::string& line : report.left_out) cli::say(path + ": " + line);
    if (!made) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    set_font_name(*font, cli::font_name_for(out));
    if (!cli::write_output(out, font_file_image(*font))) return cli::EXIT_USAGE;
    std::string summary = out + ": " + std::to_string(source.glyphs.size() - report.left_out.size()) +
                          " glyphs as " + std::to_string(report.symbols) + " symbols from code " +
                          std::to_string(get_u8(*font, hdr::FIRST_CODE)) + " on a " +
                          std::to_string(h_resolution(*font)) + " x " + std::to_string(v_resolution(*font)) + " grid";
    summary += landing(report, options.centred && options.grid.has_value());
    if (report.joined > 0) summary += ", " + std::to_string(report.joined) + " pen-up(s) dropped where strokes meet";
    if (report.kerning_kept + report.kerning_dropped > 0)
        summary += ", " + std::to_string(report.kerning_kept) + " kerning pair(s) kept, " +
                   std::to_string(report.kerning_dropped) + " dropped (a glyph not on the page)";
    cli::say(summary);
    return cli::EXIT_YES;
}
