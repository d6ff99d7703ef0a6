#include "platform/backend/web/web_view.h"

#include "gk/gk.h"
#include "platform/current_screen.h"
#include "platform/pointer_arrow.h"
#include "platform/screen_changes.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace web_window {
namespace {

// The page's canvas takes the pixels of a rectangle of rgba (640 x 480, four bytes a
// pixel).
EM_JS(void, korva_put_pixels, (const std::uint8_t* rgba, int x, int y, int w, int h), {
    Module.korvaPage.putPixels(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4), x, y, w, h);
});

// CSS pixels of the canvas per screen pixel.
EM_JS(double, korva_canvas_scale, (), { return Module.korvaPage.canvasScale(); });

// The cursor: an image of w x h RGBA pixels (null: hidden).
EM_JS(void, korva_set_cursor, (const std::uint8_t* rgba, int w, int h), {
    Module.korvaPage.setCursor(rgba ? HEAPU8.slice(rgba, rgba + w * h * 4) : null, w, h);
});

// The page's canvas rectangle in client coordinates: x, y, width, height.
EM_JS(void, korva_canvas_rect, (double* out), {
    const r = Module.korvaPage.canvas.getBoundingClientRect();
    HEAPF64[out >> 3] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});

void give_cursor(View& v) {
    const int scale = std::max(1, static_cast<int>(std::lround(korva_canvas_scale())));
    const int shown = gk::graphics_active() && gk::pointer_visible() ? 1 : 0;
    if (scale == v.cursor_scale && shown == v.cursor_shown) return;
    v.cursor_scale = scale;
    v.cursor_shown = shown;
    if (!shown) {
        korva_set_cursor(nullptr, 0, 0);
        return;
    }
    const int w = pointer_arrow::WIDTH * scale, h = pointer_arrow::HEIGHT * scale;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = pointer_arrow::ARROW[y / scale][x / scale];
            const std::uint8_t grey = c == pointer_arrow::FILL ? 0xFF : 0;
            std::uint8_t* px = image.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            px[0] = px[1] = px[2] = grey;
            px[3] = c == pointer_arrow::OUTLINE || c == pointer_arrow::FILL ? 0xFF : 0;
        }
    korva_set_cursor(image.data(), w, h);
}

// The band's pixels into the canvas image (the margins of a shorter screen black), and
// the canvas rectangle they cover put on the page.
void draw_band(View& v, const screen_image::View& screen, const screen_changes::Band& b) {
    const int top = (gk::SCREEN_H - screen.height) / 2;
    for (int r = b.first_row; r <= b.last_row; ++r) {
        const int y = r + top;
        if (y < 0 || y >= gk::SCREEN_H) continue;
        const bool margin = r < 0 || r >= screen.height;
        for (int c = std::max(b.first_col, 0); c <= std::min(b.last_col, gk::SCREEN_W - 1); ++c) {
            const std::uint32_t rgb =
                margin ? 0 : screen_image::rgb(screen.index[static_cast<std::size_t>(r) * screen.width + c]);
            std::uint8_t* px = v.rgba.data() + (static_cast<std::size_t>(y) * gk::SCREEN_W + c) * 4;
            px[0] = static_cast<std::uint8_t>(rgb >> 16);
            px[1] = static_cast<std::uint8_t>(rgb >> 8);
            px[2] = static_cast<std::uint8_t>(rgb);
            px[3] = 0xFF;
        }
    }
    const int y0 = std::max(b.first_row + top, 0), y1 = std::min(b.last_row + top, gk::SCREEN_H - 1);
    if (y0 <= y1 && b.first_col <= b.last_col)
        korva_put_pixels(v.rgba.data(), b.first_col, y0, b.last_col - b.first_col + 1, y1 - y0 + 1);
}

}  // namespace

void view_present(View& v) {
    give_cursor(v);
    v.rgba.resize(static_cast<std::size_t>(gk::SCREEN_W) * gk::SCREEN_H * 4);
    const screen_image::View screen = screen_image::current();
    // The first frame, and a switch between the text and graphics screens, put it all.
    const bool all = screen.height != v.shown_h || v.shown.size() != screen.index.size();
    const std::vector<screen_changes::Band> bands =
        all ? std::vector<screen_changes::Band>{screen_changes::whole_screen(screen.height)}
            : screen_changes::changed_bands(v.shown, screen);
    if (bands.empty()) return;
    for (const screen_changes::Band& b : bands) draw_band(v, screen, b);
    screen_changes::remember(v.shown, screen, bands, all);
    v.shown_h = screen.height;
}

bool screen_pixel(double client_x, double client_y, int& col, int& row) {
    double rect[4] = {0, 0, 0, 0};
    korva_canvas_rect(rect);
    if (rect[2] <= 0 || rect[3] <= 0) return false;
    const double x = (client_x - rect[0]) * gk::SCREEN_W / rect[2];
    const double y = (client_y - rect[1]) * gk::SCREEN_H / rect[3];
    col = std::clamp(static_cast<int>(std::floor(x)), 0, gk::SCREEN_W - 1);
    row = std::clamp(static_cast<int>(std::floor(y)), 0, gk::SCREEN_H - 1);
    return x >= 0 && y >= 0 && x < gk::SCREEN_W && y < gk::SCREEN_H;
}

}  // namespace web_window
