// Pictures of a font: a sheet of every symbol on its grid with its index and code, or
// a line of text set in the font. The layout is computed once and drawn either as
// pixels, through the graphics kit's own stroke drawing, or as SVG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/glyph_metrics.h"

struct SheetStyle {
    int cell = 0;        // pixels between grid nodes; 0 picks one from the grid
    bool dots = false;   // grid nodes drawn as dots
    int columns = 16;
};

// Where one character is drawn: the pixel of grid node (0, 0), rows counted from the top.
struct Placement {
    int code = 0;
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

// f is a font as the editor holds it in memory; nothing when the picture would have
// more than MAX_SHEET_PIXELS pixels.
constexpr long long MAX_SHEET_PIXELS = 64LL * 1024 * 1024;
std::optional<SheetLayout> sheet_layout(const SymbolFont& f, const SheetStyle& style);
// A line of text: each byte a symbol code, at the grid's pitch, or by the metrics
// where they are given (a code without a symbol then advances a word space).
std::optional<SheetLayout> text_layout(const SymbolFont& f, const std::string& text, const SheetStyle& style,
                                       const FontMetrics* metrics = nullptr);

// Colour indices of the 16-colour palette the editor draws in.
constexpr int SHEET_BACKGROUND = 0;
constexpr int SHEET_FRAME = 8;
constexpr int SHEET_DOT = 12;
constexpr int SHEET_CENTRE_DOT = 14;
constexpr int SHEET_LABEL = 7;
constexpr int SHEET_STROKE = 15;

// width * height colour indices, row 0 on top.
std::vector<std::uint8_t> sheet_pixels(const SymbolFont& f, const SheetLayout& layout);
// The pixels as a PNG file's bytes; empty when they cannot be encoded.
std::vector<std::uint8_t> sheet_png(const SheetLayout& layout, const std::vector<std::uint8_t>& pixels);
std::string sheet_svg(const SymbolFont& f, const SheetLayout& layout);
