/*
 * Turns a font's text form into its binary image in memory, and writes it out only after the image
 * passes the refusal check that font files read from disk also get.
 */
#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "formats/text_form/text_form.h"

int build_command(const cli::Invocation& call) {
    const std::string& path = call.operand(0);
    FontText text;
    const auto read = [&](std::string_view source, std::vector<TextError>&, TextError& error) {
        // read_font_text takes a single error, so the list that read_source passes is left
        // untouched.
        return read_font_text(source, text, error);
    };
    if (!cli::read_source(path, read)) return cli::EXIT_USAGE;
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!image_of_text(text, bytes, problem)) {
        cli::say(path + ": " + problem);
        return cli::EXIT_USAGE;
    }
    cli::FontFile built;
    std::copy(bytes.begin(), bytes.end(), built.image->bytes.begin());
    built.size = bytes.size();
    if (const std::string refusal = cli::refusal_of(call.output(), built); !refusal.empty()) {
        cli::say(refusal + " (not written)");
        return cli::EXIT_USAGE;
    }
    return cli::write_output(call.output(), bytes) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
