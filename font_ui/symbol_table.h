// The square table of the current font's symbols and the selection on it.
#pragma once

#include "font_ui/symbol_table_geometry.h"
#include "model/symbol_font.h"
#include "ui/menu_bar.h"

constexpr int TABLE_CLEAR = -1;
constexpr int TABLE_FULL = 0;
constexpr int TABLE_OVER = 1;
constexpr int TABLE_ALL_MARKED = 2;

constexpr int CELL_SYMBOL = 0;
constexpr int CELL_CURSOR_ON = 1;
constexpr int CELL_CURSOR_OFF = 2;

constexpr int SELECT_CONTINUE = 0;
constexpr int SELECT_CHOSEN = 1;
constexpr int SELECT_CANCEL = 2;

void draw_symbol_table(int mode);
void draw_table_cell(int index, int colour, int mode);
int table_event(const MenuEvent& event, int& cursor);
// Draws (CELL_CURSOR_ON) or removes (CELL_CURSOR_OFF) the white frame on the cursor's cell.
void cursor_frame(int cursor, int mode);
// A kept cursor beyond the last of n symbols lands on it.
int clamped_cursor(int cursor, int n);
int select_symbol(const char* prompt);   // index, or -2 when cancelled
// Redraws the title line after a save: the old name in the background colour, then
// the new one in white.
void refresh_font_title(const char* old_name, const char* new_name);
