#include "fonttool/commands.h"
#include "fonttool/import_cli.h"
#include "formats/lff/lff_font.h"
#include "formats/lff/lff_glyphs.h"

namespace {

constexpr const char* USAGE =
    "usage: korva-font from-lff FILE.lff -o FONT.FNT [--grid WxH] [--range FIRST-LAST]\n"
    "                           [--encoding cp437|latin1]\n"
    "Converts a LibreCAD font: each glyph becomes the symbol of its character's code in\n"
    "the code page (default cp437), the symbols running from the lowest code present to\n"
    "the highest. References to other glyphs are drawn in; arcs become chords within\n"
    "0.01 units of the arc (letters are 9 high). Without --grid the grid is chosen so\n"
    "that every point keeps its place where the coordinates sit on a common unit,\n"
    "otherwise at most 254 units and the points are rounded; points moved and merged\n"
    "are counted. A font that to-lff wrote goes back onto its own grid. Glyphs outside\n"
    "the code page or --range are named and left out; what does not fit a font is\n"
    "refused with a --range that would fit. Lines LibreCAD reads leniently are named.\n"
    "A coordinate (or an arc's reach) beyond 1000 units of the origin and UTF-16 text\n"
    "are refused with their line and column; a glyph is cut at 20000 points with its\n"
    "references, and the font refused past 4000000 points in all.\n";

void say_notes(const std::string& path, const LffNotes& notes) {
    for (const TextError& n : notes.kept)
        cli::say(path + ":" + std::to_string(n.line) + ":" + std::to_string(n.column) + ": " + n.message);
    if (notes.more > 0) cli::say(path + ": and " + std::to_string(notes.more) + " more such line(s)");
}

}  // namespace

int from_lff_command(CommandArgs args) {
    if (cli::wants_help(args)) return cli::show_help(USAGE);
    cli::Parsed p;
    if (!cli::parse("from-lff", args, IMPORT_OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error("from-lff", "give one .lff file and -o FONT.FNT");
    ImportOptions options;
    if (!import_options_of("from-lff", p, options)) return cli::EXIT_USAGE;
    const std::string& path = p.operands[0];
    std::string text;
    if (!cli::read_text(path, text)) return cli::EXIT_USAGE;
    LffFont font;
    LffNotes notes;
    TextError error;
    if (!read_lff(text, font, notes, error)) {
        cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message);
        return cli::EXIT_USAGE;
    }
    say_notes(path, notes);
    StrokeSource source;
    std::vector<std::string> drawn;
    std::string problem;
    const bool expanded = stroke_source_of(font, source, drawn, problem);
    for (const std::string& line : drawn) cli::say(path + ": " + line);
    if (!expanded) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    if (const auto korva = korva_line_of(lff_header_value(font, KORVA_LINE_KEY)); korva && !options.grid) {
        ImportOptions own = options;
        if (place_on_korva_grid(*korva, source, own)) {
            if (p.has("--encoding")) own.encoding = options.encoding;
            options = own;
        } else {
            cli::say(path + ": a glyph has no column in the Korva line: the grid is found anew");
        }
    }
    return write_imported_font(path, source, options, p.value("-o"));
}
