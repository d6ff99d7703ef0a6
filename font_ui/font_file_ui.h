// Loading and saving as the user meets them: the file chooser when no path is given,
// the reports of what went wrong, the title line after a save.
#pragma once

#include <string>

#include "model/font_file.h"
#include "host/host.h"

// path null: the file chooser asks. backup non-null: rebuild mode, else expand mode.
// A LOAD_ result (or the chooser's); a refusal is reported, and a file that was read
// becomes the current font's path.
int load_font(const char* path, SymbolFont* target, SymbolFont* backup);
// host::ERR_NONE when saved, else the host's error code (host::ERR_PATH_NOT_FOUND when
// the directory does not exist); the old file stays as it was on failure, which is
// reported.
int save_font(const std::string& path, SymbolFont& font);
void save_font_command();
// The font file a typed or given name stands for: the extension FNT (one typed in any
// case is kept, so that the exact name can match), every name the host has in its own
// spelling and new names upper-cased; ambiguous when the name fits case twins.
host::Spelling font_file_path(const std::string& entry);
