// The canvas picture, the exclusive-or marks and the prompt line, on the real kit.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "editor/canvas.h"
#include "unit/editor/drawing_fixture.h"

namespace {

// Fixture whose geometry always follows the grid: both SetUp and the set_resolution that hides the
// base one lay the canvas out again. Without that, node_pixel would look at the places of the
// former grid.
class Canvas : public DrawingTest {
protected:
    // The canvas laid out for the grid, as the editor does when it opens on a symbol.
    void SetUp() override {
        DrawingTest::SetUp();
        lay_out_canvas();
    }
    static void set_resolution(int w, int h) {
        DrawingTest::set_resolution(w, h);
        lay_out_canvas();
    }
    // Screen pixel of a node under the canvas's geometry.
    static int node_pixel(int x, int y) {
        return gk::pixel(canvas_geometry().origin_x + x * canvas_geometry().cell_w,
                         canvas_geometry().origin_y + y * canvas_geometry().cell_h);
    }
};

// A 2 x 2 grid has 3 x 3 nodes. The middle row and column share one node, so 3 + 3 - 1 = 5 dots
// have colour 14 and the 4 corners have 12.
TEST_F(Canvas, FullRedrawOfA2x2GridClearsTheAreaAndDrawsNineDots) {
    set_resolution(2, 2);
    add_symbol({});
    // A background of 3 tells pixels cleared to 0 from pixels never touched.
    fill_screen(3);
    draw_canvas(0, 0);

    EXPECT_EQ(gk::pixel(10, 10), 0);
    EXPECT_EQ(gk::pixel(545, 479), 0);
    EXPECT_EQ(gk::pixel(546, 10), 3) << "the menu bar's edge is not the canvas's";
    EXPECT_EQ(gk::pixel(50, 50), 7);
    EXPECT_EQ(gk::pixel(426, 430), 7);
    EXPECT_EQ(canvas_geometry().cell_w, 168);
    EXPECT_EQ(canvas_geometry().origin_y, 70);

    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x) {
            SCOPED_TRACE(testing::Message() << "node " << x << "," << y);
            EXPECT_EQ(node_pixel(x, y), x == 1 || y == 1 ? 14 : 12);
        }
    // The rectangle starts just inside the frame pixels checked at (50, 50) and (426, 430). The
    // totals also catch stray dots that the node checks would miss.
    EXPECT_EQ(count_colour({51, 51, 425, 429}, 12), 4);
    EXPECT_EQ(count_colour({51, 51, 425, 429}, 14), 5);
}

TEST_F(Canvas, SymbolPointsLandExactlyOnTheirNodes) {
    add_symbol({3, 4, 10, 12, 0xFF, 0xFE, 4, 8, 9, 8, 0xFF, 0xFD, 1, 15, 2, 14});
    draw_canvas(0, 0);

    EXPECT_EQ(node_pixel(3, 4), 15);
    EXPECT_EQ(node_pixel(10, 12), 15);
    EXPECT_EQ(node_pixel(0, 0), 12) << "a dot the symbol does not touch";
    // Column 8 is the middle of the 16-wide grid, hence 14 and not 12.
    EXPECT_EQ(node_pixel(8, 0), 14);
    // The horizontal stroke runs along row 8 from node 4 to node 9 and no further.
    const int row = canvas_geometry().origin_y + 8 * 21;
    // Nodes 4 and 9 lie at x 154 and 259, both included; 260 must already be free of the stroke.
    for (int x = 70 + 4 * 21; x <= 70 + 9 * 21; ++x) EXPECT_EQ(gk::pixel(x, row), 15) << x;
    EXPECT_NE(gk::pixel(70 + 4 * 21, row + 1), 15);
    EXPECT_NE(gk::pixel(70 + 9 * 21 + 1, row), 15);
    // The block spans its two corner nodes.
    EXPECT_EQ(node_pixel(1, 15), 15);
    EXPECT_EQ(node_pixel(2, 14), 15);
    // This pixel lies inside the cell between nodes 1 and 2, so it checks the block's fill and not
    // just its corners.
    EXPECT_EQ(gk::pixel(70 + 21 + 10, canvas_geometry().origin_y + 14 * 21 + 10), 15);
}

