// Shared inside the windowing kit: the form and window records and the cell display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wk.h"

namespace wk {

struct TextRun {
    int row = 0, col = 0;
    std::string text;
    int attr = -1;                 // -1: the window's text colour
};

struct Field {
    int row = 0, col = 0;
    int shown = 0;                 // places on screen
    int places = 0;                // places held
    FieldType type = FieldType::Pick;
    int* int_var = nullptr;
    std::string* text_var = nullptr;
    std::string text;              // the content being edited, or a pick item's text
    int regular = -1, selected = -1;   // -1: the window's field colours
    int cursor = 0;                // place of the cursor in text
    int scroll = 0;                // first place shown
};

struct Form {
    std::vector<TextRun> runs;
    std::vector<Field> fields;
    int row = 0, col = 0;          // where the next text goes
    int attr = -1;
    int rows() const;              // extent in cells
    int cols() const;
};

// What a shown window covered, to be put back on close.
struct SavedArea {
    int row = 0, col = 0, rows = 0, cols = 0;   // the part inside the display
    std::vector<std::uint8_t> data;   // pixels in graphics mode, char/attr pairs in text mode
};

struct Window {
    Form* form = nullptr;
    SpecialKey special = nullptr;
    bool border = false;
    std::string title;
    std::uint8_t border_attr = 0x07;
    std::uint8_t text_attr = 0x07, field_attr = 0x07, selected_attr = 0x70;
    int row = 0, col = 0;          // top-left of the border box (or of the content)
    int width = 0, height = 0;     // content cells
    bool mouse = false;
    int current = 0;
    int top = 0;                   // first form row shown
    bool ended = false;
    int result = 0;
    bool escaped = false;
    bool shown = false;
    int shown_row = 0, shown_col = 0, shown_rows = 0, shown_cols = 0;   // box when saved
    SavedArea saved;
};

// --- cell display (wk_display.cpp) ---
// Cells are counted from the top-left of the display area; cells outside it are skipped.
void draw_cells(int row, int col, const std::string& text, std::uint8_t attr);
void save_area(SavedArea& area, int row, int col, int rows, int cols);
void restore_area(const SavedArea& area);

// --- windows (wk_window.cpp) ---
void paint(Window* w);             // draws border and content
int border_cells(const Window* w); // 1 with a border, 0 without

// --- editing (wk_edit.cpp) ---
void load_field(Field& f);         // from its variable into its text
void store_field(const Field& f);  // from its text into its variable
bool is_data_field(const Field& f);
// Applies an editing key to a data field; false when the key is not an editing key.
bool edit_field(Field& f, std::uint16_t key);
void keep_cursor_visible(Field& f);

}  // namespace wk
