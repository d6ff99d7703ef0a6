// Pen movement and lines: Bresenham with both end points, optionally dashed.
#include "gk/gk_internal.h"

#include <algorithm>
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

// End points further out than this are pulled in, which keeps the arithmetic below far
// from overflow; lines that long lie almost wholly off the screen anyway.
constexpr long long FAR = 1 << 24;

// The range of steps [lo, hi] of 0..steps at which `start + dir * step` is in 0..limit-1.
void visible_steps(long long start, int dir, int limit, long long steps, long long& lo,
                   long long& hi) {
    if (dir > 0) {
        lo = std::max(0LL, -start);
        hi = std::min(steps, limit - 1 - start);
    } else {
        lo = std::max(0LL, start - (limit - 1));
        hi = std::min(steps, start);
    }
}

}  // namespace

// Bresenham in closed form: one pixel per step along the major axis, the minor
// coordinate rounded to the nearest pixel. Drawn in one fixed direction (from the lower
// end point, then the left one), so a line and its reverse cover the same pixels with
// the same dash phase. Only the steps that can reach the screen are walked, so a long
// line (a damaged font scaled up) costs no more than a screen-wide one.
void detail::draw_line(int x1, int y1, int x2, int y2, std::uint16_t dash) {
    if (y1 > y2 || (y1 == y2 && x1 > x2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long ax = std::clamp<long long>(x1, -FAR, FAR);
    const long long ay = std::clamp<long long>(y1, -FAR, FAR);
    const long long dx = std::clamp<long long>(x2, -FAR, FAR) - ax;
    const long long dy = std::clamp<long long>(y2, -FAR, FAR) - ay;   // >= 0
    const int sx = dx < 0 ? -1 : 1;
    const long long run = dx < 0 ? -dx : dx;
    const bool x_major = run >= dy;
    const long long steps = x_major ? run : dy;
    const long long minor = x_major ? dy : run;
    long long lo = 0, hi = 0;
    if (x_major)
        visible_steps(ax, sx, SCREEN_W, steps, lo, hi);
    else
        visible_steps(ay, 1, SCREEN_H, steps, lo, hi);
    const int colour = state().port.pen_colour;
    // The minor offset m = round(i * minor / steps) = floor((2 i minor + steps) / (2 steps)),
    // divided once and then carried step by step (minor <= steps, so it grows by at
    // most one a step); rest is the remainder of that division.
    const long long twice_steps = 2 * std::max(steps, 1LL);
    long long m = (2 * lo * minor + steps) / twice_steps;
    long long rest = (2 * lo * minor + steps) % twice_steps;
    for (long long i = lo; i <= hi; ++i) {
        if (dash & (0x8000u >> (i & 15))) {
            const long long x = x_major ? ax + sx * i : ax + sx * m;
            const long long y = x_major ? ay + m : ay + i;
            plot(static_cast<int>(x), static_cast<int>(y), colour);
        }
        rest += 2 * minor;
        if (rest >= twice_steps) {
            rest -= twice_steps;
            ++m;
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