TEST_F(Canvas, FifteenPreviewBoxesShowTheSymbolInTheirCentres) {
    // With the whole grid covered, the centre of every box is filled whatever its scale.
    add_symbol({0xFF, 0xFD, 0, 16, 16, 0});   // a block over the whole grid
    draw_canvas(0, 0);

    // Bottom and top y of each box; each one starts two pixels above the top of the one before, as
    // 58 is followed by 60.
    constexpr int BOXES[15][2] = {{0, 58},    {60, 109},  {111, 153}, {155, 191}, {193, 224},
                                  {226, 253}, {255, 278}, {280, 300}, {302, 320}, {322, 338},
                                  {340, 354}, {356, 369}, {371, 383}, {385, 396}, {398, 408}};
    for (const auto& box : BOXES) {
        SCOPED_TRACE(testing::Message() << "box " << box[0] << "-" << box[1]);
        // The boxes are square: the first has side 58, so its corners are (476, 0) and (534, 58)
        // and its centre is (505, 29).
        const int side = box[1] - box[0];
        EXPECT_EQ(gk::pixel(476, box[0]), 7);
        EXPECT_EQ(gk::pixel(476 + side, box[1]), 7);
        EXPECT_EQ(gk::pixel(476 + side / 2, box[0] + side / 2), 15);
    }
    EXPECT_EQ(gk::pixel(476, 409), 0) << "nothing above the last box";
}

TEST_F(Canvas, PartialRedrawDrawsOverWhatIsOnTheScreen) {
    add_symbol({});
    add_symbol({2, 2, 6, 2});
    draw_canvas(0, 0);
    gk::pen_colour(3);
    // A full redraw clears this pixel to 0, as the first test checks, so finding 3 afterwards
    // shows that the partial one did not.
    gk::set_pixel(10, 10);
    draw_canvas(1, 1);

    EXPECT_EQ(gk::pixel(10, 10), 3);
    // Both nodes belong to the second symbol added; the first is empty.
    EXPECT_EQ(node_pixel(2, 2), 15);
    EXPECT_EQ(node_pixel(6, 2), 15);
    EXPECT_EQ(node_pixel(0, 0), 12);
}

// Compares field by field so that a failure names the setting that changed; of the font, only
// stroke is compared.
void expect_same_port(const gk::Port& a, const gk::Port& b) {
    EXPECT_EQ(a.pen_x, b.pen_x);
    EXPECT_EQ(a.pen_y, b.pen_y);
    EXPECT_EQ(a.pen_colour, b.pen_colour);
    EXPECT_EQ(a.back_colour, b.back_colour);
    EXPECT_EQ(a.raster_op, b.raster_op);
    EXPECT_EQ(a.font.stroke, b.font.stroke);
    EXPECT_EQ(a.char_w, b.char_w);
    EXPECT_EQ(a.char_h, b.char_h);
    EXPECT_EQ(a.align_h, b.align_h);
    EXPECT_EQ(a.align_v, b.align_v);
}

TEST_F(Canvas, EveryServiceLeavesTheCallersDrawingStateAndPointer) {
    add_symbol({1, 1, 5, 5});
    draw_canvas(0, 0);
    // These are set after the first draw, so the saved port holds the test's own values and not
    // what draw_canvas left.
    gk::pen_colour(9);
    gk::back_colour(5);
    gk::raster_op(gk::OP_XOR);
    gk::move_to(7, 8);
    gk::text_align(2, 3);
    gk::char_size(30, 40);
    gk::Port before;
    gk::port_save(before);
    // The pointer's visibility is not among the port fields compared, so it is kept separately.
    const bool pointer_before = gk::pointer_visible();

    const GridPoint points[2] = {{1, 1}, {5, 5}};
    draw_canvas(0, 0);
    draw_canvas(1, 0);
    xor_rubber_lines(2, points);
    show_prompt("Select Source Symbol");
    show_prompt(nullptr);

    gk::Port after;
    gk::port_save(after);
    expect_same_port(before, after);
    EXPECT_EQ(gk::pointer_visible(), pointer_before);
}

