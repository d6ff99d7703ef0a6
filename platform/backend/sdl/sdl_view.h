// How the screen sits in the window: scaled to fit with its aspect kept, letterboxed,
// and the presenting of frames. Only the blocks that changed are scaled into the
// window's own pixel buffer and sent; no GPU renderer stands behind it. The pointer is
// the host's cursor in the screen pointer's shape, shown while the program shows its
// pointer, so a move of it alone presents nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl_window {

// The 640 x 480 screen area in window pixels; the 640 x 400 text screen is centred
// inside it, so switching modes does not move the picture.
struct Layout {
    double x0 = 0, y0 = 0;    // top-left corner
    double scale = 1;          // window pixels per screen pixel
};

Layout layout_for(int output_w, int output_h);

// The screen pixel under a point of the window's pixels, clamped to the screen.
void screen_pixel(const Layout& l, double out_x, double out_y, int& col, int& row);

struct View {
    SDL_Window* window = nullptr;
    std::vector<std::uint8_t> shown;   // the screen presented last, colour indices
    int shown_h = 0;
    bool stale = true;                 // the window needs a repaint regardless
    // Window column -> screen column, for a window buffer of mapped_w x mapped_h.
    std::vector<int> col_of;
    int mapped_w = 0, mapped_h = 0;
    SDL_Cursor* cursor = nullptr;      // the pointer, cursor_scale window pixels a screen pixel
    int cursor_scale = 0;
    int cursor_shown = -1;             // -1 until first set
};

// Selects the window's own buffer where the video driver has one; call after
// SDL_Init, before the first present.
void view_prepare();
bool view_open(View& v, SDL_Window* window);
void view_close(View& v);
// The size of the window's pixel buffer, 0 x 0 while it has none (minimised).
void view_output_size(View& v, int& w, int& h);
// Presents the current screen if it changed since the last present (or always, with
// force), and shows or hides the host's pointer as the program's pointer is. True
// when a frame was sent.
bool view_present(View& v, bool force);

}  // namespace sdl_window
