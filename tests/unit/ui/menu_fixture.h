// The menu bar over a clean event source and framebuffer, with input given in the
// program's screen coordinates (y upward).
#pragma once

#include "ui/menu_bar.h"
#include "unit/ui/input_fixture.h"

struct Words {
    int w0, w1, w2;
    bool operator==(const Words&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Words& w) {
    return os << std::hex << "{" << w.w0 << ", " << w.w1 << ", " << w.w2 << "}" << std::dec;
}

// Keys used to end a wait with a known raw answer.
constexpr std::uint16_t KEY_Z = 0x2C7A;
constexpr Words RAW_Z = {0x7A, 0x2C, 7};
constexpr int UNWRITTEN = 0x5555;

inline Words command(int code) { return {MENU_COMMAND, code, UNWRITTEN}; }

class MenuTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        menu_bar(MENU_CLEAR, 0, nullptr);
    }

    void show(int mode) {
        fresh_input();
        menu_bar(MENU_SHOW_MODE, mode, nullptr);
    }
    static void key(std::uint16_t word) { ASSERT_TRUE(bios::key_push(word)); }
    static void host_click(int button, int x, int y) {
        move(x, y);
        mouse::host_button(button, true);
        mouse::host_button(button, false);
    }
    // Keys come before the mouse, so a click meant to come before a key is first
    // taken into the event queue by one poll (which must find the queue empty).
    static void take_in_mouse() {
        int a = 0, b = 0;
        ASSERT_EQ(poll_input(a, b), EV_NONE);
    }
    static void click(int button, int x, int y) {
        host_click(button, x, y);
        take_in_mouse();
    }
    static Words wait(int request) {
        MenuResult r;
        r.word[0] = r.word[1] = r.word[2] = UNWRITTEN;
        menu_bar(request, 0, &r);
        return {r.word[0], r.word[1], r.word[2]};
    }
    static int state_of(int code) {
        MenuResult r;
        menu_bar(MENU_GET_STATE, code, &r);
        return r.word[0];
    }
};
