// The raw event source and the program's poll. Keys come straight from the BIOS;
// the mouse driver's press and release counters are turned into button change
// records, queued, and handed out one per call so that no click between two polls
// is lost.
#include <algorithm>
#include <array>

#include "platform/devices.h"
#include "ui/input.h"
#include "ui/input_state.h"

using namespace input_detail;

namespace {

// The mouse is polled only while a whole poll's records fit.
constexpr int POLL_ROOM_WORDS = 15;
// Each button gets half the ring, so one button's burst cannot starve the other.
constexpr int RECORDS_PER_BUTTON = QUEUE_WORDS / RECORD_WORDS / 2;

EventState& events() { return input_context().events; }

void queue_change(int x, int y) {
    std::array<std::uint16_t, RECORD_WORDS> record = {
        RAW_QUEUED_CHANGE,
        static_cast<std::uint16_t>(events().previous_buttons),
        static_cast<std::uint16_t>(events().current_buttons),
        static_cast<std::uint16_t>(x),
        static_cast<std::uint16_t>(y),
    };
    queue_store(record);   // a full ring drops it
}

struct Counted {
    int count = 0;
    int x = 0, y = 0;
};

Counted driver_counter(int function, int button) {
    Counted c;
    c.count = button;
    query_pointer_driver(function, &c.count, &c.x, &c.y);
    c.count = std::max(0, c.count);
    return c;
}

// Turns one button's counters into queued changes, in the order they happened.
void poll_button(int button, unsigned& now) {
    const unsigned bit = 1u << button;
    int b = 0;
    now = query_pointer_driver(FN_POSITION, &b, &events().x, &events().y);
    Counted press = driver_counter(FN_PRESS, button);
    Counted release = driver_counter(FN_RELEASE, button);
    const bool down = (now & bit) != 0;

    // A change the counters did not show.
    if (press.count == 0 && release.count == 0 && down != ((events().last_polled_buttons & bit) != 0)) {
        Counted& c = down ? press : release;
        c = {1, events().x, events().y};
    }
    // More than fits: drop whole clicks, so the last record still gives the
    // button's real events().
    while (press.count + release.count > RECORDS_PER_BUTTON && press.count > 0 && release.count > 0) {
        --press.count;
        --release.count;
    }
    press.count = std::min(press.count, RECORDS_PER_BUTTON);
    release.count = std::min(release.count, RECORDS_PER_BUTTON);

    while (press.count > 0 || release.count > 0) {
        if (release.count < press.count || (release.count == press.count && !down)) {
            --press.count;
            events().current_buttons |= bit;
            events().previous_buttons = events().current_buttons & ~bit;
            queue_change(press.x, press.y);
        } else {
            --release.count;
            events().current_buttons &= ~bit;
            events().previous_buttons = events().current_buttons | bit;
            queue_change(release.x, release.y);
        }
    }
}

void poll_mouse(int mode) {
    unsigned now = 0;
    poll_button(mouse::LEFT, now);
    poll_button(mouse::RIGHT, now);
    events().last_polled_buttons = now;
    if (mode == RAW_MODE_PROGRAM) events().kit_press_seen = false;
}

bool take_change() {
    std::array<std::uint16_t, RECORD_WORDS - 1> rest{};
    if (queue_take(rest) != static_cast<int>(rest.size()))
        return false;
    events().previous_buttons = rest[0];
    events().current_buttons = rest[1];
    events().x = rest[2];
    events().y = rest[3];
    return true;
}

// Grey cursor and editing keys carry 0xE0; make them look like their keypad twins.
std::uint16_t fold_grey_key(std::uint16_t word) {
    const unsigned scan = word >> 8;
    if ((word & 0xFF) == 0xE0 && scan >= 0x40 && scan <= 0x5F) return static_cast<std::uint16_t>(word & 0xFF00);
    return word;
}

}  // namespace

std::uint16_t next_raw_event(int mode) {
    if (mode != RAW_MODE_ADAPTER_READ && mode != RAW_MODE_PROGRAM) return RAW_NONE;
    const unsigned entry = events().current_buttons;
    std::uint16_t answer = RAW_NONE;
    std::uint16_t word = 0;
    if (queue_take({&word, 1}) == 1) {
        if (word == RAW_QUEUED_CHANGE && take_change()) answer = RAW_BUTTON_CHANGE;
    } else if (event_queue_used() + POLL_ROOM_WORDS < QUEUE_WORDS) {
        if (bios::key_check())
            answer = bios::key_read();
        else
            poll_mouse(mode);
    }
    // Queued changes take effect only when they are taken out.
    if (answer != RAW_BUTTON_CHANGE) events().previous_buttons = events().current_buttons = entry;
    return fold_grey_key(answer);
}

int poll_input(int& a, int& b) {
    const std::uint16_t w = next_raw_event(RAW_MODE_PROGRAM);
    int code = EV_NONE;
    if (w == RAW_BUTTON_CHANGE) {
        const unsigned went_down = events().current_buttons & ~events().previous_buttons;
        const unsigned went_up = events().previous_buttons & ~events().current_buttons;
        if (went_down & LEFT_BIT) code = EV_LEFT_DOWN;
        if (went_up & LEFT_BIT) code = EV_LEFT_UP;
        if (went_down & RIGHT_BIT) code = EV_RIGHT_DOWN;
        if (went_up & RIGHT_BIT) code = EV_RIGHT_UP;
    } else if (w == RAW_NONE) {
        if (events().current_buttons & LEFT_BIT) code = EV_LEFT_HELD;
        else if (events().current_buttons & RIGHT_BIT) code = EV_RIGHT_HELD;
    } else {
        a = w & 0xFF;
        b = w >> 8;
        return EV_KEY;
    }
    if (code != EV_NONE) {
        a = events().x;
        b = 479 - events().y;
    }
    return code;
}
