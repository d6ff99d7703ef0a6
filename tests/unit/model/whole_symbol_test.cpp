// Flip, mirror, slide and rotate of whole lists, and the speed rating text.
#include <string>

#include "tests/unit/font_ui/font_fixture.h"
#include "model/transform/flip_mirror.h"
#include "model/transform/slide_rotate.h"
#include "model/transform/speed_rating.h"
#include "model/transform/tidy.h"

namespace {

using ft::P;
constexpr GridPoint X = PEN_UP, B = BLOCK_MARK;
// Both limits are valid coordinates, so this grid has 17 positions each way, 0 to 16.
constexpr GridSize G16{16, 16};
constexpr int H = REFLECT_HORIZONTAL, V = REFLECT_VERTICAL;

struct FlipCase {
    const char* name;
    Words before;
    int reflection;
    // Only the coordinate across the axis counts: a horizontal flip reads x and ignores y, a
    // vertical one reads y and ignores x.
    GridPoint axis;
    GridSize grid;
    Words flipped;
};

class FlipTest : public ::testing::TestWithParam<FlipCase> {};

// A coordinate v becomes 2 * axis - v, then is clamped to the grid. About column 5, x = 3 gives 10
// - 3 = 7. Pen-ups and block marks pass through unchanged and in place.
TEST_P(FlipTest, ReflectsEveryPoint) {
    const FlipCase& c = GetParam();
    EXPECT_EQ(flip_points(c.before, c.reflection, c.axis, c.grid), c.flipped);
}

// The pen-up between the halves keeps the last point of the list from being drawn through to the
// first point of the copy. It is added even for an empty list, which therefore mirrors to a single
// pen-up, size 2 * 0 + 1.
TEST_P(FlipTest, MirrorKeepsTheListAndAddsTheFlip) {
    const FlipCase& c = GetParam();
    Words expected = c.before;
    expected.push_back(PEN_UP);
    expected.insert(expected.end(), c.flipped.begin(), c.flipped.end());
    const Words mirrored = mirror_points(c.before, c.reflection, c.axis, c.grid);
    EXPECT_EQ(mirrored.size(), 2 * c.before.size() + 1);
    EXPECT_EQ(mirrored, expected);
}

// BeyondTheEdgeIsClamped: about column 12, x = 1 gives 23 and x = 2 gives 22, and both end at 16.
// BelowZeroIsClamped: about row 3, y = 9 gives -3 and ends at 0. LargestGridStaysBelowControl: 2 *
// 254 - 0 is 508, too large for a byte, so the clamp has to come before the result is stored.
// Block corners are reflected one by one and not put back in order.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlipTest,
    ::testing::Values(
        FlipCase{"StrokeAboutColumn5", {P(3, 5), P(7, 5)}, H, P(5, 0), G16, {P(7, 5), P(3, 5)}},
        FlipCase{"StrokeAboutColumn7", {P(3, 5), P(7, 5)}, H, P(7, 9), G16, {P(11, 5), P(7, 5)}},
        FlipCase{"CentreColumnSwapsTheEdges", {P(0, 2), P(16, 3)}, H, P(8, 8), G16, {P(16, 2), P(0, 3)}},
        FlipCase{"BeyondTheEdgeIsClamped", {P(1, 1), P(2, 4), P(12, 4)}, H, P(12, 0), G16,
                 {P(16, 1), P(16, 4), P(12, 4)}},
        FlipCase{"BelowZeroIsClamped", {P(4, 1), P(4, 9)}, V, P(0, 3), G16, {P(4, 5), P(4, 0)}},
        FlipCase{"VerticalKeepsX", {P(2, 3), P(5, 7)}, V, P(9, 4), G16, {P(2, 5), P(5, 1)}},
        FlipCase{"ControlWordsStay", {P(1, 1), P(2, 2), X, B, P(2, 6), P(6, 2)}, H, P(4, 0), G16,
                 {P(7, 1), P(6, 2), X, B, P(6, 6), P(2, 2)}},
        FlipCase{"NonSquareGrid", {P(0, 0), P(20, 10)}, V, P(0, 10), GridSize{20, 10}, {P(0, 10), P(20, 10)}},
        FlipCase{"LargestGridStaysBelowControl", {P(0, 0)}, H, P(254, 0), GridSize{254, 254}, {P(254, 0)}},
        FlipCase{"EmptyList", {}, H, P(3, 3), G16, {}}),
    [](const auto& c) { return std::string(c.param.name); });

// About column 6, x = 3 goes to 9 and back to 3. About column 12 it goes to 21, is clamped to 16,
// and comes back as 24 - 16 = 8, so the clamp has lost the original place.
TEST(FlipTest, TwiceRestoresOnlyWithoutClamping) {
    const Words list{P(3, 5), P(7, 5), X, B, P(5, 9), P(8, 2)};
    EXPECT_EQ(flip_points(flip_points(list, H, P(6, 0), G16), H, P(6, 0), G16), list);
    EXPECT_NE(flip_points(flip_points(list, H, P(12, 0), G16), H, P(12, 0), G16), list);
}

// After the tidy-up a copy that starts where the symbol ends continues its stroke.
TEST(MirrorTest, TidyJoinsACopyThatMeetsTheSymbol) {
    // About column 5 the copy starts at (7, 5), where the stroke ends, so the pen-up and the
    // repeated point go. About column 7 it starts at (11, 5) and the pen-up has to stay.
    const struct {
        GridPoint axis;
        Words tidied;
    } cases[] = {{P(5, 0), {P(3, 5), P(7, 5), P(3, 5)}}, {P(7, 0), {P(3, 5), P(7, 5), X, P(11, 5), P(7, 5)}}};
    for (const auto& c : cases) {
        auto bytes = ft::bytes_of(mirror_points({P(3, 5), P(7, 5)}, H, c.axis, G16));
        // Two points, the pen-up and two flipped points.
        int count = 5;
        tidy_point_list(bytes, count);
        Words out;
        for (int i = 0; i < count; ++i) out.push_back(word_at(bytes, i));
        EXPECT_EQ(out, c.tidied) << int(c.axis.x);
    }
}

