#include "formats/plot/text_setting.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "formats/plot/block_hatching.h"
#include "formats/common/font_measures.h"
#include "formats/common/set_metrics.h"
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
        line.reserve(stroke.size());   // one allocation a stroke, not one each time it doubles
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

const SymbolFont& measured_font(const FontSet& set) { return *set.pages.at(measured_page(set)).font; }

// The box's rectangle in grid units, from its advance's start on the baseline.
PlotRect box_rect(const FontSet& set, const TextStyle& style) {
    const SymbolFont& f = measured_font(set);
    const double height = capital_height(f, baseline_of(f, style));
    return {0, 0, height * BOX_WIDTH_OF_HEIGHT, height};
}

void draw_box(const PlotRect& r, const Placing& p, PlotLines& out) {
    out.push_back({p.at(r.left, r.bottom), p.at(r.right, r.bottom), p.at(r.right, r.top), p.at(r.left, r.top),
                   p.at(r.left, r.bottom)});
}
constexpr std::uint64_t BOX_SEGMENTS = 4;

MetricsOptions metrics_options(const FontSet& set, const TextStyle& style) {
    MetricsOptions options;
    if (style.spacing) options.spacing = *style.spacing / text_scale(set, style);
    options.baseline = style.baseline;
    options.monospace = style.monospace;
    options.kerning = style.kerning;
    return options;
}

// The symbol of a glyph: its page's font and index, or nothing where the page has no
// symbol of the code.
struct Symbol {
    const SymbolFont* font = nullptr;
    int index = 0;
};
Symbol symbol_of(const FontSet& set, int glyph) {
    const GlyphPlace place = place_of(glyph);
    if (glyph < 0 || place.page >= set.pages.size()) return {};
    const SymbolFont& f = *set.pages[place.page].font;
    const int index = place.code - get_u8(f, hdr::FIRST_CODE);
    if (index < 0 || index >= symbol_count(f)) return {};
    return {&f, index};
}

// Grid units each glyph advances: its symbol's advance, a word space for one its page
// lacks, the box's width and a letter spacing for the box.
struct Advances {
    const SetMetrics& metrics;
    const FontMetrics& measured;   // the word space and the spacing
    double box = 0;
    double of(int glyph) const {
        if (glyph == BOX_CODE) return box + measured.spacing;
        const GlyphMetrics* m = metrics.of(place_of(glyph));
        return m ? m->advance : measured.word_space;
    }
    // The kerning where the glyph at `at` meets the one before it.
    double joint(const std::vector<int>& glyphs, std::size_t at) const {
        if (at == 0 || at >= glyphs.size() || glyphs[at - 1] < 0 || glyphs[at] < 0) return 0;
        return metrics.kerning(place_of(glyphs[at - 1]), place_of(glyphs[at]));
    }
    // The glyphs from begin to end, with the kerning between them.
    double of(const std::vector<int>& glyphs, std::size_t begin, std::size_t end) const {
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i) sum += of(glyphs[i]) + (i > begin ? joint(glyphs, i) : 0);
        return sum;
    }
    // A line's width: its spaces at the end left out.
    double of_line(const std::vector<int>& glyphs) const {
        std::size_t end = glyphs.size();
        while (end > 0 && glyphs[end - 1] == SPACE_CODE) --end;
        return of(glyphs, 0, end);
    }
};

}  // namespace

std::vector<std::vector<int>> wrap_lines(const FontSet& set, const std::vector<std::vector<int>>& lines,
                                         const TextStyle& style, std::vector<LongWord>& long_words) {
    if (!style.width) return lines;
    const double scale = text_scale(set, style);
    const SetMetrics metrics(set, metrics_options(set, style));
    const Advances advance{metrics, metrics.of_page(measured_page(set)), box_rect(set, style).right};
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

std::uint64_t text_segments(const FontSet& set, const std::vector<std::vector<int>>& lines, const TextStyle& style) {
    const double scale = text_scale(set, style);
    std::map<int, std::uint64_t> of_glyph;
    std::uint64_t n = 0;
    for (const std::vector<int>& line : lines)
        for (const int glyph : line) {
            n += glyph == BOX_CODE ? BOX_SEGMENTS : 0;
            const Symbol s = symbol_of(set, glyph);
            if (!s.font) continue;
            const auto [known, fresh] = of_glyph.try_emplace(glyph, 0);
            if (fresh) known->second = symbol_segments(symbol_strokes(*s.font, s.index), scale, style.pen);
            n += known->second;
        }
    return n;
}

Plot set_text(const FontSet& set, const std::vector<std::vector<int>>& lines, const TextStyle& style) {
    const double scale = text_scale(set, style);
    const SetMetrics metrics(set, metrics_options(set, style));
    const FontMetrics& measured = metrics.of_page(measured_page(set));
    const double grid_height = v_resolution(measured_font(set));
    const double line_spacing = style.line_spacing.value_or(grid_height * scale);
    const PlotRect box_shape = box_rect(set, style);
    const Advances advance{metrics, measured, box_shape.right};
    std::vector<double> widths;   // grid units
    for (const std::vector<int>& line : lines) widths.push_back(advance.of_line(line));
    const double room = style.width        ? *style.width / scale
                        : widths.empty() ? 0
                                         : *std::max_element(widths.begin(), widths.end());

    std::map<int, SymbolStrokes> of_glyph;   // each read once, however often set
    Plot out;
    out.grid_unit = scale;
    Box box;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double baseline_y = -static_cast<double>(n) * line_spacing;
        const double grid_y = baseline_y - measured.baseline * scale;   // the line's grids' bottom
        PlotLines drawn;
        const double free = room - widths[n];
        const double start = style.align == Align::right ? free : style.align == Align::centre ? free / 2 : 0;
        double pen_x = start;   // grid units along the line
        for (std::size_t at = 0; at < lines[n].size(); ++at) {
            const int glyph = lines[n][at];
            pen_x += advance.joint(lines[n], at);
            if (glyph == BOX_CODE) {
                draw_box(box_shape, {scale, pen_x * scale, baseline_y}, drawn);
                pen_x += advance.of(glyph);
                continue;
            }
            const Symbol s = symbol_of(set, glyph);
            if (!s.font) {
                pen_x += measured.word_space;
                continue;
            }
            const GlyphPlace place = place_of(glyph);
            const GlyphMetrics& m = *metrics.of(place);
            const Placing p{scale, (pen_x - m.left) * scale,
                            baseline_y - metrics.of_page(place.page).baseline * scale};
            auto strokes = of_glyph.find(glyph);
            if (strokes == of_glyph.end()) strokes = of_glyph.emplace(glyph, symbol_strokes(*s.font, s.index)).first;
            draw_symbol(strokes->second, p, style.pen, drawn);
            pen_x += m.advance;
        }
        // The line's grids from its start to its last advance belong to the picture.
        box.take({start * scale, grid_y});
        box.take({pen_x * scale, grid_y + grid_height * scale});
        if (style.width) {
            box.take({0, grid_y});
            box.take({*style.width, grid_y});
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

double text_scale(const FontSet& set, const TextStyle& style) {
    const SymbolFont& f = measured_font(set);
    if (style.grid_height) return *style.grid_height / std::max(v_resolution(f), 1);
    return style.height / capital_height(f, baseline_of(f, style));
}
