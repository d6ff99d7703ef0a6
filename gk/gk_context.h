// The graphics kit's state, in one context: the drawing port, the 640 x 480 frame, the
// origin, the display shown and the pointer's visibility count. Whoever draws with the
// kit owns it and installs it (the shell for a run, the font tool for its sheets, each
// test program); the kit's own files reach it through gk::detail::state().
#pragma once

#include <array>
#include <cstdint>

#include "gk/gk.h"
#include "host/installed_context.h"

namespace gk {

struct KitContext {
    Port port{};
    std::array<std::uint8_t, SCREEN_W * SCREEN_H> frame{};
    bool origin_bottom_left = false;
    int display = DISPLAY_TEXT_PAGE0;
    int pointer_level = -1;                  // 0 visible; the pointer starts hidden
};

}  // namespace gk
