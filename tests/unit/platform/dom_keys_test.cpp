// The browser's keys: each key's place (its `code`) gives the PC scan byte, the layout's
// character (its `key`) the character, and the modifiers the PC's own combinations.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dom_keys.h"

namespace {

pc_keys::Modifiers mods(bool ctrl = false, bool left_alt = false, bool altgr = false) {
    pc_keys::Modifiers m;
    m.ctrl = ctrl;
    m.left_alt = left_alt;
    m.altgr = altgr;
    return m;
}

TEST(DomKeys, PlaceGivesTheScanAndTheLayoutTheCharacter) {
    struct Case {
        const char* code;
        const char* key;
        pc_keys::Modifiers held;
        std::vector<std::uint16_t> words;
    };
    const Case cases[] = {
        {"KeyZ", "z", mods(), {0x2C7A}},
        {"KeyZ", "y", mods(), {0x2C79}},                  // a German layout: y on the Z place
        {"KeyZ", "Z", mods(), {0x2C5A}},
        {"KeyZ", "z", mods(true), {0x2C1A}},              // Ctrl+Z
        {"KeyY", "z", mods(true), {0x151A}},              // Ctrl+Z follows the layout's letter
        {"KeyE", "e", mods(false, true), {0x1200}},       // Alt+E
        {"Digit1", "1", mods(false, true), {0x0200}},
        {"KeyQ", "@", mods(true, true, true), {0x1040}},  // AltGr types the layout's character
        {"Digit7", "{", mods(false, false, true), {0x087B}},
        {"Digit1", "1", mods(), {0x0231}},
        {"Digit0", "0", mods(), {0x0B30}},
        {"Digit1", "!", mods(), {0x0221}},
        {"Semicolon", "\xC3\xB6", mods(), {0x2794}},      // ö
        {"Space", " ", mods(), {0x3920}},
        {"IntlBackslash", "<", mods(), {0x563C}},
        {"IntlRo", "\\", mods(), {0x005C}},               // a place the PC has not: no scan
        {"KeyE", "\xE2\x82\xAC", mods(), {}},             // € is not in the code page
        {"Quote", "Dead", mods(), {}},                    // a dead key types with the next
        {"ShiftLeft", "Shift", mods(), {}},
        {"F11", "F11", mods(), {}},
        {"KeyX", "x", mods(true, false), {0x2D18}},
        {"Digit5", "5", mods(true), {}},                  // Ctrl with no letter types nothing
        {"Enter", "Enter", mods(), {0x1C0D}},
        {"NumpadEnter", "Enter", mods(), {0x1C0D}},
        {"Escape", "Escape", mods(), {0x011B}},
        {"Backspace", "Backspace", mods(), {0x0E08}},
        {"Tab", "Tab", mods(), {0x0F09}},
        {"ArrowUp", "ArrowUp", mods(), {0x48E0}},
        {"ArrowLeft", "ArrowLeft", mods(), {0x4BE0}},
        {"PageDown", "PageDown", mods(), {0x51E0}},
        {"Delete", "Delete", mods(), {0x53E0}},
        {"Numpad8", "ArrowUp", mods(), {0x4800}},         // no Num Lock: the move
        {"Numpad8", "8", mods(), {0x4838}},               // Num Lock: the digit
        {"Numpad0", "Insert", mods(), {0x5200}},
        {"NumpadDecimal", ".", mods(), {0x532E}},
        {"NumpadDecimal", "Delete", mods(), {0x5300}},
        {"Numpad5", "5", mods(), {0x4C35}},
        {"NumpadAdd", "+", mods(), {0x4E2B}},
        {"NumpadDivide", "/", mods(), {0xE02F}},
        {"F1", "F1", mods(), {0x3B00}},
        {"F10", "F10", mods(), {0x4400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dom_keys::key_words(c.code, c.key, c.held), c.words) << c.code << " " << c.key;
}

// Every letter and digit place has a usage of its own, in the order the usages run.
TEST(DomKeys, LetterAndDigitPlacesRunInUsageOrder) {
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_EQ(dom_keys::usage_of_code(std::string("Key") + c), pc_keys::USAGE_A + (c - 'A')) << c;
    for (char c = '1'; c <= '9'; ++c)
        EXPECT_EQ(dom_keys::usage_of_code(std::string("Digit") + c), pc_keys::USAGE_1 + (c - '1')) << c;
    EXPECT_EQ(dom_keys::usage_of_code("Digit0"), pc_keys::USAGE_0);
    for (const char* unknown : {"", "Key", "KeyAA", "Keya", "Digit", "F0", "F11", "Numpad", "NumpadX", "Fn"})
        EXPECT_EQ(dom_keys::usage_of_code(unknown), 0) << unknown;
}

}  // namespace
