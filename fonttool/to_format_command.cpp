// to-FORMAT: a font as a file of one of the formats of FORMATS.
#include <charconv>

#include "fonttool/command.h"
#include "fonttool/encoding_option.h"
#include "fonttool/font_set_files.h"
#include "formats/format_table.h"
#include "host/path_parts.h"

namespace {

// --baseline ROW; false after a usage error.
bool baseline_option(const cli::Invocation& call, std::optional<double>& out) {
    if (!call.has("--baseline")) return true;
    int row = 0;
    const std::string text = call.value("--baseline");
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
    if (ec != std::errc() || end != text.data() + text.size() || row < 0 || row > MAX_GRID) {
        cli::usage_error(call.command.c_str(), "--baseline takes a grid row, as 7");
        return false;
    }
    out = row;
    return true;
}

// The characters of a single page in a code page as --encoding reads them; false after
// a usage error, also where the pages' records give their characters.
bool set_encoding(const cli::Invocation& call, const std::string& path, FontSet& set) {
    FontPage& only = set.pages.front();
    if (set.pages.size() > 1 || only.characters.base) {
        if (!call.has("--encoding")) return true;
        cli::usage_error(call.command.c_str(), path + ": its records say which characters its codes stand for; "
                                               "--encoding is for a font in a code page");
        return false;
    }
    Encoding encoding = DEFAULT_ENCODING;
    if (!font_encoding(call.command.c_str(), call.parsed, *only.font, path, encoding)) return false;
    only.characters.encoding = encoding;
    index_pages(set);
    return true;
}

}  // namespace

int to_format_command(const cli::Invocation& call) {
    const Format& format = *format_named(call.command.substr(std::string_view("to-").size()));
    FormatWrite asked;
    if (!baseline_option(call, asked.baseline)) return cli::EXIT_USAGE;
    const std::string& path = call.operand(0);
    FontSet set;
    if (!cli::load_font_set(path, set)) return cli::EXIT_USAGE;
    if (format.characters && !set_encoding(call, path, set)) return cli::EXIT_USAGE;
    std::string name = path;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    asked.family = split_path(name).base;   // Hershey Text finds a font by its file's name
    std::string text, problem;
    std::vector<std::string> notes;
    const bool made = format.write(font_to_write(set), asked, text, notes, problem);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    if (!made) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    return cli::write_output(call.output(), text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
