/*
 * Runs the editing of one symbol: a loop takes menu commands and applies them in place to the
 * caller's list until the user accepts or quits. EditRun carries the list, its count and the
 * modified flag through each command. A drawing or point tool takes over in run_tool_mode, which
 * repeats its step and passes each answer first to after_step, for redrawing and tidying, and then
 * to follow_history. The font itself is not stored here; the caller does that when the result is
 * 0.
 */
#include "editor/edit_symbol.h"

#include "editor/canvas.h"
#include "editor/delete_point_tool.h"
#include "editor/extras_menu.h"
#include "editor/edit_history.h"
#include "editor/freehand_tool.h"
#include "editor/history_step.h"
#include "editor/line_tool.h"
#include "editor/menu_kept.h"
#include "editor/move_point_tool.h"
#include "editor/shape_tool.h"
#include "editor/tool_step.h"
#include "editor/undo_snapshot.h"
#include "font_ui/font_title.h"
#include "model/point_list.h"
#include "font_ui/self_check.h"
#include "model/transform/shape_points.h"
#include "model/transform/tidy.h"
#include "ui/dialogs.h"
#include "ui/menu_bar.h"

namespace {

// How the canvas follows a tool's step.
enum Redraw {
    REDRAW_PARTIAL_AFTER_CHANGE,   // drawing tools only add strokes
    REDRAW_PARTIAL_OR_FULL,        // freehand: its abandoned trail must go too
    REDRAW_FULL_AFTER_CHANGE,      // point tools move and remove strokes
};

// Ties a menu command to the menu mode shown while the tool runs, the function for one step of it,
// and the redraw its changes need.
struct ToolMode {
    int code;
    int mode;
    StepAnswer (*step)(std::span<std::uint8_t> list, int& count);
    Redraw redraw;
};

// ToolMode holds a plain function pointer with no room for a shape kind, so each kind gets its own
// instance.
template <int KIND>
StepAnswer shape_step(std::span<std::uint8_t> list, int& count) {
    return shape_tool(KIND, list, count);
}

constexpr ToolMode TOOL_MODES[] = {
    {CMD_LINE, MODE_LINE, line_tool, REDRAW_PARTIAL_AFTER_CHANGE},
    {CMD_RECTANGLE, MODE_RECTANGLE, shape_step<SHAPE_RECTANGLE>, REDRAW_PARTIAL_AFTER_CHANGE},
    {CMD_BLOCK, MODE_BLOCK, shape_step<SHAPE_BLOCK>, REDRAW_PARTIAL_AFTER_CHANGE},
    {CMD_OVAL, MODE_OVAL, shape_step<SHAPE_OVAL>, REDRAW_PARTIAL_AFTER_CHANGE},
    {CMD_ARC, MODE_ARC_LINE, shape_step<SHAPE_ARC>, REDRAW_PARTIAL_AFTER_CHANGE},
    {CMD_FREEHAND, MODE_FREEHAND, freehand_tool, REDRAW_PARTIAL_OR_FULL},
    {CMD_DELETE, MODE_DELETE, delete_point_tool, REDRAW_FULL_AFTER_CHANGE},
    {CMD_MOVE, MODE_MOVE, move_point_tool, REDRAW_FULL_AFTER_CHANGE},
};

// Items that need at least one word in the list.
constexpr int NEED_POINTS[] = {CMD_EXTRAS, CMD_DELETE, CMD_MOVE, CMD_CLEAR};

// count is the number of words before the end mark, which itself sits at word count. modified is
// only ever set, so undoing back to the first state still makes Quit ask.
struct EditRun {
    std::span<std::uint8_t> list;
    int count = 0;
    int symbol_index = 0;
    bool modified = false;

