// Lines of text set in a font as pen paths in millimetres, for the machine writers:
// each symbol's strokes at its place on the line by its page's glyph metrics, blocks as
// outline and hatching, lines one under another. The font is a set (font_set.h); a
// single font is a set of one page.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/common/font_set.h"
#include "formats/plot/plot_lines.h"

enum class Align { left, centre, right };
// Where the plot's 0, 0 is: the first line's baseline where the text starts, or the
// lower left corner of the picture.
enum class Origin { baseline, bottom_left };

struct TextStyle {
    double height = 10;                    // millimetres of the capital height (font_measures.h)
    std::optional<double> grid_height;     // millimetres of the grid's height, instead
    std::optional<double> spacing;         // letter spacing, millimetres
    std::optional<double> line_spacing;    // baseline to baseline, millimetres; default the grid's height
    std::optional<double> baseline;        // grid row
    bool monospace = false;
    bool kerning = true;                   // the font's kerning pairs (glyph_metrics.h)
    double pen = 0.3;                      // pen width in millimetres, for the hatching of blocks
    Align align = Align::left;             // within the width, else within the widest line
    std::optional<double> width;           // millimetres lines are wrapped to and aligned in
    Origin origin = Origin::baseline;
};

// A glyph of a line: the symbol of code c on page p of the set as p * 256 + c, so that a
// single font's codes are its glyphs.
constexpr int glyph_of(const GlyphPlace& place) { return static_cast<int>(place.page) * 256 + place.code; }
constexpr GlyphPlace place_of(int glyph) { return {static_cast<std::size_t>(glyph / 256), glyph % 256}; }

// A space: the code 32 in every code page and on the first page of a set, where lines
// are wrapped.
constexpr int SPACE_CODE = 0x20;
// Stands for a character the font has no symbol for, drawn as an open box as fonts
// draw their .notdef: the capital height tall, half as wide.
constexpr int BOX_CODE = -1;
constexpr double BOX_WIDTH_OF_HEIGHT = 0.5;

// Millimetres of one grid unit in the style, by the capital height of the page holding
// 'H' (else the first page; set_metrics.h).
double text_scale(const FontSet& set, const TextStyle& style);

// A word wider than the width, set alone on its line: where it is in the lines given,
// and its width in millimetres.
struct LongWord {
    std::size_t line = 0, start = 0, length = 0;
    double width = 0;
};

// The lines broken at spaces so that each is at most style.width wide (the advances of
// its symbols, spaces at its end left out), a run of spaces where a line is broken
// dropped; lines unchanged without a width. A word wider than the width stands alone
// on its line and is named in long_words.
std::vector<std::vector<int>> wrap_lines(const FontSet& set, const std::vector<std::vector<int>>& lines,
                                         const TextStyle& style, std::vector<LongWord>& long_words);

// Each line is a run of glyphs, and becomes one group of the plot. A glyph whose page
// has no symbol of its code advances a word space; BOX_CODE draws the box. Kerning
// between glyphs of one page is that page's pair, between two pages the left page's
// pair across pages. Each line stands by style.align in the
// width (or in the widest line). The picture holds every line's grids from its start
// to its last advance, the width where one is given, and every stroke.
Plot set_text(const FontSet& set, const std::vector<std::vector<int>>& lines, const TextStyle& style);

// The segments set_text would draw for the lines (a dot one), from each symbol's
// strokes and blocks alone: nothing is set, so a caller can refuse a text before the
// work and the memory of setting it.
std::uint64_t text_segments(const FontSet& set, const std::vector<std::vector<int>>& lines, const TextStyle& style);
