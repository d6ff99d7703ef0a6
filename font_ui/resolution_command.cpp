// Resolution: the two node counts are asked for in an entry dialog; a new grid rescales
// every symbol and the header fields that follow from it.
#include "font_ui/resolution_command.h"

#include <algorithm>
#include <cstdint>

#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"
#include "platform/wk.h"
#include "ui/dialog_window.h"
#include "ui/dialogs.h"
#include "ui/report.h"

namespace {

constexpr const char* TAG_RESOLUTION = "a2556";
constexpr int LINE_NO_FORM = 139;
constexpr int LINE_NO_WINDOW = 188;
// The colons line up; each label is followed by its two-digit field.
constexpr const char* DIALOG_FORMAT =
    "@a[%d]Horizontal Resolution : @f[##]\n"
    "  Vertical Resolution : @f[##]";
constexpr int MIN_POINTS = 3;
constexpr int MAX_POINTS = 65;
constexpr int FIELD_LIMIT = 99;   // what a two-digit field can show
// Enter in the second field (the vertical count) leaves the window with its number + 1;
// Escape, and every other way out, keeps the grid.
constexpr int LEFT_FROM_VERTICAL = 2;

// The dialog's node counts after the user left it, or false when the grid stays.
bool ask_points(int& h_points, int& v_points) {
    PopupColours c;
    popup_colours(c);
    wk::Form* form = wk::form_open();
    if (!form) {
        report_error(TAG_RESOLUTION, LINE_NO_FORM);
        return false;
    }
    if (!wk::form_print(form, DIALOG_FORMAT, {c.normal, &h_points, wk::FieldType::Integer,
                                              &v_points, wk::FieldType::Integer})) {
        wk::form_destroy(form);
        report_error(TAG_RESOLUTION, LINE_NO_FORM);
        return false;
    }
    wk::Window* w = open_entry_dialog(form, nullptr, c);
    if (!w) {
        report_error(TAG_RESOLUTION, LINE_NO_WINDOW);
        return false;
    }
    return run_entry_dialog(w) == LEFT_FROM_VERTICAL;
}

// An axis whose count comes back as the dialog offered it keeps its resolution: a
// grid taller than the dialog's range (a converted font) is not rescaled by merely
// confirming it.
int resolution_for_answer(int answer, int old_resolution) {
    const int offered = std::min(old_resolution + 1, FIELD_LIMIT);
    return answer == offered ? old_resolution : resolution_for_points(answer);
}

}  // namespace

int resolution_for_points(int points) {
    if (points % 2 == 0) ++points;
    return std::clamp(points, MIN_POINTS, MAX_POINTS) - 1;
}

int resolution_command() {
    SymbolFont& f = current_font();
    const int old_h = h_resolution(f), old_v = v_resolution(f);
    int h_points = old_h + 1, v_points = old_v + 1;
    if (!ask_points(h_points, v_points)) return 0;
    const int new_h = resolution_for_answer(h_points, old_h), new_v = resolution_for_answer(v_points, old_v);
    if (new_h == old_h && new_v == old_v) return 0;
    rescale_font(f, new_h, new_v);
    font_state().font_modified = true;
    draw_symbol_table(TABLE_FULL);
    return 1;
}
