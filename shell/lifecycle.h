// Program entry, start-up with the splash, and shutdown undoing what start-up did.
#pragma once

#include "ui/program_state.h"

enum StartupResult : int {
    START_OK = 0,
    START_NO_MEMORY = 2,
    START_NO_MOUSE = 3,
    START_NO_WINDOWING = 4,
    START_NO_GRAPHICS = 5,
    START_USAGE = 6,
};

int start_up(int argc, char** argv);
void shut_down(int code);
