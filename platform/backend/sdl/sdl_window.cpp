// The window: host events into the emulated devices, frames out, and waiting for the
// host without spinning when the program polls with nothing to do: such a poll
// sleeps until the next host event, or until the clock's next tick when the program
// has read the clock since its previous poll. SDL turns SIGTERM and SIGINT into its
// quit event, which ends the wait at once; the close button is only a window event.
#include "platform/backend/sdl/sdl_window.h"

#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_latency.h"
#include "platform/backend/sdl/sdl_view.h"
#include "platform/backend/sdl/sdl_x11_errors.h"
#include "platform/backend/sdl/sdl_x11_wait.h"
#include "platform/backend.h"
#include "platform/devices.h"
#include "gk/gk.h"
#include "host/host.h"
#include "platform/platform_context.h"
#include "platform/script.h"

#include <SDL.h>

#include <chrono>
#include <clocale>
#include <string>
#include <cstdio>
#include <string_view>

namespace sdl_window {

// The window's state, in the platform's context from open to close.
struct Window {
    SDL_Window* window = nullptr;
    View view;
    X11Wait x11;
    X11Errors x11_errors;
    script::Stepper stepper;
    bool scripted = false;
    std::chrono::steady_clock::time_point started;
    bool clock_read = false;   // since the previous poll
    // The host sends a key's text right after the key: it carries the key's character,
    // on the key's scan code, unless the key gave a key word of its own. Text after a
    // release (an input method's) types on no key.
    bool text_given = false;
    std::uint8_t text_scan = 0;
    latency::Log latency_log;
};

void WindowDeleter::operator()(Window* window) const { delete window; }

namespace {

constexpr int TICK_MS = 10;   // one unit of the clock

Window& win() { return *platform_context().backend.window; }

void move_pointer(int window_x, int window_y) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(win().window, &ww, &wh);
    view_output_size(win().view, ow, oh);
    if (ww <= 0 || wh <= 0 || ow <= 0 || oh <= 0) return;   // minimised
    int col = 0, row = 0, x = 0, y = 0;
    screen_pixel(layout_for(ow, oh), window_x * double(ow) / ww, window_y * double(oh) / wh, col, row);
    mouse::from_screen(col, row, x, y);
    mouse::host_move(x, y);
}

int button_of(Uint8 sdl_button) {
    if (sdl_button == SDL_BUTTON_LEFT) return mouse::LEFT;
    if (sdl_button == SDL_BUTTON_RIGHT) return mouse::RIGHT;
    return -1;
}

void toggle_full_screen() {
    bool full = SDL_GetWindowFlags(win().window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(win().window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    win().view.stale = true;
}

void on_key(const SDL_KeyboardEvent& k) {
    bool alt = k.keysym.mod & KMOD_ALT;
    if (alt && (k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
        win().text_given = true;
        if (!k.repeat) toggle_full_screen();
        return;
    }
    const KeyPress press = key_press(k.keysym);
    win().text_given = !press.takes_text;
    win().text_scan = press.scan;
    if (press.word) bios::key_push(press.word);
}

void on_key_up() {
    win().text_given = false;
    win().text_scan = 0;
}

void on_text(const SDL_TextInputEvent& t) {
    if (win().text_given) return;
    for (std::uint16_t word : pc_keys::text_key_words(t.text, win().text_scan)) bios::key_push(word);
}

void handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:                 // one of the end signals, recorded before SDL saw it
        backend::request_end(host::take_end_signal());
        break;
    case SDL_KEYDOWN:
        latency::input(win().latency_log, "key");
        bios::set_shift_bits(shift_bits(e.key.keysym.mod));
        on_key(e.key);
        break;
    case SDL_KEYUP:
        bios::set_shift_bits(shift_bits(e.key.keysym.mod));
        on_key_up();
        break;
    case SDL_TEXTINPUT:
        on_text(e.text);
        break;
    case SDL_MOUSEMOTION:
        latency::input(win().latency_log, "motion");
        move_pointer(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        latency::input(win().latency_log, e.type == SDL_MOUSEBUTTONDOWN ? "press" : "release");
        if (int b = button_of(e.button.button); b >= 0) {
            move_pointer(e.button.x, e.button.y);
            mouse::host_button(b, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {   // the close button
            latency::input(win().latency_log, "close");
            backend::request_close();
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            win().view.stale = true;
        break;
    default:
        break;
    }
}

// True when there were any.
bool take_host_events() {
    SDL_Event e;
    bool any = false;
    while (SDL_PollEvent(&e)) {
        handle(e);
        any = true;
    }
    return any;
}

// A replayed script hands the window over to the user when it ends.
script::Outcome script_step() {
    if (!win().scripted) return script::Outcome::Ended;
    script::Outcome o = script::poll_step(win().stepper);
    if (o == script::Outcome::Ended) {
        std::fputs("script ended\n", stderr);
        win().scripted = false;
    }
    return o;
}

void present_if_changed() {
    if (view_present(win().view, false)) latency::presented(win().latency_log);
}

// Milliseconds to the clock's next tick, at least one.
int until_next_tick() {
    auto elapsed = std::chrono::steady_clock::now() - win().started;
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    constexpr long long TICK_US = TICK_MS * 1000;
    return static_cast<int>((TICK_US - us % TICK_US + 999) / 1000);
}

// On x11 the program sleeps on SDL's connections to the server itself, which spares
// the wake-up SDL's wait sends. False when SDL's wait is to sleep instead.
bool waited_on_x11(int timeout_ms) {
    if (win().x11.watched.empty()) return false;
    const EndSignalsHeld held;
    if (take_host_events()) return true;
    if (!x11_sleep(win().x11, timeout_ms, held)) return false;
    take_host_events();
    return true;
}

// A caught signal ends the wait early with nothing taken.
void wait_for_host(int timeout_ms) {
    if (waited_on_x11(timeout_ms)) return;
    SDL_Event e;
    if (timeout_ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout_ms)) {
        handle(e);
        take_host_events();
    }
}

// Whether a comma-separated list of driver names holds name, in any case.
bool named_in(std::string_view list, std::string_view name) {
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        if (item.size() == name.size() && SDL_strncasecmp(item.data(), name.data(), name.size()) == 0) return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

// SDL falls back to a driver that shows nothing when no display answers; such a
// window would run unseen for ever, so only a run that asks for one by name gets it.
bool has_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && named_in(asked, name)) return true;
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    SDL_SetError("no display answers (DISPLAY is %s, WAYLAND_DISPLAY is %s)", display ? display : "unset",
                 wayland ? wayland : "unset");
    return false;
}

void initial_size(int& w, int& h) {
    SDL_Rect usable{0, 0, gk::SCREEN_W, gk::SCREEN_H};
    SDL_GetDisplayUsableBounds(0, &usable);
    int k = usable.w >= 2 * gk::SCREEN_W + 40 && usable.h >= 2 * gk::SCREEN_H + 80 ? 2 : 1;
    w = k * gk::SCREEN_W;
    h = k * gk::SCREEN_H;
}

}  // namespace

bool open() {
    platform_context().backend.window.reset(new Window{});
    // Closing the window asks the program; only the signals are SDL's quit event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // An editor left open must not keep the display awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    x11_note_sockets(win().x11);
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && has_display()) {
        host::catch_end_signals_before_library();
        view_prepare();
        int w = 0, h = 0;
        initial_size(w, h);
        win().window = SDL_CreateWindow("Korva", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE);
    }
    if (!win().window || !view_open(win().view, win().window)) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        close();
        return false;
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        x11_watch_connections(win().x11);
        x11_quiet_window_gone(win().x11_errors, win().window);
    }
    SDL_ShowCursor(SDL_DISABLE);   // until the program shows its pointer
    SDL_StartTextInput();   // characters as the host's layout composes them
    latency::open_from_environment(win().latency_log);
    win().scripted = script::load_from_environment(win().stepper);
    win().started = std::chrono::steady_clock::now();
    return true;
}

X11Errors* x11_errors_of_open_window() {
    const PlatformContext* context = Installed<PlatformContext>::find();
    return context && context->backend.window ? &context->backend.window->x11_errors : nullptr;
}

void close() {
    auto& owned = platform_context().backend.window;
    if (!owned) return;   // not open
    latency::close(owned->latency_log);
    view_close(owned->view);
    if (owned->window) SDL_DestroyWindow(owned->window);
    SDL_Quit();
    owned.reset();
}

void poll() {
    const bool timed = win().clock_read;
    win().clock_read = false;
    const bool took = take_host_events();
    script::Outcome o = script_step();
    if (o == script::Outcome::Input || backend::poll_returns_at_once(took, timed)) return;
    present_if_changed();
    // A script that is still running goes on with time, like a read of the clock.
    const bool timed_wait = timed || o == script::Outcome::Idle || o == script::Outcome::Waiting;
    wait_for_host(timed_wait ? until_next_tick() : -1);
}

void wait_input(unsigned units) {
    if (backend::input_pending() || backend::quit_pending()) return;
    present_if_changed();
    wait_for_host(static_cast<int>(units) * TICK_MS);
}

unsigned clock() {
    win().clock_read = true;
    auto elapsed = std::chrono::steady_clock::now() - win().started;
    auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / TICK_MS;
    return static_cast<unsigned>(hundredths % kclock::WRAP);
}

// Xlib converts a title under the C library's character-type locale, and the program
// runs in "C", in which nothing beyond ASCII reaches the window manager: the title is
// set under UTF-8, and the program's locale is put back.
void set_title(const char* utf8) {
    if (!win().window) return;
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string kept = current ? current : "C";
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SDL_SetWindowTitle(win().window, utf8);
    std::setlocale(LC_CTYPE, kept.c_str());
}

}  // namespace sdl_window
