#include "fonttool/command.h"
#include "fonttool/import_cli.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"

namespace {

void say_notes(const std::string& path, const LffNotes& notes) {
    for (const TextError& n : notes.kept)
        cli::say(cli::at_text(path, n));
    if (notes.more > 0) cli::say(path + ": and " + std::to_string(notes.more) + " more such line(s)");
}

}  // namespace

int from_lff_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    ImportOptions options;
    if (!import_options_of("from-lff", p, options)) return cli::EXIT_USAGE;
    const std::string& path = call.operand(0);
    LffFont font;
    LffNotes notes;
    if (!cli::read_source(path, [&](std::string_view text, TextError& error) { return read_lff(text, font, notes, error); }))
        return cli::EXIT_USAGE;
    say_notes(path, notes);
    StrokeSource source;
    std::vector<std::string> drawn;
    std::string problem;
    const bool expanded = stroke_source_of(font, source, drawn, problem);
    for (const std::string& line : drawn) cli::say(path + ": " + line);
    if (!expanded) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    if (const auto korva = korva_line_of(lff_header_value(font, KORVA_LINE_KEY)); korva && !options.grid) {
        ImportOptions own = options;
        if (place_on_korva_grid(*korva, source, own)) {
            if (p.has("--encoding")) own.encoding = options.encoding;
            options = own;
        } else {
            cli::say(path + ": a glyph has no column in the Korva line: the grid is found anew");
        }
    }
    return write_imported_font(path, source, options, call.output());
}
