// Fixture and helpers shared by the graphics kit tests.
#pragma once

#include "gk/gk.h"
#include "gk/gk_context.h"
#include "support/fresh_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace gk_test {

// A fresh kit with the program's bottom-left origin.
class Gk : public ::testing::Test {
protected:
    void SetUp() override { gk::set_origin_bottom_left(); }

    // Back to a blank screen and default state, for the next case of a table.
    void fresh() {
        kit.renew();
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

    ts::FreshContext<gk::KitContext> kit;
};

// Where make_font puts the offset table and the point-list area.
constexpr std::size_t TABLE = 0x100, DATA = 0x120;

// A font buffer with the given grid, first code and one point list per symbol, laid out
// as a symbol font; the buffer ends right after the last list, so a sanitizer build
// catches any read beyond it.
inline std::vector<std::uint8_t> make_font(int w, int h, int first,
                                           const std::vector<std::vector<std::uint8_t>>& lists) {
    std::vector<std::uint8_t> f(DATA, 0);
    f[0x54] = static_cast<std::uint8_t>(first);
    f[0x55] = static_cast<std::uint8_t>(first + static_cast<int>(lists.size()) - 1);
    f[0x56] = static_cast<std::uint8_t>(w);
    f[0x58] = static_cast<std::uint8_t>(h);
    f[0x64] = static_cast<std::uint8_t>(w / 2);
    f[0x66] = static_cast<std::uint8_t>(h / 2);
    f[0x6E] = TABLE & 0xFF;
    f[0x6F] = TABLE >> 8;
    f[0x86] = DATA & 0xFF;
    f[0x87] = DATA >> 8;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::size_t at = f.size() - DATA;
        f[TABLE + 2 * i] = static_cast<std::uint8_t>(at & 0xFF);
        f[TABLE + 2 * i + 1] = static_cast<std::uint8_t>(at >> 8);
        f.insert(f.end(), lists[i].begin(), lists[i].end());
    }
    return f;
}

}  // namespace gk_test
