// The dialogs on a graphics-mode windowing kit limited to the columns left of the menu
// bar, with clean devices and the kit's own keyboard input (keys come from the
// emulated BIOS keyboard).
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <unistd.h>

#include "platform/devices.h"
#include "gk/gk.h"
#include "platform/wk.h"
#include "ui/input.h"
#include "ui/program_state.h"
#include "unit/ui/input_fixture.h"

class DialogTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        ASSERT_TRUE(wk::start_graphics_display());
        wk::set_display_limits(546, 545);
        set_kit_input(wk::keyboard_input());
        ui_context().text_font = &font;
    }
    void TearDown() override {
        ui_context().text_font = nullptr;
        wk::stop_display();
    }
    static void push_keys(std::initializer_list<std::uint16_t> keys) {
        for (std::uint16_t k : keys) ASSERT_TRUE(bios::key_push(k));
    }
    static std::vector<std::uint8_t> screen() {
        auto fb = gk::framebuffer();
        return {fb.begin(), fb.end()};
    }
    // Colour at (dx, dy) of a cell, dy counted from the cell's top.
    static int cell_pixel(int row, int col, int dx, int dy) {
        return gk::framebuffer()[static_cast<std::size_t>((row * 16 + dy) * gk::SCREEN_W + col * 8 + dx)];
    }
    // The colours used in a cell.
    static std::set<int> cell_colours(int row, int col) {
        std::set<int> out;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 8; ++dx) out.insert(cell_pixel(row, col, dx, dy));
        return out;
    }
    static std::vector<int> cell_image(int row, int col) {
        std::vector<int> out;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 8; ++dx) out.push_back(cell_pixel(row, col, dx, dy));
        return out;
    }
    gk::FontRef font = gk::text_font();
};

// Standard input from /dev/null for the text fallback's console key read, and the
// standard error stream captured.
struct FallbackConsole {
    FallbackConsole() : saved_stdin(dup(STDIN_FILENO)) {
        const int null_fd = open("/dev/null", O_RDONLY);
        dup2(null_fd, STDIN_FILENO);
        ::close(null_fd);
        ::testing::internal::CaptureStderr();
    }
    ~FallbackConsole() {
        dup2(saved_stdin, STDIN_FILENO);
        ::close(saved_stdin);
    }
    std::string output() { return ::testing::internal::GetCapturedStderr(); }
    int saved_stdin;
};
