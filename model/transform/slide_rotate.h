// One-unit slides and quarter turns of every ordinary word.
#pragma once

#include "model/transform/point_words.h"

struct Step {
    int dx = 0;
    int dy = 0;
};
constexpr Step SLIDE_UP{0, 1};
constexpr Step SLIDE_DOWN{0, -1};
constexpr Step SLIDE_LEFT{-1, 0};
constexpr Step SLIDE_RIGHT{1, 0};

// Each word moves by the step and stops at the grid's edge by itself, so a symbol
// pushed against an edge is squeezed.
Words slide_points(const Words& list, Step step, GridSize grid);

constexpr int TURN_CLOCKWISE = 0;
constexpr int TURN_ANTICLOCKWISE = 1;

// A quarter turn about the centre of a square grid, y up: clockwise takes (0, H)
// to (H, H). Exact on a square grid; a point outside it is kept on the grid.
Words rotate_points(const Words& list, int turn, GridSize grid);
