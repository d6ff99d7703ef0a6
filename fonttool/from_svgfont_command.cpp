/*
 * Reads an SVG font into a StrokeSource and passes it on with the shared import options; a bad
 * option ends the command before the file is opened.
 */
#include "fonttool/command.h"
#include "fonttool/import_cli.h"
#include "formats/svgfont/svg_font.h"

int from_svgfont_command(const cli::Invocation& call) {
    ImportOptions options;
    if (!import_options_of("from-svgfont", call.parsed, options)) return cli::EXIT_USAGE;
    const std::string& path = call.operand(0);
    StrokeSource source;
    if (!cli::read_source(path, [&](std::string_view text, TextError& error) { return read_svg_font(text, source, error); }))
        return cli::EXIT_USAGE;
    return write_imported_font(path, source, options, call.output());
}
