// Windows: a form in a box with a titled one-cell border, its colours, painting it,
// and putting back what it covered when it closes.
#include <algorithm>

#include "platform/wk_internal.h"

namespace wk {

namespace {

// Code-page 437 single line box characters.
constexpr char BOX_TOP_LEFT = '\xDA', BOX_TOP_RIGHT = '\xBF';
constexpr char BOX_BOTTOM_LEFT = '\xC0', BOX_BOTTOM_RIGHT = '\xD9';
constexpr char BOX_HORIZONTAL = '\xC4', BOX_VERTICAL = '\xB3';

// Exchanges foreground and background: 0x1E becomes 0xE1.
std::uint8_t swap_nibbles(std::uint8_t attr) { return static_cast<std::uint8_t>((attr << 4) | (attr >> 4)); }

// One content row put together in memory, so that overlapping texts and fields reach the display
// as finished cells. chars and attrs keep the same length, and a later put overwrites an earlier
// one.
struct Line {
    std::string chars;
    std::vector<std::uint8_t> attrs;
    void put(int col, const std::string& text, std::uint8_t attr) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(col) + i;
            // Clips at both ends: "abcd" put at col -2 leaves "c" in cell 0 and "d" in cell 1. The
            // signed test is needed because at wraps to a huge value when col is negative.
            if (col + static_cast<int>(i) < 0 || at >= chars.size()) continue;
            chars[at] = text[i];
            attrs[at] = attr;
        }
    }
    // Draws runs of one attribute.
    void draw(int row, int col) const {
        for (std::size_t i = 0; i < chars.size();) {
            std::size_t end = i + 1;
            while (end < chars.size() && attrs[end] == attrs[i]) ++end;
            draw_cells(row, col + static_cast<int>(i), chars.substr(i, end - i), attrs[i]);
            i = end;
        }
    }
};

// A pick item is cut to its shown width but not padded. A data field is filled up with blanks, so
// its colours cover all its places.
std::string field_image(const Field& f) {
    if (!is_data_field(f)) return f.text.substr(0, static_cast<std::size_t>(f.shown));
    // substr throws when it starts beyond the end of the text, so scroll is limited to the text's
    // size.
    std::string image = f.text.substr(std::min(static_cast<std::size_t>(f.scroll), f.text.size()),
                                      static_cast<std::size_t>(f.shown));
    // Done before the padding, so that only places holding text turn into stars.
    if (f.type == FieldType::MaskedText) std::fill(image.begin(), image.end(), '*');
    image.resize(static_cast<std::size_t>(f.shown), ' ');
    return image;
}

// Scrolls by the least that brings the current field into view: with height 5 and top 0, a field
// on row 7 makes top 3, showing rows 3 to 7. Without fields there is nothing to follow and top
// stays.
void keep_field_visible(Window* w) {
    const auto& fields = w->form->fields;
    if (w->current < 0 || w->current >= static_cast<int>(fields.size())) return;
    Field& f = w->form->fields[static_cast<std::size_t>(w->current)];
    if (f.row < w->top) w->top = f.row;
    if (f.row >= w->top + w->height) w->top = f.row - w->height + 1;
    if (is_data_field(f)) keep_cursor_visible(f);
}

void paint_border(const Window* w) {
    const std::string title = w->title.substr(0, static_cast<std::size_t>(w->width));
    std::string top(static_cast<std::size_t>(w->width), BOX_HORIZONTAL);
    // Centres the title; an odd blank goes to the right. Width 10 and a title of 4 start it at 3.
    // The cut to the width above keeps the difference from going negative.
    top.replace(static_cast<std::size_t>(w->width - static_cast<int>(title.size())) / 2, title.size(), title);
    const std::string side(1, BOX_VERTICAL);
    draw_cells(w->row, w->col, BOX_TOP_LEFT + top + BOX_TOP_RIGHT, w->border_attr);
    for (int r = 1; r <= w->height; ++r) {
        draw_cells(w->row + r, w->col, side, w->border_attr);
        draw_cells(w->row + r, w->col + w->width + 1, side, w->border_attr);
    }
    draw_cells(w->row + w->height + 1, w->col,
               BOX_BOTTOM_LEFT + std::string(static_cast<std::size_t>(w->width), BOX_HORIZONTAL) + BOX_BOTTOM_RIGHT,
               w->border_attr);
}

