/*
 * Turns a font into SVG font text in memory, prints the converter's notes and then writes the
 * output. The encoding option is settled before the font is loaded, so a bad option ends the
 * command without reading the file.
 */
#include <memory>

#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/encoding_option.h"
#include "formats/svgfont/svg_font.h"
#include "host/path_parts.h"

int to_svgfont_command(const cli::Invocation& call) {
    Encoding encoding = DEFAULT_ENCODING;
    if (!encoding_option("to-svgfont", call.parsed, encoding)) return cli::EXIT_USAGE;
    const std::string& path = call.operand(0);
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    // The path's base part becomes the family name.
    const std::string family = split_path(path).base;   // Hershey Text finds a font by its file's name
    std::vector<std::string> notes;
    const std::string text = svg_font_text(*font, encoding, family, notes);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    return cli::write_output(call.output(), text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
