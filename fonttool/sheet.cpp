// Where each character of a sheet or a text line goes.
#include "fonttool/sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gk/text_font.h"

namespace {

constexpr int PAD = 8;
constexpr int LABEL_GAP = 4;
constexpr int LABEL_CHARS = 7;   // "255:255"
constexpr int AUTO_GLYPH_PIXELS = 96;

int cell_of(const SheetStyle& style, int w, int h) {
    if (style.cell > 0) return style.cell;
    const int longest = std::max(w, h);
    return std::max(1, (AUTO_GLYPH_PIXELS + longest / 2) / longest);
}

SheetLayout base_layout(const SymbolFont& f, const SheetStyle& style) {
    SheetLayout l;
    l.grid_w = std::max(h_resolution(f), 1);
    l.grid_h = std::max(v_resolution(f), 1);
    l.cell = cell_of(style, l.grid_w, l.grid_h);
    l.dots = style.dots;
    return l;
}

bool fits(long long width, long long height) { return width * height <= MAX_SHEET_PIXELS; }

}  // namespace

// Grids reach 65535 nodes at 64 pixels, so sizes are measured before they are kept.
std::optional<SheetLayout> sheet_layout(const SymbolFont& f, const SheetStyle& style) {
    SheetLayout l = base_layout(f, style);
    const int n = std::max(symbol_count(f), 0);
    const int glyph_w = l.grid_w * l.cell + 1, glyph_h = l.grid_h * l.cell + 1;
    const int box_w = std::max(glyph_w, LABEL_CHARS * gk::TEXT_GLYPH_W) + 2 * PAD;
    const int box_h = gk::TEXT_GLYPH_H + LABEL_GAP + glyph_h + 2 * PAD;
    const int columns = std::clamp(std::min(style.columns, n), 1, MAX_SYMBOLS);
    const int rows = std::max((n + columns - 1) / columns, 1);
    if (!fits(static_cast<long long>(columns) * box_w, static_cast<long long>(rows) * box_h)) return std::nullopt;
    l.width = columns * box_w;
    l.height = rows * box_h;
    const int first = get_u8(f, hdr::FIRST_CODE);
    for (int i = 0; i < n; ++i) {
        const int x = i % columns * box_w, y = i / columns * box_h;
        const int code = (first + i) % 256;
        l.placements.push_back({code, x + PAD, y + PAD + gk::TEXT_GLYPH_H + LABEL_GAP + l.grid_h * l.cell,
                                std::to_string(i) + ":" + std::to_string(code), x + PAD, y + PAD});
    }
    return l;
}

std::optional<SheetLayout> text_layout(const SymbolFont& f, const std::string& text, const SheetStyle& style,
                                       const FontMetrics* metrics) {
    SheetLayout l = base_layout(f, style);
    l.grid = false;
    if (!metrics) {
        const int advance = l.grid_w * l.cell;   // the kit's advance: the character width
        if (!fits(2 * PAD + static_cast<long long>(text.size()) * advance + 1, 2 * PAD + l.grid_h * l.cell + 1))
            return std::nullopt;
        l.width = 2 * PAD + static_cast<int>(text.size()) * advance + 1;
        l.height = 2 * PAD + l.grid_h * l.cell + 1;
        for (std::size_t i = 0; i < text.size(); ++i)
            l.placements.push_back({static_cast<std::uint8_t>(text[i]), PAD + static_cast<int>(i) * advance,
                                    PAD + l.grid_h * l.cell, "", 0, 0});
        return l;
    }
    // Each symbol's grid column 0, in grid units along the line; the picture starts at
    // the leftmost grid and ends at the rightmost, so every symbol's grid is in it.
    const int first = get_u8(f, hdr::FIRST_CODE);
    std::vector<std::pair<int, double>> origins;
    double pen = 0, low = 0, high = 0;
    int before = -1;   // the code before, for the kerning
    for (const char c : text) {
        const int code = static_cast<std::uint8_t>(c), index = code - first;
        pen += kerning_between(*metrics, before, code);
        before = code;
        if (index < 0 || index >= symbol_count(f)) {
            pen += metrics->word_space;
            continue;
        }
        const GlyphMetrics& m = metrics->symbols[static_cast<std::size_t>(index)];
        origins.push_back({code, pen - m.left});
        low = std::min(low, pen - m.left);
        high = std::max(high, pen - m.left + l.grid_w);
        pen += m.advance;
    }
    high = std::max(high, pen);
    const double span = (high - low) * l.cell;
    if (!fits(2 * PAD + static_cast<long long>(span) + 2, 2 * PAD + l.grid_h * l.cell + 1)) return std::nullopt;
    l.width = 2 * PAD + static_cast<int>(std::ceil(span)) + 1;
    l.height = 2 * PAD + l.grid_h * l.cell + 1;
    for (const auto& [code, x] : origins)
        l.placements.push_back({code, PAD + static_cast<int>(std::lround((x - low) * l.cell)), PAD + l.grid_h * l.cell,
                                "", 0, 0});
    return l;
}
