// The font tool's command line: the sub-command its first argument names, run on the
// rest; otherwise the usage, the help or the version.
#pragma once

#include <span>
#include <string>

// The exit code; version is what --version prints after the tool's name.
int run_tool(std::span<const std::string> args, const char* version);
