// SLIDE and ROTATE: one grid unit or one quarter turn per command, each undoable once.
#pragma once

#include <cstdint>
#include <span>

// Each runs until "Quit" and returns 1 when it changed the symbol (an undo does not
// take that back), else 0. ROTATE is offered only on a square grid.
int slide_menu(int symbol_index, std::span<std::uint8_t> list, int& count);
int rotate_menu(int symbol_index, std::span<std::uint8_t> list, int& count);
