// A blank bottom-left screen, fresh input devices and an empty current font, for
// tests that draw or select on the real kit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/symbol_font.h"
#include "platform/devices.h"
#include "gk/gk.h"
#include "gk/gk_context.h"
#include "platform/platform_context.h"
#include "gk/screen_image.h"
#include "support/golden.h"
#include "support/fresh_context.h"
#include "support/test_support.h"
#include "ui/input.h"
#include "ui/input_state.h"
#include "unit/editor/font_resolution.h"

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        gk::set_origin_bottom_left();
        ASSERT_TRUE(allocate_font_buffers());
        new_font(current_font());
        font_state().font_modified = false;
        font_state().paste_length = 0;
    }
    void TearDown() override { free_font_buffers(); }

    // Appends a symbol with the given point list (END_MARK added).
    static void add_symbol(std::vector<std::uint8_t> points) {
        points.push_back(0xFF);
        points.push_back(0xFF);
        ASSERT_EQ(insert_symbol(current_font(), points.data(), points.size(), symbol_count(current_font())), 0);
    }
    // n symbols, symbol i a single stroke from (0, 0) to (i + 1, 1): all distinct.
    static void add_symbols(int n) {
        for (int i = 0; i < n; ++i) add_symbol({0, 0, static_cast<std::uint8_t>(i + 1), 1});
    }
    static void set_resolution(int w, int h) { set_font_resolution(w, h); }

    static std::vector<std::uint8_t> screen() {
        auto fb = gk::framebuffer();
        return {fb.begin(), fb.end()};
    }
    static void fill_screen(int colour) {
        gk::pen_colour(colour);
        gk::paint_rect({0, 0, gk::SCREEN_W - 1, gk::SCREEN_H - 1});
        gk::pen_colour(15);
    }
    // The screen as it is now against its golden picture.
    static ::testing::AssertionResult screen_matches_golden(const std::string& name) {
        ts::TempDir dir;
        const auto shot = dir.file(name + ".png");
        if (!screen_image::write_png(shot.c_str(), {gk::SCREEN_W, gk::SCREEN_H, gk::framebuffer()}))
            return ::testing::AssertionFailure() << "cannot write " << shot;
        return ts::matches_golden(shot, name);
    }
    // Number of pixels of a colour inside a rectangle (inclusive corners).
    static int count_colour(const gk::Rect& r, int colour) {
        int count = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) count += gk::pixel(x, y) == colour;
        return count;
    }

private:
    ts::FreshContext<gk::KitContext> kit_;
    ts::FreshContext<PlatformContext> platform_;
    ts::FreshContext<input_detail::InputContext> input_;
};
