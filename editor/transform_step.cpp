/*
 * Brings the canvas, the history and the title up to date after a transform or its Undo.
 */
#include "editor/transform_step.h"

#include "editor/canvas.h"
#include "editor/edit_history.h"
#include "font_ui/font_title.h"
#include "model/transform/tidy.h"

void show_changed(int symbol_index, std::span<std::uint8_t> list, int& count, bool tidy) {
    draw_canvas(CANVAS_FULL, symbol_index);
    // Tidying can alter list and count, so it has to precede the history record.
    if (tidy) tidy_point_list(list, count);
    history_record(list, count);
    show_font_title(true);
}

void show_undone(int symbol_index, std::span<const std::uint8_t> list, int count) {
    history_undone(list, count);
    draw_canvas(CANVAS_FULL, symbol_index);
    show_font_title(true);
}
