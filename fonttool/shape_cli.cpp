/*
 * Turns one font file into shapes, or one shape file back into a font, with ShapeForm choosing the
 * text or the compiled reader and writer while the rest of each path is shared. Export runs from
 * options to font model to ShapeFont to writer; import runs from options to file bytes to
 * ShapeFont to StrokeSource to the font writer. A step that fails ends the command with
 * EXIT_USAGE, so the output is written only after what comes before it has succeeded.
 */
#include "fonttool/shape_cli.h"

#include <memory>

#include "fonttool/cli.h"
#include "fonttool/encoding_option.h"
#include "fonttool/import_cli.h"
#include "formats/shapefont/shape_glyphs.h"
#include "host/path_parts.h"

namespace {

constexpr cli::OptionSpec EXPORT_OPTIONS[] = {{"-o", true}, {"--encoding", true}, {"--baseline", true}};

std::string fault_text(const std::string& path, const ShapeError& e, ShapeForm form) {
    std::string where = form == ShapeForm::text && e.line > 0 ? path + ":" + std::to_string(e.line) + ": " : path + ": ";
    if (e.number >= 0) where += "shape " + std::to_string(e.number) + ", ";
    where += "byte " + std::to_string(e.offset) + (form == ShapeForm::text && e.number >= 0 ? " of its definition" : "");
    return where + ": " + e.message;
}

}  // namespace

int export_shapes(const char* command, CommandArgs args, ShapeForm form, const char* usage) {
    if (cli::wants_help(args)) return cli::show_help(usage);
    cli::Parsed p;
    if (!cli::parse(command, args, EXPORT_OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error(command, std::string("give one font file and -o FILE.") +
                                             (form == ShapeForm::text ? "shp" : "shx"));
    Encoding encoding = DEFAULT_ENCODING;
    if (!encoding_option(command, p, encoding)) return cli::EXIT_USAGE;
    // The option's range starts at 0, so -1 can only mean that --baseline was not given; row 0 is
    // a real baseline and must not be taken for none.
    int row = -1;
    if (!cli::number_option(p, command, "--baseline", 0, MAX_GRID, row)) return cli::EXIT_USAGE;
    const std::optional<double> baseline = row >= 0 ? std::optional<double>(row) : std::nullopt;
    const std::string& path = p.operands[0];
    const auto font = std::make_unique<SymbolFont>();
    if (!cli::load_font_model(path, *font)) return cli::EXIT_USAGE;
    ShapeFont shapes;
    std::vector<std::string> notes;
    std::string problem;
    const bool made = shape_font_of(*font, split_path(path).base, encoding, baseline, shapes, notes, problem);
    // Notes come before the result is checked, so a refused font still shows what was noted on the
    // way.
    for (const std::string& note : notes) cli::say(path + ": " + note);
    if (!made) {
        cli::say(path + ": refused: " + problem);
        return cli::EXIT_USAGE;
    }
    const bool written = form == ShapeForm::text ? cli::write_output(p.value("-o"), write_shp(shapes))
                                                 : cli::write_output(p.value("-o"), write_shx(shapes));
    return written ? cli::EXIT_YES : cli::EXIT_USAGE;
}

int import_shapes(const char* command, CommandArgs args, ShapeForm form, const char* usage) {
    if (cli::wants_help(args)) return cli::show_help(usage);
    cli::Parsed p;
    if (!cli::parse(command, args, IMPORT_OPTIONS, p)) return cli::EXIT_USAGE;
    if (p.operands.size() != 1 || !p.has("-o"))
        return cli::usage_error(command, std::string("give one .") + (form == ShapeForm::text ? "shp" : "shx") +
                                             " file and -o FONT.FNT");
    ImportOptions options;
    if (!import_options_of(command, p, options)) return cli::EXIT_USAGE;
    const std::string& path = p.operands[0];
    std::string bytes;
    if (!cli::read_text(path, bytes)) return cli::EXIT_USAGE;
    ShapeFont font;
    ShapeError fault;
    if (form == ShapeForm::text) {
        TextError error;
        if (!read_shp(bytes, font, error)) {
            cli::say(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message);
            return cli::EXIT_USAGE;
        }
    } else if (!read_shx(bytes, font, fault)) {
        cli::say(fault_text(path, fault, form));
        return cli::EXIT_USAGE;
    }
    StrokeSource source;
    std::vector<std::string> notes;
    // This stage reports through the same ShapeError for both forms, which is why fault is
    // declared outside the branch for compiled files.
    const bool drawn = stroke_source_of(font, options.encoding, source, notes, fault);
    for (const std::string& note : notes) cli::say(path + ": " + note);
    if (!drawn) {
        cli::say(fault_text(path, fault, form));
        return cli::EXIT_USAGE;
    }
    // A grid given in the options wins: the shapes' own grid is tried only without one, and the
    // message is said only when that attempt fails and the first shape's name carries the marker.
    if (!options.grid && !place_on_shape_grid(font, source, options) && font.shapes.front().name.find("(Korva grid") != std::string::npos)
        cli::say(path + ": a shape has no column in its name: the grid is found anew");
    return write_imported_font(path, source, options, p.value("-o"));
}
