// What the commands that bring a stroke format in share: the --grid, --range,
// --encoding and --first-code options, and the import's end (left-out glyphs named, a refusal, the font
// written whole, or a set of pages where one font cannot hold them, a line saying how
// the points landed).
#pragma once

#include <string>

#include "fonttool/cli.h"
#include "formats/common/stroke_import.h"

constexpr cli::OptionSpec IMPORT_OPTIONS[] = {{"-o", true}, {"--grid", true}, {"--range", true}, {"--encoding", true}};

// false after a usage error naming the command.
bool import_options_of(const char* command, const cli::Parsed& p, ImportOptions& out);

// Grid units a source unit in the font or set write_imported_font would make of the
// source for out (0 where it would refuse), for reports made before it is written.
double imported_scale(const StrokeSource& source, const ImportOptions& options, const std::string& out,
                      bool single_page);

// Makes the font of the source read from path and writes it to out; the exit code.
// A single font where single_page (a code page, a --range or numbered glyphs asked), or
// where every glyph with a character has a code in cp437 and one font holds them;
// otherwise a font set (stroke_set_import.h), written into the folder out names (with
// a trailing slash, or one that is there), else out without its ending.
int write_imported_font(const std::string& path, const StrokeSource& source, const ImportOptions& options,
                        const std::string& out, bool single_page);
