// The mouse driver as the program sees it: calibrated once against the graphics
// kit's pointer, positions scaled to the 640 x 480 screen (y still downward).
#include <algorithm>
#include <cstdint>

#include "platform/devices.h"
#include "gk/gk.h"
#include "ui/input.h"
#include "ui/input_state.h"

using namespace input_detail;

namespace {

DriverRange& range() { return input_context().range; }

// The graphics kit puts the pointer at the screen centre; the driver's answer for
// that spot is half of its coordinate space, whatever its size.
void calibrate() {
    gk::pointer_hide();
    gk::pointer_move(320, 239);
    int buttons = 0, x = 0, y = 0;
    mouse::get_position(buttons, x, y);
    gk::pointer_show();
    // A degenerate answer must not become a division by zero.
    range().x = std::max(1, 2 * x);
    range().y = std::max(1, 2 * y);
}

int scale(int value, int screen_extent, int range) {
    const auto scaled = static_cast<std::int64_t>(screen_extent) * value / range;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 0, screen_extent - 1));
}

}  // namespace

std::uint16_t query_pointer_driver(int function, int* bx, int* cx, int* dx) {
    if (range().x == -1) calibrate();
    int b = bx ? *bx : 0;
    int x = cx ? *cx : 0;
    int y = dx ? *dx : 0;
    int ax = 0;
    switch (function) {
        case FN_POSITION: mouse::get_position(b, x, y); ax = b; break;
        case FN_PRESS: b = mouse::get_press(b, x, y, ax); break;
        case FN_RELEASE: b = mouse::get_release(b, x, y, ax); break;
        default: return 0;   // the program calls no other function
    }
    x = scale(x, gk::SCREEN_W, range().x);
    y = scale(y, gk::SCREEN_H, range().y);
    if (bx) *bx = b;
    if (cx) *cx = x;
    if (dx) *dx = y;
    return static_cast<std::uint16_t>(ax);
}
