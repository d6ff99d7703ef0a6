// Grid points of the shape tools: rectangles, blocks, ovals and quarter arcs between
// two nodes, appended to a point list on a w x h grid.
#pragma once

#include "model/transform/append_point.h"

constexpr int SHAPE_RECTANGLE = 0;
constexpr int SHAPE_BLOCK = 1;
constexpr int SHAPE_OVAL = 2;
constexpr int SHAPE_ARC = 3;

// One quadrant (0 right-up, 1 right-down, 2 left-down, 3 left-up, each run clockwise)
// of the ellipse centred on (cx, cy) with radii rx, ry; points are limited to the grid
// and go through append_point.
void append_quarter_ellipse(int quadrant, int cx, int cy, int rx, int ry, int w, int h,
                            std::vector<GridPoint>& list);

// The list with one shape of the kind appended: p1 is the first corner (rectangle,
// block) or the centre (oval, arc), p2 the opposite corner or the corner of the
// bounding rectangle. Ovals and arcs start with a pen-up even in an empty list; a
// block follows the last word directly.
std::vector<GridPoint> append_shape(std::vector<GridPoint> words, int kind, GridPoint p1,
                                    GridPoint p2, int w, int h);
