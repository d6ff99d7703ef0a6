/*
 * Turns key events into history codes that travel through the same int as menu commands, then
 * carries them out. Waits translate the key through history_code, menus pass the resulting code to
 * step_history, and that replaces the list, moves the history position and redraws, in that order.
 */
#include "editor/history_step.h"

#include "editor/canvas.h"
#include "editor/edit_history.h"
#include "editor/tool_step.h"
#include "editor/undo_snapshot.h"
#include "font_ui/font_title.h"
#include "platform/devices.h"
#include "ui/input.h"

namespace {
constexpr int CTRL_Y = 0x19;
constexpr int CTRL_Z = 0x1A;
}  // namespace

// The control character is the letter's place in the alphabet, so Z, the 26th, arrives as 0x1A.
// Shift turns Ctrl+Z into a forward step but makes no difference to Ctrl+Y.
int history_key(int character, std::uint8_t shift_bits) {
    if ((shift_bits & bios::FLAG_CTRL) == 0) return 0;
    const bool shift = (shift_bits & (bios::FLAG_LEFT_SHIFT | bios::FLAG_RIGHT_SHIFT)) != 0;
    if (character == CTRL_Z) return shift ? CMD_HISTORY_FORWARD : CMD_HISTORY_BACK;
    if (character == CTRL_Y) return CMD_HISTORY_FORWARD;
    return 0;
}

// The shift bits are read when this is called, not taken from the event, so call it straight after
// the wait.
int history_code(const MenuEvent& answer) {
    if (answer.is_command || answer.kind != EV_KEY) return 0;
    return history_key(answer.key_char, bios::key_shift_bits());
}

bool is_history_code(int code) { return code == CMD_HISTORY_BACK || code == CMD_HISTORY_FORWARD; }

int edit_wait_command() {
    const MenuEvent r = menu_wait_command();
    return r.is_command ? r.command : history_code(r);
}

const char* edit_command_label(int mode, int code) {
    if (code == CMD_HISTORY_BACK) return "Ctrl+Z";
    if (code == CMD_HISTORY_FORWARD) return "Ctrl+Y";
    return menu_item_label(mode, code);
}

// Any code may be passed: one that is not a history code is treated as Forward for the lookup and
// then refused by the check below. The null test must stay ahead of the size test, which
// dereferences state. The history position moves only after the list has been written, so a
// refused step leaves list, count and position in agreement.
bool step_history(int code, int symbol_index, std::span<std::uint8_t> list, int& count) {
    const HistoryMove move = code == CMD_HISTORY_BACK ? HistoryMove::Back : HistoryMove::Forward;
    const Words* state = history_neighbour(move);
    if (!is_history_code(code) || state == nullptr || !room_for(list, state->size())) return false;
    put_words(list, count, *state);
    history_move(move);
    undo_discard();
    draw_canvas(CANVAS_FULL, symbol_index);
    show_font_title(true);
    return true;
}
