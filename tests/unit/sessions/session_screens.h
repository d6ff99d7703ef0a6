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

// Red pixels left of the menu bar: a report box, or the highlighted choice of a question.
inline int red_pixels(const ts::Image& shot) {
    int red = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 546; ++x) red += shot.at(x, y) == 4;
    return red;
}

}  // namespace fs_screen
