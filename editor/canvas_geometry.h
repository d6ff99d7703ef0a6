// The canvas's geometry: where the grid lies for the edited symbol, and the mapping
// between grid nodes and canvas pixels, both ways. Every tool maps through these.
#pragma once

#include "editor/editor_context.h"
#include "model/symbol_font.h"

// Largest grid the canvas shows: nodes must fit a point byte below the control value.
constexpr int MAX_CANVAS_GRID = 254;

struct CanvasGrid {
    int w = 0;
    int h = 0;
};

int canvas_grid_size(int resolution);
CanvasGrid current_canvas_grid();   // W and H of the current font, as the canvas uses them

// The canvas laid out for the edited symbol's grid (the editor context's): every
// drawing and every mapping between nodes and pixels reads it; only lay_out_canvas
// sets it.
inline CanvasGeometry& canvas_geometry() { return editor_context().canvas; }
CanvasGeometry compute_canvas_geometry(int w, int h);
// Lays the canvas out for the current font's grid, as the editor does when it opens on
// a symbol (the grid stays the same while a symbol is edited).
void lay_out_canvas();

// Screen position of a grid node under the current geometry.
int node_screen_x(int x);
int node_screen_y(int y);

constexpr int SNAP_ON_NODE = 0;
constexpr int SNAP_OUTSIDE = 1;
constexpr int SNAP_BETWEEN = 2;
// The node nearest the pixel, and whether the pixel is on it, between nodes or outside.
int snap_to_grid(int sx, int sy, GridPoint& node);
