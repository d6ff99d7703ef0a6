/*
 * Reads one accepted font file, converts its bytes to the text form and writes that to the -o
 * path, or to "-" without one.
 */
#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "formats/text_form/text_form.h"

namespace {

}  // namespace

int dump_command(const cli::Invocation& call) {
    cli::FontFile file;
    if (!cli::read_accepted_font(call.operand(0), file)) return cli::EXIT_USAGE;
    const std::string text = write_font_text(text_of_image(file.bytes()));
    return cli::write_output(call.has("-o") ? call.output() : "-", text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
