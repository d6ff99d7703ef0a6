// Keys by physical position (the PC scan code of the key at that place), characters
// from the host's layout.
#include "platform/backend/sdl/sdl_keys.h"

#include "gk/cp437.h"
#include "platform/devices.h"

#include <array>
#include <string>
#include <string_view>

namespace sdl_window {
namespace {

struct ScanPair {
    SDL_Scancode sdl;
    std::uint8_t pc;
};

// Keys that type characters: host scan code to PC scan code. The two keys an ISO
// keyboard has beyond the US one share the codes of their PC twins.
constexpr std::array<ScanPair, 50> PRINTABLE{{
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
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56}, {SDL_SCANCODE_NONUSHASH, 0x2B},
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

constexpr char32_t REPLACEMENT = 0xFFFD;

std::uint8_t pc_scan(SDL_Scancode code) {
    for (const ScanPair& p : PRINTABLE)
        if (p.sdl == code) return p.pc;
    return 0;
}

// Left Alt gives the key's Alt word (character 0); Ctrl with a letter of the layout
// its control character; anything else with them types nothing.
std::uint16_t pc_combination(std::uint8_t scan, SDL_Keycode sym, std::uint16_t mod) {
    if (scan == 0) return 0;
    if (mod & KMOD_LALT) return bios::keypad_key(scan);
    if (sym >= SDLK_a && sym <= SDLK_z)
        return bios::key_word(scan, static_cast<std::uint8_t>(sym - SDLK_a + 1));
    return 0;
}

// The code points of UTF-8 text; a malformed sequence gives U+FFFD for its first byte.
std::u32string code_points(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // Continuation bytes after the lead; 4 marks a byte that cannot lead.
        const std::size_t extra = lead < 0x80   ? 0
                                  : lead < 0xC2 ? 4
                                  : lead < 0xE0 ? 1
                                  : lead < 0xF0 ? 2
                                  : lead < 0xF5 ? 3
                                                : 4;
        char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        bool ok = extra < 4 && extra < s.size() - i;
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            ok = (b & 0xC0) == 0x80;
            c = c << 6 | (b & 0x3Fu);
        }
        out.push_back(ok ? c : REPLACEMENT);
        i += ok ? extra + 1 : 1;
    }
    return out;
}

}  // namespace

KeyPress key_press(const SDL_Keysym& key) {
    const SDL_Scancode code = key.scancode;
    const std::uint16_t mod = key.mod;
    for (const NavKey& k : NAVIGATION) {
        if (k.grey == code) return {bios::grey_key(k.scan)};
        if (k.keypad == code)
            return {mod & KMOD_NUM ? bios::key_word(k.scan, static_cast<std::uint8_t>(k.numlock_char))
                                   : bios::keypad_key(k.scan)};
    }
    for (const FixedKey& k : FIXED)
        if (k.sdl == code) return {k.word};
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) return {bios::function_key(code - SDL_SCANCODE_F1 + 1)};
    const std::uint8_t scan = pc_scan(code);
    const bool altgr = mod & (KMOD_RALT | KMOD_MODE);
    if (!altgr && (mod & (KMOD_CTRL | KMOD_LALT))) return {pc_combination(scan, key.sym, mod)};
    return {0, true, scan};
}

std::uint8_t shift_bits(std::uint16_t mod) {
    std::uint8_t bits = 0;
    if (mod & KMOD_RSHIFT) bits |= bios::FLAG_RIGHT_SHIFT;
    if (mod & KMOD_LSHIFT) bits |= bios::FLAG_LEFT_SHIFT;
    if (mod & KMOD_CTRL) bits |= bios::FLAG_CTRL;
    return bits;
}

std::vector<std::uint16_t> text_key_words(const char* utf8, std::uint8_t scan) {
    std::vector<std::uint16_t> words;
    for (char32_t c : code_points(utf8 ? utf8 : ""))
        if (std::uint8_t ch = cp437::from_unicode(c)) words.push_back(bios::key_word(scan, ch));
    return words;
}

}  // namespace sdl_window
