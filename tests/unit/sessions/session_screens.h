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

}  // namespace fs_screen
