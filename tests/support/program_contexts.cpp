// The tests of the layers from the interaction services up find the program's contexts
// installed for the whole test program, as the shell installs them for a run.
#include "ui/program_state.h"

namespace {
UiContext ui;
const Installed<UiContext> ui_installed{ui};
}  // namespace
