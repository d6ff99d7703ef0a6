#include "shell/font_menu_loop.h"
#include "shell/lifecycle.h"

int main(int argc, char** argv) {
    program_path = argc > 0 && argv[0] ? argv[0] : "";
    int code = start_up(argc, argv);
    if (code == START_OK) font_menu_loop();
    shut_down(code);
    return 0;
}
