/*
 * Decodes a symbol's stored point list into strokes and block rectangles, and measures the box
 * around them. Points extend the current stroke until a control word lifts the pen.
 */
#include "formats/common/symbol_strokes.h"

#include <algorithm>

#include "model/point_list.h"

SymbolStrokes symbol_strokes(const SymbolFont& f, int index) {
    SymbolStrokes out;
    const auto all = list_at(f, symbol_position(f, index));
    const auto list = all.first(point_list_bytes(all));
    bool lifted = true;
    // The last word is not visited; testing w + 1 keeps an empty list from wrapping the unsigned
    // count.
    for (std::size_t w = 0; w + 1 < word_count(list); ++w) {
        const GridPoint p = word_at(list, w);
        if (!is_control(p)) {
            if (lifted) out.strokes.emplace_back();
            out.strokes.back().push_back({p.x, p.y});
            lifted = false;
            continue;
        }
        lifted = true;
        // A block needs two corner words with one more word after them. The corners may come in
        // either order, so min and max sort them.
        if (p == BLOCK_MARK && w + 3 < word_count(list)) {
            const GridPoint a = word_at(list, w + 1), b = word_at(list, w + 2);
            out.blocks.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
            w += 2;
        } else if (p != PEN_UP) {
            ++out.odd_controls;
        }
    }
    return out;
}

std::optional<GridRect> ink_box(const SymbolStrokes& s) {
    std::optional<GridRect> box;
    auto take = [&box](GridRect r) {
        // The first rectangle starts the box, so no made-up origin widens it.
        if (!box) box = r;
        *box = {std::min(box->left, r.left), std::min(box->bottom, r.bottom), std::max(box->right, r.right),
                std::max(box->top, r.top)};
    };
    for (const Polyline& line : s.strokes)
        for (const StrokePoint& p : line) take({p.x, p.y, p.x, p.y});
    for (const GridRect& r : s.blocks) take(r);
    return box;
}
