// What to-lff and to-cxf share: the font scaled and placed as LibreCAD fonts are,
// written by the format's writer.
#pragma once

#include <string>

#include "fonttool/commands.h"
#include "formats/lff/lff.h"

using LffTextWriter = std::string (*)(const LffFont& font);

int export_lff_command(const char* command, CommandArgs args, const char* usage, const char* file_kind,
                       LffTextWriter write);
