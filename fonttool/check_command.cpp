#include <algorithm>

#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/font_findings.h"
#include "formats/common/font_record.h"

namespace {

// Findings of one file, said unless quiet; EXIT_YES when there are none.
int check_file(const std::string& path, bool quiet) {
    cli::FontFile file;
    if (!cli::read_font_file(path, file)) return cli::EXIT_USAGE;
    auto tell = [&](const std::string& line) {
        if (!quiet) cli::say(line);
    };
    if (const std::string refusal = cli::refusal_of(path, file); !refusal.empty()) {
        tell(refusal);
        return cli::EXIT_NO;
    }
    const std::vector<Finding> findings = font_findings(file.bytes());
    const int first = get_u8(*file.image, hdr::FIRST_CODE);
    for (const Finding& f : findings) {
        std::string symbol;
        if (f.symbol >= 0)
            symbol = "symbol " + std::to_string(f.symbol) + " (code " +
                     std::to_string((first + f.symbol) % 256) + "): ";
        tell(cli::at_byte(path, f.offset) + symbol + f.text);
    }
    // The font's record is read only while whole; a damaged one is named, and the font
    // reads as one without it.
    const std::string damage = read_font_record(*file.image).damage;
    if (!damage.empty()) tell(path + ": " + damage);
    return findings.empty() && damage.empty() ? cli::EXIT_YES : cli::EXIT_NO;
}

}  // namespace

int check_command(const cli::Invocation& call) {
    int worst = cli::EXIT_YES;
    for (const std::string& path : call.operands()) worst = std::max(worst, check_file(path, call.has("--quiet")));
    return worst;
}
