// Backend selection and the start-up failures that tests can ask for.
#include "platform/backend.h"

#include "platform/backend/headless/headless.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/devices.h"
#include "platform/screen_image.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace backend {
namespace {

bool opened = false;
Kind opened_kind = Kind::Sdl;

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
    if (opened) return opened_kind;
    return env("KORVA_BACKEND") == "headless" ? Kind::Headless : Kind::Sdl;
}

namespace {
bool (*program_pending)() = nullptr;
std::string window_title = "Korva";   // the window opens with it
}  // namespace

void set_title(const std::string& text) {
    if (text == window_title) return;
    window_title = text;
    if (opened && !headless()) sdl_window::set_title(window_title.c_str());
}

const std::string& title() { return window_title; }

void set_program_pending(bool (*probe)()) { program_pending = probe; }

bool keys_or_queue_pending() {
    return bios::keys_waiting() > 0 || (program_pending != nullptr && program_pending());
}

bool input_pending() { return keys_or_queue_pending() || mouse::changes_pending(); }

bool fail_requested(FailStep step) {
    std::string_view list = env("KORVA_FAIL");
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        for (const FailName& f : FAIL_NAMES)
            if (f.step == step && f.name == item) return true;
    }
    return false;
}

bool open() {
    if (opened) return true;
    opened_kind = kind();
    opened = headless() ? headless::open() : sdl_window::open();
    return opened;
}

void close() {
    if (!opened) return;
    if (headless()) headless::close();
    else sdl_window::close();
    opened = false;
}

bool is_open() { return opened; }

void poll() {
    if (headless() || !opened) headless::poll();
    else sdl_window::poll();
}

void present() {
    if (opened && !headless()) sdl_window::present();
}

unsigned clock() { return headless() || !opened ? headless::clock() : sdl_window::clock(); }

bool write_shot(const char* path) { return screen_image::write_png(path, screen_image::current()); }

}  // namespace backend
