// The beats every tool step and transform shares: Undo offered or not, the snapshot
// just before the change, the change inside the room check. A tool's own code is only
// its interaction and the words it makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/step_answer.h"
#include "model/symbol_font.h"
#include "model/transform/point_words.h"
#include "ui/menu_bar.h"

// The count words before END_MARK.
Words read_words(std::span<const std::uint8_t> list, int count);

// "Undo" enabled when a snapshot is held, else disabled.
void offer_undo();
// "Undo" chosen: the snapshot goes back into the list; answers CMD_UNDO.
StepAnswer take_undo(std::span<std::uint8_t> list, int& count);

// True when a list of `words` words and its END_MARK fit the span; otherwise reports
// the refusal and answers false, so no step ever writes past the font buffer.
bool room_for(std::span<const std::uint8_t> list, std::size_t words);

// Writes words and END_MARK over the list and sets count; the caller has checked the room.
void put_words(std::span<std::uint8_t> list, int& count, const Words& words);

// Replaces the list by result: refused whole (reported, list untouched, RESULT_NONE)
// when it does not fit; otherwise snapshot of the unchanged list, then result and
// END_MARK written and count set; RESULT_CHANGED.
StepResult apply_change(std::span<std::uint8_t> list, int& count, const Words& result);

// One step of a tool: offers Undo, runs the interaction; "Undo" restores the
// snapshot, a finished interaction (RESULT_CHANGED) turns the words into new ones
// through apply_change, and anything else is answered unchanged.
template <typename Interact, typename Change>
StepAnswer tool_step(std::span<std::uint8_t> list, int& count, Interact interact, Change change) {
    offer_undo();
    const StepAnswer r = interact();
    if (r.command == CMD_UNDO) return take_undo(list, count);
    if (r.result != RESULT_CHANGED) return r;
    return {apply_change(list, count, change(read_words(list, count)))};
}
