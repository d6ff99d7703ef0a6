// The platform's state, in one context: the keyboard's ring of key words and its
// flags, the mouse driver's position, buttons and counters, the windowing kit's display,
// the text screen's cells and their picture, and the backend's state.
// The shell owns it and installs it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <vector>

#include "platform/backend_state.h"
#include "platform/devices.h"
#include "gk/gk.h"
#include "host/installed_context.h"
#include "gk/screen_image.h"
#include "platform/text_screen.h"
#include "platform/wk.h"

namespace bios {

struct Keyboard {
    std::array<std::uint16_t, KEY_BUFFER_SIZE> ring{};
    std::array<std::uint8_t, KEY_BUFFER_SIZE> ring_shift{};   // shift bits at each push
    std::uint8_t read_shift = 0;                               // those of the last key read
    std::size_t head = 0;    // next word to read
    std::size_t used = 0;
    std::uint8_t flags = 0;
    std::uint16_t equipment = 0;
};

}  // namespace bios

namespace mouse {

struct Point {
    int x = 0, y = 0;
};

struct ButtonLog {
    int presses = 0, releases = 0;
    Point last_press{}, last_release{};
};

struct Driver {
    int width = 640, height = 480;
    Point pos{320, 240};
    int buttons = 0;
    bool moved = false;          // a host move function 3 has not reported yet
    std::array<ButtonLog, 2> log{};
};

}  // namespace mouse

namespace wk {

enum class DisplayMode { None, Text, Graphics };

struct Display {
    DisplayMode mode = DisplayMode::None;
    int width_px = gk::SCREEN_W;
    bool mouse = false;
};

}  // namespace wk

struct PlatformContext {
    bios::Keyboard keyboard;
    mouse::Driver mouse;
    wk::Display display;
    std::array<tscreen::Cell, tscreen::COLS * tscreen::ROWS> text_cells{};
    std::vector<std::uint8_t> text_picture =
        std::vector<std::uint8_t>(static_cast<std::size_t>(screen_image::TEXT_W) * screen_image::TEXT_H);
    backend::State backend;
};
inline PlatformContext& platform_context() { return Installed<PlatformContext>::get(); }
