// Cell layout of the symbol table, shared by drawing and hit testing.
#pragma once

#include "font_ui/symbol_table.h"
#include "gk/gk.h"

constexpr int TABLE_LEFT = 50;     // left edge of the first column
constexpr int TABLE_BOTTOM = 50;   // bottom edge of the first row

// Symbols of the current font the table shows (a damaged count is held to 0..255).
int table_symbol_count();
// Rectangle of cell `index`, row 0 at the bottom.
gk::Rect table_cell_rect(const TableGeometry& g, int index);
