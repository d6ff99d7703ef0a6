// Host keys as BIOS key words, for every window backend. A key is named by its
// physical place, as a USB HID usage (the numbers SDL's scan codes and the browser's
// key codes both stand for); characters follow the host's keyboard layout: they come
// from the text the host composes for a key (AltGr characters and dead keys included),
// while the scan byte is always the physical key's, as on a PC.
#pragma once

#include <cstdint>
#include <vector>

namespace pc_keys {

// The USB HID usages of the keys the program knows.
enum Usage : std::uint16_t {
    USAGE_A = 4,   // to USAGE_Z = 29
    USAGE_1 = 30,  // to 9 = 38, then 0 = 39
    USAGE_0 = 39,
    USAGE_RETURN = 40,
    USAGE_ESCAPE = 41,
    USAGE_BACKSPACE = 42,
    USAGE_TAB = 43,
    USAGE_SPACE = 44,
    USAGE_MINUS = 45,
    USAGE_EQUALS = 46,
    USAGE_LEFTBRACKET = 47,
    USAGE_RIGHTBRACKET = 48,
    USAGE_BACKSLASH = 49,
    USAGE_NONUSHASH = 50,
    USAGE_SEMICOLON = 51,
    USAGE_APOSTROPHE = 52,
    USAGE_GRAVE = 53,
    USAGE_COMMA = 54,
    USAGE_PERIOD = 55,
    USAGE_SLASH = 56,
    USAGE_F1 = 58,   // to F10 = 67
    USAGE_F10 = 67,
    USAGE_INSERT = 73,
    USAGE_HOME = 74,
    USAGE_PAGEUP = 75,
    USAGE_DELETE = 76,
    USAGE_END = 77,
    USAGE_PAGEDOWN = 78,
    USAGE_RIGHT = 79,
    USAGE_LEFT = 80,
    USAGE_DOWN = 81,
    USAGE_UP = 82,
    USAGE_KP_DIVIDE = 84,
    USAGE_KP_MULTIPLY = 85,
    USAGE_KP_MINUS = 86,
    USAGE_KP_PLUS = 87,
    USAGE_KP_ENTER = 88,
    USAGE_KP_1 = 89,   // to KP_9 = 97
    USAGE_KP_0 = 98,
    USAGE_KP_PERIOD = 99,
    USAGE_NONUSBACKSLASH = 100,
};

// The modifier keys held with a key.
struct Modifiers {
    bool left_shift = false;
    bool right_shift = false;
    bool ctrl = false;
    bool left_alt = false;
    bool altgr = false;      // right Alt, or the layout's mode switch
    bool num_lock = false;
};

// What one host key press gives.
struct KeyPress {
    std::uint16_t word = 0;    // buffered at once unless 0: keys that type no character
    bool takes_text = false;   // its character comes with the host's text for it,
    std::uint8_t scan = 0;     // on the PC scan code of the physical key (0: none)
};

// Ctrl and left Alt make the PC's own key words (control characters, Alt keys);
// AltGr leaves the character to the host's text. letter is the key's letter in the
// layout, 'a' to 'z', else 0.
KeyPress key_press(std::uint16_t usage, char letter, const Modifiers& mods);

// The keyboard flag byte's shift bits for the modifiers held.
std::uint8_t shift_bits(const Modifiers& mods);

// Key words for host text (UTF-8) typed on the key with this scan code: one for each
// code-page 437 character in the text; other characters and malformed bytes are left
// out.
std::vector<std::uint16_t> text_key_words(const char* utf8, std::uint8_t scan);

}  // namespace pc_keys
