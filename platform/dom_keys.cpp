/*
 * Turns one browser key event into BIOS key words without keeping any state. The physical place is
 * looked up first, in a table of irregular names and then in the numbered runs, giving a USB
 * usage. The event's text supplies the letter and the Num Lock state, and key_press decides from
 * these whether the key has a word of its own. If not, and the key takes text, the single
 * character is converted on that key's scan code.
 */
#include "platform/dom_keys.h"

#include <array>
#include <string>

namespace dom_keys {
namespace {

using namespace pc_keys;

struct CodeName {
    std::string_view code;
    std::uint16_t usage;
};

// The keys whose names do not run in order (the letters, digits, F keys and keypad
// digits do).
constexpr std::array<CodeName, 36> NAMED{{
    {"Enter", USAGE_RETURN},           {"Escape", USAGE_ESCAPE},        {"Backspace", USAGE_BACKSPACE},
    {"Tab", USAGE_TAB},                {"Space", USAGE_SPACE},          {"Minus", USAGE_MINUS},
    {"Equal", USAGE_EQUALS},           {"BracketLeft", USAGE_LEFTBRACKET}, {"BracketRight", USAGE_RIGHTBRACKET},
    {"Backslash", USAGE_BACKSLASH},    {"Semicolon", USAGE_SEMICOLON},  {"Quote", USAGE_APOSTROPHE},
    {"Backquote", USAGE_GRAVE},        {"Comma", USAGE_COMMA},          {"Period", USAGE_PERIOD},
    {"Slash", USAGE_SLASH},            {"IntlBackslash", USAGE_NONUSBACKSLASH},
    {"Insert", USAGE_INSERT},          {"Home", USAGE_HOME},            {"PageUp", USAGE_PAGEUP},
    {"Delete", USAGE_DELETE},          {"End", USAGE_END},              {"PageDown", USAGE_PAGEDOWN},
    {"ArrowRight", USAGE_RIGHT},       {"ArrowLeft", USAGE_LEFT},       {"ArrowDown", USAGE_DOWN},
    {"ArrowUp", USAGE_UP},             {"NumpadDivide", USAGE_KP_DIVIDE}, {"NumpadMultiply", USAGE_KP_MULTIPLY},
    {"NumpadSubtract", USAGE_KP_MINUS}, {"NumpadAdd", USAGE_KP_PLUS},   {"NumpadEnter", USAGE_KP_ENTER},
    {"NumpadDecimal", USAGE_KP_PERIOD}, {"Numpad0", USAGE_KP_0},        {"Digit0", USAGE_0},
    {"F10", USAGE_F10},
}};

// The number after prefix, when code is prefix and one digit from first to last.
int numbered(std::string_view code, std::string_view prefix, char first, char last) {
    // Exactly one character may follow the prefix, so "F10" does not match "F" and needs its own
    // table entry.
    if (code.size() != prefix.size() + 1 || code.substr(0, prefix.size()) != prefix) return -1;
    const char c = code.back();
    return c >= first && c <= last ? c - first : -1;
}

// The number of UTF-8 code points in s.
std::size_t code_point_count(std::string_view s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: the two bytes C3 A9
    // count as one.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::uint16_t usage_of_code(std::string_view code) {
    for (const CodeName& n : NAMED)
        if (n.code == code) return n.usage;
    // "KeyC" gives 2, hence usage 4 + 2 = 6.
    if (int i = numbered(code, "Key", 'A', 'Z'); i >= 0) return static_cast<std::uint16_t>(USAGE_A + i);
    // Zero is left to the table because its usage follows that of 9 instead of preceding that of
    // 1.
    if (int i = numbered(code, "Digit", '1', '9'); i >= 0) return static_cast<std::uint16_t>(USAGE_1 + i);
    if (int i = numbered(code, "F", '1', '9'); i >= 0) return static_cast<std::uint16_t>(USAGE_F1 + i);
    if (int i = numbered(code, "Numpad", '1', '9'); i >= 0) return static_cast<std::uint16_t>(USAGE_KP_1 + i);
    // An unknown place can still type: without Ctrl or Alt, key_press asks for text with scan code
    // 0.
    return 0;
}

std::vector<std::uint16_t> key_words(std::string_view code, std::string_view key, const Modifiers& mods) {
    const bool one_character = !key.empty() && code_point_count(key) == 1;
    // Only a one-byte key can be a letter here. Capitals are folded to lower case, so Ctrl gives C
    // the same control character, 3, with or without Shift.
    char letter = one_character && key.size() == 1 ? key[0] : 0;
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') letter = 0;
    // A keypad key types its digit (or point) under Num Lock, else it names its move.
    Modifiers held = mods;
    // "8" from Numpad8 turns this on and yields the digit's word, while "ArrowUp" from the same
    // key turns it off and yields the cursor word. The one_character test also guards key[0]
    // against an empty key.
    held.num_lock = one_character && ((key[0] >= '0' && key[0] <= '9') || key[0] == '.' || key[0] == ',');
    const KeyPress press = key_press(usage_of_code(code), letter, held);
    if (press.word) return {press.word};
    if (!press.takes_text || !one_character) return {};
    // The copy supplies the terminating zero that text_key_words relies on and a string_view does
    // not promise.
    return text_key_words(std::string(key).c_str(), press.scan);
}

}  // namespace dom_keys
