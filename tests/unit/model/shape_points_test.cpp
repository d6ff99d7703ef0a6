// Shape point generation and the point appender, against worked examples on 16 x 16
// (and a 64 x 64) grid.
#include <string>

#include "tests/unit/font_ui/font_fixture.h"
#include "model/transform/shape_points.h"

namespace {

using ft::P;
using ft::Words;

// The two points are the start and end of the drag. For an oval or arc, p1 is the centre and p2 a
// corner of the box around it; for a rectangle or block they are opposite corners in any order.
struct ShapeCase {
    const char* name;
    int kind;
    GridPoint p1, p2;
    Words before;    // the list the shape is appended to
    Words appended;  // the words the shape adds
};

// Cuts off as many words as the list held before, leaving what the shape added. This relies on
// append_shape keeping the earlier words at the front, which isn't compared here.
Words appended_shape(const ShapeCase& c) {
    const Words list = append_shape(c.before, c.kind, c.p1, c.p2, 16, 16);
    return Words(list.begin() + static_cast<std::ptrdiff_t>(c.before.size()), list.end());
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, AppendsTheWordsOfTheShape) {
    EXPECT_EQ(appended_shape(GetParam()), GetParam().appended);
}

// Something to append to, showing that the outlines start with a pen-up after a stroke as well as
// on an empty list, and that a block has its mark alone and no pen-up.
const Words STROKE = {P(1, 1), P(3, 1)};

// A shape without width or height becomes a plain line of two points. For an oval that line is
// reflected about the centre and limited to the grid: centre 5 and edge 8 give 2 to 8, centre 1
// and edge 4 give 0 to 4 instead of -2. A full oval starts at its top and runs clockwise; an arc
// is the quarter that p2 points to, also clockwise, with its ends on the centre's row and column.
// Near an edge, points beyond it are moved onto it and merge into one straight run, as from (0, 5)
// to (0, 11).
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeTest,
    ::testing::Values(
        ShapeCase{"Rectangle", SHAPE_RECTANGLE, P(2, 3), P(6, 9), {},
                  {PEN_UP, P(2, 3), P(2, 9), P(6, 9), P(6, 3), P(2, 3)}},
        ShapeCase{"RectangleFromTopRight", SHAPE_RECTANGLE, P(6, 9), P(2, 3), STROKE,
                  {PEN_UP, P(6, 9), P(6, 3), P(2, 3), P(2, 9), P(6, 9)}},
        ShapeCase{"BlockStoresLeftTopThenRightBottom", SHAPE_BLOCK, P(6, 3), P(2, 9), {},
                  {BLOCK_MARK, P(2, 9), P(6, 3)}},
        ShapeCase{"BlockFollowsAStrokeDirectly", SHAPE_BLOCK, P(2, 3), P(6, 9), STROKE,
                  {BLOCK_MARK, P(2, 9), P(6, 3)}},
        ShapeCase{"RectangleDot", SHAPE_RECTANGLE, P(4, 4), P(4, 4), {}, {PEN_UP, P(4, 4), P(4, 4)}},
        ShapeCase{"BlockDot", SHAPE_BLOCK, P(4, 4), P(4, 4), {}, {PEN_UP, P(4, 4), P(4, 4)}},
        ShapeCase{"OvalDot", SHAPE_OVAL, P(4, 4), P(4, 4), {}, {PEN_UP, P(4, 4), P(4, 4)}},
        ShapeCase{"ArcDot", SHAPE_ARC, P(4, 4), P(4, 4), {}, {PEN_UP, P(4, 4), P(4, 4)}},
        ShapeCase{"RectangleZeroWidth", SHAPE_RECTANGLE, P(3, 2), P(3, 9), {}, {PEN_UP, P(3, 2), P(3, 9)}},
        ShapeCase{"BlockZeroHeight", SHAPE_BLOCK, P(7, 5), P(2, 5), {}, {PEN_UP, P(7, 5), P(2, 5)}},
        ShapeCase{"ArcOnTheCentreRow", SHAPE_ARC, P(8, 8), P(12, 8), {}, {PEN_UP, P(8, 8), P(12, 8)}},
        ShapeCase{"ArcOnTheCentreColumn", SHAPE_ARC, P(8, 8), P(8, 3), {}, {PEN_UP, P(8, 8), P(8, 3)}},
        ShapeCase{"OvalOnTheCentreRowIsReflected", SHAPE_OVAL, P(5, 4), P(8, 4), {},
                  {PEN_UP, P(2, 4), P(8, 4)}},
        ShapeCase{"OvalReflectionLimitedToTheLeftEdge", SHAPE_OVAL, P(1, 4), P(4, 4), {},
                  {PEN_UP, P(0, 4), P(4, 4)}},
        ShapeCase{"OvalReflectionLimitedToTheTopEdge", SHAPE_OVAL, P(6, 13), P(6, 9), {},
                  {PEN_UP, P(6, 16), P(6, 9)}},
        ShapeCase{"Oval", SHAPE_OVAL, P(8, 8), P(12, 11), {},
                  {PEN_UP, P(8, 11), P(10, 11), P(12, 9), P(12, 7), P(10, 5), P(6, 5), P(4, 7),
                   P(4, 9), P(6, 11), P(8, 11)}},
        ShapeCase{"OvalCornerInAnyQuadrant", SHAPE_OVAL, P(8, 8), P(4, 5), STROKE,
                  {PEN_UP, P(8, 11), P(10, 11), P(12, 9), P(12, 7), P(10, 5), P(6, 5), P(4, 7),
                   P(4, 9), P(6, 11), P(8, 11)}},
        ShapeCase{"SmallOval", SHAPE_OVAL, P(8, 8), P(9, 9), {},
                  {PEN_UP, P(8, 9), P(9, 9), P(9, 7), P(7, 7), P(7, 9), P(8, 9)}},
        ShapeCase{"FlatOval", SHAPE_OVAL, P(8, 8), P(12, 9), {},
                  {PEN_UP, P(8, 9), P(11, 9), P(12, 8), P(11, 7), P(5, 7), P(4, 8), P(5, 9), P(8, 9)}},
        ShapeCase{"OvalTouchingAllFourEdges", SHAPE_OVAL, P(8, 8), P(16, 16), {},
                  {PEN_UP, P(8, 16), P(10, 16), P(11, 15), P(12, 15), P(15, 12), P(15, 11), P(16, 10),
                   P(16, 6), P(15, 5), P(15, 4), P(12, 1), P(11, 1), P(10, 0), P(6, 0), P(5, 1),
                   P(4, 1), P(1, 4), P(1, 5), P(0, 6), P(0, 10), P(1, 11), P(1, 12), P(4, 15),
                   P(5, 15), P(6, 16), P(8, 16)}},
        ShapeCase{"VeryFlatOvalDoesNotClose", SHAPE_OVAL, P(8, 8), P(9, 16), {},
                  {PEN_UP, P(8, 16), P(9, 15), P(9, 2), P(8, 1), P(8, 0), P(7, 1), P(7, 14), P(8, 15)}},
        ShapeCase{"OvalNearAnEdgeRunsAlongIt", SHAPE_OVAL, P(2, 8), P(6, 11), {},
                  {PEN_UP, P(2, 11), P(4, 11), P(6, 9), P(6, 7), P(4, 5), P(0, 5), P(0, 11), P(2, 11)}},
        ShapeCase{"ArcQuadrant0", SHAPE_ARC, P(8, 8), P(12, 11), {},
                  {PEN_UP, P(8, 11), P(10, 11), P(12, 9), P(12, 8)}},
        ShapeCase{"ArcQuadrant1", SHAPE_ARC, P(8, 8), P(12, 5), {},
                  {PEN_UP, P(12, 8), P(12, 7), P(10, 5), P(8, 5)}},
        ShapeCase{"ArcQuadrant2", SHAPE_ARC, P(8, 8), P(4, 5), {},
                  {PEN_UP, P(8, 5), P(6, 5), P(4, 7), P(4, 8)}},
        ShapeCase{"ArcQuadrant3", SHAPE_ARC, P(8, 8), P(4, 11), {},
                  {PEN_UP, P(4, 8), P(4, 9), P(6, 11), P(8, 11)}}),
    [](const auto& info_case) { return std::string(info_case.param.name); });

