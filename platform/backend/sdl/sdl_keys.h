// Host keys as BIOS key words, for a US keyboard layout.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace sdl_window {

// The key word the BIOS would buffer for this key press; 0 when it buffers none.
std::uint16_t key_word(SDL_Scancode code, std::uint16_t modifiers);

}  // namespace sdl_window
