// SDL's keys as BIOS key words, through the shared table of platform/pc_keys.h: SDL's
// scan codes are the USB HID usages that table is keyed by.
#pragma once

#include <SDL.h>

#include "platform/pc_keys.h"

namespace sdl_window {

using pc_keys::KeyPress;

// Right Alt (or the mode switch) is AltGr.
KeyPress key_press(const SDL_Keysym& key);

// The keyboard flag byte's shift bits for the host's modifier state.
std::uint8_t shift_bits(std::uint16_t mod);

}  // namespace sdl_window
