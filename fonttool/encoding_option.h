// The --encoding option every command that maps characters to symbol codes takes.
#pragma once

#include "fonttool/cli.h"
#include "formats/common/code_page.h"

// out stays as it is when the option is absent; false after a usage error naming the command.
bool encoding_option(const char* command, const cli::Parsed& p, Encoding& out);
