// Loading and saving as the user meets them: the file chooser when no path is given,
// the reports of what went wrong, the title line after a save.
#pragma once

#include <string>

#include "font/font_file.h"

// path null: the file chooser asks. backup non-null: rebuild mode, else expand mode.
// A LOAD_ result (or the chooser's); a refusal is reported, and a file that was read
// becomes the current font's path.
int load_font(const char* path, SymbolFont* target, SymbolFont* backup);
// 1 on success, else the negated host error; the old file stays as it was on failure.
int save_font(const std::string& path, SymbolFont& font);
void save_font_command();