// Radius 32 about the centre fills the grid from 0 to 64, both ends included. The 91 words are the
// pen-up and 90 points, of which the first and last are the same top point.
TEST(ShapeSizeTest, TheLargestOvalOnA64GridAdds91Words) {
    const Words list = append_shape({}, SHAPE_OVAL, P(32, 32), P(64, 64), 64, 64);
    EXPECT_EQ(list.size(), 91u);
    EXPECT_EQ(list.front(), PEN_UP);
    EXPECT_EQ(list[1], P(32, 64));
    EXPECT_EQ(list.back(), P(32, 64));
}

// An offset with dy growing upwards, and its bearing: right is 90, down is 180, left is 270.
struct BearingCase {
    int dx, dy;
    double degrees;
};

class BearingTest : public ::testing::TestWithParam<BearingCase> {};

TEST_P(BearingTest, CountsClockwiseFromUp) {
    EXPECT_NEAR(bearing_degrees(GetParam().dx, GetParam().dy), GetParam().degrees, 1e-9);
}

// The length of the offset doesn't matter, and no offset at all counts as 0. The left half must
// come out above 180: for (-1, 1) a bare atan2(dx, dy) gives -45, where 315 is wanted.
INSTANTIATE_TEST_SUITE_P(Cases, BearingTest,
                         ::testing::Values(BearingCase{0, 0, 0}, BearingCase{0, 5, 0}, BearingCase{3, 0, 90},
                                           BearingCase{0, -2, 180}, BearingCase{-7, 0, 270},
                                           BearingCase{1, 1, 45}, BearingCase{1, -1, 135},
                                           BearingCase{-1, -1, 225}, BearingCase{-1, 1, 315}));

