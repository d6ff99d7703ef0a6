// The node count the resolution dialog takes, turned into a resolution.
#include <gtest/gtest.h>

#include "font_ui/resolution_command.h"

namespace {

struct PointsCase {
    int points;
    int resolution;
};

TEST(ResolutionForPoints, OddCountsInRangeAndEverythingElseBroughtIntoIt) {
    constexpr PointsCase cases[] = {
        {17, 16}, {16, 16},          // an even count is raised to the next odd one
        {33, 32}, {9, 8},
        {3, 2}, {2, 2}, {1, 2}, {0, 2},     // below the smallest grid
        {65, 64}, {64, 64}, {66, 64}, {99, 64},   // above the largest
    };
    for (const PointsCase& c : cases)
        EXPECT_EQ(resolution_for_points(c.points), c.resolution) << c.points << " nodes";
}

}  // namespace
