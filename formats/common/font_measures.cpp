#include "formats/common/font_measures.h"

#include <algorithm>

#include "formats/common/font_record.h"
#include "formats/common/symbol_strokes.h"

namespace {

// The record's entries that describe the font as it is now: the grid it was made on.
std::optional<FontRecord> current_record(const SymbolFont& f) {
    const FontRecordRead read = read_font_record(f);
    if (!read.present || !read.damage.empty()) return std::nullopt;
    const std::optional<Grid>& g = read.record.grid;
    if (!g || g->w != h_resolution(f) || g->h != v_resolution(f)) return std::nullopt;
    return read.record;
}

// 'H' and 'A'-'Z' have the same codes in every page Korva reads.
constexpr int CODE_H = 'H';
constexpr int CODE_A = 'A', CODE_Z = 'Z';

std::optional<GridRect> ink_of(const SymbolFont& f, int code) {
    const int index = code - get_u8(f, hdr::FIRST_CODE);
    if (index < 0 || index >= symbol_count(f)) return std::nullopt;
    return ink_box(symbol_strokes(f, index));
}

std::optional<int> ink_top(const SymbolFont& f, int code) {
    const std::optional<GridRect> box = ink_of(f, code);
    if (!box) return std::nullopt;
    return box->top;
}

}  // namespace

double baseline_row(const SymbolFont& f) {
    const std::optional<FontRecord> r = current_record(f);
    if (r && r->baseline) return *r->baseline;
    return get_u16(f, hdr::CENTRE_Y);
}

double measured_capital_height(const SymbolFont& f, double baseline) {
    std::optional<int> top = ink_top(f, CODE_H);
    if (!top || *top <= baseline)
        for (int code = CODE_A; code <= CODE_Z; ++code) {
            const std::optional<int> t = ink_top(f, code);
            if (t && (!top || *t > *top)) top = t;
        }
    if (top && *top > baseline) return std::max(*top - baseline, 1.0);
    // Capitals drawn wholly below the row (a font laid out before its baseline was
    // known): the H's own height still says how tall they are.
    if (const std::optional<GridRect> h = ink_of(f, CODE_H); h && h->top > h->bottom)
        return static_cast<double>(h->top - h->bottom);
    return std::max(v_resolution(f) - baseline, 1.0);
}

double capital_height(const SymbolFont& f, double baseline) {
    const std::optional<FontRecord> r = current_record(f);
    if (r && r->capital_height && r->baseline && *r->baseline == baseline) return std::max(*r->capital_height, 1.0);
    return measured_capital_height(f, baseline);
}

std::optional<Encoding> recorded_encoding(const SymbolFont& f) {
    const FontRecordRead read = read_font_record(f);
    if (!read.present || !read.damage.empty()) return std::nullopt;
    return read.record.encoding;
}
