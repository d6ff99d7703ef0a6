// A point list as the transforms see it: the words before END_MARK, by value.
#pragma once

#include <vector>

#include "model/symbol_font.h"

using Words = std::vector<GridPoint>;

// The grid a transform keeps its points on: x 0..w, y 0..h.
struct GridSize {
    int w = 0;
    int h = 0;
};

// Each ordinary word replaced by f(word); control words are kept as they are.
template <class F>
Words map_points(const Words& list, F f) {
    Words out = list;
    for (GridPoint& p : out)
        if (!is_control(p)) p = f(p);
    return out;
}

// A point with both coordinates limited to the grid, so no transform can make a
// coordinate the next step cannot show or one that reads as a control word.
GridPoint grid_point(int x, int y, GridSize grid);
