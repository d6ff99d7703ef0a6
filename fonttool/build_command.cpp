#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "formats/text_form/text_form.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font build TEXT -o FILE\n"
    "Builds the font file a text written by \"korva-font dump\" describes. A text\n"
    "error names its line and column; a file the editor's reader would refuse is not\n"
    "written.\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}};

}  // namespace

int build_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("build", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("build", "give one text file and -o FILE");
    const std::string& path = p.operands[0];
    std::string source;
    if (!cli::read_text(path, source)) return cli::EXIT_USAGE;
    FontText text;
    TextError error;
    if (!read_font_text(source, text, error)) {
        cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                 error.message);
        return cli::EXIT_USAGE;
    }
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!image_of_text(text, bytes, problem)) {
        cli::say(path + ": " + problem);
        return cli::EXIT_USAGE;
    }
    cli::FontFile built;
    std::copy(bytes.begin(), bytes.end(), built.image->bytes.begin());
    built.size = bytes.size();
    if (const std::string refusal = cli::refusal_of(p.value("-o"), built); !refusal.empty()) {
        cli::say(refusal + " (not written)");
        return cli::EXIT_USAGE;
    }
    return cli::write_output(p.value("-o"), bytes) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
