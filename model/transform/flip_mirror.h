// Reflections about a grid column or row: in place (flip) or added as a copy (mirror).
#pragma once

#include "model/transform/point_words.h"

// "Horizontal" reflects x about the axis node's column, "Vertical" y about its row.
constexpr int REFLECT_HORIZONTAL = 0;
constexpr int REFLECT_VERTICAL = 1;

// Every ordinary word reflected; a point that lands beyond the grid is kept on its edge.
Words flip_points(const Words& list, int reflection, GridPoint axis, GridSize grid);

// The list, one PEN_UP and its reflection: 2n + 1 words.
Words mirror_points(const Words& list, int reflection, GridPoint axis, GridSize grid);
