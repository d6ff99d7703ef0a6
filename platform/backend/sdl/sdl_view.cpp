#include "platform/backend/sdl/sdl_view.h"

#include "platform/devices.h"
#include "gk/gk.h"
#include "platform/current_screen.h"
#include "platform/pointer_arrow.h"
#include "platform/screen_changes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

namespace sdl_window {
namespace {

using screen_changes::Band;
using screen_changes::changed_bands;
using screen_changes::remember;
using screen_changes::whole_screen;

constexpr Uint32 ARROW_OUTLINE = 0xFF000000, ARROW_FILL = 0xFFFFFFFF;   // ARGB

using Palette = std::array<Uint32, screen_image::VGA_RGB.size()>;

// The arrow at scale window pixels a screen pixel, as a host cursor; null when the
// host has none to give.
SDL_Cursor* arrow_cursor(int scale) {
    const int w = pointer_arrow::WIDTH * scale, h = pointer_arrow::HEIGHT * scale;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x) {
            const char c = pointer_arrow::ARROW[y / scale][x / scale];
            row[x] = c == pointer_arrow::OUTLINE ? ARROW_OUTLINE : c == pointer_arrow::FILL ? ARROW_FILL : 0;
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, 0, 0);
    SDL_FreeSurface(s);
    return cursor;
}

// The host's pointer follows the program's: shown while the graphics screen shows the
// pointer, in the arrow's shape at the screen's scale (to the nearest whole pixel).
void follow_pointer(View& v, double screen_scale) {
    const int scale = std::max(1, static_cast<int>(std::lround(screen_scale)));
    if (scale != v.cursor_scale) {
        if (SDL_Cursor* c = arrow_cursor(scale)) {
            SDL_SetCursor(c);
            if (v.cursor) SDL_FreeCursor(v.cursor);
            v.cursor = c;
        }
        v.cursor_scale = scale;
    }
    const int shown = gk::graphics_active() && gk::pointer_visible() ? 1 : 0;
    if (shown != v.cursor_shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    v.cursor_shown = shown;
}

Palette palette_for(const SDL_PixelFormat* format) {
    Palette p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::uint32_t rgb = screen_image::VGA_RGB[i];
        p[i] = SDL_MapRGB(format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    }
    return p;
}

void store(std::uint8_t* at, Uint32 pixel, int bytes) {
    switch (bytes) {
    case 4: {
        Uint32 p = pixel;
        std::memcpy(at, &p, 4);
        break;
    }
    case 2: {
        auto p = static_cast<Uint16>(pixel);
        std::memcpy(at, &p, 2);
        break;
    }
    case 3:
        for (int b = 0; b < 3; ++b) at[b] = static_cast<std::uint8_t>(pixel >> (SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * b : 16 - 8 * b));
        break;
    default:
        *at = static_cast<std::uint8_t>(pixel);
        break;
    }
}

// Window columns from..to of one window row from one screen row, through the column map.
void scale_row(std::uint8_t* out, const View& v, int from, int to, const std::uint8_t* src, const Palette& p,
               int bytes) {
    if (bytes == 4) {
        auto* px = reinterpret_cast<Uint32*>(out);
        for (int i = from; i <= to; ++i) px[i] = p[src[v.col_of[i]] & 0x0F];
        return;
    }
    for (int i = from; i <= to; ++i) store(out + static_cast<std::size_t>(i) * bytes, p[src[v.col_of[i]] & 0x0F], bytes);
}

// Where the screen area sits in the window, in window pixels.
struct ScreenPlace {
    int x0 = 0, y0 = 0;       // top-left corner
    int width = 0, height = 0;
};

// The screen area's pixels in a window of output_w x output_h.
ScreenPlace place_of(const Layout& l, int output_w, int output_h) {
    ScreenPlace p{static_cast<int>(l.x0), static_cast<int>(l.y0), 0, 0};
    p.width = std::min(static_cast<int>(std::lround(gk::SCREEN_W * l.scale)), output_w - p.x0);
    p.height = std::min(static_cast<int>(std::lround(gk::SCREEN_H * l.scale)), output_h - p.y0);
    return p;
}

void map_columns(View& v, const Layout& l, int width, int output_w, int output_h) {
    if (v.mapped_w == output_w && v.mapped_h == output_h) return;
    v.col_of.resize(width);
    for (int i = 0; i < width; ++i) {
        int row = 0;
        screen_pixel(l, l.x0 + i, l.y0, v.col_of[i], row);
    }
    v.mapped_w = output_w;
    v.mapped_h = output_h;
}

// Draws a band of the screen into the surface and returns the window pixels it covers.
// Rows of the band outside a screen shorter than the screen area are its margins:
// painted black and included.
SDL_Rect draw_band(View& v, SDL_Surface* s, const screen_image::View& screen, const Band& band) {
    const int screen_h = screen.height;
    const Layout l = layout_for(s->w, s->h);
    const ScreenPlace place = place_of(l, s->w, s->h);
    const int x0 = place.x0, y0 = place.y0, width = place.width, height = place.height;
    map_columns(v, l, width, s->w, s->h);
    // The window columns showing the band's screen columns (the map only grows).
    const auto begin = v.col_of.begin(), end = v.col_of.begin() + width;
    const int from = static_cast<int>(std::lower_bound(begin, end, band.first_col) - begin);
    const int to = static_cast<int>(std::upper_bound(begin, end, band.last_col) - begin) - 1;
    if (from > to) return SDL_Rect{0, 0, 0, 0};
    const Palette p = palette_for(s->format);
    const int bytes = s->format->BytesPerPixel;
    const int top_margin = (gk::SCREEN_H - screen_h) / 2;   // the text screen is centred
    SDL_Rect rect{x0 + from, 0, to - from + 1, 0};
    int drawn_row = -2;                                      // -1: a margin row
    std::uint8_t* previous = nullptr;
    for (int j = 0; j < height; ++j) {
        int col = 0, row = 0;
        screen_pixel(l, l.x0, l.y0 + j, col, row);
        row -= top_margin;
        if (row < band.first_row || row > band.last_row) continue;
        const bool margin = row < 0 || row >= screen_h;
        auto* out = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y0 + j) * s->pitch +
                    static_cast<std::size_t>(x0) * bytes;
        if (margin ? drawn_row == -1 : row == drawn_row) {
            std::memcpy(out + static_cast<std::size_t>(from) * bytes, previous + static_cast<std::size_t>(from) * bytes,
                        static_cast<std::size_t>(to - from + 1) * bytes);
        } else if (margin) {
            for (int i = from; i <= to; ++i) store(out + static_cast<std::size_t>(i) * bytes, p[0], bytes);
            drawn_row = -1;
        } else {
            scale_row(out, v, from, to, screen.index.data() + static_cast<std::size_t>(row) * screen.width, p, bytes);
            drawn_row = row;
        }
        previous = out;
        if (rect.h == 0) rect.y = y0 + j;
        rect.h = y0 + j - rect.y + 1;
    }
    return rect;
}

// Each band scaled into the window's buffer, the covered rectangles sent.
bool present_to_buffer(View& v, const screen_image::View& screen, const std::vector<Band>& bands, bool whole) {
    SDL_Surface* s = SDL_GetWindowSurface(v.window);
    if (!s || s->w <= 0 || s->h <= 0) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    std::vector<SDL_Rect> rects;
    for (const Band& b : bands)
        if (SDL_Rect r = draw_band(v, s, screen, b); r.w > 0 && r.h > 0) rects.push_back(r);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (whole) SDL_UpdateWindowSurface(v.window);
    else if (!rects.empty()) SDL_UpdateWindowSurfaceRects(v.window, rects.data(), static_cast<int>(rects.size()));
    return true;
}

}  // namespace

