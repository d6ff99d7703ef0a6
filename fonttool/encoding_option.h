// The --encoding option every command that maps characters to symbol codes takes.
#pragma once

#include "fonttool/cli.h"
#include "model/symbol_font.h"
#include "formats/common/code_page.h"

// out stays as it is when the option is absent; false after a usage error naming the command.
bool encoding_option(const char* command, const cli::Parsed& p, Encoding& out);

// The code page to read a font's codes in: the one its record names (cp437 for a font
// without one), or --encoding; false after a usage error when --encoding names another
// page than the record without --force-encoding.
bool font_encoding(const char* command, const cli::Parsed& p, const SymbolFont& font, const std::string& path,
                   Encoding& out);
