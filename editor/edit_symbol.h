// The symbol editor on one working list: the EDIT menu, its tool modes, clear,
// accept and quit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// list runs from the working copy to the end of the font buffer, which bounds every
// change; length is in bytes, END_MARK included, and is written back on return.
// Answers 0 when the user accepted the symbol, 1 when the user quit.
int edit_symbol(std::span<std::uint8_t> list, std::size_t& length, int symbol_index);
