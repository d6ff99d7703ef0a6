// Frames scaled by the X server: the screen area lives at screen size in a pixmap on
// the server, changed blocks are sent at that size and the Render extension scales
// them into the window. The program then holds no buffer the size of the window, so a
// full-screen window on a 4K display costs it no more memory than a small one.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

namespace sdl_window {

struct ServerScaler;
struct ServerScalerClose {
    void operator()(ServerScaler* s) const;
};
using ServerScalerPtr = std::unique_ptr<ServerScaler, ServerScalerClose>;

// A rectangle of the screen area's pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Where the screen area sits in the window, in window pixels.
struct ScreenPlace {
    int x0 = 0, y0 = 0;       // top-left corner
    int width = 0, height = 0;
    double scale = 1;         // window pixels per screen pixel
};

// Null unless the window is an X11 one whose server has the Render extension and
// 32-bit pixels of true or direct colour for it; the caller then presents another way.
ServerScalerPtr server_scaler_open(SDL_Window* window, int width, int height);

// The screen area's pixels, row by row, in the visual's format.
std::span<std::uint32_t> server_pixels(ServerScaler& s);
std::uint32_t server_pixel_of(const ServerScaler& s, std::uint32_t rgb);

// Sends the rectangles to the server and shows them scaled into their place; with
// whole, the window outside the screen area is painted black too. Returns once the
// server has drawn them: false when it refused any of it.
bool server_show(ServerScaler& s, std::span<const PixelRect> rects, const ScreenPlace& place, int window_w,
                 int window_h, bool whole);

}  // namespace sdl_window
