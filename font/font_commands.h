// MAIN commands that rearrange the current font.
#pragma once

void swap_command();
void copy_command();
void delete_command();
void paste_command();
void new_symbol_command(int insert);
void edit_command();
int edit_symbol_slot(int is_new, int index);
