// The graphics kit's state and pixel store as its implementation files share them; not
// part of the kit's API.
#pragma once

#include "gk/gk.h"
#include "gk/gk_context.h"

#include <cstddef>
#include <cstdint>

namespace gk::detail {

// One pointer load, with the pixel store below: every line and character goes through
// them pixel by pixel.
inline KitContext& state() { return Installed<KitContext>::get(); }

// Index into the framebuffer of a pixel in drawing coordinates, -1 off screen. The one
// place where drawing coordinates become framebuffer rows.
inline int frame_index(int x, int y) {
    if (x < 0 || x >= SCREEN_W || y < 0 || y >= SCREEN_H) return -1;
    const int row = state().origin_bottom_left ? SCREEN_H - 1 - y : y;
    return row * SCREEN_W + x;
}

// Whether a pixel is inside the screen and the clip rectangle.
inline bool visible(int x, int y) {
    const Port& p = state().port;
    if (x < 0 || x >= SCREEN_W || y < 0 || y >= SCREEN_H) return false;
    return !p.clip_on || (x >= p.clip.x1 && x <= p.clip.x2 && y >= p.clip.y1 && y <= p.clip.y2);
}

// The part of the rectangle between two opposite corners that lies inside the screen
// and the clip rectangle; false when nothing does.
bool clipped(int x1, int y1, int x2, int y2, Rect& out);

// Plots one pixel with the current raster op, clipped.
inline void plot(int x, int y, int colour) {
    if (!visible(x, y)) return;
    KitContext& s = state();
    std::uint8_t& px = s.frame[static_cast<std::size_t>(frame_index(x, y))];
    const auto c = static_cast<std::uint8_t>(colour & 0x0F);
    px = s.port.raster_op == OP_XOR ? static_cast<std::uint8_t>(px ^ c) : c;
}

// Fills all pixels between two opposite corners (inclusive) in one colour, clipped.
void fill_area(int x1, int y1, int x2, int y2, int colour);

// A line in the pen colour through both end points, the same pixels in either
// direction; `dash` holds one bit per pixel, repeating every 16, bit 15 first.
constexpr std::uint16_t SOLID = 0xFFFF;
void draw_line(int x1, int y1, int x2, int y2, std::uint16_t dash);

// Floor division for a positive divisor, so negative offsets scale like positive ones.
constexpr long long floor_div(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace gk::detail
