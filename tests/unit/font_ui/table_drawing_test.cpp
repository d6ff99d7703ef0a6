// The symbol table on the screen: frames, symbol colours, modes and the title.
#include <gtest/gtest.h>

#include <cstring>

#include "font_ui/symbol_table.h"
#include "unit/editor/drawing_fixture.h"

namespace {

class TableDrawing : public DrawingTest {
protected:
    // n symbols that each fill their whole grid, so every cell centre shows the colour.
    static void add_blocks(int n) {
        for (int i = 0; i < n; ++i) add_symbol({0xFF, 0xFD, 0, 16, 16, 0});
    }
    // Copies exactly length bytes and adds no terminator. "SYM.FNT" with length 8 brings its
    // closing zero along, while sixteen W's with length 16 leave the name without one.
    static void set_name(const char* name, std::size_t length) {
        std::memcpy(current_font().bytes.data() + hdr::NAME, name, length);
    }
    // Leftmost and rightmost white pixel of the title band.
    static std::pair<int, int> title_extent() {
        // The start values are crossed, so a band without white pixels gives right < left, which a
        // caller can test before using the extent.
        int left = gk::SCREEN_W, right = -1;
        // The band ends short of the frame line at y = 49, so nothing of the table proper is
        // counted.
        for (int y = 10; y <= 40; ++y)
            for (int x = 0; x < gk::SCREEN_W; ++x)
                if (gk::pixel(x, y) == 15) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, right};
    }
};

// Five symbols: cells of 125 x 126, outer frame (49, 49)-(425, 428).
TEST_F(TableDrawing, FullTableFramesEverySymbolAndLeavesTheEmptyCellsBare) {
    add_blocks(5);
    // Colour 3 is not among the colours expected of the table, so a pixel that still has it was
    // not painted.
    fill_screen(3);
    draw_symbol_table(TABLE_FULL);

    EXPECT_EQ(gk::pixel(5, 5), 0);
    EXPECT_EQ(gk::pixel(476, 470), 0);
    EXPECT_EQ(gk::pixel(477, 470), 3) << "the table area ends at x = 476";
    EXPECT_EQ(gk::pixel(49, 49), 7);
    EXPECT_EQ(gk::pixel(425, 428), 7);
    // Cell 4 is column 1, row 1: 50 + 125 = 175 and 50 + 126 = 176. Its opposite corner, checked
    // next, is 175 + 124 = 299 and 176 + 125 = 301.
    EXPECT_EQ(gk::pixel(175, 176), 7) << "cell 4's corner";
    EXPECT_EQ(gk::pixel(299, 301), 7);
    EXPECT_EQ(gk::pixel(300, 176), 0) << "no frame for the empty cell 5";
    EXPECT_EQ(gk::pixel(50, 302), 0) << "nor for the empty top row";
    for (int i = 0; i < 5; ++i) {
        // 62 steps to about the middle of a cell. Symbol 4 gives x = 50 + 125 + 62 = 237 and y =
        // 50 + 126 + 62 = 238; rows count upwards from the bottom.
        const int x = 50 + (i % 3) * 125 + 62;
        const int y = 50 + (i / 3) * 126 + 62;
        EXPECT_EQ(gk::pixel(x, y), 12) << "symbol " << i;
    }
    EXPECT_EQ(gk::pixel(50 + 2 * 125 + 62, 50 + 126 + 62), 0);
}

