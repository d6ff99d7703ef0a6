/*
 * Start-up brings the parts up in a fixed order, graphics, splash, windowing, mouse, input and
 * font buffers, and returns at the first one that fails. Its result tells shut_down how far it
 * came: the codes fall as start-up gets further, so comparing numbers is enough to choose what to
 * undo. A new result code has to keep that order.
 */
#include "shell/lifecycle.h"

#include "font_ui/font_file_ui.h"
#include "model/symbol_font.h"
#include "platform/backend.h"
#include "host/host.h"
#include "platform/wk.h"
#include "shell/leaving.h"
#include "shell/splash.h"
#include "ui/input.h"
#include "ui/report.h"

namespace {

constexpr const char* TAG_LIFECYCLE = "a2501";
constexpr int LINE_NO_MEMORY = 345;
constexpr int LINE_CASE_TWINS = 347;

constexpr int MENU_BAR_LEFT = 546;

// The wait is asked for by the failures that come after the switch to the graphics page.
void report_startup_failure(const char* text, bool wait_for_key) {
    host::write_stderr(text);
    if (wait_for_key) host::console_read_key();
}

}  // namespace

int start_up(int argc, char** argv) {
    if (argc > 2) {
        host::write_stderr("Usage: " + ui_context().program_path + " [font_file]\n");
        return START_USAGE;
    }

    watch_for_leaving();
    if (gk::init(gk::DEVICE_VGA_640x480x16) != 0) {
        report_startup_failure(
            "Error: Unable to initialize MetaWINDOW\n       Check METAPATH environment variable\n",
            false);
        return START_NO_GRAPHICS;
    }
    gk::set_origin_bottom_left();

    UiContext& ui = ui_context();
    // text_font points into the same context that holds builtin_font, so the two live equally
    // long.
    ui.builtin_font = gk::text_font();
    ui.text_font = &ui.builtin_font;
    gk::select_font(ui.builtin_font);

    // The text display is stopped again before the graphics one starts. If it cannot start, only
    // the splash is lost.
    if (wk::start_text_display()) {
        show_splash();
        wk::stop_display();
    }
    gk::set_display(gk::DISPLAY_GRAPHICS_PAGE0);

    if (!wk::start_graphics_display()) {
        report_startup_failure("Error: Failed to Initialise C-scape\n       Press a Key to Continue\n", true);
        return START_NO_WINDOWING;
    }
    if (!wk::start_mouse()) {
        report_startup_failure("Error: Failed to Initialise Mouse\n       Press a Key to Continue\n", true);
        return START_NO_MOUSE;
    }
    wk::set_display_limits(MENU_BAR_LEFT, MENU_BAR_LEFT - 1);
    install_input_adapter(next_raw_event);
    backend::set_program_pending(input_queued);

    gk::Rect screen;
    gk::screen_rect(screen);
    gk::erase_rect(screen);

    // A requested failure skips the allocation and takes the same way out as a real one.
    if (backend::fail_requested(backend::FailStep::Memory) || !allocate_font_buffers()) {
        report_error(TAG_LIFECYCLE, LINE_NO_MEMORY);
        return START_NO_MEMORY;
    }

    // This comes before the argument is looked at, so a run without one still has a new font.
    new_font(current_font());

    if (argc == 2 && argv[1] != nullptr) {
        // The argument always names a .FNT file; of case twins, the user picks one.
        const host::Spelling given = font_file_path(argv[1]);
        font_state().current_font_path = given.path;
        font_state().current_path_is_own = false;   // until the load takes the file in
        if (given.ambiguous) report_error(TAG_LIFECYCLE, LINE_CASE_TWINS);
        else load_font(font_state().current_font_path.c_str(), font_state().current, font_state().second);
    }
    tell_of_recovery_file(font_state().current_font_path);
    return START_OK;
}

void shut_down(int code) {
    if (code == START_OK) leaving_on_purpose();   // eXit: the font was saved or given up
    leaving_normally(code == START_OK ? 0 : 1);
    free_font_buffers();
    // START_NO_MOUSE (3) is below 4, so the graphics display is stopped; 4 itself means that it
    // did not start, yet the screen still goes back to text below.
    if (code < START_NO_WINDOWING) wk::stop_display();
    if (code < START_NO_GRAPHICS) {
        gk::set_display(gk::DISPLAY_TEXT_PAGE0);
        stop_graphics();
    }
}
