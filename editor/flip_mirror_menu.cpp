/*
 * Flip and mirror run through the same two nested loops and differ only in a constant table: which
 * modes to show, which axis to pick and which point function to apply. The outer loop waits for a
 * direction or a history key; the inner one repeats pick and reflect steps on the same list and
 * count. A change in either loop is carried outward in a flag that is never cleared.
 */
#include "editor/flip_mirror_menu.h"

#include "editor/canvas_geometry.h"
#include "editor/history_step.h"
#include "editor/menu_kept.h"
#include "editor/pick_grid_node.h"
#include "editor/tool_step.h"
#include "editor/transform_step.h"
#include "editor/undo_snapshot.h"
#include "font_ui/self_check.h"
#include "model/transform/flip_mirror.h"

namespace {

using Reflect = Words (*)(const Words& list, int reflection, GridPoint axis, GridSize grid);

// Ties a direction to its picker. The axis runs across the direction of movement: a horizontal
// reflection swaps left and right, so it needs a vertical axis.
struct AxisMode {
    int code;          // CMD_HORIZONTAL or CMD_VERTICAL
    int mode;
    int picker;
    int reflection;
};

struct ReflectMenu {
    int mode;
    AxisMode axes[2];
    Reflect reflect;
};

constexpr ReflectMenu FLIP{MODE_FLIP,
                           {{CMD_HORIZONTAL, MODE_H_FLIP, PICK_VERTICAL_AXIS, REFLECT_HORIZONTAL},
                            {CMD_VERTICAL, MODE_V_FLIP, PICK_HORIZONTAL_AXIS, REFLECT_VERTICAL}},
                           flip_points};
constexpr ReflectMenu MIRROR{MODE_MIRROR,
                             {{CMD_HORIZONTAL, MODE_H_MIRROR, PICK_VERTICAL_AXIS, REFLECT_HORIZONTAL},
                              {CMD_VERTICAL, MODE_V_MIRROR, PICK_HORIZONTAL_AXIS, REFLECT_VERTICAL}},
                             mirror_points};

// One axis mode: pick an axis, reflect, repeat until "Quit"; the snapshot lives
// only as long as the mode.
int reflect_about_axes(const AxisMode& axis, Reflect reflect, int symbol_index, std::span<std::uint8_t> list,
                       int& count) {
    MenuKept level;
    menu_show_mode(axis.mode);
    const CanvasGrid grid = current_canvas_grid();
    int changed = 0;
    for (;;) {
        GridPoint a;
        // Both lambdas hold a by reference, so the node stored by the picker is the one the
        // reflection uses. The grid size is read once on entry to the mode and passed along with
        // every reflection.
        const StepAnswer r = transform_step(
            symbol_index, list, count, true, [&] { return pick_grid_node(axis.picker, a); },
            [&](const Words& words) { return reflect(words, axis.reflection, a, {grid.w, grid.h}); });
        // Leaves by break and not by return, so that the snapshot is dropped before the outer menu
        // comes back.
        if (r.command == CMD_QUIT) break;
        if (r.result == RESULT_CHANGED) changed = 1;
        self_check_after(menu_modes[axis.mode].title, list, count);
    }
    undo_discard();
    return changed;
}

int reflect_menu(const ReflectMenu& menu, int symbol_index, std::span<std::uint8_t> list, int& count) {
    menu_show_mode(menu.mode);
    int changed = 0;
    for (;;) {
        const int code = edit_wait_command();
        if (code == CMD_QUIT) return changed;
        if (step_history(code, symbol_index, list, count)) changed = 1;
        // The code is compared first, so an axis mode is entered only for its own command. Code 0,
        // from an event that is neither a command nor a history key, matches nothing and the loop
        // waits again.
        for (const AxisMode& axis : menu.axes)
            if (axis.code == code && reflect_about_axes(axis, menu.reflect, symbol_index, list, count)) changed = 1;
    }
}

}  // namespace

int flip_menu(int symbol_index, std::span<std::uint8_t> list, int& count) {
    return reflect_menu(FLIP, symbol_index, list, count);
}

int mirror_menu(int symbol_index, std::span<std::uint8_t> list, int& count) {
    return reflect_menu(MIRROR, symbol_index, list, count);
}
