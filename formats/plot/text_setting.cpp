#include "formats/plot/text_setting.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "formats/plot/block_hatching.h"
#include "formats/common/font_measures.h"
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

double baseline_of(const SymbolFont& f, const TextStyle& style) { return style.baseline.value_or(baseline_row(f)); }

// The box's rectangle in grid units, from its advance's start on the baseline.
PlotRect box_rect(const SymbolFont& f, const TextStyle& style) {
    const double height = capital_height(f, baseline_of(f, style));
    return {0, 0, height * BOX_WIDTH_OF_HEIGHT, height};
}

void draw_box(const PlotRect& r, const Placing& p, PlotLines& out) {
    out.push_back({p.at(r.left, r.bottom), p.at(r.right, r.bottom), p.at(r.right, r.top), p.at(r.left, r.top),
                   p.at(r.left, r.bottom)});
}
constexpr std::uint64_t BOX_SEGMENTS = 4;

FontMetrics metrics_of(const SymbolFont& f, const TextStyle& style) {
    MetricsOptions options;
    if (style.spacing) options.spacing = *style.spacing / text_scale(f, style);
    options.baseline = style.baseline;
    options.monospace = style.monospace;
    options.kerning = style.kerning;
    return font_metrics(f, options);
}

// Grid units each code advances: its symbol's advance, a word space for one the font
// lacks, the box's width and a letter spacing for the box.
struct Advances {
    const FontMetrics& metrics;
    int first = 0;
    int count = 0;
    double box = 0;
    double of(int code) const {
        if (code == BOX_CODE) return box + metrics.spacing;
        const int index = code - first;
        if (index < 0 || index >= count) return metrics.word_space;
        return metrics.symbols[static_cast<std::size_t>(index)].advance;
    }
    // The kerning where the code at `at` meets the one before it.
    double joint(const std::vector<int>& codes, std::size_t at) const {
        return at == 0 || at >= codes.size() ? 0 : kerning_between(metrics, codes[at - 1], codes[at]);
    }
    // The codes from begin to end, with the kerning between them.
    double of(const std::vector<int>& codes, std::size_t begin, std::size_t end) const {
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i) sum += of(codes[i]) + (i > begin ? joint(codes, i) : 0);
        return sum;
    }
    // A line's width: its spaces at the end left out.
    double of_line(const std::vector<int>& codes) const {
        std::size_t end = codes.size();
        while (end > 0 && codes[end - 1] == SPACE_CODE) --end;
        return of(codes, 0, end);
    }
};

}  // namespace

std::vector<std::vector<int>> wrap_lines(const SymbolFont& f, const std::vector<std::vector<int>>& lines,
                                         const TextStyle& style, std::vector<LongWord>& long_words) {
    if (!style.width) return lines;
    const double scale = text_scale(f, style);
    const FontMetrics metrics = metrics_of(f, style);
    const Advances advance{metrics, get_u8(f, hdr::FIRST_CODE), symbol_count(f),
                           box_rect(f, style).right};
    const double width = *style.width / scale + 1e-9;   // grid units, rounding forgiven
    std::vector<std::vector<int>> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<int>& line = lines[n];
        out.emplace_back();
        double used = 0;         // grid units of the output line so far
        bool has_word = false;   // spaces before a line's first word stay, an indent
        for (std::size_t i = 0; i < line.size();) {
            std::size_t start = i;
            while (start < line.size() && line[start] == SPACE_CODE) ++start;
            std::size_t end = start;
            while (end < line.size() && line[end] != SPACE_CODE) ++end;
            const double word = advance.of(line, start, end);
            // What the line takes from `from` to the word: the kerning with the code
            // before it on the output line, the spaces, and their kerning with the word.
            const auto before = [&](std::size_t from) {
                return (out.back().empty() ? 0 : advance.joint(line, from)) + advance.of(line, from, start) +
                       (start > from && end > start ? advance.joint(line, start) : 0);
            };
            if (has_word && end > start && used + before(i) + word > width) {
                out.emplace_back();   // the spaces between are where the line breaks
                used = 0;
                i = start;
            }
            if (end > start && word > width) long_words.push_back({n, start, end - start, word * scale});
            out.back().insert(out.back().end(), line.begin() + static_cast<std::ptrdiff_t>(i),
                              line.begin() + static_cast<std::ptrdiff_t>(end));
            used += before(i) + word;
            has_word = has_word || end > start;
            i = end;
        }
    }
    return out;
}

