// Choosing a symbol on the table: a white cursor frame moved by keys, or a click.
#include <cstdint>

#include "font_ui/symbol_table.h"
#include "font_ui/symbol_table_geometry.h"
#include "platform/devices.h"
#include "ui/colours.h"
#include "ui/input.h"
#include "ui/prompt_line.h"

namespace {

constexpr int KEY_ESC_CHAR = 27;
// Clicks are measured from one pixel right of the first cell's edge, so a cell's left
// grid line belongs to the cell before it.
constexpr int HIT_LEFT = 51;
constexpr int HIT_BOTTOM = 50;
constexpr int NO_SELECTION = -2;

// The keypad forms; the grey keys arrive in these forms too.
using bios::keypad_key;
constexpr int KEY_HOME = keypad_key(bios::SCAN_HOME);
constexpr int KEY_END = keypad_key(bios::SCAN_END);
constexpr int KEY_UP = keypad_key(bios::SCAN_UP);
constexpr int KEY_DOWN = keypad_key(bios::SCAN_DOWN);
constexpr int KEY_LEFT = keypad_key(bios::SCAN_LEFT);
constexpr int KEY_RIGHT = keypad_key(bios::SCAN_RIGHT);
constexpr int KEY_PGUP = keypad_key(bios::SCAN_PGUP);
constexpr int KEY_PGDN = keypad_key(bios::SCAN_PGDN);

// Index of the symbol under (x, y), or -1.
int hit_symbol(const TableGeometry& g, int n, int x, int y) {
    const int dx = x - HIT_LEFT;
    const int dy = y - HIT_BOTTOM;
    if (dx < 0 || dx >= g.columns * g.cell_w || dy < 0 || dy >= g.columns * g.cell_h) return -1;
    const int i = dx / g.cell_w + (dy / g.cell_h) * g.columns;
    return i < n ? i : -1;
}

// Cursor after a key; c is the column count. Moves stay inside the square.
int moved_cursor(int key, int cursor, int c) {
    switch (key) {
    case KEY_HOME: return cursor / c * c;
    case KEY_END: return (cursor / c + 1) * c - 1;
    case KEY_UP: return cursor + c < c * c ? cursor + c : cursor;
    case KEY_DOWN: return cursor - c >= 0 ? cursor - c : cursor;
    case KEY_LEFT: return cursor % c != 0 ? cursor - 1 : cursor;
    case KEY_RIGHT: return (cursor + 1) % c != 0 ? cursor + 1 : cursor;
    case KEY_PGUP: return cursor % c + c * (c - 1);
    case KEY_PGDN: return cursor % c;
    default: return cursor;
    }
}

}  // namespace

void cursor_frame(int cursor, int mode) { draw_table_cell(cursor, colours.frame_colour, mode); }

// One left at -1 by an empty font starts on the first symbol once there are symbols again.
int clamped_cursor(int cursor, int n) {
    if (cursor >= n) return n - 1;
    if (cursor < 0 && n > 0) return 0;
    return cursor;
}

int table_event(const MenuEvent& event, int& cursor) {
    const int n = table_symbol_count();
    const TableGeometry g = table_geometry(n);
    const int code = event.kind;

    if (code == EV_LEFT_DOWN || code == EV_RIGHT_DOWN) {
        cursor_frame(cursor, CELL_CURSOR_OFF);
        const int hit = hit_symbol(g, n, event.x, event.y);
        int result = SELECT_CONTINUE;
        if (hit >= 0) {
            cursor = hit;
            result = SELECT_CHOSEN;
        }
        cursor_frame(cursor, CELL_CURSOR_ON);
        return result;
    }
    if (code != EV_KEY) return SELECT_CONTINUE;

    if (event.key_char == KEY_ESC_CHAR) return SELECT_CANCEL;
    cursor_frame(cursor, CELL_CURSOR_OFF);
    const int key = event.key;
    int result = SELECT_CONTINUE;
    if (key == bios::KEY_ENTER)
        result = SELECT_CHOSEN;
    else if (g.columns > 0)
        cursor = moved_cursor(key, cursor, g.columns);
    cursor = clamped_cursor(cursor, n);
    cursor_frame(cursor, CELL_CURSOR_ON);
    return result;
}

int select_symbol(const char* prompt) {
    const int n = table_symbol_count();
    int& cursor = table_view().select_cursor;   // kept from one selection to the next
    show_prompt(prompt);
    cursor = clamped_cursor(cursor, n);
    cursor_frame(cursor, CELL_CURSOR_ON);

    int result = SELECT_CONTINUE;
    while (result == SELECT_CONTINUE) {
        result = table_event(menu_wait_event(), cursor);
    }

    cursor_frame(cursor, CELL_CURSOR_OFF);
    show_prompt(nullptr);
    gk::pointer_show();   // the caller's next wait needs the pointer, whoever hid it
    return result == SELECT_CANCEL ? NO_SELECTION : cursor;
}
