// Shape point generation: the midpoint ellipse per quadrant, and the degenerate rows
// that store a shape with no area as a dot or a straight line.
#include "model/transform/shape_points.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

GridPoint node(int x, int y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}; }

// The point of (u, v) in its quadrant, limited to the grid.
GridPoint quadrant_point(int quadrant, int cx, int cy, std::int32_t u, std::int32_t v, int w,
                         int h) {
    switch (quadrant) {
    case 0: return node(std::min<std::int32_t>(w, cx + u), std::min<std::int32_t>(h, cy + v));
    case 1: return node(std::min<std::int32_t>(w, cx + v), std::max<std::int32_t>(0, cy - u));
    case 2: return node(std::max<std::int32_t>(0, cx - u), std::max<std::int32_t>(0, cy - v));
    default: return node(std::max<std::int32_t>(0, cx - v), std::min<std::int32_t>(h, cy + u));
    }
}

// The quadrant an arc takes from the side of the centre its corner lies on.
int arc_quadrant(GridPoint centre, GridPoint corner) {
    if (corner.x > centre.x) return corner.y > centre.y ? 0 : 1;
    return corner.y < centre.y ? 2 : 3;
}

// Reflection of p2 through p1 along the one axis they differ on, limited to the grid.
GridPoint reflected(GridPoint p1, GridPoint p2, int w, int h) {
    if (p1.x == p2.x) return node(p1.x, std::clamp(2 * p1.y - p2.y, 0, h));
    return node(std::clamp(2 * p1.x - p2.x, 0, w), p1.y);
}

}  // namespace

void append_quarter_ellipse(int quadrant, int cx, int cy, int rx, int ry, int w, int h,
                            std::vector<GridPoint>& list) {
    const bool across = quadrant == 1 || quadrant == 3;
    const std::int32_t a = across ? ry : rx;
    const std::int32_t b = across ? rx : ry;
    const std::int32_t a2 = a * a, b2 = b * b;
    const std::int32_t da = 2 * a2, db = 2 * b2;
    std::int32_t u = 0, v = b;
    std::int32_t d = b2 - a2 * b + a2 / 4;
    std::int32_t pu = 0, pv = da * b;
    while (pv > pu) {
        append_point(list, quadrant_point(quadrant, cx, cy, u, v, w, h));
        if (d > 0) {
            --v;
            pv -= da;
            d -= pv;
        }
        ++u;
        pu += db;
        d += pu + b2;
    }
    d += (3 * (a2 - b2) / 2 - (pv + pu)) / 2;
    while (v >= 0) {
        append_point(list, quadrant_point(quadrant, cx, cy, u, v, w, h));
        if (d < 0) {
            ++u;
            pu += db;
            d += pu;
        }
        --v;
        pv -= da;
        d += a2 - pv;
    }
}

std::vector<GridPoint> append_shape(std::vector<GridPoint> list, int kind, GridPoint p1,
                                    GridPoint p2, int w, int h) {
    if (p1 == p2) {
        list.insert(list.end(), {PEN_UP, p1, p1});
    } else if (p1.x == p2.x || p1.y == p2.y) {
        list.insert(list.end(), {PEN_UP, kind == SHAPE_OVAL ? reflected(p1, p2, w, h) : p1, p2});
    } else if (kind == SHAPE_RECTANGLE) {
        list.insert(list.end(), {PEN_UP, p1, node(p1.x, p2.y), p2, node(p2.x, p1.y), p1});
    } else if (kind == SHAPE_BLOCK) {
        list.insert(list.end(), {BLOCK_MARK, node(std::min(p1.x, p2.x), std::max(p1.y, p2.y)),
                                 node(std::max(p1.x, p2.x), std::min(p1.y, p2.y))});
    } else {
        const int rx = std::abs(p1.x - p2.x), ry = std::abs(p1.y - p2.y);
        list.push_back(PEN_UP);
        const int first = kind == SHAPE_OVAL ? 0 : arc_quadrant(p1, p2);
        const int last = kind == SHAPE_OVAL ? 3 : first;
        for (int q = first; q <= last; ++q)
            append_quarter_ellipse(q, p1.x, p1.y, rx, ry, w, h, list);
    }
    return list;
}
