// The devices' state, in one context: the keyboard's ring of key words and its flags,
// and the mouse driver's position, buttons and counters. The shell owns it and
// installs it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/devices.h"
#include "platform/installed_context.h"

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

struct DevicesContext {
    bios::Keyboard keyboard;
    mouse::Driver mouse;
};
inline DevicesContext& devices_context() { return Installed<DevicesContext>::get(); }
