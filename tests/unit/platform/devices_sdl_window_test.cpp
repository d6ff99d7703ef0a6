// The SDL backend's pure parts: host keys to BIOS key words, and window points to
// screen pixels through the scaled, letterboxed view.
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_view.h"
#include "platform/devices.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlKeys, TranslateToBiosKeyWords) {
    struct Case {
        SDL_Scancode code;
        std::uint16_t mod;
        std::uint16_t word;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, KMOD_NONE, 0x1E61},
        {SDL_SCANCODE_A, KMOD_LSHIFT, 0x1E41},
        {SDL_SCANCODE_A, KMOD_CAPS, 0x1E41},
        {SDL_SCANCODE_A, KMOD_CAPS | KMOD_RSHIFT, 0x1E61},
        {SDL_SCANCODE_A, KMOD_LCTRL, 0x1E01},
        {SDL_SCANCODE_X, KMOD_LALT, 0x2D00},
        {SDL_SCANCODE_1, KMOD_CTRL, 0},
        {SDL_SCANCODE_4, KMOD_SHIFT, 0x0524},
        {SDL_SCANCODE_SLASH, KMOD_SHIFT, 0x353F},
        {SDL_SCANCODE_SPACE, KMOD_NONE, bios::KEY_SPACE},
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, bios::KEY_ESC},
        {SDL_SCANCODE_RETURN, KMOD_NONE, bios::KEY_ENTER},
        {SDL_SCANCODE_KP_ENTER, KMOD_NONE, bios::KEY_ENTER},
        {SDL_SCANCODE_BACKSPACE, KMOD_NONE, bios::KEY_BACKSPACE},
        {SDL_SCANCODE_TAB, KMOD_NONE, bios::KEY_TAB},
        {SDL_SCANCODE_UP, KMOD_NONE, 0x48E0},
        {SDL_SCANCODE_PAGEDOWN, KMOD_NUM, 0x51E0},
        {SDL_SCANCODE_INSERT, KMOD_NONE, 0x52E0},
        {SDL_SCANCODE_DELETE, KMOD_NONE, 0x53E0},
        {SDL_SCANCODE_KP_8, KMOD_NONE, 0x4800},
        {SDL_SCANCODE_KP_8, KMOD_NUM, 0x4838},
        {SDL_SCANCODE_KP_0, KMOD_NONE, 0x5200},
        {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 0x532E},
        {SDL_SCANCODE_KP_1, KMOD_NONE, 0x4F00},
        {SDL_SCANCODE_F1, KMOD_NONE, 0x3B00},
        {SDL_SCANCODE_F10, KMOD_NONE, 0x4400},
        {SDL_SCANCODE_F11, KMOD_NONE, 0},
        {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl_window::key_word(c.code, c.mod), c.word) << SDL_GetScancodeName(c.code) << " " << c.mod;
}

TEST(SdlView, WindowPointsMapToScreenPixelsThroughTheLetterbox) {
    struct Case {
        int out_w, out_h;
        double x, y;
        int col, row;
    };
    const Case cases[] = {
        {640, 480, 0, 0, 0, 0},
        {640, 480, 639.5, 479.5, 639, 479},
        {1280, 960, 3, 5, 1, 2},
        {1280, 960, 1279, 959, 639, 479},
        {1000, 480, 180, 10, 0, 10},       // 180 px bands left and right
        {1000, 480, 179, 10, 0, 10},       // in the band: clamped to the edge
        {1000, 480, 820, 10, 639, 10},
        {640, 1000, 5, 260, 5, 0},         // 260 px bands above and below
        {640, 1000, 5, 739, 5, 479},
        {640, 1000, 5, 999, 5, 479},
        {960, 720, 481, 361, 320, 240},    // 1.5 x
        {1500, 1000, 83, 2, 0, 0},         // 2.083 x: 480 rows fill 1000 exactly, no band
        {1500, 1000, 1416, 999, 639, 479},
    };
    for (const Case& c : cases) {
        int col = -1, row = -1;
        sdl_window::screen_pixel(sdl_window::layout_for(c.out_w, c.out_h), c.x, c.y, col, row);
        EXPECT_EQ(col, c.col) << c.out_w << "x" << c.out_h << " " << c.x;
        EXPECT_EQ(row, c.row) << c.out_w << "x" << c.out_h << " " << c.y;
    }
}

}  // namespace
