// The editor canvas: grid, enlarged symbol, previews, snap, rubber lines, prompt line.
#pragma once

#include "editor/editor_context.h"
#include "model/symbol_font.h"
#include "ui/prompt_line.h"

// The canvas laid out for the edited symbol's grid (the editor context's): every
// drawing and every mapping between nodes and pixels reads it; only lay_out_canvas
// sets it.
inline CanvasGeometry& canvas_geometry() { return editor_context().canvas; }
CanvasGeometry compute_canvas_geometry(int w, int h);
// Lays the canvas out for the current font's grid, as the editor does when it opens on
// a symbol (the grid stays the same while a symbol is edited).
void lay_out_canvas();

constexpr int SNAP_ON_NODE = 0;
constexpr int SNAP_OUTSIDE = 1;
constexpr int SNAP_BETWEEN = 2;

// Modes of draw_canvas: everything, or the symbol and previews over the picture.
constexpr int CANVAS_FULL = 0;
constexpr int CANVAS_PARTIAL = 1;

void draw_canvas(int mode, int symbol_index);
// Fills everything left of the menu bar with the background colour.
void clear_editing_area();
int snap_to_grid(int sx, int sy, GridPoint& node);
void xor_rubber_lines(int n, const GridPoint* points);
