// The mouse driver: position in its own coordinate space, button bits, and per button
// the press and release counters with the positions of the last press and release.
#include "platform/devices.h"
#include "platform/platform_context.h"

#include "gk/gk.h"

#include <algorithm>
#include <array>

namespace mouse {
namespace {

Driver& drv() { return platform_context().mouse; }

bool valid(int button) { return button == LEFT || button == RIGHT; }

Point clamped(int x, int y) {
    // Both upper bounds stay at 0 or more because set_space keeps each size at 1 or more;
    // std::clamp needs its low bound not to exceed its high one.
    return {std::clamp(x, 0, drv().width - 1), std::clamp(y, 0, drv().height - 1)};
}

int take(int& counter) {
    int n = counter;
    counter = 0;
    return n;
}

// Functions 5 and 6: the count since the last call (which restarts it) and where the
// last such change happened.
int report(int button, bool presses, int& x, int& y, int& buttons) {
    // The button bits are reported even for an unknown button, while x and y then keep the
    // caller's values.
    buttons = drv().buttons;
    if (!valid(button)) return 0;
    ButtonLog& b = drv().log[button];
    const Point& at = presses ? b.last_press : b.last_release;
    x = at.x;
    y = at.y;
    return take(presses ? b.presses : b.releases);
}

}  // namespace

void set_space(int width, int height) {
    // Starting from a fresh Driver also drops held buttons, both logs and the moved flag. The
    // minimum size of 1 keeps the divisions in to_screen away from zero.
    drv() = Driver{};
    drv().width = std::max(width, 1);
    drv().height = std::max(height, 1);
    drv().pos = {drv().width / 2, drv().height / 2};
}

int space_width() { return drv().width; }
int space_height() { return drv().height; }

void peek_position(int& buttons, int& x, int& y) {
    buttons = drv().buttons;
    x = drv().pos.x;
    y = drv().pos.y;
}

void get_position(int& buttons, int& x, int& y) {
    peek_position(buttons, x, y);
    drv().moved = false;
}

int get_press(int button, int& x, int& y, int& buttons) {
    return report(button, true, x, y, buttons);
}

int get_release(int button, int& x, int& y, int& buttons) {
    return report(button, false, x, y, buttons);
}

// Leaves moved alone, so a position set here does not make changes_pending true.
void set_position(int x, int y) { drv().pos = clamped(x, y); }

void from_screen(int col, int row, int& x, int& y) {
    // Multiplying first keeps the fraction until the one truncating division. In a space twice as
    // wide as the screen, column 5 becomes x 10, and to_screen takes both 10 and 11 back to 5.
    x = col * drv().width / gk::SCREEN_W;
    y = row * drv().height / gk::SCREEN_H;
}

void to_screen(int x, int y, int& col, int& row) {
    col = x * gk::SCREEN_W / drv().width;
    row = y * gk::SCREEN_H / drv().height;
}

void host_move(int x, int y) {
    Point p = clamped(x, y);
    // Compared after clamping, so pushing on against an edge is no move.
    if (p.x == drv().pos.x && p.y == drv().pos.y) return;
    drv().pos = p;
    drv().moved = true;
}

void host_button(int button, bool down) {
    if (!valid(button)) return;
    int bit = 1 << button;
    // A repeated report of the same state is dropped, so the counters count real changes and the
    // XOR below always flips the bit the right way.
    if (((drv().buttons & bit) != 0) == down) return;
    drv().buttons ^= bit;
    ButtonLog& b = drv().log[button];
    if (down) {
        ++b.presses;
        // The log takes the driver's current position, so a host move belonging to this press must
        // be passed to host_move first.
        b.last_press = drv().pos;
    } else {
        ++b.releases;
        b.last_release = drv().pos;
    }
}

bool changes_pending() {
    // This stays true until get_position clears moved and get_press and get_release have emptied
    // the counters of both buttons.
    if (drv().moved) return true;
    return std::any_of(drv().log.begin(), drv().log.end(),
                       [](const ButtonLog& b) { return b.presses || b.releases; });
}

}  // namespace mouse
