#include "editor/edit_commands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/edit_symbol.h"
#include "editor/tool_step.h"
#include "font/reported_edits.h"
#include "font/symbol_font.h"
#include "font/symbol_table.h"

namespace {

constexpr std::array<std::uint8_t, 2> EMPTY_LIST = {CONTROL_BYTE, END_MARK_BYTE};

// Copies symbol index's list to the start of the scratch area and points its entry at
// the copy, so that every drawing of the symbol shows the working version. Empty when
// the copy does not fit the scratch area (reported).
std::span<std::uint8_t> working_copy(SymbolFont& font, int index) {
    const auto stored = symbol_list(font, index);
    const auto scratch = list_at(font, used_size(font));
    if (stored.empty() || !room_for(scratch, stored.size() / 2 - 1)) return {};
    std::copy_n(stored.begin(), stored.size(), scratch.begin());
    set_offset_entry(font, index, static_cast<std::uint16_t>(used_size(font) - data_start(font)));
    return scratch;
}

}  // namespace

int edit_symbol_slot(int is_new, int index) {
    SymbolFont& font = current_font();
    if (is_new && insert_reported(font, EMPTY_LIST.data(), EMPTY_LIST.size(), index) != INSERT_DONE) return 1;
    const std::uint16_t stored_entry = offset_entry(font, index);
    std::size_t length = symbol_list(font, index).size();
    const auto list = working_copy(font, index);

    bool accepted = false;
    if (!list.empty()) accepted = edit_symbol(list, length, index) == 0;
    set_offset_entry(font, index, stored_entry);

    int r = 1;
    if (accepted && is_new) {
        // The empty symbol was a placeholder: the user's last removed symbol stays
        // in the paste buffer.
        remove_placeholder_symbol(font, index);
        r = insert_reported(font, list.data(), length, index);
    } else if (accepted) {
        delete_reported(font, index);   // the previous version goes to the paste buffer
        r = insert_reported(font, list.data(), length, index);
    } else if (is_new) {
        remove_placeholder_symbol(font, index);
    }
    if (r == 0) font_state.font_modified = true;
    draw_symbol_table(TABLE_FULL);
    return r;
}

void new_symbol_command(int insert) {
    const int n = symbol_count(current_font());
    int index = n;
    if (insert) index = n <= 1 ? 0 : select_symbol("Select Symbol to Insert Before");
    if (index >= 0) edit_symbol_slot(1, index);
}

void edit_command() {
    const int index = symbol_count(current_font()) == 1 ? 0 : select_symbol("Select Symbol to Edit");
    if (index >= 0) edit_symbol_slot(0, index);
}
