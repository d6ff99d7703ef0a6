// The backend's state, a part of the platform's context: which backend is open, the
// window's title, the program's probe of its own pending input, the requests to end
// the run, the scripted screen's script and clock, and the window's own state while the
// window is open (SDL's, or the browser page's in the web build). That last is defined
// beside the window, so nothing of the window's library reaches a header the program
// includes.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/script.h"

namespace headless {

struct State {
    bool open = false;
    script::Stepper stepper;
    unsigned ticks = 0;        // the virtual clock
};

}  // namespace headless

#ifdef __EMSCRIPTEN__
namespace web_window {
#else
namespace sdl_window {
#endif

struct Window;
struct WindowDeleter {
    void operator()(Window* window) const;
};

}  // namespace

#ifdef __EMSCRIPTEN__
namespace window_backend = web_window;   // the browser's page
#else
namespace window_backend = sdl_window;
#endif

namespace backend {

struct QuitRequests {
    void (*handler)(QuitRequest, int) = nullptr;
    bool close_pending = false;
    bool answering_close = false;
    bool end_pending = false;
    int end_signal = 0;
    bool keep_pending = false;
};

struct State {
    bool opened = false;
    Kind opened_kind = Kind::Sdl;
    std::string title = "Korva";   // the window opens with it
    bool (*program_pending)() = nullptr;
    QuitRequests quit;
    headless::State headless;
    std::unique_ptr<window_backend::Window, window_backend::WindowDeleter> window;   // while it is open
};

}  // namespace backend
