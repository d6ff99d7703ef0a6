#include "editor/transform_step.h"

#include "editor/canvas.h"
#include "font/font_title.h"
#include "transform/tidy.h"

void show_transformed(int symbol_index, std::span<std::uint8_t> list, int& count, bool tidy) {
    draw_canvas(CANVAS_FULL, symbol_index);
    if (tidy) tidy_point_list(list, count);
    show_font_title(true);
}
