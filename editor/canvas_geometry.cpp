/*
 * Fits the symbol's grid into a fixed pixel area and converts between nodes and pixels.
 * lay_out_canvas stores cell size and origin in the editor context, where the conversions read
 * them, while the grid size is read from the current font on each call. A change of the font's
 * resolution therefore needs a new layout before anything is drawn or picked.
 */
#include "editor/canvas_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr int GRID_LEFT = 70;
constexpr int GRID_BOTTOM = 70;
constexpr int GRID_WIDTH = 336;
constexpr int GRID_HEIGHT = 340;
}  // namespace

// A font read from a file may declare any resolution; the canvas works on a grid
// that fits its area (cells at least one pixel) and whose nodes fit a point byte.
int canvas_grid_size(int resolution) { return std::clamp(resolution, 1, MAX_CANVAS_GRID); }

// Cells are whole pixels and the remainder is split between both sides: 64 across gives 336 / 64 =
// 5, so 320 pixels are used, 16 are left and the origin is 78. Clamping first keeps the divisors
// above zero.
CanvasGeometry compute_canvas_geometry(int w, int h) {
    w = canvas_grid_size(w);
    h = canvas_grid_size(h);
    CanvasGeometry g;
    g.cell_w = std::max(GRID_WIDTH / w, 1);
    g.origin_x = GRID_LEFT + (GRID_WIDTH - w * g.cell_w) / 2;
    g.cell_h = std::max(GRID_HEIGHT / h, 1);
    g.origin_y = GRID_BOTTOM + (GRID_HEIGHT - h * g.cell_h) / 2;
    return g;
}

CanvasGrid current_canvas_grid() {
    const SymbolFont& font = current_font();
    return {canvas_grid_size(h_resolution(font)), canvas_grid_size(v_resolution(font))};
}

void lay_out_canvas() {
    const CanvasGrid grid = current_canvas_grid();
    canvas_geometry() = compute_canvas_geometry(grid.w, grid.h);
}

int node_screen_x(int x) { return canvas_geometry().origin_x + x * canvas_geometry().cell_w; }
int node_screen_y(int y) { return canvas_geometry().origin_y + y * canvas_geometry().cell_h; }

int snap_to_grid(int sx, int sy, GridPoint& node) {
    const CanvasGrid grid = current_canvas_grid();
    const CanvasGeometry& g = canvas_geometry();
    const int cell_w = std::max(g.cell_w, 1);
    const int cell_h = std::max(g.cell_h, 1);

    // The tolerance grows with the grid, where cells get small.
    const double tol_x = (0.17 * grid.w + 14.99) * (1.0 / 62);
    // A grid of 16 allows about 0.29 of a cell, one of 64 about 0.42. From 95 up it passes half a
    // cell, so no pixel inside the grid is between nodes on that axis.
    const double tol_y = (0.17 * grid.h + 14.99) * (1.0 / 62);
    // A negative sx wraps, -1 to 65535, and so counts as outside, beyond the right edge.
    const double gx = (static_cast<std::uint16_t>(sx) - g.origin_x) / static_cast<double>(cell_w);
    const double gy = (static_cast<std::uint16_t>(sy) - g.origin_y) / static_cast<double>(cell_h);
    const int ix = static_cast<int>(std::trunc(gx + 0.5));
    const int iy = static_cast<int>(std::trunc(gy + 0.5));

    int answer = SNAP_ON_NODE;
    if (ix < 0 || ix > grid.w || iy < 0 || iy > grid.h)
        answer = SNAP_OUTSIDE;
    else if (std::fabs(gx - ix) > tol_x || std::fabs(gy - iy) > tol_y)
        answer = SNAP_BETWEEN;

    // The node is filled in for every answer, so only the return value tells a hit from a miss.
    node.x = static_cast<std::uint8_t>(std::clamp(ix, 0, grid.w));
    node.y = static_cast<std::uint8_t>(std::clamp(iy, 0, grid.h));
    return answer;
}
