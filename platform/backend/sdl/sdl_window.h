// The SDL2 window backend: shows the screen scaled to the window and feeds the
// emulated devices from the host's keyboard, mouse and window.
#pragma once

namespace sdl_window {

bool open();
void close();
void poll();
unsigned clock();
void wait_input(unsigned units);
void set_title(const char* utf8);

struct X11Errors;
// The X error state of the window while it is open, else null.
X11Errors* x11_errors_of_open_window();

}  // namespace sdl_window
