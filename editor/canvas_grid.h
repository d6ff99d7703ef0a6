// Canvas internals shared by the canvas files and the editing tools.
#pragma once

#include "editor/canvas.h"

// Largest grid the canvas shows: nodes must fit a point byte below the control value.
constexpr int MAX_CANVAS_GRID = 254;

struct CanvasGrid {
    int w = 0;
    int h = 0;
};

int canvas_grid_size(int resolution);
CanvasGrid current_canvas_grid();   // W and H of the current font, as the canvas uses them

// Screen position of a grid node under the current geometry.
int node_screen_x(int x);
int node_screen_y(int y);
