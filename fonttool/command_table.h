// korva-font's commands, one row each: name, synopsis, help, options, operands and the
// function that does the work; from-NAME and to-NAME for every format of FORMATS
// (formats/format_table.h), made from its row. The tool's usage, each --help, the
// manual page's synopsis and the README's list follow the rows (a test holds them to it).
#pragma once

#include <vector>

#include "fonttool/command.h"

std::vector<Command> commands();
