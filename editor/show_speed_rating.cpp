/*
 * Replaces the canvas with a centred rating text, waits for one key, click or command, and draws
 * the symbol again. It only reads count and leaves the list alone.
 */
#include "editor/show_speed_rating.h"

#include "editor/canvas.h"
#include "model/transform/speed_rating.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"
#include "ui/menu_bar.h"

namespace {
constexpr int CENTRE_X = 273;
constexpr int RATING_Y = 240;
constexpr int HINT_Y = 190;
}  // namespace

void show_speed_rating(int symbol_index, int count) {
    clear_editing_area();
    {
        // The inner block ends the drawing frame before the wait begins.
        DrawingFrame frame;
        gk::pen_colour(colours.foreground_colour);
        gk::back_colour(colours.background_colour);
        gk::select_font(gk::text_font());
        gk::text_align(gk::ALIGN_H_CENTRE, gk::ALIGN_V_CENTRE);
        gk::move_to(CENTRE_X, RATING_Y);
        gk::draw_string(speed_rating_text(count).c_str());
        gk::move_to(CENTRE_X, HINT_Y);
        gk::draw_string("Press any key or Click the mouse to continue");
    }
    // Whatever ends the wait is taken: a click here starts nothing.
    menu_wait_command_or_event();
    // The text took the place of the symbol, so the full canvas has to be drawn again.
    draw_canvas(CANVAS_FULL, symbol_index);
}