class RubberLines : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Assigned directly, without lay_out_canvas. Cells are 21 pixels, so node (0, 8) is at x
        // 238 - 8 * 21 = 70.
        canvas_geometry() = compute_canvas_geometry(16, 16);   // node (8, 8) at (238, 240)
    }
};

TEST_F(RubberLines, CrossMarkHasFifteenPixelArmsAndSecondCallRemovesIt) {
    // On colour 12 the mark shows as 12 ^ 7 = 11, and a second exclusive-or with 7 brings back 12.
    fill_screen(12);
    const auto clean = screen();
    const GridPoint centre{8, 8};

    xor_rubber_lines(1, &centre);
    // The arm ends are 15 pixels from the centre: 238 - 15 = 223 and 238 + 15 = 253, likewise 225
    // and 255 in y. The pixels at 222 and 256 are one step too far.
    for (auto [x, y] : {std::pair{223, 240}, {253, 240}, {238, 225}, {238, 255}})
        EXPECT_EQ(gk::pixel(x, y), 12 ^ 7) << x << "," << y;
    EXPECT_EQ(gk::pixel(222, 240), 12);
    EXPECT_EQ(gk::pixel(238, 256), 12);

    xor_rubber_lines(1, &centre);
    EXPECT_EQ(screen(), clean);
}

TEST_F(RubberLines, EqualEndsDrawTheCrossAndLinesFanOutFromTheFirstPoint) {
    const auto clean = screen();
    // A line between equal ends would be a single point; the arm ends checked below show that the
    // cross is drawn instead.
    const GridPoint same[2] = {{8, 8}, {8, 8}};
    xor_rubber_lines(2, same);
    EXPECT_EQ(gk::pixel(223, 240), 7);
    EXPECT_EQ(gk::pixel(238, 255), 7);
    xor_rubber_lines(2, same);
    EXPECT_EQ(screen(), clean);

    // Both lines start at (238, 240) and run 8 * 21 = 168 pixels, to x 70 and to y 408. Pixel
    // (238, 300) would stay clear if the third point were joined to the second.
    const GridPoint fan[3] = {{8, 8}, {0, 8}, {8, 16}};
    xor_rubber_lines(3, fan);
    EXPECT_EQ(gk::pixel(70, 240), 7);
    EXPECT_EQ(gk::pixel(150, 240), 7);
    EXPECT_EQ(gk::pixel(238, 408), 7);
    EXPECT_EQ(gk::pixel(238, 300), 7);
    xor_rubber_lines(3, fan);
    EXPECT_EQ(screen(), clean);

    // The count decides, not the array: with 0 nothing is drawn although points are passed.
    xor_rubber_lines(0, fan);
    EXPECT_EQ(screen(), clean);
}

class Prompt : public DrawingTest {};

TEST_F(Prompt, ShowsCentredYellowTextAndErasesItWithoutAText) {
    const auto clean = screen();
    show_prompt("Select Source Symbol");
    EXPECT_TRUE(screen_matches_golden("prompt_centred")) << "yellow, centred over the table, nothing below";

    // Comparing the whole screen shows that erasing leaves no rest of the text and damages nothing
    // around it.
    show_prompt(nullptr);
    EXPECT_EQ(screen(), clean);
}

TEST_F(Prompt, TextLongerThanTheBufferIsCutAndStillErased) {
    const auto clean = screen();
    // The golden picture fixes where the 300 characters are cut; the erase must then cover the
    // full width of what was drawn.
    const std::string long_text(300, 'W');
    show_prompt(long_text.c_str());
    EXPECT_TRUE(screen_matches_golden("prompt_cut_short"));
    show_prompt(nullptr);
    EXPECT_EQ(screen(), clean);
}

}  // namespace
