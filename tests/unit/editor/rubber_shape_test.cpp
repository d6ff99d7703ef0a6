// The rubber shapes of the shape tools on the real kit: where each kind draws, what the
// oval leaves outside the grid, and that a second call restores the screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/canvas.h"
#include "editor/rubber_shape.h"
#include "model/transform/shape_points.h"
#include "unit/editor/drawing_fixture.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;

struct RubberCase {
    const char* name;
    int kind;
    int n;
    GridPoint nodes[2];
    Pixels grey;       // drawn by the first call
    Pixels untouched;  // left alone
};

class RubberShape : public DrawingTest, public ::testing::WithParamInterface<RubberCase> {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        canvas_geometry() = compute_canvas_geometry(16, 16);   // node (x, y) at (70 + 21x, 72 + 21y)
    }
};

TEST_P(RubberShape, DrawsItsShapeAndASecondCallRemovesIt) {
    const RubberCase& c = GetParam();
    const auto clean = screen();
    xor_rubber_shape(c.kind, c.n, c.nodes);
    for (auto [x, y] : c.grey) EXPECT_EQ(gk::pixel(x, y), 7) << x << "," << y;
    for (auto [x, y] : c.untouched) EXPECT_EQ(gk::pixel(x, y), 0) << x << "," << y;
    xor_rubber_shape(c.kind, c.n, c.nodes);
    EXPECT_EQ(screen(), clean);
}

// Nodes (4, 4) .. (12, 12) lie at x and y 154 .. 322 (x) and 156 .. 324 (y); the
// centre (8, 8) at (238, 240). The oval's corner (12, 11) spans x 154..322, y 177..303.
INSTANTIATE_TEST_SUITE_P(
    Cases, RubberShape,
    ::testing::Values(
        RubberCase{"CrossForOneNode", SHAPE_OVAL, 1, {{8, 8}, {0, 0}}, {{223, 240}, {238, 255}}, {{240, 242}}},
        RubberCase{"CrossForTwoEqualNodes", SHAPE_BLOCK, 2, {{8, 8}, {8, 8}}, {{223, 240}, {238, 225}}, {{240, 242}}},
        RubberCase{"LineWhenTheShapeHasNoArea", SHAPE_OVAL, 2, {{8, 8}, {12, 8}}, {{280, 240}, {322, 240}},
                   {{196, 240}, {280, 250}}},
        RubberCase{"RectangleOutline", SHAPE_RECTANGLE, 2, {{4, 4}, {8, 8}}, {{154, 200}, {196, 156}, {238, 240}},
                   {{196, 200}}},
        RubberCase{"BlockFilled", SHAPE_BLOCK, 2, {{8, 8}, {4, 4}}, {{154, 200}, {196, 200}}, {{250, 200}}},
        RubberCase{"OvalAroundTheCentre", SHAPE_OVAL, 2, {{8, 8}, {12, 11}},
                   {{322, 240}, {154, 240}, {238, 303}, {238, 177}}, {{238, 240}, {322, 303}}},
        RubberCase{"OvalCutAtTheGridEdge", SHAPE_OVAL, 2, {{2, 8}, {6, 12}}, {{196, 240}}, {{28, 240}, {60, 240}}},
        RubberCase{"ArcRightUp", SHAPE_ARC, 2, {{8, 8}, {12, 11}}, {{322, 240}, {238, 303}}, {{238, 177}, {154, 240}}},
        RubberCase{"ArcRightDown", SHAPE_ARC, 2, {{8, 8}, {12, 5}}, {{322, 240}, {238, 177}}, {{238, 303}, {154, 240}}},
        RubberCase{"ArcLeftDown", SHAPE_ARC, 2, {{8, 8}, {4, 5}}, {{154, 240}, {238, 177}}, {{238, 303}, {322, 240}}},
        RubberCase{"ArcLeftUp", SHAPE_ARC, 2, {{8, 8}, {4, 11}}, {{154, 240}, {238, 303}}, {{238, 177}, {322, 240}}}),
    [](const auto& info_case) { return std::string(info_case.param.name); });

TEST_F(DrawingTest, TrailSegmentsReplaceWhatIsUnderThem) {
    canvas_geometry() = compute_canvas_geometry(16, 16);
    fill_screen(12);
    const GridPoint ends[2] = {{2, 2}, {6, 2}};
    draw_segment(7, ends);
    EXPECT_EQ(gk::pixel(112, 114), 7);
    EXPECT_EQ(gk::pixel(150, 114), 7);
    EXPECT_EQ(gk::pixel(150, 115), 12);
    draw_segment(0, ends);
    EXPECT_EQ(gk::pixel(150, 114), 0);
}

}  // namespace
