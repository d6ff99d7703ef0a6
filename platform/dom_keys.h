// The browser's keys (the DOM's KeyboardEvent) as BIOS key words, through the shared
// table of platform/pc_keys.h: the key's `code` names its physical place, its `key`
// the character the desktop's layout gives it. Pure C++, for the web backend.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"

namespace dom_keys {

// The USB HID usage of a key's `code` ("KeyA", "Digit1", "ArrowUp", "Numpad8"...); 0
// for one the program does not know by place.
std::uint16_t usage_of_code(std::string_view code);

// The key words one key press gives: its own word, or the character of its `key`
// (a single character; names like "Shift" or "Dead" type nothing). Num Lock is told
// from what a keypad key types, which mods.num_lock does not override.
std::vector<std::uint16_t> key_words(std::string_view code, std::string_view key, const pc_keys::Modifiers& mods);

}  // namespace dom_keys
