// Rescaling one symbol to another grid resolution, in place.
#include <algorithm>
#include <cmath>

#include "model/point_list.h"
#include "model/symbol_font.h"
#include "model/transform/tidy.h"

namespace {

// A point outside the old grid (an unsound file can hold one) would land outside the
// new one; 0xFF would make a point look like a control word. Both are kept out.
constexpr int LARGEST_COORDINATE = 0xFE;

std::uint8_t scaled(std::uint8_t value, double factor, int resolution) {
    const double v = std::floor(value * factor + 0.5);
    const int limit = std::min(resolution, LARGEST_COORDINATE);
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, static_cast<double>(limit)));
}

}  // namespace

void rescale_font(SymbolFont& f, int new_h, int new_v) {
    const int old_h = h_resolution(f), old_v = v_resolution(f);
    for (int i = 0; i < symbol_count(f); ++i) rescale_symbol(f, i, old_h, old_v, new_h, new_v);
    set_resolution(f, new_h, new_v);
}

void rescale_symbol(SymbolFont& f, int index, int old_h, int old_v, int new_h, int new_v) {
    if (new_h == old_h && new_v == old_v) return;
    if (old_h <= 0 || old_v <= 0 || new_h <= 0 || new_v <= 0) return;   // no grid to scale between
    if (index < 0 || index >= symbol_count(f)) return;
    const double sx = static_cast<double>(new_h) / old_h;
    const double sy = static_cast<double>(new_v) / old_v;

    const std::size_t start = symbol_position(f, index);
    const std::size_t bytes = point_list_bytes(list_at(f, start));
    if (bytes == 0) return;
    const std::span<std::uint8_t> list = list_at(f, start).first(bytes);
    const int k0 = static_cast<int>(word_count(list)) - 1;
    for (int i = 0; i < k0; ++i) {
        const GridPoint p = word_at(list, i);
        if (!is_control(p)) set_word(list, i, {scaled(p.x, sx, new_h), scaled(p.y, sy, new_v)});
    }

    int k = k0;
    int before = 0;
    do {
        before = k;
        tidy_point_list(list, k);
    } while (k < before);
    if (k < k0) {
        const std::size_t removed = 2 * static_cast<std::size_t>(k0 - k);
        close_gap(f, offset_entry(f, index), start + bytes, removed);
    }
}
