/*
 * Builds the table of sub-commands: for each a name, usage line, help text, accepted options,
 * operand rule and the function that runs it. Some rows are written out; the others are made from
 * the format table, a from- row where a format can be read and a to- row where it can be written.
 * Help and synopsis are only text, while parsing goes by the option arrays, so an option has to be
 * changed in both places. Rows hold spans into constant arrays, which therefore need static
 * lifetime, but own the strings made per format.
 */
#include "fonttool/command_table.h"

#include <string>
#include <string_view>
#include <vector>

#include "fonttool/import_cli.h"
#include "formats/format_table.h"

// The commands' own work, each in its NAME_command.cpp.
int check_command(const cli::Invocation& call);
int dump_command(const cli::Invocation& call);
int build_command(const cli::Invocation& call);
int diff_command(const cli::Invocation& call);
int render_command(const cli::Invocation& call);
// from-FORMAT and to-FORMAT, for the format the name gives (formats/format_table.h).
int from_format_command(const cli::Invocation& call);
int to_format_command(const cli::Invocation& call);
int text_command(const cli::Invocation& call);
// The browser's page has no FreeType, so no from-outline: its command, help, options
// and entry in the table are left out there.
#ifndef __EMSCRIPTEN__
int from_outline_command(const cli::Invocation& call);
#endif

