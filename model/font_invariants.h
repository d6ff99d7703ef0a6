// The structural invariants of an in-memory SymbolFont and of the editor's working list.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/symbol_font.h"

// Empty when the font is sound, else the first invariant found broken: the symbol
// count in range, the tables at full room inside the buffer, every list starting
// in the point area and ended there, every byte of the area in exactly one list, and
// used_size at the end of the last one.
std::string first_broken_invariant(const SymbolFont& f);

// Empty when the editor's working list is sound: count words, then END_MARK, inside
// the span, and no END_MARK earlier.
std::string first_broken_list_invariant(std::span<const std::uint8_t> list, int count);
