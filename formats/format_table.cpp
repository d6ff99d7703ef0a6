#include "formats/format_table.h"

#include "formats/hershey/hershey_font.h"
#include "formats/lff/lff_font.h"
#include "formats/svgfont/svg_font.h"

namespace {

// What from-NAME and to-NAME --help say below their usage lines.
constexpr const char* FROM_HERSHEY_HELP =
    "Converts a Hershey font: its glyphs become symbols in file order from code 32.\n"
    "Without --grid the grid is chosen so that every point keeps its place (y turned\n"
    "upward); pen-ups between strokes that meet are dropped, as the editor's tidy-up\n"
    "does. With --grid the points are rescaled as the editor rescales a font, and the\n"
    "points moved or merged are counted. More glyphs than the codes from the first\n"
    "code to 255 hold (224 from code 32), or coordinates no grid holds, are refused.\n"
    "The font records its baseline, 9 units below the glyph origin where Hershey's\n"
    "letters stand, so that text and the other writers set them on it.\n"
    "  --range FIRST-LAST   only the symbols of codes FIRST to LAST, as in from-svgfont\n"
    "                       and from-lff; the glyphs of other codes are named and left out\n"
    "  --glyphs FIRST-LAST  only the glyphs FIRST to LAST of the file, counted from 1\n"
    "                       (what --range meant before it counted codes)\n"
    "  --first-code N       the first symbol's code, 1 to 255 (default 32)\n";

constexpr const char* TO_HERSHEY_HELP =
    "Writes the font's symbols as Hershey glyphs, one a line, y turned downward about\n"
    "the font's reference point. A font made by from-hershey gets its glyph numbers\n"
    "and bounds back; others are numbered from 1 and bounded by their grid. Blocks\n"
    "are written as their outlines, and said so.\n";

constexpr const char* FROM_SVGFONT_HELP =
    "Converts an SVG font (as Inkscape's Hershey Text reads them): each glyph becomes the\n"
    "symbol of its character's code in the code page (default cp437), the symbols\n"
    "running from the lowest code present to the highest. Subpaths become strokes;\n"
    "curves are flattened within 1/1000 of the em. Without --grid the grid is chosen so\n"
    "that every point keeps its place where the coordinates sit on a common unit,\n"
    "otherwise at most 254 units and the points are rounded; points moved and merged\n"
    "are counted. Glyphs without a character, repeated, or outside --range are named and\n"
    "left out; what does not fit a font is refused with a --range that would fit.\n"
    "A coordinate or advance beyond 100 em of the origin (held between 1000 and\n"
    "10000000 units) and UTF-16 text are refused with their line and column.\n";

constexpr const char* TO_SVGFONT_HELP =
    "Writes the font as an SVG font that Inkscape's Hershey Text extension reads: one\n"
    "glyph per symbol with a character in the code page (default the font's own, cp437\n"
    "for a font that names none), coordinates in grid units from the symbol's left edge\n"
    "and the baseline (the row the font's source set its letters on, or --baseline ROW),\n"
    "y upward. units-per-em makes the capital height (the H's) 0.6615 of the em, as in\n"
    "Inkscape's Hershey fonts, so a font size sets the same capitals whatever font the\n"
    "font came from. Each stroke is\n"
    "an open subpath, a block the outline of its rectangle. Advances are the font's\n"
    "own where it kept them from its source, else the ink's width plus a letter\n"
    "spacing of a tenth of the grid height; an empty symbol advances half of it.\n";

constexpr const char* FROM_LFF_HELP =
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

constexpr const char* TO_LFF_HELP =
    "Writes the font as a LibreCAD font, each symbol the glyph of its code's character\n"
    "in the code page (default the font's own, cp437 for a font that names none). Scaled\n"
    "so that the capital height is 9 (the H's height, or the grid's height above the\n"
    "baseline); each glyph's ink starts at x = 0, the baseline (the row the font's source\n"
    "set its letters on, else its reference row, or the grid row given) at y = 0. Blocks\n"
    "become their outline and hatching one grid unit apart.\n"
    "LetterSpacing and WordSpacing make LibreCAD set the font's own advances (exactly\n"
    "where they follow the ink; the symbols that differ are counted). A \"# Korva:\" line\n"
    "takes the font back onto its own grid in from-lff.\n";

constexpr const char* HERSHEY_ENDINGS[] = {".jhf"};
constexpr const char* LFF_ENDINGS[] = {".lff"};
constexpr const char* SVGFONT_ENDINGS[] = {".svg"};

constexpr Format FORMATS[] = {
    {"hershey", HERSHEY_ENDINGS, "a Hershey font", false, false, read_hershey_font, FROM_HERSHEY_HELP,
     write_hershey_font, TO_HERSHEY_HELP},
    {"svgfont", SVGFONT_ENDINGS, "an SVG font", true, true, read_svg_font_file, FROM_SVGFONT_HELP,
     write_svg_font_file, TO_SVGFONT_HELP},
    {"lff", LFF_ENDINGS, "a LibreCAD font", true, true, read_lff_font, FROM_LFF_HELP, write_lff_font, TO_LFF_HELP},
};

}  // namespace

std::span<const Format> formats() { return FORMATS; }

const Format* format_named(std::string_view name) {
    for (const Format& f : FORMATS)
        if (name == f.name) return &f;
    return nullptr;
}
