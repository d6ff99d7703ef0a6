// What to-shp and to-shx, from-shp and from-shx share: the same shapes, as text or
// compiled.
#pragma once

#include "fonttool/commands.h"

enum class ShapeForm { text, compiled };

int export_shapes(const char* command, CommandArgs args, ShapeForm form, const char* usage);
int import_shapes(const char* command, CommandArgs args, ShapeForm form, const char* usage);
