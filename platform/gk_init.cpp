// Opening and closing the graphics kit: the display is the backend's, so the drawing
// itself (the pixel store) never needs a window.
#include "platform/backend.h"
#include "gk/gk_internal.h"

namespace gk {

int init(int) {
    if (backend::fail_requested(backend::FailStep::Graphics)) return 1;
    if (!backend::open()) return 1;
    detail::state().display = DISPLAY_TEXT_PAGE0;
    return 0;
}

void stop() { backend::close(); }

}  // namespace gk
