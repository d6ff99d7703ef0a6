// The beats of one whole-symbol transform in the EXTRAS menus: a tool step (Undo
// offered, the snapshot, the change inside the room check), then the full redraw after
// a change or an Undo, the tidy-up after a change when asked.
#pragma once

#include <cstdint>
#include <span>

#include "editor/tool_step.h"

// The canvas redrawn after the list changed under it (tidied up first when asked).
void show_transformed(int symbol_index, std::span<std::uint8_t> list, int& count, bool tidy);

// tool_step's answer: RESULT_CHANGED, CMD_UNDO, RESULT_NONE for a refused change, or
// whatever else the interaction answered.
template <typename Interact, typename Change>
int transform_step(int symbol_index, std::span<std::uint8_t> list, int& count, bool tidy, Interact interact,
                   Change change) {
    const int r = tool_step(list, count, interact, change);
    if (r == RESULT_CHANGED || r == CMD_UNDO) show_transformed(symbol_index, list, count, tidy && r == RESULT_CHANGED);
    return r;
}
