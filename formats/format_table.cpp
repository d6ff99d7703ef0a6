/*
 * Holds the table that ties each font format's name to its file endings, its reader, its writer
 * and the help text of both directions. Callers walk all rows through formats() or pick one with
 * format_named(), then use the function pointers in the row; no font is read or written here.
 * Everything is constant data that lives as long as the program, so pointers into it stay valid.
 * The help texts repeat limits and defaults that the readers and writers apply, so a change there
 * has to be carried over by hand.
 */
#include "formats/format_table.h"

#include "formats/cxf/cxf.h"
#include "formats/hershey/hershey_font.h"
#include "formats/lff/lff_font.h"
#include "formats/shapefont/shape_glyphs.h"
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
    "  --first-code N       the first symbol's code, 1 to 255 (default 32)\n"
    "  --map FILE           give the glyphs characters, a line \"GLYPH_NUMBER U+HHHH\" each\n"
    "                       (# starts a comment); glyphs not in it are named and left out.\n"
    "                       The glyphs then become symbols by their characters, as in\n"
    "                       from-lff: one font where every character has a cp437 code and\n"
    "                       one font holds them, else a font set (a folder of pages)\n";

// Neighbouring literals join into one string with nothing between them, so each piece brings its
// own line break, the last one included. A piece without it would run into the next line of the
// help.
constexpr const char* TO_HERSHEY_HELP =
    "Writes the font's symbols as Hershey glyphs, one a line, y turned downward about\n"
    "the font's reference point. A font made by from-hershey gets its glyph numbers\n"
    "and bounds back; others are numbered from 1 and bounded by their grid. Blocks\n"
    "are written as their outlines, and said so. A font set (SET/, a folder of .FNT\n"
    "pages) is written as one font, its glyphs in character order.\n";

// The bound on coordinates follows the font's em, within limits. An em of 1000 units allows
// 100000; an em of 5 would allow 500 and is raised to 1000; an em of 1000000 would allow 100000000
// and is held at 10000000.
constexpr const char* FROM_SVGFONT_HELP =
    "Converts an SVG font (as Inkscape's Hershey Text reads them): each glyph becomes the\n"
    "symbol of its character's code in the code page (default cp437), the symbols\n"
    "running from the lowest code present to the highest. Subpaths become strokes;\n"
    "curves are flattened within 1/1000 of the em. Without --grid the grid is chosen so\n"
    "that every point keeps its place where the coordinates sit on a common unit,\n"
    "otherwise the points are rounded, onto a grid of at most 254 units fine enough that\n"
    "none moves by more than 1/50 of the capital height where the font fits then; the\n"
    "points moved and merged are counted, and the farthest move. Glyphs without a\n"
    "character, repeated, or outside --range are named and left out; what does not fit\n"
    "one font asked for is refused with a --range that would fit.\n"
    "A coordinate or advance beyond 100 em of the origin (held between 1000 and\n"
    "10000000 units) and UTF-16 text are refused with their line and column.\n";

// The factor 0.6615 turns a capital height into the em: capitals 21 grid units high give 21 /
// 0.6615, about 31.7 units per em. Where a font kept no advances, a grid 40 units high adds a
// letter spacing of 4 to the ink's width.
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
    "spacing of a tenth of the grid height; an empty symbol advances half of it. The\n"
    "font's kerning pairs become <hkern> elements. A font set (SET/, a folder of .FNT\n"
    "pages) is written as one font: every character of every page, as its page's record\n"
    "names it, and the pairs within each page and from it to the others; --encoding is\n"
    "for a font in a code page.\n";

constexpr const char* FROM_LFF_HELP =
    "Converts a LibreCAD font: each glyph becomes the symbol of its character's code in\n"
    "the code page (default cp437), the symbols running from the lowest code present to\n"
    "the highest. References to other glyphs are drawn in; arcs become chords within\n"
    "0.01 units of the arc (letters are 9 high). Without --grid the grid is chosen so\n"
    "that every point keeps its place where the coordinates sit on a common unit,\n"
    "otherwise the points are rounded, onto a grid of at most 254 units fine enough that\n"
    "none moves by more than 1/50 of the capital height where the font fits then; the\n"
    "points moved and merged are counted, and the farthest move. A font that to-lff\n"
    "wrote goes back onto its own grid. Glyphs outside the code page or --range are\n"
    "named and left out; what does not fit one font asked for is refused with a --range\n"
    "that would fit. Lines LibreCAD reads leniently are named.\n"
    "A coordinate (or an arc's reach) beyond 1000 units of the origin and UTF-16 text\n"
    "are refused with their line and column; a glyph is cut at 20000 points with its\n"
    "references, and the font refused past 4000000 points in all.\n";

