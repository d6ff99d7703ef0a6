// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in the editor's menus and tool modes: the keys as
// the menu bar's waits hand them back, and the step through the edit's history.
// They are taken between drags: a tool ignores them from the press that starts its
// drag to the release.
#pragma once

#include <cstdint>
#include <span>

#include "ui/menu_bar.h"

// Answered by the editor's waits beside the menu items' codes.
constexpr int CMD_HISTORY_BACK = 0x7001;
constexpr int CMD_HISTORY_FORWARD = 0x7002;

// The step a key asks for, from its character and the shift bits it was pressed
// with; 0 for any other key. Ctrl is needed: a layout can type the arrow characters
// that share the control codes.
int history_key(int character, std::uint8_t shift_bits);
// The same for a wait's answer: 0 unless it is such a key.
int history_code(const MenuEvent& answer);
bool is_history_code(int code);
// wait_command for the editor's menus, answering the history codes as well.
int edit_wait_command();
// The name a self-check gives a code of that mode: the key for a history step.
const char* edit_command_label(int mode, int code);

// Puts the neighbouring state of the history on the canvas: the list and count
// replaced within the room check, canvas and previews redrawn, the tool's snapshot
// dropped (it no longer describes the list before the last change) and the title
// marked. False, with nothing done, when there is no state that way.
bool step_history(int code, int symbol_index, std::span<std::uint8_t> list, int& count);