// A roll_back_to of -1 means no roll-back; otherwise it is the number of words to keep before the
// new point goes in. The pairs in erased are the segments that the roll-back removes, last drawn
// first.
struct AppendCase {
    const char* name;
    Words before;
    GridPoint p;
    int roll_back_to;
    Words after;
    std::vector<std::pair<GridPoint, GridPoint>> erased;
};

class AppendTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendTest, FollowsTheRepeatAndStraightRules) {
    const AppendCase& c = GetParam();
    Words list = c.before;
    std::vector<Segment> erased;
    // Changes the list in place and reports the removed segments through the pointer, so both have
    // to be looked at after the call.
    append_point(list, c.p, c.roll_back_to, &erased);
    EXPECT_EQ(list, c.after);
    // ASSERT, because the loop indexes the expected pairs by the length of the actual ones.
    ASSERT_EQ(erased.size(), c.erased.size());
    for (std::size_t i = 0; i < erased.size(); ++i) {
        EXPECT_EQ(erased[i].from, c.erased[i].first) << i;
        EXPECT_EQ(erased[i].to, c.erased[i].second) << i;
    }
}

// A point replaces the last one when it carries straight on: from (1, 1) to (3, 5) is a step of
// (2, 4), and on to (4, 7) is (1, 2), the same direction. Turning back along the line is kept,
// since replacing would lose the far end (4, 2). A pen-up just before the last point rules out
// merging, even with (0, 2), (2, 2) and (4, 2) in one row. The roll-back comes first: cut to three
// words, the list ends in (3, 2), and (4, 2) then merges with that. A list already three words
// long loses nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendTest,
    ::testing::Values(
        AppendCase{"IntoEmpty", {}, P(3, 3), -1, {P(3, 3)}, {}},
        AppendCase{"ShortListTakesEvenARepeat", {P(3, 3)}, P(3, 3), -1, {P(3, 3), P(3, 3)}, {}},
        AppendCase{"RepeatReplacesItself", {PEN_UP, P(2, 2), P(5, 5)}, P(5, 5), -1,
                   {PEN_UP, P(2, 2), P(5, 5)}, {}},
        AppendCase{"StraightContinuationMerges", {PEN_UP, P(2, 2), P(3, 2)}, P(4, 2), -1,
                   {PEN_UP, P(2, 2), P(4, 2)}, {}},
        AppendCase{"DiagonalContinuationMerges", {PEN_UP, P(1, 1), P(3, 5)}, P(4, 7), -1,
                   {PEN_UP, P(1, 1), P(4, 7)}, {}},
        AppendCase{"TurningBackIsKept", {PEN_UP, P(2, 2), P(4, 2)}, P(3, 2), -1,
                   {PEN_UP, P(2, 2), P(4, 2), P(3, 2)}, {}},
        AppendCase{"BendIsKept", {PEN_UP, P(2, 2), P(4, 2)}, P(5, 3), -1,
                   {PEN_UP, P(2, 2), P(4, 2), P(5, 3)}, {}},
        AppendCase{"FirstPointAfterPenUpIsNeverMerged", {P(0, 2), PEN_UP, P(2, 2)}, P(4, 2), -1,
                   {P(0, 2), PEN_UP, P(2, 2), P(4, 2)}, {}},
        AppendCase{"RollBackDropsProvisionalPoints", {PEN_UP, P(2, 2), P(3, 2), P(4, 3), P(5, 3)}, P(6, 4), 3,
                   {PEN_UP, P(2, 2), P(3, 2), P(6, 4)},
                   {{P(4, 3), P(5, 3)}, {P(3, 2), P(4, 3)}}},
        AppendCase{"RollBackThenMerge", {PEN_UP, P(2, 2), P(3, 2), P(4, 3)}, P(4, 2), 3,
                   {PEN_UP, P(2, 2), P(4, 2)}, {{P(3, 2), P(4, 3)}}},
        AppendCase{"NothingToRollBack", {PEN_UP, P(2, 2), P(3, 2)}, P(3, 4), 3,
                   {PEN_UP, P(2, 2), P(3, 2), P(3, 4)}, {}}),
    [](const auto& info_case) { return std::string(info_case.param.name); });

}  // namespace
