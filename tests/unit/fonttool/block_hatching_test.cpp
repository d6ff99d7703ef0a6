// Blocks as a pen fills them: the outline closed, passes inside it, no gap wider
// than the pen.
#include <gtest/gtest.h>

#include "formats/plot/block_hatching.h"

namespace {

TEST(BlockHatching, OutlineThenPassesNoFurtherApartThanThePen) {
    struct Case {
        PlotRect rect;
        double pen;
        int passes;   // hatching lines across the block
    };
    const Case cases[] = {
        {{0, 0, 10, 4}, 1.0, 3},         // passes at 1, 2, 3: the outline draws 0 and 4
        {{2, 1, 5, 5}, 1.5, 2},          // 4 / 1.5 rounds up to 3 gaps
        {{0, 0, 10, 4}, 4.0, 0},         // the outline alone covers it
        {{0, 0, 10, 4}, 5.0, 0},
        {{0, 0, 10, 0}, 0.1, 0},         // a line
        {{3, 0, 3, 6}, 0.1, 0},          // a line upright
        {{1, 1, 1, 1}, 0.1, 0},          // a dot
        {{0, 0, 10, 4}, 0.0, 0},         // no pen given
        {{0, 0, 1000, 1000}, 1e-6, MAX_HATCH_LINES},
    };
    for (const Case& c : cases) {
        const PlotRect& r = c.rect;
        const std::string label = std::to_string(r.right - r.left) + "x" + std::to_string(r.top - r.bottom) +
                                  " pen " + std::to_string(c.pen);
        const PlotLines lines = block_hatching(r, c.pen);
        ASSERT_FALSE(lines.empty()) << label;
        const PlotLine outline{{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top},
                               {r.left, r.bottom}};
        EXPECT_EQ(lines[0], outline) << label;
        if (c.passes == 0) {
            EXPECT_EQ(lines.size(), 1u) << label;
            continue;
        }
        ASSERT_EQ(lines.size(), 2u) << label;
        const PlotLine& hatch = lines[1];
        ASSERT_EQ(hatch.size(), 2u * static_cast<std::size_t>(c.passes)) << label;
        double last_y = r.bottom;
        for (std::size_t i = 0; i < hatch.size(); i += 2) {
            const PlotPoint a = hatch[i], b = hatch[i + 1];
            EXPECT_EQ(a.y, b.y) << label << " pass " << i / 2;
            EXPECT_EQ(std::min(a.x, b.x), r.left) << label;
            EXPECT_EQ(std::max(a.x, b.x), r.right) << label;
            if (i > 0) {
                EXPECT_EQ(a.x, hatch[i - 1].x) << label << ": passes join along a side";
            }
            EXPECT_GT(a.y, last_y) << label;
            if (c.passes < MAX_HATCH_LINES) {
                EXPECT_LE(a.y - last_y, c.pen + 1e-9) << label;
            }
            last_y = a.y;
        }
        EXPECT_LT(last_y, r.top) << label;
        if (c.passes < MAX_HATCH_LINES) {
            EXPECT_LE(r.top - last_y, c.pen + 1e-9) << label;
        }
    }
}

}  // namespace
