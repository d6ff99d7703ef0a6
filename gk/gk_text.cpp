// Text output: the built-in bitmap font and the stroke fonts read from a symbol font
// buffer share one layout step (alignment of the text box around the pen).
#include "gk/gk_internal.h"
#include "gk/gk_stroke.h"
#include "gk/text_font.h"

#include <cstring>

namespace gk {
namespace {

// Horizontal advance per character, the box height above its bottom row, and where the
// reference point (left edge and baseline, or a stroke font's centre) sits in the box.
struct Metrics {
    int advance = TEXT_GLYPH_W;
    int top = TEXT_GLYPH_H - 1;
    int ref_dx = 0;
    int ref_dy = TEXT_GLYPH_DESCENT;
};

Metrics metrics_of(const Port& p, const StrokeFont* stroke) {
    if (!stroke) return Metrics{};
    return Metrics{p.char_w, p.char_h, stroke->ref_dx(p.char_w), stroke->ref_dy(p.char_h)};
}

// Opaque cell in replace mode; in exclusive-or mode only the glyph's pixels change.
void draw_glyph(int left, int bottom, std::uint8_t code) {
    const Port& p = detail::state().port;
    const bool opaque = p.raster_op != OP_XOR;
    for (int r = 0; r < TEXT_GLYPH_H; ++r) {
        const std::uint8_t bits = TEXT_FONT_GLYPHS[code][r];
        const int y = bottom + TEXT_GLYPH_H - 1 - r;
        for (int c = 0; c < TEXT_GLYPH_W; ++c) {
            if (bits & (0x80 >> c))
                detail::plot(left + c, y, p.pen_colour);
            else if (opaque)
                detail::plot(left + c, y, p.back_colour);
        }
    }
}

// Left edge of the text box, `total` pixels wide, for the horizontal alignment.
long long box_left(const Port& p, const Metrics& m, long long total) {
    switch (p.align_h) {
    case ALIGN_H_CENTRE: return p.pen_x - total / 2;
    case ALIGN_H_RIGHT: return p.pen_x - total;
    default: return p.pen_x - m.ref_dx;
    }
}

// Bottom row of the character boxes for the vertical alignment.
int box_bottom(const Port& p, const Metrics& m) {
    switch (p.align_v) {
    case ALIGN_V_BOTTOM: return p.pen_y;
    case ALIGN_V_CENTRE: return p.pen_y - m.top / 2;
    case ALIGN_V_TOP: return p.pen_y - m.top;
    default: return p.pen_y - m.ref_dy;
    }
}

}  // namespace

FontRef text_font() { return FontRef{}; }

void select_font(const FontRef& font) { detail::state().port.font = font; }

void char_size(int w, int h) {
    Port& p = detail::state().port;
    p.char_w = w;
    p.char_h = h;
}

void text_align(int horizontal, int vertical) {
    Port& p = detail::state().port;
    p.align_h = horizontal;
    p.align_v = vertical;
}

void draw_char(int code) {
    const char c = static_cast<char>(code & 0xFF);
    draw_text(&c, 1);
}

void draw_string(const char* text) {
    if (text) draw_text(text, std::strlen(text));
}

void draw_text(const char* text, std::size_t length) {
    if (!text || length == 0) return;
    Port& p = detail::state().port;
    const StrokeFont stroke(p.font);
    const StrokeFont* sf = p.font.stroke ? &stroke : nullptr;
    const Metrics m = metrics_of(p, sf);
    const long long total = static_cast<long long>(m.advance) * static_cast<long long>(length);
    const long long left = box_left(p, m, total);
    const int bottom = box_bottom(p, m);
    for (std::size_t i = 0; i < length; ++i) {
        const auto code = static_cast<std::uint8_t>(text[i]);
        const long long x = left + static_cast<long long>(i) * m.advance;
        if (x > SCREEN_W) break;                     // the rest lies off the screen
        if (sf)
            sf->draw(code, static_cast<int>(x) + m.ref_dx, bottom + m.ref_dy, p.char_w,
                     p.char_h);
        else
            draw_glyph(static_cast<int>(x), bottom, code);
    }
    p.pen_x = static_cast<int>(p.pen_x + total);
}

}  // namespace gk
