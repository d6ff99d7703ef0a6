// Drawing the symbol table: every symbol straight from the font buffer, its cell
// frames, and the font name centred below.
#include <cstddef>

#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"
#include "font_ui/symbol_table_geometry.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"

namespace {

constexpr gk::Rect TABLE_AREA{0, 0, 476, 480};
// The middle of TABLE_AREA's width: (0 + 476) / 2 = 238.
constexpr int TITLE_X = 238;
constexpr int TITLE_Y = 25;
constexpr int SYMBOL_MARGIN = 10;   // symbol drawn this much smaller than its cell

void paint(const gk::Rect& r, int colour) {
    gk::pen_colour(colour);
    gk::paint_rect(r);
}

void frame(const gk::Rect& r, int colour) {
    gk::pen_colour(colour);
    gk::frame_rect(r);
}

gk::Rect inset(gk::Rect r) {
    gk::inset_rect(r, 1, 1);
    return r;
}

void select_symbol_font(const TableGeometry& g) {
    gk::select_font(gk::FontRef{shown_font().bytes.data(), FONT_BUFFER_SIZE});
    // With 95 symbols the cells are 37 by 38, so characters are sized 27 by 28.
    gk::char_size(g.cell_w - SYMBOL_MARGIN, g.cell_h - SYMBOL_MARGIN);
    gk::text_align(0, 1);
}

void draw_cell_symbol(const gk::Rect& cell, int index, int colour) {
    gk::pen_colour(colour);
    gk::move_to((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
    // Codes wrap within a byte: first code 200 with index 60 gives 260, drawn as code 4.
    gk::draw_char((get_u8(shown_font(), hdr::FIRST_CODE) + index) & 0xFF);
}

// The name field is 16 bytes; a file may leave it without its NUL.
std::size_t name_length(const char* name) {
    std::size_t length = 0;
    while (length < hdr::NAME_SIZE && name[length] != '\0') ++length;
    return length;
}

void draw_title(const char* name, int colour) {
    DrawingFrame drawing;
    gk::select_font(gk::text_font());
    gk::back_colour(colours.background_colour);
    gk::pen_colour(colour);
    gk::text_align(1, 2);
    gk::move_to(TITLE_X, TITLE_Y);
    gk::draw_text(name, name_length(name));
}

void draw_font_title() {
    const char* name = reinterpret_cast<const char*>(shown_font().bytes.data() + hdr::NAME);
    draw_title(name, colours.frame_colour);
}

}  // namespace

void draw_symbol_table(int mode) {
    const int n = table_symbol_count();
    {
        DrawingFrame drawing;
        if (n == 0 || mode == TABLE_CLEAR) {
            paint(TABLE_AREA, colours.background_colour);
        } else {
            const TableGeometry g = table_geometry(n);
            // The other drawing modes skip the wipe: while the font is unchanged each symbol lands
            // on its old pixels, so just its colour differs.
            if (mode == TABLE_FULL) paint(TABLE_AREA, colours.background_colour);
            // One pixel outside the cells, with as many rows as columns even where the last are
            // empty. Ten columns of 37 end at x 419, this frame at 420.
            frame({TABLE_LEFT - 1, TABLE_BOTTOM - 1, TABLE_LEFT + g.columns * g.cell_w,
                   TABLE_BOTTOM + g.columns * g.cell_h},
                  colours.foreground_colour);
            select_symbol_font(g);
            const int colour =
                mode == TABLE_ALL_MARKED ? colours.highlight_colour : colours.symbol_colour;
            for (int i = 0; i < n; ++i) {
                const gk::Rect cell = table_cell_rect(g, i);
                draw_cell_symbol(cell, i, colour);
                frame(cell, colours.foreground_colour);
            }
        }
    }
    // TABLE_AREA covers the title line too, so after a clear the name stays off; an empty table in
    // another mode still shows it.
    if (mode != TABLE_CLEAR) draw_font_title();
}

void draw_table_cell(int index, int colour, int mode) {
    const int n = table_symbol_count();
    // A cursor left at -1 by an empty font ends here, before table_cell_rect would divide by zero
    // columns.
    if (index < 0 || index >= n) return;
    const TableGeometry g = table_geometry(n);
    const gk::Rect cell = table_cell_rect(g, index);
    DrawingFrame drawing;
    switch (mode) {
    case CELL_SYMBOL:
        // Painting inside the edge keeps the grid line but wipes the cursor's inner line, so
        // marking the cursor's cell has to be followed by drawing the cursor again.
        paint(inset(cell), colours.background_colour);
        select_symbol_font(g);
        draw_cell_symbol(cell, index, colour);
        break;
    case CELL_CURSOR_ON:
        frame(cell, colours.frame_colour);
        frame(inset(cell), colours.frame_colour);
        break;
    case CELL_CURSOR_OFF:
        frame(cell, colours.foreground_colour);
        frame(inset(cell), colours.background_colour);
        break;
    default:
        break;
    }
}

// The old name must be the one on screen, since it is erased by redrawing its own strokes; done
// second, that would cut into the new name. A null skips its half.
void refresh_font_title(const char* old_name, const char* new_name) {
    if (old_name != nullptr) draw_title(old_name, colours.background_colour);
    if (new_name != nullptr) draw_title(new_name, colours.frame_colour);
}
