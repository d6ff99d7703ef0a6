// Leaving from outside the program's menus. The window's close button ends the run at
// once when nothing is unsaved and otherwise asks, as eXit does; SIGTERM, SIGHUP and
// SIGINT, and a host that ends the run under the program (the display gone), write the
// unsaved work to a new recovery file of the font (shell/recovery_files.h) and end it. The font itself is never
// written unasked.
#pragma once

#include <string>

// How the run is leaving, for the handler of the host's own ending. The shell's
// contexts own it; once main has returned none is installed, and the run ends as main
// chose.
struct LeavingState {
    bool on_purpose = false;          // one of the program's own ways out was taken
    int status = 0;                   // the status it leaves with
    bool stopping_graphics = false;   // the window is being closed
};

// From start-up on: takes the requests and the host's own ending.
void watch_for_leaving();
// The program's own ways out come through here first, so they write nothing; the run
// ends with status.
void leaving_normally(int status);
// Stops the graphics kit and with it the window. A library that ends the run while the
// window closes (Xlib, on an error of a request it sent just before) cannot change the
// status the program is leaving with.
void stop_graphics();
// A box that names every recovery file of the font at path, when there is one.
void tell_of_recovery_file(const std::string& font_path);
