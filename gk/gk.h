// Graphics kit: a 640 x 480, 16-colour framebuffer and the drawing operations the
// program relies on. Coordinates are screen pixels; after gk::set_origin_bottom_left()
// the origin is the bottom-left corner with y growing upward (the program always sets it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace gk {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// Display codes of gk::set_display.
constexpr int DISPLAY_TEXT_PAGE0 = 0;
constexpr int DISPLAY_GRAPHICS_PAGE0 = 0x100;
constexpr int DEVICE_VGA_640x480x16 = 0x0C43;

// Raster operations.
constexpr int OP_REPLACE = 0;
constexpr int OP_XOR = 2;

// Fill patterns of gk::fill_rect (0..31). 0 paints the background colour.
constexpr int PATTERN_HOLLOW = 0;
constexpr int PATTERN_SOLID = 1;
constexpr int PATTERN_SHADE = 3;

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A font the kit can draw with: either the built-in 8 x 16 text font or a stroke font
// read in place from a symbol font buffer (header layout of the font file).
struct FontRef {
    const std::uint8_t* stroke = nullptr;   // null: the built-in text font
    std::size_t stroke_size = 0;            // bytes of the buffer the kit may read
};

// The whole drawing state; gk::port_save / gk::port_restore copy it.
struct Port {
    int pen_x = 0, pen_y = 0;
    int pen_colour = 15;
    int back_colour = 0;
    int raster_op = OP_REPLACE;
    int dash = 0;
    FontRef font{};
    int char_w = 8, char_h = 16;
    int align_h = 0, align_v = 0;
    bool clip_on = false;
    Rect clip{};
};

// --- life cycle --------------------------------------------------------------------
int init(int device_code);                   // 0 on success
void stop();
void set_origin_bottom_left();
void set_display(int code);                  // DISPLAY_TEXT_PAGE0 or DISPLAY_GRAPHICS_PAGE0
bool graphics_active();                      // display shows the graphics page

// --- drawing state -----------------------------------------------------------------
void port_save(Port& out);
void port_restore(const Port& in);
void pen_colour(int colour);
void back_colour(int colour);
void raster_op(int op);
void dash_style(int style);                  // 0 solid, 1..7 dash patterns (lines only)
void clip_rect(const Rect* r);               // null: no clipping beyond the screen
void screen_rect(Rect& out);                 // the full-screen rectangle

// --- pen and lines -----------------------------------------------------------------
void move_to(int x, int y);
void move_by(int dx, int dy);
void line_to(int x, int y);
void line_by(int dx, int dy);
void pen_position(int& x, int& y);
void set_pixel(int x, int y);                // one pixel in the pen colour and raster op

// --- rectangles and ovals ----------------------------------------------------------
void frame_rect(const Rect& r);              // outline, every pixel drawn once
void paint_rect(const Rect& r);              // solid in the pen colour
void erase_rect(const Rect& r);              // solid in the background colour
void fill_rect(const Rect& r, int pattern);  // pen over background in a pattern
void frame_oval(const Rect& r);              // ellipse inscribed in r
void frame_arc(const Rect& r, int start_tenths, int sweep_tenths);  // ccw from +x

void set_rect(Rect& r, int x1, int y1, int x2, int y2);  // orders each pair low to high
void inset_rect(Rect& r, int dx, int dy);
void offset_rect(Rect& r, int dx, int dy);

// --- text --------------------------------------------------------------------------
// Alignment codes of gk::text_align. The origin is the left edge (the text font) or
// the reference point (a stroke font); the baseline is the text font's baseline or the
// stroke font's reference point. Drawing moves the pen on by the text's width.
constexpr int ALIGN_H_ORIGIN = 0, ALIGN_H_CENTRE = 1, ALIGN_H_RIGHT = 2;
constexpr int ALIGN_V_BOTTOM = 0, ALIGN_V_BASELINE = 1, ALIGN_V_CENTRE = 2, ALIGN_V_TOP = 3;
FontRef text_font();                         // the built-in 8 x 16 font
void select_font(const FontRef& font);
void char_size(int w, int h);                // scales a stroke font; ignored by the text font
void text_align(int horizontal, int vertical);
void draw_char(int code);
void draw_string(const char* text);
void draw_text(const char* text, std::size_t length);

// --- mouse pointer (drawn by the backend over the presented frame) -----------------
void pointer_hide();                         // counting: show must match hide
void pointer_show();
bool pointer_visible();
void pointer_move(int x, int y);             // moves the mouse driver's pointer too

// --- framebuffer access (backends and tests) -----------------------------------------
std::span<const std::uint8_t> framebuffer(); // SCREEN_W * SCREEN_H, row 0 at the top
int pixel(int x, int y);                     // colour at drawing coordinates, -1 outside

}  // namespace gk
