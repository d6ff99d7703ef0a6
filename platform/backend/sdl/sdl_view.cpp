#include "platform/backend/sdl/sdl_view.h"

#include "platform/devices.h"
#include "platform/gk.h"
#include "platform/screen_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

namespace sdl_window {
namespace {

// The pointer: X outline, o fill, hot spot at the top-left corner.
constexpr std::array<std::string_view, 17> ARROW{{
    "X          ",
    "XX         ",
    "XoX        ",
    "XooX       ",
    "XoooX      ",
    "XooooX     ",
    "XoooooX    ",
    "XooooooX   ",
    "XoooooooX  ",
    "XooooooooX ",
    "XoooooXXXXX",
    "XooXooX    ",
    "XoX XooX   ",
    "XX  XooX   ",
    "X    XooX  ",
    "     XooX  ",
    "      XX   ",
}};

constexpr std::uint8_t ARROW_OUTLINE = 0, ARROW_FILL = 15;

using Palette = std::array<Uint32, screen_image::VGA_RGB.size()>;

void pointer_cell(int& col, int& row) {
    int buttons = 0, x = 0, y = 0;
    // Reading the position through function 3 would mark the move as seen; the
    // pointer is drawn from the driver's state without touching the program's view.
    mouse::peek_position(buttons, x, y);
    mouse::to_screen(x, y, col, row);
}

// The screen as shown: its colour indices with the pointer stamped over them.
void compose(View& v, const screen_image::View& screen) {
    v.frame.assign(screen.index.begin(), screen.index.end());
    if (!gk::graphics_active() || !gk::pointer_visible()) return;
    int col = 0, row = 0;
    pointer_cell(col, row);
    for (int dy = 0; dy < static_cast<int>(ARROW.size()); ++dy) {
        for (int dx = 0; dx < static_cast<int>(ARROW[dy].size()); ++dx) {
            char c = ARROW[dy][dx];
            int x = col + dx, y = row + dy;
            if (c == ' ' || x >= screen.width || y >= screen.height) continue;
            v.frame[static_cast<std::size_t>(y) * screen.width + x] = c == 'X' ? ARROW_OUTLINE : ARROW_FILL;
        }
    }
}

// A block of the screen that changed, rows and columns inclusive.
struct Band {
    int first_row = 0, last_row = -1;
    int first_col = 0, last_col = -1;
};

// The whole screen area: the screen and, above and below a shorter one, its margins.
Band whole_screen(int screen_h) {
    const int margin = (gk::SCREEN_H - screen_h) / 2;
    return {-margin, screen_h - 1 + margin, 0, gk::SCREEN_W - 1};
}

// Changed rows closer than this share a band; apart, each group is sent on its own,
// so a changed menu item and a changed prompt line do not drag the rows between along.
constexpr int BAND_GAP_ROWS = 8;

// The changed parts of the frame against the one shown, as bands of rows each with
// the columns that changed in them.
std::vector<Band> changed_bands(const View& v, int width, int height) {
    std::vector<Band> bands;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* now = v.frame.data() + static_cast<std::size_t>(r) * width;
        const std::uint8_t* was = v.shown.data() + static_cast<std::size_t>(r) * width;
        if (std::memcmp(now, was, width) == 0) continue;
        int c0 = 0, c1 = width - 1;
        while (now[c0] == was[c0]) ++c0;
        while (now[c1] == was[c1]) --c1;
        if (!bands.empty() && r - bands.back().last_row <= BAND_GAP_ROWS) {
            Band& b = bands.back();
            b.last_row = r;
            b.first_col = std::min(b.first_col, c0);
            b.last_col = std::max(b.last_col, c1);
        } else {
            bands.push_back({r, r, c0, c1});
        }
    }
    return bands;
}

template <typename Map>
Palette palette_of(Map map) {
    Palette p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = map(screen_image::VGA_RGB[i]);
    return p;
}

Palette palette_for(const SDL_PixelFormat* format) {
    return palette_of([format](std::uint32_t rgb) {
        return SDL_MapRGB(format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    });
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

// The screen area's pixels in a window of output_w x output_h.
ScreenPlace place_of(const Layout& l, int output_w, int output_h) {
    ScreenPlace p{static_cast<int>(l.x0), static_cast<int>(l.y0), 0, 0, l.scale};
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

// Draws a band of the frame into the surface and returns the window pixels it covers.
// Rows of the band outside a screen shorter than the screen area are its margins:
// painted black and included.
SDL_Rect draw_band(View& v, SDL_Surface* s, int screen_h, const Band& band) {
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
            scale_row(out, v, from, to, v.frame.data() + static_cast<std::size_t>(row) * gk::SCREEN_W, p, bytes);
            drawn_row = row;
        }
        previous = out;
        if (rect.h == 0) rect.y = y0 + j;
        rect.h = y0 + j - rect.y + 1;
    }
    return rect;
}

// The window buffer path: each band scaled into the surface, the covered rectangles sent.
bool present_to_buffer(View& v, int screen_h, const std::vector<Band>& bands, bool whole) {
    SDL_Surface* s = SDL_GetWindowSurface(v.window);
    if (!s || s->w <= 0 || s->h <= 0) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    std::vector<SDL_Rect> rects;
    for (const Band& b : bands)
        if (SDL_Rect r = draw_band(v, s, screen_h, b); r.w > 0 && r.h > 0) rects.push_back(r);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (whole) SDL_UpdateWindowSurface(v.window);
    else if (!rects.empty()) SDL_UpdateWindowSurfaceRects(v.window, rects.data(), static_cast<int>(rects.size()));
    return true;
}

// Converts a band into the server's screen-sized pixels; rows outside a screen shorter
// than the screen area are its black margins. Returns the pixels it covers.
PixelRect fill_band(View& v, int screen_h, const Band& band, const Palette& p) {
    const std::span<std::uint32_t> pixels = server_pixels(*v.scaler);
    const int top_margin = (gk::SCREEN_H - screen_h) / 2;
    const int first = std::max(band.first_row, -top_margin);
    const int last = std::min(band.last_row, gk::SCREEN_H - 1 - top_margin);
    for (int row = first; row <= last; ++row) {
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(row + top_margin) * gk::SCREEN_W;
        const bool margin = row < 0 || row >= screen_h;
        const std::uint8_t* src = v.frame.data() + static_cast<std::size_t>(margin ? 0 : row) * gk::SCREEN_W;
        for (int c = band.first_col; c <= band.last_col; ++c) out[c] = p[margin ? 0 : src[c] & 0x0F];
    }
    return {band.first_col, first + top_margin, band.last_col - band.first_col + 1, std::max(0, last - first + 1)};
}

// The server path: the bands sent at screen size, scaled by the server.
bool present_by_server(View& v, int screen_h, const std::vector<Band>& bands, bool whole) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(v.window, &w, &h);
    if (w <= 0 || h <= 0) return false;
    const ScreenPlace place = place_of(layout_for(w, h), w, h);
    const ServerScaler& scaler = *v.scaler;
    const Palette p = palette_of([&scaler](std::uint32_t rgb) { return server_pixel_of(scaler, rgb); });
    std::vector<PixelRect> rects;
    for (const Band& b : bands)
        if (PixelRect r = fill_band(v, screen_h, b, p); r.w > 0 && r.h > 0) rects.push_back(r);
    if (server_show(*v.scaler, rects, place, w, h, whole)) return true;
    // A server that stops taking the requests leaves the window to its own buffer.
    v.scaler.reset();
    return SDL_GetWindowSurface(v.window) && present_to_buffer(v, screen_h, {whole_screen(screen_h)}, true);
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
    // KORVA_PRESENT=buffer or =server picks one way (to measure or test each); the
    // window does not open when the one asked for cannot be had.
    const char* asked = SDL_getenv("KORVA_PRESENT");
    const std::string_view present = asked ? asked : "";
    if (present != "buffer") v.scaler = server_scaler_open(window, gk::SCREEN_W, gk::SCREEN_H);
    if (v.scaler) return true;
    if (present != "server") return SDL_GetWindowSurface(window) != nullptr;
    SDL_SetError("the X server cannot scale the window's frames");
    return false;
}

void view_close(View& v) { v = View{}; }

void view_output_size(View& v, int& w, int& h) {
    w = h = 0;
    if (!v.window) return;
    if (v.scaler) {
        SDL_GetWindowSizeInPixels(v.window, &w, &h);
    } else if (SDL_Surface* s = SDL_GetWindowSurface(v.window)) {
        w = s->w;
        h = s->h;
    }
}

bool view_present(View& v, bool force) {
    if (!v.window) return false;
    screen_image::View screen = screen_image::current();
    compose(v, screen);
    // A new window buffer (or one the host lost) is painted whole; a switch between
    // the text and graphics screens repaints the screen area with its margins.
    const bool whole = force || v.stale;
    const bool switched = screen.height != v.shown_h || v.shown.size() != v.frame.size();
    std::vector<Band> bands = whole || switched ? std::vector<Band>{whole_screen(screen.height)}
                                               : changed_bands(v, screen.width, screen.height);
    if (bands.empty()) return false;
    const bool sent = v.scaler ? present_by_server(v, screen.height, bands, whole)
                               : present_to_buffer(v, screen.height, bands, whole);
    if (!sent) return false;
    v.shown.swap(v.frame);
    v.shown_h = screen.height;
    v.stale = false;
    return true;
}

}  // namespace sdl_window
