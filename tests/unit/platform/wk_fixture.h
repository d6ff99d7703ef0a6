// A graphics-mode windowing kit limited to the columns left of the menu bar, with
// clean devices, and an input hook that plays a list of keys and mouse records.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "platform/devices.h"
#include "gk/gk.h"
#include "gk/gk_context.h"
#include "platform/platform_context.h"
#include "platform/wk.h"
#include "platform/wk_internal.h"
#include "support/fresh_context.h"

namespace wk_test {

struct Input {
    std::uint16_t key = wk::KEY_NONE;
    wk::MouseRecord record{};
};

inline std::deque<Input>& script() {
    static std::deque<Input> s;
    return s;
}

// Plays the script; keys pass through the BIOS keyboard, as the backends' keys do, so
// an Insert key flips the Insert bit as it arrives. An exhausted script fails the test
// and leaves with Escape.
inline std::uint16_t scripted_read(wk::MouseRecord* record) {
    if (script().empty()) {
        ADD_FAILURE() << "the window asked for more input than the test gave";
        return bios::KEY_ESC;
    }
    Input in = script().front();
    script().pop_front();
    if (record) *record = in.record;
    if (in.key == wk::KEY_NONE || in.key == wk::KEY_MOUSE) return in.key;
    bios::key_push(in.key);
    return bios::key_read();
}

inline int scripted_check(int) { return script().empty() ? 0 : 1; }

// The script as the windows' input.
inline constexpr wk::InputSource SCRIPTED{scripted_check, scripted_read};

inline Input key(std::uint16_t k) { return {k, {}}; }
inline Input ext(std::uint8_t scan) { return {static_cast<std::uint16_t>(scan << 8), {}}; }
inline Input click_cell(int row, int col) {
    return {wk::KEY_MOUSE, {col * 8 + 3, row * 16 + 7, wk::MOUSE_LEFT_DOWN}};
}

class WkKit : public ::testing::Test {
protected:
    void SetUp() override {
        gk::set_origin_bottom_left();
        ASSERT_TRUE(wk::start_graphics_display());
        wk::set_display_limits(546, 545);
        script().clear();
    }
    void TearDown() override {
        wk::stop_display();
    }

public:
    static void play(std::initializer_list<Input> inputs) {
        script().insert(script().end(), inputs.begin(), inputs.end());
    }
    static void type(const char* text) {
        for (const char* c = text; *c; ++c) script().push_back(key(static_cast<std::uint8_t>(*c)));
    }
    static std::vector<std::uint8_t> screen() {
        auto fb = gk::framebuffer();
        return {fb.begin(), fb.end()};
    }
    // Colour of the pixel at (dx, dy) inside a cell (row, col), dy from the cell's top.
    static int cell_pixel(int row, int col, int dx = 0, int dy = 0) {
        return gk::framebuffer()[static_cast<std::size_t>((row * 16 + dy) * gk::SCREEN_W + col * 8 + dx)];
    }

private:
    ts::FreshContext<gk::KitContext> kit_;
    ts::FreshContext<PlatformContext> platform_;
};

}  // namespace wk_test