namespace {

// The usage line is not part of the help texts: help_text puts it in front. Neighbouring literals
// are joined with nothing between them, so each printed line needs its own \n; a literal without
// one runs on into the next.
constexpr const char* CHECK_HELP =
    "Checks each font as the editor's reader does, then flags what the reader lets\n"
    "through: point lists not in tidy form, points outside the grid, odd control\n"
    "words, width entries other than h_resolution, used_size and span fields that\n"
    "disagree with the data, bytes left in gaps, a damaged font record (which is then\n"
    "not used). A font set (a folder of .FNT pages) is checked page by page, each\n"
    "finding naming its page (and the character, where the page's record gives it),\n"
    "then as one font: two pages holding one character are refused, naming both.\n"
    "One line per finding on standard\n"
    "error. Exit 0 when nothing is found, 1 when something is, 2 when a file cannot\n"
    "be read.\n"
    "  --quiet   print nothing; the exit code alone answers\n";

constexpr const char* DUMP_HELP =
    "Writes the font as text: header fields by name, other bytes by offset, one\n"
    "block per symbol with its index, code, width entry, offset entry and point\n"
    "words (x,y  up  block  end). \"korva-font build\" turns the text back into the\n"
    "same file, byte for byte.\n"
    "  -o OUT   write to OUT instead of standard output\n";

constexpr const char* BUILD_HELP =
    "Builds the font file a text written by \"korva-font dump\" describes. A text\n"
    "error names its line and column; a file the editor's reader would refuse is not\n"
    "written.\n";

// The exit codes quoted are those of EXIT_YES, EXIT_NO and EXIT_USAGE, so text and constants have
// to change together; CHECK_HELP quotes them too.
constexpr const char* DIFF_HELP =
    "Shows on standard output how font B differs from font A: header fields by name,\n"
    "other bytes by offset, then symbol by symbol the code, width and offset entries\n"
    "and the point words (\"- \" only in A, \"+ \" only in B). Where A or B is a font\n"
    "set (a folder of .FNT pages), the two are compared character by character: each\n"
    "character only in one, and each whose grid or point words differ, named as\n"
    "U+HHHH with its page and code in A and in B. Exit 0 when the fonts\n"
    "are the same, 1 when they differ, 2 when one cannot be read.\n";

// The ranges and defaults of --cell and --columns are plain text here. An OptionSpec carries no
// range, so they have to agree with the command's own checks.
constexpr const char* RENDER_HELP =
    "Draws every symbol on its grid with its index and code, or the STRING set in the\n"
    "font, as the editor draws it: a PNG, or an SVG of open polylines and block\n"
    "rectangles (chosen by the name's ending). A font set (a folder of .FNT pages whose\n"
    "records name a Unicode base) draws every page's symbols in the order of their\n"
    "characters, each labelled with its index on its page and its character (0:U+0410).\n"
    "  --text STRING  draw the UTF-8 STRING instead of the sheet, by the glyph metrics,\n"
    "                 each character from the page that holds it (U+0001 to U+001F\n"
    "                 the codes 1 to 31 of a font without a Unicode base)\n"
    "  --monospace    every symbol of the STRING at the grid's pitch\n"
    "  --no-kerning   the STRING without the font's kerning pairs\n"
    "  --cell N       pixels between grid nodes, 1 to 64 (default: about 96 pixels a grid)\n"
    "  --dots         draw the grid nodes\n"
    "  --columns N    symbols a row, 1 to 255 (default 16)\n";

#ifndef __EMSCRIPTEN__
// The declaration, help, options and row share one condition, since the row names the other three
// and cannot compile without them.
constexpr const char* FROM_OUTLINE_HELP =
    "Converts an outline font (TrueType, OpenType, a face of a collection with --index,\n"
    "counted from 0) into a single-line font: each glyph of a character of the code page\n"
    "(with --encoding or --range; without them every character the font maps, a font set\n"
    "where cp437 cannot hold them) becomes the centre line of its filled area, the medial axis of the\n"
    "outline (curves flattened within 1/1000 of the em). Branches that only reach into\n"
    "corners and round caps, whose ink reaches less than 1/16 of the stem width past\n"
    "their junction's circle (--stem in font units, or auto: twice the inscribed radius\n"
    "there), are pruned; the rest is straightened inside each junction's circle, joined\n"
    "into as few lines as the drawing allows (crossing strokes run through whole), square\n"
    "ends and ends cut askew drawn out to the outline (round caps end at their centre),\n"
    "a dot wider than the font's pen (half its usual stem, or of --stem) drawn as the\n"
    "loop that pen fills it with, and so a round head a stroke ends in (a comma's), and\n"
    "simplified within 3/1000 of the em. Glyphs are\n"
    "placed as the other converters place them, each keeping the font's advance. One line\n"
    "per glyph tells what was pruned and joined, and names each glyph whose centre line is\n"
    "unreliable (a stem thinner than a grid unit, an outline touching itself). Finish the\n"
    "font in the editor.\n";
#endif

constexpr const char* TEXT_HELP =
    "Sets the STRINGs (or the lines of a UTF-8 file, - standard input) in the font as pen\n"
    "paths for a plotter, engraver or cutter, each STRING a line, by the glyph metrics: a\n"
    "symbol's own advance where its source gave one, else its ink's width plus the letter\n"
    "spacing. The font may be a set, a folder of .FNT pages: each character is taken from\n"
    "the page that holds it with that page's metrics, kerned by that page's pairs or, next\n"
    "to a character of another page, by its pairs across pages. A backslash is a backslash\n"
    "unless --escapes is given. The output's ending chooses the format: SVG in\n"
    "millimetres, strokes only, one path a line; HPGL (.hpgl, .plt) at 40 units a\n"
    "millimetre; G-code (.gcode, .nc, .ngc) in millimetres, absolute; DXF (.dxf) R12 in\n"
    "millimetres. -o - writes standard output, SVG unless --format says. The strokes are\n"
    "drawn in the order that keeps the pen's travel short, those meeting end to start in\n"
    "one pen-down run. Blocks are drawn as their outline and hatching, a line across each\n"
    "pen width of its height (at most 1000 a block). A text of more than 1000000\n"
    "characters, or that would draw more than 2000000 segments, is refused before any is\n"
    "drawn. \"--\" ends the options, so that a STRING may begin with \"-\".\n"
    "  --format svg|hpgl|gcode|dxf  the format, whatever the output's name\n"
    "  --file PATH|-      the text from a UTF-8 file or standard input, its lines as lines\n"
    "  --escapes          \\n in the text starts a line and \\\\ is a backslash\n"
    "  --height MM        the capital height: the H's from the baseline to its top (where\n"
    "                     the font has no H, the tallest capital A-Z's; with every capital\n"
    "                     below the baseline the H's own, else the grid above it); default 10\n"
    "  --grid-height MM   the grid's height instead\n"
    "  --spacing MM       letter spacing (default a tenth of the grid's height)\n"
    "  --line-spacing MM  baseline to baseline (default the grid's height)\n"
    "  --width MM         wrap lines at spaces to this width (a longer word stands alone\n"
    "                     on its line, and is named)\n"
    "  --align left|centre|right  each line in the width, else in the widest line\n"
    "  --baseline ROW     the grid row letters stand on (default the row the font's source\n"
    "                     set them on, as the converters record it, else the grid's centre)\n"
    "  --origin baseline|bottom-left  where 0,0 is in HPGL, G-code and DXF: the first\n"
    "                     line's baseline where the text starts (default), or the lower\n"
    "                     left corner of the ink and the lines' grids\n"
    "  --monospace        every symbol at the grid's pitch\n"
    "  --no-kerning       each symbol at its advance, without the font's kerning pairs\n"
    "  --pen MM           pen width: the SVG stroke and the hatching's pitch (default 0.3)\n"
    "  --encoding cp437|latin1  characters to symbol codes (default the font's own page,\n"
    "                     cp437 for a font that names none); not for a set, whose pages\n"
    "                     name their characters themselves\n"
    "  --force-encoding   take --encoding although the font names another page\n"
    "  --missing skip|box a character the font has no symbol for (or an empty one) is left\n"
    "                     out or drawn as a box; without it the text is refused, naming\n"
    "                     each such character's place and code\n"
    "  --no-optimise      the strokes in the font's order (still joined end to start)\n"
    "G-code: the pen goes up and down as Z moves, or as commands where both are given;\n"
    "rapid moves only with the pen up, the end with the pen up at the origin:\n"
    "  --z-up MM (default 5, above --z-down)  --z-down MM (default 0)\n"
    "  --feed MM/MIN (default 1000)  --plunge-feed MM/MIN (down in Z; default feed / 3)\n"
    "  --pen-up CMD  --pen-down CMD   as --pen-up M5 --pen-down \"M3 S1000\"\n";

// Below the help of each format whose glyphs carry characters.
constexpr const char* FONT_SET_HELP =
    "With --encoding or --range the glyphs become one font. Otherwise they do where each\n"
    "has a cp437 code and one font holds them; else they become a font set: a folder of\n"
    "pages (FONT/ for -o FONT.FNT; -o DIR/ always takes a set), one a block of 128\n"
    "characters (halved where it does not fit), named U0000.FNT, U0100.FNT ..., all on\n"
    "one grid, each page's record its characters and kerning. Nothing is written on a\n"
    "refusal; a folder holding a .FNT page the set does not write is refused.\n";

constexpr cli::OptionSpec CHECK_OPTIONS[] = {{"--quiet", false}};
constexpr cli::OptionSpec OUTPUT_OPTION[] = {{"-o", true}};
// The bool decides how parse reads what follows: were --dots true, it would swallow the next
// argument, and were --cell false, its number would become a second operand and break the rule of
// one.
constexpr cli::OptionSpec RENDER_OPTIONS[] = {
    {"-o", true}, {"--text", true}, {"--cell", true}, {"--dots", false}, {"--columns", true}, {"--monospace", false},
    {"--no-kerning", false}};
// A negative number needs no special care: in "--z-down -2" the -2 is taken as the value and not
// looked up as an option.
constexpr cli::OptionSpec TEXT_OPTIONS[] = {
    {"-o", true},           {"--height", true}, {"--spacing", true}, {"--line-spacing", true},
    {"--baseline", true},   {"--monospace", false}, {"--pen", true}, {"--encoding", true},
    {"--z-up", true},       {"--z-down", true}, {"--feed", true},    {"--pen-up", true},
    {"--pen-down", true},   {"--format", true}, {"--plunge-feed", true}, {"--no-optimise", false},
    {"--align", true},      {"--width", true},  {"--file", true},    {"--escapes", false},
    {"--grid-height", true}, {"--origin", true}, {"--missing", true}, {"--force-encoding", false},
    {"--no-kerning", false}};

#ifndef __EMSCRIPTEN__
constexpr cli::OptionSpec FROM_OUTLINE_OPTIONS[] = {{"-o", true},       {"--grid", true},  {"--range", true},
                                       {"--encoding", true}, {"--stem", true}, {"--index", true}};
#endif

// Options of the format commands, by what the format's glyphs carry.
constexpr cli::OptionSpec FROM_NUMBERED_OPTIONS[] = {
    {"-o", true}, {"--grid", true}, {"--range", true}, {"--glyphs", true}, {"--first-code", true}, {"--map", true}};
constexpr cli::OptionSpec TO_CHARACTERS_OPTIONS[] = {{"-o", true}, {"--encoding", true}, {"--force-encoding", false}};
// The options of the arrays above and below together, written out because a span needs one
// contiguous array; an option added to either belongs here too.
constexpr cli::OptionSpec TO_CHARACTERS_ON_BASELINE_OPTIONS[] = {
    {"-o", true}, {"--encoding", true}, {"--force-encoding", false}, {"--baseline", true}};
constexpr cli::OptionSpec TO_ON_BASELINE_OPTIONS[] = {{"-o", true}, {"--baseline", true}};

// A synopsis line breaks before an option that would pass this column of the usage line.
constexpr std::size_t SYNOPSIS_COLUMNS = 90;
// 18 characters, used only to measure. The text printed comes from help_text, so both have to say
// the same or the breaks and indents go wrong.
constexpr std::string_view USAGE_LEAD = "usage: korva-font ";

// "NAME OPERANDS" and the options, broken as the usage line wants them: a continuation
// line starts under the operands.
std::string synopsis_of(const std::string& name, const std::string& operands, const std::vector<std::string>& options) {
    // For render this is 18 + 6 + 1 = 25, the column where FILE|SET begins.
    const std::size_t indent = USAGE_LEAD.size() + name.size() + 1;
    std::string text = name + " " + operands;
    // For render this starts at 18 + 34 = 52. Its first option group has 44 characters, and 52 + 1
    // + 44 = 97 passes 90, so it moves to a new line and ends at 25 + 44 = 69. [--cell N] brings
    // that to 80 and [--dots] to 89, still within; [--columns N] would reach 103 and starts a
    // third line.
    std::size_t column = USAGE_LEAD.size() + text.size();
    for (const std::string& option : options) {
        // The 1 is the space before the entry. An entry is not split, so a bracketed group stays
        // together, and one too long for a line gets its own and runs past the limit.
        if (column + 1 + option.size() > SYNOPSIS_COLUMNS) {
            text += "\n" + std::string(indent, ' ') + option;
            column = indent + option.size();
        } else {
            text += " " + option;
            column += 1 + option.size();
        }
    }
    return text;
}

// The row for reading a format. Its name matters beyond the help: these rows share one function,
// which is handed no Format, only the call whose command field holds this name.
Command from_command(const Format& f) {
    // The format needs at least one extension; the first is the one shown in the usage and the
    // error, joined to FILE as it stands, so it has to bring its own dot.
    const std::string name = std::string("from-") + f.name, ending = f.extensions[0];
    std::vector<std::string> options = {"[--grid WxH]", "[--range FIRST-LAST]"};
    // Where glyphs carry characters, an encoding can give them their codes; where they are only
    // numbered, the user picks the glyphs and says which codes they get.
    if (f.characters)
        options.push_back("[--encoding cp437|latin1]");
    else
        options.insert(options.end(), {"[--glyphs FIRST-LAST]", "[--first-code N]", "[--map FILE]"});
    // The values follow the order of Command's fields. One branch of the options is made a span
    // explicitly, which gives the conditional a type the other array converts to.
    return {name,
            synopsis_of(name, "FILE" + ending + " -o FONT.FNT", options),
            std::string(f.title) + " as a font",
            std::string(f.read_help) + (f.characters ? FONT_SET_HELP : ""),
            f.characters ? std::span<const cli::OptionSpec>(IMPORT_OPTIONS) : FROM_NUMBERED_OPTIONS,
            {1, 1, true, "give one " + ending + " file and -o FONT.FNT"},
            from_format_command};
}

// The row for writing a format, built the same way with the to- prefix; here the font is the
// operand and the other format's file goes to -o.
Command to_command(const Format& f) {
    const std::string name = std::string("to-") + f.name, ending = f.extensions[0];
    std::vector<std::string> options;
    // One entry rather than two, so synopsis_of cannot put a line break between --encoding and the
    // --force-encoding nested in it.
    if (f.characters) options.push_back("[--encoding cp437|latin1 [--force-encoding]]");
    if (f.baseline) options.push_back("[--baseline ROW]");
    std::span<const cli::OptionSpec> specs = OUTPUT_OPTION;
    // The case of both has to be tested first: the test for characters alone would take it, and
    // --baseline would be refused as unknown although the synopsis shows it. With neither, -o
    // alone remains.
    if (f.characters && f.baseline)
        specs = TO_CHARACTERS_ON_BASELINE_OPTIONS;
    else if (f.characters)
        specs = TO_CHARACTERS_OPTIONS;
    else if (f.baseline)
        specs = TO_ON_BASELINE_OPTIONS;
    return {name,
            synopsis_of(name, "FONT.FNT|SET/ -o FILE" + ending, options),
            std::string("the font as ") + f.title,
            f.write_help,
            specs,
            {1, 1, true, "give one font file and -o FILE" + ending},
            to_format_command};
}

}  // namespace

