// The top level: the MAIN bar trimmed to what the font allows, one command per pass.
#include "shell/font_menu_loop.h"

#include "editor/edit_commands.h"
#include "font_ui/font_commands.h"
#include "font_ui/font_file_ui.h"
#include "font_ui/font_title.h"
#include "font_ui/import_command.h"
#include "font_ui/resolution_command.h"
#include "font_ui/self_check.h"
#include "model/symbol_font.h"
#include "shell/leaving.h"
#include "font_ui/symbol_table.h"
#include "ui/dialogs.h"
#include "ui/menu_bar.h"

// Only disables, never enables, so it relies on starting from the bar with every item lit. With
// one symbol, Swap and Copy go dark while Delete and Edit stay.
void apply_main_availability() {
    const SymbolFont& font = current_font();
    const int n = symbol_count(font);
    if (n < 2) {
        menu_disable(CMD_SWAP);
        menu_disable(CMD_COPY);
        if (n <= 0) {   // a damaged header can make the count negative
            menu_disable(CMD_DELETE);
            menu_disable(CMD_EDIT);
        }
    } else if (n >= MAX_SYMBOLS || get_u8(font, hdr::LAST_CODE) == 255) {
        menu_disable(CMD_IMPORT);
        menu_disable(CMD_PASTE);
        menu_disable(CMD_ADD);
        menu_disable(CMD_INSERT);
    }
    // Stands apart from the count tests because an empty paste buffer rules Paste out whatever the
    // font holds.
    if (!font_state().paste) menu_disable(CMD_PASTE);
}

namespace {

bool confirm_losing_changes(const char* text, const char* question) {
    const bool yes = warning_confirmed(text, question);
    draw_symbol_table(TABLE_FULL);   // the box covered part of the table
    return yes;
}

void load_sequence() {
    if (font_state().font_modified &&
        !confirm_losing_changes("Current font has been modified.",
                                "Continue without saving changes ?"))
        return;
    draw_symbol_table(TABLE_CLEAR);
    // The modified mark is cleared only when the load succeeds; after any other outcome the
    // unsaved changes still count and leaving still asks.
    if (load_font(nullptr, font_state().current, font_state().second) == LOAD_OK)
        font_state().font_modified = false;
    draw_symbol_table(TABLE_FULL);
}

bool exit_sequence() {
    if (!font_state().font_modified) return true;
    return confirm_losing_changes("Font has been modified.", "Exit without saving ?");
}

// Calling saved() is right even if nothing was written: it drops this run's recovery file only
// when no work is left unsaved.
bool save_sequence() {
    save_font_command();
    saved();
    draw_symbol_table(TABLE_FULL);
    return false;
}

bool resolution_sequence() {
    if (resolution_command() == 0) draw_symbol_table(TABLE_FULL);   // the dialog covered part of it
    return false;
}

// Each action answers true when the user leaves.
template <void (*command)()>
bool keep_running() {
    command();
    return false;
}

// Turns the argument of new_symbol_command into a template parameter, because keep_running takes
// only functions without parameters.
template <int insert>
void new_symbol() {
    new_symbol_command(insert);
}

struct MainCommand {
    int code;
    bool others_disabled_first;   // Add leaves the other items lit
    bool (*action)();
};

constexpr MainCommand MAIN_COMMANDS[] = {
    {CMD_SWAP,       true,  keep_running<swap_command>},
    {CMD_COPY,       true,  keep_running<copy_command>},
    {CMD_IMPORT,     true,  keep_running<import_command>},
    {CMD_DELETE,     true,  keep_running<delete_command>},
    {CMD_PASTE,      true,  keep_running<paste_command>},
    {CMD_ADD,        false, keep_running<new_symbol<0>>},
    {CMD_INSERT,     true,  keep_running<new_symbol<1>>},
    {CMD_EDIT,       true,  keep_running<edit_command>},
    {CMD_LOAD_FONT,  true,  keep_running<load_sequence>},
    {CMD_SAVE_FONT,  true,  save_sequence},
    {CMD_RESOLUTION, true,  resolution_sequence},
    {CMD_QUIT,       true,  exit_sequence},
};

// The action's answer becomes the loop's leave flag, so true ends the program's top level.
bool run_command(int code) {
    for (const MainCommand& command : MAIN_COMMANDS) {
        if (command.code != code) continue;
        if (command.others_disabled_first)
            menu_disable_others(code);
        return command.action();
    }
    return false;   // codes that do not occur in MAIN
}

}  // namespace

void font_menu_loop() {
    draw_symbol_table(TABLE_OVER);
    menu_show_mode(MODE_MAIN);
    // Saved before any item is disabled, so each restore brings back the fully lit bar. Without
    // it, Add would stay dark after a symbol was deleted from a full font.
    const MenuState main_menu = menu_save(SavedSelection::Kept);
    show_font_title(false);

    bool leave = false;
    while (!leave) {
        apply_main_availability();
        const int code = wait_command();
        if (code == 0) continue;   // a key that chooses no item: the bar stays as it is
        // Only exit_sequence can answer true here: at once for an unmodified font, otherwise after
        // the user confirms.
        leave = run_command(code);
        show_font_title(false);
        self_check_after(menu_item_label(MODE_MAIN, code));
        // Skipped when leaving, as no further wait needs the bar. Otherwise it also undoes what
        // menu_disable_others did for the command just run.
        if (!leave) menu_restore(main_menu, RestoreDrawing::WholeMode);
    }
}
