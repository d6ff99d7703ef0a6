// Clipping to the clip rectangle and always to the screen.
#include "gk_fixture.h"

namespace {

using gk_test::Gk;

// A horizontal and a vertical line through the whole clip area and beyond, a filled
// rectangle over an edge, and text across the edge: nothing lands outside the clip.
TEST_F(Gk, ClipRectangleCutsEveryPrimitiveAtEachEdge) {
    const gk::Rect clip{100, 80, 300, 200};
    gk::clip_rect(&clip);
    gk::pen_colour(10);
    gk::move_to(0, 150);
    gk::line_to(639, 150);
    gk::move_to(200, 0);
    gk::line_to(200, 479);
    gk::paint_rect({250, 180, 400, 260});
    gk::frame_oval({50, 40, 350, 240});
    gk::move_to(90, 100);
    gk::draw_string("clip");
    int outside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2)
                outside += gk::pixel(x, y) != 0;
    EXPECT_EQ(outside, 0);
    // The edges themselves are inside.
    EXPECT_EQ(gk::pixel(100, 150), 10);
    EXPECT_EQ(gk::pixel(300, 150), 10);
    EXPECT_EQ(gk::pixel(200, 80), 10);
    EXPECT_EQ(gk::pixel(200, 200), 10);
    EXPECT_EQ(gk::pixel(300, 200), 10);
    EXPECT_EQ(count(10, 100, 150, 300, 150), 201);
}

TEST_F(Gk, ClipRectangleCornersMayBeGivenInAnyOrder) {
    const gk::Rect clip{300, 200, 100, 80};
    gk::clip_rect(&clip);
    gk::pen_colour(10);
    gk::paint_rect({0, 0, 639, 479});
    EXPECT_EQ(count(10), 201 * 121);
    gk::clip_rect(nullptr);
    gk::paint_rect({0, 0, 639, 479});
    EXPECT_EQ(count(10), 640 * 480);
}

TEST_F(Gk, DrawingBeyondTheScreenIsCutAtItsEdges) {
    gk::pen_colour(11);
    gk::move_to(-50, 240);
    gk::line_to(700, 240);
    gk::move_to(320, -100);
    gk::line_to(320, 600);
    gk::frame_rect({-10, -10, 649, 489});
    gk::fill_rect({-5, 470, 5, 500}, gk::PATTERN_SOLID);
    gk::frame_oval({-200, -200, 100, 100});
    gk::move_to(636, 2);
    gk::draw_string("edge");
    gk::move_to(-4, 300);
    gk::draw_string("edge");
    EXPECT_EQ(count(11, 0, 240, 639, 240), 640);
    EXPECT_EQ(count(11, 320, 0, 320, 479), 480);
    EXPECT_EQ(count(11, 0, 470, 5, 479), 60);
}

// Lines whose ends lie far beyond the screen keep their course across it.
TEST_F(Gk, FarLinesCrossTheScreenOnTheirCourse) {
    gk::pen_colour(11);
    gk::move_to(-1000000, -1000000);
    gk::line_to(1000000, 1000000);
    EXPECT_EQ(count(11), 480);
    for (int k = 0; k < 480; k += 37) EXPECT_EQ(gk::pixel(k, k), 11) << k;
    fresh();
    gk::pen_colour(11);
    gk::move_to(100000, 300);
    gk::line_to(-100000, 300);
    EXPECT_EQ(count(11, 0, 300, 639, 300), 640);
    EXPECT_EQ(count(11), 640);
}

}  // namespace
