/*
 * Runs the two menus that move a symbol's points by whole steps, both through one loop driven by a
 * table pairing commands with point functions. Each pass waits for a command: a step item goes
 * through transform_step, which changes the list and sees to snapshot, redraw and history, while
 * other commands end the pass without running a point function. Quit alone ends the loop, and the
 * snapshot is dropped on the way out.
 */
#include "editor/slide_rotate_menu.h"

#include <span>

#include "editor/canvas_geometry.h"
#include "editor/history_step.h"
#include "editor/menu_kept.h"
#include "editor/tool_step.h"
#include "editor/transform_step.h"
#include "editor/undo_snapshot.h"
#include "font_ui/self_check.h"
#include "model/transform/slide_rotate.h"

namespace {

struct StepItem {
    int code;
    Words (*change)(const Words& list, GridSize grid);
};

struct StepMenu {
    int mode;
    bool tidy;   // a slide can push points together; a quarter turn cannot
    std::span<const StepItem> items;
};

constexpr StepItem SLIDE_ITEMS[] = {
    {CMD_UP, [](const Words& l, GridSize g) { return slide_points(l, SLIDE_UP, g); }},
    {CMD_DOWN, [](const Words& l, GridSize g) { return slide_points(l, SLIDE_DOWN, g); }},
    {CMD_LEFT, [](const Words& l, GridSize g) { return slide_points(l, SLIDE_LEFT, g); }},
    {CMD_RIGHT, [](const Words& l, GridSize g) { return slide_points(l, SLIDE_RIGHT, g); }},
};
constexpr StepItem ROTATE_ITEMS[] = {
    {CMD_CLOCKWISE, [](const Words& l, GridSize g) { return rotate_points(l, TURN_CLOCKWISE, g); }},
    {CMD_ANTICLOCKWISE, [](const Words& l, GridSize g) { return rotate_points(l, TURN_ANTICLOCKWISE, g); }},
};
constexpr StepMenu SLIDE{MODE_SLIDE, true, SLIDE_ITEMS};
constexpr StepMenu ROTATE{MODE_ROTATE, false, ROTATE_ITEMS};

int step_menu(const StepMenu& menu, int symbol_index, std::span<std::uint8_t> list, int& count) {
    menu_show_mode(menu.mode);
    const CanvasGrid grid = current_canvas_grid();
    int changed = 0;
    for (;;) {
        int code = 0;
        // Starts as null on each pass. The change callback runs only after choose has answered
        // STEP_CHANGED, which it does only with an item found, so chosen can be dereferenced
        // there.
        const StepItem* chosen = nullptr;
        const auto choose = [&] {
            code = edit_wait_command();
            for (const StepItem& item : menu.items)
                if (item.code == code) chosen = &item;
            return chosen ? STEP_CHANGED : step_command(code);
        };
        const StepAnswer r = transform_step(symbol_index, list, count, menu.tidy, choose,
                                            [&](const Words& words) { return chosen->change(words, {grid.w, grid.h}); });
        if (r.command == CMD_QUIT) break;
        if (r.result == RESULT_CHANGED) changed = 1;
        // The label is made from code, not r.command: after a slide, a turn or a history step the
        // answer carries command 0.
        self_check_after(edit_command_label(menu.mode, code), list, count);
    }
    undo_discard();
    return changed;
}

}  // namespace

int slide_menu(int symbol_index, std::span<std::uint8_t> list, int& count) {
    return step_menu(SLIDE, symbol_index, list, count);
}

int rotate_menu(int symbol_index, std::span<std::uint8_t> list, int& count) {
    return step_menu(ROTATE, symbol_index, list, count);
}
