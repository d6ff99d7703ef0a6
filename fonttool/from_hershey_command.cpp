#include <memory>

#include "font/font_file.h"
#include "fonttool/cli.h"
#include "fonttool/commands.h"
#include "fonttool/hershey_font.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font from-hershey FILE.jhf -o FONT.FNT [--grid WxH]\n"
    "Converts a Hershey font: its glyphs become symbols in file order from code 32.\n"
    "Without --grid the grid is chosen so that every point keeps its place (y turned\n"
    "upward); pen-ups between strokes that meet are dropped, as the editor's tidy-up\n"
    "does. With --grid the points are rescaled as the editor rescales a font, and the\n"
    "points moved or merged are counted. More than 255 glyphs, or coordinates no\n"
    "grid holds, are refused.\n";

constexpr cli::OptionSpec OPTIONS[] = {{"-o", true}, {"--grid", true}};

}  // namespace

int from_hershey_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("from-hershey", args, OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("from-hershey", "give one .jhf file and -o FONT.FNT");
    std::optional<Grid> grid;
    if (p.has("--grid")) {
        grid = grid_named(p.value("--grid"));
        if (!grid) return cli::usage_error("from-hershey", "--grid takes WxH, as 32x32");
    }
    const std::string& path = p.operands[0];
    std::string text;
    if (!cli::read_text(path, text)) return cli::EXIT_USAGE;
    std::vector<HersheyGlyph> glyphs;
    TextError error;
    if (!read_hershey(text, glyphs, error)) {
        cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                 error.message);
        return cli::EXIT_USAGE;
    }
    const auto font = std::make_unique<SymbolFont>();
    HersheyReport report;
    std::string problem;
    if (!font_of_glyphs(glyphs, grid, *font, report, problem)) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    const std::string out = p.value("-o");
    set_font_name(*font, cli::font_name_for(out));
    if (!cli::write_output(out, font_file_image(*font))) return cli::EXIT_USAGE;
    std::string summary = out + ": " + std::to_string(glyphs.size()) + " glyphs on a " +
                          std::to_string(h_resolution(*font)) + " x " + std::to_string(v_resolution(*font)) +
                          " grid";
    if (report.joined > 0)
        summary += ", " + std::to_string(report.joined) + " pen-up(s) dropped where strokes meet";
    if (grid)
        summary += ", " + std::to_string(report.moved) + " point(s) moved and " +
                   std::to_string(report.merged) + " merged by the rescale";
    cli::say(summary);
    return cli::EXIT_YES;
}
