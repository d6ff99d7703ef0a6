// The window: host events into the emulated devices, frames out, and waiting for the
// host without spinning when the program polls with nothing to do.
#include "platform/backend/sdl/sdl_window.h"

#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_view.h"
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/gk.h"
#include "platform/script.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

namespace sdl_window {
namespace {

constexpr int WAIT_MS = 10;   // bound of a wait, so clock-based waits still advance
// Without new input the screen changes only with time; looking for changes once a
// frame is enough then, and comparing the screen is the dearest part of an idle poll.
constexpr auto FRAME = std::chrono::milliseconds(16);

struct Window {
    SDL_Window* window = nullptr;
    View view;
    script::Stepper stepper;
    bool scripted = false;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::time_point last_look;   // last look for screen changes
    bool input_since_look = true;
    // The host sends a key's text right after the key: it carries the key's character,
    // on the key's scan code, unless the key gave a key word of its own. Text after a
    // release (an input method's) types on no key.
    bool text_given = false;
    std::uint8_t text_scan = 0;
    bool catching = false;
    struct sigaction old_int {}, old_term {};
};

Window win;

// SIGINT and SIGTERM each become one Escape press, so the program asks its own
// question before any work is dropped.
std::atomic<int> signals_caught{0};

void on_signal(int) { signals_caught.fetch_add(1); }

void catch_signals() {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &win.old_int);
    sigaction(SIGTERM, &sa, &win.old_term);
    win.catching = true;
}

void release_signals() {
    if (!win.catching) return;
    sigaction(SIGINT, &win.old_int, nullptr);
    sigaction(SIGTERM, &win.old_term, nullptr);
    win.catching = false;
}

void deliver_signals() {
    for (int n = signals_caught.exchange(0); n > 0; --n) bios::key_push(bios::KEY_ESC);
}

void move_pointer(int window_x, int window_y) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(win.window, &ww, &wh);
    SDL_GetRendererOutputSize(win.view.renderer, &ow, &oh);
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
    bool full = SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    win.view.stale = true;
}

void on_key(const SDL_KeyboardEvent& k) {
    bool alt = k.keysym.mod & KMOD_ALT;
    if (alt && (k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
        win.text_given = true;
        if (!k.repeat) toggle_full_screen();
        return;
    }
    const KeyPress press = key_press(k.keysym);
    win.text_given = !press.takes_text;
    win.text_scan = press.scan;
    if (press.word) bios::key_push(press.word);
}

void on_key_up() {
    win.text_given = false;
    win.text_scan = 0;
}

void on_text(const SDL_TextInputEvent& t) {
    if (win.text_given) return;
    for (std::uint16_t word : text_key_words(t.text, win.text_scan)) bios::key_push(word);
}

void handle(const SDL_Event& e) {
    win.input_since_look = true;
    switch (e.type) {
    case SDL_QUIT:                 // the close button (the window is the last one)
        bios::key_push(bios::KEY_ESC);
        break;
    case SDL_KEYDOWN:
        on_key(e.key);
        break;
    case SDL_KEYUP:
        on_key_up();
        break;
    case SDL_TEXTINPUT:
        on_text(e.text);
        break;
    case SDL_MOUSEMOTION:
        move_pointer(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (int b = button_of(e.button.button); b >= 0) {
            move_pointer(e.button.x, e.button.y);
            mouse::host_button(b, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            win.view.stale = true;
        break;
    default:
        break;
    }
}

void take_host_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    deliver_signals();
}

// A replayed script hands the window over to the user when it ends.
bool script_step() {
    if (!win.scripted) return false;
    script::Outcome o = script::poll_step(win.stepper);
    if (o == script::Outcome::Ended) {
        std::fputs("script ended\n", stderr);
        win.scripted = false;
    }
    if (o != script::Outcome::Input) return false;
    win.input_since_look = true;
    return true;
}

void present_if_changed() {
    auto now = std::chrono::steady_clock::now();
    if (!win.input_since_look && !win.view.stale && now - win.last_look < FRAME) return;
    win.input_since_look = false;
    win.last_look = now;
    view_present(win.view, false);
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
    // Before the window shows, so that no signal can end the run unasked.
    catch_signals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return false;
    }
    int w = 0, h = 0;
    initial_size(w, h);
    win.window = SDL_CreateWindow("Korva", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE);
    if (!win.window || !view_open(win.view, win.window)) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        close();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);   // the driver's pointer is drawn into the frame
    SDL_StartTextInput();   // characters as the host's layout composes them
    win.scripted = script::load_from_environment(win.stepper);
    win.started = std::chrono::steady_clock::now();
    return true;
}

void close() {
    release_signals();
    view_close(win.view);
    if (win.window) SDL_DestroyWindow(win.window);
    SDL_Quit();
    win = Window{};
    signals_caught = 0;
}

void poll() {
    take_host_events();
    if (script_step() || backend::input_pending()) return;
    present_if_changed();
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, WAIT_MS)) {
        handle(e);
        take_host_events();
    }
    deliver_signals();
}

void present() { view_present(win.view, true); }

unsigned clock() {
    auto elapsed = std::chrono::steady_clock::now() - win.started;
    auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10;
    return static_cast<unsigned>(hundredths % kclock::WRAP);
}

}  // namespace sdl_window
