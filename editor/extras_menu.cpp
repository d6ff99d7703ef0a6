/*
 * Loops on menu commands until "Quit": a history key steps the edit, the info command shows the
 * rating, and the other transform codes are looked up in a table of sub-menus that share one
 * signature. All of them work on the same list and count, and a change reported by any of them
 * stays set in the returned flag.
 */
#include "editor/extras_menu.h"

#include "editor/canvas_geometry.h"
#include "editor/flip_mirror_menu.h"
#include "editor/history_step.h"
#include "editor/menu_kept.h"
#include "editor/show_speed_rating.h"
#include "editor/slide_rotate_menu.h"
#include "font_ui/self_check.h"

namespace {

using SubMenu = int (*)(int symbol_index, std::span<std::uint8_t> list, int& count);

struct ExtrasItem {
    int code;
    SubMenu run;
};

constexpr ExtrasItem SUB_MENUS[] = {
    {CMD_FLIP, flip_menu},
    {CMD_MIRROR, mirror_menu},
    {CMD_SLIDE, slide_menu},
    {CMD_ROTATE, rotate_menu},
};

}  // namespace

int extras_menu(int symbol_index, std::span<std::uint8_t> list, int& count) {
    menu_show_mode(MODE_EXTRAS);
    const CanvasGrid grid = current_canvas_grid();
    // Quarter turns are only exact on a square grid.
    (grid.w == grid.h ? menu_enable : menu_disable)(CMD_ROTATE);
    int changed = 0;
    for (;;) {
        const int code = edit_wait_command();
        if (code == CMD_QUIT) return changed;
        if (step_history(code, symbol_index, list, count)) changed = 1;
        if (code == CMD_INFO) {
            // Saved before the other items are disabled, so that leaving this block brings their
            // states back, including whether Rotate was enabled for this grid.
            MenuKept level;
            menu_disable_others(CMD_INFO);
            show_speed_rating(symbol_index, count);
        }
        for (const ExtrasItem& item : SUB_MENUS) {
            if (item.code != code) continue;
            // The sub-menu puts its own mode on the bar; this scope restores the outer one before
            // the self-check and the next wait.
            MenuKept level;
            if (item.run(symbol_index, list, count)) changed = 1;
        }
        self_check_after(edit_command_label(MODE_EXTRAS, code), list, count);
    }
}
