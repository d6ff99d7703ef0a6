// A window another client destroyed (xdotool windowclose, a window manager's kill)
// makes SDL's next request on it fail with BadWindow, and Xlib's own error handler
// prints the error and ends the run. That end stays (the program's exit handler writes
// the unsaved work and says so), without Xlib's lines before it; every other X error
// goes to the handler that was there.
#pragma once

struct SDL_Window;

namespace sdl_window {

struct X11Errors {
    unsigned long window = 0;          // the program's window, as the server names it
    void (*previous)() = nullptr;      // the handler that was there, untyped: no Xlib here
};

// Once the window is open with the x11 driver.
void x11_quiet_window_gone(X11Errors& errors, SDL_Window* window);

}  // namespace sdl_window
