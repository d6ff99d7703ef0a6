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

// A chosen command in the words a wait used to answer: 0xFFFF, the code, nothing more.
inline Words command(int code) { return {0xFFFF, code, UNWRITTEN}; }

class MenuTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        menu_clear();
    }

    void show(int mode) {
        fresh_input();
        menu_show_mode(mode);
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
    // A wait's answer in words: a command as above, a key as character, scan and
    // EV_KEY, a button event as x, y and its kind.
    static Words wait(MenuEvent (*request)()) {
        const MenuEvent e = request();
        if (e.is_command) return command(e.command);
        if (e.kind == EV_KEY) return {e.key_char, e.key >> 8, EV_KEY};
        return {e.x, e.y, e.kind};
    }
    static int state_of(int code) { return menu_get_state(code); }
};
