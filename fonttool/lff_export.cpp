/*
 * Loads a font, has lff_of_font turn it into an LffFont and writes the text the caller's writer
 * makes of that. The command name, help text and file ending are arguments too, so the commands
 * sharing this differ in nothing else here. The options are checked before the font is loaded.
 */
#include "fonttool/lff_export.h"

#include <charconv>
#include <memory>

#include "fonttool/cli.h"
#include "formats/lff/lff_font.h"
#include "host/path_parts.h"

namespace {

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}, {"--encoding", true}, {"--baseline", true}};

}  // namespace

int export_lff_command(const char* command, CommandArgs args, const char* usage, const char* file_kind,
                       LffTextWriter write) {
    // Help is looked for first, as the checks below would refuse a call without a font file and
    // -o.
    if (cli::wants_help(args)) return cli::show_help(usage);
    cli::Parsed p;
    if (!cli::parse(command, args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error(command, std::string("give one font file and -o FILE") + file_kind);
    Encoding encoding = DEFAULT_ENCODING;
    if (p.has("--encoding")) {
        const auto e = encoding_named(p.value("--encoding"));
        if (!e) return cli::usage_error(command, "--encoding takes cp437 or latin1");
        encoding = *e;
    }
    // Left empty without --baseline, so that lff_of_font can tell no choice from row 0.
    std::optional<double> baseline;
    if (p.has("--baseline")) {
        int row = 0;
        const std::string text = p.value("--baseline");
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
        // from_chars stops at the first character it cannot use, so end must have reached the end
        // of the text: "7x" reads as 7 but is refused, as are "+7" and an empty value.
        if (ec != std::errc() || end != text.data() + text.size() || row < 0 || row > MAX_GRID)
            return cli::usage_error(command, "--baseline takes a grid row, as 7");
        baseline = row;
    }
    const std::string& path = p.operands[0];
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    std::vector<std::string> notes;
    const LffFont lff = lff_of_font(*font, split_path(path).base, encoding, baseline, notes);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    return cli::write_output(p.value("-o"), write(lff)) ? cli::EXIT_YES : cli::EXIT_USAGE;
}
