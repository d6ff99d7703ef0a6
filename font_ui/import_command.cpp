// iMport: the other font is read into the second buffer, shown and marked there, and
// only the accepted symbols ever reach the current font, each through insert_symbol.
#include "font_ui/import_command.h"

#include <algorithm>
#include <string>

#include "font_ui/font_file_ui.h"
#include "font_ui/reported_edits.h"
#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"
#include "font_ui/symbol_table_geometry.h"
#include "ui/colours.h"
#include "ui/menu_bar.h"
#include "ui/prompt_line.h"
#include "ui/report.h"

namespace {

constexpr const char* PROMPT_IMPORT = "Select Symbols to Import";
constexpr const char* TAG_MARK = "a2522";
constexpr int LINE_NOTHING_TO_IMPORT = 136;
constexpr const char* TAG_IMPORT = "a2509";
constexpr int LINE_FONT_FULL = 245;
constexpr int MARK_PENDING = -1;


void show_mark(int index, const ImportMarks& marks) {
    draw_table_cell(index, marks[static_cast<std::size_t>(index)] ? colours.highlight_colour
                                                                   : colours.symbol_colour,
                    CELL_SYMBOL);
}

void set_all_marks(ImportMarks& marks, int n, std::uint8_t mark, int table_mode, int code) {
    draw_symbol_table(table_mode);
    std::fill_n(marks.begin(), n, mark);
    menu_enable(code);   // back from its selected look
}

int marking_command(int code, ImportMarks& marks, int n) {
    switch (code) {
    case CMD_QUIT: return MARK_QUIT;
    case CMD_ACCEPT: return MARK_ACCEPTED;
    case CMD_MARK_ALL: set_all_marks(marks, n, 1, TABLE_ALL_MARKED, CMD_MARK_ALL); break;
    case CMD_CLEAR: set_all_marks(marks, n, 0, TABLE_OVER, CMD_CLEAR); break;
    default: break;
    }
    return MARK_PENDING;
}

int marking_event(const MenuEvent& event, ImportMarks& marks) {
    int& cursor = table_view().import_cursor;
    switch (table_event(event, cursor)) {
    case SELECT_CHOSEN: {
        auto& mark = marks[static_cast<std::size_t>(cursor)];
        mark = mark ? 0 : 1;
        show_mark(cursor, marks);
        cursor_frame(cursor, CELL_CURSOR_ON);
        return MARK_PENDING;
    }
    case SELECT_CANCEL: return MARK_QUIT;
    default: return MARK_PENDING;
    }
}

// Appends the marked symbols of `from` in index order until one is refused or the
// font holds its last symbol.
void append_marked(const SymbolFont& from, const ImportMarks& marks) {
    SymbolFont& to = current_font();
    const int m = std::min(symbol_count(from), MAX_SYMBOLS);
    for (int i = 0; i < m; ++i) {
        if (!marks[static_cast<std::size_t>(i)]) continue;
        const auto list = symbol_list(from, i);
        const int n = symbol_count(to);
        if (list.empty() || insert_reported(to, list.data(), list.size(), n) != INSERT_DONE) break;
        rescale_symbol(to, n, h_resolution(from), v_resolution(from), h_resolution(to), v_resolution(to));
        font_state().font_modified = true;
        if (n + 1 >= MAX_SYMBOLS) {
            report_error(TAG_IMPORT, LINE_FONT_FULL);
            break;
        }
    }
}

}  // namespace

int mark_symbols(ImportMarks& marks) {
    menu_show_mode(MODE_IMPORT);
    std::fill_n(marks.begin(), MAX_SYMBOLS, std::uint8_t{0});
    show_prompt(PROMPT_IMPORT);
    const int n = table_symbol_count();
    int& cursor = table_view().import_cursor;   // kept from one import to the next
    int result = MARK_PENDING;
    if (n <= 0) {
        report_error(TAG_MARK, LINE_NOTHING_TO_IMPORT);
        result = MARK_QUIT;
    } else {
        cursor = clamped_cursor(cursor, n);
        cursor_frame(cursor, CELL_CURSOR_ON);
        while (result == MARK_PENDING) {
            const MenuEvent event = menu_wait_command_or_event();
            if (event.is_command) {
                cursor_frame(cursor, CELL_CURSOR_OFF);
                result = marking_command(event.command, marks, n);
                cursor_frame(cursor, CELL_CURSOR_ON);
            } else {
                result = marking_event(event, marks);
            }
        }
        cursor_frame(cursor, CELL_CURSOR_OFF);
    }
    show_prompt(nullptr);
    return result;
}

void import_command() {
    draw_symbol_table(TABLE_CLEAR);
    // The reader records the path it read; it stays the current font's own, so that
    // Save font still offers the file the current font came from.
    const std::string kept_path = font_state().current_font_path;
    const int read = load_font(nullptr, font_state().second, nullptr);
    font_state().current_font_path = kept_path;
    if (read == LOAD_OK) {
        SymbolFont& from = *font_state().second;
        ImportMarks marks{};
        int marked = MARK_QUIT;
        {
            TableShows shown(from);
            draw_symbol_table(TABLE_FULL);
            marked = mark_symbols(marks);
        }
        if (marked == MARK_ACCEPTED) append_marked(from, marks);
    }
    draw_symbol_table(TABLE_FULL);
}