// The table is built anew on each call, so a caller that picks a row must keep the vector alive
// while it uses the row.
std::vector<Command> commands() {
    // An operand rule gives min, max, whether -o is needed, and the message for breaking it. diff
    // has no options at all, so even -o is unknown to it; dump knows -o but may go without.
    std::vector<Command> all = {
        {"check", "check [--quiet] FILE|SET/...", "the reader's refusals and what else looks wrong", CHECK_HELP,
         CHECK_OPTIONS, {1, ANY_NUMBER, false, "no file given"}, check_command},
        {"dump", "dump FILE [-o OUT]", "the font as readable text", DUMP_HELP, OUTPUT_OPTION,
         {1, 1, false, "give one font file"}, dump_command},
        {"build", "build TEXT -o FILE", "the font file of a dump, byte for byte", BUILD_HELP, OUTPUT_OPTION,
         {1, 1, true, "give one text file and -o FILE"}, build_command},
        {"diff", "diff A B", "what differs, field by field and point by point", DIFF_HELP, {},
         {2, 2, false, "give two font files"}, diff_command},
        {"render",
         synopsis_of("render", "FILE|SET -o OUT.png|OUT.svg",
                     {"[--text STRING [--monospace] [--no-kerning]]", "[--cell N]", "[--dots]", "[--columns N]"}),
         "a sheet of every symbol, or a STRING set in the font (PNG or SVG)", RENDER_HELP, RENDER_OPTIONS,
         {1, 1, true, "give one font file and -o OUT"}, render_command},
    };
    // Each format's commands, in the order of FORMATS.
    for (const Format& f : formats()) {
        // A format gets two rows, one or none, as it has read and write; for one with both, from-
        // comes before to-.
        if (f.read) all.push_back(from_command(f));
        if (f.write) all.push_back(to_command(f));
    }
#ifndef __EMSCRIPTEN__
    // The synopsis is broken by hand instead of by synopsis_of, its second line indented by 18 +
    // 12 + 1 = 31 to start under the operands; a change of the name's length moves that.
    all.push_back({"from-outline",
                   "from-outline FONT.ttf|.otf -o OUT.FNT [--range FIRST-LAST] [--grid WxH]\n"
                   "                               [--stem auto|UNITS] [--index N] [--encoding cp437|latin1]",
                   "an outline font's centre lines as a font", FROM_OUTLINE_HELP, FROM_OUTLINE_OPTIONS,
                   {1, 1, true, "give one .ttf or .otf file and -o FONT.FNT"}, from_outline_command});
#endif
    // The minimum of 1 is the font alone, since with --file the text is not an operand; the number
    // of STRINGs has no limit. run_command thus lets a line with just a font and -o through, and
    // noticing that no text was given is left to text_command.
    all.push_back({"text", "text FONT.FNT|SET STRING...|--file PATH|- -o OUT.svg|OUT.hpgl|OUT.gcode|OUT.dxf|- [options]",
                   "STRINGs set in the font as pen paths for a plotter or engraver", TEXT_HELP, TEXT_OPTIONS,
                   {1, ANY_NUMBER, true, "give a font file, the text and -o OUT"}, text_command});
    return all;
}
