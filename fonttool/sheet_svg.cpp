// Sheets as SVG: each run of points an open polyline through pixel centres (a stroke
// is never closed into an outline), each block a rectangle, on the same layout and in
// the same colours as the pixel sheet.
#include <cstdio>

#include "model/point_list.h"
#include "fonttool/sheet.h"
#include "gk/screen_image.h"

namespace {

// The buffer holds exactly "#", six hex digits and the closing null.
std::string colour(int index) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X",
                  static_cast<unsigned>(screen_image::rgb(static_cast<std::uint8_t>(index))));
    return text;
}

std::string pixel_rect(int x, int y, int w, int h, int index) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + colour(index) + "\"/>\n";
}

// Enough for text between tags, where the label goes; quotes are left as they are, so the result
// does not suit an attribute value.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

// Turns grid nodes into sheet pixels, gy counting up while SVG's y counts down. It holds
// references only, so the layout and placement must outlive it.
struct Cell {
    const SheetLayout& l;
    const Placement& p;
    int x(int gx) const { return p.left + gx * l.cell; }
    int y(int gy) const { return p.bottom - gy * l.cell; }
};

// A run of fewer than two points has no segment and adds nothing.
void polyline(const std::string& points, int count, std::string& out) {
    if (count >= 2)
        out += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour(SHEET_STROKE) +
               "\" stroke-width=\"1\" stroke-linecap=\"square\"/>\n";
}

// The point list walked as the kit draws it.
void symbol_svg(const FontSet& set, const Cell& c, std::string& out) {
    if (c.p.page >= set.pages.size()) return;
    const SymbolFont& f = *set.pages[c.p.page].font;
    const int index = c.p.code - get_u8(f, hdr::FIRST_CODE);
    if (index < 0 || index >= symbol_count(f)) return;
    const auto all = list_at(f, symbol_position(f, index));
    // Cut to the bytes of this symbol's own list, so the walk does not go on into what follows it.
    const auto list = all.first(point_list_bytes(all));
    std::string points;
    int count = 0;
    for (std::size_t i = 0; i < word_count(list); ++i) {
        const GridPoint w = word_at(list, i);
        if (!is_control(w)) {
            points +=
                (count++ ? " " : "") + std::to_string(c.x(w.x)) + ".5," + std::to_string(c.y(w.y)) + ".5";
            continue;
        }
        // Any control word ends the run before it, so strokes on its two sides are never joined.
        polyline(points, count, out);
        points.clear();
        count = 0;
        // The two words after a block mark are opposite corners. They are skipped below, or they
        // would start a new run as points; a mark without both words only ends the run.
        if (w == BLOCK_MARK && i + 2 < word_count(list)) {
            const GridPoint a = word_at(list, i + 1), b = word_at(list, i + 2);
            // The corners may come in either order and y is flipped, while a rectangle needs its
            // top left corner and a positive size.
            const int x1 = std::min(c.x(a.x), c.x(b.x)), x2 = std::max(c.x(a.x), c.x(b.x));
            const int y1 = std::min(c.y(a.y), c.y(b.y)), y2 = std::max(c.y(a.y), c.y(b.y));
            // Both corner pixels belong to the block: columns 2 and 5 at cell 4 lie 12 pixels
            // apart, which makes it 13 wide.
            out += pixel_rect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, SHEET_STROKE);
            i += 2;
        }
    }
}

void grid_svg(const Cell& c, std::string& out) {
    const int w = c.l.grid_w * c.l.cell, h = c.l.grid_h * c.l.cell;
    // An SVG rectangle starts at its upper edge, hence row grid_h. The added .5 puts the line on
    // pixel centres, so a stroke one pixel wide covers whole pixels.
    out += "<rect x=\"" + std::to_string(c.x(0)) + ".5\" y=\"" + std::to_string(c.y(c.l.grid_h)) +
           ".5\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"none\" stroke=\"" + colour(SHEET_FRAME) + "\"/>\n";
    if (!c.l.dots) return;
    for (int gy = 0; gy <= c.l.grid_h; ++gy)
        for (int gx = 0; gx <= c.l.grid_w; ++gx) {
            const bool centre = gx == c.l.grid_w / 2 || gy == c.l.grid_h / 2;
            // Drawn after the frame, so the dots on the border show on top of it.
            out += pixel_rect(c.x(gx), c.y(gy), 1, 1, centre ? SHEET_CENTRE_DOT : SHEET_DOT);
        }
}

}  // namespace

std::string sheet_svg(const FontSet& set, const SheetLayout& l) {
    const std::string w = std::to_string(l.width), h = std::to_string(l.height);
    // The viewBox equals the size, so one unit is one pixel. The background comes first because
    // later elements paint over earlier ones.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                      "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\">\n" +
                      pixel_rect(0, 0, l.width, l.height, SHEET_BACKGROUND);
    for (const Placement& p : l.placements) {
        const Cell c{l, p};
        if (l.grid) grid_svg(c, out);
        // SVG places text by its baseline while label_top is the label's upper edge, hence the 12
        // added.
        if (!p.label.empty())
            out += "<text x=\"" + std::to_string(p.label_x) + "\" y=\"" + std::to_string(p.label_top + 12) +
                   "\" font-family=\"monospace\" font-size=\"13\" fill=\"" + colour(SHEET_LABEL) + "\">" +
                   escaped(p.label) + "</text>\n";
        // Last for each placement, so strokes lie over its frame and dots.
        symbol_svg(set, c, out);
    }
    return out + "</svg>\n";
}
