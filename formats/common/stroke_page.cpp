#include "formats/common/stroke_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/point_list.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"

namespace {

// Grid units as the source metrics keep them (16 bits), held there however far an
// advance reaches at the scale.
int metric_units(double v) { return static_cast<int>(std::lround(std::clamp(v, -32768.0, 32767.0))); }

int ordinary_points(const SymbolFont& f) {
    int n = 0;
    for (int i = 0; i < symbol_count(f); ++i) {
        const auto all = list_at(f, symbol_position(f, i));
        const auto list = all.first(point_list_bytes(all));
        for (std::size_t w = 0; w < word_count(list); ++w) n += !is_control(word_at(list, w));
    }
    return n;
}

int inexact_points(const std::vector<std::vector<std::uint8_t>>& lists, Grid from, Grid to) {
    int n = 0;
    for (const auto& list : lists)
        for (std::size_t w = 0; w < word_count(list); ++w) {
            const GridPoint p = word_at(list, w);
            n += !is_control(p) && (p.x * to.w % from.w != 0 || p.y * to.h % from.h != 0);
        }
    return n;
}

// A centred font on the grid asked for, rescaled as the editor rescales a font, each
// width entry the new grid's.
void rescale_centred(SymbolFont& font, Grid to, const std::vector<std::vector<std::uint8_t>>& lists,
                     ImportReport& report) {
    const Grid from{h_resolution(font), v_resolution(font)};
    const int points = ordinary_points(font);
    report.moved = inexact_points(lists, from, to);
    rescale_font(font, to.w, to.h);
    for (int i = 0; i < symbol_count(font); ++i)
        put_u16(font, width_table_start(font) + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(to.w));
    report.merged = points - ordinary_points(font);
}

// The metrics of a glyph at its column of x = 0, scale grid units to a source unit.
std::optional<SourceMetrics> metrics_of(const StrokeGlyph& g, double column, double scale) {
    if (!g.advance) return std::nullopt;
    const int x0 = static_cast<int>(std::lround(column));
    SourceMetrics m{g.number, x0, x0 + metric_units(*g.advance * scale), g.room};
    if (g.start != 0)
        m = {g.number, x0 + static_cast<int>(std::lround(g.start * scale)),
             x0 + static_cast<int>(std::lround((g.start + *g.advance) * scale))};
    if (!g.room) return m;
    // LibreCAD advances to the rightmost ink plus the room; rounded once, so that a
    // room of a fraction of a grid unit does not shorten every letter alike.
    double right = -std::numeric_limits<double>::infinity();
    for (const auto& stroke : g.strokes)
        for (const StrokeVertex& v : stroke) right = std::max(right, v.x);
    if (std::isfinite(right)) m.right = metric_units(column + (right + *g.room) * scale);
    return m;
}

}  // namespace

std::size_t page_table_end(const PageGlyphs& page, const FontRecord& record) {
    return source_table_end(page.taken.size(), record.kerning.size(), record.kerning_across.size());
}

bool make_page(SymbolFont& font, const StrokeSource& source, const ImportOptions& options, const Placement& p,
               const PageGlyphs& page, FontRecord record, std::optional<double> capital, ImportReport& report) {
    if (!assemble_font(font, p.grid, page.first, page_table_end(page, record), page.lists)) return false;
    if (options.centred && options.grid) {
        ImportReport rescaled;
        rescale_centred(font, *options.grid, page.lists, rescaled);
        report.moved += rescaled.moved;
        report.merged += rescaled.merged;
    }
    // Metrics are written for the points and grid the font holds now. A centred font's
    // column of x = 0 is its centre, however it was rescaled.
    const double column = options.centred ? get_u16(font, hdr::CENTRE_X) : p.origin_x;
    const double scale = options.centred ? static_cast<double>(h_resolution(font)) / p.grid.w : p.scale;
    std::vector<std::optional<SourceMetrics>> metrics;
    for (const StrokeGlyph* g : page.taken)
        metrics.push_back(g ? metrics_of(*g, g->left.value_or(column), scale) : std::nullopt);
    write_source_metrics(font, metrics, source.units_per_em * p.scale, source.letter_height * p.scale);
    const double row_scale = options.centred ? static_cast<double>(v_resolution(font)) / p.grid.h : p.scale;
    const double row_of_origin = options.centred ? get_u16(font, hdr::CENTRE_Y) : p.baseline;
    const double baseline = row_of_origin + source.baseline * row_scale;
    record.grid = Grid{h_resolution(font), v_resolution(font)};
    record.baseline = baseline;
    record.capital_height = capital.value_or(measured_capital_height(font, baseline));
    for (CodeKerning& k : record.kerning) k.adjust = k.adjust * scale;
    for (KerningAcross& k : record.kerning_across) k.adjust = k.adjust * scale;
    write_font_record(font, record);
    report.scale = scale;
    report.symbols += static_cast<int>(page.lists.size());
    return true;
}
