// Sheets as pixels: the kit draws one screen-sized tile of the sheet at a time into
// its framebuffer, so a sheet of any size gets exactly the editor's strokes.
#include <algorithm>

#include "fonttool/sheet.h"
#include "gk/gk.h"
#include "gk/screen_image.h"

namespace {

// A tile's drawing coordinates: x from the tile's left edge, y up from its bottom.
struct Tile {
    // The sheet pixel at the tile's top left corner.
    int left = 0, top = 0;
    int x(int column) const { return column - left; }
    // Sheet rows count down and the kit's y counts up: row top becomes SCREEN_H - 1 and row top +
    // SCREEN_H - 1 becomes 0. Rows outside the tile give values outside that range.
    int y(int row) const { return top + gk::SCREEN_H - 1 - row; }
};

void draw_grid(const SheetLayout& l, const Placement& p, const Tile& t) {
    const int w = l.grid_w * l.cell, h = l.grid_h * l.cell;
    gk::pen_colour(SHEET_FRAME);
    gk::Rect r;
    gk::set_rect(r, t.x(p.left), t.y(p.bottom), t.x(p.left + w), t.y(p.bottom - h));
    gk::frame_rect(r);
    if (!l.dots) return;
    for (int gy = 0; gy <= l.grid_h; ++gy)
        for (int gx = 0; gx <= l.grid_w; ++gx) {
            // Halves are cut to whole nodes: the centre column is 8 on a grid of 16 and 7 on a
            // grid of 15.
            const bool centre = gx == l.grid_w / 2 || gy == l.grid_h / 2;
            gk::pen_colour(centre ? SHEET_CENTRE_DOT : SHEET_DOT);
            gk::set_pixel(t.x(p.left + gx * l.cell), t.y(p.bottom - gy * l.cell));
        }
}

// Every placement is drawn for every tile, so a symbol that crosses a tile's edge appears in each
// tile it touches, shifted to match, and the pieces join in the sheet.
void draw_tile(const FontSet& set, const SheetLayout& l, const Tile& t) {
    gk::Rect screen;
    gk::screen_rect(screen);
    gk::erase_rect(screen);
    for (const Placement& p : l.placements) {
        if (l.grid) draw_grid(l, p, t);
        if (!p.label.empty()) {
            // Selected anew for each label, because the symbol drawn for the placement before left
            // its own font selected.
            gk::select_font(gk::text_font());
            gk::text_align(gk::ALIGN_H_ORIGIN, gk::ALIGN_V_TOP);
            gk::pen_colour(SHEET_LABEL);
            gk::move_to(t.x(p.label_x), t.y(p.label_top));
            gk::draw_string(p.label.c_str());
        }
        // The frame and label are already drawn; only the symbol is left out for code -1 or a page
        // outside the set.
        if (p.code < 0 || p.page >= set.pages.size()) continue;
        // As on the editor canvas: the reference point on its node, the grid scaled
        // to whole cells.
        const SymbolFont& f = *set.pages[p.page].font;
        const int centre_x = get_u16(f, hdr::CENTRE_X), centre_y = get_u16(f, hdr::CENTRE_Y);
        gk::select_font({f.bytes.data(), f.bytes.size()});
        gk::char_size(l.grid_w * l.cell, l.grid_h * l.cell);
        gk::text_align(gk::ALIGN_H_ORIGIN, gk::ALIGN_V_BASELINE);
        gk::pen_colour(SHEET_STROKE);
        // With left 8, cell 4 and centre_x 3 the pen goes to sheet column 20, three cells right of
        // node 0.
        gk::move_to(t.x(p.left + centre_x * l.cell), t.y(p.bottom - centre_y * l.cell));
        gk::draw_char(p.code);
    }
}

}  // namespace

std::vector<std::uint8_t> sheet_pixels(const FontSet& set, const SheetLayout& l) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height),
                                  SHEET_BACKGROUND);
    // The drawing state set below belongs to this sheet alone, so the caller's is put back before
    // returning.
    gk::Port saved;
    gk::port_save(saved);
    gk::set_origin_bottom_left();
    gk::raster_op(gk::OP_REPLACE);
    gk::clip_rect(nullptr);
    gk::back_colour(SHEET_BACKGROUND);
    const auto frame = gk::framebuffer();
    for (int top = 0; top < l.height; top += gk::SCREEN_H)
        for (int left = 0; left < l.width; left += gk::SCREEN_W) {
            draw_tile(set, l, {left, top});
            // The last tile of a row or column may reach past the sheet; without the limit its
            // copy would run into the next row or beyond the end of out.
            const int rows = std::min(gk::SCREEN_H, l.height - top),
                      columns = std::min(gk::SCREEN_W, l.width - left);
            for (int r = 0; r < rows; ++r)
                std::copy_n(frame.begin() + r * gk::SCREEN_W, columns,
                            out.begin() + static_cast<std::ptrdiff_t>((top + r) * l.width + left));
        }
    gk::port_restore(saved);
    return out;
}

std::vector<std::uint8_t> sheet_png(const SheetLayout& l, const std::vector<std::uint8_t>& pixels) {
    return screen_image::png_bytes({l.width, l.height, pixels});
}
