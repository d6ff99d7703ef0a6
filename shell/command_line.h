// The options korva answers before it opens anything: --help and --version, and the
// refusal of any other argument that looks like an option.
#pragma once

// EXIT codes for main when the command line is answered; RUN_EDITOR when it names a
// font (or nothing) and the editor should start.
constexpr int RUN_EDITOR = -1;
constexpr int EXIT_DONE = 0;
constexpr int EXIT_BAD_OPTION = 2;

// argv[1] starting with '-' is an option: a font of such a name is opened as ./-name.
int answer_command_line(int argc, char** argv, const char* version);
