// The window every entry dialog shares: framed, in the popup colours, answering the
// mouse, at the bottom-left corner of the dialog area, typed into in overwrite mode.
#pragma once

#include "platform/wk.h"
#include "ui/dialogs.h"

// Opens a window on the form with that look; keys null leaves every key to the kit.
// Null when the window cannot be opened, and the form is then destroyed.
wk::Window* open_entry_dialog(wk::Form* form, wk::SpecialKey keys, const PopupColours& c);

// Shows the window with Insert off, so that typing overwrites the offered values, runs
// it until the user leaves it and closes it; answers the run's result.
int run_entry_dialog(wk::Window* w);
