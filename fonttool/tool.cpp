#include "fonttool/tool.h"

#include <string>

#include "fonttool/cli.h"
#include "fonttool/command_table.h"
#include "formats/common/printable_text.h"
#include "host/host.h"

namespace {

// A synopsis is laid out under "usage: korva-font "; the summary's prefix is shorter by
// this much, so its continuation lines move left as far.
constexpr std::size_t SHIFT = std::string_view("usage: korva-font ").size() - std::string_view("  korva-font ").size();

std::string summary_line(const Command& c) {
    std::string synopsis = c.synopsis;
    for (std::size_t at = synopsis.find('\n'); at != std::string::npos; at = synopsis.find('\n', at + 1))
        synopsis.erase(at + 1, std::min(SHIFT, synopsis.find_first_not_of(' ', at + 1) - (at + 1)));
    return "  korva-font " + synopsis + "\n      " + c.summary + "\n";
}

std::string usage() {
    std::string text = "usage: korva-font COMMAND ARGS...  (korva-font COMMAND --help for more)\n";
    for (const Command& c : commands()) text += summary_line(c);
    text +=
        "  korva-font --version\n"
        "Exit 0 on success, 1 when the answer is no (problems found, files differ),\n"
        "2 for usage errors and unreadable input.\n";
    return text;
}

}  // namespace

int run_tool(std::span<const std::string> args, const char* version) {
    if (args.empty()) {
        host::write_stderr(usage());
        return cli::EXIT_USAGE;
    }
    if (args[0] == "--help" || args[0] == "-h") return cli::show_help(usage().c_str());
    if (args[0] == "--version") return cli::show_help(("korva-font " + std::string(version) + "\n").c_str());
    for (const Command& c : commands()) {
        if (args[0] != c.name) continue;
        OwnedContext<cli::CommandState> state;
        return run_command(c, args.subspan(1));
    }
    host::write_stderr("korva-font: unknown command \"" + printable(args[0]) + "\"\n" + usage());
    return cli::EXIT_USAGE;
}
