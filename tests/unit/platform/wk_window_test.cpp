// Windows on the graphics and the text screen: border, title, colours, the display
// limit left of the menu bar, and close putting back what the window covered.
#include "platform/text_screen.h"
#include "wk_fixture.h"

namespace {

using wk_test::WkKit;

// The caller owns the returned window and must close it. @p takes row, then column, so the text
// starts on form row 0 in column 1, leaving column 0 blank.
wk::Window* labelled_window(const char* text) {
    wk::Form* form = wk::form_open();
    EXPECT_TRUE(wk::form_print(form, "@p[%d,%d]%s", {0, 1, text}));
    return wk::window_open(form, nullptr);
}

// Pixels of one glyph cell as drawn by the text font, for comparison.
std::vector<std::uint8_t> cell_image(int row, int col) {
    std::vector<std::uint8_t> out;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            out.push_back(gk::framebuffer()[static_cast<std::size_t>((row * 16 + dy) * gk::SCREEN_W + col * 8 + dx)]);
    return out;
}

TEST_F(WkKit, DisplayAreaIsSixtyEightColumnsByThirtyRows) {
    // 68 columns of 8 pixels end at x = 544, where the menu bar begins; 30 rows of 16 pixels fill
    // the 480 lines.
    EXPECT_EQ(wk::display_cols(), 68);
    EXPECT_EQ(wk::display_rows(), 30);
    EXPECT_TRUE(wk::graphics_mode());
}

TEST_F(WkKit, BorderedWindowSizeColoursAndCentredTitle) {
    wk::Window* w = labelled_window("Hi");
    wk::set_border(w, true);
    wk::set_border_title(w, "T");
    // The width set here is that of the content; the border adds one cell on each side, so 9
    // columns become 11 and the one text row becomes 3.
    wk::set_width(w, 9);
    // The high digit of an attribute is the background and the low digit the text: 0x4E is colour
    // 14 on colour 4.
    wk::set_colours(w, 0x4E, 0x4E, 0x4E);
    wk::set_border_attr(w, 0x47);
    wk::set_position(w, 2, 3);
    EXPECT_EQ(wk::window_height(w), 3);
    EXPECT_EQ(wk::window_width(w), 11);
    wk::show(w);
    // Content: red background; text in yellow somewhere in its cells.
    EXPECT_EQ(cell_pixel(3, 4), 4);
    // The text's cell is row 2 + 1 and column 3 + 1 + 1: position, border, then the form's own
    // column 1. Counting pixels keeps the check independent of the glyph's shape.
    int yellow = 0;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 8; ++dx) yellow += cell_pixel(3, 5, dx, dy) == 14;
    EXPECT_GT(yellow, 0);
    // Border corner cells are grey on red; the title sits in the middle of the top row.
    EXPECT_EQ(cell_pixel(2, 3, 0, 0), 4);
    // One letter in 9 inner columns leaves 4 on each side, so the title lands in column 3 + 1 + 4
    // = 8.
    const std::vector<std::uint8_t> title_cell = cell_image(2, 3 + 1 + 4);
    EXPECT_NE(title_cell, cell_image(2, 3 + 1 + 3));   // the line character beside it
    EXPECT_EQ(cell_image(2, 3 + 1 + 3), cell_image(2, 3 + 1 + 5));
    wk::close(w);
}

TEST_F(WkKit, CloseRestoresEveryPixelTheWindowCovered) {
    // Two colours, because the window at x = 80 straddles the rectangle's left edge at x = 100;
    // filling the place with one colour could not pass for restoring it.
    gk::pen_colour(9);
    gk::paint_rect({0, 0, 639, 479});
    gk::pen_colour(2);
    gk::paint_rect({100, 100, 300, 300});
    const auto before = screen();
    wk::Window* w = labelled_window("Some text");
    wk::set_border(w, true);
    wk::set_border_title(w, "Title");
    wk::set_position(w, 12, 10);
    wk::show(w);
    EXPECT_NE(screen(), before);
    wk::set_position(w, 5, 20);   // moved and shown again: both places come back
    wk::set_width(w, 30);
    wk::show(w);
    wk::close(w);
    EXPECT_EQ(screen(), before);
}

