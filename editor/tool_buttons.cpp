#include "editor/tool_buttons.h"

#include <optional>

#include "editor/editor_context.h"

MenuEvent wait_tool_event(bool dragging, const Button& button) {
    std::optional<Button>& cut = editor_context().cut_drag;
    for (;;) {
        const MenuEvent e = menu_wait_command_or_event();
        if (e.is_command) {
            // Quit ends the mode, so a cut drag never outlives the mode it was cut in.
            if (e.command != CMD_UNDO) cut.reset();
            else if (dragging) cut = button;
            return e;
        }
        if (cut && (e.kind == EV_LEFT_DOWN || e.kind == EV_RIGHT_DOWN)) {
            cut.reset();
        } else if (cut && e.kind == cut->release) {
            cut.reset();
            continue;
        } else if (cut && e.kind == cut->drag) {
            continue;
        }
        return e;
    }
}
