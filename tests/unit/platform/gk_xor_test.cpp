// Exclusive-or drawing: twice restores every pixel, once plots each pixel once.
#include "gk_fixture.h"

#include <functional>

namespace {

using gk_test::Gk;

struct XorCase {
    const char* name;
    std::function<void()> draw;
    bool once = true;        // each pixel plotted once (not joints of separate calls)
};

const std::vector<XorCase>& xor_cases() {
    // A stroke, a pen lift, a diagonal and a block.
    static const std::vector<std::uint8_t> font = gk_test::make_font(
        16, 16, 0x41,
        {{0, 0, 16, 0, 16, 16, 0xFF, 0xFE, 2, 3, 12, 9, 0xFF, 0xFD, 4, 12, 7, 10, 0xFF, 0xFF}});
    static const std::vector<XorCase> cases = {
        {"line", [] { gk::move_to(10, 10); gk::line_to(300, 97); }},
        {"steep line", [] { gk::move_to(5, 400); gk::line_to(9, 20); }},
        {"polyline", [] { gk::move_to(20, 20); gk::line_to(80, 20); gk::line_to(80, 90);
                          gk::line_by(-60, -70); }, false},
        {"dashed line", [] { gk::dash_style(4); gk::move_to(0, 200); gk::line_to(639, 210); }},
        {"pixel", [] { gk::set_pixel(33, 44); }},
        {"frame", [] { gk::frame_rect({100, 100, 200, 150}); }},
        {"thin frame", [] { gk::frame_rect({100, 100, 100, 150}); }},
        {"flat frame", [] { gk::frame_rect({100, 100, 180, 100}); }},
        {"paint", [] { gk::paint_rect({30, 300, 90, 310}); }},
        {"erase", [] { gk::back_colour(6); gk::erase_rect({30, 300, 90, 310}); }},
        {"fill shade", [] { gk::back_colour(9); gk::fill_rect({546, 0, 639, 479}, 3); }},
        {"fill patterns", [] {
             for (int p = 0; p < 32; ++p) gk::fill_rect({p * 19, 0, p * 19 + 17, 40}, p);
         }},
        {"oval", [] { gk::frame_oval({200, 200, 331, 260}); }},
        {"small oval", [] { gk::frame_oval({10, 10, 12, 11}); }},
        {"arc", [] { gk::frame_arc({200, 200, 331, 260}, 900, 900); }},
        {"arc quadrants", [] {
             for (int q = 0; q < 4; ++q) gk::frame_arc({50, 50, 150, 120}, q * 900, 900);
         }, false},
        {"text", [] { gk::move_to(100, 400); gk::draw_string("Korva \xC4\xB3\xDB"); }},
        {"centred text", [] { gk::text_align(1, 2); gk::move_to(238, 455);
                              gk::draw_string("Select a symbol"); }},
        {"stroke char", [] {
             gk::select_font({font.data(), font.size()});
             gk::char_size(16 * 21, 16 * 21);
             gk::text_align(0, 1);
             gk::move_to(238, 240);
             gk::draw_char(0x41);
         }, false},
    };
    return cases;
}

TEST_F(Gk, DrawingTwiceInXorRestoresTheScreen) {
    const auto& cases = xor_cases();
    // A busy background so that every pixel both changes and is compared.
    for (int y = 0; y < gk::SCREEN_H; ++y)
        for (int x = 0; x < gk::SCREEN_W; ++x) {
            gk::pen_colour((x * 7 + y * 3) & 15);
            gk::set_pixel(x, y);
        }
    const auto before = screen();
    for (const XorCase& c : cases) {
        SCOPED_TRACE(c.name);
        gk::Port saved;
        gk::port_save(saved);
        gk::raster_op(gk::OP_XOR);
        gk::pen_colour(13);
        c.draw();
        EXPECT_NE(screen(), before) << "drew nothing";
        gk::port_restore(saved);
        gk::raster_op(gk::OP_XOR);
        gk::pen_colour(13);
        c.draw();
        EXPECT_EQ(screen(), before);
        gk::port_restore(saved);
    }
}

// One exclusive-or drawing on a black screen equals the drawing in replace mode: no
// pixel (a frame's corner, an oval's axis point) is plotted twice by one call.
TEST_F(Gk, OneXorDrawingPlotsEachPixelOnce) {
    for (const XorCase& c : xor_cases()) {
        if (!c.once) continue;
        SCOPED_TRACE(c.name);
        fresh();
        gk::pen_colour(13);
        c.draw();
        const auto replaced = screen();
        fresh();
        gk::raster_op(gk::OP_XOR);
        gk::pen_colour(13);
        c.draw();
        EXPECT_EQ(screen(), replaced);
    }
}

}  // namespace
