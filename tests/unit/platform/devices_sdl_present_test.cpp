// Frames as the SDL backend presents them into the window buffer of SDL's dummy video
// driver: letterboxing, nearest scaling by the same mapping as the pointer's, the text
// screen centred, the pointer as the host's cursor shown only while the program shows
// it, and only changes presented.
#include "platform/backend/sdl/sdl_view.h"
#include "platform/devices.h"
#include "gk/gk.h"
#include "gk/gk_context.h"
#include "platform/platform_context.h"
#include "gk/screen_image.h"
#include "platform/text_screen.h"
#include "support/fresh_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Presented : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy SDL video: " << SDL_GetError();
        sdl_window::view_prepare();
        window = SDL_CreateWindow("test", 0, 0, 1000, 480, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_TRUE(sdl_window::view_open(view, window)) << SDL_GetError();
    }
    void TearDown() override {
        sdl_window::view_close(view);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The presented pixel at window coordinates, 0xRRGGBB.
    std::uint32_t at(int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        EXPECT_NE(s, nullptr);
        EXPECT_EQ(s->format->BytesPerPixel, 4);
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xBADBAD;
        Uint32 p = 0;
        std::memcpy(&p, static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return std::uint32_t(r) << 16 | g << 8 | b;
    }

    void fill_graphics(int colour) {
        gk::set_display(gk::DISPLAY_GRAPHICS_PAGE0);
        gk::pen_colour(colour);
        gk::Rect all{};
        gk::screen_rect(all);
        gk::paint_rect(all);
    }

    ts::FreshContext<gk::KitContext> kit;
    ts::FreshContext<PlatformContext> platform;   // fresh devices and text screen
    SDL_Window* window = nullptr;
    sdl_window::View view;
};

constexpr int BAND = 180;   // (1000 - 640) / 2 at scale 1

// The pointer is never drawn, into the framebuffer or the window: the host's cursor
// stands for it, shown while the program shows it, and a move of it alone presents
// nothing.
TEST_F(Presented, GraphicsScreenIsLetterboxedAndThePointerIsTheHostsCursor) {
    fill_graphics(14);
    gk::pointer_show();
    ASSERT_TRUE(gk::pointer_visible());
    mouse::set_position(100, 50);
    sdl_window::view_present(view, true);
    EXPECT_EQ(at(BAND - 1, 200), 0x000000u);       // band
    EXPECT_EQ(at(BAND, 200), 0xFFFF55u);           // screen
    EXPECT_EQ(at(BAND + 639, 479), 0xFFFF55u);
    EXPECT_EQ(at(BAND + 640, 200), 0x000000u);
    EXPECT_EQ(at(BAND + 100, 50), 0xFFFF55u);      // under the pointer: the screen
    EXPECT_EQ(at(BAND + 101, 53), 0xFFFF55u);
    EXPECT_EQ(gk::framebuffer()[50 * 640 + 100], 14);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    mouse::set_position(300, 200);
    EXPECT_FALSE(sdl_window::view_present(view, false)) << "a move of the pointer alone";
    gk::pointer_hide();
    EXPECT_FALSE(sdl_window::view_present(view, false));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    gk::pointer_hide();
    gk::pointer_show();
    sdl_window::view_present(view, false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "hidden twice, shown once: still hidden";
    gk::pointer_show();
    sdl_window::view_present(view, false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    gk::set_display(gk::DISPLAY_TEXT_PAGE0);
    sdl_window::view_present(view, false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "the text screen shows no pointer";
}

TEST_F(Presented, OnlyChangesArePresentedAndEachReachesTheWindow) {
    fill_graphics(1);
    ASSERT_TRUE(sdl_window::view_present(view, true));
    EXPECT_FALSE(sdl_window::view_present(view, false));
    gk::set_origin_bottom_left();
    struct Pixel {
        int x, y;     // screen pixel, origin bottom-left
        std::uint8_t colour;
    };
    // Each present: the first and last rows and columns, one row changing twice in a
    // row, and changes far apart in rows and columns at once.
    const std::vector<std::vector<Pixel>> presents = {
        {{0, 479, 15}}, {{639, 0, 12}}, {{320, 240, 14}}, {{321, 240, 10}},
        {{5, 400, 13}, {600, 30, 11}, {300, 200, 9}},
    };
    for (const auto& pixels : presents) {
        for (const Pixel& c : pixels) {
            gk::pen_colour(c.colour);
            gk::set_pixel(c.x, c.y);
        }
        EXPECT_TRUE(sdl_window::view_present(view, false)) << pixels.front().x << "," << pixels.front().y;
        EXPECT_FALSE(sdl_window::view_present(view, false));
    }
    for (const auto& pixels : presents)
        for (const Pixel& c : pixels)
            EXPECT_EQ(at(BAND + c.x, 479 - c.y), screen_image::rgb(c.colour)) << c.x << "," << c.y;
    EXPECT_EQ(at(BAND + 1, 0), 0x0000AAu);          // the rest is untouched
    EXPECT_EQ(at(BAND + 639, 478), 0x0000AAu);
}

TEST_F(Presented, EveryWindowPixelShowsTheScreenPixelThePointerWouldPick) {
    // Diagonal stripes of every colour, then a small block of them shifted by one
    // colour (presented as a change); window sizes with uneven scales.
    gk::set_display(gk::DISPLAY_GRAPHICS_PAGE0);
    gk::set_origin_bottom_left();
    auto in_block = [](int x, int y) { return x >= 100 && x < 131 && y >= 200 && y < 211; };
    auto colour = [](int x, int y, int shift) { return static_cast<std::uint8_t>((x + 3 * y + shift) % 16); };
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1500, 1000}, {3840, 2160}, {700, 1200}};
    for (const Size& size : sizes) {
        for (int y = 0; y < gk::SCREEN_H; ++y)
            for (int x = 0; x < gk::SCREEN_W; ++x) {
                gk::pen_colour(colour(x, y, 0));
                gk::set_pixel(x, y);
            }
        SDL_SetWindowSize(window, size.w, size.h);
        ASSERT_TRUE(sdl_window::view_present(view, true));
        for (int y = 200; y < 211; ++y)
            for (int x = 100; x < 131; ++x) {
                gk::pen_colour(colour(x, y, 1));
                gk::set_pixel(x, y);
            }
        ASSERT_TRUE(sdl_window::view_present(view, false));
        const sdl_window::Layout l = sdl_window::layout_for(size.w, size.h);
        const int x0 = static_cast<int>(l.x0), y0 = static_cast<int>(l.y0);
        const int x1 = x0 + static_cast<int>(std::lround(640 * l.scale));
        const int y1 = y0 + static_cast<int>(std::lround(480 * l.scale));
        int wrong = 0;
        for (int y = y0; y < y1; y += (y % 50 == 0 ? 1 : 7))
            for (int x = x0; x < x1; ++x) {
                int col = 0, row = 0;
                sdl_window::screen_pixel(l, x, y, col, row);
                const int up = 479 - row;
                if (at(x, y) != screen_image::rgb(colour(col, up, in_block(col, up) ? 1 : 0))) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << size.w << "x" << size.h;
        if (x0 > 0) {
            EXPECT_EQ(at(x0 - 1, y0), 0x000000u) << size.w << "x" << size.h;
        }
        if (y0 > 0) {
            EXPECT_EQ(at(x0, y0 - 1), 0x000000u) << size.w << "x" << size.h;
        }
    }
}

TEST_F(Presented, TextScreenIsCentredInTheScreenArea) {
    ASSERT_FALSE(gk::graphics_active());
    tscreen::clear(0x1E);                          // blue background
    gk::pointer_show();                            // never drawn over the text screen
    mouse::set_position(320, 240);
    sdl_window::view_present(view, true);
    // 640 x 400 inside the 640 x 480 area: 40 rows of band above and below.
    EXPECT_EQ(at(BAND + 320, 39), 0x000000u);
    EXPECT_EQ(at(BAND + 320, 40), 0x0000AAu);
    EXPECT_EQ(at(BAND + 320, 439), 0x0000AAu);
    EXPECT_EQ(at(BAND + 320, 440), 0x000000u);
    EXPECT_EQ(at(BAND + 321, 243), 0x0000AAu);     // where the arrow would be
    tscreen::clear(0x07);
}

TEST_F(Presented, SwitchingBetweenTextAndGraphicsRepaintsTheMargins) {
    fill_graphics(14);
    ASSERT_TRUE(sdl_window::view_present(view, true));
    struct Step {
        bool graphics;
        std::uint32_t row_39, row_40;   // at the top margin's last row and the text screen's first
    };
    const Step steps[] = {{false, 0x000000, 0x0000AA}, {true, 0xFFFF55, 0xFFFF55}, {false, 0x000000, 0x0000AA}};
    for (const Step& step : steps) {
        gk::set_display(step.graphics ? gk::DISPLAY_GRAPHICS_PAGE0 : gk::DISPLAY_TEXT_PAGE0);
        if (!step.graphics) tscreen::clear(0x1E);
        ASSERT_TRUE(sdl_window::view_present(view, false));
        EXPECT_EQ(at(BAND + 320, 39), step.row_39) << step.graphics;
        EXPECT_EQ(at(BAND + 320, 40), step.row_40) << step.graphics;
        EXPECT_EQ(at(BAND + 320, 440), step.row_39) << step.graphics;   // the bottom margin's first row
        EXPECT_EQ(at(BAND - 1, 200), 0x000000u) << step.graphics;
    }
    tscreen::clear(0x07);
}

TEST_F(Presented, ScalesWithoutBlurringToFillTheWindow) {
    SDL_SetWindowSize(window, 1280, 960);
    fill_graphics(1);
    gk::pen_colour(15);
    gk::set_origin_bottom_left();
    gk::set_pixel(10, 479);                         // top row, column 10
    sdl_window::view_present(view, true);
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) EXPECT_EQ(at(20 + dx, dy), 0xFFFFFFu) << dx << "," << dy;
    EXPECT_EQ(at(19, 0), 0x0000AAu);                // neighbours keep their colour: no blending
    EXPECT_EQ(at(22, 1), 0x0000AAu);
    EXPECT_EQ(at(20, 2), 0x0000AAu);
}

}  // namespace
