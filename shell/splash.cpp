/*
 * Builds a boxed form, opens it as a window over the whole text screen and holds it for a limited
 * time. Without memory for the form or the window the wait still runs, just with nothing drawn, so
 * start-up goes on the same way.
 */
#include "shell/splash.h"

#include <array>
#include <string>

#include "platform/text_screen.h"
#include "platform/wk.h"

namespace {

constexpr std::uint8_t SPLASH_ATTR = 0x1E;   // yellow on blue
constexpr int BOX_LEFT = 19;
// Without the two side bars; a whole row is 43 characters.
constexpr int BOX_INNER = 41;
constexpr int BOX_TOP = 3;
constexpr unsigned SPLASH_UNITS = 200;

constexpr char DOUBLE_V = '\xBA';
constexpr char SINGLE_H = '\xC4';

constexpr std::array<const char*, 5> kLines = {
    "Quillantorax",
    "Korva - Symbol Editor",
    "Version 1.01",
    "Stroke fonts for the Linux desktop",
    "Press any key to begin",
};

// Text longer than the box is cut, and an odd space left over goes to the right: "Version 1.01"
// has 12 characters, so 14 spaces stand before it and 15 after.
std::string centred_row(const char* text) {
    std::string inner(BOX_INNER, ' ');
    std::string t = text;
    if (t.size() > inner.size()) t.resize(inner.size());
    inner.replace((inner.size() - t.size()) / 2, t.size(), t);
    return DOUBLE_V + inner + DOUBLE_V;
}

std::string border_row(char left, char right) {
    return left + std::string(BOX_INNER, SINGLE_H) + right;
}

// The form is destroyed here on every failure after it was opened. On success only the window is
// handed back, and show_splash closes it.
wk::Window* open_splash_window() {
    wk::Form* form = wk::form_open();
    if (!form) return nullptr;
    bool ok = wk::form_print(form, "@p[%d,%d]%s", {BOX_TOP, BOX_LEFT, border_row('\xD6', '\xB7').c_str()});
    int row = BOX_TOP + 1;
    for (const char* line : kLines) {
        std::string text = centred_row(line);
        // After a failed print the rest is skipped. The five lines take rows 4 to 8, which leaves
        // row 9 for the bottom border.
        ok = ok && wk::form_print(form, "@p[%d,%d]%s", {row++, BOX_LEFT, text.c_str()});
    }
    ok = ok && wk::form_print(form, "@p[%d,%d]%s", {row, BOX_LEFT, border_row('\xD3', '\xBD').c_str()});
    if (!ok) {
        wk::form_destroy(form);
        return nullptr;
    }
    wk::Window* window = wk::window_open(form, nullptr);
    if (!window) {
        wk::form_destroy(form);
        return nullptr;
    }
    wk::set_border(window, false);
    wk::set_position(window, 0, 0);
    wk::set_width(window, tscreen::COLS);
    wk::set_height(window, tscreen::ROWS);
    wk::set_colours(window, SPLASH_ATTR, SPLASH_ATTR, SPLASH_ATTR);
    return window;
}

}  // namespace

void show_splash() {
    wk::Window* window = open_splash_window();
    if (window) wk::show(window);

    // Each key check is a poll of the devices, so the answer is kept rather than asked
    // again: a second poll could take in a key meant for the menu. Between checks the
    // splash sleeps until input comes or its time is up.
    const unsigned t0 = wk::clock();
    bool key_waiting = false;
    while (!key_waiting) {
        const unsigned e = wk::elapsed(t0);
        // Tested before the subtraction, which is unsigned and would wrap past 200. At 150 units
        // the wait below is for 50 at most.
        if (e >= SPLASH_UNITS) break;
        wk::wait_input(SPLASH_UNITS - e);
        key_waiting = wk::key_check(wk::keyboard_input());
    }
    if (key_waiting) wk::key_read(wk::keyboard_input());

    if (window) wk::close(window);
}
