#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "formats/text_form/text_form.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font dump FILE [-o OUT]\n"
    "Writes the font as text: header fields by name, other bytes by offset, one\n"
    "block per symbol with its index, code, width entry, offset entry and point\n"
    "words (x,y  up  block  end). \"korva-font build\" turns the text back into the\n"
    "same file, byte for byte.\n"
    "  -o OUT   write to OUT instead of standard output\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}};

}  // namespace

int dump_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("dump", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1) return cli::usage_error("dump", "give one font file");
    const std::string& path = p.operands[0];
    cli::FontFile file;
    if (!cli::read_font_file(path, file)) return cli::EXIT_USAGE;
    if (const std::string refusal = cli::refusal_of(path, file); !refusal.empty()) {
        cli::say(refusal);
        return cli::EXIT_USAGE;
    }
    const std::string text = write_font_text(text_of_image(file.bytes()));
    return cli::write_output(p.has("-o") ? p.value("-o") : "-", text) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
