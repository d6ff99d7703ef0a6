// Fixture and helpers shared by the graphics kit tests.
#pragma once

#include "platform/gk.h"

#include <gtest/gtest.h>

#include <vector>

namespace gk_test {

// A fresh kit with the program's bottom-left origin.
class Gk : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override { gk::reset_for_tests(); }

    // Back to a blank screen and default state, for the next case of a table.
    static void fresh() {
        gk::reset_for_tests();
        gk::set_origin_bottom_left();
    }

    static std::vector<std::uint8_t> screen() {
        auto fb = gk::framebuffer();
        return {fb.begin(), fb.end()};
    }

    // Drawing-coordinate pixels holding `colour` inside [x1..x2] x [y1..y2].
    static int count(int colour, int x1 = 0, int y1 = 0, int x2 = gk::SCREEN_W - 1,
                     int y2 = gk::SCREEN_H - 1) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += gk::pixel(x, y) == colour;
        return n;
    }
};

}  // namespace gk_test
