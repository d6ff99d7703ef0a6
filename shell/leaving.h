// Leaving from outside the program's menus. The window's close button ends the run at
// once when nothing is unsaved and otherwise asks, as eXit does; SIGTERM, SIGHUP and
// SIGINT, and a host that ends the run under the program (the display gone), write the
// unsaved work to a new recovery file of the font (shell/recovery_files.h) and end it.
// A host that hides the program where it may end it unasked (the browser's page) has
// the unsaved work written there too, and the run goes on. The font itself is never
// written unasked.
//
// The first recovery a run writes is new; later ones of the same font rewrite that
// file under its name, so one run leaves one file. It goes once nothing is left
// unsaved: after a save, at a hide, or when the user leaves giving the work up.
#pragma once

#include <string>

// How the run is leaving, for the handler of the host's own ending. The shell's
// contexts own it; once main has returned none is installed, and the run ends as main
// chose.
struct LeavingState {
    bool on_purpose = false;          // one of the program's own ways out was taken
    int status = 0;                   // the status it leaves with
    bool stopping_graphics = false;   // the window is being closed
    std::string run_recovery;         // this run's recovery file; empty: none
    std::string run_recovery_font;    // the font path whose work it holds
};

// From start-up on: takes the requests and the host's own ending.
void watch_for_leaving();
// After a save: with nothing left unsaved, this run's recovery file goes.
void saved();
// The user leaves giving up whatever is unsaved: this run's recovery file goes.
void leaving_on_purpose();
// The program's own ways out come through here first, so they write nothing; the run
// ends with status.
void leaving_normally(int status);
// Stops the graphics kit and with it the window. A library that ends the run while the
// window closes (Xlib, on an error of a request it sent just before) cannot change the
// status the program is leaving with.
void stop_graphics();
// A box that names every recovery file of the font at path, when there is one; for no
// font (path empty), every recovery file in the working folder and the untitled font's.
void tell_of_recovery_file(const std::string& font_path);
