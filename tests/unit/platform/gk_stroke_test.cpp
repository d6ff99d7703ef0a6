// Stroke-font characters drawn from a symbol font buffer.
#include "gk_fixture.h"

#include <cstring>

namespace {

using gk_test::Gk;
using gk_test::make_font;
using gk_test::TABLE;

class GkStroke : public Gk {
protected:
    // The canvas set-up of the editor: 16 x 16 grid, 21-pixel cells, origin (70, 72).
    void draw_on_canvas(const std::vector<std::uint8_t>& font, int code) {
        gk::select_font({font.data(), font.size()});
        gk::char_size(16 * 21, 16 * 21);
        gk::text_align(0, 1);
        gk::pen_colour(15);
        gk::move_to(70 + 8 * 21, 72 + 8 * 21);
        gk::draw_char(code);
    }
    static int node_x(int x) { return 70 + x * 21; }
    static int node_y(int y) { return 72 + y * 21; }
};

TEST_F(GkStroke, PointsLandExactlyOnCanvasNodes) {
    const auto font = make_font(16, 16, 1, {{0, 0, 16, 0, 0xFF, 0xFE, 3, 16, 3, 9, 0xFF, 0xFF}});
    draw_on_canvas(font, 1);
    // The bottom edge from node (0, 0) to (16, 0), exactly.
    EXPECT_EQ(count(15, node_x(0), node_y(0), node_x(16), node_y(0)), 16 * 21 + 1);
    EXPECT_EQ(gk::pixel(node_x(0) - 1, node_y(0)), 0);
    EXPECT_EQ(gk::pixel(node_x(16) + 1, node_y(0)), 0);
    // The second stroke, (3, 16) down to (3, 9), after the pen-up.
    EXPECT_EQ(count(15, node_x(3), node_y(9), node_x(3), node_y(16)), 7 * 21 + 1);
    EXPECT_EQ(gk::pixel(node_x(3), node_y(9) - 1), 0);
    // Nothing joins the two strokes.
    EXPECT_EQ(count(15), 16 * 21 + 1 + 7 * 21 + 1);
}

TEST_F(GkStroke, BlocksFillTheRectangleBetweenTheirCorners) {
    const auto font = make_font(16, 16, 1, {{0xFF, 0xFD, 2, 5, 4, 3, 0xFF, 0xFF}});
    draw_on_canvas(font, 1);
    const int w = node_x(4) - node_x(2) + 1, h = node_y(5) - node_y(3) + 1;
    EXPECT_EQ(count(15, node_x(2), node_y(3), node_x(4), node_y(5)), w * h);
    EXPECT_EQ(count(15), w * h);
}

TEST_F(GkStroke, ScaledCharactersCentreOnThePen) {
    // A table cell: the full 16 x 16 grid drawn at 13 x 13 pixels about the pen.
    const auto font = make_font(16, 16, 0x21, {{0, 0, 16, 0, 16, 16, 0, 16, 0, 0, 0xFF, 0xFF}});
    gk::select_font({font.data(), font.size()});
    gk::char_size(13, 13);
    gk::text_align(0, 1);
    gk::pen_colour(12);
    gk::move_to(100, 200);
    gk::draw_char(0x21);
    // (x - 8) * 13 / 16 with floor division: -7 and +6 pixels from the pen.
    EXPECT_EQ(count(12, 93, 193, 106, 206), count(12));
    EXPECT_EQ(count(12, 93, 193, 93, 206), 14);
    EXPECT_EQ(count(12, 106, 193, 106, 206), 14);
    EXPECT_EQ(gk::pixel(93, 193), 12);
    EXPECT_EQ(gk::pixel(106, 206), 12);
}

TEST_F(GkStroke, CodesOutsideTheFontDrawNothing) {
    const auto font = make_font(16, 16, 0x41, {{0, 0, 16, 16, 0xFF, 0xFF}});
    for (int code : {0x40, 0x42, 0x00, 0xFF}) draw_on_canvas(font, code);
    EXPECT_EQ(count(15), 0);
    draw_on_canvas(font, 0x41);
    EXPECT_GT(count(15), 0);
}

// Damaged fonts draw what can be read and never read past the buffer (the buffers end
// right after the list, so a sanitizer build catches any overrun).
TEST_F(GkStroke, MalformedListsStayInsideTheBuffer) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> list;
        int lit;                                // pixels expected
    };
    const Case cases[] = {
        {"no end mark", {0, 0, 1, 0}, 22},
        {"odd trailing byte", {0, 0, 1, 0, 7}, 22},
        {"block mark without corners", {0, 0, 1, 0, 0xFF, 0xFD, 3}, 22},
        {"block mark alone", {0xFF, 0xFD}, 0},
        {"unknown control word", {0, 0, 1, 0, 0xFF, 0x10, 0, 1, 0xFF, 0xFF}, 22},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        draw_on_canvas(make_font(16, 16, 1, {c.list}), 1);
        EXPECT_EQ(count(15), c.lit);
    }
}

TEST_F(GkStroke, BadHeadersAndOffsetsDrawNothing) {
    const auto good = make_font(16, 16, 1, {{0, 0, 16, 16, 0xFF, 0xFF}});
    struct Case {
        const char* name;
        std::size_t at;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"offset beyond the buffer", TABLE + 1, 0x7F},
        {"offset table beyond the buffer", 0x71, 0x40},
        {"data start beyond the buffer", 0x89, 0x01},
        {"zero width grid", 0x56, 0},
        {"zero height grid", 0x58, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        auto font = good;
        font[c.at] = c.value;
        draw_on_canvas(font, 1);
        EXPECT_EQ(count(15), 0);
    }
    // A buffer too short for the header.
    std::vector<std::uint8_t> stub(good.begin(), good.begin() + 0x80);
    draw_on_canvas(stub, 1);
    EXPECT_EQ(count(15), 0);
}

TEST_F(GkStroke, TextInAStrokeFontAdvancesByTheCharacterWidth) {
    const auto font = make_font(2, 2, 'a', {{0, 1, 2, 1, 0xFF, 0xFF}, {1, 0, 1, 2, 0xFF, 0xFF}});
    gk::select_font({font.data(), font.size()});
    gk::char_size(10, 10);
    gk::text_align(0, 1);
    gk::pen_colour(15);
    gk::move_to(100, 100);
    gk::draw_string("ab");
    EXPECT_EQ(count(15, 95, 100, 105, 100), 11);       // 'a': a horizontal bar
    EXPECT_EQ(count(15, 110, 95, 110, 105), 11);       // 'b': a vertical bar, 10 further
    EXPECT_EQ(count(15), 22);
    int x = 0, y = 0;
    gk::pen_position(x, y);
    EXPECT_EQ(x, 120);
}

}  // namespace
