// from-FORMAT: a file of one of the formats of FORMATS through the shared importer.
#include <string>

#include "fonttool/command.h"
#include "fonttool/import_cli.h"
#include "formats/format_table.h"
#include "formats/hershey/hershey_map.h"

namespace {

// The glyphs --glyphs picks by their places in the file; false after a usage error when
// the places are not in it.
bool take_glyphs(const cli::Invocation& call, StrokeSource& source) {
    if (!call.has("--glyphs")) return true;
    int first = 0, last = 0;
    const int count = static_cast<int>(source.glyphs.size());
    if (!number_pair(call.value("--glyphs"), "-", first, last) || first < 1 || last < first || last > count) {
        cli::usage_error(call.command.c_str(), "--glyphs takes FIRST-LAST, glyphs counted from 1; the file has " +
                                           std::to_string(count));
        return false;
    }
    source.glyphs = std::vector<StrokeGlyph>(source.glyphs.begin() + (first - 1), source.glyphs.begin() + last);
    return true;
}

// --map: the glyphs of a numbered format given characters by their numbers, those not
// in the map named and left out; false when the map cannot be read.
bool map_glyphs(const cli::Invocation& call, const std::string& path, StrokeSource& source) {
    if (!call.has("--map")) return true;
    GlyphMap map;
    const auto read_map = [&](std::string_view text, std::vector<TextError>&, TextError& fault) {
        return read_glyph_map(text, map, fault);
    };
    if (!cli::read_source(call.value("--map"), read_map)) return false;
    std::vector<std::string> left_out;
    map_glyphs(map, source, left_out);
    for (const std::string& line : left_out) cli::say(path + ": " + line);
    return true;
}

// The import as asked, completed from what the file says where nothing was asked.
ImportOptions completed(const cli::Invocation& call, ImportOptions asked, const FontMetadata& said) {
    if (said.grid && !asked.grid) asked.known = said.grid;
    if (said.encoding && !call.has("--encoding")) asked.encoding = *said.encoding;
    // Glyphs the map gave characters are taken by them, not numbered.
    if (said.first_code && !asked.first_code && !call.has("--map")) asked.first_code = said.first_code;
    asked.centred = said.centred;
    return asked;
}

}  // namespace

int from_format_command(const cli::Invocation& call) {
    const Format& format = *format_named(call.command.substr(std::string_view("from-").size()));
    ImportOptions asked;
    if (!import_options_of(call.command.c_str(), call.parsed, asked)) return cli::EXIT_USAGE;
    if (call.has("--map") && call.has("--first-code"))
        return cli::usage_error(call.command.c_str(), "--map gives the glyphs characters; --first-code numbers them");
    const std::string& path = call.operand(0);
    FormatRead read;
    const auto read_format = [&](std::string_view text, std::vector<TextError>& notes, TextError& fault) {
        const bool through = format.read(text, asked, read, fault);
        notes = read.notes;
        return through;
    };
    const bool taken = cli::read_source(path, read_format);
    if (!taken || !take_glyphs(call, read.source) || !map_glyphs(call, path, read.source)) return cli::EXIT_USAGE;
    const ImportOptions options = completed(call, asked, read.metadata);
    // A code page or codes asked for, or numbered glyphs, make a single font.
    const bool single_page = call.has("--encoding") || read.metadata.encoding || options.range || options.first_code;
    return write_imported_font(path, read.source, options, call.output(), single_page);
}
