// The structural invariants of an in-memory SymbolFont, and the self-check of scripted
// runs that verifies them after every command.
#pragma once

#include <string>

#include "font/symbol_font.h"

// Empty when the font is sound, else the first invariant found broken: the symbol
// count in range, the tables at full room inside the buffer, every list starting
// in the point area and ended there, every byte of the area in exactly one list, and
// used_size at the end of the last one.
std::string first_broken_invariant(const SymbolFont& f);

// With KORVA_CHECK=1 in the environment: verifies the current font after a command and
// ends the run with EXIT_SELF_CHECK and a line naming the command and the invariant
// when one is broken. Without it, does nothing.
void self_check_after(const char* command);

constexpr int EXIT_SELF_CHECK = 4;
