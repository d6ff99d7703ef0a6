/*
 * Both transforms hand map_points a function of one word, so control words pass through untouched
 * and grid_point limits each moved point.
 */
#include "model/transform/slide_rotate.h"

Words slide_points(const Words& list, Step step, GridSize grid) {
    return map_points(list, [&](GridPoint p) { return grid_point(p.x + step.dx, p.y + step.dy, grid); });
}

Words rotate_points(const Words& list, int turn, GridSize grid) {
    return map_points(list, [&](GridPoint p) {
        return turn == TURN_CLOCKWISE ? grid_point(p.y, grid.h - p.x, grid) : grid_point(grid.w - p.y, p.x, grid);
    });
}
