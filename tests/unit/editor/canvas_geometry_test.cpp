// Node-to-pixel geometry of the canvas and the screen-to-node snap.
#include <gtest/gtest.h>

#include "editor/canvas.h"
#include "unit/editor/drawing_fixture.h"

namespace {

struct GeometryCase {
    int w, h;
    // Field order is origin_x, origin_y, cell_w, cell_h, in pixels; the origin is where node (0,
    // 0) lies.
    CanvasGeometry expected;
};

// The expected values follow from an area of 336 x 340 pixels starting at (70, 70). For 10 x 6 the
// cells are 336 / 10 = 33 and 340 / 6 = 56, rounded down; the 6 and 4 pixels left over are halved,
// giving origin (73, 72). The 1000 x 300 row agrees with counts held to 254: (336 - 254) / 2 = 41
// gives x = 111, and 43 gives y = 113.
constexpr GeometryCase GEOMETRY_CASES[] = {
    {2, 2, {70, 70, 168, 170}},
    {16, 16, {70, 72, 21, 21}},
    {64, 64, {78, 80, 5, 5}},
    {10, 6, {73, 72, 33, 56}},
    // Resolutions no dialog sets but a file may hold: cells stay at least a pixel.
    {0, 0, {70, 70, 336, 340}},
    {1000, 300, {111, 113, 1, 1}},
};

TEST(CanvasGeometry, CellsAndOriginCentreTheGridInItsArea) {
    for (const GeometryCase& c : GEOMETRY_CASES) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const CanvasGeometry g = compute_canvas_geometry(c.w, c.h);
        EXPECT_EQ(g.origin_x, c.expected.origin_x);
        EXPECT_EQ(g.origin_y, c.expected.origin_y);
        EXPECT_EQ(g.cell_w, c.expected.cell_w);
        EXPECT_EQ(g.cell_h, c.expected.cell_h);
    }
}

struct SnapCase {
    const char* what;
    int grid;
    int sx, sy;
    int answer;
    // The node is expected for SNAP_BETWEEN and SNAP_OUTSIDE too, clamped to 0..grid.
    int node_x, node_y;
};

// 16: origin (70, 72), cells 21, tolerance 0.2856 (6 px is beyond, 5 px within).
// 64: origin (78, 80), cells 5, tolerance 0.4173.  2: origin (70, 70), cells 168 x 170.
constexpr SnapCase SNAP_CASES[] = {
    {"on the origin node", 16, 70, 72, SNAP_ON_NODE, 0, 0},
    {"on an inner node", 16, 70 + 3 * 21, 72 + 5 * 21, SNAP_ON_NODE, 3, 5},
    {"5 px right is within tolerance", 16, 70 + 3 * 21 + 5, 72 + 5 * 21, SNAP_ON_NODE, 3, 5},
    {"6 px right is beyond it", 16, 70 + 3 * 21 + 6, 72 + 5 * 21, SNAP_BETWEEN, 3, 5},
    {"6 px left is beyond it", 16, 70 + 3 * 21 - 6, 72 + 5 * 21, SNAP_BETWEEN, 3, 5},
    {"6 px down is beyond it", 16, 70 + 3 * 21, 72 + 5 * 21 - 6, SNAP_BETWEEN, 3, 5},
    {"10 px up rounds down", 16, 70, 72 + 10, SNAP_BETWEEN, 0, 0},
    {"11 px up rounds up", 16, 70, 72 + 11, SNAP_BETWEEN, 0, 1},
    {"halfway rounds to the higher column", 2, 70 + 84, 70, SNAP_BETWEEN, 1, 0},
    {"1.2 cells left of column 0 snaps inside", 64, 78 - 6, 80, SNAP_BETWEEN, 0, 0},
    {"1.6 cells left of column 0 is outside", 64, 78 - 8, 80, SNAP_OUTSIDE, 0, 0},
    {"1.2 cells below row 0 snaps inside", 64, 78, 80 - 6, SNAP_BETWEEN, 0, 0},
    {"0.4 cells right of column W is on the node", 64, 78 + 320 + 2, 80, SNAP_ON_NODE, 64, 0},
    {"0.6 cells right of column W is outside", 64, 78 + 320 + 3, 80, SNAP_OUTSIDE, 64, 0},
    {"0.6 cells above row H is outside", 64, 78, 80 + 320 + 3, SNAP_OUTSIDE, 0, 64},
    {"far outside stores a clamped node", 16, 600, 470, SNAP_OUTSIDE, 16, 16},
};

class Snap : public DrawingTest {};

TEST_F(Snap, AnswersAndStoresTheNearestNode) {
    for (const SnapCase& c : SNAP_CASES) {
        SCOPED_TRACE(c.what);
        // snap_to_grid gets neither resolution nor geometry as an argument, so the font and the
        // shared geometry must both be set, to the same grid, before the call.
        set_resolution(c.grid, c.grid);
        canvas_geometry() = compute_canvas_geometry(c.grid, c.grid);
        // (99, 99) lies outside the grids of the table, so a call that stores nothing fails the
        // checks below.
        GridPoint node{99, 99};
        EXPECT_EQ(snap_to_grid(c.sx, c.sy, node), c.answer);
        EXPECT_EQ(node.x, c.node_x);
        EXPECT_EQ(node.y, c.node_y);
    }
}

// Points are kept as byte pairs in which values such as 0xFF 0xFF are marks. A node with such
// coordinates would end the list it is written to, so even a pixel far from the grid must give an
// ordinary point. The answer is ignored here; only the stored node matters.
TEST_F(Snap, ANodeOfADamagedResolutionNeverReadsAsAControlWord) {
    set_resolution(4000, 4000);
    canvas_geometry() = compute_canvas_geometry(4000, 4000);
    GridPoint node;
    snap_to_grid(639, 479, node);
    EXPECT_FALSE(is_control(node));
}

}  // namespace
