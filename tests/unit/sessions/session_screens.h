// Looking at the screens a scripted session shot.
#pragma once

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace fs_screen {

// The shot written under that name in dir (an empty image when it cannot be read).
inline ts::Image shot(const ts::TempDir& dir, const char* name) {
    ts::Image image;
    EXPECT_TRUE(ts::read_png(dir.file(name), image)) << name;
    return image;
}

// Background of a text cell (row, column) of the windowing kit, rows from the top.
inline int cell_background(const ts::Image& shot, int row, int col) {
    return shot.at(col * 8, shot.height - 1 - row * 16);
}

// Red pixels left of the menu bar: a report box, or the highlighted choice of a question.
inline int red_pixels(const ts::Image& shot) {
    int red = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 546; ++x) red += shot.at(x, y) == 4;
    return red;
}

}  // namespace fs_screen