TEST_F(WkKit, WindowsNeverDrawRightOfTheDisplayArea) {
    const auto before = screen();
    wk::Window* w = labelled_window("a long line that runs past the menu bar edge");
    wk::set_border(w, true);
    // With its border the window would take rows 28 to 30, though 29 is the last, and its 44
    // characters would start in column 42, with only 26 columns left before the limit.
    wk::set_position(w, 28, 40);   // partly below and right of the display too
    wk::show(w);
    const auto after = screen();
    for (int y = 0; y < gk::SCREEN_H; ++y)
        for (int x = 544; x < gk::SCREEN_W; ++x) {
            const auto i = static_cast<std::size_t>(y * gk::SCREEN_W + x);
            ASSERT_EQ(after[i], before[i]) << x << "," << y;
        }
    // Closing must also restore correctly when part of the window lay outside the display.
    wk::close(w);
    EXPECT_EQ(screen(), before);
}

TEST_F(WkKit, ProgramDrawingStateIsLeftAsItWas) {
    gk::pen_colour(5);
    gk::back_colour(3);
    gk::raster_op(gk::OP_XOR);
    gk::move_to(17, 23);
    const gk::Rect clip{10, 10, 20, 20};
    gk::clip_rect(&clip);
    gk::Port before;
    gk::port_save(before);
    wk::Window* w = labelled_window("x");
    wk::show(w);
    wk::close(w);
    gk::Port after;
    gk::port_save(after);
    EXPECT_EQ(after.pen_colour, 5);
    EXPECT_EQ(after.back_colour, 3);
    EXPECT_EQ(after.raster_op, gk::OP_XOR);
    EXPECT_EQ(after.pen_x, 17);
    EXPECT_EQ(after.pen_y, 23);
    EXPECT_TRUE(after.clip_on);
    // Showing and closing a window must not leave the pointer switched on.
    EXPECT_FALSE(gk::pointer_visible());
}

TEST(WindowText, SplashLikeWindowWritesTheTextScreenAndCloseRestoresIt) {
    ASSERT_TRUE(wk::start_text_display());
    EXPECT_EQ(wk::display_cols(), 80);
    EXPECT_EQ(wk::display_rows(), 25);
    // A mark in the last cell, far from the window's text, shows that the window blanks its whole
    // area and that close brings the old contents back.
    tscreen::put(24, 79, 'z', 0x07);
    const std::vector<tscreen::Cell> before(tscreen::cells().begin(), tscreen::cells().end());
    wk::Form* form = wk::form_open();
    ASSERT_TRUE(wk::form_print(form, "@p[%d,%d]%s", {3, 19, "\xD6\xC4\xB7"}));
    wk::Window* w = wk::window_open(form, nullptr);
    wk::set_position(w, 0, 0);
    wk::set_width(w, 80);
    wk::set_height(w, 25);
    wk::set_colours(w, 0x1E, 0x1E, 0x1E);
    wk::show(w);
    // This has to be a live view, unlike the copy in before: the loop after close reads the
    // restored screen through it.
    const auto cells = tscreen::cells();
    EXPECT_EQ(cells[3 * 80 + 19].ch, 0xD6);
    EXPECT_EQ(cells[3 * 80 + 21].ch, 0xB7);
    EXPECT_EQ(cells[3 * 80 + 21].attr, 0x1E);
    EXPECT_EQ(cells[24 * 80 + 79].ch, ' ');
    EXPECT_EQ(cells[24 * 80 + 79].attr, 0x1E);
    wk::close(w);
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(cells[i].ch, before[i].ch) << i;
        ASSERT_EQ(cells[i].attr, before[i].attr) << i;
    }
    wk::stop_display();
}

}  // namespace

namespace {

TEST(WkStartUp, RequestedFailuresAndThePointerAroundDrawing) {
    const OwnedContext<gk::KitContext> kit;
    setenv("KORVA_FAIL", "windowing,mouse", 1);
    EXPECT_FALSE(wk::start_graphics_display());
    EXPECT_FALSE(wk::start_mouse());
    EXPECT_FALSE(gk::pointer_visible());
    // The same two calls succeed from here on, so the variable must be read at each start and not
    // remembered from the first.
    unsetenv("KORVA_FAIL");
    ASSERT_TRUE(wk::start_graphics_display());
    ASSERT_TRUE(wk::start_mouse());
    EXPECT_TRUE(gk::pointer_visible());
    wk::display_control(wk::DC_BEGIN_DRAW);
    EXPECT_FALSE(gk::pointer_visible());
    wk::display_control(wk::DC_END_DRAW);
    EXPECT_TRUE(gk::pointer_visible());
    wk::stop_display();
    EXPECT_FALSE(gk::pointer_visible());
}

}  // namespace
