// The structural invariants of an in-memory SymbolFont, and the self-check of scripted
// runs that verifies them after every command.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "font/symbol_font.h"

// Empty when the font is sound, else the first invariant found broken: the symbol
// count in range, the tables at full room inside the buffer, every list starting
// in the point area and ended there, every byte of the area in exactly one list, and
// used_size at the end of the last one.
std::string first_broken_invariant(const SymbolFont& f);

// Empty when the editor's working list is sound: count words, then END_MARK, inside
// the span, and no END_MARK earlier.
std::string first_broken_list_invariant(std::span<const std::uint8_t> list, int count);

// With KORVA_CHECK=1 in the environment: verifies the current font after a command and
// ends the run with EXIT_SELF_CHECK and a line naming the command and the invariant
// when one is broken. Without it, does nothing.
void self_check_after(const char* command);
// The same inside the editor, where the edited symbol's entry points at the working
// copy: the working list is checked, and that it lies in the scratch area past the
// point area, out of the font's way.
void self_check_after(const char* command, std::span<const std::uint8_t> list, int count);

constexpr int EXIT_SELF_CHECK = 4;
