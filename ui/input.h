// The one event source for keyboard and mouse: BIOS keys, mouse driver counters, a
// queue of button changes; the program's poll and the windowing kit's input adapter
// both read it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/wk.h"

enum InputEvent : int {
    EV_NONE = 0,
    EV_LEFT_DOWN = 1,
    EV_LEFT_UP = 2,
    EV_LEFT_HELD = 3,
    EV_RIGHT_DOWN = 4,
    EV_RIGHT_UP = 5,
    EV_RIGHT_HELD = 6,
    EV_KEY = 7,
};

constexpr std::uint16_t RAW_NONE = 0x4600;
constexpr std::uint16_t RAW_BUTTON_CHANGE = 0x4503;
constexpr std::uint16_t RAW_QUEUED_CHANGE = 0x4507;
constexpr int RAW_MODE_ADAPTER_READ = 0;
constexpr int RAW_MODE_ADAPTER_CHECK = 1;
constexpr int RAW_MODE_INSTALLED = 2;
constexpr int RAW_MODE_REMOVED = 3;
constexpr int RAW_MODE_PROGRAM = 0x4552;

// The program's poll: never waits. a, b: position (y upward) or character and scan code.
int poll_input(int& a, int& b);
std::uint16_t next_raw_event(int mode);
// The ring of button change records: a run of words is stored whole or not at all
// (answers the words stored); a take moves up to the span's size (answers how many).
int queue_store(std::span<const std::uint16_t> words);
int queue_take(std::span<std::uint16_t> words);
std::uint16_t query_pointer_driver(int function, int* bx, int* cx, int* dx);

using RawEventSource = std::uint16_t (*)(int mode);
// The kit's own input, beneath the adapter: the BIOS keyboard unless a test gives another.
void set_kit_input(wk::InputSource kit);
// With a source the program's windows read through the adapter over it; null takes
// the adapter out and they read the kit's own input again.
void install_input_adapter(RawEventSource source);
// What the program hands the windowing kit's waits (wk::run, wk::key_check).
wk::InputSource window_input();
// Button changes taken from the driver and not yet handed out.
bool input_queued();
