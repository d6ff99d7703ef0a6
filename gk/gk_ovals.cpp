// Ellipse outlines and arcs inscribed in a rectangle. The outline is built for one
// quadrant and mirrored, so it is symmetric about both axes of the rectangle, and each
// pixel is plotted once (exclusive-or drawings undo themselves).
#include "gk/gk_internal.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gk {
namespace {

struct Pixel {
    int x, y;
    auto operator<=>(const Pixel&) const = default;
};

// Pixels of the quadrant next to the rectangle's bottom-left corner, as distances
// (p, q) from its left and bottom edges. In doubled units about the centre the curve is
// X^2 / w^2 + Y^2 / h^2 = 1 with X = w - 2p, Y = h - 2q. Sampling it once per column
// and once per row keeps the steep and the flat parts connected.
std::vector<std::pair<int, int>> quadrant(int w, int h) {
    std::vector<std::pair<int, int>> out;
    auto solve = [](int along, int span_along, int span_across) {
        // Distance from the edge across, for the doubled coordinate `along`.
        const double t = static_cast<double>(along) / span_along;
        const double across = span_across * std::sqrt(std::max(0.0, 1.0 - t * t));
        return static_cast<int>(std::lround((span_across - across) / 2.0));
    };
    for (int p = 0; 2 * p <= w; ++p)
        out.emplace_back(p, w == 0 ? 0 : solve(w - 2 * p, w, h));
    for (int q = 0; 2 * q <= h; ++q)
        out.emplace_back(h == 0 ? 0 : solve(h - 2 * q, h, w), q);
    return out;
}

std::vector<Pixel> outline(const Rect& r) {
    Rect o;
    set_rect(o, r.x1, r.y1, r.x2, r.y2);
    std::vector<Pixel> pixels;
    for (auto [p, q] : quadrant(o.x2 - o.x1, o.y2 - o.y1)) {
        pixels.push_back({o.x1 + p, o.y1 + q});
        pixels.push_back({o.x2 - p, o.y1 + q});
        pixels.push_back({o.x1 + p, o.y2 - q});
        pixels.push_back({o.x2 - p, o.y2 - q});
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

// Angle of a pixel about the centre in tenths of a degree, 0 <= a < 3600, exact on the
// axes so quadrant arcs meet without gaps. X and Y are doubled offsets, y upward.
int angle_tenths(int X, int Y) {
    if (Y == 0) return X >= 0 ? 0 : 1800;
    if (X == 0) return Y > 0 ? 900 : 2700;
    const double a = std::atan2(static_cast<double>(Y), static_cast<double>(X)) * 1800.0 /
                     3.14159265358979323846;
    return (static_cast<int>(std::floor(a)) + 3600) % 3600;
}

}  // namespace

void frame_oval(const Rect& r) {
    const int c = detail::state().port.pen_colour;
    for (const Pixel& px : outline(r)) detail::plot(px.x, px.y, c);
}

void frame_arc(const Rect& r, int start_tenths, int sweep_tenths) {
    if (sweep_tenths < 0) {                  // a clockwise sweep covers the same pixels
        start_tenths += sweep_tenths;
        sweep_tenths = -sweep_tenths;
    }
    start_tenths = ((start_tenths % 3600) + 3600) % 3600;
    const int cx2 = r.x1 + r.x2, cy2 = r.y1 + r.y2;
    const int c = detail::state().port.pen_colour;
    for (const Pixel& px : outline(r)) {
        const int a = angle_tenths(2 * px.x - cx2, 2 * px.y - cy2);
        if (sweep_tenths >= 3600 || (a - start_tenths + 3600) % 3600 <= sweep_tenths)
            detail::plot(px.x, px.y, c);
    }
}

}  // namespace gk
