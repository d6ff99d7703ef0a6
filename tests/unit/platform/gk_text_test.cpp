// The built-in text font: glyphs, opaque cells, alignment and the pen advance.
#include "gk_fixture.h"

namespace {

using gk_test::Gk;

TEST_F(Gk, BoxLineGlyphIsOneFullRow) {
    gk::pen_colour(15);
    gk::back_colour(1);
    gk::move_to(100, 100);
    gk::draw_char(0xC4);
    int full_rows = 0;
    for (int y = 100; y < 116; ++y) {
        const int lit = count(15, 100, y, 107, y);
        // A row is lit across all eight columns or not at all, so lines in neighbouring cells join
        // without a gap.
        EXPECT_TRUE(lit == 0 || lit == 8) << y;
        full_rows += lit == 8;
    }
    EXPECT_EQ(full_rows, 1);
    EXPECT_EQ(count(1, 100, 100, 107, 115), 8 * 15);   // background behind the rest
}

TEST_F(Gk, LetterGlyphsHaveInkAndSpaceHasNone) {
    gk::pen_colour(15);
    gk::move_to(0, 0);
    gk::draw_string("A ");
    EXPECT_GT(count(15, 0, 0, 7, 15), 10);
    EXPECT_EQ(count(15, 8, 0, 15, 15), 0);
    EXPECT_EQ(count(15, 0, 16, 639, 479), 0);          // the cell is 16 rows high
}

TEST_F(Gk, EveryBoxDrawingCharacterHasAGlyph) {
    gk::pen_colour(15);
    for (int c = 0xB0; c <= 0xDF; ++c) {
        SCOPED_TRACE(c);
        // The 48 characters sit side by side in 384 pixels, so no cell covers another.
        gk::move_to((c - 0xB0) * 8, 0);
        gk::draw_char(c);
        EXPECT_GT(count(15, (c - 0xB0) * 8, 0, (c - 0xB0) * 8 + 7, 15), 0);
    }
}

TEST_F(Gk, XorTextChangesOnlyGlyphPixels) {
    gk::back_colour(4);
    gk::raster_op(gk::OP_XOR);
    gk::pen_colour(15);
    gk::move_to(10, 10);
    gk::draw_char('A');
    // Exclusive-or text leaves the cell's background unpainted, where replace mode would fill it
    // with colour 4; the glyph shows as 15 because the screen was 0.
    EXPECT_EQ(count(4), 0);
    EXPECT_GT(count(15), 10);
}

// Where the 8 x 16 cell lands for each alignment, pen at (100, 100).
TEST_F(Gk, AlignmentPlacesTheCellAroundThePen) {
    struct Case { int h, v, left, bottom; };
    // Horizontal 1 and 2 move the cell left by 4 and 8; vertical 1, 2 and 3 move it down by 4, 7
    // and 15, the last putting the pen on the cell's top row.
    const Case cases[] = {
        {0, 0, 100, 100}, {0, 1, 100, 96}, {0, 2, 100, 93}, {0, 3, 100, 85},
        {1, 0, 96, 100},  {2, 0, 92, 100}, {1, 2, 96, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.v);
        fresh();
        gk::back_colour(3);
        gk::text_align(c.h, c.v);
        gk::move_to(100, 100);
        // A space paints nothing but background, so the whole cell can be counted in one colour.
        gk::draw_char(' ');
        EXPECT_EQ(count(3), 8 * 16);
        EXPECT_EQ(count(3, c.left, c.bottom, c.left + 7, c.bottom + 15), 8 * 16);
    }
}

TEST_F(Gk, StringsAdvanceEightPixelsPerCharacter) {
    gk::back_colour(2);
    gk::pen_colour(10);
    gk::move_to(553, 435);                              // a menu label position
    gk::draw_string("LINE");
    EXPECT_EQ(count(2, 553, 435, 584, 450) + count(10, 553, 435, 584, 450), 32 * 16);
    EXPECT_EQ(count(2) + count(10), 32 * 16);
    int x = 0, y = 0;
    gk::pen_position(x, y);
    EXPECT_EQ(x, 553 + 32);
    EXPECT_EQ(y, 435);
}

TEST_F(Gk, CentredTextIsCentredOnThePen) {
    gk::back_colour(2);
    gk::text_align(1, 2);
    gk::move_to(238, 455);
    gk::draw_string("abcde");
    int left = 640, right = -1;
    // Five characters are 40 pixels wide, so the text runs from 238 - 20 = 218 to 257. One row is
    // enough to find both ends, since the cells are opaque.
    for (int x = 0; x < 640; ++x)
        if (gk::pixel(x, 455) != 0) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_EQ(left, 238 - 20);
    EXPECT_EQ(right, 238 + 19);
}

}  // namespace
