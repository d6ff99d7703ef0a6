// Keys by physical position (the PC scan code of the key at that place), characters
// from the host's layout.
#include "platform/pc_keys.h"

#include "gk/cp437.h"
#include "platform/devices.h"

#include <array>
#include <string>
#include <string_view>

namespace pc_keys {
namespace {

struct ScanPair {
    std::uint16_t usage;
    std::uint8_t pc;
};

// Keys that type characters, but the letters and digits, which run in order: host
// usage to PC scan code. The two keys an ISO keyboard has beyond the US one share the
// codes of their PC twins.
constexpr std::array<ScanPair, 14> PRINTABLE{{
    {USAGE_GRAVE, 0x29},        {USAGE_MINUS, 0x0C},        {USAGE_EQUALS, 0x0D},
    {USAGE_LEFTBRACKET, 0x1A},  {USAGE_RIGHTBRACKET, 0x1B}, {USAGE_BACKSLASH, 0x2B},
    {USAGE_SEMICOLON, 0x27},    {USAGE_APOSTROPHE, 0x28},   {USAGE_COMMA, 0x33},
    {USAGE_PERIOD, 0x34},       {USAGE_SLASH, 0x35},        {USAGE_SPACE, 0x39},
    {USAGE_NONUSBACKSLASH, 0x56}, {USAGE_NONUSHASH, 0x2B},
}};

// The PC scan codes of the letters A to Z, in the usages' alphabetical order.
constexpr std::array<std::uint8_t, 26> LETTERS{0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                               0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                               0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// The grey editing and cursor keys (character 0xE0) and their keypad twins, which give
// character 0 without Num Lock and the digit (or point) with it.
struct NavKey {
    std::uint16_t grey;
    std::uint16_t keypad;
    std::uint8_t scan;
    char numlock_char;
};

constexpr std::array<NavKey, 10> NAVIGATION{{
    {USAGE_UP, USAGE_KP_1 + 7, bios::SCAN_UP, '8'},
    {USAGE_DOWN, USAGE_KP_1 + 1, bios::SCAN_DOWN, '2'},
    {USAGE_LEFT, USAGE_KP_1 + 3, bios::SCAN_LEFT, '4'},
    {USAGE_RIGHT, USAGE_KP_1 + 5, bios::SCAN_RIGHT, '6'},
    {USAGE_HOME, USAGE_KP_1 + 6, bios::SCAN_HOME, '7'},
    {USAGE_END, USAGE_KP_1, bios::SCAN_END, '1'},
    {USAGE_PAGEUP, USAGE_KP_1 + 8, bios::SCAN_PGUP, '9'},
    {USAGE_PAGEDOWN, USAGE_KP_1 + 2, bios::SCAN_PGDN, '3'},
    {USAGE_INSERT, USAGE_KP_0, bios::SCAN_INSERT, '0'},
    {USAGE_DELETE, USAGE_KP_PERIOD, bios::SCAN_DELETE, '.'},
}};

struct FixedKey {
    std::uint16_t usage;
    std::uint16_t word;
};

constexpr std::array<FixedKey, 10> FIXED{{
    {USAGE_ESCAPE, bios::KEY_ESC},
    {USAGE_RETURN, bios::KEY_ENTER},
    // The BIOS gives keypad Enter its own scan code; the program looks for Enter.
    {USAGE_KP_ENTER, bios::KEY_ENTER},
    {USAGE_BACKSPACE, bios::KEY_BACKSPACE},
    {USAGE_TAB, bios::KEY_TAB},
    {USAGE_KP_1 + 4, bios::key_word(0x4C, '5')},
    {USAGE_KP_PLUS, bios::key_word(0x4E, '+')},
    {USAGE_KP_MINUS, bios::key_word(0x4A, '-')},
    {USAGE_KP_MULTIPLY, bios::key_word(0x37, '*')},
    {USAGE_KP_DIVIDE, bios::key_word(0xE0, '/')},
}};

constexpr char32_t REPLACEMENT = 0xFFFD;

std::uint8_t pc_scan(std::uint16_t usage) {
    if (usage >= USAGE_A && usage < USAGE_A + LETTERS.size()) return LETTERS[usage - USAGE_A];
    // The digit row 1 to 0 has the PC codes 2 to 11 in the same order.
    if (usage >= USAGE_1 && usage <= USAGE_0) return static_cast<std::uint8_t>(0x02 + usage - USAGE_1);
    for (const ScanPair& p : PRINTABLE)
        if (p.usage == usage) return p.pc;
    return 0;
}

// Left Alt gives the key's Alt word (character 0); Ctrl with a letter of the layout
// its control character; anything else with them types nothing.
std::uint16_t pc_combination(std::uint8_t scan, char letter, const Modifiers& mods) {
    if (scan == 0) return 0;
    if (mods.left_alt) return bios::keypad_key(scan);
    if (letter >= 'a' && letter <= 'z') return bios::key_word(scan, static_cast<std::uint8_t>(letter - 'a' + 1));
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

KeyPress key_press(std::uint16_t usage, char letter, const Modifiers& mods) {
    for (const NavKey& k : NAVIGATION) {
        if (k.grey == usage) return {bios::grey_key(k.scan)};
        if (k.keypad == usage)
            return {mods.num_lock ? bios::key_word(k.scan, static_cast<std::uint8_t>(k.numlock_char))
                                  : bios::keypad_key(k.scan)};
    }
    for (const FixedKey& k : FIXED)
        if (k.usage == usage) return {k.word};
    if (usage >= USAGE_F1 && usage <= USAGE_F10) return {bios::function_key(usage - USAGE_F1 + 1)};
    const std::uint8_t scan = pc_scan(usage);
    if (!mods.altgr && (mods.ctrl || mods.left_alt)) return {pc_combination(scan, letter, mods)};
    return {0, true, scan};
}

std::uint8_t shift_bits(const Modifiers& mods) {
    std::uint8_t bits = 0;
    if (mods.right_shift) bits |= bios::FLAG_RIGHT_SHIFT;
    if (mods.left_shift) bits |= bios::FLAG_LEFT_SHIFT;
    if (mods.ctrl) bits |= bios::FLAG_CTRL;
    return bits;
}

std::vector<std::uint16_t> text_key_words(const char* utf8, std::uint8_t scan) {
    std::vector<std::uint16_t> words;
    for (char32_t c : code_points(utf8 ? utf8 : ""))
        if (std::uint8_t ch = cp437::from_unicode(c)) words.push_back(bios::key_word(scan, ch));
    return words;
}

}  // namespace pc_keys