    void redraw(int mode) const { draw_canvas(mode, symbol_index); }
    void tidy() { tidy_point_list(list, count); }
};

// Tidying may change count, so it has to come before follow_history records the list; otherwise
// the history would hold the untidied state. An undo in a drawing tool takes strokes away, which a
// partial redraw could not show, hence the full one.
void after_step(EditRun& run, Redraw redraw, StepAnswer r) {
    const bool drawing_tool = redraw != REDRAW_FULL_AFTER_CHANGE;
    if (drawing_tool && r.result == RESULT_CHANGED) {
        run.redraw(CANVAS_PARTIAL);
        run.tidy();
        run.modified = true;
    } else if (drawing_tool && r.command == CMD_UNDO) {
        run.redraw(CANVAS_FULL);
        run.modified = true;
    } else if (drawing_tool) {
        // With no change and no undo, only freehand redraws, even on the step that quits the tool.
        if (redraw == REDRAW_PARTIAL_OR_FULL) run.redraw(CANVAS_FULL);
    } else if (r.result == RESULT_CHANGED || r.command == CMD_UNDO) {
        run.redraw(CANVAS_FULL);
        run.tidy();
        run.modified = true;
    }
}

// Every change goes into the edit's history; Ctrl+Z and Ctrl+Y step through it.
void follow_history(EditRun& run, StepAnswer r) {
    // The tool's own undo is told apart from Ctrl+Z and Ctrl+Y here: it has already restored the
    // list, whereas step_history still has to put a state into it.
    if (r.result == RESULT_CHANGED) history_record(run.list, run.count);
    else if (r.command == CMD_UNDO) history_undone(run.list, run.count);
    else if (step_history(r.command, run.symbol_index, run.list, run.count)) run.modified = true;
}

// CMD_QUIT ends only this tool and returns to the EDIT menu. The quitting step is still handled in
// full before the loop tests it. The undo snapshot lasts no longer than the tool run.
void run_tool_mode(EditRun& run, const ToolMode& tool) {
    {
        MenuKept edit_menu;
        menu_show_mode(tool.mode);
        StepAnswer r;
        do {
            r = tool.step(run.list, run.count);
            after_step(run, tool.redraw, r);
            follow_history(run, r);
            show_font_title(run.modified);
            self_check_after(menu_modes[tool.mode].title, run.list, run.count);
        } while (r.command != CMD_QUIT);
    }
    undo_discard();
}

// Leaves the other menu items disabled, so each caller has to keep the menu state from before the
// call and bring it back.
bool ask(int code, const char* text, const char* question) {
    menu_disable_others(code);
    return warning_confirmed(text, question);
}

// A confirmed clear is a change like any other, so Quit asks before it is lost.
void clear_symbol(EditRun& run) {
    // Has to exist before ask disables the other items.
    MenuKept edit_menu;
    if (ask(CMD_CLEAR, "Symbol will be cleared.", "Continue ?")) {
        run.count = 0;
        set_word(run.list, 0, END_MARK);
        run.modified = true;
        history_record(run.list, run.count);
    }
    // Runs after a refusal too, not only after a clear.
    run.redraw(CANVAS_FULL);
}

// True when the user leaves; staying puts the EDIT items back as they were.
bool quit_symbol(EditRun& run) {
    // Taken before ask disables the other items, or staying would bring them back disabled.
    const MenuState edit_menu = menu_save(SavedSelection::AsEnabled);
    if (!run.modified) return true;
    if (ask(CMD_QUIT, "Symbol has been modified.", "Quit without saving ?")) return true;
    run.redraw(CANVAS_FULL);
    menu_restore(edit_menu, RestoreDrawing::WholeMode);
    return false;
}

// Null means the code belongs to no tool, and edit_symbol goes on to its other commands.
const ToolMode* tool_for(int code) {
    for (const ToolMode& tool : TOOL_MODES)
        if (tool.code == code) return &tool;
    return nullptr;
}

// Called before each wait, since any command may have emptied the list or put the first word into
// it.
void offer_point_items(const EditRun& run) {
    for (int code : NEED_POINTS) (run.count == 0 ? menu_disable : menu_enable)(code);
}

}  // namespace

// On entry length counts bytes including the end mark, so 24 bytes give 24 / 2 - 1 = 11 words. It
// must be at least 2, an empty symbol.
int edit_symbol(std::span<std::uint8_t> list, std::size_t& length, int symbol_index) {
    EditRun run{list, static_cast<int>(length / 2) - 1, symbol_index};
    // The history functions called during the edit work on this object's history, so it has to
    // outlive the loop.
    const EditHistory history(run.list, run.count);
    int result = 1;
    menu_show_mode(MODE_EDIT);
    // Must come before the first redraw, which places the grid by this layout.
    lay_out_canvas();
    run.redraw(CANVAS_FULL);

    for (bool leave = false; !leave;) {
        offer_point_items(run);
        const int code = edit_wait_command();
        if (code == 0) continue;   // a key that chooses no item
        if (is_history_code(code)) {
            if (step_history(code, symbol_index, run.list, run.count)) run.modified = true;
        } else if (const ToolMode* tool = tool_for(code)) {
            run_tool_mode(run, *tool);
        } else if (code == CMD_CLEAR) {
            clear_symbol(run);
        } else if (code == CMD_EXTRAS) {
            MenuKept edit_menu;
            if (extras_menu(symbol_index, run.list, run.count)) run.modified = true;
        } else if (code == CMD_ACCEPT) {
            result = 0;
            leave = true;
        } else if (code == CMD_QUIT) {
            leave = quit_symbol(run);
        }
        show_font_title(run.modified);
        self_check_after(edit_command_label(MODE_EDIT, code), run.list, run.count);
    }

    clear_editing_area();
    // Written on quitting as well as accepting: 11 words give (11 + 1) * 2 = 24 bytes, and a
    // cleared symbol gives 2. Only the result tells the caller whether to store them.
    length = (static_cast<std::size_t>(run.count) + 1) * 2;
    return result;
}
