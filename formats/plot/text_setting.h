// Lines of text set in a font as pen paths in millimetres, for the machine writers:
// each symbol's strokes at its place on the line by the glyph metrics, blocks as
// outline and hatching, lines one under another.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/symbol_font.h"
#include "formats/plot/plot_lines.h"

struct TextStyle {
    double height = 10;                    // millimetres the grid's height takes
    std::optional<double> spacing;         // letter spacing, millimetres
    std::optional<double> line_spacing;    // baseline to baseline, millimetres; default the height
    std::optional<double> baseline;        // grid row
    bool monospace = false;
    double pen = 0.3;                      // pen width in millimetres, for the hatching of blocks
};

// Each line is a run of symbol codes, and becomes one group of the plot. A code the
// font has no symbol for advances a word space. The picture holds every line's grids
// from its start to its last advance, and every stroke.
Plot set_text(const SymbolFont& f, const std::vector<std::vector<int>>& lines, const TextStyle& style);

// The segments set_text would draw for the lines (a dot one), from each symbol's
// strokes and blocks alone: nothing is set, so a caller can refuse a text before the
// work and the memory of setting it.
std::uint64_t text_segments(const SymbolFont& f, const std::vector<std::vector<int>>& lines, const TextStyle& style);
