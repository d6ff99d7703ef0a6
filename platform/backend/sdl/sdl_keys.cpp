// Translation by physical key (scan code), so the layout is the US one whatever the
// host's keyboard map says, as on the PC the program was written for.
#include "platform/backend/sdl/sdl_keys.h"

#include "platform/devices.h"

#include <array>

namespace sdl_window {
namespace {

struct ScanPair {
    SDL_Scancode sdl;
    std::uint8_t pc;
};

// Printable keys: host scan code to PC scan code.
constexpr std::array<ScanPair, 48> PRINTABLE{{
    {SDL_SCANCODE_GRAVE, 0x29},      {SDL_SCANCODE_1, 0x02},         {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},          {SDL_SCANCODE_4, 0x05},         {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},          {SDL_SCANCODE_7, 0x08},         {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},          {SDL_SCANCODE_0, 0x0B},         {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_Q, 0x10},          {SDL_SCANCODE_W, 0x11},         {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},          {SDL_SCANCODE_T, 0x14},         {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},          {SDL_SCANCODE_I, 0x17},         {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},          {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_A, 0x1E},          {SDL_SCANCODE_S, 0x1F},         {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},          {SDL_SCANCODE_G, 0x22},         {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},          {SDL_SCANCODE_K, 0x25},         {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},  {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_Z, 0x2C},          {SDL_SCANCODE_X, 0x2D},         {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},          {SDL_SCANCODE_B, 0x30},         {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},          {SDL_SCANCODE_COMMA, 0x33},     {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},      {SDL_SCANCODE_SPACE, 0x39},
}};

// The grey editing and cursor keys (character 0xE0) and their keypad twins, which give
// character 0 without Num Lock and the digit (or point) with it.
struct NavKey {
    SDL_Scancode grey;
    SDL_Scancode keypad;
    std::uint8_t scan;
    char numlock_char;
};

constexpr std::array<NavKey, 10> NAVIGATION{{
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, bios::SCAN_UP, '8'},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, bios::SCAN_DOWN, '2'},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, bios::SCAN_LEFT, '4'},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, bios::SCAN_RIGHT, '6'},
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, bios::SCAN_HOME, '7'},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, bios::SCAN_END, '1'},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, bios::SCAN_PGUP, '9'},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, bios::SCAN_PGDN, '3'},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, bios::SCAN_INSERT, '0'},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, bios::SCAN_DELETE, '.'},
}};

struct FixedKey {
    SDL_Scancode sdl;
    std::uint16_t word;
};

constexpr std::array<FixedKey, 10> FIXED{{
    {SDL_SCANCODE_ESCAPE, bios::KEY_ESC},
    {SDL_SCANCODE_RETURN, bios::KEY_ENTER},
    // The BIOS gives keypad Enter its own scan code; the program looks for Enter.
    {SDL_SCANCODE_KP_ENTER, bios::KEY_ENTER},
    {SDL_SCANCODE_BACKSPACE, bios::KEY_BACKSPACE},
    {SDL_SCANCODE_TAB, bios::KEY_TAB},
    {SDL_SCANCODE_KP_5, bios::key_word(0x4C, '5')},
    {SDL_SCANCODE_KP_PLUS, bios::key_word(0x4E, '+')},
    {SDL_SCANCODE_KP_MINUS, bios::key_word(0x4A, '-')},
    {SDL_SCANCODE_KP_MULTIPLY, bios::key_word(0x37, '*')},
    {SDL_SCANCODE_KP_DIVIDE, bios::key_word(0xE0, '/')},
}};

std::uint16_t printable(std::uint8_t pc, std::uint16_t mod) {
    std::uint16_t word = bios::key_word_for_scan(pc, mod & KMOD_SHIFT, mod & KMOD_CAPS);
    if (mod & KMOD_ALT) return bios::keypad_key(pc);
    if (mod & KMOD_CTRL) {
        char c = static_cast<char>(word & 0xFF);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return c >= 'A' && c <= 'Z' ? bios::key_word(pc, static_cast<std::uint8_t>(c - 'A' + 1)) : 0;
    }
    return word;
}

}  // namespace

std::uint16_t key_word(SDL_Scancode code, std::uint16_t mod) {
    for (const ScanPair& p : PRINTABLE)
        if (p.sdl == code) return printable(p.pc, mod);
    for (const NavKey& k : NAVIGATION) {
        if (k.grey == code) return bios::grey_key(k.scan);
        if (k.keypad == code)
            return mod & KMOD_NUM ? bios::key_word(k.scan, static_cast<std::uint8_t>(k.numlock_char))
                                  : bios::keypad_key(k.scan);
    }
    for (const FixedKey& k : FIXED)
        if (k.sdl == code) return k.word;
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
        return bios::function_key(code - SDL_SCANCODE_F1 + 1);
    return 0;
}

}  // namespace sdl_window
