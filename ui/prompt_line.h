// The one-line prompt above the editing area, shared by the symbol table, the import
// marking and the editor tools.
#pragma once

void show_prompt(const char* text);   // null erases the text shown last
