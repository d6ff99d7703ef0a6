// The page's events into the emulated devices, frames out, and waits: a poll with
// nothing to do hands the browser back its event loop until the next event, or until
// the clock's next tick when the program has read the clock since its previous poll.
// The events come only while the program waits (the page has one thread), so they go
// straight into the devices. The page hidden (it may be closed or killed next) is a
// flag the page sets and a poll takes as a hide request: its handler runs from the
// poll, never from inside a wait.
#include "platform/backend/web/web_window.h"

#include "platform/backend/web/web_files.h"
#include "platform/dom_keys.h"
#include "platform/backend/web/web_view.h"
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/platform_context.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

namespace web_window {

struct Window {
    View view;
    double started_ms = 0;
    bool clock_read = false;   // since the previous poll
    bool took = false;         // an event came since the previous poll
    bool left_shift = false, right_shift = false, altgr = false;
};

void WindowDeleter::operator()(Window* window) const { delete window; }

namespace {

constexpr int TICK_MS = 10;   // one unit of the clock

Window& win() { return *platform_context().backend.window; }

// Hands the browser its event loop until an event wakes the page (korva_wake) or
// timeout_ms pass (-1: no time limit).
EM_ASYNC_JS(void, korva_wait, (int timeout_ms), {
    Module.korvaPage.waiting(true);
    await new Promise((resolve) => {
        let timer = 0;
        const done = () => {
            Module.korvaWake = null;
            if (timer) clearTimeout(timer);
            Module.korvaPage.waiting(false);
            resolve();
        };
        if (timeout_ms >= 0) timer = setTimeout(done, timeout_ms);
        Module.korvaWake = done;
    });
});

EM_JS(void, korva_wake, (), {
    if (Module.korvaWake) Module.korvaWake();
});

EM_JS(void, korva_toggle_full_screen, (), { Module.korvaPage.toggleFullScreen(); });

// Whether the page was hidden since the last call.
EM_JS(int, korva_take_hidden, (), {
    const hidden = Module.korvaPage.hidden;
    Module.korvaPage.hidden = false;
    return hidden ? 1 : 0;
});

void take_page_requests() {
    if (korva_take_hidden()) backend::request_keep();
}

EM_JS(void, korva_set_title, (const char* utf8), { document.title = UTF8ToString(utf8); });

void took_event() {
    win().took = true;
    korva_wake();
}

pc_keys::Modifiers modifiers(const EmscriptenKeyboardEvent& e) {
    Window& w = win();
    // A lost key-up (the page lost the focus) must not leave a Shift held.
    if (!e.shiftKey) w.left_shift = w.right_shift = false;
    pc_keys::Modifiers m;
    m.left_shift = w.left_shift;
    m.right_shift = w.right_shift;
    m.altgr = w.altgr;
    m.ctrl = e.ctrlKey && !w.altgr;
    m.left_alt = e.altKey && !w.altgr;
    return m;
}

// Tracks the keys the browser tells only as one flag (Shift) or not at all (AltGr).
void note_modifier_key(std::string_view code, bool down) {
    if (code == "ShiftLeft") win().left_shift = down;
    if (code == "ShiftRight") win().right_shift = down;
    if (code == "AltRight") win().altgr = down;
}

// The keys the browser keeps: reload and its own full screen and tools.
bool browser_key(std::string_view code) { return code == "F5" || code == "F11" || code == "F12"; }

EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::string_view code = e->code, key = e->key;
    if (browser_key(code)) return EM_FALSE;
    note_modifier_key(code, true);
    const pc_keys::Modifiers mods = modifiers(*e);
    bios::set_shift_bits(pc_keys::shift_bits(mods));
    if (e->altKey && (code == "Enter" || code == "NumpadEnter")) {
        if (!e->repeat) korva_toggle_full_screen();
    } else {
        for (std::uint16_t word : dom_keys::key_words(code, key, mods)) bios::key_push(word);
    }
    took_event();
    return EM_TRUE;
}

EM_BOOL on_key_up(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::string_view code = e->code;
    if (browser_key(code)) return EM_FALSE;
    note_modifier_key(code, false);
    bios::set_shift_bits(pc_keys::shift_bits(modifiers(*e)));
    took_event();
    return EM_TRUE;
}

int button_of(unsigned short dom_button) {
    if (dom_button == 0) return mouse::LEFT;
    if (dom_button == 2) return mouse::RIGHT;
    return -1;
}

// Moves and releases count anywhere on the page (a drag may leave the canvas);
// presses only on the canvas, so the page's own buttons stay the page's.
EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void*) {
    int col = 0, row = 0, x = 0, y = 0;
    const bool on_canvas = screen_pixel(e->clientX, e->clientY, col, row);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !on_canvas) return EM_FALSE;
    mouse::from_screen(col, row, x, y);
    mouse::host_move(x, y);
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        if (int b = button_of(e->button); b >= 0) mouse::host_button(b, type == EMSCRIPTEN_EVENT_MOUSEDOWN);
    took_event();
    return on_canvas && type != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

void listen(bool on) {
    const char* page = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    emscripten_set_keydown_callback(page, nullptr, EM_FALSE, on ? on_key_down : nullptr);
    emscripten_set_keyup_callback(page, nullptr, EM_FALSE, on ? on_key_up : nullptr);
    emscripten_set_mousedown_callback(page, nullptr, EM_FALSE, on ? on_mouse : nullptr);
    emscripten_set_mouseup_callback(page, nullptr, EM_FALSE, on ? on_mouse : nullptr);
    emscripten_set_mousemove_callback(page, nullptr, EM_FALSE, on ? on_mouse : nullptr);
}

void present_if_changed() { view_present(win().view); }

int until_next_tick() {
    const double elapsed = emscripten_get_now() - win().started_ms;
    const double rest = TICK_MS - std::fmod(elapsed, TICK_MS);
    return rest < 1 ? 1 : static_cast<int>(std::ceil(rest));
}

void wait_for_host(int timeout_ms) {
    win().took = false;
    korva_wait(timeout_ms);
    take_page_requests();
}

}  // namespace

bool open() {
    platform_context().backend.window.reset(new Window{});
    win().started_ms = emscripten_get_now();
    listen(true);
    files_open();
    return true;
}

void close() {
    auto& owned = platform_context().backend.window;
    if (!owned) return;
    listen(false);
    files_close();
    owned.reset();
}

void poll() {
    take_page_requests();
    const bool timed = win().clock_read;
    win().clock_read = false;
    const bool took = win().took;
    win().took = false;
    if (backend::poll_returns_at_once(took, timed)) return;
    present_if_changed();
    wait_for_host(timed ? until_next_tick() : -1);
}

void wait_input(unsigned units) {
    if (backend::input_pending() || backend::quit_pending()) return;
    present_if_changed();
    wait_for_host(static_cast<int>(units) * TICK_MS);
}

unsigned clock() {
    win().clock_read = true;
    const double hundredths = (emscripten_get_now() - win().started_ms) / TICK_MS;
    return static_cast<unsigned>(static_cast<unsigned long long>(hundredths) % kclock::WRAP);
}

void set_title(const char* utf8) { korva_set_title(utf8); }

}  // namespace web_window