Layout layout_for(int output_w, int output_h) {
    Layout l;
    l.scale = std::max(std::min(output_w / double(gk::SCREEN_W), output_h / double(gk::SCREEN_H)), 1e-3);
    // At the fitting side the margin is 0, give or take a rounding error.
    l.x0 = std::max(0.0, std::floor((output_w - gk::SCREEN_W * l.scale) / 2 + 1e-6));
    l.y0 = std::max(0.0, std::floor((output_h - gk::SCREEN_H * l.scale) / 2 + 1e-6));
    return l;
}

void screen_pixel(const Layout& l, double out_x, double out_y, int& col, int& row) {
    col = std::clamp(static_cast<int>(std::floor((out_x - l.x0) / l.scale)), 0, gk::SCREEN_W - 1);
    row = std::clamp(static_cast<int>(std::floor((out_y - l.y0) / l.scale)), 0, gk::SCREEN_H - 1);
}

void view_prepare() {
    // X11 shows a window's own buffer as it is; without this SDL would put a GPU
    // renderer behind it, loading the whole GL driver stack to show a 16-colour
    // picture. Drivers without a buffer of their own keep SDL's renderer behind it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool view_open(View& v, SDL_Window* window) {
    v = View{};
    v.window = window;
    return SDL_GetWindowSurface(window) != nullptr;
}

void view_close(View& v) {
    if (v.cursor) SDL_FreeCursor(v.cursor);
    v = View{};
}

void view_output_size(View& v, int& w, int& h) {
    w = h = 0;
    if (!v.window) return;
    if (SDL_Surface* s = SDL_GetWindowSurface(v.window)) {
        w = s->w;
        h = s->h;
    }
}

bool view_present(View& v, bool force) {
    if (!v.window) return false;
    int w = 0, h = 0;
    view_output_size(v, w, h);
    if (w > 0 && h > 0) follow_pointer(v, layout_for(w, h).scale);
    const screen_image::View screen = screen_image::current();
    // A new window buffer (or one the host lost) is painted whole; a switch between
    // the text and graphics screens repaints the screen area with its margins.
    const bool whole = force || v.stale;
    const bool switched = screen.height != v.shown_h || v.shown.size() != screen.index.size();
    std::vector<Band> bands = whole || switched ? std::vector<Band>{whole_screen(screen.height)}
                                               : changed_bands(v.shown, screen);
    if (bands.empty()) return false;
    if (!present_to_buffer(v, screen, bands, whole)) return false;
    remember(v.shown, screen, bands, whole || switched);
    v.shown_h = screen.height;
    v.stale = false;
    return true;
}

}  // namespace sdl_window
