// Geometry of the square symbol table.
#include <gtest/gtest.h>

#include "font_ui/symbol_table.h"

namespace {

struct TableCase {
    int n;
    int columns, cell_w, cell_h;
};

// The area is 376 x 380 and remainders are dropped: 5 symbols need 3 columns, so 376 / 3 = 125 and
// 380 / 3 = 126. The pairs 4 and 5, 9 and 10, 225 and 226 straddle the squares where a column is
// added.
constexpr TableCase TABLE_CASES[] = {
    {0, 0, 0, 0},       // nothing to lay out
    {1, 1, 376, 380},
    {2, 2, 188, 190},
    {4, 2, 188, 190},
    {5, 3, 125, 126},
    {9, 3, 125, 126},
    {10, 4, 94, 95},
    {225, 15, 25, 25},
    {226, 16, 23, 23},
    {255, 16, 23, 23},
};

TEST(TableGeometry, ColumnsAreTheCeilingOfTheRootAndCellsDivideTheArea) {
    for (const TableCase& c : TABLE_CASES) {
        SCOPED_TRACE(testing::Message() << c.n << " symbols");
        const TableGeometry g = table_geometry(c.n);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.cell_w, c.cell_w);
        EXPECT_EQ(g.cell_h, c.cell_h);
    }
}

}  // namespace
