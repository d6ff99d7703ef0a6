/*
 * Loads a font, turns its symbols into Hershey glyphs and builds the whole text in memory before
 * any output is written, so a refused font never reaches write_output.
 */
#include <memory>

#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "formats/hershey/hershey_font.h"

int to_hershey_command(const cli::Invocation& call) {
    const std::string& path = call.operand(0);
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    std::vector<std::string> notes;
    const std::vector<HersheyGlyph> glyphs = glyphs_of_font(*font, notes);
    // Said before the write is tried, so the notes appear even when write_hershey then refuses.
    for (const std::string& note : notes) cli::say(path + ": " + note);
    std::string text, problem;
    if (!write_hershey(glyphs, text, problem)) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    return cli::write_output(call.output(), text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
