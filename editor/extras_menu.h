// The EXTRAS menu: the whole-symbol transforms and the speed rating.
#pragma once

#include <cstdint>
#include <span>

// Runs until "Quit"; 1 when a transform changed the symbol during this visit, else 0.
// The menu redraws the canvas itself.
int extras_menu(int symbol_index, std::span<std::uint8_t> list, int& count);
