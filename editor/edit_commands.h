// The MAIN commands that open the symbol editor: Add, Insert and Edit.
#pragma once

// insert = 0: Add after the last symbol; 1: Insert before a chosen one.
void new_symbol_command(int insert);
void edit_command();
// Edits symbol index on a working copy in the font's scratch area (is_new: on a new
// empty symbol inserted there first). 0 when the edit was accepted and stored.
int edit_symbol_slot(int is_new, int index);
