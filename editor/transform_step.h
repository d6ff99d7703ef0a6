// The beats of one whole-symbol transform in the EXTRAS menus: a tool step (Undo
// offered, the snapshot, the change inside the room check), then the full redraw and
// the history after a change, an Undo or a step through the history.
#pragma once

#include <cstdint>
#include <span>

#include "editor/history_step.h"
#include "editor/tool_step.h"

// After a change: the canvas redrawn, the list tidied up when asked, the new state
// recorded in the history, the title marked.
void show_changed(int symbol_index, std::span<std::uint8_t> list, int& count, bool tidy);
// After the tool's Undo: the history told, the canvas redrawn, the title marked.
void show_undone(int symbol_index, std::span<const std::uint8_t> list, int count);

// RESULT_CHANGED after a change or a step through the history, CMD_UNDO, RESULT_NONE
// for a refused change, or whatever else the interaction answered.
template <typename Interact, typename Change>
StepAnswer transform_step(int symbol_index, std::span<std::uint8_t> list, int& count, bool tidy, Interact interact,
                          Change change) {
    const StepAnswer r = tool_step(list, count, interact, change);
    if (r.result == RESULT_CHANGED) show_changed(symbol_index, list, count, tidy);
    if (r.command == CMD_UNDO) show_undone(symbol_index, list, count);
    if (step_history(r.command, symbol_index, list, count)) return STEP_CHANGED;
    return r;
}
