// The program-wide contexts, owned by the shell for the whole run: each is installed
// while this lives and reached through its layer's one accessor.
#pragma once

#include "platform/installed_context.h"
#include "ui/program_state.h"

struct ProgramContexts {
    UiContext ui;
    Installed<UiContext> ui_installed{ui};
};
