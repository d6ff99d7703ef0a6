// Drawing state, life cycle, display pages, the pointer count and the text screen.
#include "gk_fixture.h"

#include "platform/devices.h"
#include "platform/text_screen.h"

#include <cstdlib>

namespace {

using gk_test::Gk;

// Every setting is given a value that the second block then overwrites with a different one, so a
// field that port_save or port_restore skipped would show up in the comparison.
TEST_F(Gk, PortRestoreBringsBackTheWholeDrawingState) {
    const std::uint8_t font[4] = {};
    const gk::Rect clip{1, 2, 3, 4};
    gk::move_to(12, 34);
    gk::pen_colour(9);
    gk::back_colour(4);
    gk::raster_op(gk::OP_XOR);
    gk::dash_style(4);
    gk::select_font({font, sizeof font});
    gk::char_size(21, 22);
    gk::text_align(1, 2);
    gk::clip_rect(&clip);
    gk::Port saved;
    gk::port_save(saved);

    gk::move_to(0, 0);
    gk::pen_colour(1);
    gk::back_colour(2);
    gk::raster_op(gk::OP_REPLACE);
    gk::dash_style(0);
    gk::select_font(gk::text_font());
    gk::char_size(8, 16);
    gk::text_align(0, 0);
    gk::clip_rect(nullptr);
    gk::port_restore(saved);

    // A second save is how the test reads the kit's live state back after the restore.
    gk::Port now;
    gk::port_save(now);
    EXPECT_EQ(std::tuple(now.pen_x, now.pen_y, now.pen_colour, now.back_colour, now.raster_op,
                         now.dash, now.char_w, now.char_h, now.align_h, now.align_v),
              std::tuple(12, 34, 9, 4, gk::OP_XOR, 4, 21, 22, 1, 2));
    // This compares addresses, not bytes: the port points at the caller's font data, which
    // therefore has to outlive its use.
    EXPECT_EQ(now.font.stroke, font);
    EXPECT_EQ(now.font.stroke_size, sizeof font);
    EXPECT_TRUE(now.clip_on);
    EXPECT_EQ(std::tuple(now.clip.x1, now.clip.y1, now.clip.x2, now.clip.y2),
              std::tuple(1, 2, 3, 4));
    // The restored state draws: xor colour 9, clipped to the 3 x 3 clip.
    gk::paint_rect({0, 0, 100, 100});
    // Clip edges are inclusive, so columns 1 to 3 and rows 2 to 4 give 9 pixels, and 9 xor the
    // blank screen's 0 is 9.
    EXPECT_EQ(count(9), 9);
}

TEST_F(Gk, PortRestoreKeepsTheOrigin) {
    gk::Port fresh{};
    gk::port_restore(fresh);
    gk::pen_colour(6);
    gk::set_pixel(0, 0);
    // SetUp chose the bottom-left origin, so (0, 0) is the first pixel of the last framebuffer
    // row; a restore that reset the origin would put it elsewhere.
    EXPECT_EQ(gk::framebuffer()[479 * 640], 6);
}

TEST_F(Gk, InitFailsWhenGraphicsFailureIsRequested) {
    ::setenv("KORVA_FAIL", "graphics", 1);
    // EXPECT rather than ASSERT, so a failure still reaches the unsetenv and later tests in this
    // process can start the kit.
    EXPECT_NE(gk::init(gk::DEVICE_VGA_640x480x16), 0);
    ::unsetenv("KORVA_FAIL");
}

TEST_F(Gk, InitShowsTheTextPageUntilGraphicsIsSelected) {
    ::setenv("KORVA_BACKEND", "headless", 1);
    ASSERT_EQ(gk::init(gk::DEVICE_VGA_640x480x16), 0);
    EXPECT_FALSE(gk::graphics_active());
    gk::set_display(gk::DISPLAY_GRAPHICS_PAGE0);
    EXPECT_TRUE(gk::graphics_active());
    gk::set_display(gk::DISPLAY_TEXT_PAGE0);
    EXPECT_FALSE(gk::graphics_active());
    gk::stop();
}

// Taken as a count that is visible at 0 and capped there, the calls run -1, 0, 0, -1, -2, -1, 0.
TEST_F(Gk, PointerShowAndHideCount) {
    EXPECT_FALSE(gk::pointer_visible());        // starts hidden
    gk::pointer_show();
    EXPECT_TRUE(gk::pointer_visible());
    gk::pointer_show();                         // never above visible
    gk::pointer_hide();
    EXPECT_FALSE(gk::pointer_visible());
    gk::pointer_hide();
    gk::pointer_show();
    EXPECT_FALSE(gk::pointer_visible());        // one hide still outstanding
    gk::pointer_show();
    EXPECT_TRUE(gk::pointer_visible());
}

TEST_F(Gk, PointerMoveSetsTheDriverPositionInItsOwnSpace) {
    struct Case { int space_w, space_h, x, y, want_x, want_y; };
    // The row is flipped first, then both axes are scaled to the driver's space: y 400 becomes 479
    // - 400 = 79, then 79 * 960 / 480 = 158, and x 100 becomes 200.
    const Case cases[] = {
        {640, 480, 320, 239, 320, 240},
        {640, 480, 0, 479, 0, 0},
        {640, 200, 320, 239, 320, 100},        // a driver with a coarse vertical space
        {1280, 960, 100, 400, 200, 158},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.space_w << "x" << c.space_h);
        mouse::set_space(c.space_w, c.space_h);
        gk::pointer_move(c.x, c.y);
        int buttons = 0, x = -1, y = -1;
        mouse::get_position(buttons, x, y);
        EXPECT_EQ(x, c.want_x);
        EXPECT_EQ(y, c.want_y);
    }
    mouse::set_space(640, 480);
    const auto before = screen();
    gk::pointer_show();
    gk::pointer_move(10, 10);
    EXPECT_EQ(screen(), before);                // the pointer is never drawn here
}

TEST(TextScreen, RendersCellsWithTheirAttributes) {
    tscreen::clear(0x1E);
    tscreen::put(3, 19, 0xC4, 0x1E);
    // Rows run 0 to 24 and columns 0 to 79. A stray X would add yellow pixels to the count below.
    tscreen::put(25, 0, 'X', 0x1E);             // outside: ignored
    tscreen::put(0, 80, 'X', 0x1E);
    EXPECT_EQ(tscreen::cells()[3 * 80 + 19].ch, 0xC4);
    EXPECT_EQ(tscreen::cells()[0].ch, ' ');
    // 0xFF is neither of the two colours expected, so a pixel that render left unwritten would
    // make the sum fall short of 640 * 400.
    std::vector<std::uint8_t> out(640 * 400, 0xFF);
    tscreen::render(out);
    int yellow = 0, blue = 0;
    for (std::uint8_t px : out) {
        yellow += px == 14;
        blue += px == 1;
    }
    EXPECT_EQ(yellow, 8);                        // the one box line row
    EXPECT_EQ(yellow + blue, 640 * 400);
    int row_lit = 0;
    // Cells are 8 x 16 pixels, so row 3 covers pixel rows 48 to 63 and column 19 starts at pixel
    // 152.
    for (int r = 48; r < 64; ++r) row_lit += out[static_cast<std::size_t>(r * 640 + 152)] == 14;
    EXPECT_EQ(row_lit, 1);
    // No fixture renews the text screen here, so the test puts back a plain one itself.
    tscreen::clear(0x07);
}

}  // namespace
