// The tests of the platform, of the model and of the layers above them find the program's contexts installed
// for the whole test program, as the shell installs them for a run: those of the
// layers the test program links, which its build names (KORVA_TEST_CONTEXT_...).
#ifdef KORVA_TEST_CONTEXT_HOST
#include "platform/host_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_GK
#include "platform/gk_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_PLATFORM
#include "platform/platform_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_FONT
#include "font/symbol_font.h"
#endif
#ifdef KORVA_TEST_CONTEXT_UI
#include "ui/input_state.h"
#include "ui/program_state.h"
#endif
#ifdef KORVA_TEST_CONTEXT_TABLE
#include "font/symbol_table.h"
#endif
#ifdef KORVA_TEST_CONTEXT_EDITOR
#include "editor/editor_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_SHELL
#include "shell/leaving.h"
#endif
#ifdef KORVA_TEST_CONTEXT_FONTTOOL
#include "fonttool/cli.h"
#endif

namespace {
#ifdef KORVA_TEST_CONTEXT_HOST
host::HostContext host_context;
const Installed<host::HostContext> host_installed{host_context};
#endif
#ifdef KORVA_TEST_CONTEXT_GK
gk::KitContext kit;
const Installed<gk::KitContext> kit_installed{kit};
#endif
#ifdef KORVA_TEST_CONTEXT_PLATFORM
PlatformContext platform;
const Installed<PlatformContext> platform_installed{platform};
#endif
#ifdef KORVA_TEST_CONTEXT_FONT
FontState font;
const Installed<FontState> font_installed{font};
#endif
#ifdef KORVA_TEST_CONTEXT_UI
UiContext ui;
input_detail::InputContext input;
const Installed<UiContext> ui_installed{ui};
const Installed<input_detail::InputContext> input_installed{input};
#endif
#ifdef KORVA_TEST_CONTEXT_TABLE
TableView table;
const Installed<TableView> table_installed{table};
#endif
#ifdef KORVA_TEST_CONTEXT_EDITOR
EditorContext editor;
const Installed<EditorContext> editor_installed{editor};
#endif
#ifdef KORVA_TEST_CONTEXT_SHELL
LeavingState leaving;
const Installed<LeavingState> leaving_installed{leaving};
#endif
#ifdef KORVA_TEST_CONTEXT_FONTTOOL
cli::CommandState command;   // for the tool's pieces a test calls outside any command
const Installed<cli::CommandState> command_installed{command};
#endif
}  // namespace
