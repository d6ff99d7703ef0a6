#include "platform/backend/sdl/sdl_window.h"

namespace sdl_window {

bool open() { return false; }
void close() {}
void poll() {}
void present() {}
unsigned clock() { return 0; }

}  // namespace sdl_window
