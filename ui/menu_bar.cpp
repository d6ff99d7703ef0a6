// The menu bar: draws the modes of the mode table in the column at x 546..639 and
// runs the program's waits, turning clicks and hot keys into commands and passing
// editing-area events and other keys back raw.
#include <cstddef>
#include <string>

#include "gk/gk.h"
#include "host/text_case.h"
#include "platform/wk.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"
#include "ui/input.h"
#include "ui/menu_bar.h"
#include "ui/program_state.h"

namespace {

// Geometry, screen pixels with y upward.
constexpr int BAR_LEFT = 546;
// The bar is split here at x 546: the waits treat points to its left as editing area and points to
// its right as bar.
constexpr int BAR_RIGHT = 639;
constexpr int BAR_EDGE_RIGHT = 547;      // the solid 2-pixel line on the left edge
constexpr int SCREEN_TOP = 479;
constexpr int BOX_LEFT = 548;
constexpr int BOX_RIGHT = 637;
constexpr int BOX_HEIGHT = 34;
constexpr int FIRST_ITEM_Y = 424;
// One box plus the gap under it: box 0 starts at y 424 and box 1 at 387, and item_at relies on the
// same step.
constexpr int ITEM_PITCH = 37;
constexpr int TITLE_BOTTOM = 459;
constexpr int TEXT_X = 553;
constexpr int TEXT_RAISE = 11;
constexpr int TITLE_TEXT_Y = 463;
constexpr int CHAR_W = 8;

constexpr int KEY_ESCAPE = 27;
constexpr int KEY_EXTENDED = 0xE0;
constexpr std::uint16_t CODE_MASK = 0x7FFF;

MenuState& menu() { return ui_context().menu; }

int item_y(int i) { return FIRST_ITEM_Y - ITEM_PITCH * i; }

bool mode_valid(int mode) { return mode >= 0 && mode < MENU_MODE_COUNT; }

// Needs a shown mode, since row is null in a fresh MenuState; callers therefore bound their index
// by count or shown_count first.
const MenuItem& item(int i) { return menu().row->items[i]; }

std::uint16_t item_code(int i) { return static_cast<std::uint16_t>(item(i).code & CODE_MASK); }

// Both sides are masked, so a list's last item, whose table code has bit 15 set, still matches the
// plain command code.
bool same_code(int i, int arg) { return item_code(i) == (arg & CODE_MASK); }


// The first capital is the hot key, so "eXit" gives 1; a label without capitals gives -1 and has
// no key.
int hot_key_index(const char* label) {
    for (int i = 0; label[i] != '\0'; ++i)
        if (label[i] >= 'A' && label[i] <= 'Z') return i;
    return -1;
}

int item_count(const MenuItem* items) {
    int n = 0;
    // The increment inside the test counts the item that carries the last-item bit too: with the
    // bit on the third item, n ends at 3. The limit keeps the count within the hot_keys and states
    // arrays even if no item has the bit.
    while (n < MAX_MENU_ITEMS && (items[n++].code & LAST_ITEM_BIT) == 0) {}
    return n;
}

// Every drawing request runs inside one of these: the caller's drawing state is kept,
// the pointer is off, and the bar draws with the built-in text font, unclipped.
class BarDrawing : DrawingFrame {
public:
    BarDrawing() {
        gk::raster_op(gk::OP_REPLACE);
        gk::clip_rect(nullptr);
        gk::select_font(gk::text_font());
        gk::text_align(0, 0);
    }
};

void fill(int x1, int y1, int x2, int y2, int pattern) {
    gk::Rect r;
    gk::set_rect(r, x1, y1, x2, y2);
    gk::fill_rect(r, pattern);
}

void draw_upper(int x, int y, const char* text, std::size_t length) {
    const std::string upper = ascii_upper(std::string(text, length));
    gk::move_to(x, y);
    gk::draw_text(upper.data(), upper.size());
}

// Leaves the pen in the box colour, so callers must set the text colour afterwards.
void paint_box(int i, int colour) {
    gk::pen_colour(colour);
    fill(BOX_LEFT, item_y(i), BOX_RIGHT, item_y(i) + BOX_HEIGHT, gk::PATTERN_SOLID);
}

void draw_label(int i, int box_colour, int text_colour) {
    paint_box(i, box_colour);
    gk::pen_colour(text_colour);
    gk::back_colour(box_colour);
    const char* label = item(i).label;
    draw_upper(TEXT_X, item_y(i) + TEXT_RAISE, label, std::char_traits<char>::length(label));
}

// Stores '\0' for a label without a capital; item_for_key turns character 0 away before its
// search, so such an item can't be reached by letter.
void note_hot_key(int i) {
    const int h = hot_key_index(item(i).label);
    menu().hot_keys[i] = h < 0 ? '\0' : item(i).label[h];
}

void draw_disabled(int i) {
    draw_label(i, colours.item_colour, colours.disabled_label_colour);
    note_hot_key(i);
    menu().states[i] = ITEM_DISABLED;
}

void draw_enabled(int i) {
    const char* label = item(i).label;
    const std::size_t length = std::char_traits<char>::length(label);
    const int h = hot_key_index(label);
    if (h < 0) {
        draw_label(i, colours.item_colour, colours.label_colour);
    } else {
        // The label is drawn in up to three pieces so that only the hot letter gets its own
        // colour. For "eXit", h is 1: "E" goes at x 553, "IT" at 569 and "X" at 561. Everything is
        // upper-cased on screen, so the colour is what marks the key.
        const int y = item_y(i) + TEXT_RAISE;
        const auto hot = static_cast<std::size_t>(h);
        paint_box(i, colours.item_colour);
        gk::back_colour(colours.item_colour);
        gk::pen_colour(colours.label_colour);
        if (hot > 0) draw_upper(TEXT_X, y, label, hot);
        if (hot + 1 < length) draw_upper(TEXT_X + CHAR_W * (h + 1), y, label + hot + 1, length - hot - 1);
        gk::pen_colour(colours.hotkey_colour);
        draw_upper(TEXT_X + CHAR_W * h, y, label + hot, 1);
    }
    note_hot_key(i);
    menu().states[i] = ITEM_ENABLED;
}

// Leaves hot_keys alone: the letter noted when the item was drawn enabled, or brought in by a
// restored state, stays valid.
void draw_selected(int i) {
    draw_label(i, colours.selected_item_colour, colours.selected_label_colour);
    menu().states[i] = ITEM_SELECTED;
}

void draw_in_state(int i) {
    switch (menu().states[i]) {
        case ITEM_DISABLED: draw_disabled(i); break;
        case ITEM_ENABLED: draw_enabled(i); break;
        case ITEM_SELECTED: draw_selected(i); break;
        default: break;   // unset: not drawn
    }
}

void clear_bar() {
    gk::raster_op(gk::OP_REPLACE);
    gk::pen_colour(colours.bar_colour);
    gk::back_colour(colours.background_colour);
    fill(BAR_LEFT, 0, BAR_RIGHT, SCREEN_TOP, gk::PATTERN_SHADE);
    fill(BAR_LEFT, 0, BAR_EDGE_RIGHT, SCREEN_TOP, gk::PATTERN_SOLID);
    // Only the mode is reset; row and count keep their old values, which is why readers go through
    // shown_count or test the mode first.
    menu().mode = MODE_NONE;
}

void show_mode(int m) {
    clear_bar();
    if (!mode_valid(m)) return;   // no such mode: the bar stays empty
    const MenuMode& row = menu_modes[m];
    // Drops the previous mode's states and hot keys, which the draw_enabled calls below fill in
    // again for the new items.
    menu() = MenuState{};
    menu().mode = m;
    menu().row = &row;
    menu().count = item_count(row.items);

    gk::pen_colour(colours.bar_colour);
    // The solid panel grows with the list: five items take it down to y 274, two pixels below the
    // last box at 276.
    fill(BAR_LEFT, SCREEN_TOP, BAR_RIGHT, TITLE_BOTTOM - ITEM_PITCH * menu().count, gk::PATTERN_SOLID);
    gk::pen_colour(colours.bar_title_colour);
    gk::back_colour(colours.bar_colour);
    draw_upper(TEXT_X, TITLE_TEXT_Y, row.title, std::char_traits<char>::length(row.title));
    for (int i = menu().count - 1; i >= 0; --i) draw_enabled(i);
}

int shown_count() { return menu().mode == MODE_NONE ? 0 : menu().count; }

// Draws every matching item with the given look.
void draw_matching(int arg, bool match, void (*draw)(int)) {
    if (menu().mode == MODE_NONE) return;
    BarDrawing drawing;
    for (int i = 0; i < menu().count; ++i)
        if (same_code(i, arg) == match) draw(i);
}

// --- waits --------------------------------------------------------------------------

bool pickable(int i) { return i >= 0 && (menu().states[i] == ITEM_ENABLED || menu().states[i] == ITEM_SELECTED); }

// A second choice of the running command toggles its highlight off.
MenuEvent pick(int i) {
    {
        BarDrawing drawing;
        if (menu().states[i] == ITEM_ENABLED) {
            // Highlighting a new item first puts any other selected one back to enabled, so a pick
            // leaves one highlight at most.
            for (int j = 0; j < menu().count; ++j)
                if (menu().states[j] == ITEM_SELECTED) draw_enabled(j);
            draw_selected(i);
        } else {
            draw_enabled(i);
        }
    }
    // The command is the same whether the highlight went on or off; menu_get_state tells the two
    // apart.
    return MenuEvent::chosen(static_cast<CommandCode>(item_code(i)));
}

int item_for_key(int character) {
    const int n = shown_count();
    // With no mode shown n is 0, so Escape gives -1 and comes back as a plain key.
    if (character == KEY_ESCAPE) return n - 1;   // the last item: Quit or eXit
    // These are the character halves of extended keys, which carry their meaning in the scan code,
    // so they must not be matched as letters.
    if (character == 0 || character == KEY_EXTENDED) return -1;
    const char key = ascii_upper(static_cast<char>(character));
    for (int i = 0; i < n; ++i)
        if (menu().hot_keys[i] == key) return i;
    return -1;
}

int item_at(int x, int y) {
    if (x < BOX_LEFT) return -1;
    // Box 0 answers for y 424 to 458 and box 1 for 387 to 421; a click on 422 or 423, in the gap,
    // hits nothing.
    for (int i = 0; i < shown_count(); ++i)
        if (item_y(i) <= y && y < TITLE_BOTTOM - ITEM_PITCH * i) return i;
    return -1;
}

MenuEvent wait(bool commands, bool events) {
    for (;;) {
        int a = 0, b = 0;
        int event = EV_NONE;
        // poll_input never waits, so this loop spins until something happens.
        while ((event = poll_input(a, b)) == EV_NONE) {}
        if (event == EV_KEY) {
            // Without commands the index stays -1, so even Escape and hot letters come back raw. A
            // disabled item's key is also passed back rather than swallowed.
            const int i = commands ? item_for_key(a) : -1;
            return pickable(i) ? pick(i) : MenuEvent::key_press(a, b);
        }
        const bool press = event == EV_LEFT_DOWN || event == EV_RIGHT_DOWN;
        if (press && commands && a > BAR_LEFT) {
            const int i = item_at(a, b);
            if (pickable(i)) return pick(i);
            // A press on the bar that hits no pickable item is dropped here and the wait goes on.
            continue;
        }
        // Releases and held buttons pass through as well as presses, but only from left of the
        // bar.
        if (events && a < BAR_LEFT) return MenuEvent::button(event, a, b);
    }
}

// The row and count follow from the mode, so a stale or damaged buffer cannot point
// the bar outside the table.
void adopt(const MenuState& buffer) {
    menu() = buffer;
    if (!mode_valid(menu().mode)) {
        menu() = MenuState{};
        return;
    }
    menu().row = &menu_modes[menu().mode];
    menu().count = item_count(menu().row->items);
}

}  // namespace