std::uint64_t text_segments(const SymbolFont& f, const std::vector<std::vector<int>>& lines, const TextStyle& style) {
    const double scale = text_scale(f, style);
    const int first = get_u8(f, hdr::FIRST_CODE);
    std::vector<std::optional<std::uint64_t>> of_symbol(static_cast<std::size_t>(std::max(symbol_count(f), 0)));
    std::uint64_t n = 0;
    for (const std::vector<int>& line : lines)
        for (const int code : line) {
            const int index = code - first;
            n += code == BOX_CODE ? BOX_SEGMENTS : 0;
            if (index < 0 || index >= symbol_count(f)) continue;
            std::optional<std::uint64_t>& known = of_symbol[static_cast<std::size_t>(index)];
            if (!known) known = symbol_segments(symbol_strokes(f, index), scale, style.pen);
            n += *known;
        }
    return n;
}

Plot set_text(const SymbolFont& f, const std::vector<std::vector<int>>& lines, const TextStyle& style) {
    const double scale = text_scale(f, style);
    const FontMetrics metrics = metrics_of(f, style);
    const double line_spacing = style.line_spacing.value_or(v_resolution(f) * scale);
    const int first = get_u8(f, hdr::FIRST_CODE);
    const PlotRect box_shape = box_rect(f, style);
    const Advances advance{metrics, first, symbol_count(f), box_shape.right};
    std::vector<double> widths;   // grid units
    for (const std::vector<int>& line : lines) widths.push_back(advance.of_line(line));
    const double room = style.width        ? *style.width / scale
                        : widths.empty() ? 0
                                         : *std::max_element(widths.begin(), widths.end());

    std::vector<std::optional<SymbolStrokes>> of_symbol(static_cast<std::size_t>(std::max(symbol_count(f), 0)));
    Plot out;
    out.grid_unit = scale;
    Box box;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double baseline_y = -static_cast<double>(n) * line_spacing;
        Placing p{scale, 0, baseline_y - metrics.baseline * scale};
        PlotLines drawn;
        const double free = room - widths[n];
        const double start = style.align == Align::right ? free : style.align == Align::centre ? free / 2 : 0;
        double pen_x = start;   // grid units along the line
        for (std::size_t at = 0; at < lines[n].size(); ++at) {
            const int code = lines[n][at];
            const int index = code - first;
            pen_x += advance.joint(lines[n], at);
            if (code == BOX_CODE) {
                p.x = pen_x * scale;
                draw_box(box_shape, {scale, p.x, baseline_y}, drawn);
                pen_x += advance.of(code);
                continue;
            }
            if (index < 0 || index >= symbol_count(f)) {
                pen_x += metrics.word_space;
                continue;
            }
            const GlyphMetrics& m = metrics.symbols[static_cast<std::size_t>(index)];
            p.x = (pen_x - m.left) * scale;
            std::optional<SymbolStrokes>& strokes = of_symbol[static_cast<std::size_t>(index)];
            if (!strokes) strokes = symbol_strokes(f, index);   // read once, however often set
            draw_symbol(*strokes, p, style.pen, drawn);
            pen_x += m.advance;
        }
        // The line's grids from its start to its last advance belong to the picture.
        box.take({start * scale, p.y});
        box.take({pen_x * scale, p.y + v_resolution(f) * scale});
        if (style.width) {
            box.take({0, p.y});
            box.take({*style.width, p.y});
        }
        for (const PlotLine& line : drawn)
            for (const PlotPoint& q : line) box.take(q);
        out.groups.push_back(std::move(drawn));
    }
    if (box.left > box.right) return out;
    out.width = box.right - box.left;
    out.height = box.top - box.bottom;
    if (style.origin == Origin::baseline) {
        out.left = box.left;
        out.bottom = box.bottom;
        return out;
    }
    for (PlotLines& line : out.groups)
        for (PlotLine& stroke : line)
            for (PlotPoint& q : stroke) q = {q.x - box.left, q.y - box.bottom};
    return out;
}

double text_scale(const SymbolFont& f, const TextStyle& style) {
    if (style.grid_height) return *style.grid_height / std::max(v_resolution(f), 1);
    return style.height / capital_height(f, baseline_of(f, style));
}
