// The self-check of scripted runs: the invariants verified after every command.
#pragma once

#include <cstdint>
#include <span>

#include "model/font_invariants.h"

// With KORVA_CHECK=1 in the environment: verifies the current font after a command and
// ends the run with EXIT_SELF_CHECK and a line naming the command and the invariant
// when one is broken. Without it, does nothing.
void self_check_after(const char* command);
// The same inside the editor, where the edited symbol's entry points at the working
// copy: the working list is checked, and that it lies in the scratch area past the
// point area, out of the font's way.
void self_check_after(const char* command, std::span<const std::uint8_t> list, int count);

constexpr int EXIT_SELF_CHECK = 4;
