// The windowing kit reads its keys and mouse events from the program's event source
// through this adapter, which the program passes to the kit's waits, so dialogs and the
// program never compete for input. A button
// change reaches the kit in two halves (first the move to the new place, then the
// change), and a held button reaches it only after it has seen that button go down.
#include <algorithm>

#include "platform/wk.h"
#include "ui/input.h"
#include "ui/input_state.h"

using namespace input_detail;

namespace {

Adapter& adapter() { return input_context().adapter; }

int adapter_check(int wait) {
    Adapter& a = adapter();
    const bool timed = wait != 0 && wait != -1;
    const unsigned start = timed ? wk::clock() : 0;
    a.source(RAW_MODE_ADAPTER_CHECK);
    if (timed) {
        const unsigned spent = wk::elapsed(start);
        wait = spent > static_cast<unsigned>(wait) ? 0 : wait - static_cast<int>(spent);
    }
    return a.kit.check(wait);
}

// Flags of the mouse record for the buttons in the event state; 0 when the kit must
// not see the event (a held button whose press it never saw).
int record_flags() {
    EventState& s = event_state();
    const unsigned went_down = s.current_buttons & ~s.previous_buttons;
    int flags = 0;
    if (s.current_buttons != s.previous_buttons) {
        if (went_down & LEFT_BIT) flags = wk::MOUSE_LEFT_DOWN;
        else if (went_down & RIGHT_BIT) flags = wk::MOUSE_RIGHT_DOWN;
        if (flags != 0) s.kit_press_seen = true;
    } else if (s.current_buttons & LEFT_BIT) {
        flags = wk::MOUSE_LEFT_HELD;
    } else if (s.current_buttons & RIGHT_BIT) {
        flags = wk::MOUSE_RIGHT_HELD;
    }
    if (flags == 0) flags = wk::MOUSE_MOVE;
    const bool held = (flags & (wk::MOUSE_LEFT_HELD | wk::MOUSE_RIGHT_HELD)) != 0;
    return held && !s.kit_press_seen ? 0 : flags;
}

// One half of a button change: the first shows the buttons as they were, the second
// the change itself.
int deliver_half() {
    EventState& s = event_state();
    HalfDelivery& half = adapter().half;
    if (half.pending) {
        s.previous_buttons = half.previous_buttons;
        s.current_buttons = half.current_buttons;
        half.pending = false;
    } else {
        half = {true, s.previous_buttons, s.current_buttons};
        s.current_buttons = s.previous_buttons;
    }
    return record_flags();
}

std::uint16_t adapter_read(wk::MouseRecord* record) {
    Adapter& a = adapter();
    for (;;) {
        std::uint16_t w = a.half.pending ? RAW_BUTTON_CHANGE : a.source(RAW_MODE_ADAPTER_READ);
        if (w == RAW_NONE) {
            if (a.kit.check(0) == 0) continue;
            w = a.source(RAW_MODE_ADAPTER_READ);
            if (w == RAW_NONE) {
                // The kit's own input: consume it, then report the event state.
                wk::MouseRecord own;
                a.kit.read(&own);
                w = RAW_BUTTON_CHANGE;
            }
        }
        if (w != RAW_BUTTON_CHANGE) return w;
        const int flags = deliver_half();
        if (flags == 0) continue;
        if (record) {
            const EventState& s = event_state();
            *record = {std::max(0, s.x), std::max(0, s.y), flags};
        }
        return wk::KEY_MOUSE;
    }
}

}  // namespace

void set_kit_input(wk::InputSource kit) { adapter().kit = kit; }

void install_input_adapter(RawEventSource new_source) {
    Adapter& a = adapter();
    if (new_source == nullptr) {
        if (a.source == nullptr) return;
        a.source(RAW_MODE_REMOVED);
        a.source = nullptr;
        return;
    }
    a.source = new_source;
    a.source(RAW_MODE_INSTALLED);
}

wk::InputSource window_input() {
    return adapter().source ? wk::InputSource{adapter_check, adapter_read} : adapter().kit;
}
