// The tests of the platform, of the model and of the layers above them find the program's contexts installed
// for the whole test program, as the shell installs them for a run: those of the
// layers the test program links, which its build names (KORVA_TEST_CONTEXT_...).
#ifdef KORVA_TEST_CONTEXT_HOST
#include "host/host_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_GK
#include "gk/gk_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_PLATFORM
#include "platform/platform_context.h"
#endif
#ifdef KORVA_TEST_CONTEXT_FONT
#include "model/symbol_font.h"
#endif
#ifdef KORVA_TEST_CONTEXT_UI
#include "ui/input_state.h"
#include "ui/program_state.h"
#endif
#ifdef KORVA_TEST_CONTEXT_TABLE
#include "font_ui/symbol_table.h"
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
OwnedContext<host::HostContext> host;
#endif
#ifdef KORVA_TEST_CONTEXT_GK
OwnedContext<gk::KitContext> kit;
#endif
#ifdef KORVA_TEST_CONTEXT_PLATFORM
OwnedContext<PlatformContext> platform;
#endif
#ifdef KORVA_TEST_CONTEXT_FONT
OwnedContext<FontState> font;
#endif
#ifdef KORVA_TEST_CONTEXT_UI
OwnedContext<UiContext> ui;
OwnedContext<input_detail::InputContext> input;
#endif
#ifdef KORVA_TEST_CONTEXT_TABLE
OwnedContext<TableView> table;
#endif
#ifdef KORVA_TEST_CONTEXT_EDITOR
OwnedContext<EditorContext> editor;
#endif
#ifdef KORVA_TEST_CONTEXT_SHELL
OwnedContext<LeavingState> leaving;
#endif
#ifdef KORVA_TEST_CONTEXT_FONTTOOL
OwnedContext<cli::CommandState> command;   // for the tool's pieces a test calls outside any command
#endif
}  // namespace
