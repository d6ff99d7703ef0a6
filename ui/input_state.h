// State shared by the pieces of the event source: the event state the raw source
// fills and the adapter reads, and the reset hooks of each piece.
#pragma once

#include <cstdint>

namespace input_detail {

// Mouse driver functions the program calls.
constexpr int FN_POSITION = 3;
constexpr int FN_PRESS = 5;
constexpr int FN_RELEASE = 6;

constexpr unsigned LEFT_BIT = 1;
constexpr unsigned RIGHT_BIT = 2;

constexpr int QUEUE_WORDS = 64;
constexpr int RECORD_WORDS = 5;
constexpr int QUEUE_STORE = 0;
constexpr int QUEUE_TAKE = 1;

struct EventState {
    int x = -1;                       // driver orientation: y grows downward
    int y = -1;
    unsigned previous_buttons = 0;
    unsigned current_buttons = 0;
    unsigned last_polled_buttons = 0;
    bool kit_press_seen = false;
};
EventState& event_state();

int event_queue_used();
void reset_event_queue();
void reset_pointer_calibration();
void reset_input_adapter();

}  // namespace input_detail
