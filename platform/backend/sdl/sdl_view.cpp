#include "platform/backend/sdl/sdl_view.h"

#include "platform/devices.h"
#include "platform/gk.h"
#include "platform/screen_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

constexpr std::uint32_t OPAQUE = 0xFF000000;

void pointer_cell(int& col, int& row) {
    int buttons = 0, x = 0, y = 0;
    // Reading the position through function 3 would mark the move as seen; the
    // pointer is drawn from the driver's state without touching the program's view.
    mouse::peek_position(buttons, x, y);
    mouse::to_screen(x, y, col, row);
}

void stamp_arrow(std::vector<std::uint32_t>& argb, int col, int row) {
    for (int dy = 0; dy < static_cast<int>(ARROW.size()); ++dy) {
        for (int dx = 0; dx < static_cast<int>(ARROW[dy].size()); ++dx) {
            char c = ARROW[dy][dx];
            int x = col + dx, y = row + dy;
            if (c == ' ' || x >= gk::SCREEN_W || y >= gk::SCREEN_H) continue;
            argb[static_cast<std::size_t>(y) * gk::SCREEN_W + x] =
                OPAQUE | (c == 'X' ? screen_image::rgb(0) : screen_image::rgb(15));
        }
    }
}

}  // namespace

Layout layout_for(int output_w, int output_h) {
    Layout l;
    l.scale = std::max(std::min(output_w / double(gk::SCREEN_W), output_h / double(gk::SCREEN_H)), 1e-3);
    l.x0 = std::floor((output_w - gk::SCREEN_W * l.scale) / 2);
    l.y0 = std::floor((output_h - gk::SCREEN_H * l.scale) / 2);
    return l;
}

void screen_pixel(const Layout& l, double out_x, double out_y, int& col, int& row) {
    col = std::clamp(static_cast<int>(std::floor((out_x - l.x0) / l.scale)), 0, gk::SCREEN_W - 1);
    row = std::clamp(static_cast<int>(std::floor((out_y - l.y0) / l.scale)), 0, gk::SCREEN_H - 1);
}

bool view_open(View& v, SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    v.renderer = SDL_CreateRenderer(window, -1, 0);
    if (!v.renderer) return false;
    v.texture = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  gk::SCREEN_W, gk::SCREEN_H);
    if (!v.texture) {
        view_close(v);
        return false;
    }
    v.argb.assign(static_cast<std::size_t>(gk::SCREEN_W) * gk::SCREEN_H, OPAQUE);
    v.stale = true;
    return true;
}

void view_close(View& v) {
    if (v.texture) SDL_DestroyTexture(v.texture);
    if (v.renderer) SDL_DestroyRenderer(v.renderer);
    v = View{};
}

void view_present(View& v, bool force) {
    if (!v.renderer) return;
    screen_image::View screen = screen_image::current();
    bool pointer = gk::graphics_active() && gk::pointer_visible();
    int col = -1, row = -1;
    if (pointer) pointer_cell(col, row);
    bool same = !v.stale && screen.height == v.shown_h && pointer == v.shown_pointer &&
                col == v.shown_col && row == v.shown_row && v.shown.size() == screen.index.size() &&
                std::memcmp(v.shown.data(), screen.index.data(), v.shown.size()) == 0;
    if (same && !force) return;
    v.shown.assign(screen.index.begin(), screen.index.end());
    v.shown_h = screen.height;
    v.shown_pointer = pointer;
    v.shown_col = col;
    v.shown_row = row;
    v.stale = false;

    for (std::size_t i = 0; i < screen.index.size() && i < v.argb.size(); ++i)
        v.argb[i] = OPAQUE | screen_image::rgb(screen.index[i]);
    if (pointer) stamp_arrow(v.argb, col, row);
    SDL_Rect src{0, 0, screen.width, screen.height};
    SDL_UpdateTexture(v.texture, &src, v.argb.data(), gk::SCREEN_W * 4);

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(v.renderer, &w, &h);
    Layout l = layout_for(w, h);
    SDL_Rect dst{static_cast<int>(l.x0),
                 static_cast<int>(l.y0 + (gk::SCREEN_H - screen.height) * l.scale / 2),
                 static_cast<int>(std::lround(screen.width * l.scale)),
                 static_cast<int>(std::lround(screen.height * l.scale))};
    SDL_SetRenderDrawColor(v.renderer, 0, 0, 0, 255);
    SDL_RenderClear(v.renderer);
    SDL_RenderCopy(v.renderer, v.texture, &src, &dst);
    SDL_RenderPresent(v.renderer);
}

}  // namespace sdl_window