// A font with capitals 21 grid units high is scaled by 9 / 21, about 0.43, so hatching one grid
// unit apart ends up about 0.43 units apart in the file. The spacing is the 1.0 that
// symbol_polylines passes on, taken before any scaling.
constexpr const char* TO_LFF_HELP =
    "Writes the font as a LibreCAD font, each symbol the glyph of its code's character\n"
    "in the code page (default the font's own, cp437 for a font that names none). A font\n"
    "from a LibreCAD font keeps its own scale, left bearings, LetterSpacing and\n"
    "WordSpacing; any other is scaled so that the capital height is 9 (the font's\n"
    "record's, else measured as text's --height measures it), each glyph's ink or its\n"
    "source's left edge at x = 0. The baseline (the row the font's source set its letters\n"
    "on, else its reference row, or the grid row given) is at y = 0. Blocks become their\n"
    "outline and hatching one grid unit apart.\n"
    "LetterSpacing and WordSpacing make LibreCAD set the font's own advances (exactly\n"
    "where they follow the ink; the symbols that differ are counted). A \"# Korva:\" line\n"
    "takes the font back onto its own grid in from-lff. A font set (SET/, a folder of\n"
    "pages) is written as one font, every character of every page as its page's record\n"
    "names it, scaled and spaced as its first page; it gets no \"# Korva:\" line, which\n"
    "counts the codes of one page, and --encoding is for a font in a code page.\n";

// The behaviour told here sits in read_cxf and the LFF code it shares. An arc counts by its reach:
// with the limit of 1000, a centre at x = 995 and a radius of 10 are refused, as 995 + 10 = 1005,
// although the centre itself is within bounds.
constexpr const char* FROM_CXF_HELP =
    "Converts a QCad 2 font (.cxf) as LibreCAD reads it: each glyph, \"[x]\" or\n"
    "\"[#hhhh]\", up to its first empty line, of L lines and A (AR clockwise) arcs, which\n"
    "become chords within 0.01 units of the arc (letters are 9 high). The rest is\n"
    "from-lff's: the code page (default cp437), the grid found or --grid, --range, a\n"
    "font to-cxf wrote put back onto its own grid. Lines LibreCAD cannot read are named\n"
    "and left out; a coordinate beyond 1000 units and UTF-16 text are refused.\n";

// Matches write_cxf and glyph_line: a stroke of four points becomes three L lines, and U+00E9 is
// named "[#00e9]". U+FFFF is the last character kept, and the ones above it are taken out by
// write_cxf_font before any text is made.
constexpr const char* TO_CXF_HELP =
    "Writes the font as a QCad 2 font (.cxf), placed and scaled as to-lff places it:\n"
    "the capital height 9, each glyph's ink from x = 0, the baseline at y = 0. Each\n"
    "stroke becomes its segments as L lines, a dot a line of no length; glyphs are\n"
    "\"[x]\" for ASCII and \"[#hhhh]\" for other characters (one past U+FFFF, which\n"
    "four digits cannot name, is left out and named). A \"# Korva:\" line takes the\n"
    "font back onto its own grid in from-cxf. A font set (SET/, a folder of .FNT\n"
    "pages) is written as to-lff writes it.\n";

// The tolerance is absolute, so bigger arcs need more chords. With its ends on a circle of radius
// 10, a chord that strays at most 0.01 spans about 5.1 degrees, which takes at least 71 chords for
// the full circle.
constexpr const char* FROM_SHP_HELP =
    "Converts the source text of an AutoCAD shape font: each shape is drawn as\n"
    "horizontal text draws it (commands for vertical text passed over) and becomes the\n"
    "symbol of its number, advancing to where its pen ends. Arcs become chords within\n"
    "0.01 shape units of the arc. A shape that cannot be drawn (a byte count that\n"
    "differs from its bytes, a command the format does not define or an argument it\n"
    "forbids, a subshape missing, looping or nested over 8 deep, a stack over 4) is\n"
    "refused with its number, line and byte. Shapes past 255 are left out, except in a\n"
    "Unicode font (a *UNIFONT header line), whose shape numbers are its characters. The\n"
    "grid is found as from-lff finds it; a font to-shp wrote goes back onto its own grid.\n";

