// Rubber shapes: the oval is clipped to the grid so nothing of it lands outside the
// canvas; the arc is the quarter of the same ellipse on the corner's side.
#include "editor/rubber_shape.h"

#include "editor/canvas.h"
#include "editor/canvas_geometry.h"
#include "model/transform/shape_points.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"

namespace {

constexpr int MARK_COLOUR = colours.foreground_colour;
constexpr int QUARTER_TENTHS = 900;

gk::Rect grid_rect() {
    const CanvasGrid grid = current_canvas_grid();
    return {node_screen_x(0), node_screen_y(0), node_screen_x(grid.w), node_screen_y(grid.h)};
}

// Start angle, counter-clockwise from +x, of the quarter that holds (x1, y1).
int arc_start_tenths(int x0, int y0, int x1, int y1) {
    if (x1 > x0) return y1 > y0 ? 0 : 3 * QUARTER_TENTHS;
    return y1 > y0 ? QUARTER_TENTHS : 2 * QUARTER_TENTHS;
}

}  // namespace

void xor_rubber_shape(int kind, int n, const GridPoint* points) {
    if (n <= 0 || points == nullptr) return;
    const int x0 = node_screen_x(points[0].x), y0 = node_screen_y(points[0].y);
    const int x1 = n >= 2 ? node_screen_x(points[1].x) : x0;
    const int y1 = n >= 2 ? node_screen_y(points[1].y) : y0;
    if (x0 == x1 || y0 == y1) {
        // A cross for a single node, a plain line for a shape without area.
        xor_rubber_lines(n == 1 ? 1 : 2, points);
        return;
    }
    DrawingFrame frame;
    gk::raster_op(gk::OP_XOR);
    gk::pen_colour(MARK_COLOUR);
    gk::Rect box;
    gk::set_rect(box, x0, y0, x1, y1);
    gk::Rect bounds;
    gk::set_rect(bounds, 2 * x0 - x1, 2 * y0 - y1, x1, y1);
    switch (kind) {
    case SHAPE_RECTANGLE: gk::frame_rect(box); break;
    case SHAPE_BLOCK: gk::paint_rect(box); break;
    case SHAPE_OVAL: {
        const gk::Rect clip = grid_rect();
        gk::clip_rect(&clip);
        gk::frame_oval(bounds);
        gk::clip_rect(nullptr);
        break;
    }
    case SHAPE_ARC: gk::frame_arc(bounds, arc_start_tenths(x0, y0, x1, y1), QUARTER_TENTHS); break;
    default: break;
    }
}

void draw_segment(int colour, const GridPoint* points) {
    DrawingFrame frame;
    gk::raster_op(gk::OP_REPLACE);
    gk::pen_colour(colour);
    gk::move_to(node_screen_x(points[0].x), node_screen_y(points[0].y));
    gk::line_to(node_screen_x(points[1].x), node_screen_y(points[1].y));
}
