// Lines, rectangles, fills and ovals: the pixels each primitive covers.
#include "gk_fixture.h"

#include <set>
#include <utility>

namespace {

using gk_test::Gk;

TEST_F(Gk, OriginBottomLeftMapsToTheLastFramebufferRow) {
    gk::pen_colour(5);
    gk::set_pixel(0, 0);
    gk::set_pixel(639, 479);
    const auto fb = gk::framebuffer();
    // The framebuffer holds the top row first, so drawing row y is stored row 479 - y: (0, 0)
    // lands at 479 * 640, and (639, 479) at index 639, the end of the first stored row.
    EXPECT_EQ(fb[479 * 640 + 0], 5);
    EXPECT_EQ(fb[639], 5);
    EXPECT_EQ(gk::pixel(0, 0), 5);
    EXPECT_EQ(gk::pixel(640, 0), -1);
    EXPECT_EQ(gk::pixel(0, -1), -1);
}

TEST_F(Gk, LinesIncludeBothEndsAndLeaveThePenAtTheTarget) {
    struct Case { int x1, y1, x2, y2, pixels; };
    // A line covers max(|dx|, |dy|) + 1 pixels: (20, 17) to (3, 5) has dx 17 and dy 12, hence 18,
    // and a line of no length still plots one pixel.
    const Case cases[] = {
        {10, 10, 20, 10, 11}, {10, 10, 10, 30, 21}, {10, 10, 20, 20, 11},
        {20, 17, 3, 5, 18},   {7, 7, 7, 7, 1},      {0, 0, 639, 5, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        fresh();
        gk::pen_colour(9);
        gk::move_to(c.x1, c.y1);
        gk::line_to(c.x2, c.y2);
        EXPECT_EQ(gk::pixel(c.x1, c.y1), 9);
        EXPECT_EQ(gk::pixel(c.x2, c.y2), 9);
        EXPECT_EQ(count(9), c.pixels);
        int x = 0, y = 0;
        gk::pen_position(x, y);
        EXPECT_EQ(std::pair(x, y), std::pair(c.x2, c.y2));
    }
}

TEST_F(Gk, ALineAndItsReverseCoverTheSamePixels) {
    gk::pen_colour(3);
    gk::move_to(11, 3);
    // With dx 189 and dy 74 the line rounds y at many columns, where rounding that depended on
    // direction would show. Equal pixels let an exclusive-or line be removed by drawing it from
    // its other end.
    gk::line_to(200, 77);
    const auto forward = screen();
    fresh();
    gk::pen_colour(3);
    gk::move_to(200, 77);
    gk::line_to(11, 3);
    EXPECT_EQ(screen(), forward);
}

TEST_F(Gk, MovesAndRelativeLines) {
    gk::pen_colour(4);
    gk::move_to(100, 100);
    // From (100, 100) the pen goes to (85, 100), draws to (115, 100), moves to (100, 85) and draws
    // up to (100, 115).
    gk::move_by(-15, 0);
    gk::line_by(30, 0);
    gk::move_by(-15, -15);
    gk::line_by(0, 30);
    EXPECT_EQ(count(4), 61);                  // a cross mark: 31 + 31, centre shared
    EXPECT_EQ(gk::pixel(85, 100), 4);
    EXPECT_EQ(gk::pixel(100, 115), 4);
    int x = 0, y = 0;
    gk::pen_position(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(100, 115));
}

TEST_F(Gk, DashStylesLeaveGapsAndStyleZeroIsSolid) {
    for (int style = 0; style < 8; ++style) {
        SCOPED_TRACE(style);
        fresh();
        gk::pen_colour(7);
        gk::dash_style(style);
        gk::move_to(0, 10);
        gk::line_to(159, 10);
        const int on = count(7);
        if (style == 0)
            EXPECT_EQ(on, 160);
        else
            EXPECT_TRUE(on > 20 && on < 160) << on;
    }
}

TEST_F(Gk, FrameRectDrawsTheOutlineOnly) {
    gk::pen_colour(15);
    gk::frame_rect({50, 50, 426, 430});
    // Sides are inclusive: 426 - 50 + 1 = 377 across and 430 - 50 + 1 = 381 up, less the two
    // corners the horizontal sides already hold, so 379.
    EXPECT_EQ(count(15), 2 * 377 + 2 * 379);
    EXPECT_EQ(gk::pixel(50, 50), 15);
    EXPECT_EQ(gk::pixel(426, 430), 15);
    EXPECT_EQ(gk::pixel(51, 51), 0);
}

TEST_F(Gk, RectangleOperationsAcceptEitherCornerOrder) {
    gk::pen_colour(12);
    gk::paint_rect({639, 479, 546, 459});     // the menu bar's title area
    EXPECT_EQ(count(12), 94 * 21);
    EXPECT_EQ(gk::pixel(546, 459), 12);
    gk::back_colour(2);
    gk::erase_rect({20, 10, 10, 20});
    EXPECT_EQ(count(2), 121);
}

TEST_F(Gk, SetRectOrdersAndInsetOffsetMove) {
    gk::Rect r;
    gk::set_rect(r, 30, 40, 10, 5);
    EXPECT_EQ(std::tuple(r.x1, r.y1, r.x2, r.y2), std::tuple(10, 5, 30, 40));
    // A positive inset pulls all four sides inwards, while the offset after it shifts both corners
    // alike and keeps the size.
    gk::inset_rect(r, 1, 2);
    EXPECT_EQ(std::tuple(r.x1, r.y1, r.x2, r.y2), std::tuple(11, 7, 29, 38));
    gk::offset_rect(r, -11, 3);
    EXPECT_EQ(std::tuple(r.x1, r.y1, r.x2, r.y2), std::tuple(0, 10, 18, 41));
    gk::Rect s;
    gk::screen_rect(s);
    EXPECT_EQ(std::tuple(s.x1, s.y1, s.x2, s.y2), std::tuple(0, 0, 639, 479));
}

TEST_F(Gk, FillPatternsMixPenAndBackground) {
    gk::pen_colour(12);
    gk::back_colour(1);
    const gk::Rect area{0, 0, 63, 63};
    gk::fill_rect(area, gk::PATTERN_SHADE);
    // Half of the 64 x 64 pixels take each colour; the two neighbour checks below tell a
    // checkerboard from stripes, which could give the same counts.
    EXPECT_EQ(count(12, 0, 0, 63, 63), 64 * 32);
    EXPECT_EQ(count(1, 0, 0, 63, 63), 64 * 32);
    EXPECT_NE(gk::pixel(10, 10), gk::pixel(11, 10));
    EXPECT_NE(gk::pixel(10, 10), gk::pixel(10, 11));
    gk::fill_rect(area, gk::PATTERN_SOLID);
    EXPECT_EQ(count(12, 0, 0, 63, 63), 64 * 64);
    gk::fill_rect(area, gk::PATTERN_HOLLOW);
    EXPECT_EQ(count(1, 0, 0, 63, 63), 64 * 64);
}

// Every outline pixel lies in the rectangle, touches all four sides, and the set is
// symmetric about both axes of the rectangle.
TEST_F(Gk, OvalsAreInscribedAndSymmetric) {
    // The shapes differ in kind: a centre on a pixel (201 x 101), a centre between pixels (202 x
    // 102), a narrow oval, a single point, a flat line, and corners in reverse order.
    const gk::Rect rects[] = {{100, 100, 300, 200}, {100, 100, 301, 201}, {10, 10, 13, 40},
                              {5, 5, 5, 5},         {40, 40, 90, 40},     {300, 50, 200, 90}};
    for (const gk::Rect& given : rects) {
        SCOPED_TRACE(testing::Message() << given.x1 << "," << given.y1 << " " << given.x2
                                        << "," << given.y2);
        fresh();
        gk::pen_colour(14);
        gk::frame_oval(given);
        gk::Rect r;
        gk::set_rect(r, given.x1, given.y1, given.x2, given.y2);
        std::set<std::pair<int, int>> on;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (gk::pixel(x, y) == 14) on.emplace(x, y);
        ASSERT_FALSE(on.empty());
        bool left = false, right = false, bottom = false, top = false;
        for (auto [x, y] : on) {
            EXPECT_TRUE(x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2);
            // Mirroring as x1 + x2 - x stays in whole numbers even when the centre falls between
            // pixels: for 100 to 301, column 200 pairs with 201.
            EXPECT_TRUE(on.count({r.x1 + r.x2 - x, y}));
            EXPECT_TRUE(on.count({x, r.y1 + r.y2 - y}));
            left |= x == r.x1;
            right |= x == r.x2;
            bottom |= y == r.y1;
            top |= y == r.y2;
        }
        EXPECT_TRUE(left && right && bottom && top);
    }
}

TEST_F(Gk, OvalOutlineIsConnected) {
    gk::pen_colour(14);
    gk::frame_oval({100, 100, 400, 160});
    // Each outline pixel has an 8-neighbour on the outline.
    for (int y = 99; y <= 161; ++y)
        for (int x = 99; x <= 401; ++x) {
            if (gk::pixel(x, y) != 14) continue;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx || dy) && gk::pixel(x + dx, y + dy) == 14;
            // A closed curve enters and leaves each pixel, so one neighbour would mean a loose end
            // and none a stray dot.
            EXPECT_GE(neighbours, 2) << x << "," << y;
        }
}

TEST_F(Gk, ArcQuadrantsPartitionTheOval) {
    // Both spans are even, so the centre (200, 160) is a pixel and each axis meets the oval on
    // pixels that adjoining arcs share.
    const gk::Rect r{100, 100, 300, 220};
    gk::pen_colour(14);
    gk::frame_oval(r);
    const auto oval = screen();
    const int total = count(14);
    int sum = 0;
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        fresh();
        gk::pen_colour(14);
        // Start and extent are in tenths of a degree: 900 is a quarter turn and 3600 the whole
        // oval.
        gk::frame_arc(r, q * 900, 900);
        // Arcs run anticlockwise from the right-hand axis point, so quadrant 0 is upper right, 1
        // upper left, 2 lower left and 3 lower right.
        const int cx = q == 0 || q == 3 ? 1 : -1, cy = q < 2 ? 1 : -1;
        // The quadrant's pixels only, and its far ends on the axes.
        EXPECT_EQ(count(14, cx > 0 ? 200 : 100, cy > 0 ? 160 : 100, cx > 0 ? 300 : 200,
                        cy > 0 ? 220 : 160),
                  count(14));
        EXPECT_EQ(gk::pixel(cx > 0 ? 300 : 100, 160), 14);
        EXPECT_EQ(gk::pixel(200, cy > 0 ? 220 : 100), 14);
        sum += count(14);
    }
    EXPECT_EQ(sum, total + 4);                // the four axis pixels belong to two arcs
    fresh();
    gk::pen_colour(14);
    gk::frame_arc(r, 0, 3600);
    EXPECT_EQ(screen(), oval);
}

}  // namespace
