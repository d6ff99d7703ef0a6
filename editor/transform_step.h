// The beats of one whole-symbol transform in the EXTRAS menus, written once: the
// change inside the room check with its snapshot, then the full redraw.
#pragma once

#include <cstdint>
#include <span>

#include "transform/point_words.h"

// True when the change was made (the canvas redrawn, then tidied up when asked);
// false when it did not fit and was refused with a report.
bool transform_symbol(int symbol_index, std::span<std::uint8_t> list, int& count, const Words& result, bool tidy);

// "Undo": the snapshot goes back into list and count, and the canvas is redrawn.
void undo_transform(int symbol_index, std::span<std::uint8_t> list, int& count);
