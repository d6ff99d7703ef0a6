// The tests of the platform, of the model and of the layers above them find the program's contexts installed
// for the whole test program, as the shell installs them for a run: those of the
// layers the test program links, which are the ones whose headers it sees.
#if __has_include("platform/platform_context.h")
#include "platform/platform_context.h"
#endif
#if __has_include("font/symbol_font.h")
#include "font/symbol_font.h"
#endif
#if __has_include("ui/program_state.h")
#include "ui/input_state.h"
#include "ui/program_state.h"
#endif
#if __has_include("font/symbol_table.h")
#include "font/symbol_table.h"
#endif
#if __has_include("editor/editor_context.h")
#include "editor/editor_context.h"
#endif

namespace {
#if __has_include("platform/platform_context.h")
PlatformContext platform;
const Installed<PlatformContext> platform_installed{platform};
#endif
#if __has_include("font/symbol_font.h")
FontState font;
const Installed<FontState> font_installed{font};
#endif
#if __has_include("ui/program_state.h")
UiContext ui;
input_detail::InputContext input;
const Installed<UiContext> ui_installed{ui};
const Installed<input_detail::InputContext> input_installed{input};
#endif
#if __has_include("font/symbol_table.h")
TableView table;
const Installed<TableView> table_installed{table};
#endif
#if __has_include("editor/editor_context.h")
EditorContext editor;
const Installed<EditorContext> editor_installed{editor};
#endif
}  // namespace
