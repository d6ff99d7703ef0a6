// MAIN commands that rearrange the current font.
#pragma once

void swap_command();
void copy_command();
void delete_command();
void paste_command();
