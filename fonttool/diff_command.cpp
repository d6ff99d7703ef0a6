#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/font_diff.h"
#include "formats/common/printable_text.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font diff A B\n"
    "Shows on standard output how font B differs from font A: header fields by name,\n"
    "other bytes by offset, then symbol by symbol the code, width and offset entries\n"
    "and the point words (\"- \" only in A, \"+ \" only in B). Exit 0 when the files\n"
    "are the same, 1 when they differ, 2 when one cannot be read.\n";

bool text_of(const std::string& path, FontText& out) {
    cli::FontFile file;
    if (!cli::read_font_file(path, file)) return false;
    if (const std::string refusal = cli::refusal_of(path, file); !refusal.empty()) return cli::fail(refusal);
    out = text_of_image(file.bytes());
    return true;
}

}  // namespace

int diff_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("diff", args, {}, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 2) return cli::usage_error("diff", "give two font files");
    FontText a, b;
    if (!text_of(p.operands[0], a) || !text_of(p.operands[1], b)) return cli::EXIT_USAGE;
    const std::vector<std::string> lines = font_differences(a, b, p.operands[0], p.operands[1]);
    if (lines.empty()) return cli::EXIT_YES;
    std::string out = "--- " + printable(p.operands[0]) + "\n+++ " + printable(p.operands[1]) + "\n";
    for (const std::string& line : lines) out += printable(line) + "\n";
    return cli::write_output("-", out) ? cli::EXIT_NO : cli::EXIT_USAGE;
}
