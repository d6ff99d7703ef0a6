/*
 * Compares the two operands and prints their differences under a "---" and a "+++" line. No
 * difference gives EXIT_YES with nothing printed, differences give EXIT_NO, and a failed read or
 * write gives EXIT_USAGE. The names and the lines pass through printable, and the output is built
 * whole before its single write.
 */
#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/font_diff.h"
#include "fonttool/font_set_files.h"
#include "formats/common/printable_text.h"

namespace {

bool text_of(const std::string& path, FontText& out) {
    cli::FontFile file;
    if (!cli::read_accepted_font(path, file)) return false;
    out = text_of_image(file.bytes());
    return true;
}

// Two files differ byte by byte; a set and a font, or two sets, character by character.
bool differences(const std::string& path_a, const std::string& path_b, std::vector<std::string>& out) {
    // One folder is enough to choose the set comparison; load_font_set then takes a single font on
    // the other side as a set of one page.
    if (cli::names_font_set(path_a) || cli::names_font_set(path_b)) {
        FontSet a, b;
        if (!cli::load_font_set(path_a, a) || !cli::load_font_set(path_b, b)) return false;
        out = set_differences(a, b, path_a, path_b);
        return true;
    }
    FontText a, b;
    if (!text_of(path_a, a) || !text_of(path_b, b)) return false;
    out = font_differences(a, b, path_a, path_b);
    return true;
}

}  // namespace

int diff_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    std::vector<std::string> lines;
    if (!differences(p.operands[0], p.operands[1], lines)) return cli::EXIT_USAGE;
    if (lines.empty()) return cli::EXIT_YES;
    std::string out = "--- " + printable(p.operands[0]) + "\n+++ " + printable(p.operands[1]) + "\n";
    for (const std::string& line : lines) out += printable(line) + "\n";
    return cli::write_output("-", out) ? cli::EXIT_NO : cli::EXIT_USAGE;
}
