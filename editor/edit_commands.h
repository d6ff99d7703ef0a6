// The MAIN commands that open the symbol editor: Add, Insert and Edit.
#pragma once

struct SymbolFont;

// insert = 0: Add after the last symbol; 1: Insert before a chosen one.
void new_symbol_command(int insert);
void edit_command();
// Edits symbol index on a working copy in the font's scratch area (is_new: on a new
// empty symbol inserted there first). 0 when the edit was accepted and stored.
int edit_symbol_slot(int is_new, int index);

// The symbol being edited, for leaving the program from outside the editor's menus.
// True while an edit's working copy differs from the symbol as stored.
bool edit_unsaved();
// Stores the working copy of the symbol being edited in font, a copy of the current
// font, as Accept would store it; font is left alone when nothing is being edited or
// the working copy has no end.
void accept_edit_into(SymbolFont& font);
