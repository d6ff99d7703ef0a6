#include "platform/backend/sdl/sdl_x11_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/X.h>
#include <dlfcn.h>

#include <cstdlib>

#include "platform/backend/sdl/sdl_window.h"

namespace sdl_window {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib passes its handler nothing of the program's: the window's state is found in the
// platform's context, installed while the window is open.
int on_x_error(Display* display, XErrorEvent* error) {
    const X11Errors* errors = x11_errors_of_open_window();
    const bool window_gone = errors && (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                             error->resourceid == errors->window;
    if (window_gone) std::exit(EXIT_FAILURE);   // as Xlib's own handler ends the run, unsaid
    const auto previous = errors ? reinterpret_cast<ErrorHandler>(errors->previous) : nullptr;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void x11_quiet_window_gone(X11Errors& errors, SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The Xlib SDL loaded, never one of the program's own.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) {
        errors.window = info.info.x11.window;
        errors.previous = reinterpret_cast<void (*)()>(set(on_x_error));
    }
    dlclose(xlib);   // SDL's own reference keeps it loaded
}

}  // namespace sdl_window
