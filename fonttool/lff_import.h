// What from-lff and from-cxf share, both reading LibreCAD glyphs: the options, the
// lenient lines named, references drawn in, a font to-lff or to-cxf wrote put back
// on its grid, the import's end.
#pragma once

#include <string_view>

#include "fonttool/commands.h"
#include "formats/lff/lff.h"

using LffTextReader = bool (*)(std::string_view text, LffFont& out, LffNotes& notes, TextError& error);

int import_lff_command(const char* command, CommandArgs args, const char* usage, const char* file_kind,
                       LffTextReader read);
