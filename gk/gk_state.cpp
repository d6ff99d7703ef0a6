// Drawing state, clipping and the pixel store of the graphics kit.
#include "gk/gk_internal.h"

#include <algorithm>

namespace gk {
namespace detail {

// Corners may come in either order and are inclusive. With no clip set, x from 700 to 630 is
// ordered to 630..700, then cut to 630..639. `out` is overwritten even when the result is false.
bool clipped(int x1, int y1, int x2, int y2, Rect& out) {
    const Port& p = state().port;
    set_rect(out, x1, y1, x2, y2);
    Rect limit{0, 0, SCREEN_W - 1, SCREEN_H - 1};
    // The clip rectangle may reach past the screen, so the screen edges are applied again below.
    if (p.clip_on) limit = p.clip;
    out.x1 = std::max({out.x1, limit.x1, 0});
    out.y1 = std::max({out.y1, limit.y1, 0});
    out.x2 = std::min({out.x2, limit.x2, SCREEN_W - 1});
    out.y2 = std::min({out.y2, limit.y2, SCREEN_H - 1});
    return out.x1 <= out.x2 && out.y1 <= out.y2;
}

void fill_area(int x1, int y1, int x2, int y2, int colour) {
    Rect r;
    if (!clipped(x1, y1, x2, y2, r)) return;
    KitContext& s = state();
    const auto c = static_cast<std::uint8_t>(colour & 0x0F);
    for (int y = r.y1; y <= r.y2; ++y) {
        // One index per row is enough: x runs rightward in memory under either origin, and
        // clipping has already excluded the -1 of an off-screen point.
        std::uint8_t* row = &s.frame[static_cast<std::size_t>(frame_index(r.x1, y))];
        const std::size_t n = static_cast<std::size_t>(r.x2 - r.x1 + 1);
        if (s.port.raster_op == OP_XOR)
            for (std::size_t i = 0; i < n; ++i) row[i] ^= c;
        else
            std::fill_n(row, n, c);
    }
}

}  // namespace detail

using detail::state;

void set_origin_bottom_left() { state().origin_bottom_left = true; }
void set_display(int code) { state().display = code; }
bool graphics_active() { return state().display == DISPLAY_GRAPHICS_PAGE0; }

void port_save(Port& out) { out = state().port; }
// Copies the port as it is, without the masking the setters do; origin, display and pointer level
// lie outside it and stay unchanged.
void port_restore(const Port& in) { state().port = in; }
void pen_colour(int colour) { state().port.pen_colour = colour & 0x0F; }
void back_colour(int colour) { state().port.back_colour = colour & 0x0F; }
void raster_op(int op) { state().port.raster_op = op == OP_XOR ? OP_XOR : OP_REPLACE; }
void dash_style(int style) { state().port.dash = style & 7; }

void clip_rect(const Rect* r) {
    Port& p = state().port;
    p.clip_on = r != nullptr;
    // Ordered corners are what the clip tests rely on. On null the old rectangle stays stored but
    // is ignored.
    if (r) set_rect(p.clip, r->x1, r->y1, r->x2, r->y2);
}

void screen_rect(Rect& out) { out = Rect{0, 0, SCREEN_W - 1, SCREEN_H - 1}; }

// A view of the live frame, so later drawing shows through it.
std::span<const std::uint8_t> framebuffer() { return state().frame; }

int pixel(int x, int y) {
    const int i = detail::frame_index(x, y);
    return i < 0 ? -1 : state().frame[static_cast<std::size_t>(i)];
}

}  // namespace gk
