// The canvas picture: grid dots, the enlarged symbol and the column of previews,
// and the exclusive-or marks the tools rubber-band with.
#include "editor/canvas.h"

#include "editor/canvas_geometry.h"
#include "ui/colours.h"
#include "ui/drawing_frame.h"

namespace {

// x 0..545: column 546 is the menu bar's edge line.
constexpr gk::Rect EDITING_AREA{0, 0, 545, 479};
// The frame leaves 20 pixels on every side of the 336 by 340 grid area, which starts at 70, 70.
constexpr gk::Rect CANVAS_FRAME{50, 50, 426, 430};
constexpr int GRID_DOT_COLOUR = colours.symbol_colour;
constexpr int CENTRE_DOT_COLOUR = colours.highlight_colour;
constexpr int SYMBOL_COLOUR = colours.frame_colour;
constexpr int MARK_COLOUR = colours.foreground_colour;

constexpr int PREVIEW_LEFT = 476;
constexpr int PREVIEW_COUNT = 15;
constexpr int FIRST_PREVIEW_SIZE = 50;
constexpr int PREVIEW_MARGIN = 8;    // box = size + margin square
constexpr int PREVIEW_GAP = 2;
constexpr int CROSS_ARM = 15;

// Nodes run from 0 through grid.w and grid.h, one more than there are cells. The highlighted
// column and row come from whole division, so a grid 17 wide highlights column 8.
void draw_grid_dots(const CanvasGrid& grid) {
    for (int y = 0; y <= grid.h; ++y) {
        for (int x = 0; x <= grid.w; ++x) {
            const bool centre = x == grid.w / 2 || y == grid.h / 2;
            gk::pen_colour(centre ? CENTRE_DOT_COLOUR : GRID_DOT_COLOUR);
            gk::set_pixel(node_screen_x(x), node_screen_y(y));
        }
    }
}

// Stacks the boxes upwards from the bottom edge, each symbol five sixths the size of the one
// below, rounded down: 50, 41, 34 and so on to 2. The boxes start at 0, 60 and 111, and the last
// ends at 408, within the editing area's 479.
void draw_previews(int code) {
    int size = FIRST_PREVIEW_SIZE;
    int bottom = 0;
    for (int i = 0; i < PREVIEW_COUNT; ++i) {
        const int box = size + PREVIEW_MARGIN;
        gk::pen_colour(MARK_COLOUR);
        gk::frame_rect({PREVIEW_LEFT, bottom, PREVIEW_LEFT + box, bottom + box});
        gk::char_size(size, size);
        gk::move_to(PREVIEW_LEFT + box / 2, bottom + box / 2);
        gk::pen_colour(SYMBOL_COLOUR);
        gk::draw_char(code);
        bottom += box + PREVIEW_GAP;
        size = size * 5 / 6;
    }
}

void paint_editing_area() {
    gk::pen_colour(colours.background_colour);
    gk::paint_rect(EDITING_AREA);
}

// After the horizontal stroke the pen stands at px + 15, so one arm back and one arm down reaches
// the foot of the vertical stroke. Colour and raster operation are the caller's.
void draw_cross(int px, int py) {
    gk::move_to(px, py);
    gk::move_by(-CROSS_ARM, 0);
    gk::line_by(2 * CROSS_ARM, 0);
    gk::move_by(-CROSS_ARM, -CROSS_ARM);
    gk::line_by(0, 2 * CROSS_ARM);
}

}  // namespace

// A partial redraw erases nothing, so it suits only added strokes; removed ones stay visible until
// CANVAS_FULL paints the area.
void draw_canvas(int mode, int symbol_index) {
    DrawingFrame frame;
    SymbolFont& font = current_font();
    const CanvasGrid grid = current_canvas_grid();
    gk::select_font(gk::FontRef{font.bytes.data(), FONT_BUFFER_SIZE});
    gk::text_align(0, 1);

    if (mode == CANVAS_FULL) {
        paint_editing_area();
        gk::pen_colour(MARK_COLOUR);
        gk::frame_rect(CANVAS_FRAME);
        draw_grid_dots(grid);
    }

    const CanvasGeometry& g = canvas_geometry();
    // Codes wrap within a byte: first code 250 with index 10 gives 260 & 0xFF = 4.
    const int code = (get_u8(font, hdr::FIRST_CODE) + symbol_index) & 0xFF;
    gk::char_size(grid.w * g.cell_w, grid.h * g.cell_h);
    gk::move_to(g.origin_x + grid.w * g.cell_w / 2, g.origin_y + grid.h * g.cell_h / 2);
    gk::pen_colour(SYMBOL_COLOUR);
    gk::draw_char(code);

    draw_previews(code);
}

void clear_editing_area() {
    DrawingFrame frame;
    paint_editing_area();
}

// A second call with the same points erases the first. Several points give a fan of lines from
// points[0], not a chain.
void xor_rubber_lines(int n, const GridPoint* points) {
    if (n <= 0 || points == nullptr) return;
    DrawingFrame frame;
    gk::raster_op(gk::OP_XOR);
    gk::pen_colour(MARK_COLOUR);
    const int x0 = node_screen_x(points[0].x);
    const int y0 = node_screen_y(points[0].y);
    if (n == 1) {
        draw_cross(x0, y0);
        return;
    }
    for (int i = 1; i < n; ++i) {
        // A line back to its own start would have no length, so a cross marks the node instead.
        if (points[i] == points[0]) {
            draw_cross(x0, y0);
        } else {
            gk::move_to(x0, y0);
            gk::line_to(node_screen_x(points[i].x), node_screen_y(points[i].y));
        }
    }
}
