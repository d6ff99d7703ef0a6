/*
 * Turns a rectangle into a closed outline and one zigzag polyline, with the drawing and the
 * segment count sharing one pass calculation so that they agree.
 */
#include "formats/plot/block_hatching.h"

#include <algorithm>
#include <cmath>

namespace {

// Passes strictly between the bottom and top edges, which the outline draws.
int passes_of(const PlotRect& r, double pen) {
    const double height = r.top - r.bottom;
    if (r.right <= r.left || height <= 0 || !(pen > 0)) return 0;
    // Height 10 with pen 3 gives ceil(3.33) - 1 = 3 passes, 2.5 apart. Capping the quotient at 1e9
    // before the cast keeps a tiny pen from overflowing int.
    return std::max(std::min(static_cast<int>(std::ceil(std::min(height / pen, 1e9))) - 1, MAX_HATCH_LINES), 0);
}

}  // namespace

PlotLines block_hatching(const PlotRect& r, double pen) {
    PlotLines out{{{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}}};
    const int passes = passes_of(r, pen);
    if (passes < 1) return out;
    const double step = (r.top - r.bottom) / (passes + 1);
    PlotLine hatch;
    for (int i = 1; i <= passes; ++i) {
        const double y = r.bottom + step * i;
        const bool rightward = i % 2 == 1;
        hatch.push_back({rightward ? r.left : r.right, y});
        hatch.push_back({rightward ? r.right : r.left, y});
    }
    out.push_back(std::move(hatch));
    return out;
}

std::size_t block_hatching_segments(const PlotRect& r, double pen) {
    // Three passes have two joins between them, so 4 + 3 + 2 = 9 segments.
    const auto passes = static_cast<std::size_t>(passes_of(r, pen));
    return 4 + (passes > 0 ? 2 * passes - 1 : 0);
}
