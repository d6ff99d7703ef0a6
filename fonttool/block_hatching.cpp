/*
 * Outlines a rectangle and, where its size and the pen leave room for passes, adds one zigzag line
 * through it.
 */
#include "fonttool/block_hatching.h"

#include <algorithm>
#include <cmath>

PlotLines block_hatching(const PlotRect& r, double pen) {
    PlotLines out{{{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}}};
    const double height = r.top - r.bottom;
    // Written as a negation so that a NaN pen is turned away too.
    if (r.right <= r.left || height <= 0 || !(pen > 0)) return out;
    // Passes strictly between the bottom and top edges, which the outline draws.
    const int passes = std::min(static_cast<int>(std::ceil(height / pen)) - 1, MAX_HATCH_LINES);
    if (passes < 1) return out;
    // Height 10 and pen 3 give 3 passes, 2.5 apart.
    const double step = height / (passes + 1);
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