// Points keep their place because grid and shape units are the same size; the advance is what may
// lose a fraction, 12.4 becoming 12. Plain shapes are numbered by code up to 255, which is why a
// character such as U+0410, number 1040, calls for the Unicode form.
constexpr const char* TO_SHP_HELP =
    "Writes the font as the source text of an AutoCAD shape font, for AutoCAD's\n"
    "COMPILE or any shape compiler: shape 0 the font's header (above the capital\n"
    "height, below the deepest ink under the baseline), then one shape per symbol,\n"
    "numbered by its code. One shape unit is one grid unit: x from the symbol's left\n"
    "edge, y from the baseline (the row the font's source set its letters on, else its\n"
    "reference row, or the grid row given), so every point is kept. Each shape ends with the pen up at its advance, rounded to a\n"
    "whole unit. Moves are vector bytes where one fits, else displacements; a point on\n"
    "its own is a displacement of nothing. Blocks become their outline and hatching.\n"
    "The names keep the grid, the code page (where not cp437) and each symbol's column\n"
    "for from-shp. A font set of more than one page, or a page of characters past\n"
    "Latin-1, is written in the Unicode form (*UNIFONT), each shape numbered by its\n"
    "character.\n";

// Leans on the from-shp text for everything after decoding, so a change to that text also changes
// what is promised here. Faults are placed by byte offset because a compiled file has no lines to
// count.
constexpr const char* FROM_SHX_HELP =
    "Converts a compiled AutoCAD shape font (\"AutoCAD-86 shapes 1.0\" or 1.1, or the\n"
    "Unicode form \"AutoCAD-86 unifont 1.0\", whose shape numbers are the characters;\n"
    "big fonts are not read) as from-shp converts the source text. A file whose index,\n"
    "header or records run past its end or out of order is refused with the offset of\n"
    "the byte at fault. A Unicode font becomes a font set where one page cannot hold\n"
    "its characters, as the other converters make one. A font to-shx wrote in Latin-1 names its\n"
    "code page, and its numbers are read in it (--encoding: the page of the font made).\n";

// Says only what differs from to-shp: how advances, blocks and numbering come out is told in that
// text, and the two have to be kept in step.
constexpr const char* TO_SHX_HELP =
    "Writes the font as a compiled AutoCAD shape font (\"AutoCAD-86 shapes 1.0\"): the\n"
    "shapes to-shp writes, compiled. Put the file in a folder of the CAD program's\n"
    "support file search path (or beside the drawing) and name it, FILE.shx, as a text\n"
    "style's font file. The header's name keeps a code page other than cp437. A font set\n"
    "is written as \"AutoCAD-86 unifont 1.0\", as to-shp writes it.\n";

// The endings are named arrays because a constexpr table can only refer to objects with static
// storage. Each holds one entry, written in lower case with its dot, and further endings of a
// format would go into the same array.
constexpr const char* HERSHEY_ENDINGS[] = {".jhf"};
constexpr const char* LFF_ENDINGS[] = {".lff"};
constexpr const char* SVGFONT_ENDINGS[] = {".svg"};
constexpr const char* CXF_ENDINGS[] = {".cxf"};
constexpr const char* SHP_ENDINGS[] = {".shp"};
constexpr const char* SHX_ENDINGS[] = {".shx"};

// Rows are filled by position: name, endings, description, two flags, then the reader with its
// help and the writer with its help. Swapping the two flags or two of the help texts would still
// compile, so a new row is best checked field by field. Only the hershey row has both flags false.
constexpr Format FORMATS[] = {
    {"hershey", HERSHEY_ENDINGS, "a Hershey font", false, false, read_hershey_font, FROM_HERSHEY_HELP,
     write_hershey_font, TO_HERSHEY_HELP},
    {"svgfont", SVGFONT_ENDINGS, "an SVG font", true, true, read_svg_font_file, FROM_SVGFONT_HELP,
     write_svg_font_file, TO_SVGFONT_HELP},
    {"lff", LFF_ENDINGS, "a LibreCAD font", true, true, read_lff_font, FROM_LFF_HELP, write_lff_font, TO_LFF_HELP},
    {"cxf", CXF_ENDINGS, "a QCad font", true, true, read_cxf_font, FROM_CXF_HELP, write_cxf_font, TO_CXF_HELP},
    {"shp", SHP_ENDINGS, "an AutoCAD shape font's source text", true, true, read_shp_font, FROM_SHP_HELP,
     write_shp_font, TO_SHP_HELP},
    {"shx", SHX_ENDINGS, "a compiled AutoCAD shape font", true, true, read_shx_font, FROM_SHX_HELP, write_shx_font,
     TO_SHX_HELP},
};

}  // namespace

// The span covers the static table itself, so it can be kept for as long as the program runs, and
// its order is that of the rows.
std::span<const Format> formats() { return FORMATS; }

// The name must match exactly, case included: "lff" finds its row, while "LFF" and ".lff" give
// null, which the caller has to check before using the row.
const Format* format_named(std::string_view name) {
    // Binding by reference matters: the address returned is that of the row in FORMATS, where a
    // copy would be gone after the loop.
    for (const Format& f : FORMATS)
        if (name == f.name) return &f;
    return nullptr;
}
