/*
 * Draws a dashed line through one node across the whole grid, from node 0 to the last, whatever
 * the symbol covers. The ends come from the current canvas layout, so erasing needs the same
 * layout as drawing.
 */
#include "editor/draw_axis.h"

#include "editor/canvas_geometry.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"

namespace {
constexpr int AXIS_DASH = 4;
}  // namespace

void draw_axis(int orientation, GridPoint node) {
    const CanvasGrid grid = current_canvas_grid();
    DrawingFrame frame;
    gk::raster_op(gk::OP_XOR);
    gk::dash_style(AXIS_DASH);
    gk::pen_colour(colours.foreground_colour);
    // Any value other than AXIS_VERTICAL draws the row.
    if (orientation == AXIS_VERTICAL) {
        gk::move_to(node_screen_x(node.x), node_screen_y(0));
        gk::line_to(node_screen_x(node.x), node_screen_y(grid.h));
    } else {
        gk::move_to(node_screen_x(0), node_screen_y(node.y));
        gk::line_to(node_screen_x(grid.w), node_screen_y(node.y));
    }
}
