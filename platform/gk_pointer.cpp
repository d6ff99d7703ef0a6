// The mouse pointer's visibility count and position. The backend draws the pointer over
// the presented frame, so nothing here touches the framebuffer.
#include "platform/devices.h"
#include "gk/gk_internal.h"

namespace gk {

void pointer_hide() { --detail::state().pointer_level; }

void pointer_show() {
    int& level = detail::state().pointer_level;
    if (level < 0) ++level;
}

bool pointer_visible() { return detail::state().pointer_level == 0; }

// The driver counts y downward in its own coordinate space.
void pointer_move(int x, int y) {
    mouse::set_position(x * mouse::space_width() / SCREEN_W,
                        (SCREEN_H - 1 - y) * mouse::space_height() / SCREEN_H);
}

}  // namespace gk
