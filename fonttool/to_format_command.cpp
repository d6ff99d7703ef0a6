// to-FORMAT: a font as a file of one of the formats of FORMATS.
#include <charconv>
#include <memory>

#include "fonttool/command.h"
#include "fonttool/encoding_option.h"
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

}  // namespace

int to_format_command(const cli::Invocation& call) {
    const Format& format = *format_named(call.command.substr(std::string_view("to-").size()));
    FormatWrite asked;
    if (!baseline_option(call, asked.metadata.baseline)) return cli::EXIT_USAGE;
    const std::string& path = call.operand(0);
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    Encoding encoding = DEFAULT_ENCODING;
    if (format.characters && !font_encoding(call.command.c_str(), call.parsed, *font, path, encoding))
        return cli::EXIT_USAGE;
    asked.metadata.encoding = encoding;
    asked.family = split_path(path).base;   // Hershey Text finds a font by its file's name
    std::string text, problem;
    std::vector<std::string> notes;
    const bool made = format.write(*font, asked, text, notes, problem);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    if (!made) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    return cli::write_output(call.output(), text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
