/*
 * Checks each named font in two steps and turns the outcome into an exit code. A file is first
 * read and put to the reader's own test; only an accepted one goes on to font_findings, whose
 * results are printed with byte offset and symbol. The command returns the worst code over its
 * files.
 */
#include <algorithm>

#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/font_findings.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font check [--quiet] FILE...\n"
    "Checks each font as the editor's reader does, then flags what the reader lets\n"
    "through: point lists not in tidy form, points outside the grid, odd control\n"
    "words, width entries other than h_resolution, used_size and span fields that\n"
    "disagree with the data, bytes left in gaps. One line per finding on standard\n"
    "error. Exit 0 when nothing is found, 1 when something is, 2 when a file cannot\n"
    "be read.\n"
    "  --quiet   print nothing; the exit code alone answers\n";

constexpr cli::OptionSpec OPTIONS[] = {{"--quiet", false}};

// Findings of one file, said unless quiet; EXIT_YES when there are none.
int check_file(const std::string& path, bool quiet) {
    cli::FontFile file;
    if (!cli::read_font_file(path, file)) return cli::EXIT_USAGE;
    auto tell = [&](const std::string& line) {
        if (!quiet) cli::say(line);
    };
    // A refused file stops here with this single message, so font_findings sees only images that
    // passed the check.
    if (const std::string refusal = cli::refusal_of(path, file); !refusal.empty()) {
        tell(refusal);
        return cli::EXIT_NO;
    }
    const std::vector<Finding> findings = font_findings(file.bytes());
    const int first = get_u8(*file.image, hdr::FIRST_CODE);
    for (const Finding& f : findings) {
        std::string symbol;
        // A negative symbol marks a finding about no particular symbol. Codes wrap at 256: first
        // code 250 and symbol 10 print as code 4.
        if (f.symbol >= 0)
            symbol = "symbol " + std::to_string(f.symbol) + " (code " +
                     std::to_string((first + f.symbol) % 256) + "): ";
        tell(cli::at_byte(path, f.offset) + symbol + f.text);
    }
    return findings.empty() ? cli::EXIT_YES : cli::EXIT_NO;
}

}  // namespace

int check_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("check", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.empty()) return cli::usage_error("check", "no file given");
    int worst = cli::EXIT_YES;
    // Relies on the exit codes rising with severity, 0, 1, 2. A file that cannot be read does not
    // stop the ones after it.
    for (const std::string& path : p.operands) worst = std::max(worst, check_file(path, p.has("--quiet")));
    return worst;
}
