// The editor canvas: grid, enlarged symbol, previews, rubber lines, prompt line.
#pragma once

#include "editor/canvas_geometry.h"
#include "model/symbol_font.h"
#include "ui/prompt_line.h"

// Modes of draw_canvas: everything, or the symbol and previews over the picture.
constexpr int CANVAS_FULL = 0;
constexpr int CANVAS_PARTIAL = 1;

void draw_canvas(int mode, int symbol_index);
// Fills everything left of the menu bar with the background colour.
void clear_editing_area();
void xor_rubber_lines(int n, const GridPoint* points);
