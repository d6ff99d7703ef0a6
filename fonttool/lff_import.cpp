/*
 * Reads a file through the caller's reader into an LffFont, has stroke_source_of turn its glyphs
 * into strokes and passes them to write_imported_font. In between, a Korva line in the font's
 * header can replace the import options, unless --grid was given. Notes from the reader and from
 * the expansion are printed without stopping the import.
 */
#include "fonttool/lff_import.h"

#include "fonttool/cli.h"
#include "fonttool/import_cli.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"

int import_lff_command(const char* command, CommandArgs args, const char* usage, const char* file_kind,
                       LffTextReader read) {
    if (cli::wants_help(args)) return cli::show_help(usage);
    cli::Parsed p;
    if (!cli::parse(command, args, IMPORT_OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error(command, std::string("give one ") + file_kind + " file and -o FONT.FNT");
    ImportOptions options;
    if (!import_options_of(command, p, options)) return cli::EXIT_USAGE;
    const std::string& path = p.operands[0];
    std::string text;
    if (!cli::read_text(path, text)) return cli::EXIT_USAGE;
    LffFont font;
    LffNotes notes;
    TextError error;
    // On failure only the error is printed; notes gathered before it are not shown.
    if (!read(text, font, notes, error)) {
        cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message);
        return cli::EXIT_USAGE;
    }
    for (const TextError& n : notes.kept)
        cli::say(path + ":" + std::to_string(n.line) + ":" + std::to_string(n.column) + ": " + n.message);
    if (notes.more > 0) cli::say(path + ": and " + std::to_string(notes.more) + " more such line(s)");
    StrokeSource source;
    std::vector<std::string> drawn;
    std::string problem;
    const bool expanded = stroke_source_of(font, source, drawn, problem);
    // Printed before expanded is tested, so a refusal comes with these lines as well.
    for (const std::string& line : drawn) cli::say(path + ": " + line);
    if (!expanded) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    if (const auto korva = korva_line_of(lff_header_value(font, KORVA_LINE_KEY)); korva && !options.grid) {
        // The placing works on a copy of the options, so that a failure leaves them as they were
        // asked for.
        ImportOptions own = options;
        if (place_on_korva_grid(*korva, source, own)) {
            // place_on_korva_grid may set its own encoding, and one given on the command line has
            // to win over it.
            if (p.has("--encoding")) own.encoding = options.encoding;
            options = own;
        } else {
            cli::say(path + ": a glyph has no column in the Korva line: the grid is found anew");
        }
    }
    return write_imported_font(path, source, options, p.value("-o"));
}
