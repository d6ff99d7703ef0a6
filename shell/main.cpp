/*
 * Runs the editor once: the contexts are built first and outlive shut_down, a command line
 * answered directly ends the run early, and shut_down follows start_up even when that failed.
 */
#include "host/host.h"
#include "shell/command_line.h"
#include "shell/font_menu_loop.h"
#include "shell/lifecycle.h"
#include "shell/program_contexts.h"

int main(int argc, char** argv) {
    ProgramContexts contexts;
    std::string& program_path = contexts.ui.program_path;
    program_path = host::executable_path();
    if (program_path.empty() && argc > 0 && argv[0]) program_path = argv[0];
    if (const int answered = answer_command_line(argc, argv, KORVA_VERSION); answered != RUN_EDITOR)
        return answered;
    int code = start_up(argc, argv);
    if (code == START_OK) font_menu_loop();
    shut_down(code);
    return code == START_OK ? 0 : 1;
}
