// The event source's state, one context shared by its pieces: the event state the raw
// source fills and the adapter reads, the ring of button changes, the adapter with the
// kit's own input beneath it, and the pointer driver's calibration.
#pragma once

#include <array>
#include <cstdint>

#include "host/installed_context.h"
#include "platform/wk.h"
#include "ui/input.h"

namespace input_detail {

// Mouse driver functions the program calls.
constexpr int FN_POSITION = 3;
constexpr int FN_PRESS = 5;
constexpr int FN_RELEASE = 6;

constexpr unsigned LEFT_BIT = 1;
constexpr unsigned RIGHT_BIT = 2;

constexpr int QUEUE_WORDS = 64;
constexpr int RECORD_WORDS = 5;

struct EventState {
    int x = -1;                       // driver orientation: y grows downward
    int y = -1;
    unsigned previous_buttons = 0;
    unsigned current_buttons = 0;
    unsigned last_polled_buttons = 0;
    bool kit_press_seen = false;
};

struct Ring {
    std::array<std::uint16_t, QUEUE_WORDS> words{};
    int used = 0;
    int head = 0;   // next word to read
    int tail = 0;   // next word to write
};

// A button change reaches the kit in two halves: the move, then the change.
struct HalfDelivery {
    bool pending = false;
    unsigned previous_buttons = 0;
    unsigned current_buttons = 0;
};

struct Adapter {
    wk::InputSource kit = wk::keyboard_input();   // what windows read while no adapter is in
    RawEventSource source = nullptr;
    HalfDelivery half;
};

// The mouse driver's coordinate space, -1 until calibrated.
struct DriverRange {
    int x = -1;
    int y = -1;
};

struct InputContext {
    EventState events;
    Ring ring;
    Adapter adapter;
    DriverRange range;
};
// The program's one event source, installed by the shell.
inline InputContext& input_context() { return Installed<InputContext>::get(); }
inline EventState& event_state() { return input_context().events; }

int event_queue_used();

}  // namespace input_detail
