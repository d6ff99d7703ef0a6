// Pen movement and lines: Bresenham with both end points, optionally dashed.
#include "platform/gk_internal.h"

#include <cstdlib>
#include <utility>

namespace gk {
namespace {

constexpr std::uint16_t DASH_MASKS[8] = {
    0xFFFF,  // 0 solid
    0xFF00,  // 1 long dashes
    0xF0F0,  // 2 dashes
    0xCCCC,  // 3 short dashes
    0xAAAA,  // 4 dotted (axis lines)
    0xFE38,  // 5 dash dot
    0xFFE4,  // 6 long dash dot
    0xF888,  // 7 dash dot dot
};

}  // namespace

// Drawn in one fixed direction (from the lower end point, then the left one), so a line
// and its reverse cover the same pixels with the same dash phase.
void detail::draw_line(int x1, int y1, int x2, int y2, std::uint16_t dash) {
    if (y1 > y2 || (y1 == y2 && x1 > x2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int colour = state().port.pen_colour;
    const int dx = std::abs(x2 - x1), dy = y2 - y1;
    const int sx = x1 < x2 ? 1 : -1;
    int err = dx - dy;
    for (int step = 0;; ++step) {
        if (dash & (0x8000u >> (step & 15))) plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x1 += sx;
        }
        if (e2 < dx) {
            err += dx;
            ++y1;
        }
    }
}

void move_to(int x, int y) {
    Port& p = detail::state().port;
    p.pen_x = x;
    p.pen_y = y;
}

void move_by(int dx, int dy) {
    const Port& p = detail::state().port;
    move_to(p.pen_x + dx, p.pen_y + dy);
}

void line_to(int x, int y) {
    const Port& p = detail::state().port;
    detail::draw_line(p.pen_x, p.pen_y, x, y, DASH_MASKS[p.dash & 7]);
    move_to(x, y);
}

void line_by(int dx, int dy) {
    const Port& p = detail::state().port;
    line_to(p.pen_x + dx, p.pen_y + dy);
}

void pen_position(int& x, int& y) {
    const Port& p = detail::state().port;
    x = p.pen_x;
    y = p.pen_y;
}

void set_pixel(int x, int y) { detail::plot(x, y, detail::state().port.pen_colour); }

}  // namespace gk
