// Host keys as BIOS key words. Characters follow the host's keyboard layout: they
// come from the text the host composes for a key (AltGr characters and dead keys
// included); the scan byte is always the physical key's, as on a PC.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl_window {

// What one host key press gives.
struct KeyPress {
    std::uint16_t word = 0;    // buffered at once unless 0: keys that type no character
    bool takes_text = false;   // its character comes with the host's text for it,
    std::uint8_t scan = 0;     // on the PC scan code of the physical key (0: none)
};

// Ctrl and left Alt make the PC's own key words (control characters, Alt keys);
// right Alt is AltGr and leaves the character to the host's text.
KeyPress key_press(const SDL_Keysym& key);

// The keyboard flag byte's shift bits for the host's modifier state.
std::uint8_t shift_bits(std::uint16_t mod);

// Key words for host text (UTF-8) typed on the key with this scan code: one for each
// code-page 437 character in the text; other characters and malformed bytes are left
// out.
std::vector<std::uint16_t> text_key_words(const char* utf8, std::uint8_t scan);

}  // namespace sdl_window
