// Backend selection and the start-up failures that tests can ask for.
#include "platform/backend.h"

#include "platform/backend/headless/headless.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web/web_window.h"
namespace window = web_window;   // the browser's page
#else
#include "platform/backend/sdl/sdl_window.h"
namespace window = sdl_window;
#endif
#include "platform/devices.h"
#include "host/host.h"
#include "platform/platform_context.h"
#include "platform/current_screen.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace backend {
namespace {

State& state() { return platform_context().backend; }

struct FailName {
    FailStep step;
    std::string_view name;
};

constexpr std::array<FailName, 4> FAIL_NAMES{{
    {FailStep::Graphics, "graphics"},
    {FailStep::Windowing, "windowing"},
    {FailStep::Mouse, "mouse"},
    {FailStep::Memory, "memory"},
}};

std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool headless() { return kind() == Kind::Headless; }

}  // namespace

// Fixed while a display is open; polls do not read the environment each time.
Kind kind() {
    if (state().opened) return state().opened_kind;
    return env("KORVA_BACKEND") == "headless" ? Kind::Headless : Kind::Sdl;
}

void set_title(const std::string& text) {
    State& b = state();
    // An unchanged title returns here, so repeated calls with the same text never reach the window
    // library.
    if (text == b.title) return;
    b.title = text;
    if (b.opened && !headless()) window::set_title(b.title.c_str());
}

const std::string& title() { return state().title; }

void set_program_pending(bool (*probe)()) { state().program_pending = probe; }

bool keys_or_queue_pending() {
    const State& b = state();
    return bios::keys_waiting() > 0 || (b.program_pending != nullptr && b.program_pending());
}

bool input_pending() { return keys_or_queue_pending() || mouse::changes_pending(); }

bool poll_returns_at_once(bool took, bool clock_read) {
    // With only a mouse change unread, took false and clock_read true, this is false and the poll
    // may wait; a waiting key makes the same case true.
    return quit_pending() || (input_pending() && (took || !clock_read || keys_or_queue_pending()));
}

bool fail_requested(FailStep step) {
    std::string_view list = env("KORVA_FAIL");
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        // When no comma is left, the npos length takes the whole rest, and the next assignment
        // empties list to end the loop. "mouse, memory" gives "mouse", then " memory", which is
        // trimmed to "memory".
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        for (const FailName& f : FAIL_NAMES)
            if (f.step == step && f.name == item) return true;
    }
    return false;
}

namespace {

// Called at the end of every poll.
void answer_quit_requests() {
    // A caught signal becomes a request first, so this same poll can answer it. With no handler
    // set, the requests stay pending.
    if (host::end_signal_caught()) request_end(host::take_end_signal());
    QuitRequests& quit = state().quit;
    if (!quit.handler) return;
    if (quit.keep_pending) {
        // Cleared before the call, as end_pending is below, so a poll made inside the handler does
        // not answer the same request again.
        quit.keep_pending = false;
        quit.handler(QuitRequest::Hide, 0);
    }
    if (quit.end_pending) {
        quit.end_pending = false;
        quit.handler(QuitRequest::Signal, quit.end_signal);
    }
    // A close works the other way round: its flag stays set during the call, and answering_close
    // keeps a nested poll from asking a second time.
    if (!quit.close_pending || quit.answering_close) return;
    quit.answering_close = true;
    quit.handler(QuitRequest::Close, 0);
    quit.answering_close = false;
    quit.close_pending = false;   // the user has answered every close request so far
}

}  // namespace

void set_quit_handler(void (*handler)(QuitRequest, int)) { state().quit.handler = handler; }

void request_close() { state().quit.close_pending = true; }

void request_keep() { state().quit.keep_pending = true; }

// Signals that arrive before a poll merge into one handler call: 15 followed by 0 reports 15,
// while a later nonzero number replaces the earlier one.
void request_end(int signal) {
    QuitRequests& quit = state().quit;
    // The signal's name, once known, is kept over the window library's unnamed one.
    if (!quit.end_pending || signal != 0) quit.end_signal = signal;
    quit.end_pending = true;
}

bool quit_pending() {
    const QuitRequests& quit = state().quit;
    // A close being answered does not count, so polls the handler makes while it asks the user can
    // still wait for input.
    return (quit.close_pending && !quit.answering_close) || quit.end_pending || quit.keep_pending ||
           host::end_signal_caught();
}

bool open() {
    State& b = state();
    if (b.opened) return true;
    // Recorded before opened turns true, because from then on kind() returns this value instead of
    // reading the environment.
    b.opened_kind = kind();
    if (headless()) host::catch_end_signals();   // the window's library takes them otherwise
    b.opened = headless() ? headless::open() : window::open();
    return b.opened;
}

void close() {
    State& b = state();
    if (!b.opened) return;
    // The choice must come before opened is cleared: until then kind() still names the backend
    // that was opened.
    if (headless()) headless::close();
    else window::close();
    b.opened = false;
}

bool is_open() { return state().opened; }

void poll() {
    if (headless() || !state().opened) headless::poll();
    else window::poll();
    // Runs after the backend's poll, so a request taken in there is answered before control
    // returns to the program.
    answer_quit_requests();
}

void wait_input(unsigned units) {
    if (state().opened && !headless()) window::wait_input(units);
}

// Uses the same test as poll(), so the clock read here belongs to the backend that poll() drives,
// also before open().
unsigned clock() { return headless() || !state().opened ? headless::clock() : window::clock(); }

bool write_shot(const char* path) { return screen_image::write_png(path, screen_image::current()); }

}  // namespace backend
