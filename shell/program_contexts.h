// The program-wide contexts, owned by the shell for the whole run: each is installed
// while this lives and reached through its layer's one accessor.
#pragma once

#include "editor/editor_context.h"
#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"
#include "gk/gk_context.h"
#include "host/host_context.h"
#include "platform/platform_context.h"
#include "host/installed_context.h"
#include "shell/leaving.h"
#include "ui/input_state.h"
#include "ui/program_state.h"

struct ProgramContexts {
    host::HostContext host;
    gk::KitContext kit;
    PlatformContext platform;
    FontState font;
    UiContext ui;
    input_detail::InputContext input;
    TableView table;
    EditorContext editor;
    LeavingState leaving;

    Installed<host::HostContext> host_installed{host};
    Installed<gk::KitContext> kit_installed{kit};
    Installed<PlatformContext> platform_installed{platform};
    Installed<FontState> font_installed{font};
    Installed<UiContext> ui_installed{ui};
    Installed<input_detail::InputContext> input_installed{input};
    Installed<TableView> table_installed{table};
    Installed<EditorContext> editor_installed{editor};
    // Last, so removed first: a library that ends the run while the others are taken
    // down finds it leaving as main returned.
    Installed<LeavingState> leaving_installed{leaving};
};
