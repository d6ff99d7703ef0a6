// FLIP and MIRROR: reflections about an axis picked on the grid, each undoable once
// within its axis mode.
#pragma once

#include <cstdint>
#include <span>

// Each runs until "Quit" and returns 1 when it changed the symbol (an undo does not
// take that back), else 0.
int flip_menu(int symbol_index, std::span<std::uint8_t> list, int& count);
int mirror_menu(int symbol_index, std::span<std::uint8_t> list, int& count);
