#include "editor/edit_commands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "editor/edit_symbol.h"
#include "editor/editor_context.h"
#include "editor/tool_step.h"
#include "font_ui/reported_edits.h"
#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"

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

std::optional<OpenEdit>& open_edit() { return editor_context().open_edit; }

struct EditOpened {
    explicit EditOpened(const OpenEdit& e) { open_edit() = e; }
    ~EditOpened() { open_edit().reset(); }
    EditOpened(const EditOpened&) = delete;
    EditOpened& operator=(const EditOpened&) = delete;
};

// The working list through its end mark, empty when it has none.
std::span<const std::uint8_t> working_list(const SymbolFont& font, const OpenEdit& e) {
    const auto rest = list_at(font, e.at);
    return rest.first(point_list_bytes(rest));
}

}  // namespace

bool edit_unsaved() {
    if (!open_edit()) return false;
    const SymbolFont& font = current_font();
    const auto working = working_list(font, *open_edit());
    const auto stored = list_at(font, data_start(font) + open_edit()->stored_entry);
    return !std::equal(working.begin(), working.end(), stored.begin(), stored.begin() + point_list_bytes(stored));
}

// As Accept stores it, without reports: the run is ending, and the symbol the copy
// gives up must not reach the user's paste buffer.
void accept_edit_into(SymbolFont& font) {
    if (!open_edit()) return;
    const auto list = working_list(font, *open_edit());
    if (list.empty()) return;
    const int index = open_edit()->index;
    set_offset_entry(font, index, open_edit()->stored_entry);
    FontState not_kept;
    if (open_edit()->is_new) remove_placeholder_symbol(font, index);
    else delete_symbol(font, index, not_kept);
    insert_symbol(font, list.data(), list.size(), index);
}

int edit_symbol_slot(int is_new, int index) {
    SymbolFont& font = current_font();
    if (is_new && insert_reported(font, EMPTY_LIST.data(), EMPTY_LIST.size(), index) != INSERT_DONE) return 1;
    const std::uint16_t stored_entry = offset_entry(font, index);
    std::size_t length = symbol_list(font, index).size();
    const auto list = working_copy(font, index);

    bool accepted = false;
    if (!list.empty()) {
        EditOpened opened({index, is_new != 0, stored_entry, used_size(font)});
        accepted = edit_symbol(list, length, index) == 0;
    }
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
    if (r == 0) font_state().font_modified = true;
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
