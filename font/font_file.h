// The .FNT file: the in-memory font with its two tables compacted, written whole.
#pragma once

#include <string>

#include "font/symbol_font.h"

// load_font results.
constexpr int LOAD_OK = 0;
constexpr int LOAD_NOTHING_TO_CHOOSE = 1;   // also: an insertion refused while rebuilding
constexpr int LOAD_CANCELLED = 2;
constexpr int LOAD_NOT_FOUND = 3;
constexpr int LOAD_TOO_LARGE = 4;
constexpr int LOAD_READ_FAILED = 5;
constexpr int LOAD_EXPANDED_TOO_LARGE = 6;
constexpr int LOAD_NOT_STROKE_FONT = 7;

// path null: the file chooser asks. backup non-null: rebuild mode, else expand mode.
// A file whose header, tables or lists do not describe a font inside its own bytes is
// refused as a failed read (LOAD_READ_FAILED) before anything of it is used.
int load_font(const char* path, SymbolFont* target, SymbolFont* backup);
// 1 on success, else the negated host error; the old file stays as it was on failure.
int save_font(const std::string& path, SymbolFont& font);
void save_font_command();
int valid_base_name(const std::string& text);   // 0 all allowed, 1 otherwise
