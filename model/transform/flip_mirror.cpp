/*
 * Reflects points as 2 * axis - p, so x 3 about column 8 becomes 13; mirroring appends the flipped
 * copy behind a PEN_UP so that no line joins the two.
 */
#include "model/transform/flip_mirror.h"

Words flip_points(const Words& list, int reflection, GridPoint axis, GridSize grid) {
    return map_points(list, [&](GridPoint p) {
        return reflection == REFLECT_HORIZONTAL ? grid_point(2 * axis.x - p.x, p.y, grid)
                                                : grid_point(p.x, 2 * axis.y - p.y, grid);
    });
}

Words mirror_points(const Words& list, int reflection, GridPoint axis, GridSize grid) {
    Words out = list;
    out.push_back(PEN_UP);
    const Words copy = flip_points(list, reflection, axis, grid);
    out.insert(out.end(), copy.begin(), copy.end());
    return out;
}
