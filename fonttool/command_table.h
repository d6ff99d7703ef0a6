// korva-font's commands, one row each: name, synopsis, help, options, operands and the
// function that does the work. The tool's usage, each --help, the manual page's
// synopsis and the README's list follow the rows (a test holds them to it).
#pragma once

#include <span>

#include "fonttool/command.h"

std::span<const Command> commands();