TEST_F(TableDrawing, ModesDifferInBackgroundAndSymbolColour) {
    add_blocks(1);   // one cell (50, 50)-(425, 429), centre (237, 239)

    fill_screen(3);
    draw_symbol_table(TABLE_OVER);
    EXPECT_EQ(gk::pixel(5, 5), 3) << "drawn over what was there";
    EXPECT_EQ(gk::pixel(237, 239), 12);

    // The screen is not refilled between the modes. Colour 3 at (5, 5) therefore has to survive
    // this mode too, and the centre must turn from 12 to 14.
    draw_symbol_table(TABLE_ALL_MARKED);
    EXPECT_EQ(gk::pixel(5, 5), 3);
    EXPECT_EQ(gk::pixel(237, 239), 14);

    // The name is set first so that a title would have something to draw; with no name the count
    // below could not show that this mode omits it.
    set_name("SYM.FNT", 8);
    draw_symbol_table(TABLE_CLEAR);
    EXPECT_EQ(count_colour({0, 0, 476, 479}, 0), 477 * 480) << "black and no title";
    EXPECT_EQ(gk::pixel(477, 5), 3);
}

TEST_F(TableDrawing, TitleIsCentredOnTheTableAndDrawnForAnEmptyFont) {
    set_name("SYM.FNT", 8);
    fill_screen(3);
    draw_symbol_table(TABLE_FULL);

    // Columns 0 to 476 and rows 41 to 479 make 477 * 439 pixels, so a single frame, symbol or
    // title pixel there breaks the count.
    EXPECT_EQ(count_colour({0, 41, 476, 479}, 0), 477 * 439) << "only the black area";
    const auto [left, right] = title_extent();
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2 - 238), 4) << left << ".." << right;
}

TEST_F(TableDrawing, AnUnterminatedNameIsDrawnAtMostSixteenCharactersLong) {
    set_name("WWWWWWWWWWWWWWWW", 16);
    // If the title read on into this byte, it would show as one more W and widen the extent.
    current_font().bytes[hdr::WRITER_ID] = 'W';
    draw_symbol_table(TABLE_FULL);
    const auto [left, right] = title_extent();
    // Sixteen cells of 8 pixels reach at most 127 from first to last column. Fourteen reach only
    // 111, so the lower limit of 112 catches a title cut that short.
    EXPECT_LE(right - left, 16 * 8);
    EXPECT_GT(right - left, 15 * 8 - 8);
}

TEST_F(TableDrawing, TitleRefreshMatchesATableDrawnWithTheNewName) {
    add_blocks(2);
    set_name("NEW.FNT", 8);
    draw_symbol_table(TABLE_FULL);
    const auto expected = screen();

    // The old name is longer than the new one, so any part of it that the refresh fails to wipe
    // shows up in the comparison of whole screens.
    set_name("OLDNAME.FNT", 12);
    draw_symbol_table(TABLE_FULL);
    refresh_font_title("OLDNAME.FNT", "NEW.FNT");
    EXPECT_EQ(screen(), expected);
}

TEST_F(TableDrawing, OneCellIsRedrawnInsideItsFrame) {
    add_blocks(5);
    draw_symbol_table(TABLE_FULL);

    draw_table_cell(1, 14, CELL_SYMBOL);
    EXPECT_EQ(gk::pixel(175 + 62, 50 + 62), 14);
    EXPECT_EQ(gk::pixel(175, 50), 7) << "the frame stays";
    EXPECT_EQ(gk::pixel(50 + 62, 50 + 62), 12) << "other cells stay";

    const auto before = screen();
    // With five symbols the last index is 4, so 5 is the first empty cell inside the grid and -1
    // lies before it.
    draw_table_cell(5, 14, CELL_SYMBOL);
    draw_table_cell(-1, 14, CELL_CURSOR_ON);
    EXPECT_EQ(screen(), before) << "indices outside the symbols draw nothing";

    // The cursor frame is two pixels thick: it covers the grid line at 175 and the pixel inside it
    // at 176. Switching it off must bring back both, although colour 15 is passed again.
    draw_table_cell(1, 15, CELL_CURSOR_ON);
    EXPECT_EQ(gk::pixel(175, 50), 15);
    EXPECT_EQ(gk::pixel(176, 51), 15);
    draw_table_cell(1, 15, CELL_CURSOR_OFF);
    EXPECT_EQ(screen(), before);
}

}  // namespace
