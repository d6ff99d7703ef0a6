// Pictures of a font or a font set: a sheet of every symbol on its grid with its index
// and code (its character, U+HHHH, on a page with a Unicode base), or a line of text set
// in the font. The layout is computed once and drawn either as pixels, through the
// graphics kit's own stroke drawing, or as SVG. A single font is a set of one page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/common/font_set.h"
#include "formats/common/set_metrics.h"

struct SheetStyle {
    int cell = 0;        // pixels between grid nodes; 0 picks one from the grid
    bool dots = false;   // grid nodes drawn as dots
    int columns = 16;
};

// Where one character is drawn: the pixel of grid node (0, 0), rows counted from the top.
struct Placement {
    std::size_t page = 0;
    int code = 0;   // -1: nothing drawn
    int left = 0;
    int bottom = 0;
    std::string label;   // above the grid; empty for text
    int label_x = 0;
    int label_top = 0;
};

struct SheetLayout {
    int width = 0;
    int height = 0;
    int cell = 1;
    int grid_w = 1;   // h_resolution, v_resolution
    int grid_h = 1;
    bool grid = true;   // frame (and dots) around each character
    bool dots = false;
    std::vector<Placement> placements;
};

// The pages are fonts as the editor holds them in memory, on one grid; nothing when the
// picture would have more than MAX_SHEET_PIXELS pixels. The sheet holds the pages in
// their order, each page's symbols in code order: the characters' order in a set.
constexpr long long MAX_SHEET_PIXELS = 64LL * 1024 * 1024;
std::optional<SheetLayout> sheet_layout(const FontSet& set, const SheetStyle& style);
// A line of symbols (nothing for a character no page holds), at the grid's pitch, or by
// the metrics where they are given (a character without a symbol then advances a word
// space).
std::optional<SheetLayout> text_layout(const FontSet& set, const std::vector<std::optional<GlyphPlace>>& text,
                                       const SheetStyle& style, const SetMetrics* metrics = nullptr);

// Colour indices of the 16-colour palette the editor draws in.
constexpr int SHEET_BACKGROUND = 0;
constexpr int SHEET_FRAME = 8;
constexpr int SHEET_DOT = 12;
constexpr int SHEET_CENTRE_DOT = 14;
constexpr int SHEET_LABEL = 7;
constexpr int SHEET_STROKE = 15;

// width * height colour indices, row 0 on top.
std::vector<std::uint8_t> sheet_pixels(const FontSet& set, const SheetLayout& layout);
// The pixels as a PNG file's bytes; empty when they cannot be encoded.
std::vector<std::uint8_t> sheet_png(const SheetLayout& layout, const std::vector<std::uint8_t>& pixels);
std::string sheet_svg(const FontSet& set, const SheetLayout& layout);
