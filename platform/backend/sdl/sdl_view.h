// How the screen sits in the window: scaled to fit with its aspect kept, letterboxed,
// and the presenting of frames with the pointer drawn over them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl_window {

// The 640 x 480 screen area in renderer pixels; the 640 x 400 text screen is centred
// inside it, so switching modes does not move the picture.
struct Layout {
    double x0 = 0, y0 = 0;    // top-left corner
    double scale = 1;          // renderer pixels per screen pixel
};

Layout layout_for(int output_w, int output_h);

// The screen pixel under a point of the renderer's output, clamped to the screen.
void screen_pixel(const Layout& l, double out_x, double out_y, int& col, int& row);

struct View {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;    // 640 x 480 streaming ARGB
    std::vector<std::uint32_t> argb;   // staging for the texture
    // What was presented last, to present only changes.
    std::vector<std::uint8_t> shown;
    int shown_h = 0;
    bool shown_pointer = false;
    int shown_col = -1, shown_row = -1;
    bool stale = true;                 // the window needs a repaint regardless
};

bool view_open(View& v, SDL_Window* window);
void view_close(View& v);
// Presents the current screen if it or the pointer changed since the last present
// (or always, with force).
void view_present(View& v, bool force);

}  // namespace sdl_window
