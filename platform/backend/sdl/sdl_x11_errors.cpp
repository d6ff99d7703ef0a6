#include "platform/backend/sdl/sdl_x11_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/X.h>
#include <dlfcn.h>

#include <cstdlib>

namespace sdl_window {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib calls its error handler with no way to pass it anything: what it needs is kept
// here, set once before the handler is installed.
XID gone_window = 0;
ErrorHandler previous = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
    const bool window_gone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                             error->resourceid == gone_window;
    if (window_gone) std::exit(EXIT_FAILURE);   // as Xlib's own handler ends it, unsaid
    return previous ? previous(display, error) : 0;
}

}  // namespace

void x11_quiet_window_gone(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The Xlib SDL loaded, never one of the program's own.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    const auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) {
        gone_window = info.info.x11.window;
        previous = set(on_x_error);
    }
    dlclose(xlib);   // SDL's own reference keeps it loaded
}

}  // namespace sdl_window
