#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/font_diff.h"
#include "formats/common/printable_text.h"

namespace {

bool text_of(const std::string& path, FontText& out) {
    cli::FontFile file;
    if (!cli::read_accepted_font(path, file)) return false;
    out = text_of_image(file.bytes());
    return true;
}

}  // namespace

int diff_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    FontText a, b;
    if (!text_of(p.operands[0], a) || !text_of(p.operands[1], b)) return cli::EXIT_USAGE;
    const std::vector<std::string> lines = font_differences(a, b, p.operands[0], p.operands[1]);
    if (lines.empty()) return cli::EXIT_YES;
    std::string out = "--- " + printable(p.operands[0]) + "\n+++ " + printable(p.operands[1]) + "\n";
    for (const std::string& line : lines) out += printable(line) + "\n";
    return cli::write_output("-", out) ? cli::EXIT_NO : cli::EXIT_USAGE;
}