struct SlideCase {
    const char* name;
    Step step;
    Words before;
    Words after;
};

class SlideTest : public ::testing::TestWithParam<SlideCase> {};

// Each point is moved and clamped on its own, so a shape pushed against an edge is squeezed rather
// than stopped. Points that fall together stay in the list as duplicates.
TEST_P(SlideTest, MovesOneUnitWithinTheGrid) {
    EXPECT_EQ(slide_points(GetParam().before, GetParam().step, G16), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideTest,
    ::testing::Values(
        SlideCase{"Up", SLIDE_UP, {P(1, 1), P(2, 15), X, B, P(3, 9), P(5, 4)},
                  {P(1, 2), P(2, 16), X, B, P(3, 10), P(5, 5)}},
        SlideCase{"UpAgainstTheTop", SLIDE_UP, {P(1, 15), P(1, 16)}, {P(1, 16), P(1, 16)}},
        SlideCase{"DownAgainstTheBottom", SLIDE_DOWN, {P(3, 0), P(3, 1), P(3, 2)}, {P(3, 0), P(3, 0), P(3, 1)}},
        SlideCase{"LeftAgainstTheEdge", SLIDE_LEFT, {P(0, 4), P(1, 4)}, {P(0, 4), P(0, 4)}},
        SlideCase{"RightSqueezesAtTheEdge", SLIDE_RIGHT, {P(14, 2), P(15, 2), P(16, 2)},
                  {P(15, 2), P(16, 2), P(16, 2)}},
        SlideCase{"PointOutsideIsBroughtInside", SLIDE_UP, {P(40, 30)}, {P(16, 16)}}),
    [](const auto& c) { return std::string(c.param.name); });

// In the touching list x = 16 cannot go right, yet it still goes left, so it ends at 15 while the
// other point returns to 3.
TEST(SlideTest, RightThenLeftRestoresOnlyAwayFromTheEdge) {
    const Words inner{P(3, 3), P(9, 9)};
    const Words touching{P(3, 3), P(16, 9)};
    EXPECT_EQ(slide_points(slide_points(inner, SLIDE_RIGHT, G16), SLIDE_LEFT, G16), inner);
    EXPECT_EQ(slide_points(slide_points(touching, SLIDE_RIGHT, G16), SLIDE_LEFT, G16),
              (Words{P(3, 3), P(15, 9)}));
}

struct RotateCase {
    const char* name;
    int turn;
    GridSize grid;
    Words before;
    Words after;
};

class RotateTest : public ::testing::TestWithParam<RotateCase> {};

// With y growing upwards, a clockwise turn takes (x, y) to (y, size - x) and an anticlockwise one
// to (size - y, x). On the grid of 30, (10, 20) turns clockwise to (20, 20), and anticlockwise
// back to (10, 20).
TEST_P(RotateTest, TurnsAQuarter) {
    EXPECT_EQ(rotate_points(GetParam().before, GetParam().turn, GetParam().grid), GetParam().after);
}

constexpr GridSize G30{30, 30};
// BlockCornersTurnUnordered: (2, 6) and (6, 2) become (6, 14) and (2, 10), left in list order and
// not sorted into low and high corners. PointOutsideStaysOnTheGrid: (20, 3) gives y = 16 - 20 =
// -4, which is clamped to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateTest,
    ::testing::Values(
        RotateCase{"ClockwiseOn30", TURN_CLOCKWISE, G30, {P(0, 0), P(30, 0), P(10, 20), P(0, 30)},
                   {P(0, 30), P(0, 0), P(20, 20), P(30, 30)}},
        RotateCase{"AnticlockwiseOn30", TURN_ANTICLOCKWISE, G30, {P(0, 30), P(0, 0), P(20, 20)},
                   {P(0, 0), P(30, 0), P(10, 20)}},
        RotateCase{"BlockCornersTurnUnordered", TURN_CLOCKWISE, G16, {X, B, P(2, 6), P(6, 2)},
                   {X, B, P(6, 14), P(2, 10)}},
        RotateCase{"PointOutsideStaysOnTheGrid", TURN_CLOCKWISE, G16, {P(20, 3)}, {P(3, 0)}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(RotateTest, FourTurnsRestore) {
    const Words list{P(1, 2), P(7, 3), X, B, P(2, 9), P(5, 4)};
    Words turned = list;
    for (int i = 0; i < 4; ++i) {
        turned = rotate_points(turned, TURN_CLOCKWISE, G16);
        // Without this check a turn that does nothing would pass the test as well.
        if (i < 3) {
            EXPECT_NE(turned, list);
        }
    }
    EXPECT_EQ(turned, list);
    EXPECT_EQ(rotate_points(rotate_points(list, TURN_CLOCKWISE, G16), TURN_ANTICLOCKWISE, G16), list);
}

TEST(SpeedRatingTest, OneFifthOfTheCount) {
    const struct {
        int count;
        const char* figure;
    } cases[] = {{0, "0.0"}, {2, "0.4"}, {3, "0.6"}, {5, "1.0"}, {7, "1.4"}, {500, "100.0"}, {15999, "3199.8"}};
    for (const auto& c : cases)
        EXPECT_EQ(speed_rating_text(c.count), std::string("This symbol has a speed rating of ") + c.figure)
            << c.count;
}

}  // namespace
