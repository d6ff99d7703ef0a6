// Printable characters of a US keyboard, for scripted keys: each key's scan code with
// its plain and its shifted character.
#include "platform/devices.h"

#include <array>

namespace bios {
namespace {

struct KeyCap {
    std::uint8_t scan;
    char plain;
    char shifted;
};

// No character belongs to two keys, so the order of the rows does not affect a lookup. Space has
// the same character in both columns because Shift does not change it.
constexpr std::array<KeyCap, 48> US_KEYS{{
    {0x29, '`', '~'},  {0x02, '1', '!'},  {0x03, '2', '@'},  {0x04, '3', '#'},
    {0x05, '4', '$'},  {0x06, '5', '%'},  {0x07, '6', '^'},  {0x08, '7', '&'},
    {0x09, '8', '*'},  {0x0A, '9', '('},  {0x0B, '0', ')'},  {0x0C, '-', '_'},
    {0x0D, '=', '+'},
    {0x10, 'q', 'Q'},  {0x11, 'w', 'W'},  {0x12, 'e', 'E'},  {0x13, 'r', 'R'},
    {0x14, 't', 'T'},  {0x15, 'y', 'Y'},  {0x16, 'u', 'U'},  {0x17, 'i', 'I'},
    {0x18, 'o', 'O'},  {0x19, 'p', 'P'},  {0x1A, '[', '{'},  {0x1B, ']', '}'},
    {0x2B, '\\', '|'},
    {0x1E, 'a', 'A'},  {0x1F, 's', 'S'},  {0x20, 'd', 'D'},  {0x21, 'f', 'F'},
    {0x22, 'g', 'G'},  {0x23, 'h', 'H'},  {0x24, 'j', 'J'},  {0x25, 'k', 'K'},
    {0x26, 'l', 'L'},  {0x27, ';', ':'},  {0x28, '\'', '"'},
    {0x2C, 'z', 'Z'},  {0x2D, 'x', 'X'},  {0x2E, 'c', 'C'},  {0x2F, 'v', 'V'},
    {0x30, 'b', 'B'},  {0x31, 'n', 'N'},  {0x32, 'm', 'M'},  {0x33, ',', '<'},
    {0x34, '.', '>'},  {0x35, '/', '?'},
    {0x39, ' ', ' '},
}};

}  // namespace

// The matching row gives only the scan code; the low byte is the character itself, so 'a' gives
// 0x1E61 and 'A' gives 0x1E41.
std::uint16_t key_word_for_char(char c) {
    for (const KeyCap& k : US_KEYS)
        if (k.plain == c || k.shifted == c)
            return key_word(k.scan, static_cast<std::uint8_t>(c));
    // No key in the table has scan code 0, so 0 cannot be mistaken for a real key word; '\n', for
    // one, ends here.
    return 0;
}

}  // namespace bios
