// A clean event source over the emulated keyboard and mouse driver, and helpers
// that speak in the program's screen coordinates (y upward) for a 640 x 480 driver.
#pragma once

#include <gtest/gtest.h>

#include "platform/devices.h"
#include "gk/gk.h"
#include "gk/gk_context.h"
#include "platform/platform_context.h"
#include "support/fresh_context.h"
#include "ui/input.h"
#include "ui/input_state.h"

struct Event {
    int code = EV_NONE;
    int a = 0;
    int b = 0;
    bool operator==(const Event&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << "{" << e.code << ", " << e.a << ", " << e.b << "}";
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        gk::set_origin_bottom_left();
        calibrate();
    }
    // Fresh devices and event source: no key waiting, nothing queued, the driver
    // calibrated.
    void fresh_input() {
        platform.renew();
        input.renew();
        calibrate();
    }
    // Calibration moves the pointer to the centre; get it done before the tests move.
    static void calibrate() { query_pointer_driver(3, nullptr, nullptr, nullptr); }

    static Event poll() {
        Event e;
        e.code = poll_input(e.a, e.b);
        return e;
    }
    // The next button change or key within a few polls: the poll that reads the
    // mouse answers nothing new itself (none, or held while a button is down).
    static Event next_change() {
        for (int i = 0; i < 8; ++i) {
            Event e = poll();
            if (e.code != EV_NONE && e.code != EV_LEFT_HELD && e.code != EV_RIGHT_HELD) return e;
        }
        return Event{};
    }
    static void move(int x, int y) { mouse::host_move(x, 479 - y); }
    static void press(int button, int x, int y) {
        move(x, y);
        mouse::host_button(button, true);
    }
    static void release(int button, int x, int y) {
        move(x, y);
        mouse::host_button(button, false);
    }

    ts::FreshContext<gk::KitContext> kit;
    ts::FreshContext<PlatformContext> platform;
    ts::FreshContext<input_detail::InputContext> input;
};
