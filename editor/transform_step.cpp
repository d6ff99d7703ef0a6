#include "editor/transform_step.h"

#include "editor/canvas.h"
#include "editor/edit_history.h"
#include "editor/tool_step.h"
#include "font/font_title.h"
#include "transform/tidy.h"

bool transform_symbol(int symbol_index, std::span<std::uint8_t> list, int& count, const Words& result, bool tidy) {
    if (apply_change(list, count, result) != RESULT_CHANGED) return false;
    draw_canvas(CANVAS_FULL, symbol_index);
    if (tidy) tidy_point_list(list, count);
    history_record(list, count);
    show_font_title(true);
    return true;
}

void undo_transform(int symbol_index, std::span<std::uint8_t> list, int& count) {
    take_undo(list, count);
    history_undone(list, count);
    draw_canvas(CANVAS_FULL, symbol_index);
    show_font_title(true);
}
