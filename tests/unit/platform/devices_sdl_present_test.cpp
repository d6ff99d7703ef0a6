// Frames as the SDL backend presents them, on SDL's dummy video driver with the
// software renderer: letterboxing, nearest scaling, the text screen centred, and the
// pointer drawn over the frame only while it is shown.
#include "platform/backend/sdl/sdl_view.h"
#include "platform/devices.h"
#include "platform/gk.h"
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct Presented : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy SDL video: " << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 1000, 480, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_TRUE(sdl_window::view_open(view, window)) << SDL_GetError();
        gk::reset_for_tests();
        mouse::reset_for_tests();
    }
    void TearDown() override {
        sdl_window::view_close(view);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        gk::reset_for_tests();
        mouse::reset_for_tests();
    }

    // The presented pixel at window coordinates, 0xRRGGBB.
    std::uint32_t at(int x, int y) {
        std::uint32_t p = 0;
        SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(view.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
        return p & 0xFFFFFF;
    }

    void fill_graphics(int colour) {
        gk::set_display(gk::DISPLAY_GRAPHICS_PAGE0);
        gk::pen_colour(colour);
        gk::Rect all{};
        gk::screen_rect(all);
        gk::paint_rect(all);
    }

    SDL_Window* window = nullptr;
    sdl_window::View view;
};

constexpr int BAND = 180;   // (1000 - 640) / 2 at scale 1

TEST_F(Presented, GraphicsScreenIsLetterboxedAndThePointerDrawnOverIt) {
    fill_graphics(14);
    gk::pointer_show();
    ASSERT_TRUE(gk::pointer_visible());
    mouse::set_position(100, 50);
    sdl_window::view_present(view, true);
    EXPECT_EQ(at(BAND - 1, 200), 0x000000u);       // band
    EXPECT_EQ(at(BAND, 200), 0xFFFF55u);           // screen
    EXPECT_EQ(at(BAND + 639, 479), 0xFFFF55u);
    EXPECT_EQ(at(BAND + 640, 200), 0x000000u);
    EXPECT_EQ(at(BAND + 100, 50), 0x000000u);      // arrow tip: outline
    EXPECT_EQ(at(BAND + 101, 53), 0xFFFFFFu);      // arrow fill
    // The framebuffer itself holds no pointer.
    EXPECT_EQ(gk::framebuffer()[50 * 640 + 100], 14);

    gk::pointer_hide();
    sdl_window::view_present(view, false);         // the pointer's visibility counts as a change
    EXPECT_EQ(at(BAND + 101, 53), 0xFFFF55u);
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
