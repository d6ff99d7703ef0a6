// The shared look and run of the entry dialogs (the text prompt, the resolution dialog).
#include "ui/dialog_window.h"

#include "platform/devices.h"
#include "ui/input.h"

wk::Window* open_entry_dialog(wk::Form* form, wk::SpecialKey keys, const PopupColours& c) {
    wk::Window* w = wk::window_open(form, keys);
    if (!w) {
        wk::form_destroy(form);
        return nullptr;
    }
    wk::set_border(w, true);
    wk::set_colours(w, c.normal, c.frame, c.alert);
    wk::set_border_attr(w, c.normal);
    wk::set_position(w, wk::display_rows() - wk::window_height(w), 0);
    wk::set_dialog_mouse(w);
    return w;
}

int run_entry_dialog(wk::Window* w) {
    wk::show(w);
    bios::keyboard_flags() &= static_cast<std::uint8_t>(~bios::FLAG_INSERT);
    const int r = wk::run(w, window_input());
    wk::close(w);
    return r;
}
