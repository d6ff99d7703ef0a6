// The SDL backend's pure parts: host keys to BIOS key words, and window points to
// screen pixels through the scaled, letterboxed view.
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_view.h"
#include "platform/devices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keys that type a character leave it to the host's text; the others, and Ctrl and
// left Alt combinations, are key words at once. sym is the key in the host's layout.
TEST(SdlKeys, TranslateToBiosKeyWords) {
    struct Case {
        SDL_Scancode code;
        SDL_Keycode sym;
        std::uint16_t mod;
        std::uint16_t word;
        bool takes_text;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 0, true},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT | KMOD_CAPS, 0, true},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, 0x1E01, false},
        {SDL_SCANCODE_Y, SDLK_z, KMOD_RCTRL, 0x151A, false},    // Ctrl+Z on a German keyboard
        {SDL_SCANCODE_X, SDLK_x, KMOD_LALT, 0x2D00, false},
        {SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, 0, true},            // AltGr: the text says
        {SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, 0, true},
        {SDL_SCANCODE_1, SDLK_1, KMOD_CTRL, 0, false},
        {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_NONE, 0, true},
        {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, KMOD_LALT, 0x5600, false},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, 0, true},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, bios::KEY_ESC, false},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, bios::KEY_ENTER, false},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, bios::KEY_ENTER, false},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, bios::KEY_BACKSPACE, false},
        {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, bios::KEY_TAB, false},
        {SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, 0x48E0, false},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NUM, 0x51E0, false},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, 0x52E0, false},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, 0x53E0, false},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, 0x4800, false},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 0x4838, false},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, 0x5200, false},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, 0x532E, false},
        {SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, 0x4F00, false},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, 0x4E2B, false},
        {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, 0x3B00, false},
        {SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, 0x4400, false},
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.scancode = c.code;
        key.sym = c.sym;
        key.mod = c.mod;
        const sdl_window::KeyPress press = sdl_window::key_press(key);
        EXPECT_EQ(press.word, c.word) << SDL_GetScancodeName(c.code) << " " << c.mod;
        EXPECT_EQ(press.takes_text, c.takes_text) << SDL_GetScancodeName(c.code) << " " << c.mod;
    }
}

// Host text becomes key words on the physical key, in code page 437.
TEST(SdlKeys, TextBecomesCodePageCharactersOnTheKey) {
    struct Case {
        const char* text;
        std::uint8_t scan;
        std::vector<std::uint16_t> words;
    };
    const Case cases[] = {
        {"z", 0x15, {0x157A}},
        {"@", 0x10, {0x1040}},
        {"\xC3\xB6", 0x27, {0x2794}},                 // ö
        {"\xC3\x9F", 0x0C, {0x0CE1}},                 // ß
        {"\xC2\xB5", 0x32, {0x32E6}},                 // µ
        {"\xC3\xAA", 0x12, {0x1288}},                 // ê from a dead key
        {"^e", 0x12, {0x125E, 0x1265}},               // a dead key that does not combine
        {"\xE2\x82\xAC", 0x12, {}},                   // € is not in the code page
        {"\xC3", 0x12, {}},                           // cut short
        {"\xC3(x", 0x12, {0x1228, 0x1278}},           // a lead byte without its tail
        {"\xC0\xAF", 0x35, {}},                       // overlong '/'
        {"\xF0\x9F\x98\x80", 0x2D, {}},               // outside the plane
        {"\x7F\x1B", 0x01, {}},
        {"", 0x1E, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pc_keys::text_key_words(c.text, c.scan), c.words) << c.text;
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