// Layers go on in order: blanks, texts, fields, then the cursor's colours, so a field hides text
// lying under it.
void paint_row(const Window* w, int form_row, int screen_row) {
    const std::size_t width = static_cast<std::size_t>(w->width);
    Line line{std::string(width, ' '), std::vector<std::uint8_t>(width, w->text_attr)};
    for (const TextRun& run : w->form->runs)
        if (run.row == form_row)
            line.put(run.col, run.text, run.attr < 0 ? w->text_attr : static_cast<std::uint8_t>(run.attr));
    const auto& fields = w->form->fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        if (f.row != form_row) continue;
        const bool current = static_cast<int>(i) == w->current;
        const int own = current ? f.selected : f.regular;
        // A field's own colour wins when it is not negative; otherwise the window's colour for a
        // current or an ordinary field is used.
        const std::uint8_t attr = own >= 0 ? static_cast<std::uint8_t>(own) : current ? w->selected_attr : w->field_attr;
        line.put(f.col, field_image(f), attr);
        const int cursor = f.col + f.cursor - f.scroll;   // shown in reverse colours
        if (current && is_data_field(f) && cursor >= 0 && cursor < w->width)
            line.attrs[static_cast<std::size_t>(cursor)] = swap_nibbles(attr);
    }
    line.draw(screen_row, w->col + border_cells(w));
}

}  // namespace

int border_cells(const Window* w) { return w->border ? 1 : 0; }

// Scrolling comes first because the rows below are drawn from the top it settles.
void paint(Window* w) {
    keep_field_visible(w);
    if (w->border) paint_border(w);
    for (int r = 0; r < w->height; ++r) paint_row(w, w->top + r, w->row + border_cells(w) + r);
}

// The window takes over the form, and close deletes both. The size is read from the form here, so
// text or fields added later do not enlarge the window; an empty form still gets one cell.
Window* window_open(Form* form, SpecialKey special) {
    if (!form) return nullptr;
    Window* w = new Window;
    w->form = form;
    w->special = special;
    w->width = std::max(form->cols(), 1);
    w->height = std::max(form->rows(), 1);
    return w;
}

void set_border(Window* w, bool on) { w->border = on; }
void set_border_title(Window* w, const char* title) { w->title = title ? title : ""; }
void set_border_attr(Window* w, std::uint8_t attr) { w->border_attr = attr; }

void set_position(Window* w, int row, int col) {
    w->row = row;
    w->col = col;
}

void get_position(const Window* w, int& row, int& col) {
    row = w->row;
    col = w->col;
}

// On a window already on screen, call show afterwards: it compares the box with the one saved and
// moves the saved area, which paint alone does not.
void set_width(Window* w, int cols) { w->width = std::max(cols, 1); }
void set_height(Window* w, int rows) { w->height = std::max(rows, 1); }
int window_height(const Window* w) { return w->height + 2 * border_cells(w); }
int window_width(const Window* w) { return w->width + 2 * border_cells(w); }

void set_colours(Window* w, std::uint8_t text, std::uint8_t field, std::uint8_t selected) {
    w->text_attr = text;
    w->field_attr = field;
    w->selected_attr = selected;
}

// A field number out of range is ignored. Colours set here are 0 to 255, so they replace the -1
// that stands for the window's colours.
void set_field_colours(Window* w, int field, std::uint8_t regular, std::uint8_t selected) {
    if (field < 0 || field >= field_count(w)) return;
    Field& f = w->form->fields[static_cast<std::size_t>(field)];
    f.regular = regular;
    f.selected = selected;
}

void set_dialog_mouse(Window* w) { w->mouse = true; }

int field_count(const Window* w) { return static_cast<int>(w->form->fields.size()); }

// Counts from 0, unlike the result of a pick, which counts from 1.
void goto_field(Window* w, int field) {
    if (field >= 0 && field < field_count(w)) w->current = field;
}

// Only marks the end: the loop in run stops when it next tests ended, and the window stays on the
// display until close.
void end_window(Window* w, int result) {
    w->ended = true;
    w->result = result;
}

void show(Window* w) {
    if (!w) return;
    const int b = border_cells(w);
    const int rows = w->height + 2 * b, cols = w->width + 2 * b;
    // Moved or resized since it was shown: put back the old place, keep the new one.
    if (w->shown && (w->shown_row != w->row || w->shown_col != w->col || w->shown_rows != rows ||
                     w->shown_cols != cols)) {
        // The old place must be put back before the new one is saved. The two may overlap, and the
        // save would otherwise take in the window's own cells.
        restore_area(w->saved);
        w->shown = false;
    }
    if (!w->shown) {
        save_area(w->saved, w->row, w->col, rows, cols);
        w->shown = true;
        w->shown_row = w->row;
        w->shown_col = w->col;
        w->shown_rows = rows;
        w->shown_cols = cols;
    }
    paint(w);
}

// Puts back the display before deleting, since the saved cells belong to the window. Close
// overlapping windows in the reverse order of showing, because each one restores what lay there
// when it was saved. The form pointer is dead afterwards too.
void close(Window* w) {
    if (!w) return;
    if (w->shown) restore_area(w->saved);
    delete w->form;
    delete w;
}

}  // namespace wk