void menu_show_mode(int mode) {
    BarDrawing drawing;
    show_mode(mode);
}

MenuEvent menu_wait_command() { return wait(true, false); }
MenuEvent menu_wait_event() { return wait(false, true); }
MenuEvent menu_wait_command_or_event() { return wait(true, true); }

void menu_clear() {
    BarDrawing drawing;
    clear_bar();
}

void menu_disable(int code) { draw_matching(code, true, draw_disabled); }
void menu_enable(int code) { draw_matching(code, true, draw_enabled); }
void menu_select(int code) { draw_matching(code, true, draw_selected); }
void menu_disable_others(int code) { draw_matching(code, false, draw_disabled); }

MenuSelection menu_get_selected() {
    MenuSelection selection;
    selection.mode = menu().mode;
    // The test on code asks whether the optional holds a value, so the loop stops at the first
    // selected item.
    for (int i = 0; i < shown_count() && !selection.code; ++i)
        if (menu().states[i] == ITEM_SELECTED) selection.code = static_cast<CommandCode>(item_code(i));
    return selection;
}

ItemState menu_get_state(int code) {
    for (int i = 0; i < shown_count(); ++i)
        if (same_code(i, code)) return static_cast<ItemState>(menu().states[i]);
    return ITEM_UNSET;
}

MenuState menu_save(SavedSelection selection) {
    // Works on a copy: the live bar keeps its highlight and nothing is redrawn.
    MenuState copy = menu();
    if (selection == SavedSelection::AsEnabled)
        for (auto& s : copy.states)
            if (s == ITEM_SELECTED) s = ITEM_ENABLED;
    return copy;
}

void menu_restore(const MenuState& saved, RestoreDrawing drawing) {
    adopt(saved);
    if (menu().mode == MODE_NONE) return;
    BarDrawing bar;
    if (drawing == RestoreDrawing::WholeMode) {
        show_mode(menu().mode);
        // show_mode has just reset every item to enabled, so the saved states must be taken in
        // again before the loop draws them.
        adopt(saved);
    }
    for (int i = 0; i < menu().count; ++i) draw_in_state(i);
}

int wait_command() {
    const MenuEvent e = menu_wait_command();
    // Command codes start at 1, so 0 can't be mistaken for a chosen item.
    return e.is_command ? e.command : 0;
}
