// Running a window: keys and clicks move between fields, edit data fields and pick
// items until Escape, a pick, Enter on the last field or end_window ends it.
#include <cstdlib>

#include "platform/devices.h"
#include "platform/wk_internal.h"

namespace wk {

namespace {

// The character byte is 0, so extended_scan would return 0x0F, which the switch in navigate has no
// case for; the key is compared whole instead.
constexpr std::uint16_t KEY_SHIFT_TAB = 0x0F00;

// Needs at least one field and current in range, so handle_key deals with a form without fields
// before calling this.
Field& current_field(Window* w) { return w->form->fields[static_cast<std::size_t>(w->current)]; }

bool is_escape(std::uint16_t key) { return key == bios::KEY_ESC || (key & 0xFF) == 0x1B; }
bool is_enter(std::uint16_t key) { return key == bios::KEY_ENTER || (key & 0xFF) == 0x0D; }

// Returns 0 for an ordinary character. 0x4B00 and 0x4BE0 both give 0x4B, but 0xE0 with a scan code
// outside 0x40 to 0x5F is a typed character. edit_field splits keys by the same test, so the two
// must agree.
std::uint8_t extended_scan(std::uint16_t key) {
    const int ch = key & 0xFF;
    const auto scan = static_cast<std::uint8_t>(key >> 8);
    return (ch == 0 || (ch == 0xE0 && scan >= 0x40 && scan <= 0x5F)) ? scan : 0;
}

// The nearest field on the nearest row above (direction -1) or below (+1).
int vertical_neighbour(const Window* w, int direction) {
    const auto& fields = w->form->fields;
    const Field& from = fields[static_cast<std::size_t>(w->current)];
    int best = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        // Seen from row 5 going up, row 3 gives (3 - 5) * -1 = 2 and stays in; the same row gives
        // 0 and drops out.
        if ((f.row - from.row) * direction <= 0) continue;
        if (best < 0) { best = static_cast<int>(i); continue; }
        const Field& b = fields[static_cast<std::size_t>(best)];
        const int row_gap = std::abs(f.row - from.row), best_row_gap = std::abs(b.row - from.row);
        if (row_gap < best_row_gap ||
            (row_gap == best_row_gap && std::abs(f.col - from.col) < std::abs(b.col - from.col)))
            best = static_cast<int>(i);
    }
    return best < 0 ? w->current : best;
}

// Wraps at both ends: with 4 fields, -1 becomes 3 and 4 becomes 0. The added n is needed because %
// keeps the sign of a negative operand; n must not be 0.
void move_to(Window* w, int field) {
    const int n = field_count(w);
    w->current = (field % n + n) % n;
}

// The result passed on is the field's index plus one, which keeps 0 free for Escape.
void enter(Window* w) {
    if (!is_data_field(current_field(w)) || w->current == field_count(w) - 1)
        end_window(w, w->current + 1);
    else
        move_to(w, w->current + 1);
}

bool navigate(Window* w, std::uint16_t key) {
    if (key == bios::KEY_TAB) { move_to(w, w->current + 1); return true; }
    if (key == KEY_SHIFT_TAB) { move_to(w, w->current - 1); return true; }
    const bool pick = !is_data_field(current_field(w));
    switch (extended_scan(key)) {
    case bios::SCAN_UP: w->current = vertical_neighbour(w, -1); return true;
    case bios::SCAN_DOWN: w->current = vertical_neighbour(w, +1); return true;
    // Returning pick hands the key on: in a data field the answer is false and handle_key gives it
    // to edit_field as a cursor key, while a pick item uses it up even at the first or last field.
    case bios::SCAN_LEFT: if (pick && w->current > 0) w->current -= 1; return pick;
    case bios::SCAN_RIGHT: if (pick && w->current + 1 < field_count(w)) w->current += 1; return pick;
    case bios::SCAN_HOME: if (pick) w->current = 0; return pick;
    case bios::SCAN_END: if (pick) w->current = field_count(w) - 1; return pick;
    default: return false;
    }
}

void handle_key(Window* w, std::uint16_t key) {
    if (is_escape(key)) {
        end_window(w, 0);
        return;
    }
    if (field_count(w) == 0) {
        if (is_enter(key)) end_window(w, 1);
        return;
    }
    if (is_enter(key)) enter(w);
    else if (!navigate(w, key) && is_data_field(current_field(w))) edit_field(current_field(w), key);
}

// True when the click landed on a field.
bool handle_mouse(Window* w, const MouseRecord& record) {
    if (!w->mouse || !(record.flags & MOUSE_LEFT_DOWN) || record.x < 0 || record.y < 0) return false;
    const int b = border_cells(w);
    // Cells are 8 by 16 pixels: y = 100 is display row 6, and with the window at row 2 and a
    // border it is content row 3. Negative pixels were refused above, as division would round -5 /
    // 16 to row 0.
    const int row = record.y / 16 - (w->row + b), col = record.x / 8 - (w->col + b);
    if (row >= w->height || col >= w->width || row < 0 || col < 0) return false;
    const auto& fields = w->form->fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        // Field rows count from the top of the form, so the scrolled-off rows in top are added to
        // the clicked row.
        if (f.row != row + w->top || col < f.col || col >= f.col + f.shown) continue;
        w->current = static_cast<int>(i);
        Field& hit = current_field(w);
        if (!is_data_field(hit)) end_window(w, w->current + 1);
        else hit.cursor = col - f.col + f.scroll;   // kept inside the text when painted
        return true;
    }
    return false;
}

}  // namespace

int run(Window* w, const InputSource& input) {
    if (!w) return 0;
    w->ended = false;
    w->result = 0;
    show(w);
    bool escaped = false;
    while (!w->ended) {
        MouseRecord record;
        const std::uint16_t key = input.read(&record);
        if (key == KEY_NONE) continue;
        if (key == KEY_MOUSE) {
            if (handle_mouse(w, record)) paint(w);   // plain moves draw nothing
            continue;
        }
        escaped = is_escape(key);
        // The special handler sees each key first. A nonzero answer uses the key up, and so does
        // ending the window, whatever the answer, so that handle_key cannot end it again with
        // another result.
        if (!w->special || (w->special(w, key) == 0 && !w->ended)) handle_key(w, key);
        paint(w);
    }
    // Escape leaves the variables as they were.
    if (!escaped)
        for (const Field& f : w->form->fields) store_field(f);
    return w->result;
}

}  // namespace wk
