/*
 * Reads the options the stroke imports share and writes the result as one font or as a set of
 * pages. write_imported_font tries a single font first where single_font_first allows it; if that
 * fails and no single font was demanded, it goes on to a set in a folder. imported_scale builds
 * fonts in the same order but writes none. Glyphs left out while building are named before the
 * refusal or the summary that follows.
 */
#include "fonttool/import_cli.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/font_file.h"
#include "fonttool/encoding_option.h"
#include "fonttool/font_set_files.h"
#include "formats/common/stroke_set_import.h"

// Options that were not given leave grid, range and first_code as they were. The first bad option
// stops the reading, so out may be partly filled when this returns false.
bool import_options_of(const char* command, const cli::Parsed& p, ImportOptions& out) {
    // The assignment inside the condition is meant: the result of grid_named is stored, and an
    // empty one, for text it cannot read, leads to the error. --range below works the same way.
    if (p.has("--grid") && !(out.grid = grid_named(p.value("--grid")))) {
        cli::usage_error(command, "--grid takes WxH, as 32x32");
        return false;
    }
    if (p.has("--range") && !(out.range = range_named(p.value("--range")))) {
        cli::usage_error(command, "--range takes FIRST-LAST, codes from 0 to 255, as 32-126");
        return false;
    }
    int first_code = 0;
    // first_code is set only when asked for, so that a caller can tell a chosen code from none, as
    // from-format does before it takes the file's own.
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
    // A rescale gives both counts even when they are 0, and no distance.
    if (rescaled) return ", " + moved + " and " + merged + " by the rescale";
    std::string farthest;
    // The farthest move is given in percent of the capital height, to one decimal: a worst of 0.05
    // on a height of 9 makes 5.56, rounded to 6 and shown as 0.6%. A height of 0 would divide by
    // zero, so the part is then left off.
    if (!report.exact && report.capital_height > 0)
        farthest = " (at most " + cli::number_text(std::round(1000 * report.worst / report.capital_height) / 10) +
                   "% of the capital height)";
    // An exact import does not mention moved points, but merged ones are still counted if there
    // are any.
    return (report.exact ? ", every point in place" : ", " + moved + " by the rounding" + farthest) +
           (report.merged > 0 ? ", " + merged : "");
}

// What the summary says after the grid, for a font or a set.
std::string points_and_pairs(const ImportReport& report, bool rescaled, const char* dropped_why) {
    std::string text = landing(report, rescaled);
    if (report.joined > 0) text += ", " + std::to_string(report.joined) + " pen-up(s) dropped where strokes meet";
    // Nothing is said when there were no pairs; otherwise both counts appear, even if one is 0.
    if (report.kerning_kept + report.kerning_dropped > 0)
        text += ", " + std::to_string(report.kerning_kept) + " kerning pair(s) kept, " +
                std::to_string(report.kerning_dropped) + " dropped (" + dropped_why + ")";
    return text;
}

std::string grid_text(const SymbolFont& f) {
    return std::to_string(h_resolution(f)) + " x " + std::to_string(v_resolution(f)) + " grid";
}

// Whether every glyph with a character has a code in cp437, so that a single font of
// the default page may hold them.
bool all_in_default_page(const StrokeSource& source) {
    // Code 0 marks a glyph without a character, which does not stand in the way of a single font.
    // For the others a 0 from code_of_unicode means the page has no code for them. A source
    // without glyphs passes.
    return std::all_of(source.glyphs.begin(), source.glyphs.end(), [](const StrokeGlyph& g) {
        return g.code == 0 || code_of_unicode(DEFAULT_ENCODING, g.code) != 0;
    });
}

int write_single_font(const std::string& path, const StrokeSource& source, const ImportOptions& options,
                      const std::string& out, const SymbolFont& made, const ImportReport& report) {
    for (const std::string& line : report.left_out) cli::say(path + ": " + line);
    // made is const, so the name goes into a copy, and it has to be there before the file image is
    // taken.
    const auto font = std::make_unique<SymbolFont>(made);
    set_font_name(*font, cli::font_name_for(out));
    if (!cli::write_output(out, font_file_image(*font))) return cli::EXIT_USAGE;
    // The count relies on left_out having one line for each glyph left out; more lines than glyphs
    // would wrap the unsigned difference.
    cli::say(out + ": " + std::to_string(source.glyphs.size() - report.left_out.size()) + " glyphs as " +
             std::to_string(report.symbols) + " symbols from code " + std::to_string(get_u8(*font, hdr::FIRST_CODE)) +
             " on a " + grid_text(*font) +
             points_and_pairs(report, options.centred && options.grid.has_value(), "a glyph not on the page"));
    return cli::EXIT_YES;
}

