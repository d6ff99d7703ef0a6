/*
 * Decides from the arguments alone whether the editor should start. The one function callers use
 * either returns RUN_EDITOR or writes its answer and returns the exit status for main. Help and
 * version go to standard output with status 0; an unknown option goes to standard error, followed
 * by the same usage text, with status 2.
 */
#include "shell/command_line.h"

#include <string>
#include <string_view>

#include "host/host.h"
#include "ui/program_state.h"

namespace {

std::string usage() {
    return "Usage: " + ui_context().program_path +
           " [font_file]\n"
           "Edit the stroke-symbol font font_file (the extension is always .FNT; names match\n"
           "without regard to case); without it, start with an empty font. A font whose\n"
           "name starts with '-' is given as ./-name.\n"
           "\n"
           "  --help     show this text and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Environment:\n"
           "  ZORDIR        directory of the message file KORVA.ERR (default: beside the\n"
           "                program, then ../share/korva next to the program's directory)\n"
           "  KORVA_DRIVES  drive letters for the file chooser, e.g. \"A=/media/floppy;C=/\"\n"
           "  KORVA_PRESENT server or buffer: who scales the window's picture on X11\n"
           "  KORVA_BACKEND headless runs on an off-screen screen fed by KORVA_SCRIPT\n"
           "  KORVA_SCRIPT  a file of input steps to play (see korva(1))\n"
           "  KORVA_CHECK   1 verifies the font and the symbol after every command\n"
           "  KORVA_FAIL    graphics, windowing, mouse or memory: make that start-up step fail\n";
}

}  // namespace

int answer_command_line(int argc, char** argv, const char* version) {
    // Only a lone argument is looked at; with none or several the editor starts. An empty argument
    // passes too, since its first character is the terminating zero, and ./-name passes because it
    // starts with a dot.
    if (argc != 2 || argv[1] == nullptr || argv[1][0] != '-') return RUN_EDITOR;
    const std::string_view option = argv[1];
    if (option == "--help") {
        host::write_stdout(usage());
        return EXIT_DONE;
    }
    if (option == "--version") {
        host::write_stdout(std::string("korva ") + version + "\n");
        return EXIT_DONE;
    }
    host::write_stderr("korva: unknown option \"" + std::string(option) + "\"\n" + usage());
    return EXIT_BAD_OPTION;
}
