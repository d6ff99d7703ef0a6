#include <cmath>
#include <memory>

#include "fonttool/command.h"
#include "fonttool/import_cli.h"
#include "formats/outline/outline_source.h"

int from_outline_command(const cli::Invocation& call) {
    const cli::Parsed& p = call.parsed;
    ImportOptions options;
    if (!import_options_of("from-outline", p, options)) return cli::EXIT_USAGE;
    int index = 0;
    if (!cli::number_option(p, "from-outline", "--index", 0, 65535, index)) return cli::EXIT_USAGE;
    CentreLineOptions lines;
    if (p.has("--stem") && p.value("--stem") != "auto") {
        int stem = 0;
        if (!cli::number_option(p, "from-outline", "--stem", 1, 65535, stem)) return cli::EXIT_USAGE;
        lines.stem = stem;
    }
    const std::string& path = p.operands[0];
    std::string bytes;
    if (!cli::read_text(path, bytes)) return cli::EXIT_USAGE;
    // A code page or a range asked for makes one font of those codes; else every
    // character the font maps goes in, one font or a set as they need.
    const bool single_page = p.has("--encoding") || p.has("--range");
    OutlineFont font;
    std::vector<std::string> notes;
    std::string error;
    if (!read_outline_font(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), index,
                           single_page ? std::optional(options.encoding) : std::nullopt, options.range, font, notes,
                           error)) {
        cli::say(path + ": " + error);
        return cli::EXIT_USAGE;
    }
    for (const std::string& line : notes) cli::say(path + ": " + line);
    lines.simplify = OUTLINE_SIMPLIFY_OF_EM * font.units_per_em;
    std::vector<OutlineGlyphReport> reports;
    const StrokeSource source = centre_line_source(font, lines, reports);
    // The grid the import will choose tells which stems are thinner than its unit.
    const double scale = imported_scale(source, options, p.value("-o"), single_page);
    for (const OutlineGlyphReport& r : reports)
        if (const std::string line = report_line(r, font.units_per_em, scale); !line.empty()) cli::say(path + ": " + line);
    return write_imported_font(path, source, options, p.value("-o"), single_page);
}