// The folder a set goes into: the one named, else the output's path without its ending.
std::string set_folder(const std::string& out, bool folder_named) {
    // One trailing slash is dropped, so "pages/" becomes "pages", while a lone "/" stays.
    if (folder_named) return out.size() > 1 && out.back() == '/' ? out.substr(0, out.size() - 1) : out;
    const std::size_t dot = out.find_last_of('.'), slash = out.find_last_of('/');
    // A dot counts as the start of an ending only after the last slash: "out/font.fnt" gives
    // "out/font", but "a.b/font" stays whole.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? out.substr(0, dot) : out;
}

int write_imported_set(const std::string& path, const StrokeSource& source, const ImportOptions& options,
                       const std::string& out, bool folder_named) {
    // Without this test the set would go into a folder called "-".
    if (out == "-") {
        cli::say(path + ": refused: one font cannot hold the glyphs, and a set of pages is no standard output");
        return cli::EXIT_USAGE;
    }
    FontSet set;
    ImportReport report;
    std::string problem;
    const bool made = font_set_of_strokes(source, options, set, report, problem);
    for (const std::string& line : report.left_out) cli::say(path + ": " + line);
    if (!made) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    const std::string folder = set_folder(out, folder_named);
    if (!cli::write_font_set(folder, set)) return cli::EXIT_USAGE;
    // front() needs at least one page, so font_set_of_strokes must not return true for an empty
    // set. The grid shown is that of the first page.
    cli::say(out + ": " + std::to_string(source.glyphs.size() - report.left_out.size()) + " glyphs in " +
             std::to_string(set.pages.size()) + (set.pages.size() == 1 ? " page" : " pages") + " on a " + grid_text(*set.pages.front().font) +
             points_and_pairs(report, options.centred && options.grid.has_value(), "a glyph not in the set") +
             ": wrote the set " + folder + "/");
    return cli::EXIT_YES;
}

// The output names a folder: a set is written whatever the glyphs.
bool names_folder(const std::string& out) { return (out.size() > 1 && out.back() == '/') || cli::names_font_set(out); }

// Whether the import is a single font first, before a set where that fails.
bool single_font_first(const StrokeSource& source, const std::string& out, bool single_page) {
    return !names_folder(out) && (single_page || all_in_default_page(source));
}

}  // namespace

double imported_scale(const StrokeSource& source, const ImportOptions& options, const std::string& out,
                      bool single_page) {
    ImportReport report;
    std::string problem;
    if (single_font_first(source, out, single_page)) {
        const auto font = std::make_unique<SymbolFont>();
        if (font_of_strokes(source, options, *font, report, problem, single_page)) return report.scale;
        // A demanded single font has no set to fall back on, so its failure means no scale.
        if (single_page) return 0;
    }
    FontSet set;
    return font_set_of_strokes(source, options, set, report, problem) ? report.scale : 0;
}

int write_imported_font(const std::string& path, const StrokeSource& source, const ImportOptions& options,
                        const std::string& out, bool single_page) {
    const bool to_folder = names_folder(out);
    // Tested before anything is built, because single_font_first is false for a folder and the
    // glyphs would otherwise go on to become a set.
    if (single_page && to_folder) {
        cli::say(out + ": refused: a folder holds a set; a single font (--encoding, --range, numbered glyphs) is "
                       "written to -o FONT.FNT");
        return cli::EXIT_USAGE;
    }
    if (single_font_first(source, out, single_page)) {
        const auto font = std::make_unique<SymbolFont>();
        ImportReport report;
        std::string problem;
        // When a set may follow, a failure here stays silent: this report and problem are dropped
        // and write_imported_set starts with its own, so glyphs left out are not named twice.
        if (font_of_strokes(source, options, *font, report, problem, single_page))
            return write_single_font(path, source, options, out, *font, report);
        if (single_page) {
            for (const std::string& line : report.left_out) cli::say(path + ": " + line);
            cli::say(path + ": refused: " + problem);
            return cli::EXIT_USAGE;
        }
    }
    return write_imported_set(path, source, options, out, to_folder);
}
