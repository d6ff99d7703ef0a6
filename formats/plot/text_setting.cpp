#include "formats/plot/text_setting.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "formats/plot/block_hatching.h"
#include "formats/common/glyph_metrics.h"
#include "formats/common/symbol_strokes.h"

namespace {

struct Box {
    double left = std::numeric_limits<double>::max(), bottom = left;
    double right = std::numeric_limits<double>::lowest(), top = right;
    void take(PlotPoint p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
};

// Grid units of one symbol to millimetres on the page.
struct Placing {
    double scale = 1;   // millimetres a grid unit
    double x = 0;       // page x of the symbol's grid column 0
    double y = 0;       // page y of grid row 0
    PlotPoint at(double gx, double gy) const { return {x + gx * scale, y + gy * scale}; }
};

// A block at the scale, its lower left grid corner at 0, 0: its hatching is the same
// wherever the symbol stands, and so is its count.
PlotRect scaled(const GridRect& r, double scale) {
    return {r.left * scale, r.bottom * scale, r.right * scale, r.top * scale};
}

void draw_symbol(const SymbolStrokes& s, const Placing& p, double pen, PlotLines& out) {
    for (const Polyline& stroke : s.strokes) {
        PlotLine line;
        for (const StrokePoint& q : stroke) line.push_back(p.at(q.x, q.y));
        out.push_back(std::move(line));
    }
    for (const GridRect& r : s.blocks)
        for (PlotLine& line : block_hatching(scaled(r, p.scale), pen)) {
            for (PlotPoint& q : line) q = {p.x + q.x, p.y + q.y};
            out.push_back(std::move(line));
        }
}

std::uint64_t symbol_segments(const SymbolStrokes& s, double scale, double pen) {
    std::uint64_t n = 0;
    for (const Polyline& stroke : s.strokes) n += segments_of(stroke);
    for (const GridRect& r : s.blocks) n += block_hatching_segments(scaled(r, scale), pen);
    return n;
}

double scale_of(const SymbolFont& f, const TextStyle& style) { return style.height / std::max(v_resolution(f), 1); }

}  // namespace

std::uint64_t text_segments(const SymbolFont& f, const std::vector<std::vector<int>>& lines, const TextStyle& style) {
    const double scale = scale_of(f, style);
    const int first = get_u8(f, hdr::FIRST_CODE);
    std::vector<std::optional<std::uint64_t>> of_symbol(static_cast<std::size_t>(std::max(symbol_count(f), 0)));
    std::uint64_t n = 0;
    for (const std::vector<int>& line : lines)
        for (const int code : line) {
            const int index = code - first;
            if (index < 0 || index >= symbol_count(f)) continue;
            std::optional<std::uint64_t>& known = of_symbol[static_cast<std::size_t>(index)];
            if (!known) known = symbol_segments(symbol_strokes(f, index), scale, style.pen);
            n += *known;
        }
    return n;
}

Plot set_text(const SymbolFont& f, const std::vector<std::vector<int>>& lines, const TextStyle& style) {
    const double scale = scale_of(f, style);
    MetricsOptions options;
    if (style.spacing) options.spacing = *style.spacing / scale;
    options.baseline = style.baseline;
    options.monospace = style.monospace;
    const FontMetrics metrics = font_metrics(f, options);
    const double line_spacing = style.line_spacing.value_or(style.height);
    const int first = get_u8(f, hdr::FIRST_CODE);

    Plot out;
    Box box;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double baseline_y = -static_cast<double>(n) * line_spacing;
        Placing p{scale, 0, baseline_y - metrics.baseline * scale};
        PlotLines drawn;
        double pen_x = 0;   // grid units along the line
        for (const int code : lines[n]) {
            const int index = code - first;
            if (index < 0 || index >= symbol_count(f)) {
                pen_x += metrics.word_space;
                continue;
            }
            const GlyphMetrics& m = metrics.symbols[static_cast<std::size_t>(index)];
            p.x = (pen_x - m.left) * scale;
            draw_symbol(symbol_strokes(f, index), p, style.pen, drawn);
            pen_x += m.advance;
        }
        // The line's grids from its start to its last advance belong to the picture.
        box.take({0, p.y});
        box.take({pen_x * scale, p.y + v_resolution(f) * scale});
        for (const PlotLine& line : drawn)
            for (const PlotPoint& q : line) box.take(q);
        out.groups.push_back(std::move(drawn));
    }
    if (box.left > box.right) return out;
    for (PlotLines& line : out.groups)
        for (PlotLine& stroke : line)
            for (PlotPoint& q : stroke) q = {q.x - box.left, q.y - box.bottom};
    out.width = box.right - box.left;
    out.height = box.top - box.bottom;
    return out;
}
