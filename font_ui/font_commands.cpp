// MAIN commands that rearrange the current font: swap, copy, delete and paste.
#include "font_ui/font_commands.h"

#include <cstdint>

#include "font_ui/reported_edits.h"
#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"
#include "ui/colours.h"

namespace {

constexpr const char* PROMPT_SOURCE = "Select Source Symbol";
constexpr const char* PROMPT_DESTINATION = "Select Destination Symbol";
constexpr const char* PROMPT_DELETE = "Select Symbol to Delete";
constexpr const char* PROMPT_PASTE = "Select Symbol to Paste Before";

void redraw_symbol(int index, int colour) { draw_table_cell(index, colour, CELL_SYMBOL); }

// With a source chosen, shows it highlighted and asks for the destination;
// without one there is nothing to ask and the answer is 0.
int select_destination(int source) {
    // This 0 is also a valid symbol index, so callers must test the source as well before they use
    // the destination.
    if (source < 0) return 0;
    redraw_symbol(source, colours.highlight_colour);
    return select_symbol(PROMPT_DESTINATION);
}

}  // namespace

void swap_command() {
    const int a = select_symbol(PROMPT_SOURCE);
    const int b = select_destination(a);
    if (a >= 0 && b >= 0) {
        SymbolFont& font = current_font();
        // Only the two offset entries trade places; the point lists themselves stay where they are
        // in the font.
        const std::uint16_t entry_a = offset_entry(font, a);
        set_offset_entry(font, a, offset_entry(font, b));
        set_offset_entry(font, b, entry_a);
        font_state().font_modified = true;
    }
    // Also reached when the destination was cancelled, so that the source loses its highlight.
    redraw_symbol(a, colours.symbol_colour);
    redraw_symbol(b, colours.symbol_colour);
}

void copy_command() {
    int s = select_symbol(PROMPT_SOURCE);
    const int d = select_destination(s);
    if (s >= 0 && d >= 0 && d != s) {
        SymbolFont& font = current_font();
        delete_reported(font, d);
        // Deleting d moves each later symbol down by one. With s = 5 and d = 2 the source is now
        // at 4; with s = 2 and d = 5 it stays at 2. The list is looked up only after this, by the
        // adjusted index.
        if (d < s) --s;
        const auto source = symbol_list(font, s);
        if (source.empty() || insert_reported(font, source.data(), source.size(), d) != INSERT_DONE) {
            // Put the overwritten destination back from the paste buffer.
            if (font_state().paste)
                insert_reported(font, font_state().paste.get(), font_state().paste_length, d);
        }
        // The insertion at d moves the source up again: 4 becomes 5 in the first example. Equality
        // counts too: s = 5 and d = 4 give s = 4 after the deletion, and the insertion at 4 pushes
        // the source back to 5. The redraw below needs this final index.
        if (d <= s) ++s;
        font_state().font_modified = true;
    }
    redraw_symbol(s, colours.symbol_colour);
    redraw_symbol(d, colours.symbol_colour);
}

void delete_command() {
    const int i = select_symbol(PROMPT_DELETE);
    if (i < 0) return;
    delete_reported(current_font(), i);
    font_state().font_modified = true;
    // The symbols behind the deleted one have moved down an index, so redrawing one cell would not
    // do.
    draw_symbol_table(TABLE_FULL);
}

void paste_command() {
    // With no symbol or just one there is no choice to make, and the paste goes to index 0 without
    // a prompt.
    const int i = symbol_count(current_font()) <= 1 ? 0 : select_symbol(PROMPT_PASTE);
    if (i < 0 || !font_state().paste || font_state().paste_length == 0) return;
    if (insert_reported(current_font(), font_state().paste.get(), font_state().paste_length, i) == INSERT_DONE) {
        font_state().font_modified = true;
        draw_symbol_table(TABLE_FULL);
    }
}
